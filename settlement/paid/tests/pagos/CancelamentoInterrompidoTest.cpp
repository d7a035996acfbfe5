// A cancellation of received cheques passed on that stops halfway, as when
// the workstation dies: at every point it leaves either none of its work or
// the cheques given back with the settlement still listed, and run again it
// ends as a cancellation that never stopped, the database as before the
// settlement with one audit row.
#include "settlement/paid/tests/pagos/DesfazimentoFixture.h"

namespace settlement::testing {
namespace {

class CancelamentoInterrompidoTest : public DesfazimentoFixture {
protected:
    CancelamentoInterrompidoTest() {
        leitor_ = outraSessao();
        configura("ATIVA_LOG_AUDITORIA", Value(0));
    }

    // The server routine named by onde_ fails, as a process that dies
    // there: what was not committed is lost.
    void podeParar(const std::string& rotina) {
        const platform::oracle::ServerProcedure original = *server().findProcedure(rotina);
        server().registerProcedure(rotina,
                                   [this, rotina, original](platform::oracle::CallContext& c, std::vector<Value>& a) {
                                       if (onde_ == rotina) throw std::runtime_error("a estação parou");
                                       original(c, a);
                                   });
    }
    std::string onde_;
};

TEST_F(CancelamentoInterrompidoTest, AReceivedChequesCancellationStoppedAnywhereRunsAgainToTheEnd) {
    struct Caso {
        const char* rotina;      // where it stops
        bool chequesDevolvidos;  // what was committed before it stopped
    };
    const Caso casos[] = {
        {"TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO_CHQ.CANCEL_TRANSACAOLIQUIDACAO_CHQ", false},
        {"TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.CANCELA_COMPROVANTE_RETENCAO", true},
        {"TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO", true},
    };
    for (const Caso& c : casos) podeParar(c.rotina);
    std::int64_t cheque = 5;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotina);
        const std::int64_t a = novo(150, 1, 100, "NF-" + std::to_string(cheque));
        run("INSERT INTO TORVO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, NUMERO_CHEQUE, VALOR) "
            "VALUES (:C, 1, '777', 150)",
            {{"C", {}, Value(cheque)}});
        const Retrato antes = retratoDeFora();
        const std::int64_t auditoria = contagem("TORVO.LOG_TORVO");
        const std::int64_t id = baixaComChequeRecebido(a, 150, cheque);
        onde_ = c.rotina;
        EXPECT_THROW(cancelaLinha("ID_PAGAMENTO_FATURA", id, "T"), std::runtime_error);
        // Stopped: the settlement is still there and listed, its cheque given
        // back or not, nothing else of the cancellation done.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = " +
                            std::to_string(a))
                      .asInt(),
                  1);
        EXPECT_EQ(
            committed(
                "SELECT COUNT(*) FROM TORVO_FIN.CHEQUE_PRE WHERE DATA_BAIXA IS NULL AND SEQUENCIAL_CHEQUE_PRE = " +
                std::to_string(cheque))
                .asInt(),
            c.chequesDevolvidos ? 1 : 0);
        EXPECT_EQ(contagem("TORVO.LOG_TORVO"), auditoria);
        pagos();
        ASSERT_TRUE(vaiPara("ID_PAGAMENTO_FATURA", id, "T"));
        // Run again to the end.
        onde_.clear();
        cancelaLinha("ID_PAGAMENTO_FATURA", id, "T");
        comparaTabelas(antes, retratoDeFora(), c.rotina);
        EXPECT_EQ(contagem("TORVO.LOG_TORVO"), auditoria + 1);
        ++cheque;
    }
}

}  // namespace
}  // namespace settlement::testing
