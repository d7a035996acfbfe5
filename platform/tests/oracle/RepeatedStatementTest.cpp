// The same statement texts run again and again in one session (a check per
// item of a payment): each run must give what a first run would give.
#include <gtest/gtest.h>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/tests/oracle/OracleFixture.h"

using namespace platform;
using namespace platform::oracle;
using platform::oracle::testing::OracleFixture;

namespace {

class RepeatedStatement : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        run("CREATE TABLE TORVO.T_REPETIDA (A NUMBER PRIMARY KEY, D DATE, S VARCHAR2(20))");
        for (int a = 1; a <= 3; ++a) run("INSERT INTO TORVO.T_REPETIDA (A) VALUES (:a)", {{"a", {}, Value(a)}});
    }
};

}  // namespace

TEST_F(RepeatedStatement, TheSameTextRunFromInsideItselfGetsItsOwnStatement) {
    // A stand-in that runs, while its own statement is stepping, the very
    // same text one level down: a statement shared between the levels would
    // be reset under the outer one.
    const std::string text = "SELECT TORVO.SOMA_ATE(:n) TOTAL FROM TORVO.T_REPETIDA WHERE A = 1";
    options_.registry->registerFunction("TORVO.SOMA_ATE", [&](CallContext& c, const std::vector<Value>& args) {
        const std::int64_t n = args.at(0).asInt();
        if (n == 0) return Value(std::int64_t{0});
        db::ResultSet inner = c.connection.run(text, {{"n", {}, Value(n - 1)}});
        return Value(n + inner.rows.at(0).at(0).asInt());
    });
    for (int round = 0; round < 2; ++round) EXPECT_EQ(scalar(text, {{"n", {}, Value(4)}}).asInt(), 10) << round;

    // Every row of the outer run calls it: all rows still come.
    db::ResultSet all = run("SELECT A, TORVO.SOMA_ATE(A) FROM TORVO.T_REPETIDA ORDER BY A");
    ASSERT_EQ(all.rows.size(), 3u);
    EXPECT_EQ(all.rows[2][1].asInt(), 6);
}

TEST_F(RepeatedStatement, ARunStoppedMidwayLeavesTheTextAndTheTransactionSound) {
    bool failOnTwo = true;
    options_.registry->registerFunction("TORVO.CONFERE", [&](CallContext&, const std::vector<Value>& args) {
        if (failOnTwo && args.at(0).asInt() == 2) throw db::DatabaseError(20001, "ORA-20001: item recusado");
        return args.at(0);
    });
    const std::string select = "SELECT TORVO.CONFERE(A) FROM TORVO.T_REPETIDA ORDER BY A";
    const std::string copy = "INSERT INTO TORVO.T_REPETIDA (A) SELECT TORVO.CONFERE(A) + 10 FROM TORVO.T_REPETIDA";

    conn_->startTransaction();
    run("UPDATE TORVO.T_REPETIDA SET S = 'antes' WHERE A = 3");
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(run(select), db::DatabaseError) << round;
        EXPECT_THROW(run(copy), db::DatabaseError) << round;
    }
    // Only the failed statements' own work is gone.
    EXPECT_EQ(count("TORVO.T_REPETIDA"), 3);
    EXPECT_EQ(scalar("SELECT S FROM TORVO.T_REPETIDA WHERE A = 3"), Value("antes"));

    failOnTwo = false;
    db::ResultSet rs = run(select);
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_EQ(rs.rows[0][0].asInt(), 1);
    EXPECT_EQ(run(copy).rowsAffected, 3);
    conn_->rollback();
    EXPECT_EQ(count("TORVO.T_REPETIDA"), 3);
    EXPECT_TRUE(scalar("SELECT S FROM TORVO.T_REPETIDA WHERE A = 3").isNull());
}

