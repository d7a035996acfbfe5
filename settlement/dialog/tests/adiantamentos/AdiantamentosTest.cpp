// Advances: which advance titles qualify, the supplier balance warning, the
// picker, the box of a settlement against advances and that settlement on
// the server.
#include <gtest/gtest.h>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamentos.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "settlement/dialog/tests/adiantamentos/LiquidacaoFixture.h"

namespace settlement::testing {
namespace {

// Stages suppliers, companies and advance titles as database rows, then drives the forms and the
// server procedures and checks what they show and write. An advance goes from the picker into
// TEMP_PAG_ADIANTAMENTOS through the box, and confirma turns those work rows into
// PAGAMENTO_TIT_COM_ADIANTAMENTO. The first fixture holds the supplier relations and reads the
// picker's query; the second builds on it with a prepared settlement and the box. Modal forms are
// answered by handlers given to script, which have to be registered before the call that opens the
// form.
class AdiantamentosTest : public LiquidacaoFixture {
protected:
    // Supplier 100 "ACME LTDA" has CGC A and head office M.
    AdiantamentosTest() {
        cgc(100, "A", "M");
        // Supplier 200 gets no head office, so it can serve as the supplier unrelated to CGC A.
        cgc(200, "Z", "");
    }
    void cgc(int fornecedor, const std::string& cgc, const std::string& matriz) {
        // An empty matriz is bound as a null Value, meaning no head office. Being an UPDATE, this
        // changes no row and raises no error if the supplier does not exist yet.
        run("UPDATE TORVO_MAT.FORNECEDOR SET CGC = :C, CGC_MATRIZ = :M WHERE CODIGO_FORNECEDOR = :F",
            {{"C", {}, Value(cgc)}, {"M", {}, matriz.empty() ? Value() : Value(matriz)}, {"F", {}, Value(fornecedor)}});
    }
    void novoFornecedor(int codigo, const std::string& nome, const std::string& c, const std::string& matriz) {
        // The supplier row has to be written first, because cgc only updates a row that is already
        // there.
        fornecedor(codigo, nome, nome, codigo);
        cgc(codigo, c, matriz);
    }
    // Opens a title of origin "A" and returns its key, which the tests use as
    // SEQUENCIAL_TITULO_ADIANTAMENTO in the rows they stage or expect.
    std::int64_t adiantamento(int fornecedor, double valor, const std::string& numero, int empresa = 1,
                              double vencimento = Dia(5)) {
        Titulo t;
        t.origem = "A";
        t.fornecedor = fornecedor;
        t.valor = valor;
        t.numero = numero;
        t.empresa = empresa;
        t.vencimento = vencimento;
        return aberto(t);
    }
    // Runs the picker's query without showing the form and gives each row as number=open value,
    // with a decimal comma: 300 less 120 paid reads "AD-NOTA=180,00".
    std::vector<std::string> qualificados(const std::string& cgc, int empresa) {
        TF_Pagamento_Titulo_Novo_Baixa_Adiantamento* p =
            ui::Create<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>(&ui::Application(), "Picker");
        p->AbreCompensacao(cgc, empresa);
        std::vector<std::string> out;
        for (db::TQuery& q = p->Q_TitulosAdiantamento; !q.Eof(); q.Next())
            out.push_back(q.FieldByName("NUMERO_TITULO")->AsString() + "=" +
                          platform::FormatFloat("0.00", q.FieldByName("VALOR_ABERTO")->AsFloat()));
        // The query is a member of the form, so the form may be freed only after the rows have
        // been copied out.
        p->Free();
        // Sorting by text keeps the expected lists independent of the order in which the query
        // returns its rows.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Each title differs from a qualifying one in a single relation or use, and its number names that
// case, so a wrong list shows at once which rule broke.
TEST_F(AdiantamentosTest, QualifyingAdvancesFollowTheSupplierRelationsAndTheCompanyBranches) {
    novoFornecedor(400, "MATRIZ SA", "M", "");     // the head office itself
    novoFornecedor(500, "IRMA LTDA", "S", "M");    // same head office
    novoFornecedor(300, "FILIAL LTDA", "B", "A");  // a branch of it
    novoFornecedor(700, "MESMO CGC", "A", "");     // same CGC
    adiantamento(100, 100, "AD-PROPRIO");
    adiantamento(400, 110, "AD-MATRIZ");
    adiantamento(500, 120, "AD-IRMA");
    adiantamento(300, 130, "AD-FILIAL");
    adiantamento(700, 140, "AD-CGC");
    adiantamento(200, 150, "AD-OUTRO");  // unrelated supplier
    // Companies: 5 a branch of 1; 4 names 1 as its branch, and 6 as another.
    for (auto [e, f] : {std::pair{1, 5}, std::pair{4, 1}, std::pair{4, 6}})
        run("INSERT INTO TORVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (:E, :F)",
            {{"E", {}, Value(e)}, {"F", {}, Value(f)}});
    adiantamento(100, 10, "AD-EMP5", 5);
    adiantamento(100, 11, "AD-EMP4", 4);
    adiantamento(100, 12, "AD-EMP6", 6);
    adiantamento(100, 13, "AD-EMP3", 3);  // not related to company 1
    // Tied to an invoice: qualifies while worth more than its instalments paid.
    const std::int64_t nota = adiantamento(100, 300, "AD-NOTA");
    run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) "
        "VALUES (1, :K, 120)",
        {{"K", {}, Value(nota)}});
    // Its instalments paid equal its value, 50 - 50 = 0, so it must be missing from the list
    // below.
    const std::int64_t paga = adiantamento(100, 50, "AD-PAGA");
    run("INSERT INTO TORVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) "
        "VALUES (2, :K, 50)",
        {{"K", {}, Value(paga)}});
    // Compensated in part by an earlier settlement; another already in use.
    const std::int64_t parte = adiantamento(100, 90, "AD-PARTE");
    run("INSERT INTO TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, "
        "VALOR_PAGO) VALUES (1, :K, 40)",
        {{"K", {}, Value(parte)}});
    // The work row holds the full 70, so AD-USADO must not be offered a second time.
    const std::int64_t usado = adiantamento(100, 70, "AD-USADO");
    run("INSERT INTO TORVO_FIN.TEMP_PAG_ADIANTAMENTOS (ID_TEMP_PAG_ADIANTAMENTOS, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR) "
        "VALUES (1, :K, 70)",
        {{"K", {}, Value(usado)}});
    // The reduced values are AD-NOTA 300 - 120 = 180 and AD-PARTE 90 - 40 = 50. Absent are
    // AD-OUTRO (other supplier), AD-EMP3 (other company), AD-PAGA (nothing left) and AD-USADO (in
    // use).
    EXPECT_EQ(qualificados("A", 1),
              (std::vector<std::string>{"AD-CGC=140,00", "AD-EMP4=11,00", "AD-EMP5=10,00", "AD-EMP6=12,00",
                                        "AD-FILIAL=130,00", "AD-IRMA=120,00", "AD-MATRIZ=110,00", "AD-NOTA=180,00",
                                        "AD-PARTE=50,00", "AD-PROPRIO=100,00"}));
    // Suppliers 400 and 700 have no head office either; two missing head offices must not count as
    // the same one.
    EXPECT_EQ(qualificados("Z", 1), (std::vector<std::string>{"AD-OUTRO=150,00"}));
}

TEST_F(AdiantamentosTest, TheWarningListsEachSupplierBalanceOnItsLine) {
    adiantamento(100, 1000, "AD-1");
    adiantamento(100, 234.5, "AD-2");
    // A name of 55 characters, longer than the 40 a line has room for, to show the cut.
    const std::string longo(55, 'X');
    novoFornecedor(800, longo, "L", "");
    adiantamento(800, 10, "AD-L");
    // The balance query takes its suppliers from the CGCs staged under key 9, so they have to be
    // there before AbreSaldo runs.
    core::InsereClausulaIn(9, Value("A"));
    core::InsereClausulaIn(9, Value("L"));
    TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento* f =
        ui::Create<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(&ui::Application(), "Aviso");
    ASSERT_TRUE(f->AbreSaldo());
    bool visto = false;
    // The checks run inside the modal loop; visto proves that they ran, since a handler never
    // called would otherwise go unnoticed.
    script.OnModal("Aviso", [&](ui::TForm& form) {
        auto& a = static_cast<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento&>(form);
        ASSERT_EQ(a.MemoSaldo->Lines().Count(), 2);
        // The two advances add up, 1000 + 234,50. The name has 9 characters and takes 31 blanks to
        // reach 40; the amount has 8 and takes 4 to reach 12, after the one blank that follows the
        // symbol.
        EXPECT_EQ(a.MemoSaldo->Lines()[0], "  ACME LTDA" + std::string(31, ' ') + "Saldo: R$     1.234,50");
        EXPECT_EQ(a.MemoSaldo->Lines()[1], "  " + std::string(40, 'X') + "Saldo: R$        10,00");
        visto = true;
        a.UserClick("B_Prosseguir");
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_TRUE(visto);
    // The dialog's balance panel reads the same balances as values.
    const auto saldos = SaldosFornecedoresAdiantamento();
    ASSERT_EQ(saldos.size(), 2u);
    // The list comes by name, so ACME LTDA stands before the supplier named with X's.
    EXPECT_EQ(saldos[0].RazaoSocial, "ACME LTDA");
    EXPECT_DOUBLE_EQ(saldos[0].ValorAberto, 1234.5);
    // No balance left: no warning to show.
    core::LimpaClausulaIn(9);
    core::InsereClausulaIn(9, Value("Z"));
    EXPECT_FALSE(f->AbreSaldo());
    f->Free();
}

// Prepares a settlement of one title of 1000 and two advances of 600 and 700. Together they exceed
// the title, so the second one can be used only in part.
class CaixaAdiantamentosTest : public AdiantamentosTest {
protected:
    CaixaAdiantamentosTest() {
        Titulo t;
        t.valor = 1000;
        titulo1 = aberto(t);
        // Type 3 is the settlement type that the base fixture registers with the letter "A", for
        // advances.
        id = transacao(3, {{titulo1, 1000}});
        a600 = adiantamento(100, 600, "AD-600", 1, Dia(1));
        a700 = adiantamento(100, 700, "AD-700", 1, Dia(2));
        // A plain form stands in the dialog's place: the box needs a form to live on, and gets the
        // dialog's data through the callbacks below.
        dialogo = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        // The callbacks read the fixture's fields at the time of the call, so a test that changes
        // total or id afterwards is seen by the box without rebuilding it.
        caixa = std::make_unique<TCaixaAdiantamentos>(
            *dialogo, DadosAdiantamentos{[this] { return total; },
                                         [this] {
                                             return TituloSelecionado{Value(titulo1), Value(1), "A"};
                                         },
                                         [] { return std::string("A"); },
                                         [this] { return double(id); },
                                         {},
                                         {}});
        caixa->Reinicia();
    }
    ~CaixaAdiantamentosTest() override {
        // The box was built on the dialog, so it goes first. Left to the member's own destruction
        // it would outlive the form, which is freed in this body.
        caixa.reset();
        dialogo->Free();
    }
    // "Adicionar", choosing in the picker the advance of that number.
    void adiciona(const std::string& numero) {
        // Registered before the click, because the click opens the picker modally and returns only
        // once it has closed. The grid checks tell this use of the picker from the alert's.
        script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Adiantamento", [numero](ui::TForm& f) {
            auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(f);
            EXPECT_TRUE(p.GridCompensacao->Visible());
            EXPECT_FALSE(p.b_detalhes->Visible());
            ASSERT_TRUE(p.Q_TitulosAdiantamento.Locate("NUMERO_TITULO", Value(numero)));
            p.UserClick("b_adicionar");
        });
        caixa->b_add_receberClick(caixa->b_add_receber);
    }
    // Reads the work table itself rather than the box's dataset, so the tests see what was really
    // written, in the order of the row ids.
    std::vector<std::pair<std::int64_t, double>> linhas() {
        std::vector<std::pair<std::int64_t, double>> out;
        for (const auto& r : run("SELECT SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS "
                                 "ORDER BY ID_TEMP_PAG_ADIANTAMENTOS")
                                 .rows)
            out.push_back({r[0].asInt(), r[1].asDouble()});
        return out;
    }

    ui::TForm* dialogo = nullptr;
    std::unique_ptr<TCaixaAdiantamentos> caixa;
    std::int64_t titulo1 = 0, id = 0, a600 = 0, a700 = 0;
    // The total of the titles as the dialog would report it; changing it leaves the stored rows
    // alone.
    double total = 1000;
};

TEST_F(CaixaAdiantamentosTest, AdvancesCoverTheTitlesUpToWhatIsLeft) {
    adiciona("AD-600");
    adiciona("AD-700");
    // AD-600 goes in whole and leaves 1000 - 600 = 400 to cover, so AD-700 enters with 400 of its
    // 700.
    EXPECT_EQ(linhas(), (std::vector<std::pair<std::int64_t, double>>{{a600, 600}, {a700, 400}}));
    EXPECT_DOUBLE_EQ(caixa->TotalAdiantamento(), 1000);
    EXPECT_EQ(caixa->QuantidadeTitulos(), 2);
    // Nothing left to cover: no row, no picker.
    script.Expect(ui::DialogKind::Warning, "ATENÇÃO! Os adiantamentos lançados já cobrem o total dos títulos.");
    caixa->b_add_receberClick(caixa->b_add_receber);
    EXPECT_EQ(linhas().size(), 2u);
    EXPECT_TRUE(caixa->ConfereAdiantamentos());

    // An amount above the advance's open value goes back, with the warning.
    db::TQuery& q = caixa->Q_Adiantamentos;
    // The first row is AD-600, whose open value of 600 is the limit that the 650 below goes over.
    q.First();
    q.Edit();
    q.FieldByName("VALOR")->SetAsFloat(650);
    script.Expect(ui::DialogKind::Warning,
                  "ATENÇÃO! O Valor em aberto do Título de Adiantamento é de R$ 600,00\n"
                  "O Valor do pagamento não poderá exeder este valor. Por favor verifique.");
    q.Post();
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 600);
    // A lower amount is written at once; the totals then differ.
    q.Edit();
    q.FieldByName("VALOR")->SetAsFloat(550);
    q.Post();
    // Post alone has to reach the table, with no separate save. The advances now make 550 + 400 =
    // 950 against titles of 1000.
    EXPECT_EQ(linhas()[0].second, 550);
    script.Expect(
        ui::DialogKind::Warning,
        "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.");
    EXPECT_FALSE(caixa->ConfereAdiantamentos());

