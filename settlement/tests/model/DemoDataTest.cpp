// The demo database's settlement data: it loads beside the other demo
// files, before or after the printing ones, and gives the demo user the companies, species,
// currencies and open titles the payables and settlement screens open on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "torvo_source_dir.h"

namespace settlement::testing {
namespace {

namespace db = platform::db;
using platform::Value;

class DemoDataTest : public ::testing::Test {
protected:
    DemoDataTest() {
        path_ = (std::filesystem::temp_directory_path() / ("torvo-settlement-demo-" + std::to_string(getpid()) + ".db"))
                    .string();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
        platform::oracle::registerCoreStandIns(*options_.registry);
        options_.clock->setFixed(platform::DateTime::fromDate(2026, 12, 16));
        engine_ = platform::oracle::openOracleDatabase(path_, options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=TORVO_APP"});
    }
    ~DemoDataTest() override {
        conn_.reset();
        engine_.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }
    // As the host runs a demo file: statements ended by ";" at a line's end.
    void carrega(const std::string& arquivo) {
        std::ifstream in(std::string(TORVO_SOURCE_DIR) + "/host/demo/" + arquivo);
        ASSERT_TRUE(in) << arquivo;
        std::string line, statement;
        while (std::getline(in, line)) {
            if (line.rfind("--", 0) == 0) continue;
            statement += line + "\n";
            std::size_t end = line.find_last_not_of(" \t");
            if (end != std::string::npos && line[end] == ';') {
                statement.erase(statement.find_last_of(';'));
                try {
                    conn_->run(statement);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << arquivo << ": " << e.what();
                }
                statement.clear();
            }
        }
    }
    Value valor(const std::string& sql) {
        db::ResultSet rs = conn_->run(sql);
        return rs.rows.empty() ? Value() : rs.rows[0][0];
    }
    std::string path_;
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    std::shared_ptr<db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<db::IConnection> conn_;
};

TEST_F(DemoDataTest, TheSettlementDataOpensTheScreensOnTwoSuppliersInTwoCurrencies) {
    for (const char* f : {"remessa_demo.sql", "settlement_demo.sql", "impressao_demo.sql", "cheque_demo.sql",
                          "cheque_demo_movimentos.sql"})
        carrega(f);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TORVO.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA IN (1, 2)").asInt(), 2);
    // The open titles the demo user may settle: approved, of a species of
    // the user, of an allowed company; two suppliers, two currencies.
    db::ResultSet rs = conn_->run(
        "SELECT COUNT(*), COUNT(DISTINCT T.CODIGO_FORNECEDOR), COUNT(DISTINCT T.CODIGO_INDICE) "
        "FROM TORVO_FIN.TITULO_PAGAR T JOIN TORVO_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = "
        "T.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = USER WHERE T.DATA_BAIXA IS NULL AND T.SITUACAO_APROVACAO = 'A' "
        "AND T.CODIGO_EMPRESA IN (SELECT * FROM TORVO.EMPRESAS_PERMITIDAS) "
        "AND TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE, 0) > 0");
    EXPECT_EQ(rs.rows[0][0].asInt(), 5);
    EXPECT_EQ(rs.rows[0][1].asInt(), 2);
    EXPECT_EQ(rs.rows[0][2].asInt(), 2);
    // The dollar invoice in reais at the rate of 15/12/2026.
    EXPECT_DOUBLE_EQ(valor("SELECT TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(8004, SYSDATE, 1) FROM DUAL").asDouble(),
                     18700);
    EXPECT_DOUBLE_EQ(valor("SELECT TORVO_FIN.CONVERSAO_MOEDAS(2, 1, SYSDATE, 'P') FROM DUAL").asDouble(), 5.5);
    // The settled one was settled by its invoice settlement.
    EXPECT_FALSE(valor("SELECT DATA_BAIXA FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8006").isNull());
    // The settlement start's reads: the type, its default account in reais, the parameters.
    EXPECT_EQ(
        valor("SELECT C.CODIGO_INDICE FROM TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT D JOIN TORVO_FIN.CONTA_CORRENTE C ON "
              "C.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE WHERE D.CODIGO_TIPO_BAIXA = 801 AND "
              "TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(D.CODIGO_TIPO_BAIXA) = 1")
            .asInt(),
        1);
    EXPECT_EQ(valor("SELECT PAG_ACRESCIMO1_MULTA FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1").asInt(), 1);
    EXPECT_EQ(valor("SELECT IMPRIMIR_VALOR_EXTENSO FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1").asInt(), 0);
    // The sequences the settlement draws exist without a fixture making them.
    EXPECT_GT(valor("SELECT TORVO_FIN.SQ_TRANSACAO_PAGAMENTO.NEXTVAL FROM DUAL").asInt(), 0);
    EXPECT_GT(valor("SELECT TORVO_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").asInt(), 0);
}

// The remittance data comes first, when the database is made; the others
// follow in any order.
TEST_F(DemoDataTest, TheFilesLoadAfterThePrintingDataToo) {
    for (const char* f : {"remessa_demo.sql", "cheque_demo.sql", "cheque_demo_movimentos.sql", "impressao_demo.sql",
                          "settlement_demo.sql"})
        carrega(f);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 8001 AND 8006")
                  .asInt(),
              6);
}

// The cheque screen numbers the cheques it prints; each run of the demo
// writes its cheques anew, unnumbered, with the titles they pay.
TEST_F(DemoDataTest, TheDemoChequesAreUnnumberedAgainOnEveryRun) {
    for (const char* f : {"remessa_demo.sql", "cheque_demo.sql", "cheque_demo_movimentos.sql"}) carrega(f);
    const std::string cheques =
        "SELECT COUNT(*) || '/' || SUM(VALOR) FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 500 "
        "AND DOCUMENTO = '-'";
    const std::string pagamentos =
        "SELECT COUNT(*) FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO BETWEEN 3000 AND 3005";
    const Value antes = valor(cheques);
    EXPECT_EQ(antes.toString(), "5/4475,57");
    EXPECT_EQ(valor(pagamentos).asInt(), 18);
    conn_->run(
        "UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '1201', NOMINAL = 'OUTRO' "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO BETWEEN 3001 AND 3004");
    carrega("cheque_demo_movimentos.sql");
    EXPECT_EQ(valor(cheques).toString(), antes.toString());
    EXPECT_EQ(valor(pagamentos).asInt(), 18);
    EXPECT_EQ(
        valor("SELECT NOMINAL FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3003").toString(),
        "ACO BRASIL SA");
}

}  // namespace
}  // namespace settlement::testing