// A reading known to read tables only runs without a savepoint of its own:
// one that fails on a row must still leave the transaction and its work as
// they were, run after run.
TEST_F(RepeatedStatement, AReadingThatFailsOnARowLeavesTheTransactionAsItWas) {
    const std::string select = "SELECT A, TO_NUMBER(NVL(S, '0')) N FROM TORVO.T_REPETIDA WHERE A <= :ate ORDER BY A";
    for (bool manual : {false, true}) {
        SCOPED_TRACE(manual);
        if (manual)
            conn_->setAutoCommit(false);
        else
            conn_->startTransaction();
        run("UPDATE TORVO.T_REPETIDA SET S = '7' WHERE A = 1");
        run("UPDATE TORVO.T_REPETIDA SET S = 'x' WHERE A = 2");
        for (int round = 0; round < 3; ++round) {
            db::ResultSet one = run(select, {{"ate", {}, Value(1)}});
            ASSERT_EQ(one.rows.size(), 1u) << round;
            EXPECT_EQ(one.rows[0][1].asInt(), 7) << round;
            EXPECT_THROW(run(select, {{"ate", {}, Value(3)}}), db::DatabaseError) << round;
            EXPECT_EQ(conn_->inTransaction(), !manual) << round;
        }
        // The transaction goes on: its work is there, more can be added, and
        // all of it goes with a rollback.
        run("INSERT INTO TORVO.T_REPETIDA (A, S) VALUES (4, '4')");
        EXPECT_EQ(scalar("SELECT S FROM TORVO.T_REPETIDA WHERE A = 2"), Value("x"));
        EXPECT_EQ(count("TORVO.T_REPETIDA"), 4);
        conn_->rollback();
        if (manual) conn_->setAutoCommit(true);
        EXPECT_EQ(count("TORVO.T_REPETIDA"), 3);
        EXPECT_TRUE(scalar("SELECT S FROM TORVO.T_REPETIDA WHERE A = 1").isNull());
        EXPECT_EQ(run(select, {{"ate", {}, Value(3)}}).rows.size(), 3u);
    }
}

