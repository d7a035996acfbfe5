// What a cancellation, a reversal and its undo leave: every kind of row the
// paid page lists is settled as the server model and the confirmation
// write it and cancelled from the page, and the database is compared with
// its picture from before the settlement, table by table; a reversal and
// its undo are compared with the picture of the settlement. Both also for
// dollar titles settled through the real dialog, in reais and in dollars,
// with an addition and a discount typed, their amounts stated by hand.
// Beside them the keys a compensation's cancellation goes by, the undo of a
// title settled again, and the answer of the caller's cancellation.
#include <functional>

#include "settlement/paid/tests/pagos/DesfazimentoFixture.h"

namespace settlement::testing {
namespace {

class DesfazimentoTest : public DesfazimentoFixture {};

// Every kind of row the paid page lists, settled and cancelled: nothing of
// the settlement is left, nothing else changed. Only the cancelled cheques
// and the cancelled withholding receipt are new.
TEST_F(DesfazimentoTest, ACancelledSettlementLeavesTheDatabaseAsBefore) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;  // what exists before the settlement
        std::function<void()> baixa;
        std::function<void()> cancela;
        std::function<void()> confere;  // what was given back, read after the cancellation
    };
    std::int64_t a = 0, adiantamento = 0, chave = 0;
    std::vector<std::int64_t> movimentos;
    std::vector<Caso> casos = {
        {"banco por cheque",
         [&] { a = novo(100); },
         [&] {
             chave = liquida({{a, 100}});
         },
         [&] { cancelaMovimento(chave); },
         {}},
        {"cheque trocado",
         [&] { a = novo(100); },
         [&] {
             chave = liquida({{a, 100}});
             trocaCheque(chave, "456");
         },
         [&] { cancelaMovimento(chave); },
         {}},
        {"banco por transferência",
         [&] { a = novo(100); },
         [&] {
             chave = liquida({{a, 100}}, "DEP", "D-1");
         },
         [&] { cancelaMovimento(chave); },
         {}},
        {"baixa sem movimento",
         [&] { a = novo(80); },
         [&] { chave = baixaSemMovimento(a, 80); },
         [&] { cancelaFatura(chave); },
         {}},
        {"adiantamento",
         [&] {
             a = novo(100);
             adiantamento = novo(150, 1, 100, "AD-1");
         },
         [&] {
             baixaComAdiantamentos(a, 100, {{adiantamento, 100}});
             chave = scalar("SELECT MAX(ID_PAGAMENTO_FATURA) FROM TORVO_FIN.PAGAMENTO_FATURA").asInt();
             ASSERT_DOUBLE_EQ(scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(:A) FROM DUAL",
                                     {{"A", {}, Value(adiantamento)}})
                                  .asDouble(),
                              100);
         },
         [&] { cancelaFatura(chave); },
         [&] {
             EXPECT_DOUBLE_EQ(scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(:A) FROM DUAL",
                                     {{"A", {}, Value(adiantamento)}})
                                  .asDouble(),
                              0);
         }},
        {"cheques divididos",
         [&] { a = novo(100); },
         [&] {
             movimentos = movimentosDa(baixaPorCheques(a, 100, {60, 40}));
         },
         [&] {
             ASSERT_EQ(movimentos.size(), 2u);
             cancelaMovimento(movimentos[0]);
             EXPECT_TRUE(baixa(a).isNull());
             cancelaMovimento(movimentos[1]);
         },
         {}},
        {"com comprovante de retenção", [&] { a = novo(100); },
         [&] {
             chave = liquida({{a, 100}});
             run("INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_TRANSACAO_PAGAMENTO, "
                 "CODIGO_FORNECEDOR, VALOR_RETENCAO, SITUACAO) VALUES (31, :I, 100, 12, 'I')",
                 {{"I", {}, Value(transacaoDoMovimento(chave))}});
         },
         [&] { cancelaMovimento(chave); },
         [&] {
             EXPECT_EQ(scalar("SELECT SITUACAO FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE "
                              "ID_COMPROVANTE_RETENCAO_IVA = 31")
                           .text(),
                       "C");
         }},
        {"cheques recebidos",
         [&] {
             a = novo(150);
             run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR) "
                 "VALUES (5, 1, '777', 150)");
         },
         [&] {
             chave = baixaComChequeRecebido(a, 150, 5);
             ASSERT_FALSE(
                 scalar("SELECT DATA_BAIXA FROM TORVO_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 5").isNull());
         },
         [&] { cancelaLinha("ID_PAGAMENTO_FATURA", chave, "T"); },
         {}},
        {"com crédito identificado",
         [&] {
             a = novo(70);
             run("INSERT INTO TORVO_FIN.CREDITO_PAGAR (ID_CREDITO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                 "CODIGO_INDICE, DATA, VALOR) VALUES (41, 1, 100, 1, TRUNC(SYSDATE), 70)");
         },
         [&] { chave = identificaCredito(41, a, 70); },
         [&] { cancelaFatura(chave); },
         {}},
    };
    emDolar();
    for (const CasoEmDolar& d : casosEmDolar())
        casos.push_back({d.nome,
                         [&, d] { a = tituloEmDolar(d); },
                         [&, d] { chave = liquidaEmDolar(d, a); },
                         [&] { cancelaMovimento(chave); },
                         {}});
    for (const Caso& c : casos) {
        c.prepara();
        const Retrato antes = retrato();
        const std::int64_t cheques = contagem("TORVO_FIN.CHEQUE_CANCELADO");
        c.baixa();
        ASSERT_FALSE(baixa(a).isNull()) << c.nome;
        c.cancela();
        comparaTabelas(antes, retrato(), c.nome);
        if (c.confere) c.confere();
        EXPECT_LE(contagem("TORVO_FIN.CHEQUE_CANCELADO") - cheques, 2) << c.nome;
    }
}