    // Removing them all, and once more on the empty list.
    caixa->b_exclui_receberClick(nullptr);
    caixa->b_exclui_receberClick(nullptr);
    EXPECT_TRUE(linhas().empty());
    // The message is expected just before the third click, since the first two still find a row to
    // remove.
    script.Expect(ui::DialogKind::Error, "ATENÇÃO! Não existem adiantamentos lançados!");
    caixa->b_exclui_receberClick(nullptr);
}

// An amount of nothing or less goes back as one above the open value does;
// the server refuses such a row too: 600, -100 and 500 for 1.000,00 would
// use 1.100 of advances.
TEST_F(CaixaAdiantamentosTest, AnAmountOfNothingOrLessIsRefused) {
    adiciona("AD-600");
    adiciona("AD-700");
    db::TQuery& q = caixa->Q_Adiantamentos;
    // -0.004 is the edge case: it is below zero, yet it is nothing once rounded to the cent.
    for (double valor : {-100.0, 0.0, -0.004}) {
        // The last row is AD-700. Each refusal puts its 400 back, so every turn starts from the
        // same state.
        q.Last();
        q.Edit();
        q.FieldByName("VALOR")->SetAsFloat(valor);
        script.Expect(ui::DialogKind::Warning,
                      "ATENÇÃO! O Valor do pagamento com o Título de Adiantamento deve ser maior que zero.");
        q.Post();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 400) << valor;
    }
    EXPECT_EQ(linhas(), (std::vector<std::pair<std::int64_t, double>>{{a600, 600}, {a700, 400}}));

