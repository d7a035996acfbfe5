// The settlement start: the work rows it prepares for three marked titles,
// the dialog it hands them to, its refusals, the clean-up after a refusal
// that comes once the transaction exists, and the posting checks of a work
// row.
#include <functional>

#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {
namespace {

// The settlement dialog as the start sees it: what it was given, and the
// screen it was given, recorded.
struct Registro {
    int criados = 0;
    TF_Pagamento_Titulo_Novo* tela = nullptr;
    std::string liquido, operacao;
    // Starts at -1, as linhasNoShow does, so that a value never handed over differs from a real 0.
    int indice = -1;
    double transacao = 0;
    std::int64_t linhasNoShow = -1;
};

// Stands in for the real dialog and writes into a record owned by the fixture, because the dialog
// itself may be gone by the time the test looks. The setters keep what the start passes in, and
// ShowModal takes a picture of the screen.
class DialogoGravado : public IDialogoBaixa {
public:
    DialogoGravado(Registro& r, TF_Pagamento_Titulo_Novo& t) : r_(r), t_(t) {
        // Counted on construction, not on showing, so a count of 0 proves that a refusal came
        // before the dialog was even made.
        ++r_.criados;
        r_.tela = &t;
    }
    void DefineTotalLiquido(const std::string& texto) override { r_.liquido = texto; }
    void AbreDescIndice(int codigo) override { r_.indice = codigo; }
    void DefineOperacao(const std::string& o) override { r_.operacao = o; }
    ui::TModalResult ShowModal() override {
        // The transaction and the row count have to be taken while the dialog is up: once it
        // closes, the start gives the work-row query its old text back.
        r_.transacao = t_.seqTransacaoPag;
        r_.linhasNoShow = t_.Q_Pagamento_Titulo.RecordCount();
        return ui::mrCancel;
    }

private:
    Registro& r_;
    TF_Pagamento_Titulo_Novo& t_;
};

// The test picks the answer to the advance warning through the constructor; AbreSaldo reports true
// whatever the data.
class AvisoGravado : public IAvisoAdiantamento {
public:
    explicit AvisoGravado(ui::TModalResult resposta) : resposta_(resposta) {}
    bool AbreSaldo() override { return true; }
    ui::TModalResult ShowModal() override { return resposta_; }

private:
    ui::TModalResult resposta_;
};

// The constructor sets up accounts, parameters and the recording dialog, and tresTitulos() then
// creates the titles and opens the screen. Parameters changed after that point need
// preencheFiltroCriterio() before the screen goes by them.
class BaixarTest : public ScreenFixture {
public:
    // The cases' preparations act through the fixture.
    using ScreenFixture::configura;
    using ScreenFixture::parametros;
    using ScreenFixture::run;
    using ScreenFixture::tela;
    // A write-off of the title awaiting approval.
    void baixaPendente(std::int64_t chave) {
        // The id is fixed at 1, so a second call needs the table emptied first, as the refusal
        // loop does.
        run("INSERT INTO TORVO_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, SITUACAO) "
            "VALUES (1, :K, 'P')",
            {{"K", {}, Value(chave)}});
    }

protected:
    BaixarTest() {
        // Codes 1 to 4 carry the numbers 91 to 94. Code and number differ, so a row that stored
        // one in place of the other would be noticed.
        for (int f = 1; f <= 4; ++f) conta(f, "9" + std::to_string(f), 1);
        // Addition 1 posts to account 1 and discount 1 to account 3. The second buckets have no
        // account here; the test that needs them adds accounts 2 and 4.
        parametros(1, "PAG_ACRESCIMO1", Value(1));
        parametros(1, "PAG_DESCONTO1", Value(3));
        parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
        parametros(1, "PAG_DESCONTO1_ABATIMENTO", Value(1));
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        TelasDaBaixa t;
        // The lambda holds this fixture, and the dialog it makes keeps a reference to registro, so
        // neither may be used after the test ends.
        t.Dialogo = [this](TF_Pagamento_Titulo_Novo& tela) { return std::make_unique<DialogoGravado>(registro, tela); };
        DefineTelasDaBaixa(t);
    }
    void conta(int codigo, const std::string& numero, int ativa, int empresa = 1) {
        run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
            "VALUES (:C, :N, 'CONTA', :E, :A)",
            {{"C", {}, Value(codigo)}, {"N", {}, Value(numero)}, {"E", {}, Value(empresa)}, {"A", {}, Value(ativa)}});
    }
    // Three titles of two suppliers, listed by key and marked.
    std::vector<std::int64_t> tresTitulos() {
        Titulo a;
        a.valor = 100;
        // Three days late, so the fine of 5 is due and the net becomes 105.
        a.vencimento = Dia(-3);
        a.multa = 5;
        Titulo b;
        b.valor = 200;
        // The open value is already without the abatement: 190 is the gross, and no discount of 10
        // is expected on top.
        b.abatimento = 10;
        Titulo c;
        c.valor = 300;
        c.fornecedor = 200;
        // A braced list is evaluated from left to right, so k[0], k[1] and k[2] are the keys of a,
        // b and c in that order.
        const std::vector<std::int64_t> k{aberto(a), aberto(b), aberto(c)};
        abre();
        for (std::int64_t x : k) chave(x);
        tela->Edit2->SetText("1");
        // Setting the text does not leave the field, so the exit handler is called by hand to make
        // the screen take the settlement type.
        tela->Edit2Exit(tela->Edit2);
        return k;
    }
    // The test framework builds a new fixture for each test, so the count starts at 0 there;
    // inside a loop of cases it keeps adding up.
    Registro registro;
};

