// Settlements of types "T", "CD" and "B" by cheque on the embedded
// database, from the settlement start to the server's rows, with the
// confirmation played by the same procedures and rows the dialog writes,
// through this unit's panels and printing: the server side alone, failures
// placed between the blocks. BaixaDialogoTest drives the dialog itself.
#include <gtest/gtest.h>

#include <functional>

#include "core/SharedDatabase.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequesSelecionados.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Compensacao.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Impressao_Cheque.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/dialog/tests/cheques/ChequesFixture.h"

namespace settlement::testing {
namespace {

using Call = platform::printing::RecordingChequeDrivers::Call;

// Fixture for the settlement tests. The constructor seeds two clients and two received cheques,
// and each test then creates its open payables and runs its body inside baixa, where the prepared
// titles sit in tela->Q_Pagamento_Titulo. The helpers replay the confirmation step by step:
// linhasLiquidacao writes the settlement rows, confirmaT carries a received-cheque settlement
// through to its end or its cleanup, and comPainel supplies the panel that confirmaT needs. Parts
// talk to the server through numbered key groups (core::InsereClausulaIn), so each group has to be
// emptied before it is filled again.
class BaixaTest : public ChequesFixture {
protected:
    // A settled transaction 800 paid by three cheques, documents 103, 9
    // and 20, each movement linked to its effected payment, as the server
    // leaves them.
    void tresCheques() {
        // The order is deliberate: by movement key the documents run 103, 9, 20, and as text they
        // would sort 103, 20, 9. Printing in the order 9, 20, 103 therefore proves a numeric sort
        // on the document. The values 30, 10 and 20 tell the cheques apart in the driver's calls.
        for (const auto& [m, doc, valor] :
             std::vector<std::tuple<int, std::string, double>>{{901, "103", 30}, {902, "9", 10}, {903, "20", 20}}) {
            movimento(m, valor, "FORNECEDOR X");
            run("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = :D WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                {{"D", {}, Value(doc)}, {"M", {}, Value(m)}});
            // The same number :M serves as movement and as settlement row, which keeps the three
            // links distinct. The print tests ask for transaction 800, so these rows are what
            // leads from it to the movements.
            run("INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                "ID_TRANSACAO_TITULO_PAGAR) VALUES (800, :M, :M)",
                {{"M", {}, Value(m)}});
        }
    }
    BaixaTest() {
        cliente(500, "CLIENTE QUINHENTOS");
        cliente(100, "ACME LTDA");
        // The two cheques add up to 170.25, the sum the tests below give their payables, so a
        // settlement with both leaves no change.
        cheque({.chave = 11, .numero = "000101", .valor = 100});
        cheque({.chave = 13, .numero = "000202", .valor = 70.25});
    }
    // Read from the screen at each call, so it is meaningful once baixa has prepared the payment,
    // not before.
    double transacao() { return tela->seqTransacaoPag; }
    // The settlement rows of the prepared titles, as the confirmation
    // inserts them from the work rows.
    void linhasLiquidacao() {
        // The query is shared with the screen and every pass leaves it at the end, so each loop
        // over it starts with First().
        db::TQuery& t = tela->Q_Pagamento_Titulo;
        for (t.First(); !t.Eof(); t.Next())
            interno::Executa(
                "INSERT INTO TORVO_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
                "VALUES (:I, :T, :S, :TB, :VB, :VL, NVL(:D, TRUNC(SYSDATE)))",
                {{"I", t.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->Value()},
                 {"T", Value(transacao())},
                 {"S", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
                 {"TB", t.FieldByName("CODIGO_TIPO_BAIXA")->Value()},
                 {"VB", t.FieldByName("VALOR_BRUTO")->Value()},
                 {"VL", t.FieldByName("VALOR_LIQUIDO")->Value()},
                 {"D", t.FieldByName("DATA")->Value()}});
    }
    // The received-cheque branch of the confirmation over the panel.
    struct Ganchos {
        // Called with the freshly drawn liquidation number, before the liquidation is created. A
        // test can use it to occupy that number.
        std::function<void(double)> antesDaGeracao;
        // Called once the liquidation and its type row exist but before the cheques are written
        // off, the point where another settlement could get in between.
        std::function<void()> antesDaLiquidacao;
    };
    // Returns true when every step went through and false when a std::exception stopped one, after
    // undoing the work. The titles must already be prepared and the panel filled. An empty hook is
    // skipped, so the default argument gives an undisturbed run.
    bool confirmaT(TPainelChequesSelecionados& painel, const Ganchos& g = {}) {
        const double id = transacao();
        // Declared outside the try because the handler passes it to the cancellation. It stays 0
        // until a number is drawn, so an earlier failure names no liquidation.
        double v_id = 0;
        try {
            linhasLiquidacao();
            db::TQuery& t = tela->Q_Pagamento_Titulo;
            // One block per title. V carries the new payment's key into the effected row, which is
            // how the cleanup later finds the payment. The movement is NULL because cheques from
            // the portfolio pay the title, not a bank account. Each block commits, so a later
            // failure cannot be rolled back and has to be deleted explicitly.
            for (t.First(); !t.Eof(); t.Next())
                interno::Executa(
                    "DECLARE V NUMBER; BEGIN\n"
                    "  SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL INTO V FROM DUAL;\n"
                    "  INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
                    "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (V, :S, :TB, :VB, :VL, TRUNC(SYSDATE));\n"
                    "  INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO, "
                    "SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_TITULO_PAGAR, ID_PAGAMENTO_FATURA) "
                    "VALUES (TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, :T, NULL, :S, :I, V);\n"
                    "  COMMIT;\n"
                    "END;",
                    {{"S", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
                     {"TB", t.FieldByName("CODIGO_TIPO_BAIXA")->Value()},
                     {"VB", t.FieldByName("VALOR_BRUTO")->Value()},
                     {"VL", t.FieldByName("VALOR_LIQUIDO")->Value()},
                     {"T", Value(id)},
                     {"I", t.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->Value()}});
            // Group 10 takes the payment transaction and group 2 the cheques, both emptied first
            // so that keys from an earlier run do not join this one. They have to be in place
            // before the panel's three procedures run.
            core::LimpaClausulaIn(10);
            core::InsereClausulaIn(10, Value(id));
            core::LimpaClausulaIn(2);
            for (double k : painel.ChequesSelecionados()) core::InsereClausulaIn(2, Value(k));
            v_id = core::ProximoSequencial("TORVO_FIN.sq_transacao_liquidacao_cheque");
            if (g.antesDaGeracao) g.antesDaGeracao(v_id);
            try {
                painel.gera_transacao_liquidacao_chq(v_id);
            } catch (...) {
                // A failed creation means the number is not ours: the row holding it may belong to
                // another liquidation. Setting it to 0 before rethrowing keeps the outer handler
                // from cancelling that one.
                v_id = 0;
                throw;
            }
            // The order matters: the type row belongs to the liquidation just created under v_id,
            // and the write-off of the cheques comes last, when both exist.
            painel.gera_transacao_tipo_baixa_chq(v_id);
            if (g.antesDaLiquidacao) g.antesDaLiquidacao();
            painel.liquidacao_Cheques(v_id);
            return true;
        } catch (const std::exception&) {
            // The payments go first, because their keys are found through the effected rows. With
            // the two deletes swapped the subquery would find nothing and the payments would stay
            // behind.
            interno::Executa(
                "BEGIN\n"
                "  DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA IN (SELECT E.ID_PAGAMENTO_FATURA\n"
                "    FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E WHERE E.ID_TRANSACAO_PAGAMENTO = :T);\n"
                "  DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :T;\n"
                "  COMMIT;\n"
                "END;",
                {{"T", Value(id)}});
            // Runs with the number of a liquidation that was created, or with 0 when there was
            // none. Emptying both key groups afterwards leaves nothing for the next settlement to
            // pick up; on success they stay filled.
            painel.cancel_transacaoliquidacao_chq(v_id);
            core::LimpaClausulaIn(2);
            core::LimpaClausulaIn(10);
            return false;
        }
    }
    // The dialog with the received-cheque panel holding cheques 11 and 13.
    void comPainel(const std::function<void(TPainelChequesSelecionados&)>& passos) {
        // The form stands in for the dialog and owns the controls, while the panel is a local
        // object in the inner block. The panel is thus destroyed before form->Free() takes away
        // the controls it refers to.
        ui::TForm* form = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        {
            TPainelChequesSelecionados painel(*form, form, *tela);
            // Group 9 is the selection the panel shows. It must be filled before Reabre, which
            // loads the cheques from it.
            for (int k : {11, 13}) core::InsereClausulaIn(9, Value(k));
            painel.Reabre();
            passos(painel);
        }
        form->Free();
    }
    // Counts the keys whose row has a DATA_BAIXA. Each key is queried by itself, so a key given
    // twice would count twice; the tests pass distinct ones.
    std::int64_t baixados(const std::string& tabela, const std::string& chave, const std::vector<std::int64_t>& ks) {
        std::int64_t n = 0;
        for (std::int64_t k : ks)
            n += contagem(tabela, chave + " = " + std::to_string(k) + " AND DATA_BAIXA IS NOT NULL");
        return n;
    }
};

TEST_F(BaixaTest, ReceivedChequesSettleTheTitlesOneTransactionEachAndLeaveThePortfolio) {
    const std::int64_t a = aberto({.valor = 100}), b = aberto({.valor = 70.25});
    // Starts as the opposite of the expected result, so the check after baixa also fails if the
    // body never ran. The failure tests start from true for the same reason.
    bool feita = false;
    baixa({a, b}, "3", [&] {
        comPainel([&](TPainelChequesSelecionados& painel) {
            EXPECT_DOUBLE_EQ(painel.TotalValor(), 170.25);
            feita = confirmaT(painel);
        });
    });
    ASSERT_TRUE(feita);
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2);
    EXPECT_EQ(baixados("TORVO_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE", {11, 13}), 2);
    // A successful run leaves the keys in place: the transaction in group 10 and both cheques in
    // group 2.
    EXPECT_EQ(emChave(10), (std::vector<std::int64_t>{static_cast<std::int64_t>(transacao())}));
    EXPECT_EQ(emChave(2), (std::vector<std::int64_t>{11, 13}));
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 2);
    // What the paid list reads: invoice settlements without a movement.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA",
                       "SEQUENCIAL_MOVIMENTO_BANCARIO IS NULL AND ID_PAGAMENTO_FATURA IS NOT NULL"),
              2);
    // Handing on received cheques touches no bank account, so no movement may appear.
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_CHEQUES"), 2);
    const auto liquidacao =
        run("SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, DATA_BASE FROM "
            "TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE");
    ASSERT_EQ(liquidacao.rows.size(), 1u);
    EXPECT_EQ(liquidacao.rows[0][1].asInt(), 1) << "the chosen local";
    EXPECT_EQ(liquidacao.rows[0][2].asDate().days(), Hoje().days()) << "the server's day without its time";
    const auto tipo =
        run("SELECT CODIGO_TIPO_BAIXA, VALOR, VALOR_TROCO_CHEQUE FROM TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE");
    ASSERT_EQ(tipo.rows.size(), 1u);
    EXPECT_EQ(tipo.rows[0][0].asInt(), 3);
    EXPECT_DOUBLE_EQ(tipo.rows[0][1].asDouble(), 170.25);
    // Cheques of 170.25 against titles of 100 + 70.25 leave 0 in change.
    EXPECT_DOUBLE_EQ(tipo.rows[0][2].asDouble(), 0);
    // Committed by the blocks themselves.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.RECEBIMENTO_CHEQUE_FATURA").asInt(), 2);
}

