/*
 * Checks how a workstation gets its name and how the cheque printer settings are found for it. The
 * name test sets ClientName case by case and expects from NomeEstacao either that value or the
 * host name. The printer test refills two tables for each case and compares the brand and port
 * returned by LeParametrizacaoImpressoraCheque. It then pins the SQL text with its bind, and
 * finally drops a table to see the error reach the caller.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "core/Workstation.h"
#include "core/tests/routines/RoutinesFixture.h"
#include "platform/base/Utf8.h"

using namespace core;

namespace {

// Builds the expected fallback independently of NomeEstacao: the host name cut to 15 characters,
// with its ASCII letters raised.
std::string computerName() {
    // The buffer starts zeroed and gethostname is given one byte less, so the text stays
    // terminated even when the name fills it.
    char buf[HOST_NAME_MAX + 1] = {};
    ::gethostname(buf, sizeof buf - 1);
    return platform::utf8::upperAscii(platform::utf8::substr(buf, 0, 15));
}

// Sets ClientName for one case and puts back what was there.
class ClientName {
public:
    explicit ClientName(const std::optional<std::string>& value) {
        // The old value is copied first, because setenv and unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("ClientName")) old_ = old;
        if (value)
            ::setenv("ClientName", value->c_str(), 1);
        else
            ::unsetenv("ClientName");
    }
    // An empty old_ means the variable did not exist, which is not the same as an empty value, so
    // it is removed again.
    ~ClientName() {
        if (old_)
            ::setenv("ClientName", old_->c_str(), 1);
        else
            ::unsetenv("ClientName");
    }

private:
    std::optional<std::string> old_;
};

class Workstation : public core::testing::RoutinesFixture {};

}  // namespace

TEST(WorkstationName, ClientNameUnlessItIsNoRealName) {
    const std::string computer = computerName();
    ASSERT_FALSE(computer.empty());
    struct Case {
        std::optional<std::string> client;
        std::string expected;
    };
    // Blank texts, fewer than four characters once trimmed, "Console" and the other refused names
    // give the host name. Length counts characters: "ção1" has four in six bytes and passes. An
    // accepted name keeps its outer blanks, and accented letters are not raised.
    const Case cases[] = {
        {std::nullopt, computer}, {"", computer},          {"   ", computer},
        {"Console", computer},    {" Console ", computer}, {"MS Sans Serif", computer},
        {"abc", computer},        {" abc  ", computer},    {"ab?cd", computer},
        {"xÿz1", computer},       {"abcd", "ABCD"},        {"  abcd ", "  ABCD "},
        {"estação1", "ESTAçãO1"}, {"console", "CONSOLE"},  {"ção1", "çãO1"},
    };
    for (const auto& c : cases) {
        // Lives for one pass, so each case starts from the original environment.
        ClientName set(c.client);
        EXPECT_EQ(NomeEstacao(), c.expected) << (c.client ? "'" + *c.client + "'" : "unset");
    }
}

TEST_F(Workstation, ChequePrinterOfTheWorkstationOrTheDefault) {
    // The fields are SQL literals with their own quotes, so that a row can also hold a bare NULL.
    struct Row {
        const char* marca;
        const char* porta;
    };
    struct Case {
        const char* what;
        std::vector<Row> station;  // rows of WS01
        std::optional<Row> config;
        const char* marca;
        const char* porta;
    };
    const Case cases[] = {
        {"workstation row", {{"'BEMATECH'", "'COM1'"}}, Row{"'TSP'", "'LPT1'"}, "BEMATECH", "COM1"},
        {"default only", {}, Row{"'TSP'", "'LPT1'"}, "TSP", "LPT1"},
        {"workstation row with Nulls wins", {{"NULL", "NULL"}}, Row{"'TSP'", "'LPT1'"}, "", ""},
        {"lowest brand, Nulls last", {{"'SCHALTER'", "'COM2'"}, {"NULL", "'COM1'"}}, std::nullopt, "SCHALTER", "COM2"},
        {"same brand, lowest port", {{"'TSP'", "'COM3'"}, {"'TSP'", "'COM2'"}}, std::nullopt, "TSP", "COM2"},
        {"nothing at all", {}, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        run("DELETE FROM TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE");
        run("DELETE FROM TORVO.CONFIG_TORVO");
        // A row of another station, present in each case, would show up in the results if the
        // station filter were lost.
        run("INSERT INTO TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE VALUES ('WS02', 'OUTRA', 'COM9')");
        for (const Row& r : c.station)
            run(std::string("INSERT INTO TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE VALUES ('WS01', ") + r.marca + ", " +
                r.porta + ")");
        if (c.config)
            run(std::string(
                    "INSERT INTO TORVO.CONFIG_TORVO (MARCA_IMPRESSORA_CHEQUE, PORTA_IMPRESSAO_CHEQUE) VALUES (") +
                c.config->marca + ", " + c.config->porta + ")");
        // The blanks around the name must be trimmed, or no WS01 row would match.
        TParametrizacaoImpressoraCheque p = LeParametrizacaoImpressoraCheque("  WS01 ");
        EXPECT_EQ(p.MarcaImpressora, c.marca) << c.what;
        EXPECT_EQ(p.PortaImpressao, c.porta) << c.what;
    }

    // Clearing the log drops the inserts above, so the single entry expected below belongs to this
    // one call.
    conn_->clearStatementLog();
    LeParametrizacaoImpressoraCheque(" WS01 ");
    auto log = conn_->statementLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].sql,
              "SELECT TMP.MARCA_IMPRESSORA, \r\n"
              "       TMP.PORTA_IMPRESSAO \r\n"
              "  FROM (SELECT 1 PRIORIDADE, \r\n"
              "               MARCA_IMPRESSORA, \r\n"
              "               PORTA_IMPRESSAO \r\n"
              "          FROM TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE \r\n"
              "         WHERE ESTACAO_TRABALHO = :ESTACAO_TRABALHO \r\n"
              "        UNION ALL \r\n"
              "        SELECT 2 PRIORIDADE, \r\n"
              "               MARCA_IMPRESSORA_CHEQUE MARCA_IMPRESSORA, \r\n"
              "               PORTA_IMPRESSAO_CHEQUE  PORTA_IMPRESSAO \r\n"
              "          FROM TORVO.CONFIG_TORVO) TMP \r\n"
              " ORDER BY TMP.PRIORIDADE ASC, TMP.MARCA_IMPRESSORA ASC, TMP.PORTA_IMPRESSAO \r\n");
    ASSERT_EQ(log[0].binds.size(), 1u);
    EXPECT_EQ(log[0].binds[0].second, "WS01");

    // Comes last because the cases above need the table.
    run("DROP TABLE TORVO_FIN.PARAMETRO_IMPRESSAO_CHEQUE");
    EXPECT_THROW(LeParametrizacaoImpressoraCheque("WS01"), platform::db::DatabaseError);
}
