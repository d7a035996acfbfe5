// Which statements read as SELECT A.* FROM ( <select> ) A with an inner
// select whose every column has a name of its own, and where the inner
// select lies.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/embedded/WrappedSelect.h"

using namespace platform::db;
using namespace platform::db::embedded;

// A plain column brings its own name, so S.T.A counts as A, while an expression needs an alias.
// Names are compared without regard to case, which makes A and "a" a clash. Around the parentheses
// only the alias with its star and a closing semicolon may stand: a filter, an order, a join or a
// further column changes the result, so the text is then no mere wrap.
TEST(WrappedSelect, OnlyAWholeWrapOfNamedDistinctColumnsGivesItsInnerSelect) {
    struct Case {
        const char* sql;
        // Holds the exact text between the parentheses, with its outer spaces, as the second case
        // shows.
        const char* inner;  // null: not a wrap to undo
    } cases[] = {
        {"SELECT V.* FROM (SELECT A, B FROM T UNION ALL SELECT C, D FROM U ORDER BY 2) V",
         "SELECT A, B FROM T UNION ALL SELECT C, D FROM U ORDER BY 2"},
        {"select v.* from ( select t.a, x.b as \"Nome\" from t join x on x.k = t.k ) V ;",
         " select t.a, x.b as \"Nome\" from t join x on x.k = t.k "},
        {"select v.* from (select k, lpad(s, 4, '*') s4, to_char(ORA_DATE(d), 'YYYYMMDD') dia, d from T) v;",
         "select k, lpad(s, 4, '*') s4, to_char(ORA_DATE(d), 'YYYYMMDD') dia, d from T"},
        {"SELECT V.* FROM (SELECT DISTINCT S.T.A, LPAD(B, 3, '0') B_3, COUNT(*) N, 'x' \"K\" FROM T) V",
         "SELECT DISTINCT S.T.A, LPAD(B, 3, '0') B_3, COUNT(*) N, 'x' \"K\" FROM T"},
        {"SELECT V.* FROM (SELECT (SELECT MAX(A) FROM T), B FROM T) V", nullptr},  // an expression without a name
        {"SELECT V.* FROM (SELECT A + 1, B FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT CASE WHEN A = 1 THEN 2 END, B FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT A LIKE B FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT A COLLATE NOCASE FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT NULL, B FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT * FROM T ORDER BY 1) V", nullptr},
        {"SELECT V.* FROM (SELECT T.*, 1 K FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT A, T.A FROM T) V", nullptr},  // two columns named A
        {"SELECT V.* FROM (SELECT A, 1 \"a\" FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT A FROM T ORDER BY A) V WHERE V.A = :A", nullptr},
        {"SELECT V.* FROM (SELECT A FROM T ORDER BY A) V ORDER BY 1", nullptr},
        {"SELECT V.* FROM (SELECT A FROM T) V JOIN U ON U.A = V.A", nullptr},
        {"SELECT V.* FROM (SELECT A FROM T) W", nullptr},
        {"SELECT V.*, 1 K FROM (SELECT A FROM T) V", nullptr},
        {"SELECT V.* FROM (SELECT A FROM T), U V", nullptr},
        {"SELECT V.* FROM (WITH W AS (SELECT 1 A) SELECT A FROM W) V", nullptr},
        {"SELECT V.* FROM ((SELECT A FROM T)) V", nullptr},
        {"SELECT * FROM (SELECT A FROM T) V", nullptr},
    };
    for (const Case& c : cases) {
        // Kept in a variable because the range found holds positions in this vector, not in the
        // text.
        const std::vector<SqlToken> tokens = tokenizeSql(c.sql);
        const auto range = wrappedSelect(tokens);
        // Has to be an ASSERT: it leaves the test on a mismatch, so the comparison below never
        // meets a null inner. The price is that the cases after a failing one are not tried.
        ASSERT_EQ(range.has_value(), c.inner != nullptr) << c.sql;
        if (range) {
            // The range is half-open: begin is the first token after the opening parenthesis and
            // end is the closing one, which is left out. The casts give the signed offsets that
            // iterators take.
            EXPECT_EQ(joinSql(std::vector<SqlToken>(tokens.begin() + static_cast<std::ptrdiff_t>(range->begin),
                                                    tokens.begin() + static_cast<std::ptrdiff_t>(range->end))),
                      c.inner)
                << c.sql;
        }
    }
}
