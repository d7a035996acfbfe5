// Opening a large query through TQuery and reading every field of every row.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/db/embedded/EmbeddedDatabase.h"

using namespace platform;
using namespace platform::db;

namespace {

// Times the TQuery layer over the embedded engine in three ways: a wide scan read by field name, a
// longer scan read by field index, and a short keyed lookup with a fresh query each time. Titles
// and WideRows each create a temporary database file, fill a table with one recursive INSERT and
// attach their connection to a named TDatabase, through which the queries reach the data. Both
// live as function-local statics, so they are filled once, outside the timed loops, and deleted at
// process exit.
struct Titles {
    static constexpr int kRows = 100000;
    std::string file =
        (std::filesystem::temp_directory_path() / ("torvo-dataset-bench-" + std::to_string(getpid()) + ".db")).string();
    // Members are initialised in declaration order, so file must stay above engine and engine
    // above host.
    std::shared_ptr<embedded::EmbeddedDatabase> engine = embedded::EmbeddedDatabase::open(file);
    std::shared_ptr<embedded::EmbeddedConnection> host = engine->connect({"USER NAME=BENCH"});
    TDatabase database{"Data_Base"};

    Titles() {
        TQuery ddl;
        // The database was declared as Data_Base, so finding it relies on a lookup that ignores
        // case. Its handle has to be attached before the first ExecSQL.
        ddl.SetDatabaseName("data_base");
        database.SetHandle(host.get());
        ddl.SQL().SetText(
            "CREATE TABLE TORVO_FIN.DS_BENCH (CHAVE NUMBER, DOCUMENTO VARCHAR2(20), "
            "VALOR NUMBER(15,2), VENCIMENTO DATE, EMPRESA NUMBER, DESCRICAO VARCHAR2(200), "
            "PAGAMENTO DATE, ESTADO VARCHAR2(1), DESCONTO NUMBER, NOTA VARCHAR2(4000))");
        ddl.ExecSQL();
        // The recursion stops at K = QTD, giving keys 1 to 100000. For K = 2 the row holds DOC2,
        // 1.5, day 45102 and a Null PAGAMENTO; for K = 1 PAGAMENTO is 45201.
        ddl.SQL().SetText(
            "INSERT INTO TORVO_FIN.DS_BENCH WITH RECURSIVE S(K) AS (SELECT 1 UNION ALL "
            "SELECT K + 1 FROM S WHERE K < :QTD) SELECT K, 'DOC' || K, K * 0.75, 45100 + K % 700, "
            "K % 40, 'Titulo ' || K, CASE K % 2 WHEN 0 THEN NULL ELSE 45200 + K % 90 END, "
            "'P', K / 3.0, NULL FROM S");
        ddl.ParamByName("QTD").SetAsInteger(kRows);
        ddl.ExecSQL();
    }
    ~Titles() {
        // TDatabase was handed a raw pointer, so it is closed while host still holds the
        // connection; the files go last, after connection and engine are let go.
        database.Close();
        host.reset();
        engine.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file + s);
    }
};

