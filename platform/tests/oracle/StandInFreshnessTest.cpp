// The value functions' stand-ins run their statements once per listed row,
// kept prepared by the session: a reading repeated after another session
// committed must see that session's work, as a first reading would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

const double kHoje = DateTime::fromDate(2024, 3, 15).days();

class StandInFreshness : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("INSERT INTO TORVO.CONFIG_TORVO (MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1) VALUES (1, 2)");
        // Title 1 in reais, title 2 in dollars, both of 100 due today.
        for (int k = 1; k <= 2; ++k)
            run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_INDICE, VALOR, "
                "MULTA, MORA_DIARIA, ABATIMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL) "
                "VALUES (:k, 1, :k, 100, 2, 1, 0, :v, :v)",
                {{"k", {}, Value(k)}, {"v", {}, Value(DateTime(kHoje))}});
        run("INSERT INTO TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, :d, 5)",
            {{"d", {}, Value(DateTime(kHoje - 3))}});
        run("COMMIT");
    }

    // The function over both titles, in key order, as a list runs it: once per row.
    std::vector<Value> porTitulo(db::IConnection& c, const std::string& expressao, double dia) {
        db::ResultSet rs =
            c.run("SELECT " + expressao + " FROM TORVO_FIN.TITULO_PAGAR T ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
                  {{"d", {}, Value(DateTime(dia))}});
        std::vector<Value> out;
        for (const auto& r : rs.rows) out.push_back(r.at(0));
        return out;
    }
};

std::string texto(const std::vector<Value>& v) {
    std::string out;
    for (const Value& x : v) out += (out.empty() ? "" : " ") + (x.isNull() ? std::string("<NULL>") : x.toString());
    return out;
}

}  // namespace

TEST_F(StandInFreshness, ARepeatedReadingSeesWhatAnotherSessionCommitted) {
    auto outra = connect("OUTRO", 7);
    struct Passo {
        const char* oQueAOutraFaz;  // committed by the other session before the reading
        const char* expressao;
        double dia;
        const char* esperado;  // per title, key order
    };
    const std::vector<Passo> passos{
        {"", "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d)", kHoje, "100 100"},
        {"INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
         "VALOR_LIQUIDO) VALUES (1, 1, TRUNC(SYSDATE), 40, 40)",
         "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d)", kHoje, "60 100"},
        {"", "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :d)", kHoje + 2, "64 104"},
        {"UPDATE TORVO_FIN.TITULO_PAGAR SET MULTA = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 2",
         "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :d)", kHoje + 2, "64 112"},
        // The dollar title in reais: its rate on the day, read with the title.
        {"", "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d, 1)", kHoje, "60 500"},
        {"INSERT INTO TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) - 1, 6)",
         "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d, 1)", kHoje, "60 600"},
        {"", "TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d)", kHoje, "1 6"},
        // A rate of a later day does not count for the day before it.
        {"INSERT INTO TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) + 0.75, 7)",
         "TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d)", kHoje - 1, "1 6"},
        {"", "TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d)", kHoje, "1 7"},
        {"", "TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d)", kHoje - 10, "1 <NULL>"},
        {"INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
         "VALOR_LIQUIDO) VALUES (2, 2, TRUNC(SYSDATE), 30, 30)",
         "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :d, 1)", kHoje, "40 210"},
    };
    options_.clock->setFixed(DateTime(kHoje + 0.5));
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.oQueAOutraFaz) + " / " + p.expressao);
        if (*p.oQueAOutraFaz) {
            outra->run(p.oQueAOutraFaz);
            outra->run("COMMIT");
        }
        // Twice: the second reading runs every kept statement again.
        EXPECT_EQ(texto(porTitulo(*conn_, p.expressao, p.dia)), p.esperado);
        EXPECT_EQ(texto(porTitulo(*conn_, p.expressao, p.dia)), p.esperado);
    }
}

// Each statement the value functions run once per listed row finds its
// rows by an index of the tables it reads, never by reading a whole table.
TEST_F(StandInFreshness, EveryStatementOfTheValueFunctionsSearchesByIndex) {
    options_.clock->setFixed(DateTime(kHoje + 0.5));
    const std::vector<std::string> chamadas{
        "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d)",
        "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d, 1)",
        "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :d)",
        "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :d, T.CODIGO_INDICE)",
        "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR)",
        "TORVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d)",
        "TORVO_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)",
        "TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR)",
    };
    for (const std::string& chamada : chamadas) {
        conn_->clearStatementLog();
        porTitulo(*conn_, chamada, kHoje);
        const std::vector<db::LoggedStatement> log = conn_->statementLog();
        ASSERT_GT(log.size(), 1u) << chamada;
        for (std::size_t i = 1; i < log.size(); ++i) {
            SCOPED_TRACE(chamada + ": " + log[i].sql);
            db::embedded::StatementContext ctx{conn_->database(), conn_.get(), {}, nullptr};
            const std::string texto = conn_->translate(log[i].sql, ctx);
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(conn_->handle(), ("EXPLAIN QUERY PLAN " + texto).c_str(), -1, &st, nullptr),
                      SQLITE_OK)
                << sqlite3_errmsg(conn_->handle());
            std::string plano;
            while (sqlite3_step(st) == SQLITE_ROW)
                plano += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
            sqlite3_finalize(st);
            // The settings' single row (and DUAL's) is read whole; anything else by an index.
            for (std::size_t at = plano.find("SCAN "); at != std::string::npos; at = plano.find("SCAN ", at + 1)) {
                const std::string linha = plano.substr(at, plano.find('\n', at) - at);
                EXPECT_TRUE(linha.find("CONFIG_TORVO") != std::string::npos || linha.find("DUAL") != std::string::npos)
                    << plano;
            }
        }
    }
}