TEST_F(BaixarTest, ThreeMarkedTitlesBecomeWorkRowsAndReachTheDialog) {
    // Gives supplier 200 a number of its own, so that its entry can be told from the other two
    // below.
    run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '99888777000166' WHERE CODIGO_FORNECEDOR = 200");
    const auto k = tresTitulos();
    tela->SpeedButton3Click(nullptr);

    // The three titles share a single transaction.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 1);
    ASSERT_EQ(registro.criados, 1);
    EXPECT_EQ(registro.tela, tela);
    EXPECT_EQ(registro.operacao, "N");
    // The open value of the second title is its value less the abatement,
    // taken once there: 105 + 190 + 300.
    EXPECT_EQ(registro.liquido, "595,00");
    EXPECT_EQ(registro.indice, 1);
    EXPECT_EQ(registro.linhasNoShow, 3);
    // One entry a title under this key, and just the one of the third title carries the number set
    // above.
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 9"), 3);
    EXPECT_EQ(contagem("TORVO.CLAUSULA_IN", "CHAVE = 9 AND CARACTER = '99888777000166'"), 1);
    struct Linha {
        std::int64_t chave;
        double bruto, acrescimo1, desconto1, liquido;
        bool contaAcrescimo, contaDesconto;
    } esperadas[] = {{k[0], 100, 5, 0, 105, true, false},
                     {k[1], 190, 0, 0, 190, false, false},
                     {k[2], 300, 0, 0, 300, false, false}};
    for (const Linha& e : esperadas) {
        SCOPED_TRACE(e.chave);
        auto rs =
            run("SELECT VALOR_BRUTO, VALOR_BRUTO2, VALOR_ABERTO, ACRESCIMO1, DESCONTO1, VALOR_LIQUIDO, "
                "CONTA_ACRESCIMO1, CONTA_DESCONTO1, MOEDA_PAGAMENTO, VALOR_COTACAO, ID_TRANSACAO_PAGAMENTO "
                "FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(e.chave)}});
        // Reading rows[0] needs a row, and a second one would mean the title was prepared twice.
        ASSERT_EQ(rs.rows.size(), 1u);
        const auto& r = rs.rows[0];
        // At the start the gross, its second copy and the open value are the same amount; they can
        // differ only once someone edits the row.
        EXPECT_DOUBLE_EQ(r[0].asDouble(), e.bruto);
        EXPECT_DOUBLE_EQ(r[1].asDouble(), e.bruto);
        EXPECT_DOUBLE_EQ(r[2].asDouble(), e.bruto);
        EXPECT_DOUBLE_EQ(r[3].asDouble(), e.acrescimo1);
        EXPECT_DOUBLE_EQ(r[4].asDouble(), e.desconto1);
        EXPECT_DOUBLE_EQ(r[5].asDouble(), e.liquido);
        // The parameters name an account for both buckets, but it is written only where the bucket
        // has an amount: the second title's abatement leaves discount 1 at 0 and its account null.
        EXPECT_EQ(r[6].isNull(), !e.contaAcrescimo);
        EXPECT_EQ(r[7].isNull(), !e.contaDesconto);
        EXPECT_EQ(r[8].asInt(), 1);
        EXPECT_DOUBLE_EQ(r[9].asDouble(), 1);
        // Ties the stored rows to the transaction the screen had while the dialog was showing.
        EXPECT_DOUBLE_EQ(r[10].asDouble(), registro.transacao);
    }
    // The list is read again after the dialog closed, and the work-row query
    // has its text back.
    EXPECT_EQ(tela->Q_Pagamento_Titulo.SQL().Text(), tela->sql_anterior);
    EXPECT_FALSE(tela->cxGridTitulosAbertosDBTV->MultiSelect);
}

TEST_F(BaixarTest, RefusalsAndTheCleanUpOfTheTransaction) {
    struct Caso {
        const char* nome;
        // Runs after the titles exist and the screen is open, but before the click, so each case
        // spoils one thing in a start that would otherwise go through.
        std::function<void(BaixarTest&, const std::vector<std::int64_t>&)> prepara;
        ui::DialogKind tipo;
        std::string texto;
        bool transacao;  // the refusal comes after the transaction was made
    };
    const Caso casos[] = {
        {"write-off awaiting approval of the focused title",
         [](BaixarTest& f, const std::vector<std::int64_t>& k) { f.baixaPendente(k[0]); }, ui::DialogKind::Warning,
         "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação.",
         false},
        {"write-off awaiting approval of another marked title",
         [](BaixarTest& f, const std::vector<std::int64_t>& k) { f.baixaPendente(k[2]); }, ui::DialogKind::Warning,
         "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação.", true},
        {"unknown type", [](BaixarTest& f, const std::vector<std::int64_t>&) { f.tela->Edit2->SetText("7"); },
         ui::DialogKind::Error, "Tipo baixa inválido !", false},
        {"default account in a third currency",
         [](BaixarTest& f, const std::vector<std::int64_t>&) {
             // Account 5 becomes the default of settlement type 1 and is held in currency 3, so
             // the start stops before any transaction is made.
             f.run(
                 "INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (3, 'EURO', 'EUR', ',0.00')");
             f.run(
                 "INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                 "CODIGO_AGENCIA, NUMERO_CONTA, DESCRICAO, CODIGO_INDICE) VALUES (5, 1, 1, '10', '555', 'CONTA EURO', 3)");
             f.run(
                 "INSERT INTO TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT (CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, "
                 "SEQUENCIAL_CONTA_CORRENTE) VALUES (1, NULL, 5)");
         },
         ui::DialogKind::Error,
         "Não pode ser utilizada para pagamento a moeda cadastrada na \r    Conta: 555-CONTA EURO\r    Banco: ", false},
        {"no financial parameters",
         [](BaixarTest& f, const std::vector<std::int64_t>&) { f.run("DELETE FROM TORVO_FIN.PARAMETROS"); },
         ui::DialogKind::Warning, "Atenção! É preciso configurar a tabela de parâmetros financeiros!", false},
        {"early payment not released",
         [](BaixarTest& f, const std::vector<std::int64_t>&) {
             f.parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(0));
             // The screen was opened with early payment allowed; the changed parameter has to be
             // read again.
             f.tela->preencheFiltroCriterio();
         },
         ui::DialogKind::Error,
         "Operação não permitida! O Título NF-1 não está liberado para pagamento antecipado ou a ocorrência de "
         "liberação não está aprovada!",
         true},
        {"country 5860 and two suppliers",
         [](BaixarTest& f, const std::vector<std::int64_t>&) {
             // The loop gives the suppliers one common CGC, so the second supplier needs another
             // one here for the two to count as different.
             f.configura("CODIGO_PAIS_EMPRESA", Value(5860));
             f.run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '1' WHERE CODIGO_FORNECEDOR = 200");
         },
         ui::DialogKind::Warning,
         "ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. Por favor selecione apenas "
         "títulos do mesmo fornecedor!\"",
         true},
        {"bank required and missing at the third title",
         [](BaixarTest& f, const std::vector<std::int64_t>& k) {
             f.configura("OBRIGATORIO_BANCO_PAGAR", Value(1));
             f.run("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BRADESCO')");
             // Only the first two titles get a bank, so the refusal comes at the third, when
             // earlier titles have already been through the preparation. This is what puts the
             // clean-up to the test.
             f.run("UPDATE TORVO_FIN.TITULO_PAGAR SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_PAGAR IN (:A, :B)",
                   {{"A", {}, Value(k[0])}, {"B", {}, Value(k[1])}});
         },
         ui::DialogKind::Information, "Título NF-1, não possui banco portador, processamento cancelado !", true},
        {"inactive account refused when the row is posted",
         [](BaixarTest& f, const std::vector<std::int64_t>&) {
             // Account 1 belongs to addition 1, and the first title's fine of 5 brings it into the
             // work row, where posting refuses it.
             f.run("UPDATE TORVO_FIS.CONTA_CONTABIL SET ATIVA = 0 WHERE CODIGO_CONTA_CONTABIL = 1");
         },
         ui::DialogKind::Error, "ATENÇÃO: Conta Acréscimo 1 não está ativa. Por Favor, selecione outra.", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from emptied tables, as keys such as the account 5 or the bank 237
        // would otherwise linger. The last entry carries its own condition, since the text is
        // simply appended to the DELETE, and so removes only the third currency.
        for (const char* t :
             {"TORVO_FIN.TITULO_PAGAR", "TORVO_GER.PAGAMENTO_FATURA_WF", "TORVO_FIN.TRANSACAO_PAGAMENTO",
              "TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR", "TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT", "TORVO_FIN.CONTA_CORRENTE",
              "TORVO_FIN.BANCO", "TORVO_FIN.INDICE WHERE CODIGO_INDICE = 3"})
            run(std::string("DELETE FROM ") + t);
        // These updates undo what single cases change: the inactive account, the supplier's CGC
        // and the two settings.
        run("UPDATE TORVO_FIS.CONTA_CONTABIL SET ATIVA = 1");
        run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '12345678000199'");
        configura("CODIGO_PAIS_EMPRESA", Value());
        configura("OBRIGATORIO_BANCO_PAGAR", Value());
        // The case without financial parameters empties this table. Only the addition's account
        // and fine flag come back, not those of the discount, so a case added after it that needs
        // a discount account must set one itself.
        if (contagem("TORVO_FIN.PARAMETROS") == 0) {
            parametros(1, "UTILIZA_LIBERACAO_PAGAMENTO", Value(0));
            parametros(1, "PAG_ACRESCIMO1", Value(1));
            parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
        }
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        // The screen of the previous case goes before tresTitulos() opens the next one; on the
        // first pass there is none.
        if (tela) tela->Free();
        tela = nullptr;
        const auto k = tresTitulos();
        c.prepara(*this, k);
        // The case may have changed rows by direct SQL, so the list is read again before the
        // click.
        tela->Reativa_Sql();
        script.Expect(c.tipo, c.texto);
        EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
        // The count is not reset between cases, so a dialog made in one case would also fail those
        // after it.
        EXPECT_EQ(registro.criados, 0);
        // A refusal after the transaction was made cancels it and leaves no
        // work row; before, there is no transaction.
        EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
        EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
        if (c.transacao) {
            // Both kinds of refusal leave the tables empty. The number still held by the screen is
            // what shows that a transaction had been made and then cancelled.
            EXPECT_GT(tela->seqTransacaoPag, 0);
        }
    }
}

TEST_F(BaixarTest, NothingMarkedIsRefusedAndTheTransactionCancelled) {
    tresTitulos();
    criterio(crFornecedor);
    // Listing by supplier 100 brings back the first two titles, this time without marks.
    tela->Edit3->SetText("100");
    tela->Edit3Exit(tela->Edit3);
    ASSERT_EQ(listadas().size(), 2u);
    script.Expect(ui::DialogKind::Warning, "Não foi selecionado Títulos para realizar a baixa.");
    EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
    EXPECT_FALSE(tela->cxGridTitulosAbertosDBTV->MultiSelect);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    // Marking is the user's: the buttons mark, clear and invert.
    tela->MarcaTitulos(0);
    // The sequence tells the codes apart: 0 marks both rows and 2 inverts them to 0, 0; the first
    // is then set to 1 by hand, and the second inversion gives 0, 1.
    tela->MarcaTitulos(2);
    tela->Q_Titulo_Aberto.First();
    tela->Q_Titulo_Aberto.Edit();
    tela->Q_Titulo_Aberto.FieldByName("SELECIONADO")->SetAsString("1");
    tela->Q_Titulo_Aberto.Post();
    tela->MarcaTitulos(2);
    std::vector<std::string> marcas;
    for (tela->Q_Titulo_Aberto.First(); !tela->Q_Titulo_Aberto.Eof(); tela->Q_Titulo_Aberto.Next())
        marcas.push_back(tela->Q_Titulo_Aberto.FieldByName("SELECIONADO")->AsString());
    EXPECT_EQ(marcas, (std::vector<std::string>{"0", "1"}));
}

// A write-off without bank movement takes the focused title, with no
// marks and no work rows; the write-off is handed the screen that opened it.
TEST_F(BaixarTest, KindNHandsTheFocusedTitleToTheWriteOff) {
    tresTitulos();
    // Starts from the screens already defined, so the recording dialog stays in place and a count
    // of 0 at the end still means something.
    TelasDaBaixa t = TelasDefinidas();
    TF_Pagamento_Titulo_Novo* entregue = nullptr;
    std::int64_t focado = 0;
    t.BaixaSemMovimento = [&](TF_Pagamento_Titulo_Novo& tela_) {
        entregue = &tela_;
        // Read inside the call, because what matters is the row in focus at the moment of the
        // handover.
        focado = tela_.Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    };
    DefineTelasDaBaixa(t);
    tela->Edit2->SetText("2");
    tela->Edit2Exit(tela->Edit2);
    EXPECT_FALSE(tela->cxGridTitulosAbertosDBTVSELECIONADO->Visible);
    EXPECT_FALSE(tela->SpB_MarcarTodos->Visible());
    // Moving to the last row makes the check sharper: a start that simply took the first title
    // would be caught.
    tela->Q_Titulo_Aberto.Last();
    const std::int64_t ultimo = tela->Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    tela->SpeedButton3Click(nullptr);
    EXPECT_EQ(entregue, tela);
    EXPECT_EQ(focado, ultimo);
    EXPECT_EQ(tela->indice_conta_default, 0);
    // A transaction is made for this kind as well; only the work rows and the dialog are left out.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 1);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
    EXPECT_EQ(registro.criados, 0);
}

TEST_F(BaixarTest, DeclinedAdvanceWarningStopsSilentlyAndCleansUp) {
    // Set before tresTitulos() opens the screen, so no second reading of the parameters is needed.
    parametros(1, "EMITE_AVISO_SALDO_ADIANTAMENTO", Value(1));
    TelasDaBaixa t = TelasDefinidas();
    t.AvisoAdiantamento = [](TF_Pagamento_Titulo_Novo&) { return std::make_unique<AvisoGravado>(ui::mrCancel); };
    DefineTelasDaBaixa(t);
    tresTitulos();
    // No message is expected in the script: declining is the user's own choice, and the operation
    // just ends.
    EXPECT_THROW(tela->SpeedButton3Click(nullptr), ui::EAbort);
    EXPECT_EQ(registro.criados, 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR"), 0);
}

TEST_F(BaixarTest, AFailingServerBlockNamesTheTransaction) {
    const auto k = tresTitulos();
    (void)k;
    run("DELETE FROM TORVO_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = 1");
    tipoBaixa(1, "BANCO", "B");
    // The type is usable for the screen but the server refuses it.
    server().registerProcedure(
        "TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO",
        [](platform::oracle::CallContext&, std::vector<Value>&) { throw std::runtime_error("ORA-20001: sem conta"); });
    // Caught by hand instead of with EXPECT_THROW, because the text matters: the server's own
    // words come first, then the screen's advice after two carriage returns.
    try {
        tela->SpeedButton3Click(nullptr);
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find("sem conta\r\rProblemas ao gerar a transação de Pagamento.\rPesquise o título e "
                             "informe os dados da Baixa para tentar novamente!"),
                  std::string::npos)
            << texto;
    }
    EXPECT_TRUE(tela->Q_TransacaoPag.Active());
}

TEST_F(BaixarTest, PostingChecksOfAWorkRow) {
    tresTitulos();
    tela->SpeedButton3Click(nullptr);
    db::TQuery& w = tela->Q_Pagamento_Titulo;
    // The number recorded by the dialog is put back before reopening, so that the query finds the
    // three rows again, as the count below confirms.
    tela->seqTransacaoPag = registro.transacao;
    w.Close();
    w.Open();
    ASSERT_EQ(w.RecordCount(), 3);
    // Goes back to the first row each time, the title with gross 100 and fine 5, whose net as read
    // is 105.
    auto edita = [&w](const char* campo, const Value& v) {
        w.First();
        w.Edit();
        w.FieldByName(campo)->SetValue(v);
    };
    // A parent account is refused at its level.
    conta(10, "80", 1);
    // Account 10 becomes the parent of account 2, which is enough for its number 80 to be refused.
    run("UPDATE TORVO_FIS.CONTA_CONTABIL SET CODIGO_CONTA_PAI = 10 WHERE CODIGO_CONTA_CONTABIL = 2");
    edita("CONTA_CA2", Value("80"));
    script.Expect(ui::DialogKind::Error, "A conta acréscimo 2 não é do último nível !");
    EXPECT_THROW(w.Post(), ui::EAbort);
    // A refused Post leaves the row in edit mode with the bad value, so the edit is dropped before
    // the next check.
    w.Cancel();
    // An account number that matches nothing fails the active test.
    edita("CONTA_CD2", Value("777"));
    script.Expect(ui::DialogKind::Error, "ATENÇÃO: Conta Desconto 2 não está ativa. Por Favor, selecione outra.");
    EXPECT_THROW(w.Post(), ui::EAbort);
    w.Cancel();
    // A net amount raised above the one as read: only when the company blocks it.
    edita("VALOR_BRUTO", Value(1000.0));
    w.Post();
    // The net follows the new gross, while the addition stays as it was: 1000 + 5.
    EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 1005);
    // This edit was posted without a refusal, so Cancel would no longer undo it; the pending
    // updates are dropped to bring the row back to 100 and 105.
    w.CancelUpdates();
    parametros(1, "BLOQUEA_PAGAMENTO_VALOR_MAIOR", Value(1));
    tela->preencheFiltroCriterio();
    edita("VALOR_BRUTO", Value(1000.0));
    script.Expect(ui::DialogKind::Error,
                  "Operação não permitida! O valor líquido do título não pode ser maior que o valor calculado R$ "
                  "105,00!");
    EXPECT_THROW(w.Post(), ui::EAbort);
    w.Cancel();
    edita("VALOR_BRUTO", Value(50.0));
    w.Post();
    // 50 + 5: the fine is kept whole and not cut to the share of the smaller gross. As 55 is below
    // 105, the block lets it through.
    EXPECT_DOUBLE_EQ(w.FieldByName("VALOR_LIQUIDO")->AsFloat(), 55);
    // An account number of 0 stores no account, whatever the amount.
    w.Edit();
    w.FieldByName("CONTA_CA1")->SetAsString("0");
    w.Post();
    EXPECT_TRUE(w.FieldByName("CONTA_ACRESCIMO1")->IsNull());
}

