// NVL, NVL2 and DECODE as the engine's own expressions: each rewritten form
// and the function it replaces, run side by side on one table of inputs
// (NULL, empty text, texts, numbers, a day number, bytes, each against each),
// must give the same values of the same kinds, and fail alike.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/oracle/dialect/EngineExpressions.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

class EngineExpressions : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        // A and B keep what is put in them; S and N convert as text and
        // number columns do.
        conn_->execRaw("CREATE TEMP TABLE X_ENTRADAS (K INTEGER, A, B, S VARCHAR2(10), N NUMBER)");
        const std::vector<std::string> values = {"NULL", "''", "'x'", "'01'",    "'1'",  "1",
                                                 "1.5",  "0",  "-2",  "46000.5", "x'00'"};
        int k = 0;
        for (const std::string& a : values)
            for (const std::string& b : values)
                conn_->execRaw("INSERT INTO X_ENTRADAS VALUES (" + std::to_string(++k) + ", " + a + ", " + b + ", " +
                               a + ", " + (a == "'x'" || a == "x'00'" ? "NULL" : a) + ")");
    }

    // Every row's values as SQLite gives them (kind and text), or the error.
    std::string rows(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(conn_->handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::string("prepare: ") + sqlite3_errmsg(conn_->handle());
        const struct {
            const char* name;
            const char* text;
        } binds[] = {{":P", "x"}, {":Q", ""}};
        for (const auto& b : binds)
            if (int i = sqlite3_bind_parameter_index(st, b.name)) sqlite3_bind_text(st, i, b.text, -1, SQLITE_STATIC);
        std::string out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const int type = sqlite3_column_type(st, i);
                out += std::to_string(type) + ":";
                if (type != SQLITE_NULL)
                    out += std::string(reinterpret_cast<const char*>(sqlite3_column_blob(st, i)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
                out += "|";
            }
            out += "\n";
        }
        if (rc != SQLITE_DONE) out += std::string("error: ") + sqlite3_errmsg(conn_->handle());
        sqlite3_finalize(st);
        return out;
    }

    static std::string rewritten(const std::string& sql) {
        sql::Tokens ts = db::tokenizeSql(sql);
        sql::useEngineExpressions(ts);
        return db::joinSql(ts);
    }
};

}  // namespace

TEST_F(EngineExpressions, EachRewrittenFormGivesWhatTheFunctionGives) {
    struct Case {
        std::string expression;
        bool rewrites;
    } cases[] = {
        {"NVL(A, B)", true},
        {"NVL(A, 0)", true},
        {"NVL(A, 'z')", true},
        {"NVL(A, '')", true},
        {"NVL(S, N)", true},
        {"NVL(N, -1)", true},
        {"NVL(:P, A)", true},
        {"NVL(:Q, B)", true},
        {"NVL(X_ENTRADAS.A, NULL)", true},
        {"NVL2(A, B, 'n')", true},
        {"NVL2(N, 1, 0)", true},
        {"NVL2(:Q, 'sim', 'não')", true},
        {"DECODE(A, 'x', 'X', '01', B, NULL, 'nulo', 'outro')", true},
        {"DECODE(A, 'x', 1)", true},
        {"DECODE(S, '1', 'um', 'x', 'xis')", true},
        {"DECODE(B, '', 'vazio', 'x', 'xis', 'outro')", false},
        {"DECODE(A, 1, 'um', 1.5, B, NULL, 'nulo')", true},
        {"DECODE(N, 0, 'zero', -2, 'menos', N)", true},
        {"DECODE(A, 1, 'um', 'dois')", true},
        // Not the engine's own: a first search that is not a literal, mixed
        // searches, an operand with a call in it.
        {"DECODE(A, B, 'igual')", false},
        {"DECODE(A, 'x', 'X', 1, 'um')", false},
        {"NVL(UPPER(A), B)", false},
    };
    for (const Case& c : cases) {
        const std::string sql = "SELECT K, " + c.expression + " FROM X_ENTRADAS ORDER BY K";
        const std::string engine = rewritten(sql);
        EXPECT_EQ(engine != sql, c.rewrites) << engine;
        EXPECT_EQ(rows(engine), rows(sql)) << c.expression << "\n" << engine;
    }
}

TEST_F(EngineExpressions, RewrittenFormsCompareAndCarryDatesAsTheFunctions) {
    const std::string cases[] = {
        // No affinity of the column reaches the comparison.
        "SELECT K FROM X_ENTRADAS WHERE NVL(N, 0) = '1' ORDER BY K",
        "SELECT K FROM X_ENTRADAS WHERE NVL(S, 'z') = 1 ORDER BY K",
        "SELECT K FROM X_ENTRADAS WHERE DECODE(S, '1', 'um', 'x', 'xis') = 'um' ORDER BY K",
        // A date made by a function keeps its mark through the expression.
        "SELECT TO_CHAR(NVL(V.D, 0)) FROM (SELECT TO_DATE('01/01/2020', 'DD/MM/YYYY') D) V",
        "SELECT TO_CHAR(DECODE(V.N, 1, V.D)) FROM (SELECT 1 N, TO_DATE('01/01/2020', 'DD/MM/YYYY') D) V",
        // A text compared as a number fails in both.
        "SELECT DECODE(A, 1, 'um') FROM X_ENTRADAS ORDER BY K",
    };
    for (const std::string& sql : cases) {
        const std::string engine = rewritten(sql);
        EXPECT_NE(engine, sql);
        EXPECT_EQ(rows(engine), rows(sql)) << sql << "\n" << engine;
    }
}

TEST_F(EngineExpressions, TheDialectSendsTheEngineForm) {
    db::embedded::StatementContext ctx{*db_, conn_.get(), {}, nullptr};
    EXPECT_NE(conn_->translate("SELECT NVL(A, 0) FROM X_ENTRADAS", ctx).find("coalesce("), std::string::npos);
    // Named as Oracle names it, the same value.
    db::ResultSet rs = run("SELECT NVL(A, 0), DECODE(S, 'x', 'xis', 'outro') D FROM X_ENTRADAS WHERE K = 13");
    ASSERT_EQ(rs.columns.size(), 2u);
    EXPECT_EQ(rs.columns[0].name, "NVL(A,0)");
    EXPECT_EQ(rs.rows.at(0).at(0).asDouble(), 0.0);
    EXPECT_EQ(rs.rows.at(0).at(1), Value("outro"));
}