// The compensation's cancellation goes by its own rows, found through its
// payment transaction: another title's write-off whose key is the same
// number as that transaction is not touched, and the details list and the
// audit name the compensated title.
TEST_F(DesfazimentoTest, ACompensationIsCancelledByItsOwnKeys) {
    const std::int64_t outro = novo(40, 1, 200, "NF-OUTRO"), a = novo(100);
    receber(900, 100);
    const std::int64_t proxima = scalar("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").asInt() + 1;
    while (scalar("SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL FROM DUAL").asInt() < proxima) {}
    fatura(outro, 40);
    run("UPDATE TORVO_FIN.PAGAMENTO_FATURA SET ID_PAGAMENTO_FATURA = :K WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"K", {}, Value(proxima)}, {"T", {}, Value(outro)}});
    const Retrato antes = retrato();
    const std::int64_t id = compensa(a, 100, 900);
    ASSERT_EQ(id, proxima);
    ASSERT_FALSE(baixa(a).isNull());
    ASSERT_FALSE(
        scalar("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 900").isNull());

    pagos();
    ASSERT_TRUE(vaiPara("ID_PAGAMENTO_FATURA", id, "CD"));
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{a});
    // The write-off of the same number is a row of its own, with its own title.
    ASSERT_TRUE(vaiPara("ID_PAGAMENTO_FATURA", id, "B"));
    EXPECT_EQ(detalhes(), std::vector<std::int64_t>{outro});
    configura("ATIVA_LOG_AUDITORIA", Value(0));
    cancelaLinha("ID_PAGAMENTO_FATURA", id, "CD");
    comparaTabelas(antes, retrato(), "compensação");
    EXPECT_FALSE(baixa(outro).isNull());
    EXPECT_EQ(committed("SELECT MAX(OBSERVACAO) FROM TORVO.LOG_TORVO").text(),
              "Usuário efetuou cancelamento da baixa do título de chave: " + std::to_string(a));
}