void BM_QueryOpenAndReadEveryField(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; the
    // static keeps the table from being created again.
    static Titles titles;
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT * FROM TORVO_FIN.DS_BENCH WHERE CHAVE > :DESDE ORDER BY CHAVE");
    // Keys start at 1, so the filter keeps every row.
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

// As wide as the writers' item query: 109 columns of numbers, texts, dates
// and Nulls, every field read by name as a writer reads it.
struct WideRows {
    static constexpr int kRows = 20000;
    static constexpr int kColumns = 109;
    std::string file =
        (std::filesystem::temp_directory_path() / ("torvo-dataset-wide-" + std::to_string(getpid()) + ".db")).string();
    std::shared_ptr<embedded::EmbeddedDatabase> engine = embedded::EmbeddedDatabase::open(file);
    std::shared_ptr<embedded::EmbeddedConnection> host = engine->connect({"USER NAME=BENCH"});
    TDatabase database{"Data_Wide"};
    std::vector<std::string> names;

    // Must stay in step with the switch in the constructor, which picks the value by the same c %
    // 4: column 5 is VARCHAR2(40) and gets text.
    static const char* kind(int c) {
        static const char* kinds[] = {"NUMBER", "VARCHAR2(40)", "DATE", "VARCHAR2(1)"};
        return kinds[c % 4];
    }
    WideRows() {
        database.SetHandle(host.get());
        std::string ddl = "CREATE TABLE TORVO_FIN.DS_WIDE (";
        std::string select = "SELECT ";
        for (int c = 0; c < kColumns; ++c) {
            names.push_back("COLUNA_" + std::to_string(c));
            ddl += (c ? ", " : "") + names.back() + " " + kind(c);
            std::string v;
            switch (c % 4) {
            case 0: v = "K * " + std::to_string(c + 1) + " / 4.0"; break;
            // Every third text column is Null in all rows: column 9 is, since 9 % 4 is 1 and 9 % 3
            // is 0, while columns 1 and 5 carry text.
            case 1: v = c % 3 ? "'Texto ' || K || ' da coluna " + std::to_string(c) + "'" : "NULL"; break;
            case 2: v = "45100 + K % 365"; break;
            default: v = "'S'"; break;
            }
            select += (c ? ", " : "") + v;
        }
        host->run(ddl + ")");
        host->run(
            "INSERT INTO TORVO_FIN.DS_WIDE WITH RECURSIVE S(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM S "
            "WHERE K < :QTD) " +
                select + " FROM S",
            {{"QTD", {}, kRows}});
    }
    ~WideRows() {
        database.Close();
        host.reset();
        engine.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file + s);
    }
};

// One wide table for the benchmarks below: its database name can be
// declared once per process.
WideRows& wideRows() {
    static WideRows wide;
    return wide;
}

void BM_WideQueryOpenAndReadEveryFieldByName(benchmark::State& state) {
    WideRows& wide = wideRows();
    TQuery q;
    q.SetDatabaseName("Data_Wide");
    q.SQL().SetText("SELECT * FROM TORVO_FIN.DS_WIDE ORDER BY COLUNA_0");
    for (auto _ : state) {
        q.Open();
        double total = 0;
        std::size_t chars = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            for (const std::string& name : wide.names) {
                // The name is resolved again on every row: 20,000 rows by 109 names make 2,180,000
                // lookups an iteration.
                TField* f = q.FieldByName(name);
                if (f->DataType() == DataType::String)
                    chars += f->AsString().size();
                else
                    total += f->AsFloat();
            }
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chars);
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * WideRows::kRows);
}
BENCHMARK(BM_WideQueryOpenAndReadEveryFieldByName)->Unit(benchmark::kMillisecond);

// The check a generation runs once per item: a new query each time, one
// keyed row looked up, opened, tested and closed.
void BM_SmallKeyedStatement(benchmark::State& state) {
    // The lambda runs once per process, on first entry; a second CREATE TABLE on a later call
    // would fail on the existing table.
    static WideRows& wide = *[] {
        WideRows& w = wideRows();
        w.host->run("CREATE TABLE TORVO_FIN.DS_CHAVE (CHAVE NUMBER PRIMARY KEY, FORNECEDOR NUMBER, BAIXA DATE)");
        w.host->run(
            "INSERT INTO TORVO_FIN.DS_CHAVE WITH RECURSIVE S(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM S "
            "WHERE K < 10000) SELECT K, K % 40, NULL FROM S");
        return &w;
    }();
    benchmark::DoNotOptimize(&wide);
    int k = 0;
    for (auto _ : state) {
        TQuery q;
        q.SetDatabaseName("Data_Wide");
        q.SQL().Add("SELECT CHAVE, FORNECEDOR FROM TORVO_FIN.DS_CHAVE ");
        q.SQL().Add(" WHERE CHAVE = :CHAVE");
        // BAIXA is Null in all 10,000 rows, so the key matches one row and this condition drops
        // it: the result is always empty.
        q.SQL().Add("   AND BAIXA IS NOT NULL");
        // Keys cycle from 1 to 10000: k = 9999 gives 10000 and k = 10000 gives 1 again.
        q.ParamByName("CHAVE").SetAsFloat(1 + k++ % 10000);
        q.Open();
        benchmark::DoNotOptimize(q.IsEmpty());
        q.Close();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SmallKeyedStatement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
