#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;
using namespace platform::db::embedded;

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-engine-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        db_ = EmbeddedDatabase::open(path_);
        conn_ = db_->connect({"USER NAME=ana", "USER ID=7"});
    }
    void TearDown() override {
        conn_.reset();
        db_.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }
    std::shared_ptr<EmbeddedConnection> second() { return db_->connect({"USER NAME=bia"}); }
    static double count(IConnection& c, const std::string& table) {
        return c.run("SELECT COUNT(*) N FROM " + table).rows.at(0).at(0).asDouble();
    }

    std::string path_;
    std::shared_ptr<EmbeddedDatabase> db_;
    std::shared_ptr<EmbeddedConnection> conn_;
};

}  // namespace

TEST_F(EngineTest, RunsSimpleSqlWithBinds) {
    conn_->run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (:id, :ativa)", {{"id", {}, 10}, {"ATIVA", {}, 1}});
    auto r = conn_->run(" select ativa\n   from torvo_ven.entidade\n  where id_entidade = :id_entidade ",
                        {{"ID_ENTIDADE", DataType::Float, 10.0}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.columns.at(0).name, "ATIVA");
    EXPECT_EQ(r.rows[0][0], Value(1.0));
}