TEST_F(BaixaTest, AFailingLiquidationIsCleanedUpAndCancelled) {
    const std::int64_t a = aberto({.valor = 100}), b = aberto({.valor = 70.25});
    bool feita = true;
    baixa({a, b}, "3", [&] {
        comPainel([&](TPainelChequesSelecionados& painel) {
            // Another settlement takes cheque 13 in the meantime.
            feita =
                confirmaT(painel, {.antesDaLiquidacao = [this] {
                              // By now the liquidation and its type row have been written, so the
                              // zero counts below show that the cancellation removed them, not
                              // that they were never created.
                              run("UPDATE TORVO_FIN.CHEQUE_PRE SET DATA_BAIXA = :D WHERE SEQUENCIAL_CHEQUE_PRE = 13",
                                  {{"D", platform::DataType::DateTime, Value(Hoje())}});
                          }});
        });
    });
    EXPECT_FALSE(feita);
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 0) << "the titles are open again";
    // Cheque 13 is left out because the hook itself gave it a date. Cheque 11 shows that the
    // failed write-off did not keep half of its work.
    EXPECT_EQ(baixados("TORVO_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE", {11}), 0);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAR_EFETUADA"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE"), 0);
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE"), 0);
    EXPECT_TRUE(emChave(2).empty());
    EXPECT_TRUE(emChave(10).empty());
}