TEST_F(RepeatedStatement, RowsAffectedAreThoseOfEachRun) {
    const std::string update = "UPDATE TORVO.T_REPETIDA SET S = :s WHERE A <= :ate";
    struct Case {
        int ate;
        std::int64_t affected;
    } cases[] = {{2, 2}, {0, 0}, {3, 3}, {1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(run(update, {{"s", {}, Value("x")}, {"ate", {}, Value(c.ate)}}).rowsAffected, c.affected) << c.ate;
}

TEST_F(RepeatedStatement, BindsOfAnotherKindEachRun) {
    // Into a DATE column and back as the select's only value: whatever the
    // kinds of the earlier runs, a run gives what a new session's first run
    // of the text gives.
    const std::string update = "UPDATE TORVO.T_REPETIDA SET D = :d WHERE A = 1";
    const std::string echo = "SELECT :v V, 'em ' || :v EM FROM DUAL";
    const Value day(DateTime::fromDate(2024, 3, 16));
    const Value kinds[] = {day, Value(), Value("16/03/2024"), day, Value(45367.5), Value(), day};
    auto outcome = [&](db::embedded::EmbeddedConnection& c, const Value& v) {
        std::string out;
        try {
            c.run(update, {{"d", {}, v}});
            out = c.run("SELECT D FROM TORVO.T_REPETIDA WHERE A = 1").rows.at(0).at(0).toString();
        } catch (const db::DatabaseError& e) {
            out = e.what();
        }
        db::ResultSet rs = c.run(echo, {{"v", {}, v}});
        for (std::size_t i = 0; i < rs.columns.size(); ++i)
            out += std::string("|") + dataTypeName(rs.columns[i].type) + "=" + rs.rows.at(0).at(i).toString();
        return out;
    };
    for (const Value& v : kinds) {
        std::string repeated = outcome(*conn_, v);
        auto fresh = connect("NOVA", 44);
        EXPECT_EQ(repeated, outcome(*fresh, v)) << v.toString();
    }
}

TEST_F(RepeatedStatement, PrivateTablesOfEachSessionKeepTheirOwnColumns) {
    // The same text over a private table declared differently in each
    // session, and again after one session declares its table anew.
    const std::string insert = "INSERT INTO TORVO.T_PRIVADA (V) VALUES (:v)";
    const std::string read = "SELECT V FROM TORVO.T_PRIVADA";
    const db::Binds text{{"v", DataType::String, Value("12,5")}};
    auto other = connect("OUTRO", 43);
    conn_->execRaw("CREATE TEMP TABLE TORVO__T_PRIVADA (V NUMBER)");
    other->execRaw("CREATE TEMP TABLE TORVO__T_PRIVADA (V VARCHAR2(10))");

    run(insert, text);
    other->run(insert, text);
    EXPECT_EQ(scalar(read), Value(12.5));
    EXPECT_EQ(other->run(read).rows.at(0).at(0), Value("12,5"));

    conn_->execRaw("DROP TABLE temp.TORVO__T_PRIVADA");
    conn_->execRaw("CREATE TEMP TABLE TORVO__T_PRIVADA (V VARCHAR2(10), W DATE)");
    run(insert, text);
    db::ResultSet rs = run("SELECT * FROM TORVO.T_PRIVADA");
    ASSERT_EQ(rs.columns.size(), 2u);
    EXPECT_EQ(rs.columns[1].type, DataType::DateTime);
    EXPECT_EQ(rs.rows.at(0).at(0), Value("12,5"));
}

TEST_F(RepeatedStatement, SequencesAndViewsMadeOrDroppedBetweenRuns) {
    const std::string next = "SELECT TORVO.SQ_REPETIDA.NEXTVAL FROM DUAL";
    EXPECT_THROW(scalar(next), db::DatabaseError);
    run("CREATE SEQUENCE TORVO.SQ_REPETIDA START WITH 5");
    EXPECT_EQ(scalar(next).asInt(), 5);
    EXPECT_EQ(scalar(next).asInt(), 6);
    run("DROP SEQUENCE TORVO.SQ_REPETIDA");
    EXPECT_THROW(scalar(next), db::DatabaseError);
    run("CREATE SEQUENCE TORVO.SQ_REPETIDA START WITH 1");
    EXPECT_EQ(scalar(next).asInt(), 1);
    // Dropped and made again by another session.
    auto other = connect("OUTRO", 43);
    other->run("DROP SEQUENCE TORVO.SQ_REPETIDA");
    EXPECT_THROW(scalar(next), db::DatabaseError);
    other->run("CREATE SEQUENCE TORVO.SQ_REPETIDA START WITH 9");
    EXPECT_EQ(scalar(next).asInt(), 9);
    EXPECT_EQ(other->run(next).rows.at(0).at(0).asInt(), 10);

    const std::string view = "SELECT * FROM TORVO.V_REPETIDA";
    EXPECT_THROW(run(view), db::DatabaseError);
    run("CREATE VIEW TORVO.V_REPETIDA AS SELECT A, D FROM TORVO.T_REPETIDA");
    db::ResultSet rs = run(view);
    ASSERT_EQ(rs.columns.size(), 2u);
    EXPECT_EQ(rs.columns[1].type, DataType::DateTime);
    run("DROP VIEW TORVO.V_REPETIDA");
    run("CREATE VIEW TORVO.V_REPETIDA AS SELECT S FROM TORVO.T_REPETIDA");
    rs = run(view);
    ASSERT_EQ(rs.columns.size(), 1u);
    EXPECT_EQ(rs.columns[0].name, "S");
    EXPECT_EQ(rs.rows.size(), 3u);
}

TEST_F(RepeatedStatement, EveryRunIsLoggedWithItsSecretsHidden) {
    const std::string hand = "INSERT INTO TORVO.TORVO_SESSION (NAME) VALUES ('segredo')";
    conn_->clearStatementLog();
    run(hand);
    run("SELECT S FROM TORVO.T_REPETIDA WHERE A = :senha", {{"senha", {}, Value(1)}});
    run(hand);
    run("SELECT S FROM TORVO.T_REPETIDA WHERE A = :senha", {{"senha", {}, Value(2)}});
    auto log = conn_->statementLog();
    ASSERT_EQ(log.size(), 4u);
    for (const auto& logged : log) EXPECT_EQ(logged.sql.find("segredo"), std::string::npos) << logged.sql;
    EXPECT_EQ(log[2].sql, "INSERT INTO TORVO.TORVO_SESSION (NAME) VALUES ('***')");
    ASSERT_EQ(log[3].binds.size(), 1u);
    EXPECT_EQ(log[3].binds[0].second, "***");
}

TEST_F(RepeatedStatement, ABlockRunsItsCursorsTextInsideItsOwnLoop) {
    // The loop's body runs the cursor's own text and one update per row; a
    // failure on a later row undoes the rows done before it, and the same
    // block then runs clean.
    const std::string block = R"(DECLARE
          v_antes INTEGER;
          v_total INTEGER := 0;
          CURSOR c IS SELECT A FROM TORVO.T_REPETIDA WHERE A < 100 ORDER BY A;
        BEGIN
          FOR r IN c LOOP
            SELECT COUNT(*) INTO v_antes FROM TORVO.T_REPETIDA WHERE A < 100 AND A <= r.A;
            IF r.A = :recusa THEN
              RAISE_APPLICATION_ERROR(-20003, 'recusado ' || r.A);
            END IF;
            UPDATE TORVO.T_REPETIDA SET S = 'n' || v_antes WHERE A = r.A;
            v_total := v_total + SQL%ROWCOUNT;
            FOR k IN c LOOP
              UPDATE TORVO.T_REPETIDA SET D = :dia WHERE A = k.A AND k.A = r.A;
            END LOOP;
          END LOOP;
          INSERT INTO TORVO.T_REPETIDA (A, S) VALUES (100, 'total ' || v_total);
        END;)";
    const Value day(DateTime::fromDate(2024, 3, 16));
    EXPECT_THROW(run(block, {{"recusa", {}, Value(2)}, {"dia", {}, day}}), db::DatabaseError);
    EXPECT_TRUE(scalar("SELECT S FROM TORVO.T_REPETIDA WHERE A = 1").isNull());
    EXPECT_EQ(count("TORVO.T_REPETIDA"), 3);

    run(block, {{"recusa", {}, Value(0)}, {"dia", {}, day}});
    db::ResultSet rs = run("SELECT A, S, D FROM TORVO.T_REPETIDA ORDER BY A");
    ASSERT_EQ(rs.rows.size(), 4u);
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(rs.rows[a - 1][1], Value("n" + std::to_string(a)));
        EXPECT_EQ(rs.rows[a - 1][2], day);
    }
    EXPECT_EQ(rs.rows[3][1], Value("total 3"));
}

