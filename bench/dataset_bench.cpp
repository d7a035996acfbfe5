// Opening a large query through TQuery and reading every field of every row.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;

namespace {

struct Titles {
    static constexpr int kRows = 100000;
    std::string file =
        (std::filesystem::temp_directory_path() / ("torvo-dataset-bench-" + std::to_string(getpid()) + ".db")).string();
    std::shared_ptr<embedded::EmbeddedDatabase> engine = embedded::EmbeddedDatabase::open(file);
    std::shared_ptr<embedded::EmbeddedConnection> host = engine->connect({"USER NAME=BENCH"});
    TDatabase database{"Data_Base"};

    Titles() {
        TQuery ddl;
        ddl.SetDatabaseName("data_base");
        database.SetHandle(host.get());
        ddl.SQL().SetText("CREATE TABLE TORVO_FIN.DS_BENCH (CHAVE NUMBER, DOCUMENTO VARCHAR2(20), "
                          "VALOR NUMBER(15,2), VENCIMENTO DATE, EMPRESA NUMBER, DESCRICAO VARCHAR2(200), "
                          "PAGAMENTO DATE, ESTADO VARCHAR2(1), DESCONTO NUMBER, NOTA VARCHAR2(4000))");
        ddl.ExecSQL();
        ddl.SQL().SetText("INSERT INTO TORVO_FIN.DS_BENCH WITH RECURSIVE S(K) AS (SELECT 1 UNION ALL "
                          "SELECT K + 1 FROM S WHERE K < :QTD) SELECT K, 'DOC' || K, K * 0.75, 45100 + K % 700, "
                          "K % 40, 'Titulo ' || K, CASE K % 2 WHEN 0 THEN NULL ELSE 45200 + K % 90 END, "
                          "'P', K / 3.0, NULL FROM S");
        ddl.ParamByName("QTD").SetAsInteger(kRows);
        ddl.ExecSQL();
    }
    ~Titles() {
        database.Close();
        host.reset();
        engine.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file + s);
    }
};

void BM_QueryOpenAndReadEveryField(benchmark::State& state) {
    static Titles titles;
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT * FROM TORVO_FIN.DS_BENCH WHERE CHAVE > :DESDE ORDER BY CHAVE");
    q.ParamByName("DESDE").SetAsFloat(0);
    for (auto _ : state) {
        q.Open();
        double total = 0;
        std::size_t chars = 0;
        const int n = q.FieldCount();
        for (q.First(); !q.Eof(); q.Next()) {
            for (int i = 0; i < n; ++i) {
                TField* f = q.Fields()[i];
                if (f->DataType() == DataType::String)
                    chars += f->AsString().size();
                else
                    total += f->AsFloat();
            }
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chars);
        state.counters["rows"] = q.RecordCount();
        q.Close();
    }
}
BENCHMARK(BM_QueryOpenAndReadEveryField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