TEST_F(BaixaTest, AFailingCreationCancelsNothingButEmptiesTheKeys) {
    const std::int64_t a = aberto({.valor = 170.25});
    bool feita = true;
    baixa({a}, "3", [&] {
        comPainel([&](TPainelChequesSelecionados& painel) {
            feita = confirmaT(
                painel, {.antesDaGeracao = [this](double id) {
                    // A liquidation of that number exists already: the creation fails.
                    run("INSERT INTO TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE (ID_TRANSACAO_LIQUIDACAO_CHEQUE) VALUES (:L)",
                        {{"L", {}, Value(id)}});
                }});
        });
    });
    EXPECT_FALSE(feita);
    // The one row is the hook's. Had the handler cancelled with the drawn number instead of 0,
    // this count would be 0.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_LIQUIDACAO_CHEQUE"), 1) << "the other liquidation is not cancelled";
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA"), 0);
    EXPECT_TRUE(emChave(2).empty());
}

TEST_F(BaixaTest, ACompensationCoveringThePaymentRunsAloneWithoutSettlementRows) {
    // The payables come to 60 + 40 = 100 and the receivables below to 70 + 50 = 120, so the
    // compensation covers the payment with 20 to spare.
    const std::int64_t a = aberto({.valor = 60}), b = aberto({.valor = 40});
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, VALOR) VALUES (31, 100, 1, 1, 1, 70)");
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, VALOR) VALUES (32, 100, 1, 1, 1, 50)");
    bool okHabilitado = false;
    baixa({a, b}, "4", [&] {
        ui::TForm* form = ui::Create<ui::TForm>(&ui::Application(), "F_Pagamento_Titulo_Novo_Baixa");
        auto* liquido = ui::Create<ui::TLabel>(form, "lblLiquidoValor");
        auto* ok = ui::Create<ui::TButton>(form, "B_OK");
        {
            // The panel asks for the settlement type and the amount to pay through callbacks, so
            // the constants "CD" and 100.0 replace the dialog's own fields. The label and the OK
            // button are the controls it updates.
            TPainelCompensacao painel(
                {form, form, [] { return std::string("CD"); }, [] { return 100.0; }, liquido, ok, {}}, *tela);
            core::LimpaClausulaIn(7);
            for (int r : {31, 32}) core::InsereClausulaIn(7, Value(r));
            painel.Reabre();
            // Exclui answered No re-reads "Líquido" for the OK.
            script.Expect(ui::DialogKind::Confirmation, "Deseja excluir registro?").Answer(ui::mrNo);
            painel.btn_ExcluiCompensacao->Click();
            // Copied out here because the button is gone once the form is freed, while the check
            // comes after baixa.
            okHabilitado = ok->Enabled();
            // The confirmation's compensation: keys 7 and 10, the server's
            // encounter of accounts, the commit; nothing else.
            core::LimpaClausulaIn(7);
            // Group 7 is already empty when the panel is asked for its receivables, so this relies
            // on the panel holding the rows it loaded in Reabre.
            for (double r : painel.TitulosReceber()) core::InsereClausulaIn(7, Value(r));
            core::LimpaClausulaIn(10);
            db::TQuery& t = tela->Q_Pagamento_Titulo;
            // In a compensation group 10 holds the payable titles, not the payment transaction
            // that confirmaT puts there.
            for (t.First(); !t.Eof(); t.Next())
                core::InsereClausulaIn(10, t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
            interno::Executa(
                "BEGIN TORVO_fin.pkg_titulo_pagar.TituloPagarEncontroContas('I', :codigo_empresa_local); END;",
                {{"codigo_empresa_local", Value(1)}});
        }
        form->Free();
    });
    EXPECT_TRUE(okHabilitado);
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2);
    EXPECT_EQ(contagem("TORVO_FIN.PAGAMENTO_FATURA", "ORIGEM_LANCAMENTO = 'LTP'"), 2);
    // linhasLiquidacao is not called here: the server's encounter of accounts alone closes the
    // titles.
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_TITULO_PAGAR"), 0) << "no settlement rows";
    EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), 0) << "no settlement procedure";
    EXPECT_EQ(contagem("TORVO_FIN.TRANSACAO_PAGAMENTO", "SITUACAO = 'P'"), 1);
    EXPECT_EQ(contagem("TORVO_FIN.RECEBIMENTO_FATURA"), 2);
    EXPECT_EQ(contagem("TORVO_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL"), 1) << "70 paid in full, 30 of 50";
}

