// Readings answered from the rows of an earlier opening: they must give what
// SQLite would give now, whatever changed in between and whoever changed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

// Checks that a connection which answers a SELECT from rows it kept gives what a real reading
// would give, and stops using those rows once they could be stale. Fresh rows come from a second
// connection with its cache off, and the hit counter on conn_ tells which way a reading was
// answered. image() and datasetImage() flatten results to text, so one comparison covers columns,
// types and values. KeptRowsDataset takes the same checks through TQuery, where a dataset can also
// edit what it shows. Opening a connection drops what conn_ keeps, so fresh rows must be taken
// before the reading that is to be kept.
class ResultCacheTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("CREATE TABLE TORVO.T_LIDA (A NUMBER PRIMARY KEY, S VARCHAR2(20), N NUMBER)");
        run("CREATE SEQUENCE TORVO.SQ_LIDA");
        // Odd keys get S "01" and N 1, even keys "02" and 0, so a filter on S picks two of the
        // four rows: "01" gives 1 and 3.
        for (int a = 1; a <= 4; ++a)
            run("INSERT INTO TORVO.T_LIDA (A, S, N) VALUES (:a, :s, :n)",
                {{"a", {}, Value(a)}, {"s", {}, a % 2 ? Value("01") : Value("02")}, {"n", {}, Value(a % 2)}});
    }

    // The rows as text, the columns' types included, one line per row.
    static std::string image(const db::ResultSet& rs) {
        std::string out;
        // The type goes in as its number, so a kept answer with the right text but another column
        // type still differs.
        for (const db::Column& c : rs.columns) out += c.name + ":" + std::to_string(static_cast<int>(c.type)) + " ";
        for (const auto& row : rs.rows) {
            out += "\n";
            // A null is spelled out, which keeps it apart from an empty text in the same cell.
            for (const Value& v : row) out += (v.isNull() ? std::string("<null>") : v.toString()) + "|";
        }
        return out;
    }

    // What a connection with nothing kept reads now.
    std::string fresh(const std::string& sql, const db::Binds& binds = {}) {
        auto other = connect("APP", 42);
        // Must come before the reading, so that SQLite runs the statement and the result can serve
        // as the reference.
        other->setResultCache(false);
        return image(other->run(sql, binds));
    }
};

// The bind sets the lower key: with the four rows of SetUp, 1 reads them all and 3 reads only the
// last two.
const char* const kSelect = "SELECT A, S, N FROM TORVO.T_LIDA WHERE A >= :de ORDER BY A";

}  // namespace

TEST_F(ResultCacheTest, AReadingAgainWithTheSameValuesComesFromTheFirst) {
    const db::Binds de1{{"de", {}, Value(1)}};
    const std::string first = image(run(kSelect, de1));
    // Counted after the first opening, so the difference below belongs to the second one alone.
    const std::size_t hits = conn_->resultCacheHits();
    EXPECT_EQ(image(run(kSelect, de1)), first);
    EXPECT_EQ(conn_->resultCacheHits(), hits + 1);
    // Other values are another reading.
    const std::string three = fresh(kSelect, {{"de", {}, Value(3)}});
    EXPECT_EQ(image(run(kSelect, {{"de", {}, Value(3)}})), three);
    EXPECT_EQ(conn_->resultCacheHits(), hits + 1);
    // Every opening is in the log, as sent.
    conn_->clearStatementLog();
    run(kSelect, de1);
    run(kSelect, de1);
    ASSERT_EQ(conn_->statementLog().size(), 2u);
    // The logged text still has :de in it, not the value bound to it, and an opening answered from
    // kept rows leaves its entry like one that ran.
    EXPECT_EQ(conn_->statementLog()[1].sql, kSelect);
}

