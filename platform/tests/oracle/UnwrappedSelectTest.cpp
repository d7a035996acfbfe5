// SELECT V.* FROM ( <select> ) V sent to SQLite as its inner select: each
// statement of the table runs on a connection that unwraps and on one that
// does not, and both must give the same rows (values and their kinds) and
// the same columns (names, types, sizes); the table also says which
// statements are unwrapped.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

class UnwrappedSelect : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        // T_ITEM and T_TRANSF declare K and S alike, T_OUTRA declares S longer
        // and V as a number where T_ITEM has text.
        run("CREATE TABLE TORVO.T_ITEM (K NUMBER, S VARCHAR2(10), V VARCHAR2(8), D DATE)");
        run("CREATE TABLE TORVO.T_TRANSF (K NUMBER, S VARCHAR2(10), V VARCHAR2(8), D DATE)");
        run("CREATE TABLE TORVO.T_OUTRA (K NUMBER, S VARCHAR2(30), V NUMBER)");
        const char* const items[] = {"1, 'b', '12', TO_DATE('15/03/2024', 'DD/MM/YYYY')", "2, NULL, 'x', NULL",
                                     "3, 'ção', '007', TO_DATE('01/01/2025', 'DD/MM/YYYY')", "4, 'a', NULL, NULL"};
        for (const char* v : items) run(std::string("INSERT INTO TORVO.T_ITEM VALUES (") + v + ")");
        run("INSERT INTO TORVO.T_TRANSF VALUES (5, 'b', '9', TO_DATE('02/03/2024', 'DD/MM/YYYY'))");
        run("INSERT INTO TORVO.T_TRANSF VALUES (0, 'é', '', NULL)");
        run("INSERT INTO TORVO.T_OUTRA VALUES (7, 'longo', 3.5)");
        flat_ = conn_;
        wrapped_ = connect("APP", 42);
        wrapped_->setUnwrappedSelects(false);
    }

    // Columns and rows as text, each value with its kind.
    static std::string image(const db::ResultSet& rs) {
        std::string out;
        for (const db::Column& c : rs.columns)
            out += c.name + ":" + dataTypeName(c.type) + "(" + std::to_string(c.size) + ") ";
        for (const auto& row : rs.rows) {
            out += "\n";
            for (const Value& v : row)
                out += v.isNull() ? std::string("<null>|")
                                  : std::string(v.isText()   ? "t:"
                                                : v.isDate() ? "d:"
                                                             : "n:") +
                                        v.toString() + "|";
        }
        return out;
    }

    std::shared_ptr<db::embedded::EmbeddedConnection> flat_, wrapped_;
};

}  // namespace