    const std::int64_t a500 = adiantamento(100, 500, "AD-500", 1, Dia(3));
    // These rows are written past the box, which would refuse them. 600 - 100 + 500 still makes
    // 1000, so comparing the totals alone would let them through; the server has to look at each
    // row.
    run("UPDATE TORVO_FIN.TEMP_PAG_ADIANTAMENTOS SET VALOR = -100 WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :A",
        {{"A", {}, Value(a700)}});
    run("INSERT INTO TORVO_FIN.TEMP_PAG_ADIANTAMENTOS (ID_TEMP_PAG_ADIANTAMENTOS, ID_TRANSACAO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR) VALUES (99, :I, :T, :A, 500)",
        {{"I", {}, Value(id)}, {"T", {}, Value(titulo1)}, {"A", {}, Value(a500)}});
    EXPECT_THROW(confirma(id, "LIQUIDACAO_TITULO_ADIANTAMENTO"), std::exception);
    // confirma rolls back before it throws again, so neither the title nor the table of used
    // advances may show a trace.
    EXPECT_TRUE(baixaDe(titulo1).isNull());
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO"), 0);
}

TEST_F(CaixaAdiantamentosTest, TheTotalsAreComparedToTheCentWithHalvesToEven) {
    adiciona("AD-600");
    adiciona("AD-700");
    // Against advances of 1000,00, the total 1000.005 goes to the even 1000,00 and 999.995 goes up
    // to 1000,00, so both agree; 1000.015 goes to 1000,02 and differs. Rounding halves up would
    // turn the first into 1000,01.
    for (auto [titulos, confere] : {std::pair{1000.005, true}, std::pair{999.995, true}, std::pair{1000.015, false}}) {
        SCOPED_TRACE(titulos);
        total = titulos;
        if (!confere) script.Expect(ui::DialogKind::Warning, "ATENÇÃO! O Valor Total dos Adiantamentos é diferente");
        EXPECT_EQ(caixa->ConfereAdiantamentos(), confere);
    }
}