// A reversal and its undo give back the settlement rows with every column
// they held, the title settled as it was; the reversal's own rows go.
TEST_F(DesfazimentoTest, AReversalUndoneLeavesTheSettlementAsItWas) {
    const std::int64_t a = novo(100), b = novo(250, 1, 200);
    struct Caso {
        const char* nome;
        std::function<std::int64_t()> prepara;              // the title to reverse, made before the first picture
        std::function<std::int64_t(std::int64_t)> liquida;  // its settlement's movement
    };
    auto nacional = [&](const std::string& especie, const std::string& documento) {
        return [&, especie, documento](std::int64_t) { return liquida({{a, 100}, {b, 250}}, especie, documento); };
    };
    std::vector<Caso> casos = {
        {"cheque de dois títulos", [&] { return a; }, nacional("CHE", "000123")},
        {"transferência, um título", [&] { return a; }, nacional("DEP", "D-1")},
    };
    emDolar();
    for (const CasoEmDolar& d : casosEmDolar())
        casos.push_back(
            {d.nome, [&, d] { return tituloEmDolar(d); }, [&, d](std::int64_t t) { return liquidaEmDolar(d, t); }});
    for (const Caso& c : casos) {
        const std::int64_t estornado = c.prepara();
        const Retrato inicio = retrato();
        const std::int64_t m = c.liquida(estornado);
        // The settlement rows carry their buckets' accounts, receipt and
        // remark; what the settlement typed stays.
        run("UPDATE TORVO_FIN.PAGAMENTO_TITULO SET ACRESCIMO1 = NVL(ACRESCIMO1, 0), "
            "CONTA_ACRESCIMO1 = NVL(CONTA_ACRESCIMO1, 7), CONTA_DESCONTO2 = NVL(CONTA_DESCONTO2, 9), "
            "NUMERO_RECIBO = 55, OBSERVACAO = 'PAGO NO CAIXA' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
            {{"M", {}, Value(m)}});
        const Retrato liquidado = retrato();
        estornaTitulo(m, estornado);
        ASSERT_TRUE(baixa(estornado).isNull()) << c.nome;
        ASSERT_EQ(estornadas().RecordCount(), 1) << c.nome;
        desfazEstorno();
        comparaTabelas(liquidado, retrato(), c.nome);
        // Back to before the settlement for the next case.
        run("DELETE FROM TORVO_FIN.PAGAMENTO_TITULO");
        run("DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA");
        run("DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO");
        run("DELETE FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR");
        run("DELETE FROM TORVO_FIN.TRANSACAO_PAGAMENTO");
        comparaTabelas(inicio, retrato(), std::string(c.nome) + " (limpeza)");
    }
}

// A reversed title settled again since: the reversal is no longer listed
// when the title is settled in full, and an undo that would pay it beyond
// its value is refused with its name, changing nothing.
TEST_F(DesfazimentoTest, AnUndoIsRefusedOnceTheTitleWasSettledAgain) {
    const std::int64_t a = novo(100, 1, 100, "NF-77");
    const std::int64_t m = liquida({{a, 100}}, "DEP", "D-1");
    estornaTitulo(m, a);
    ASSERT_EQ(estornadas().RecordCount(), 1);
    fatura(a, 30);
    EXPECT_EQ(estornadas().RecordCount(), 1);
    const Retrato antes = retrato();
    try {
        desfazEstorno();
        ADD_FAILURE() << "undo accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Ocorreu o erro no processo de desfazer o estorno\r"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(
                      "O título NF-77 foi baixado novamente após o estorno; desfaça essa baixa antes."),
                  std::string::npos)
            << e.what();
    }
    comparaTabelas(antes, retrato(), "desfazer recusado");

    fatura(a, 70);
    ASSERT_FALSE(baixa(a).isNull());
    EXPECT_EQ(estornadas().RecordCount(), 0);
    const std::int64_t estorno = scalar("SELECT MAX(ID_ESTORNO_PAGAMENTO) FROM TORVO_FIN.ESTORNO_PAGAMENTO").asInt();
    EXPECT_THROW(
        run("BEGIN TORVO_FIN.PKG_TITULO_PAGAR.DESFAZER_ESTORNO_PAGAMENTO(:X); END;", {{"X", {}, Value(estorno)}}),
        db::DatabaseError);
    EXPECT_DOUBLE_EQ(
        scalar("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:T) FROM DUAL", {{"T", {}, Value(a)}}).asDouble(), 100);
}

// The caller's cancellation is True only when the settlement it was asked
// to cancel is gone: the question declined leaves it, also for a title
// partly paid and therefore open either way.
TEST_F(DesfazimentoTest, TheCallersCancellationAnswersWhetherTheSettlementWent) {
    const std::int64_t a = novo(100);
    const std::int64_t m = liquida({{a, 40}}, "DEP", "D-1");
    abre();
    F_Pagamento_Titulo_Novo = tela;
    struct Caso {
        ui::TModalResult resposta;
        bool esperado;
        std::int64_t movimentos;
    };
    for (const Caso& c : {Caso{ui::mrNo, false, 1}, Caso{ui::mrYes, true, 0}}) {
        ASSERT_TRUE(tela->InicializaDados(1, 1, a, 0, 0, DateTime(Dia(0)), "C"));
        ASSERT_EQ(tela->Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsInteger(), m);
        script.Expect(ui::DialogKind::Confirmation, "Você deseja realmente cancelar a baixa ?").Answer(c.resposta);
        EXPECT_EQ(tela->executarCancelamento(a), c.esperado);
        EXPECT_EQ(contagem("TORVO_FIN.MOVIMENTO_BANCARIO"), c.movimentos);
        EXPECT_TRUE(baixa(a).isNull());
    }
    F_Pagamento_Titulo_Novo = nullptr;
}

}  // namespace
}  // namespace settlement::testing