TEST_F(RepeatedStatement, ATableGoneSinceTheLastRunFailsAsOnAFirstRun) {
    const std::string texts[] = {
        "SELECT * FROM TORVO.T_SOME ORDER BY A",
        "INSERT INTO TORVO.T_SOME (A) VALUES (:a)",
        "UPDATE TORVO.T_SOME SET A = A + 1 WHERE A = :a",
    };
    auto errorOf = [](db::embedded::EmbeddedConnection& c, const std::string& sql) {
        try {
            c.run(sql, {{"a", {}, Value(1)}});
        } catch (const db::DatabaseError& e) {
            return std::string(e.what());
        }
        return std::string("sem erro");
    };
    auto other = connect("OUTRO", 43);
    run("CREATE TABLE TORVO.T_SOME (A NUMBER)");
    for (const std::string& sql : texts) EXPECT_EQ(errorOf(*conn_, sql), "sem erro") << sql;
    other->run("DROP TABLE TORVO.T_SOME");
    auto fresh = connect("NOVA", 44);
    for (const std::string& sql : texts) {
        const std::string first = errorOf(*fresh, sql);
        EXPECT_NE(first, "sem erro") << sql;
        EXPECT_EQ(errorOf(*conn_, sql), first) << sql;
    }
}

TEST_F(RepeatedStatement, ResultColumnsTypedByTheRewriteOnEveryRun) {
    const std::string text = "SELECT SYSDATE \"Agora\", D + 1 AMANHA, A FROM TORVO.T_REPETIDA WHERE A = :a";
    run("UPDATE TORVO.T_REPETIDA SET D = :d", {{"d", {}, Value(DateTime::fromDate(2024, 3, 16))}});
    for (int a = 1; a <= 3; ++a) {
        db::ResultSet rs = run(text, {{"a", {}, Value(a)}});
        ASSERT_EQ(rs.columns.size(), 3u);
        EXPECT_EQ(rs.columns[0].name, "Agora");
        EXPECT_EQ(rs.columns[0].type, DataType::DateTime) << a;
        EXPECT_EQ(rs.columns[1].type, DataType::DateTime) << a;
        EXPECT_EQ(rs.rows.at(0).at(1), Value(DateTime::fromDate(2024, 3, 17)));
    }
}