TEST_F(ResultCacheTest, AChangeBetweenTwoOpeningsGivesFreshRows) {
    // Opened before the loop, because connecting between the two readings would drop the kept rows
    // and the hit asserted below would not come.
    auto other = connect("APP", 42);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"insert", [&] { run("INSERT INTO TORVO.T_LIDA (A, S) VALUES (10, 'novo')"); }},
        {"update", [&] { run("UPDATE TORVO.T_LIDA SET S = 'mudou' WHERE A = 2"); }},
        {"block", [&] { run("BEGIN UPDATE TORVO.T_LIDA SET N = 7 WHERE A = 1; END;"); }},
        {"another connection", [&] { other->run("UPDATE TORVO.T_LIDA SET N = 8 WHERE A = 3"); }},
        {"a table the view reads", [&] { run("UPDATE TORVO.T_LIDA SET S = 'visto' WHERE A = 4"); }},
        {"delete of every row", [&] { run("DELETE FROM TORVO.T_LIDA"); }},
    };
    // The view's statement names only V_LIDA while the change goes to T_LIDA, so the cache has to
    // know which tables lie behind a view.
    run("CREATE VIEW TORVO.V_LIDA AS SELECT A, S FROM TORVO.T_LIDA");
    // The cases share one table and their changes add up. The delete of every row stands last
    // because an update after it would find no row to change.
    for (const Case& c : cases) {
        // The label also chooses the statement: a case renamed away from this exact text would
        // read the table instead of the view.
        const std::string sql = std::string(c.what) == "a table the view reads"
                                    ? "SELECT A, S FROM TORVO.V_LIDA ORDER BY A"
                                    : "SELECT A, S, N FROM TORVO.T_LIDA ORDER BY A";
        run(sql);
        const std::size_t hits = conn_->resultCacheHits();
        run(sql);
        // Proves the rows were really kept before the change; without a hit here the comparison
        // after the change would show nothing about dropping them.
        ASSERT_EQ(conn_->resultCacheHits(), hits + 1) << c.what;
        c.change();
        EXPECT_EQ(image(run(sql)), fresh(sql)) << c.what;
    }
}

TEST_F(ResultCacheTest, WorkUndoneAfterAReadingIsNotSeenAgain) {
    const std::string sql = "SELECT A, S FROM TORVO.T_LIDA ORDER BY A";
    // Rolled back as a transaction.
    conn_->startTransaction();
    run("UPDATE TORVO.T_LIDA SET S = 'provisório'");
    // This reading sees the uncommitted 'provisório'. If its rows stayed kept past the rollback,
    // the next reading would show a text that the table no longer has.
    run(sql);
    conn_->rollback();
    EXPECT_EQ(image(run(sql)), fresh(sql));
    // Undone with the statement that failed, after a function inside it had read.
    options_.registry->registerFunction("TORVO.LE_E_FALHA", [&](CallContext& c, const std::vector<Value>&) -> Value {
        // The function reads the table through the same connection while the UPDATE calling it is
        // still running, then throws, so the reading happens inside work that is about to be
        // undone.
        c.connection.run(sql);
        throw db::DatabaseError(20001, "ORA-20001: recusado");
    });
    EXPECT_THROW(run("UPDATE TORVO.T_LIDA SET S = TORVO.LE_E_FALHA() WHERE A = 1"), db::DatabaseError);
    EXPECT_EQ(image(run(sql)), fresh(sql));
}

TEST_F(ResultCacheTest, TheClockASequenceAndTheSessionAreNeverKept) {
    struct Case {
        const char* sql;
    } cases[] = {
        {"SELECT SYSDATE FROM DUAL"},
        {"SELECT TORVO.SQ_LIDA.NEXTVAL FROM DUAL"},
        {"SELECT USER, A FROM TORVO.T_LIDA WHERE A = 1"},
    };
    // Each statement runs twice and the second run must add no hit. The third one reads a table as
    // well, but USER in its list is enough to keep it out.
    for (const Case& c : cases) {
        run(c.sql);
        const std::size_t hits = conn_->resultCacheHits();
        run(c.sql);
        EXPECT_EQ(conn_->resultCacheHits(), hits) << c.sql;
    }
    const Value n1 = scalar("SELECT TORVO.SQ_LIDA.NEXTVAL FROM DUAL");
    EXPECT_NE(scalar("SELECT TORVO.SQ_LIDA.NEXTVAL FROM DUAL"), n1);
}

TEST_F(ResultCacheTest, AFilteredReadingOfAnOrderedSelectComesFromTheWholeOne) {
    // The filtered statements are this exact text with a WHERE added after it, which lets the rows
    // of the whole reading be narrowed instead of running SQLite again.
    const std::string whole = "SELECT V.* FROM (SELECT A, S, N FROM TORVO.T_LIDA ORDER BY A) V";
    run(whole);
    struct Case {
        std::string where;
        db::Binds binds;
        // Tells whether the filtered reading should count as a hit. The rows must be right either
        // way, so a false here means only that SQLite does the work.
        bool fromTheWhole;
    } cases[] = {
        {"WHERE V.S = :s", {{"s", {}, Value("01")}}, true},
        {"WHERE V.S = :s AND V.N IS NULL", {{"s", {}, Value("02")}}, true},
        {"WHERE V.S = :s", {{"s", {}, Value("zz")}}, true},
        // A number column is compared as SQLite converts: it runs.
        {"WHERE V.N = :n", {{"n", {}, Value("1")}}, false},
        {"WHERE V.S = :s", {{"s", {}, Value(1)}}, false},
        {"WHERE V.S = :s OR V.N = 1", {{"s", {}, Value("01")}}, false},
    };
    // Gives the IS NULL case a row to find: S "02" holds for keys 2 and 4, but only 4 has no N
    // now. It also outdates the reading above, hence the second one.
    run("UPDATE TORVO.T_LIDA SET N = NULL WHERE A = 4");
    run(whole);
    for (const Case& c : cases) {
        const std::string sql = whole + "\n" + c.where;
        // Read first: another connection opened drops what this one keeps.
        const std::string expected = fresh(sql, c.binds);
        // Keeps the whole reading again after fresh() dropped it; the hits are counted only after
        // this, so they measure the filtered statement alone.
        run(whole);
        const std::size_t hits = conn_->resultCacheHits();
        EXPECT_EQ(image(run(sql, c.binds)), expected) << c.where;
        EXPECT_EQ(conn_->resultCacheHits(), hits + (c.fromTheWhole ? 1 : 0)) << c.where;
    }
}