TEST_F(UnwrappedSelect, TheInnerSelectGivesWhatTheWrappedOneGives) {
    struct Case {
        std::string sql;
        bool unwrapped;
    } cases[] = {
        // The item query's form: a compound ordered by position.
        {"SELECT V.* FROM (SELECT I.K, I.S, I.V, I.D FROM TORVO.T_ITEM I WHERE I.K > :K UNION ALL "
         "SELECT X.K, X.S, X.V, X.D FROM TORVO.T_TRANSF X ORDER BY 2, 1) V",
         true},
        // The branches declare S differently: sent wrapped, SQLite reports the
        // last one's, and the inner select must report it too.
        {"SELECT V.* FROM (SELECT I.K, I.S FROM TORVO.T_ITEM I UNION ALL SELECT O.K, O.S FROM TORVO.T_OUTRA O "
         "ORDER BY 1) V",
         true},
        {"SELECT V.* FROM (SELECT I.V W FROM TORVO.T_ITEM I UNION ALL SELECT O.V FROM TORVO.T_OUTRA O ORDER BY 1) V",
         true},
        // A last branch of NULLs declares nothing.
        {"SELECT V.* FROM (SELECT I.K, I.S, I.D FROM TORVO.T_ITEM I UNION ALL SELECT X.K, NULL, NULL "
         "FROM TORVO.T_TRANSF X ORDER BY 2, 1) V",
         true},
        // Text and numbers in one column, ordered as SQLite orders mixed kinds.
        {"SELECT V.* FROM (SELECT I.K + 0 W FROM TORVO.T_ITEM I UNION ALL SELECT LPAD(O.S, 3) FROM TORVO.T_OUTRA O "
         "UNION ALL SELECT NVL(I.V, '-') FROM TORVO.T_ITEM I WHERE I.K > 2 ORDER BY 1) V",
         true},
        {"select v.* from (select k, lpad(s, 4, '*') s4, to_char(d, 'YYYYMMDD') dia, d from torvo.t_item) v;", true},
        {"SELECT V.* FROM (SELECT I.K, T.S OUTRO FROM TORVO.T_ITEM I JOIN TORVO.T_TRANSF T ON T.S = I.S) V", true},
        {"SELECT V.* FROM (SELECT I.K, T.S FROM TORVO.T_ITEM I LEFT JOIN TORVO.T_TRANSF T ON T.S = I.S "
         "ORDER BY I.K DESC) V",
         true},
        // Named by the dialect after the expression.
        {"SELECT V.* FROM (SELECT K + 1, S || V FROM TORVO.T_ITEM ORDER BY 1) V", true},
        {"SELECT V.* FROM (SELECT K, K FROM TORVO.T_ITEM) V", false},
        {"SELECT V.* FROM (SELECT K, S, T.K \"k\" FROM TORVO.T_ITEM T) V", false},
        {"SELECT V.* FROM (SELECT * FROM TORVO.T_ITEM ORDER BY K) V", false},
        {"SELECT V.* FROM (SELECT I.*, 1 N FROM TORVO.T_ITEM I) V", false},
        {"SELECT V.* FROM (SELECT COUNT(*) N, MAX(S) MAIOR, SUM(K) TOTAL FROM TORVO.T_ITEM) V", true},
        {"SELECT V.* FROM (SELECT S, COUNT(*) N FROM TORVO.T_ITEM GROUP BY S ORDER BY S) V", true},
        {"SELECT V.* FROM (SELECT ROWNUM R, K FROM TORVO.T_ITEM WHERE ROWNUM <= 2) V", true},
        {"SELECT V.* FROM (SELECT DISTINCT S FROM TORVO.T_TRANSF UNION SELECT S FROM TORVO.T_ITEM) V", true},
        {"SELECT V.* FROM (SELECT NVL(V, 'nada') V, DECODE(K, 1, 'um', 'outro') NOME FROM TORVO.T_ITEM) V", true},
        // Not a whole wrap: as written on both.
        {"SELECT V.* FROM (SELECT K, S FROM TORVO.T_ITEM ORDER BY K) V WHERE V.S = :S", false},
        {"SELECT V.* FROM (SELECT K FROM TORVO.T_ITEM) V ORDER BY 1 DESC", false},
    };
    const db::Binds binds{{"K", {}, Value(1)}, {"S", {}, Value("b")}};
    for (const Case& c : cases) {
        db::embedded::StatementContext ctxFlat{*db_, flat_.get(), {}, &binds};
        db::embedded::StatementContext ctxWrapped{*db_, wrapped_.get(), {}, &binds};
        const bool unwrapped = flat_->translate(c.sql, ctxFlat) != wrapped_->translate(c.sql, ctxWrapped);
        EXPECT_EQ(unwrapped, c.unwrapped) << c.sql;
        const db::Binds used = c.sql.find(":K") != std::string::npos   ? db::Binds{binds[0]}
                               : c.sql.find(":S") != std::string::npos ? db::Binds{binds[1]}
                                                                       : db::Binds{};
        const std::string expected = image(wrapped_->run(c.sql, used));
        EXPECT_EQ(image(flat_->run(c.sql, used)), expected) << c.sql;
        // Again: from the kept rewrite and the kept rows.
        EXPECT_EQ(image(flat_->run(c.sql, used)), expected) << c.sql;
    }
}

// The batch readings filter the whole reading by the item's values: they are
// answered from the rows the unwrapped reading kept.
TEST_F(UnwrappedSelect, AFilteredReadingComesFromTheUnwrappedWholeOne) {
    const std::string whole =
        "SELECT V.* FROM (SELECT I.K, I.S FROM TORVO.T_ITEM I UNION ALL SELECT X.K, X.S FROM TORVO.T_TRANSF X "
        "ORDER BY 2, 1) V";
    const std::string filtered = whole + "\n WHERE V.S = :S";
    const db::Binds b{{"S", {}, Value("b")}};
    db::embedded::StatementContext ctx{*db_, flat_.get(), {}, &b};
    ASSERT_EQ(flat_->translate(whole, ctx).rfind("SELECT I.K", 0), 0u);
    EXPECT_EQ(image(flat_->run(whole)), image(wrapped_->run(whole)));
    const std::size_t hits = flat_->resultCacheHits();
    EXPECT_EQ(image(flat_->run(filtered, b)), image(wrapped_->run(filtered, b)));
    EXPECT_EQ(flat_->resultCacheHits(), hits + 1);
}

// Run in place of a wrapped select that declares its columns otherwise, the
// inner select keeps the wrapped one's declarations; sent itself after it,
// with its rows still kept, it reports its own.
TEST_F(UnwrappedSelect, TheInnerSelectSentItselfDeclaresItsOwnColumns) {
    const std::string inner =
        "SELECT I.K, I.S, I.D FROM TORVO.T_ITEM I UNION ALL SELECT X.K, NULL, NULL FROM TORVO.T_TRANSF X ORDER BY 2, 1";
    const std::string wrapped = "SELECT V.* FROM (" + inner + ") V";
    for (const std::string& sql : {wrapped, inner, wrapped, inner})
        EXPECT_EQ(image(flat_->run(sql)), image(wrapped_->run(sql))) << sql;
    EXPECT_NE(image(flat_->run(inner)), image(flat_->run(wrapped)));
}