// A receivable listed for the compensation that another compensation took
// whole since gives nothing: the next one gives what the titles take, and
// every title compensated has its receipt. Amounts by hand.
TEST_F(BaixaTest, AReceivableWithNothingLeftGivesNothingAndTheNextGivesTheRest) {
    const std::int64_t a = aberto({.valor = 60}), b = aberto({.valor = 40});
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, VALOR) VALUES (31, 100, 1, 1, 1, 70)");
    // This receipt uses up all 70 of receivable 31 before the compensation starts, though its key
    // is still handed over below.
    run("INSERT INTO TORVO_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (901, 31, TRUNC(SYSDATE), 70, 70)");
    run("INSERT INTO TORVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, VALOR) VALUES (32, 100, 1, 1, 1, 150)");
    baixa({a, b}, "4", [&] {
        // The keys are set directly, without a panel, so that the used-up receivable is sure to
        // reach the procedure, and ahead of the one with a balance.
        core::LimpaClausulaIn(7);
        for (int r : {31, 32}) core::InsereClausulaIn(7, Value(r));
        core::LimpaClausulaIn(10);
        for (std::int64_t t : {a, b}) core::InsereClausulaIn(10, Value(t));
        interno::Executa("BEGIN TORVO_fin.pkg_titulo_pagar.TituloPagarEncontroContas('I', :codigo_empresa_local); END;",
                         {{"codigo_empresa_local", Value(1)}});
    });
    EXPECT_EQ(baixados("TORVO_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", {a, b}), 2);
    // Sums the receipts of one receivable. NVL turns the NULL that SUM gives over no rows into 0.
    auto recebido = [this](int r) {
        return scalar(
                   "SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM TORVO_FIN.RECEBIMENTO_FATURA "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = :R",
                   {{"R", {}, Value(r)}})
            .asDouble();
    };
    // The 70 is the receipt inserted above; anything taken again from receivable 31 would push the
    // sum past it.
    EXPECT_DOUBLE_EQ(recebido(31), 70) << "nothing more of what was taken whole";
    EXPECT_DOUBLE_EQ(recebido(32), 100) << "the titles' 100 of its 150";
}