// Thousands of rows of texts of every length, Nulls and dates: kept over
// many blocks, read back whole and filtered, cell by cell as SQLite gives them.
TEST_F(ResultCacheTest, AReadingOfManyRowsComesBackWholeAndFiltered) {
    run("CREATE TABLE TORVO.T_LONGA (A NUMBER PRIMARY KEY, S VARCHAR2(300), G VARCHAR2(10), D DATE)");
    conn_->startTransaction();
    // S is null for every seventh key; otherwise it is a % 290 letters followed by the key, so 1
    // gives "x1", 290 gives just "290", and the longest, 289 letters and four digits, fits the 300
    // of the column.
    for (int a = 1; a <= 3000; ++a)
        run("INSERT INTO TORVO.T_LONGA (A, S, G, D) VALUES (:a, :s, :g, TO_DATE('17/12/2026','DD/MM/YYYY') + :a)",
            {{"a", {}, Value(a)},
             {"s",
              {},
              a % 7 ? Value(std::string(static_cast<std::size_t>(a % 290), 'x') + std::to_string(a)) : Value()},
             {"g", {}, Value("grupo " + std::to_string(a % 5))}});
    conn_->commit();
    const std::string whole = "SELECT V.* FROM (SELECT A, S, G, D FROM TORVO.T_LONGA ORDER BY A) V";
    const std::string filtered = whole + " WHERE V.G = :g";
    const db::Binds grupo{{"g", {}, Value("grupo 3")}};
    // Both expected images are taken before the whole is read on conn_, since each call opens a
    // connection and would drop it.
    const std::string expectedWhole = fresh(whole), expectedFiltered = fresh(filtered, grupo);
    EXPECT_EQ(image(run(whole)), expectedWhole);
    const std::size_t hits = conn_->resultCacheHits();
    EXPECT_EQ(image(run(whole)), expectedWhole);
    EXPECT_EQ(image(run(filtered, grupo)), expectedFiltered);
    // One hit for the repeated whole and one for the filter, which keeps the 600 rows whose key
    // leaves 3 when divided by 5.
    EXPECT_EQ(conn_->resultCacheHits(), hits + 2);
    EXPECT_GT(conn_->resultCacheBytes(), std::size_t{3000} * 150);
}

TEST_F(ResultCacheTest, TheCacheHoldsNoMoreThanItsBound) {
    run("CREATE TABLE TORVO.T_GRANDE (A NUMBER, T CLOB)");
    // One mebibyte of text per row makes the sizes easy to follow: the number of rows read is
    // about the number of mebibytes a kept reading takes.
    const std::string mega(1 << 20, 'x');
    for (int a = 0; a < 70; ++a)
        run("INSERT INTO TORVO.T_GRANDE VALUES (:a, :t)", {{"a", {}, Value(a)}, {"t", {}, Value(mega)}});
    // 70 MB of rows: too big to keep.
    EXPECT_EQ(run("SELECT A, T FROM TORVO.T_GRANDE ORDER BY A").rows.size(), 70u);
    EXPECT_LT(conn_->resultCacheBytes(), std::size_t{1} << 20);
    // 40 MB twice: the older goes.
    run("SELECT A, T FROM TORVO.T_GRANDE WHERE A < 40");
    // The swapped columns make this another statement, so it cannot be answered from the one
    // before. Together they would take 80 MB, over the 64 MB bound, so only one can stay.
    run("SELECT T, A FROM TORVO.T_GRANDE WHERE A < 40");
    EXPECT_LE(conn_->resultCacheBytes(), std::size_t{64} << 20);
    // The texts of one reading come to exactly 40 MB, and the keys and bookkeeping push it above
    // that, so this fails if both readings were dropped.
    EXPECT_GT(conn_->resultCacheBytes(), std::size_t{40} << 20);
}

