// A new database is a copy of a file made once from the schema files: the
// copy must hold what loading the files makes, a changed file must make a
// new one, and processes starting at once must make it once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"

namespace platform::db::embedded {
namespace {

namespace fs = std::filesystem;

class SchemaTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("torvo-template-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "templates");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    EmbeddedOptions options(std::shared_ptr<Dialect> dialect = Dialect::standard()) const {
        return {.schemaDir = {}, .dialect = std::move(dialect), .templateDir = (dir_ / "templates").string()};
    }
    // The templates in the test's folder.
    std::vector<std::string> templates() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_ / "templates"))
            if (e.path().extension() == ".db") out.push_back(e.path().filename().string());
        return out;
    }
    static std::string listing(IConnection& c, const std::string& sql) {
        std::ostringstream out;
        for (const auto& row : c.run(sql).rows) {
            for (const Value& v : row) out << v.toString() << '|';
            out << '\n';
        }
        return out.str();
    }
    // Everything loading the files leaves in a file and in its catalog.
    static std::string contents(EmbeddedDatabase& db, bool sequences) {
        auto c = db.connect();
        std::string all = listing(*c, "SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY type, name");
        all += listing(*c, "SELECT * FROM main.sqlite_stat1 ORDER BY tbl, idx");
        all += listing(*c, "SELECT * FROM TORVO.DUAL");
        if (sequences) all += listing(*c, "SELECT * FROM main.ORA_SEQUENCES ORDER BY NAME");
        for (const std::string& s : db.schemas()) all += s + ',';
        for (const SessionObject& o : db.sessionObjects()) all += o.name + '=' + o.ddl + '\n';
        return all;
    }

    fs::path dir_;
};

TEST_F(SchemaTemplate, ACopyHoldsWhatTheFilesMake) {
    oracle::OracleDialectOptions server;
    server.registry = std::make_shared<oracle::ServerRegistry>();
    oracle::registerCoreStandIns(*server.registry);
    auto opts = options(oracle::makeOracleDialect(server));

    EmbeddedOptions loaded = opts;
    loaded.fromTemplate = false;
    auto made = EmbeddedDatabase::open(file("loaded.db"), loaded);
    EXPECT_TRUE(templates().empty());
    auto first = EmbeddedDatabase::open(file("first.db"), opts);
    auto second = EmbeddedDatabase::open(file("second.db"), opts);
    EXPECT_EQ(templates().size(), 1u);

    const std::string expected = contents(*made, true);
    EXPECT_NE(expected.find("TORVO_FIN.SQ_TITULO_PAGAR|"), std::string::npos);
    EXPECT_EQ(contents(*first, true), expected);
    EXPECT_EQ(contents(*second, true), expected);

    // Each copy is its own file: a row or a sequence's next value in one is
    // not in the other, nor in the template.
    first->connect()->run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM')");
    first->connect()->run("SELECT TORVO_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL");
    auto third = EmbeddedDatabase::open(file("third.db"), opts);
    for (auto* db : {second.get(), third.get()}) {
        EXPECT_EQ(db->connect()->run("SELECT COUNT(*) FROM TORVO_FIS.EMPRESA").rows.at(0).at(0).asInt(), 0);
        EXPECT_EQ(contents(*db, true), expected);
    }

    // Another default schema or another registry is another template.
    oracle::OracleDialectOptions other;
    other.defaultSchema = "TORVO_FIN";
    EmbeddedDatabase::open(file("other.db"), options(oracle::makeOracleDialect(other)));
    EXPECT_EQ(templates().size(), 2u);
}

// A schema folder of the test's own, as a developer changes one: the next
// new file has the new column, the files made before keep what they had.
TEST_F(SchemaTemplate, AChangedSchemaFileMakesTheNextFileWithIt) {
    const fs::path schema = dir_ / "schema";
    fs::copy(EmbeddedDatabase::defaultSchemaDir(), schema);
    EmbeddedOptions opts = options();
    opts.schemaDir = schema.string();

    auto before = EmbeddedDatabase::open(file("before.db"), opts);
    EXPECT_THROW(before->connect()->run("SELECT SOBRENOME FROM TORVO.DUAL"), DatabaseError);

    const fs::path changed = schema / "10_torvo.sql";
    std::string text;
    {
        std::ifstream in(changed);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string table = "CREATE TABLE TORVO.DUAL (DUMMY VARCHAR2(1));";
    ASSERT_NE(text.find(table), std::string::npos);
    text.replace(text.find(table), table.size(),
                 "CREATE TABLE TORVO.DUAL (DUMMY VARCHAR2(1), SOBRENOME VARCHAR2(10));");
    std::ofstream(changed, std::ios::trunc) << text;

    auto after = EmbeddedDatabase::open(file("after.db"), opts);
    auto rs = after->connect()->run("SELECT DUMMY, SOBRENOME FROM TORVO.DUAL");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0], Value("X"));
    EXPECT_TRUE(rs.rows[0][1].isNull());
    EXPECT_EQ(templates().size(), 2u);
    EXPECT_THROW(before->connect()->run("SELECT SOBRENOME FROM TORVO.DUAL"), DatabaseError);
}

// Test processes start together: the first to need the template makes it,
// the others wait for it, and each gets a whole file of its own.
TEST_F(SchemaTemplate, OpeningsAtOnceMakeOneTemplate) {
    constexpr int kOpenings = 4;
    std::vector<std::string> failures(kOpenings);
    std::vector<std::thread> threads;
    for (int i = 0; i < kOpenings; ++i)
        threads.emplace_back([&, i] {
            try {
                auto db = EmbeddedDatabase::open(file("n" + std::to_string(i) + ".db"), options());
                db->connect()->run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (" + std::to_string(i) + ")");
                if (db->connect()->run("SELECT COUNT(*) FROM TORVO_FIS.EMPRESA").rows.at(0).at(0).asInt() != 1)
                    failures[i] = "rows of another file";
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, std::vector<std::string>(kOpenings));
    EXPECT_EQ(templates().size(), 1u);
}

// Where no template can be kept, or a schema file fails, a new file is
// still made from the files, or refused, as without templates.
TEST_F(SchemaTemplate, WithoutAFolderOrWithABadFileTheFilesAreLoaded) {
    std::ofstream(dir_ / "not-a-folder") << "x";
    EmbeddedOptions opts = options();
    opts.templateDir = (dir_ / "not-a-folder" / "templates").string();
    auto db = EmbeddedDatabase::open(file("plain.db"), opts);
    EXPECT_EQ(db->connect()->run("SELECT DUMMY FROM DUAL").rows.at(0).at(0), Value("X"));

    const fs::path schema = dir_ / "bad";
    fs::create_directories(schema);
    std::ofstream(schema / "01_bad.sql") << "CREATE TABLE TORVO.A (X NUMBER);\nCREATE TABLE TORVO.A (X NUMBER);\n";
    opts = options();
    opts.schemaDir = schema.string();
    EXPECT_THROW(EmbeddedDatabase::open(file("bad.db"), opts), std::runtime_error);
    EXPECT_FALSE(fs::exists(file("bad.db")));
    EXPECT_TRUE(templates().empty());
    for (const auto& e : fs::directory_iterator(dir_ / "templates"))
        EXPECT_EQ(e.path().extension(), ".lock") << e.path();
}

}  // namespace
}  // namespace platform::db::embedded
