// Reading an Itaú CNAB 240 return file through its reader on the embedded
// engine: one segment A per open item, each looked up by its own number.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/host/HostReturn.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "returns/ProcessarRetornoCNAB240.h"

namespace {

// Times the return reader from end to end: Return stores the payment items and writes a file with
// one detail line for each, and the benchmark passes that file to a new screen object on every
// iteration. The reader finds an item by the number in its line, so the keys in the table and in
// the file must be built from the same formula, i + 100000. A row count that differs from the item
// count marks the run as failed.
std::string zeros(long v, std::size_t n) {
    std::string s = std::to_string(v);
    // The value must have no more than n digits, since the subtraction is unsigned. zeros(100001,
    // 20) gives fourteen zeros and then 100001.
    return std::string(n - s.size(), '0') + s;
}

struct Return {
    std::filesystem::path dir;
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> db;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn;
    std::unique_ptr<platform::db::TDatabase> database;
    std::string file;

    explicit Return(int items) {
        dir = std::filesystem::temp_directory_path() /
              ("torvo-returns-bench-" + std::to_string(getpid()) + "-" + std::to_string(items));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        db = platform::oracle::openOracleDatabase((dir / "torvo.db").string());
        conn = db->connect();
        database = std::make_unique<platform::db::TDatabase>("Data_Base");
        database->SetHandle(conn.get());
        // One transaction spans all the inserts, so the fill does not commit row by row.
        conn->startTransaction();
        for (int i = 1; i <= items; ++i) {
            platform::db::Binds b = {{"S", platform::DataType::Float, platform::Value(static_cast<double>(i + 100000))},
                                     {"T", platform::DataType::Float, platform::Value(static_cast<double>(i))}};
            conn->run(
                "INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) "
                "VALUES (:S, 1, :T, :T, 10)",
                b);
        }
        conn->commit();
        file = (dir / "retorno.ret").string();
        // Binary mode keeps each line end as exactly the two characters written below.
        std::ofstream out(file, std::ios::binary);
        // Positions count from 1, as in the bank's layout, and each text overwrites as many blanks
        // as it is long. The 20 digits placed at 74 fill columns 74 to 93, right up to the next
        // field at 94.
        auto line = [](std::initializer_list<std::pair<int, std::string>> parts) {
            std::string l(240, ' ');
            for (const auto& [at, text] : parts) l.replace(static_cast<std::size_t>(at - 1), text.size(), text);
            return l;
        };
        out << line({{1, "341"}, {4, "0000"}, {8, "0"}}) << "\r\n"
            << line({{1, "341"}, {8, "1"}, {12, "41"}}) << "\r\n";
        for (int i = 1; i <= items; ++i)
            // clang-format off
            out << line({{1, "341"}, {8, "3"}, {14, "A"}, {21, "237"}, {24, "01234"}, {30, "000000099887"},
                         {44, "FORNECEDOR"}, {74, zeros(i + 100000, 20)}, {94, "17122026"},
                         {120, "000000000001000"}, {155, "17122026"}, {163, "000000000001000"}, {231, "00"}})
                // clang-format on
                << "\r\n";
        out << line({{1, "341"}, {8, "5"}}) << "\r\n" << line({{1, "341"}, {4, "9999"}, {8, "9"}}) << "\r\n";
    }
    ~Return() {
        // The database holds a raw pointer to the connection, so it goes first; the directory goes
        // once the engine is let go.
        database.reset();
        conn.reset();
        db.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_ItauReturn(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    Return r(items);
    for (auto _ : state) {
        platform::host::THostProcessarRetorno tela;
        tela.Edit2().SetText(r.file);
        returns::TelaRetorno t = &tela;
        returns::ProcessarRetornoItau(t);
        if (tela.Q_Retorno().RecordCount() != items) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * items);
    // The time per detail: a reading that grows linearly keeps it flat from
    // 1,000 to 100,000 details.
    state.counters["por_detalhe"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ItauReturn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