namespace {

// A dataset's fields (name, type, size) and its rows, each value with its kind.
std::string datasetImage(db::TDataSet& q) {
    std::string out;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::TField* f = q.Fields()[i];
        out += f->FieldName() + ":" + std::to_string(static_cast<int>(f->DataType())) + ":" +
               std::to_string(f->Size()) + " ";
    }
    // Walks the dataset's own cursor and leaves it at the end; a caller that edits afterwards has
    // to move to a row first.
    for (q.First(); !q.Eof(); q.Next()) {
        out += "\n";
        for (int i = 0; i < q.FieldCount(); ++i) {
            const Value v = q.Fields()[i]->Value();
            // The index of the stored alternative is written beside the text, so an integer and a
            // float that print alike still count as different.
            out += std::to_string(v.storage().index()) + "=" + v.toString() + "|";
        }
    }
    return out;
}

class KeptRowsDataset : public ResultCacheTest {
protected:
    void SetUp() override {
        ResultCacheTest::SetUp();
        run("CREATE TABLE TORVO.T_TIPOS (A NUMBER PRIMARY KEY, G VARCHAR2(10), S VARCHAR2(60), N NUMBER, D DATE)");
        const DateTime day = DateTime::fromDateTime(2026, 12, 17, 9, 45, 0);
        // The values cover what a compact store could lose: accented text, an empty string, a lone
        // blank, nulls, a fraction on a large number, an integer past 32 bits, and times of day
        // (half a day after 09:45 is 21:45).
        struct Row {
            int a;
            const char* g;
            Value s, n, d;
        } rows[] = {
            {1, "um", Value("ação € Ñandú"), Value(42), Value(day)},
            {2, "dois", Value(), Value(-7.25), Value()},
            {3, "um", Value(std::string()), Value(1e15 + 0.5), Value(DateTime(day.days() + 1))},
            {4, "dois", Value("ÿ"), Value(std::int64_t{1} << 40), Value(DateTime(day.days() - 400))},
            {5, "um", Value(" "), Value(), Value(day)},
            {6, "três", Value("fim"), Value(0), Value(DateTime(day.days() + 0.5))},
        };
        for (const Row& r : rows)
            run("INSERT INTO TORVO.T_TIPOS (A, G, S, N, D) VALUES (:a, :g, :s, :n, :d)",
                {{"a", {}, Value(r.a)}, {"g", {}, Value(r.g)}, {"s", {}, r.s}, {"n", {}, r.n}, {"d", {}, r.d}});
        db_.SetHandle(conn_.get());
    }
    void TearDown() override {
        // db_ holds only a raw pointer to the connection that conn_ owns, so it lets go before the
        // base fixture is torn down.
        db_.Close();
        ResultCacheTest::TearDown();
    }
    void setUp(db::TQuery& q, const std::string& sql, const char* g = nullptr) {
        q.SetDatabaseName("Tipos");
        q.SQL().SetText(sql);
        // The parameter exists only once the SQL text naming it is set, so the order matters; a
        // null g is for statements without :g.
        if (g) q.ParamByName("g").SetAsString(g);
    }
    // What a dataset on a connection with nothing kept shows.
    std::string freshDataset(const std::string& sql, const char* g = nullptr) {
        auto other = connect("APP", 42);
        other->setResultCache(false);
        db::TDatabase database{"Tipos_Fresh"};
        database.SetHandle(other.get());
        db::TQuery q;
        setUp(q, sql, g);
        // Replaces the name setUp() gave, which would lead the query to db_ and its caching
        // connection.
        q.SetDatabaseName("Tipos_Fresh");
        q.Open();
        std::string image = datasetImage(q);
        q.Close();
        database.Close();
        return image;
    }

    db::TDatabase db_{"Tipos"};
};

// Its last column has no declared type: it takes the type of the first
// value the rows read give it.
const char* const kWholeTipos =
    "SELECT V.* FROM (SELECT A, G, S, N, D, CASE WHEN A > 3 THEN N END AS X FROM TORVO.T_TIPOS ORDER BY A) V";

}  // namespace