TEST_F(BaixaTest, AChequeSettlementPrintsItsChequeAfterTheCommit) {
    impressora("BEMATECH", "COM1");
    const std::int64_t a = aberto({.valor = 100}), b = aberto({.valor = 50});
    abre();
    tela->imprime_cheque_avulso = 1;
    int impressos = 0;
    baixa({a, b}, "1", [&] {
        // Account, kind, document and payee go onto the transaction before the settlement
        // procedure runs, as the cheque is printed from what that procedure leaves. The payee is
        // checked below in the driver's call.
        run("UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET SEQUENCIAL_CONTA_CORRENTE = 60, CODIGO_ESPECIE_MOVIMENTO = 'CHE', "
            "DOCUMENTO = '000777', NOMINAL = 'ACME LTDA' WHERE ID_TRANSACAO_PAGAMENTO = :I",
            {{"I", {}, Value(transacao())}});
        linhasLiquidacao();
        interno::Executa("BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS(:id_transacao_pagamento); END;",
                         {{"id_transacao_pagamento", Value(transacao())}});
        // Printing follows the settlement, since it looks up the transaction's movements. The
        // callback prints one movement and reports the outcome, while ImprimeChequesTransacao
        // walks the movements and returns how many were printed.
        impressos = ImprimeChequesTransacao(transacao(), [this](double m) { return tela->Impressao_Cheque(m); });
    });
    EXPECT_EQ(impressos, 1);
    ASSERT_EQ(drivers.Calls().size(), 2u);
    EXPECT_EQ(drivers.Calls()[1].function, "Bematech_DP_ImprimeCheque");
    // Two titles, one cheque: 100 + 50 reach the driver as a single amount, written with a decimal
    // comma.
    EXPECT_EQ(drivers.Calls()[1].arguments[1], "150,00");
    EXPECT_EQ(drivers.Calls()[1].arguments[2], "ACME LTDA");
    EXPECT_EQ(drivers.Calls()[1].arguments[3], "SAO PAULO") << "the local's city";
}

