// Opening a large query on the embedded engine and reading every value.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db::embedded;

namespace {

// Times a SELECT run straight on a connection, which hands back the whole result as rows of Value,
// and then a walk that sums numbers and dates and counts text characters. Fixture fills the table
// once before timing starts and the benchmark only reads it, so every iteration sees the same
// rows.
constexpr int kRows = 100000;

struct Fixture {
    std::string path;
    std::shared_ptr<EmbeddedDatabase> db;
    std::shared_ptr<EmbeddedConnection> conn;

    Fixture() {
        path = (std::filesystem::temp_directory_path() / ("torvo-bench-" + std::to_string(getpid()) + ".db")).string();
        db = EmbeddedDatabase::open(path);
        conn = db->connect({"USER NAME=BENCH"});
        conn->run(
            "CREATE TABLE TORVO_FIN.BENCH_TITULO (ID NUMBER, NUMERO VARCHAR2(20), VALOR NUMBER(15,2), "
            "VENCIMENTO DATE, FORNECEDOR NUMBER, HISTORICO VARCHAR2(200), EMISSAO DATE, "
            "SITUACAO VARCHAR2(1), JUROS NUMBER, OBSERVACAO VARCHAR2(4000))");
        // Row I = 3 gets TIT-3, 3.75, day 45003, supplier 3, day 44903.5, situation A and a Null
        // OBSERVACAO.
        conn->run(
            "INSERT INTO TORVO_FIN.BENCH_TITULO "
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :n) "
            "SELECT I, 'TIT-' || I, I * 1.25, 45000 + I % 900, I % 500, "
            "'Pagamento do titulo numero ' || I || ' ao fornecedor', 44900.5 + I % 300, "
            "CASE I % 3 WHEN 0 THEN 'A' ELSE 'L' END, I / 7.0, NULL FROM N",
            {{"n", {}, kRows}});
    }
    ~Fixture() {
        conn.reset();
        db.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
    }
};

void BM_OpenAndWalkQuery(benchmark::State& state) {
    static Fixture f;
    for (auto _ : state) {
        auto rs =
            f.conn->run("SELECT * FROM TORVO_FIN.BENCH_TITULO WHERE ID > :inicio ORDER BY ID", {{"inicio", {}, 0}});
        double sum = 0;
        std::size_t chars = 0;
        for (const auto& row : rs.rows) {
            for (const Value& v : row) {
                // A Null matches none of the branches, so OBSERVACAO adds to neither total.
                if (v.isDouble())
                    sum += v.asDouble();
                else if (v.isDate())
                    sum += v.asDate().days();
                else if (v.isText())
                    chars += v.text().size();
            }
        }
        // IDs run from 1 to kRows and the filter starts above 0, so any other count means the fill
        // or the query went wrong.
        if (rs.rows.size() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
// The fixed count replaces the library's own search for one.
BENCHMARK(BM_OpenAndWalkQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