// The settlement against advances on the server: the confirmation's
// LIQUIDACAO_TITULO_ADIANTAMENTO consumes the rows the box wrote; another
// prepared one is given up with CANCELA_TRANSACAO_PAGTO_ADTO.
TEST_F(CaixaAdiantamentosTest, AnAdvanceSettlementEndToEnd) {
    adiciona("AD-600");
    adiciona("AD-700");
    ASSERT_TRUE(caixa->ConfereAdiantamentos());
    confirma(id, "LIQUIDACAO_TITULO_ADIANTAMENTO");
    EXPECT_FALSE(baixaDe(titulo1).isNull());
    // Ordering by the advance's key gives the rows a fixed order, AD-600 and then AD-700, for the
    // checks by index.
    db::ResultSet usados =
        run("SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO FROM "
            "TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO ORDER BY SEQUENCIAL_TITULO_ADIANTAMENTO");
    ASSERT_EQ(usados.rows.size(), 2u);
    EXPECT_EQ(usados.rows[0][0].asInt(), titulo1);
    EXPECT_EQ(usados.rows[0][1].asInt(), a600);
    EXPECT_DOUBLE_EQ(usados.rows[0][2].asDouble(), 600);
    EXPECT_DOUBLE_EQ(usados.rows[1][2].asDouble(), 400);
    // The procedure has to empty the work table, or the advances would still count as in use for
    // the next settlement.
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_ADIANTAMENTOS"), 0);
    // What is left of the second advance qualifies for the next settlement.
    EXPECT_EQ(qualificados("A", 1), (std::vector<std::string>{"AD-700=300,00"}));

    Titulo t;
    t.numero = "NF-2";
    const std::int64_t outro = aberto(t);
    const std::int64_t segunda = transacao(3, {{outro, 100}});
    caixa->Reinicia();
    // The box asks for id and total when an advance is added, so both have to point to the second
    // settlement before adiciona.
    id = segunda;
    total = 100;
    adiciona("AD-700");
    // Cancelling has to remove the work rows and the transaction while leaving the title open.
    bloco("CANCELA_TRANSACAO_PAGTO_ADTO(:id_transacao_pagamento)", segunda);
    EXPECT_EQ(contagem("TORVO_FIN.TEMP_PAG_ADIANTAMENTOS"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO", "ID_TRANSACAO_PAGAMENTO = " + std::to_string(segunda)), 0);
    EXPECT_TRUE(baixaDe(outro).isNull());
}

// Another settlement used part of an advance after the picker offered it:
// the server reads what is left of it when it settles and refuses a part
// beyond it, writing nothing; what is left is all it may take. AD-700
// gives 400 of the 1.000,00. Amounts by hand.
TEST_F(CaixaAdiantamentosTest, AnAdvanceUsedMeanwhileGivesOnlyWhatIsLeftOfIt) {
    struct Caso {
        const char* nome;
        double usadoPelaOutra;  // of AD-700, by another settlement
        bool liquida;
    } casos[] = {
        {"a outra usou tudo", 700, false},
        {"resta um centavo a menos", 300.01, false},
        {"resta exatamente o que se usa", 300, true},
    };
    adiciona("AD-600");
    adiciona("AD-700");
    ASSERT_TRUE(caixa->ConfereAdiantamentos());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // 999 is the key of no title here; it marks the other settlement's row so that it can be
        // told apart and deleted below.
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, ID_PAGAMENTO_FATURA) VALUES (999, :A, :V, 999)",
            {{"A", {}, Value(a700)}, {"V", {}, Value(k.usadoPelaOutra)}});
        if (k.liquida) {
            confirma(id, "LIQUIDACAO_TITULO_ADIANTAMENTO");
            EXPECT_FALSE(baixaDe(titulo1).isNull());
            // 300 used by the other settlement plus 400 by this one make exactly the advance's
            // 700.
            EXPECT_DOUBLE_EQ(scalar("SELECT SUM(VALOR_PAGO) FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO "
                                    "WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = :A",
                                    {{"A", {}, Value(a700)}})
                                 .asDouble(),
                             700);
        } else {
            // Caught by hand rather than with EXPECT_THROW, because the message must name the
            // advance that falls short.
            try {
                confirma(id, "LIQUIDACAO_TITULO_ADIANTAMENTO");
                ADD_FAILURE() << "the settlement went on";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("O saldo do adiantamento AD-700 não cobre o valor usado."),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_TRUE(baixaDe(titulo1).isNull());
            // Counts by title, since the other settlement's row is in the same table.
            EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO",
                               "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(titulo1)),
                      0);
        }
        // Removed after each turn; otherwise the amounts used would add up from one case to the
        // next.
        run("DELETE FROM TORVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO WHERE SEQUENCIAL_TITULO_PAGAR = 999");
    }
}