TEST_F(KeptRowsDataset, ADatasetShowsTheSameRowsReadFreshKeptAndNarrowed) {
    // "dois" finds keys 2 and 4, so X is null first and then 2^40; "um" finds 1, 3 and 5, where X
    // has no value at all; "nenhum" finds no row. The type of X must come out as in a fresh
    // reading each time.
    const std::string narrowed = std::string(kWholeTipos) + " WHERE V.G = :g";
    const std::string whole = freshDataset(kWholeTipos);
    struct Case {
        std::string sql;
        const char* g;
    } cases[] = {{kWholeTipos, nullptr}, {narrowed, "dois"}, {narrowed, "um"}, {narrowed, "nenhum"}};
    for (const Case& c : cases) {
        const std::string what = c.sql + " " + (c.g ? c.g : "");
        const std::string expected = freshDataset(c.sql, c.g);
        db::TQuery first, again;
        // The whole reading, read by SQLite and kept.
        setUp(first, kWholeTipos);
        first.Open();
        EXPECT_EQ(datasetImage(first), whole) << what;
        const std::size_t hits = conn_->resultCacheHits();
        setUp(again, c.sql, c.g);
        again.Open();
        EXPECT_EQ(conn_->resultCacheHits(), hits + 1) << what;
        EXPECT_EQ(datasetImage(again), expected) << what;
        // The same as values, for a caller that takes rows.
        db::Binds binds;
        if (c.g) binds.push_back({"g", platform::DataType::String, Value(c.g)});
        EXPECT_EQ(image(run(c.sql, binds)), fresh(c.sql, binds)) << what;
        // Kept rows a dataset shows outlive the cache that dropped them.
        conn_->setResultCache(false);
        EXPECT_EQ(datasetImage(again), expected) << what;
        // Turned on again for the next case, which needs its first reading kept to get the hit it
        // expects.
        conn_->setResultCache(true);
    }
}

TEST_F(KeptRowsDataset, ADatasetEditedAfterAKeptReadingLeavesTheKeptRowsAsRead) {
    const std::string asRead = freshDataset(kWholeTipos);
    db::TUpdateSQL update;
    update.ModifySQL().Add("UPDATE TORVO.T_TIPOS SET S = :S, N = :N, D = :D WHERE A = :OLD_A");
    update.InsertSQL().Add("INSERT INTO TORVO.T_TIPOS (A, G, S) VALUES (:A, :G, :S)");
    update.DeleteSQL().Add("DELETE FROM TORVO.T_TIPOS WHERE A = :OLD_A");
    db::TQuery first, edited;
    setUp(first, kWholeTipos);
    first.Open();
    setUp(edited, kWholeTipos);
    edited.SetUpdateObject(&update);
    edited.SetCachedUpdates(true);
    const std::size_t hits = conn_->resultCacheHits();
    edited.Open();
    // The edits below prove something only if this dataset shows kept rows, so the test stops here
    // without a hit.
    ASSERT_EQ(conn_->resultCacheHits(), hits + 1);
    // Changes waiting in the dataset: an edit, an insert, a deletion.
    edited.Edit();
    edited.FieldByName("S")->SetAsString("mudou");
    edited.FieldByName("N")->SetAsFloat(99);
    edited.FieldByName("D")->SetValue(Value());
    edited.Post();
    edited.Append();
    edited.FieldByName("A")->SetAsFloat(7);
    edited.FieldByName("S")->SetAsString("novo");
    edited.Post();
    // The appended row 7 is last, so one step back lands on key 6, and that is the row deleted.
    edited.Last();
    edited.Prior();
    edited.Delete();
    EXPECT_NE(datasetImage(edited), asRead);

    db::TQuery later;
    setUp(later, kWholeTipos);
    later.Open();
    // The pending edits wrote nothing to the table, so the kept rows are still good and this
    // opening is the second hit.
    EXPECT_EQ(conn_->resultCacheHits(), hits + 2);
    EXPECT_EQ(datasetImage(later), asRead);
    EXPECT_EQ(datasetImage(first), asRead);
    edited.CancelUpdates();
    EXPECT_EQ(datasetImage(edited), asRead);

    // Written to the table, the change is what the next reading shows.
    edited.SetCachedUpdates(false);
    // datasetImage() left the cursor at the end; this returns to key 1. With cached updates off,
    // the Post below writes at once through ModifySQL.
    edited.First();
    edited.Edit();
    edited.FieldByName("S")->SetAsString("gravado");
    edited.Post();
    later.Close();
    // Reopened before freshDataset() connects, because that connection would drop the kept rows by
    // itself and hide a write that failed to do so.
    later.Open();
    const std::string written = freshDataset(kWholeTipos);
    // Makes sure the write reached the table; otherwise the comparisons below could agree on
    // unchanged rows.
    EXPECT_NE(written.find("gravado"), std::string::npos);
    EXPECT_EQ(datasetImage(later), written);
    EXPECT_EQ(datasetImage(edited), written);
    EXPECT_EQ(datasetImage(first), asRead);
}