TEST_F(RepeatedStatement, SessionStatementsAndMissingBindsAreDecidedOnEveryRun) {
    // A role's secret is checked and a sequence made each time the text
    // runs; a later run that lacks a bind is refused though an earlier one
    // had it.
    const std::string role = "SET ROLE TORVO_USER IDENTIFIED BY " + roleSecret();
    EXPECT_NO_THROW(run(role));
    EXPECT_NO_THROW(run(role));
    const std::string create = "CREATE SEQUENCE TORVO.SQ_SESSAO START WITH 3";
    run(create);
    EXPECT_THROW(run(create), db::DatabaseError);
    EXPECT_EQ(scalar("SELECT TORVO.SQ_SESSAO.NEXTVAL FROM DUAL").asInt(), 3);

    const std::string read = "SELECT S FROM TORVO.T_REPETIDA WHERE A = :a";
    EXPECT_EQ(run(read, {{"a", {}, Value(1)}}).rows.size(), 1u);
    try {
        run(read);
        ADD_FAILURE() << "ran without its bind";
    } catch (const db::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "ORA-01008: not all variables bound");
    }
}

TEST_F(RepeatedStatement, AReadingAfterAnotherSessionDeclaredItsTableAnewIsRewrittenForTheNewTable) {
    // Run twice against each declaration, the second time as a kept
    // reading: the types of its columns and its rows are those a session
    // that never ran it reads, and each run is logged once.
    const std::string read = "SELECT D + 1 PROXIMO, S FROM TORVO.T_MUDA WHERE A = :a";
    const db::Binds a1{{"a", {}, Value(1)}};
    auto other = connect("OUTRO", 43);
    struct Case {
        const char* table;
        const char* row;
    } cases[] = {
        {"CREATE TABLE TORVO.T_MUDA (A NUMBER PRIMARY KEY, D DATE, S VARCHAR2(20))",
         "INSERT INTO TORVO.T_MUDA VALUES (1, TO_DATE('16/03/2024', 'DD/MM/YYYY'), 'data')"},
        {"CREATE TABLE TORVO.T_MUDA (A NUMBER PRIMARY KEY, D NUMBER, S DATE)",
         "INSERT INTO TORVO.T_MUDA VALUES (1, 41, TO_DATE('17/03/2024', 'DD/MM/YYYY'))"},
        {"CREATE TABLE TORVO.T_MUDA (A NUMBER PRIMARY KEY, D DATE, S NUMBER)",
         "INSERT INTO TORVO.T_MUDA VALUES (1, TO_DATE('18/03/2024', 'DD/MM/YYYY'), 7)"},
    };
    auto image = [](const db::ResultSet& rs) {
        std::string out;
        for (const db::Column& c : rs.columns) out += c.name + ":" + std::to_string(static_cast<int>(c.type)) + " ";
        for (const auto& row : rs.rows)
            for (const Value& v : row) out += v.toString() + "|";
        return out;
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) other->run("DROP TABLE TORVO.T_MUDA");
        first = false;
        other->run(c.table);
        other->run(c.row);
        const std::string fresh = image(connect("NOVA", 44)->run(read, a1));
        conn_->clearStatementLog();
        EXPECT_EQ(image(run(read, a1)), fresh) << c.table;
        EXPECT_EQ(image(run(read, a1)), fresh) << c.table;
        EXPECT_EQ(conn_->statementLog().size(), 2u) << c.table;
    }
}