// What a started title's work row holds, read back from the row written.
struct LinhaTrabalho {
    double acrescimo1, acrescimo2, desconto1, desconto2;
    // In the order addition 1, addition 2, discount 1, discount 2, with "-" for a null account.
    std::string conta[4];
};

// Each of the four buckets keeps its own ledger account (the code of the
// company's parameter) in the row written:
// the fine in addition 1, the late interest in addition 2, the daily
// discount in discount 1 and the discount up to a date in discount 2.
TEST_F(BaixarTest, EachBucketIsWrittenWithItsOwnAccount) {
    // Adds to the constructor's setup, where the fine already goes to addition 1 with account 1
    // and discount 1 has account 3.
    parametros(1, "PAG_ACRESCIMO2", Value(2));
    parametros(1, "PAG_DESCONTO2", Value(4));
    parametros(1, "PAG_ACRESCIMO2_MORA", Value(1));
    parametros(1, "PAG_DESCONTO1_DESCONTO_DIARIO", Value(1));
    parametros(1, "PAG_DESCONTO2_DESCONTO_ATE", Value(1));
    Titulo atrasado;
    atrasado.valor = 100;
    atrasado.vencimento = Dia(-3);
    atrasado.multa = 5;
    // A rate for each day: 3 days late at 2 give the 6 expected in addition 2.
    atrasado.mora = 2;
    Titulo adiantado;
    adiantado.valor = 200;
    adiantado.vencimento = Dia(5);
    const std::int64_t a = aberto(atrasado), b = aberto(adiantado);
    // The second title is due in 5 days, so 1 a day gives 5 in discount 1. The fixed 4 runs until
    // Dia(2), which has not passed, and goes to discount 2.
    run("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO_DIARIO = 1, DESCONTO = 4, TIPO_DESCONTO = 'V', "
        "DATA_DESCONTO = :D WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"D", platform::DataType::DateTime, Value(platform::DateTime(Dia(2)))}, {"K", {}, Value(b)}});
    abre();
    chave(a);
    chave(b);
    tela->Edit2->SetText("1");
    tela->Edit2Exit(tela->Edit2);
    tela->SpeedButton3Click(nullptr);
    auto linha = [this](std::int64_t k) {
        auto rs =
            run("SELECT ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, "
                "CONTA_DESCONTO1, CONTA_DESCONTO2 FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        LinhaTrabalho l{};
        // With no row, or more than one, the accounts stay empty texts. These match neither a code
        // nor "-", so the checks below fail instead of passing by chance.
        if (rs.rows.size() != 1) return l;
        const auto& r = rs.rows[0];
        l = {r[0].asDouble(), r[1].asDouble(), r[2].asDouble(), r[3].asDouble(), {}};
        for (int i = 0; i < 4; ++i) l.conta[i] = r[4 + i].isNull() ? "-" : r[4 + i].toString();
        return l;
    };
    const LinhaTrabalho la = linha(a), lb = linha(b);
    EXPECT_DOUBLE_EQ(la.acrescimo1, 5);
    EXPECT_DOUBLE_EQ(la.acrescimo2, 6);
    EXPECT_EQ(la.conta[0], "1");
    EXPECT_EQ(la.conta[1], "2");
    EXPECT_EQ(la.conta[2], "-");
    EXPECT_EQ(la.conta[3], "-");
    EXPECT_DOUBLE_EQ(lb.desconto1, 5);
    EXPECT_DOUBLE_EQ(lb.desconto2, 4);
    EXPECT_EQ(lb.conta[0], "-");
    EXPECT_EQ(lb.conta[1], "-");
    EXPECT_EQ(lb.conta[2], "3");
    EXPECT_EQ(lb.conta[3], "4");
}

// The fine and the late interest of a title due on the weekend, started on
// the Monday after and later: 15/03/2024 is a Friday, 18/03 the Monday.
TEST_F(BaixarTest, AWeekendDueDateStartedOnTheMondayTakesNoFine) {
    // Puts the late interest in the same bucket as the fine, so a single amount shows both: 5 plus
    // 2 for each day late.
    parametros(1, "PAG_ACRESCIMO1_MORA", Value(1));
    struct Caso {
        const char* nome;
        // Both are offsets from Friday the 15th: 1 is Saturday, 2 Sunday, 3 Monday and 4 Tuesday.
        // From the Tuesday on, the days count from the real due date, so a Saturday title owes 5 +
        // 2 × 3 = 11 and not one day's interest.
        int vencimento, dia;
        double acrescimo;
    } casos[] = {
        {"sexta, paga na segunda", 0, 3, 5 + 2 * 3}, {"sábado, pago na segunda", 1, 3, 0},
        {"domingo, pago na segunda", 2, 3, 0},       {"sábado, pago na terça", 1, 4, 5 + 2 * 3},
        {"domingo, pago na terça", 2, 4, 5 + 2 * 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The clock moves before the title is made and the screen opens, so that both see the day
        // of the case.
        relogioNoDia(Dia(c.dia));
        Titulo t;
        t.valor = 100;
        t.vencimento = Dia(c.vencimento);
        t.multa = 5;
        t.mora = 2;
        const std::int64_t k = aberto(t);
        if (tela) tela->Free();
        tela = nullptr;
        abre();
        // Titles of earlier cases are still in the table; listing by key keeps the start to this
        // one, and the query below picks its row in the same way.
        chave(k);
        tela->Edit2->SetText("1");
        tela->Edit2Exit(tela->Edit2);
        tela->SpeedButton3Click(nullptr);
        auto rs =
            run("SELECT ACRESCIMO1, VALOR_LIQUIDO FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR "
                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_DOUBLE_EQ(rs.rows[0][0].asDouble(), c.acrescimo);
        EXPECT_DOUBLE_EQ(rs.rows[0][1].asDouble(), 100 + c.acrescimo);
    }
}

}  // namespace
}  // namespace settlement::testing