// "Existem Adiantamentos...": the settled advances of the suppliers being
// paid that the company's advance occurrence has not yet marked.
TEST_F(CaixaAdiantamentosTest, TheAlertListsSettledAdvancesNotYetMarked) {
    parametros(1, "OCORRENCIA_ADIANTAMENTO", Value(33));
    Titulo liquidado;
    liquidado.origem = "A";
    liquidado.numero = "AD-LIQ";
    // A settlement date makes both titles settled advances. They differ in their number and in the
    // history row that only the second one gets.
    liquidado.baixa = Value(Dia(-2));
    const std::int64_t k = aberto(liquidado);
    liquidado.numero = "AD-MARCADO";
    const std::int64_t marcado = aberto(liquidado);
    // Occurrence 33 is the one set as the company's parameter above, so this row marks the advance
    // as dealt with.
    run("INSERT INTO TORVO_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
        "SEQUENCIAL_TITULO_PAGAR) VALUES (1, 33, :K)",
        {{"K", {}, Value(marcado)}});
    ASSERT_TRUE(caixa->AbreAlerta());
    EXPECT_EQ(caixa->Picker->Q_Titulo.RecordCount(), 1);
    bool detalhe = false;
    // The detail opens from inside the picker's own handler, so its handler too has to be in place
    // before MostraSeletor.
    script.OnModal("F_Titulo_Pagar_Detalhe", [&](ui::TForm& f) {
        detalhe = true;
        // Shown read-only, the title is left as stored: closing asks nothing.
        f.UserClick("B_Sair");
    });
    script.OnModal("F_Pagamento_Titulo_Novo_Baixa_Adiantamento", [&](ui::TForm& f) {
        auto& p = static_cast<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento&>(f);
        // The same form serves the alert: it shows the other grid and offers no way to add an
        // advance.
        EXPECT_TRUE(p.GridAlerta->Visible());
        EXPECT_FALSE(p.b_adicionar->Visible());
        EXPECT_EQ(p.Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), k);
        p.UserClick("b_detalhes");
        p.UserClick("B_Sair");
    });
    caixa->MostraSeletor();
    EXPECT_TRUE(detalhe);
}

TEST_F(CaixaAdiantamentosTest, OnlyTypeAArrangesTheDialogForAdvances) {
    auto* documento = ui::Create<ui::TEdit>(dialogo, "dbDocumento");
    int saidas = 0;
    // Both callbacks raise the same counter, so 0 means that neither ran and 2 fits one call of
    // each.
    TelaAdiantamento tela{{documento}, caixa->GroupBoxAdiantamentos, [&] { ++saidas; }, [&] { ++saidas; }};
    // Type B goes first because type A hides the document field, which would spoil the check that
    // B leaves it visible.
    AjustaTelaAdiantamento("B", tela);
    EXPECT_TRUE(documento->Visible());
    EXPECT_EQ(saidas, 0);
    AjustaTelaAdiantamento("A", tela);
    EXPECT_FALSE(documento->Visible());
    EXPECT_EQ(caixa->GroupBoxAdiantamentos->Top(), 112);
    EXPECT_EQ(caixa->GroupBoxAdiantamentos->Width(), 892);
    EXPECT_EQ(caixa->GroupBoxAdiantamentos->Height(), 140);
    EXPECT_EQ(saidas, 2);
}

}  // namespace
}  // namespace settlement::testing