TEST_F(BaixaTest, ThreeChequesInDocumentOrderAndCancelAfterTheFirstPrintsOne) {
    impressora("BEMATECH", "COM1");
    abre();
    tresCheques();
    const auto imprime = [this](double m) { return tela->Impressao_Cheque(m); };
    // The question comes between cheques, so that the next form can be inserted. Cancel stops
    // before 20 and 103, yet cheque 9 still counts, hence a result of 1.
    script
        .ExpectMessageBox(
            "Cheque n°9 impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" para "
            "interromper a impressão.")
        .WithButtons(ui::mbOKCancel)
        .Answer(ui::mrCancel);
    EXPECT_EQ(ImprimeChequesTransacao(800, imprime), 1);
    ASSERT_EQ(drivers.Calls().size(), 2u);
    EXPECT_EQ(drivers.Calls()[1].arguments[1], "10,00") << "document 9 first";
    // Drops the first run's calls, which would otherwise put a second "10,00" in the list compared
    // below.
    drivers.Clear();
    script.ExpectMessageBox("Cheque n°9 impresso!").Answer(ui::mrOk);
    // No third message is scripted: after 103 no cheque follows, so there is nothing to ask.
    script.ExpectMessageBox("Cheque n°20 impresso!").Answer(ui::mrOk);
    // The cancelled run leaves no mark: printing the same transaction again starts over at
    // document 9 and goes through all three.
    EXPECT_EQ(ImprimeChequesTransacao(800, imprime), 3);
    std::vector<std::string> valores;
    // The driver receives other calls besides the printing ones, so the amounts are picked by
    // function name.
    for (const Call& c : drivers.Calls())
        if (c.function == "Bematech_DP_ImprimeCheque") valores.push_back(c.arguments[1]);
    EXPECT_EQ(valores, (std::vector<std::string>{"10,00", "20,00", "30,00"}));
}

}  // namespace
// A driver that refuses a cheque: that cheque is never called printed. The
// user tries it again, goes on without it or stops, and is told at the end
// which cheques were not printed.
TEST_F(BaixaTest, AChequeADriverRefusedIsNotCalledPrinted) {
    impressora("BEMATECH", "COM1");
    abre();
    tresCheques();
    // Builds the question for a refused cheque. Its captions Repetir, Ignorar and Anular
    // correspond to the answers mrRetry, mrIgnore and mrAbort scripted below.
    const auto naoImpresso = [](const std::string& doc) {
        return "O cheque n°" + doc +
               " não foi impresso.\rPressione \"Repetir\" para tentar de novo, \"Ignorar\" para "
               "seguir sem ele ou \"Anular\" para interromper a impressão.";
    };
    const auto imprime = [this](double m) { return tela->Impressao_Cheque(m); };
    const std::string erro = "Erro de comunicação com a Impressora. Verifique!";
    // Bematech: 9 fails, then prints once tried again; 20 fails and is
    // left; 103 prints.
    drivers.Answer("Bematech_DP_ImprimeCheque", {0, 1, -3, 1});
    script.Expect(ui::DialogKind::Error, erro).Answer(ui::mrOk);
    script.ExpectMessageBox(naoImpresso("9")).WithButtons(ui::mbAbortRetryIgnore).Answer(ui::mrRetry);
    script.ExpectMessageBox("Cheque n°9 impresso!").Answer(ui::mrOk);
    script.Expect(ui::DialogKind::Error, "Banco não encontrado no arquivo de bancos. Verifique!").Answer(ui::mrOk);
    script.ExpectMessageBox(naoImpresso("20")).Answer(ui::mrIgnore);
    // The warning comes once, after the last cheque. It names 20 but not 9, because a cheque that
    // printed on a later attempt is no longer a failure.
    script.Expect(ui::DialogKind::Warning, "Cheques não impressos: n°20.").Answer(ui::mrOk);
    EXPECT_EQ(ImprimeChequesTransacao(800, imprime), 2);
    EXPECT_EQ(script.Verify(), "") << "no \"impresso!\" for 20";
    // Schalter: the first refused and the user stops there.
    run("UPDATE TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE SET MARCA_IMPRESSORA = 'SCHALTER'");
    // The screen is already open with the former brand, so it is hidden and shown again to take up
    // the setting just changed.
    tela->Hide();
    tela->Show();
    drivers.Clear();
    drivers.Answer("cmdsSendValor", {0});
    script.Expect(ui::DialogKind::Error, erro).Answer(ui::mrOk);
    script.ExpectMessageBox(naoImpresso("9")).Answer(ui::mrAbort);
    // The list holds the cheques that were refused, not those never reached: 20 and 103 were not
    // printed either but do not appear.
    script.Expect(ui::DialogKind::Warning, "Cheques não impressos: n°9.").Answer(ui::mrOk);
    EXPECT_EQ(ImprimeChequesTransacao(800, imprime), 0);
    EXPECT_EQ(script.Verify(), "");
    // All six calls belong to the single attempt at cheque 9; going on to another cheque would
    // have added more.
    EXPECT_EQ(drivers.Calls().size(), 6u) << "nothing tried after the stop";
}

}  // namespace settlement::testing
