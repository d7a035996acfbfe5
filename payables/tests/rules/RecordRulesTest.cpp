// The record rules of the title query: the defaults of a new title, the
// save checks in their order with their kinds and texts, the emission-date
// window, the payee account, the refresh on edit, the follow-up, the delete
// rules and the audit row.
#include <functional>

#include "payables/tests/ListFixture.h"
#include "platform/ui/Component.h"

namespace payables::testing {
namespace {

using ui::DialogKind;

// Each test drives the title query through the screens the fixture creates: novo() leaves an
// inserted row ready to save, or abreComoABaixa() opens a stored one for Edit(). grava() then runs
// the save of the detail screen, and gravado() reads the outcome back from the table. Field values
// are therefore checked on two sides, as the screen shows them and as they were stored. A refusal
// shows up either as an EAbort after a dialog or as a text in errors, depending on the rule.
class RecordRulesTest : public ListFixture {
protected:
    void SetUp() override { cria(); }
    db::TQuery& q() { return lista->Q_TituloPagar; }
    // A new title as the detail screen would leave it ready to save.
    void novo() {
        // The query has to be open before Insert(), and Insert() is what fills the defaults. The
        // values set below overwrite whatever defaults those fields had, so a test of defaults
        // cannot look at these fields.
        abreComoABaixa(0, 0);
        q().Insert();
        q().FieldByName("NUMERO_TITULO")->SetAsString("NOVO-1");
        q().FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(100);
        // The name is set by hand along with the code because the save refuses a title whose
        // supplier name is empty, whatever the code says.
        q().FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("ACME LTDA");
        q().FieldByName("VALOR")->SetAsFloat(300);
        q().FieldByName("DATA_VENCIMENTO")->SetAsDateTime(DateTime(Dia(10)));
        q().FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(DateTime(Dia(10)));
    }
    // The save alone: no field of the screen holds the focus, so no field's
    // own exit check runs before the record's checks.
    void grava() {
        F_Titulo_Pagar_Detalhe->SetActiveControl(nullptr);
        F_Titulo_Pagar_Detalhe->Grava();
    }
    // The column name and the key are joined into the SQL text, so coluna must be a plain column
    // name or expression written by the test. The result is the stored value, with null kept
    // distinct from zero.
    Value gravado(const std::string& coluna, std::int64_t chave) {
        return committed("SELECT " + coluna +
                         " FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(chave));
    }
};

// The title is first saved by the screen, then reopened once per case. Between this user's Edit()
// and save, a second session changes one thing. The save must be refused when that thing is a
// column it would write, or when the row is gone.
TEST_F(RecordRulesTest, ASecondUsersSaveOfATitleTheFirstChangedIsRefusedAndWritesNothing) {
    novo();
    grava();
    const auto chave = q().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    // A first save that failed would make every later refusal meaningless, so the test stops here
    // instead of going on.
    ASSERT_EQ(errors, std::vector<std::string>{});
    const std::string alterado = "O registro foi alterado por outro usuário. Feche e abra o título novamente.";
    struct Caso {
        const char* nome;
        const char* outro;  // what the other user saved after this one read the title
        bool recusado;
    } casos[] = {
        {"nothing", "", false},
        {"the value", "UPDATE TORVO_FIN.TITULO_PAGAR SET VALOR = 350 WHERE SEQUENCIAL_TITULO_PAGAR = :K", true},
        {"the due date",
         "UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = DATA_VENCIMENTO + 1 "
         "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
         true},
        {"the remark", "UPDATE TORVO_FIN.TITULO_PAGAR SET OBSERVACAO = 'DA BIA' WHERE SEQUENCIAL_TITULO_PAGAR = :K",
         true},
        // A column the title's save does not write is no conflict.
        {"the approval",
         "UPDATE TORVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'V' "
         "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
         false},
        {"the title deleted", "DELETE FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", true},
    };
    // A second session sees only what the first one has committed, so reading through it shows
    // what the save really stored.
    auto bia = outraSessao();
    // The last value an accepted save stored. Accepted cases move it from 300 to 301 and then 302.
    // Refused cases leave it alone, so the deletion case tries to save 303.
    double valor = 300;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        errors.clear();
        // Reopening reads the row as the previous case left it, so only the change made further
        // down can count as a conflict.
        abreComoABaixa(0, chave);
        ASSERT_FALSE(q().IsEmpty());
        q().Edit();
        q().FieldByName("VALOR")->SetAsFloat(valor + 1);
        // The change must come after Edit(), since editing refreshes the row from the table and
        // would otherwise pick the change up. An empty text means the other user did nothing.
        if (*c.outro) bia->run(c.outro, {{"K", {}, Value(chave)}});
        // Taken after the other user's change and before the save, this is what a refused save
        // must leave untouched. For the deleted title it holds no rows, which also proves that the
        // save does not insert the title again.
        const auto dela = bia->run(
            "SELECT VALOR, DATA_VENCIMENTO, OBSERVACAO, SITUACAO_APROVACAO "
            "FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(chave)}});
        try {
            // A refusal may be reported in errors or arrive as an exception. Both end in the same
            // list, and since the list is compared whole, a refusal told twice fails the test.
            grava();
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
        const auto depois = bia->run(
            "SELECT VALOR, DATA_VENCIMENTO, OBSERVACAO, SITUACAO_APROVACAO "
            "FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(chave)}});
        if (c.recusado) {
            EXPECT_EQ(errors, std::vector<std::string>{alterado});
            // The other user's values are as that user saved them.
            EXPECT_EQ(depois.rows, dela.rows);
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{});
            // In the approval case the stored value is still the 350 of an earlier case, and the
            // accepted save replaces it with 302.
            valor += 1;
            ASSERT_EQ(depois.rows.size(), 1u);
            EXPECT_DOUBLE_EQ(depois.rows[0][0].asDouble(), valor);
        }
        // A refused save can leave the row in edit and its change pending in the cache. Both are
        // dropped, the open edit first, so that the next case starts from the stored row.
        if (q().State() != db::dsBrowse) q().Cancel();
        if (q().UpdatesPending()) q().CancelUpdates();
        // With the row deleted, a case added after this one would find nothing to open.
        if (std::string(c.nome) == "the title deleted") break;
    }
}

// The save's own rewrites (zeros for empty values, "." for no bank number,
// the remark kept when unchanged) are no other user's change: a new title
// saved is edited and saved again and again, and a stored long remark with it.
TEST_F(RecordRulesTest, TheSameUserSavesANewTitleAgainAndAgainWithoutReopeningIt) {
    novo();
    grava();
    ASSERT_EQ(errors, std::vector<std::string>{});
    const auto chave = q().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    // The title shows what its save stored.
    EXPECT_EQ(q().FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    // Compared as a Value, so a null on the screen against a stored zero would show up, which
    // AsFloat() would hide.
    EXPECT_EQ(q().FieldByName("MULTA")->Value(), gravado("MULTA", chave));
    // The steps run on the same open row, each on top of what the save before it left. A save that
    // did not bring its own rewrites back into the row would be refused at the next step as
    // another user's change.
    struct Passo {
        const char* nome;
        std::function<void()> altera;
    } passos[] = {
        {"the value", [&] { q().FieldByName("VALOR")->SetAsFloat(310); }},
        {"the remark", [&] { q().FieldByName("OBSERVACAO")->SetAsString("PRIMEIRA"); }},
        {"the due date", [&] { q().FieldByName("DATA_VENCIMENTO")->SetAsDateTime(DateTime(Dia(12))); }},
        {"nothing", [] {}},
        {"the value again", [&] { q().FieldByName("VALOR")->SetAsFloat(320); }},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        // Edit() is called only when the last save returned the query to browsing; a row still in
        // edit is changed as it is.
        if (q().State() == db::dsBrowse) q().Edit();
        p.altera();
        try {
            grava();
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // The value went from 310 to 320, and the remark set in the second step outlived the three
    // saves that followed it.
    EXPECT_DOUBLE_EQ(gravado("VALOR", chave).asDouble(), 320);
    EXPECT_EQ(gravado("OBSERVACAO", chave).toString(), "PRIMEIRA");
    // A remark longer than the list reads is kept whole by the next saves.
    const std::string longa(300, 'x');
    // This goes straight to the table, behind the open row. The title has to be reopened before
    // the next save, or the new remark would count as someone else's change.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET OBSERVACAO = :O WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"O", {}, Value(longa)}, {"K", {}, Value(chave)}});
    if (q().State() != db::dsBrowse) q().Cancel();
    abreComoABaixa(0, chave);
    // Two saves are needed: the first shows that the long remark is not cut, the second that
    // keeping it is not mistaken for a conflict.
    for (double valor : {330.0, 340.0}) {
        q().Edit();
        q().FieldByName("VALOR")->SetAsFloat(valor);
        grava();
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    EXPECT_EQ(gravado("OBSERVACAO", chave).toString(), longa);
    EXPECT_DOUBLE_EQ(gravado("VALOR", chave).asDouble(), 340);
}

TEST_F(RecordRulesTest, TheDefaultsOfANewTitle) {
    parametros(1, "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", Value(2));
    run("UPDATE TORVO_FIS.EMPRESA SET CODIGO_INDICE = 2 WHERE CODIGO_EMPRESA = 2");
    // The company chosen in the list becomes the company of the new title. Further down, key 0
    // makes the new title fall back to company 1.
    lista->Combo_Empresa->SetKeyValue(Value(2));
    novo();
    auto f = [this](const char* n) { return q().FieldByName(n); };
    EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 1);
    EXPECT_EQ(f("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA")->AsString(), "EMPRESA DOIS LTDA");
    EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
    EXPECT_EQ(f("RAZAO_SOCIAL_LOCAL")->AsString(), "EMPRESA DOIS LTDA");
    EXPECT_EQ(f("CODIGO_USUARIO")->AsInteger(), 7);
    EXPECT_EQ(f("USUARIO_CRIACAO")->AsString(), "ANA");
    EXPECT_EQ(f("ORIGEM")->AsString(), "D");
    EXPECT_EQ(f("MODALIDADE_PAGAMENTO")->AsString(), "00");
    for (const char* n : {"VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA",
                          "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                          "VALOR_FECHAMENTO_CAMBIO", "VALOR_LIQUIDO"}) {
        SCOPED_TRACE(n);
        // AsFloat() reads a null as 0 too, so the null check is what proves that a zero was really
        // set.
        EXPECT_FALSE(f(n)->IsNull());
        EXPECT_EQ(f(n)->AsFloat(), 0);
    }
    EXPECT_EQ(f("TIPO_DESCONTO")->AsString(), "P");
    EXPECT_EQ(f("DESC_TIPO_DESCONTO")->AsString(), "%");
    EXPECT_EQ(f("CODIGO_ESPECIE")->AsString(), "DUP");
    EXPECT_EQ(f("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 1);
    EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO")->AsString(), "DUPLICATA");
    EXPECT_EQ(f("CODIGO_INDICE")->AsInteger(), 2);
    EXPECT_EQ(f("DESCRICAO_INDICE")->AsString(), "DOLAR");
    EXPECT_EQ(f("MULTA")->DisplayFormat(), ",0.00");
    // Compared exactly, so the default must be the bare date: a time of day would add a fraction
    // and fail.
    EXPECT_EQ(f("DATA_EMISSAO")->AsDateTime().days(), Dia(0));
    q().Cancel();
    // The sequence value drawn is spent.
    lista->Combo_Empresa->SetKeyValue(Value(0));
    // Cancelling does not give the number back, so this title gets 2 although title 1 was never
    // saved.
    novo();
    EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 2);
    EXPECT_EQ(f("CODIGO_EMPRESA")->AsInteger(), 1);
    q().Cancel();
}

TEST_F(RecordRulesTest, TheSpeciesOfANewTitleDupThenTitThenAnyOtherTheUserMayUse) {
    struct Caso {
        std::vector<int> permitidas;
        std::string codigo;
        int chave;
    };
    // Each row takes away the species preferred so far: with 1, 2 and 3 allowed DUP wins, with 2
    // and 3 TIT, with 3 alone NP. With none allowed the field stays empty and its key reads as 0.
    const Caso casos[] = {{{1, 2, 3}, "DUP", 1}, {{2, 3}, "TIT", 2}, {{3}, "NP", 3}, {{}, "", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        run("DELETE FROM TORVO_FIN.ESPECIE_TITULO_USUARIO");
        for (int e : c.permitidas) permiteEspecie(e, "ANA");
        novo();
        EXPECT_EQ(q().FieldByName("CODIGO_ESPECIE")->AsString(), c.codigo);
        EXPECT_EQ(q().FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), c.chave);
        q().Cancel();
    }
    // No species: the save refuses with the species check.
    script.Expect(DialogKind::Error, "Espécie de título não permitida para o usuário! Por favor, verifique!");
    // This relies on the last pass of the loop, which deleted the user's species permissions and
    // granted none.
    novo();
    EXPECT_THROW(grava(), ui::EAbort);
    q().Cancel();
}

TEST_F(RecordRulesTest, EverySaveCheckRefusesInItsOrderWithItsKindAndText) {
    // prepara spoils one thing in a title that novo() left valid, so the dialog can only come from
    // the check named. It runs after novo() because it changes fields of the inserted row.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        DialogKind tipo;
        std::string texto;
    };
    auto campo = [this](const char* n) { return q().FieldByName(n); };
    const Caso casos[] = {
        {"fornecedor sem nome", [&] { campo("RAZAO_SOCIAL_FORNECEDOR")->Clear(); }, DialogKind::Error,
         "Fornecedor inexistente ou inativo!"},
        {"matrícula de outra empresa",
         [&] {
             // With origin "C" the document number is taken as an enrolment key. Enrolment 5 leads
             // through its series and course to company 2, which is not the company of the title.
             run("INSERT INTO TORVO_ACAD.CURSO (ID_CURSO, CODIGO_EMPRESA) VALUES (1, 2)");
             run("INSERT INTO TORVO_ACAD.SERIE (ID_SERIE, ID_CURSO) VALUES (1, 1)");
             run("INSERT INTO TORVO_ACAD.MATRICULA (ID_MATRICULA, ID_SERIE, ID_PESSOA_CONTRATANTE) VALUES (5, 1, 9)");
             campo("ORIGEM")->SetAsString("C");
             campo("DOCUMENTO")->SetAsString("5");
         },
         DialogKind::Error, "A matrícula informada não pertence a mesma empresa do título!"},
        {"vencimento além do prazo com rateio",
         [&] {
             // novo() sets the due date ten days ahead, one more than the nine allowed here. The
             // dialog is only of the information kind, yet the save is aborted all the same.
             parametros(1, "DIAS_VENCIMENTO_FUTURO_PAGAR", Value(9));
             auto& custo = F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar;
             custo.SQL().SetText("SELECT 1 ID FROM DUAL");
             custo.Open();
         },
         DialogKind::Information, "Data vencimento maior que 9 dias!"},
        {"fornecedor inativo",
         [&] { run("UPDATE TORVO_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 100"); },
         DialogKind::Error, "ATENÇÃO: Este fornecedor está inativo !"},
        {"entidade inativa", [&] { run("UPDATE TORVO_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10"); },
         DialogKind::Error,
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"contrato sem número", [&] { campo("ORIGEM")->SetAsString("T"); }, DialogKind::Warning,
         "É necessário informar o contrato !"},
        {"contrato de outro fornecedor",
         [&] {
             run("INSERT INTO TORVO_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO')");
             // Contract 8 exists but belongs to supplier 200, while the title is for supplier 100.
             // The case before it, with the same origin and no contract at all, gets a different
             // text.
             run("INSERT INTO TORVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, ID_TIPO_CONTRATO) VALUES (8, 200, 1)");
             campo("ORIGEM")->SetAsString("T");
             campo("ID_CONTRATO")->SetAsInteger(8);
         },
         DialogKind::Warning, "Este contrato não pertence a este fornecedor !"},
        {"empresa não permitida", [&] { campo("CODIGO_EMPRESA")->SetAsInteger(3); }, DialogKind::Error,
         "Empresa não permitida para este usuário! "},
        {"local não permitido", [&] { campo("CODIGO_EMPRESA_LOCAL")->SetAsInteger(3); }, DialogKind::Error,
         "Local de Cobrança não permitido para este usuário! "},
        {"desconto sem data", [&] { campo("DESCONTO")->SetAsFloat(5); }, DialogKind::Error,
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
        {"espécie não permitida", [&] { campo("CODIGO_ESPECIE")->SetAsString("TIT"); }, DialogKind::Error,
         "Espécie de título não permitida para o usuário! Por favor, verifique!"},
        {"espécie inexistente", [&] { campo("CODIGO_ESPECIE")->SetAsString("XYZ"); }, DialogKind::Error,
         "Espécie de título não permitida para o usuário! Por favor, verifique!"},
        // Two faults: the earlier check speaks.
        {"fornecedor inativo e empresa não permitida",
         [&] {
             // Both faults are refused when alone, as earlier cases show, so the text that appears
             // here tells which check runs first.
             run("UPDATE TORVO_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 100");
             campo("CODIGO_EMPRESA")->SetAsInteger(3);
         },
         DialogKind::Error, "ATENÇÃO: Este fornecedor está inativo !"},
        {"desconto sem data e espécie não permitida",
         [&] {
             campo("DESCONTO")->SetAsFloat(5);
             campo("CODIGO_ESPECIE")->SetAsString("TIT");
         },
         DialogKind::Error, "Foi informado Desconto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novo();
        c.prepara();
        // Created after prepara and local to the pass, so Verify() covers the dialogs of this one
        // save and reports an expected dialog that never came.
        ui::ScriptedDialogs dialogos;
        dialogos.Expect(c.tipo, c.texto).WithButtons(ui::mbOK);
        EXPECT_THROW(grava(), ui::EAbort);
        EXPECT_EQ(dialogos.Verify(), "");
        // Nothing written; the row keeps the user's entries.
        EXPECT_EQ(q().State(), db::dsInsert);
        EXPECT_EQ(q().FieldByName("NUMERO_TITULO")->AsString(), "NOVO-1");
        // The whole table can be counted because no save in this test succeeds.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR").asInt(), 0);
        q().Cancel();
        // The fixture back as it was.
        run("UPDATE TORVO_MAT.FORNECEDOR SET SITUACAO = 'A'");
        // A fault left behind would answer for the next case: a supplier still inactive, for
        // example, is refused before the entity is looked at.
        run("UPDATE TORVO_VEN.ENTIDADE SET ATIVA = 1");
        run("DELETE FROM TORVO_FIN.PARAMETROS");
        F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.Close();
    }
}

TEST_F(RecordRulesTest, ASaveWritesTheRecordWithItsColumnRulesAndTheRebateFromOccurrences) {
    novo();
    const auto chave = q().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, "
        "TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (1, 'N', 'A', 'A', 1)");
    run("INSERT INTO TORVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, "
        "TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'N', 'A', 'A', 0)");
    // Only type 1 has ATUALIZA_TITULO set, so its two complements count and the 99 of type 2 does
    // not. The complements are text with a decimal comma: "30" and "12,5" give 42.5, which
    // replaces the 7 typed below.
    for (auto [id, tipo, valor] : {std::tuple{1, 1, "30"}, std::tuple{2, 1, "12,5"}, std::tuple{3, 2, "99"}})
        run("INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
            "SEQUENCIAL_TITULO_PAGAR, COMPLEMENTO) VALUES (:I, :T, :K, :V)",
            {{"I", {}, Value(id)}, {"T", {}, Value(tipo)}, {"K", {}, Value(chave)}, {"V", {}, Value(valor)}});
    q().FieldByName("ABATIMENTO")->SetAsFloat(7);
    // The screen shows the kind of discount as a sign and the table stores a letter: "$" is saved
    // as "V", just as "%" goes with the default "P".
    q().FieldByName("DESC_TIPO_DESCONTO")->SetAsString("$");
    // The added 0.75 is 18:00. The save must drop it, so the stored date equals the whole day.
    q().FieldByName("DATA_EMISSAO")->SetAsDateTime(DateTime(Dia(-2) + 0.75));
    q().FieldByName("VALOR_DOCUMENTO")->Clear();
    q().FieldByName("NUMERO_TITULO_BANCO")->Clear();
    grava();
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(gravado("ABATIMENTO", chave).asDouble(), 42.5);
    EXPECT_EQ(gravado("TIPO_DESCONTO", chave).toString(), "V");
    EXPECT_EQ(gravado("NUMERO_TITULO_BANCO", chave).toString(), ".");
    EXPECT_DOUBLE_EQ(gravado("VALOR_DOCUMENTO", chave).asDouble(), 0);
    EXPECT_DOUBLE_EQ(gravado("DATA_EMISSAO", chave).asDouble(), Dia(-2));
    EXPECT_EQ(gravado("CODIGO_USUARIO", chave).asInt(), 7);
    EXPECT_EQ(gravado("USUARIO_CRIACAO", chave).toString(), "ANA");
    EXPECT_EQ(gravado("SEQUENCIAL_ESPECIE_TITULO", chave).asInt(), 1);
    // The description comes from the stored title: none yet for a new one.
    EXPECT_EQ(q().FieldByName("FAVORECIDO")->AsString(), "");
    // A rebate typed on a title without rebate occurrences is saved as 0.
    run("DELETE FROM TORVO_FIN.HISTORICO_OCORRENCIA");
    // The second save finds the title already stored, so the payee description can now be built
    // from species code, number and supplier name.
    q().Edit();
    q().FieldByName("ABATIMENTO")->SetAsFloat(15);
    q().FieldByName("VALOR_FECHAMENTO_CAMBIO")->Clear();
    grava();
    EXPECT_DOUBLE_EQ(gravado("ABATIMENTO", chave).asDouble(), 0);
    EXPECT_DOUBLE_EQ(gravado("VALOR_FECHAMENTO_CAMBIO", chave).asDouble(), 0);
    EXPECT_EQ(q().FieldByName("FAVORECIDO")->AsString(), "DUP NOVO-1 - ACME LTDA");
}

TEST_F(RecordRulesTest, TheEmissionWindowOfANewOtherExpensesTitle) {
    run("INSERT INTO TORVO_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 5)");
    auto* emissao = F_Titulo_Pagar_Detalhe->DBDateEdit1;
    struct Caso {
        int dia;
        bool aceita;
    };
    // With a parameter of 5 and today at 15/03/2024, the window runs from 10/03 to 15/03 with both
    // ends included. Days -5 and 0 are the ends and pass; days -6 and 1 lie just outside and are
    // refused.
    for (Caso c : {Caso{-6, false}, Caso{1, false}, Caso{-5, true}, Caso{0, true}}) {
        SCOPED_TRACE(c.dia);
        // An accepted save disables and greys the date field, so each case puts it back first.
        // Otherwise a lock left over from another case could pass for this one's result.
        emissao->SetEnabled(true);
        emissao->SetColor(ui::clWindow);
        novo();
        EXPECT_TRUE(lista->habilitarDataEmissao(&q()));
        q().FieldByName("DATA_EMISSAO")->SetAsDateTime(DateTime(Dia(c.dia)));
        if (c.aceita) {
            grava();
            EXPECT_FALSE(emissao->Enabled());
            EXPECT_EQ(emissao->Color(), ui::clBtnFace);
            continue;
        }
        ui::ScriptedDialogs dialogos;
        dialogos.ExpectMessageBox("Data de Emissão não permitida!\r Informe uma data entre 10/03/2024 e 15/03/2024")
            .WithCaption("Atenção")
            .Answer(ui::mrOk);
        EXPECT_THROW(grava(), ui::EAbort);
        EXPECT_EQ(dialogos.Verify(), "");
        // The whole mask is compared, not just tested for nonzero. In the Win32 values the warning
        // icon shares bits with the error and question icons, so a nonzero test would accept those
        // too.
        EXPECT_EQ(dialogos.Shown().at(0).flags & ui::MB_ICONWARNING, ui::MB_ICONWARNING);
        EXPECT_TRUE(emissao->Enabled());
        q().Cancel();
    }
    // An edited title of origin "D" is never checked.
    Titulo antigo;
    // Thirty days back is far outside the window, so the save below can only pass because the
    // title is not new.
    antigo.emissao = Dia(-30);
    const auto k = titulo(antigo);
    abreComoABaixa(1, k);
    q().Edit();
    EXPECT_FALSE(lista->habilitarDataEmissao(&q()));
    q().FieldByName("VALOR")->SetAsFloat(101);
    q().FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("ACME LTDA");
    grava();
    EXPECT_DOUBLE_EQ(gravado("VALOR", k).asDouble(), 101);
    // Without the parameter, or for another origin, no rule.
    novo();
    q().FieldByName("ORIGEM")->SetAsString("P");
    EXPECT_FALSE(lista->habilitarDataEmissao(&q()));
    q().FieldByName("ORIGEM")->Clear();
    EXPECT_FALSE(lista->habilitarDataEmissao(&q()));
    q().FieldByName("ORIGEM")->SetAsString("D");
    // A parameter of 0 switches the rule off, even for a new title of origin "D".
    run("UPDATE TORVO_FIS.PARAMETRO_CONTABIL SET VALOR_N = 0");
    EXPECT_FALSE(lista->habilitarDataEmissao(&q()));
    q().Cancel();
}

TEST_F(RecordRulesTest, ThePayeeAccountAndThePayeeOfAnApprovedTitle) {
    // Account 44 links entity 10, the one of supplier 100, to entity 20 as payee. The save looks
    // the account up by this pair, not by the supplier codes.
    run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, ID_ENTIDADE_FAVORECIDO) "
        "VALUES (44, 10, 20)");
    Titulo t;
    t.situacao = "A";
    const auto k = titulo(t);
    abreComoABaixa(1, k);
    // Stores a payee through a full edit and save; a null Value clears it. The query must be
    // browsing when it is called, hence the Cancel() after a refusal.
    auto salva = [&](const Value& favorecido) {
        q().Edit();
        q().FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("ACME LTDA");
        q().FieldByName("CODIGO_FAVORECIDO")->SetValue(favorecido);
        grava();
    };
    // Approved: a new payee is refused.
    script.Expect(DialogKind::Error,
                  "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
                  "processo de aprovação!");
    EXPECT_THROW(salva(Value(200)), ui::EAbort);
    q().Cancel();
    // Clearing it is not.
    salva(Value());
    EXPECT_TRUE(gravado("ID_CONTA_CORRENTE_ENTIDADE", k).isNull());
    // Not approved: the account of the supplier's entity for the payee's entity.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N'");
    // The open row still holds the old approval. The Edit() inside salva reads the stored one,
    // which is why the title needs no reopening here.
    salva(Value(200));
    EXPECT_EQ(gravado("ID_CONTA_CORRENTE_ENTIDADE", k).asInt(), 44);
    EXPECT_EQ(gravado("CODIGO_FAVORECIDO", k).asInt(), 200);
    // A payee without an account clears it.
    fornecedor(300, "GAMA", "GAMA", 30);
    salva(Value(300));
    EXPECT_TRUE(gravado("ID_CONTA_CORRENTE_ENTIDADE", k).isNull());
    // The refresh on edit reads the stored approval again.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'V', DATA_VENCIMENTO = DATA_VENCIMENTO + 1");
    // Approval and due date were changed behind the open row, and Edit() alone must bring both in.
    // The displayed status follows the code: "V" is shown as "Vistado".
    q().Edit();
    EXPECT_EQ(q().FieldByName("SITUACAO_APROVACAO")->AsString(), "V");
    EXPECT_EQ(q().FieldByName("SITUACAO")->AsString(), "Vistado");
    EXPECT_DOUBLE_EQ(q().FieldByName("DATA_VENCIMENTO")->AsDateTime().days(), Dia(6));
    EXPECT_EQ(q().FieldByName("VALOR_LIQUIDO")->DisplayFormat(), "##,###,##0.00");
    q().Cancel();
}

TEST_F(RecordRulesTest, TheOriginChoicesInBothLayoutsAndTheCompanyLockAfterASave) {
    // habilitadas lists the choices in the order of the radio group. The academic layout has
    // eight, with one more enabled choice at index 5, and the other has seven. An advance to the
    // supplier enables index 2, and origin "O" enables its own choice but locks the whole group.
    struct Caso {
        int academico;
        const char* origem;
        bool adiantamento;
        std::vector<bool> habilitadas;
        bool grupo;
    };
    const Caso casos[] = {
        {0, "D", false, {true, true, false, true, true, false, false}, true},
        {0, "D", true, {true, true, true, true, true, false, false}, true},
        {1, "D", false, {true, true, false, true, true, true, false, false}, true},
        {0, "O", false, {true, true, false, true, true, true, false}, false},
        {1, "O", false, {true, true, false, true, true, true, true, false}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.academico) + c.origem);
        auto* rg = F_Titulo_Pagar_Detalhe->RG_Origem;
        // The layout is built before Edit(), because Edit() is what enables or disables the single
        // choices. The group is enabled again by hand, since a title of origin "O" locks it.
        F_Titulo_Pagar_Detalhe->MontaOrigens(c.academico);
        rg->SetEnabled(true);
        F_Titulo_Pagar_Detalhe->AdiantamentoFornecedorDetalhe = c.adiantamento;
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        Titulo t;
        t.origem = c.origem;
        abreComoABaixa(1, titulo(t));
        q().Edit();
        std::vector<bool> h;
        for (int i = 0; i < rg->Items().Count(); ++i) h.push_back(rg->ItemEnabled(i));
        // Comparing whole vectors checks the number of choices as well as their state.
        EXPECT_EQ(h, c.habilitadas);
        EXPECT_EQ(rg->Enabled(), c.grupo);
        q().Cancel();
    }
    configura("UTILIZA_REPLICACAO_DADOS", Value(1));
    novo();
    grava();
    EXPECT_TRUE(F_Titulo_Pagar_Detalhe->DBEdit20->ReadOnly());
    EXPECT_EQ(F_Titulo_Pagar_Detalhe->DBEdit20->Color(), ui::clBtnFace);
    EXPECT_FALSE(F_Titulo_Pagar_Detalhe->b_Empresa->Enabled());
}

TEST_F(RecordRulesTest, AStoredLongRemarkSurvivesASaveAndAChangedRemarkIsWritten) {
    Titulo t;
    const std::string longa(300, 'x');
    t.observacao = Value(longa);
    const auto k = titulo(t);
    abreComoABaixa(1, k);
    // The query reads only the first 255 of the 300 characters. Saving the field as it stands
    // would cut the stored remark, so the save must write the remark only when the user changed
    // it.
    EXPECT_EQ(q().FieldByName("OBSERVACAO")->AsString().size(), 255u);
    q().Edit();
    q().FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("ACME LTDA");
    q().FieldByName("VALOR")->SetAsFloat(150);
    grava();
    EXPECT_EQ(gravado("OBSERVACAO", k).toString(), longa);
    EXPECT_DOUBLE_EQ(gravado("VALOR", k).asDouble(), 150);
    q().Edit();
    q().FieldByName("OBSERVACAO")->SetAsString("nova observação");
    grava();
    EXPECT_EQ(gravado("OBSERVACAO", k).toString(), "nova observação");
}

TEST_F(RecordRulesTest, DeleteRulesByOriginAndApproval) {
    struct Caso {
        const char* origem;
        const char* vOrigem;
        bool refusa;
    };
    // A refusal needs both conditions: one of the origins "M", "T", "A" or "O", and v_origem "T".
    // The same "M" and "O" titles can be deleted when v_origem is "O", and "D" can be deleted even
    // under "T".
    const Caso casos[] = {{"M", "T", true},  {"T", "T", true},  {"A", "T", true}, {"O", "T", true},
                          {"D", "T", false}, {"M", "O", false}, {"O", "O", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.vOrigem);
        Titulo t;
        t.origem = c.origem;
        const auto k = titulo(t);
        abreComoABaixa(1, k);
        lista->v_origem = c.vOrigem;
        ui::ScriptedDialogs dialogos;
        // The question comes before the rules, so even a title that may not be deleted is first
        // confirmed with yes.
        dialogos.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        if (c.refusa) {
            dialogos.Expect(DialogKind::Information,
                            "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                            "Adiantamentos e Conversão por suas respectivas Telas!");
            EXPECT_THROW(F_Titulo_Pagar_Detalhe->ExcluiRegistro(q()), ui::EAbort);
        } else {
            F_Titulo_Pagar_Detalhe->ExcluiRegistro(q());
        }
        EXPECT_EQ(dialogos.Verify(), "");
        // Counted by key, because titles whose deletion was refused stay in the table during the
        // later passes.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                            std::to_string(k))
                      .asInt(),
                  c.refusa ? 1 : 0);
    }
    // The approval rules, under APROVACAO_PAGAMENTO 1: approved before seen before rejected.
    configura("APROVACAO_PAGAMENTO", Value(1));
    struct Aprovacao {
        std::vector<const char*> tipos;
        const char* texto;
    };
    // Each row drops the strongest approval of the row above. A title with all three kinds gets
    // the approved text, one with "R" and "V" the seen text, one with "R" alone the rejected text,
    // and one with none is deleted.
    const Aprovacao aprovacoes[] = {
        {{"R", "V", "A"}, "Atenção! Não é permitido excluir um título já aprovado!"},
        {{"R", "V"}, "Atenção! Não é permitido excluir um título já vistado!"},
        {{"R"}, "Atenção! Não é permitido excluir um título reprovado!"},
        {{}, nullptr},
    };
    for (const Aprovacao& a : aprovacoes) {
        SCOPED_TRACE(a.tipos.size());
        const auto k = titulo(Titulo{});
        for (const char* tipo : a.tipos) aprovacao(k, tipo);
        abreComoABaixa(1, k);
        ui::ScriptedDialogs dialogos;
        dialogos.Expect(DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrYes);
        if (a.texto) {
            dialogos.Expect(DialogKind::Information, a.texto);
            EXPECT_THROW(F_Titulo_Pagar_Detalhe->ExcluiRegistro(q()), ui::EAbort);
        } else {
            F_Titulo_Pagar_Detalhe->ExcluiRegistro(q());
        }
        EXPECT_EQ(dialogos.Verify(), "");
    }
}

TEST_F(RecordRulesTest, TheAuditRowIsWrittenOnlyWhenAuditingIsOn) {
    std::string log = "Chave: 1; Valor: 10,00";
    // 1: nothing written, the text kept.
    lista->Registra_Log_Torvo(log, "ALTERACAO", "F_Titulo_Pagar");
    EXPECT_EQ(log, "Chave: 1; Valor: 10,00");
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO.LOG_TORVO").asInt(), 0);
    // 0: one committed row, the text emptied.
    configura("ATIVA_LOG_AUDITORIA", Value(0));
    lista->Registra_Log_Torvo(log, "ALTERACAO", "F_Titulo_Pagar");
    EXPECT_EQ(log, "");
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO.LOG_TORVO").asInt(), 1);
    // Joining the columns checks user, form, action and text in one comparison, and a value stored
    // in the wrong column would show.
    EXPECT_EQ(committed("SELECT USUARIO || '|' || FORM || '|' || ACTION || '|' || OBSERVACAO FROM TORVO.LOG_TORVO")
                  .toString(),
              "ANA|F_Titulo_Pagar|ALTERACAO|Chave: 1; Valor: 10,00");
    EXPECT_DOUBLE_EQ(committed("SELECT TRUNC(DATA) FROM TORVO.LOG_TORVO").asDouble(), Dia(0));
    // A failing insert is swallowed inside the block; the text is still emptied.
    run("DROP TABLE TORVO.LOG_TORVO");
    log = "outro";
    EXPECT_NO_THROW(lista->Registra_Log_Torvo(log, "EXCLUSAO", "F_Titulo_Pagar"));
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace payables::testing
