// Generating and validating a generic CNAB 240 file on the embedded engine:
// a payment of credits, boletos, utility bills and taxes in four batches,
// read through the host's own queries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cnab240/GeraPagamentoEletronicoCNAB240.h"
#include "platform/db/TDatabase.h"
#include "platform/db/embedded/EmbeddedConnection.h"
#include "platform/host/HostRemittance.h"
#include "platform/io/Cp1252File.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "remittance/GenerationFlow.h"

namespace {

// Answers every message with OK and counts the success messages.
class QuietDialogs : public platform::ui::IDialogService {
public:
    int generated = 0, others = 0;
    // The conditional picks the counter itself, so the increment lands on that member. The
    // benchmark needs others at 0 and generated equal to its iterations, so a message without "
    // gerado !" makes the run fail.
    platform::ui::TModalResult MessageDlg(const std::string& text, platform::ui::TMsgDlgType,
                                          platform::ui::TMsgDlgButtons) override {
        (text.find(" gerado !") != std::string::npos ? generated : others) += 1;
        return platform::ui::mrOk;
    }
    int MessageBox(const std::string&, const std::string&, int) override { return platform::ui::mrOk; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool FileDialog(platform::ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override { return false; }
    void RunModal(platform::ui::TForm&) override {}
    void RecordFailure(const std::string&) override {}
};

// A fresh database holding one payment of the given number of items, in a temporary folder of its
// own. TDatabase gets a bare pointer to the connection, so conn has to outlive it.
struct Payment {
    std::filesystem::path dir;
    std::shared_ptr<platform::db::embedded::EmbeddedDatabase> db;
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> conn;
    std::unique_ptr<platform::db::TDatabase> database;

    void sql(const std::string& text, const platform::db::Binds& binds = {}) { conn->run(text, binds); }

    explicit Payment(int items) {
        // The process id and the item count keep two runs apart; a folder left under the same name
        // is removed first.
        dir = std::filesystem::temp_directory_path() /
              ("torvo-cnab240-bench-" + std::to_string(getpid()) + "-" + std::to_string(items));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "remessa");
        // The account's directory is a Windows path, mapped to this folder.
        ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir.string()).c_str(), 1);
        db = platform::oracle::openOracleDatabase((dir / "torvo.db").string());
        conn = db->connect();
        database = std::make_unique<platform::db::TDatabase>("Data_Base");
        database->SetHandle(conn.get());

        sql("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'INDÚSTRIA AÇÃO LTDA')");
        sql("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, CIDADE, "
            "UF, CEP) VALUES (1, 'FORNECEDOR AÇÃO LTDA', 'J', '11.222.333/0001-81', 'Rua A, 1', 'São Paulo', 'SP', "
            "'01310-100')");
        sql("INSERT INTO TORVO_FIN.BANCO (CODIGO_BANCO, NOME_BANCO, LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
            "DENSIDADE_GRAVACAO_PAGFOR) VALUES (1, 'BANCO DO BRASIL', 'CNAB 240', '089', '1600')");
        sql("INSERT INTO TORVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
            "CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA) VALUES (20, 1, 1, '3344', '5', '778899', '0')");
        // The remittance directory is the remessa folder created above, which the benchmark later
        // searches for the generated file.
        sql("INSERT INTO TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
            "DIRETORIO_ARQUIVO_REMESSA, CODIGO_CONVENIO_PAGAMENTO, TIPO_INSCRICAO_EMPRESA, CNPJ_EMPRESA, ENDERECO, "
            "CIDADE, CEP, COMPLEMENTO_CEP, UF) VALUES (20, 'C:\\remessa\\', '998877', '02', "
            "'12.345.678/0001-90', 'Rua Direita, 10', 'Campinas', '13010', '100', 'SP')");
        // The key 200 is written again in the item inserts, in the timed generation and in the
        // query of readPlainColumns; they must change together. The floor's header repeats the
        // payment number 8.
        sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, SITUACAO, REMESSA_PIX) "
            "VALUES (200, 8, 1, 20, TO_DATE('17/12/2026','DD/MM/YYYY'), 'A', 0)");
        // One payment kind per batch: credit, utility bill, DARF, boleto.
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
            "CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO) "
            "VALUES (1, '01', '01', '237', '1234', '5', '99887', '6', 'Fornecedor Ação', 'J', '11.222.333/0001-81')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BARRA_BOLETO, DATA_VENCIMENTO_BOLETO, PAGAMENTO_FGTS, ID_FGTS, "
            "NUMERO_LACRE_CONECT_SOCIAL) VALUES (2, '11', '01', '83640000001800001380001012345678901234567890', "
            "TO_DATE('17/12/2026','DD/MM/YYYY'), 1, '0123456789012345', '12345')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_RECEITA_TRIBUTO, NOME_CONTRIBUINTE, ID_CONTRIBUINTE, EXERCICIO) "
            "VALUES (3, '16', '01', '0220', 'Indústria Ação', '12.345.678/0001-90', '2026')");
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, MODALIDADE_PAGAMENTO, "
            "FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CAMPO_LIVRE, DIGITO_CODIGO_BARRA, CODIGO_INDICE, "
            "FATOR_VENCIMENTO, VALOR_DOCUMENTO, RAZAO_SOCIAL_FAVORECIDO, DATA_VENCIMENTO_BOLETO) "
            "VALUES (4, '31', '98', '341', '1234567890123456789012345', '8', '9', '1000', 0, 'Cedente Ltda', "
            "TO_DATE('17/12/2026','DD/MM/YYYY'))");
        // TDatabase works on the same connection as sql(), so this transaction covers the inserts
        // below; without it each statement would be committed on its own.
        database->StartTransaction();
        for (int i = 1; i <= items; ++i) {
            // Values run from 10.25 to 1009.25; a quarter is exact in binary, so no rounding
            // creeps in.
            const double valor = 10 + i % 1000 + 0.25;
            sql("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, TIPO_DOCUMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, DESPESAS) "
                "VALUES (:s, 1, 1, :n, '99', TO_DATE('17/12/2026','DD/MM/YYYY'), TO_DATE('17/12/2026','DD/MM/YYYY'), "
                ":v, 1)",
                {{"s", {}, i}, {"n", {}, "NF-" + std::to_string(i)}, {"v", {}, valor}});
            // 1 + i % 4 deals the items out over the four modality rows: item 1 gets row 2, item 4
            // gets row 1. Item keys start at 100001, so ordering by key keeps the order of the
            // titles.
            sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
                "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) VALUES (:i, 200, :s, :m, :v)",
                {{"i", {}, i + 100000}, {"s", {}, i}, {"m", {}, 1 + i % 4}, {"v", {}, valor}});
        }
        database->Commit();
    }
    // TDatabase goes before the connection it points to, and the folder goes last, once the
    // database file in it has been let go.
    ~Payment() {
        database.reset();
        conn.reset();
        db.reset();
        std::filesystem::remove_all(dir);
    }
};

// The floor: the same records written by plain C++ from data already in
// memory, with no database and no checks, into a Windows-1252 file. The
// generation above is measured against it in the same run.
namespace floor240 {

struct Item {
    int numero;      // the item's own number
    int modalidade;  // 1 credit, 2 utility bill, 3 DARF, 4 boleto
    long long centavos;
    std::string documento;
};

// Repeats the pattern of Payment's inserts, so each modality has as many items here as in the
// database. Item 1 gets modality 2 and the document number D100001, made of "D1" and 100001
// without its first digit.
std::vector<Item> items(int n) {
    std::vector<Item> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const double valor = 10 + i % 1000 + 0.25;
        out.push_back(
            {i, 1 + i % 4, static_cast<long long>(valor * 100 + 1 + 0.5), "D1" + std::to_string(i + 100000).substr(1)});
    }
    return out;
}

// A 240-character record being filled, in UTF-8: blanks until a field is
// put in. The file converts it to Windows-1252 as the project's writers do.
struct Record {
    std::string b;
    int col = 0;  // characters put so far
    // Fields go in the order of their positions (from 1, both ends included);
    // the gap before one is blank, a text is cut or filled with blanks.
    void text(int from, int to, const std::string& utf8) {
        // from has to lie past the last column put. A field out of order makes the count negative,
        // which turns into a huge size_t, and append throws instead of overwriting.
        b.append(static_cast<std::size_t>(from - 1 - col), ' ');
        int chars = 0;
        for (std::size_t k = 0; k < utf8.size(); ++k) {
            // Counts characters, not bytes: a byte of the form 10xxxxxx continues a character and
            // is copied without counting. The loop stops at the first byte of the character past
            // the width, so no character is split. "SÃO PAULO" is ten bytes but nine characters
            // and gets 11 blanks in a field of 20.
            if ((static_cast<unsigned char>(utf8[k]) & 0xC0) != 0x80 && chars++ == to - from + 1) break;
            b.push_back(utf8[k]);
        }
        // After a cut the counter stands one past the width; it is brought back so that the blanks
        // come to none rather than to a wrapped count.
        if (chars > to - from + 1) chars = to - from + 1;
        b.append(static_cast<std::size_t>(to - from + 1 - chars), ' ');
        col = to;
    }
    // Right-aligned with zeros: 1 in positions 4 to 7 gives 0001. The number must fit its field,
    // because a longer one wraps the fill count and insert throws.
    void number(int from, int to, long long v) {
        std::string digits = std::to_string(v);
        digits.insert(0, static_cast<std::size_t>(to - from + 1) - digits.size(), '0');
        text(from, to, digits);
    }
    // Fills the rest up to 240. Moving col to the end makes a second call add nothing, and no
    // field can be put after it.
    const std::string& done() {
        b.append(static_cast<std::size_t>(240 - col), ' ');
        col = 240;
        return b;
    }
};

struct Writer {
    platform::io::Cp1252Writer file;
    int records = 0;
    void put(Record& r) {
        file.Write(r.done());
        file.EndRecord();
        ++records;
    }
};

// Writes the part that the file header and the batch headers share; it ends at position 102, so
// the caller goes on from 103. The file header passes lote 0, tipo 0 and a blank service.
void header(Record& r, int lote, const char* tipo, const char* servico) {
    r.number(1, 3, 1);
    r.number(4, 7, lote);
    r.text(8, 8, tipo);
    r.text(9, 16, servico);
    r.number(18, 18, 2);
    r.text(19, 32, "12345678000190");
    r.text(53, 72, "03344500000077889900");
    r.text(73, 102, "INDUSTRIA ACAO LTDA");
}

// Fills positions 1 to 14 of a detail record. The caller raises the sequence before each call, so
// it counts the records of a batch from 1.
void detail(Record& r, int lote, int sequencia, const char* segmento) {
    r.number(1, 3, 1);
    r.number(4, 7, lote);
    r.text(8, 8, "3");
    r.number(9, 13, sequencia);
    r.text(14, 14, segmento);
}

// Writes the file header, then for modalities 1 to 4 a batch header, the details and a batch
// trailer, and last the file trailer. The whole list is gone through once per batch and filtered,
// so the items need no sorting.
void write(const std::vector<Item>& all, const std::string& path) {
    Writer w;
    // Handed to the file as the remittance writer hands its records over.
    w.file.SetRecordHandover(platform::io::RecordHandover::Buffered);
    w.file.Create(path);
    Record h;
    header(h, 0, "0", "");
    h.text(103, 132, "BANCO DO BRASIL");
    // The date and time here are those of the clock the benchmark sets for the generation,
    // 15/12/2026 10:30:00.
    h.text(143, 157, "115122026103000");
    h.number(158, 163, 8);
    h.text(164, 171, "08901600");
    w.put(h);
    // The first entry is a filler, so that a modality indexes its own service code.
    const char* servico[] = {"", "C0101045", "C0111012", "C0116012", "C0131040"};
    long long registrosArquivo = 1;
    for (int m = 1; m <= 4; ++m) {
        Record hl;
        header(hl, m, "1", servico[m]);
        hl.text(143, 192, "RUA DIREITA, 10");
        hl.text(193, 212, "CAMPINAS");
        hl.text(213, 222, "13010100SP");
        w.put(hl);
        int sequencia = 0;
        long long total = 0;
        for (const Item& it : all) {
            if (it.modalidade != m) continue;
            total += it.centavos;
            Record a, b;
            if (m == 1) {
                detail(a, m, ++sequencia, "A");
                a.text(18, 43, "0002370123450000000998876");
                a.text(44, 73, "FORNECEDOR AçãO");
                a.text(74, 93, it.documento);
                a.text(94, 101, "17122026");
                a.text(102, 104, "BRL");
                a.number(120, 134, it.centavos);
                a.number(155, 177, 0);
                a.number(218, 224, 1);
                a.text(230, 230, "0");
                detail(b, m, ++sequencia, "B");
                b.text(18, 32, "211222333000181");
                b.text(33, 62, "RUA A, 1");
                b.text(118, 137, "SÃO PAULO");
                b.text(138, 145, "01310100");
                b.text(146, 147, "SP");
                b.text(148, 155, "17122026");
                b.number(156, 170, it.centavos);
                b.number(171, 210, 0);
                b.number(226, 232, 0);
            } else if (m == 2) {
                detail(a, m, ++sequencia, "O");
                a.text(18, 61, "83640000001800001380001012345678901234567890");
                a.text(92, 107, "1712202617122026");
                a.number(108, 122, it.centavos);
                a.text(123, 142, it.documento);
                detail(b, m, ++sequencia, "W");
                b.text(15, 16, "11");
                b.text(177, 189, "0100001234500");
            } else if (m == 3) {
                detail(a, m, ++sequencia, "N");
                a.text(15, 17, "000");
                a.text(18, 37, it.documento);
                a.text(58, 87, "INDúSTRIA AçãO");
                a.text(88, 95, "17122026");
                a.number(96, 110, it.centavos);
                a.text(111, 142, "0220  00123456780001901600002026");
                a.number(160, 174, it.centavos);
                a.number(175, 202, 0);
                a.text(203, 210, "17122026");
            } else {
                detail(a, m, ++sequencia, "J");
                a.text(15, 61, "00034191166300000013251234567890123456789012345");
                a.text(62, 91, "CEDENTE LTDA");
                a.text(92, 99, "17122026");
                a.number(100, 114, it.centavos);
                a.number(115, 144, 0);
                a.text(145, 152, "17122026");
                a.number(153, 167, it.centavos);
                a.number(168, 182, 0);
                a.text(183, 202, it.documento);
                a.text(223, 224, "09");
                detail(b, m, ++sequencia, "J");
                b.text(15, 33, "00522000000000000000");
                b.text(74, 89, "2000000000000000");
                b.text(90, 129, "CEDENTE LTDA");
                b.text(130, 145, "2000000000000000");
            }
            w.put(a);
            // A DARF has a single record: b stays unfilled for modality 3, and the sequence was
            // raised once.
            if (m != 3) w.put(b);
        }
        Record t;
        t.number(1, 3, 1);
        t.number(4, 7, m);
        t.text(8, 8, "5");
        // The batch's header and trailer count too. With 1000 items, a batch of 250 credits has
        // 500 details and 502 records, the DARF batch 250 and 252.
        t.number(18, 23, sequencia + 2);
        t.number(24, 41, total);
        t.number(42, 65, 0);
        w.put(t);
        registrosArquivo += sequencia + 2;
    }
    Record ta;
    ta.number(1, 3, 1);
    ta.number(4, 7, 9999);
    ta.text(8, 8, "9");
    ta.number(18, 23, 4);
    // The file trailer counts itself: for 1000 items, 1 + 502 + 502 + 252 + 502 + 1 = 1760.
    ta.number(24, 29, registrosArquivo + 1);
    ta.number(30, 35, 0);
    w.put(ta);
    w.file.Close();
}

}  // namespace floor240

// The process's CPU time, in seconds: the figure compared, as the machine is
// shared and its wall time depends on the others' load.
double cpuSeconds() {
    timespec t{};
    // This clock adds up the time of the process's threads, so work handed to another thread is
    // counted as well.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0, cpu = 0;
};

// One run of Work, wall and CPU time apart.
template <class Work>
Timing timed(Work work) {
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = cpuSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count(), cpuSeconds() - c0};
}

// The two minima are taken apart, so the best wall and the best CPU time may come from different
// runs.
void keepBest(Timing& best, const Timing& run) {
    best.wall = std::min(best.wall, run.wall);
    best.cpu = std::min(best.cpu, run.cpu);
}

// The database floor's reading: the payment's items and what they join
// (item, title, its modality row, supplier, payment), as many plain columns
// as the host's item query gives, read once through the SQLite C interface,
// every value taken.
std::size_t readPlainColumns(const std::string& dbPath, int columns) {
    // A connection of its own, opened read-only, so nothing cached by the payment's connection
    // helps this reading.
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> list;
    for (const char* t : {"I", "T", "M", "F", "P"}) {
        const std::string table = std::string(t) == "I"   ? "TORVO_FIN__ITEM_PAGAMENTO_ELETRONICO"
                                  : std::string(t) == "T" ? "TORVO_FIN__TITULO_PAGAR"
                                  : std::string(t) == "M" ? "TORVO_FIN__TITULO_PAGAR_MODALIDADE"
                                  : std::string(t) == "F" ? "TORVO_MAT__FORNECEDOR"
                                                          : "TORVO_FIN__PAGAMENTO_ELETRONICO";
        sqlite3_stmt* info = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &info, nullptr);
        // Column 1 of table_info is the name. Names are taken table by table in the order of the
        // list until the limit is reached, each with the alias used in the joins.
        while (sqlite3_step(info) == SQLITE_ROW && static_cast<int>(list.size()) < columns)
            list.push_back(std::string(t) + "." + reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        sqlite3_finalize(info);
    }
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < list.size(); ++i) sql += (i ? ", " : "") + list[i];
    // The title and the payment must exist, while an item without a modality row or supplier would
    // still be read, with nulls.
    sql +=
        " FROM TORVO_FIN__ITEM_PAGAMENTO_ELETRONICO I"
        " JOIN TORVO_FIN__PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
        " JOIN TORVO_FIN__TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"
        " LEFT JOIN TORVO_FIN__TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
        " LEFT JOIN TORVO_MAT__FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        " WHERE I.SEQUENCIAL_PAGAMENTO = 200 ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    // Integers, floats and texts are fetched by their stored type. The sum has no meaning of its
    // own; it makes the result depend on the values, so that reading them cannot be optimized
    // away.
    std::size_t bytes = 0;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: bytes += static_cast<std::size_t>(sqlite3_value_int64(v) & 1); break;
            case SQLITE_FLOAT: bytes += sqlite3_value_double(v) > 0; break;
            case SQLITE_TEXT:
                bytes += static_cast<std::size_t>(sqlite3_value_bytes(v)) + (sqlite3_value_text(v) != nullptr);
                break;
            default: break;
            }
        }
    // The statement is finalized first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return bytes;
}

// The process's peak resident memory: reset before a run, read after it.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
// VmHWM is given in kB: 204800 gives 200. The label is six characters long, and stod skips the
// blanks after it. Without such a line the result is 0.
double peakMemoryMB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Times the generation of one payment's file and, between its runs, the two floors, then reports
// the times per item and their ratios. The floors and the cleaning up run with the benchmark's
// timer paused; the time figures in the counters come from timed().
void BM_GenericCnab240File(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    Payment payment(items);
    QuietDialogs dialogs;
    platform::ui::Application().SetDialogs(&dialogs);
    remittance::DefineRelogio([] { return platform::DateTime::fromDateTime(2026, 12, 15, 10, 30, 0); });
    std::uintmax_t bytes = 0;
    // Comes after the payment is built, so the peak of its inserts is not counted. The floors run
    // before the peak is read and do count.
    resetPeakMemory();
    // Seconds of wall and CPU time: every run's sum, and the best run. The
    // floors run in turn with the generation, as many times, and each side
    // is taken at its best run: the machine is shared, and a run slowed by
    // another process says nothing of the code, nor should a busy minute
    // fall on one side only.
    double generation = 0, generationCpu = 0;
    Timing fastest{1e9, 1e9}, floor{1e9, 1e9}, reading{1e9, 1e9};
    const std::string floorPath = (payment.dir / "floor.rem").string();
    for (auto _ : state) {
        const Timing run = timed([] {
            // Both objects are built inside the timed work, so what their constructors do is part
            // of the figure.
            platform::host::THostEnviarPagamento envio(200);
            platform::host::THostConfirmacao senha(false);
            cnab240::GeraPagamentoEletronicoCNAB240(envio, senha);
        });
        generation += run.wall;
        generationCpu += run.cpu;
        keepBest(fastest, run);
        state.PauseTiming();
        // Each run is a first generation of the payment: nothing the last
        // one read is served from the connection's cache.
        payment.conn->setResultCache(false);
        payment.conn->setResultCache(true);
        // The file is measured and removed, so the next run finds the folder empty and bytes is
        // the size of the newest file.
        for (const auto& f : std::filesystem::directory_iterator(payment.dir / "remessa")) {
            bytes = std::filesystem::file_size(f.path());
            std::filesystem::remove(f.path());
        }
        {
            const std::vector<floor240::Item> data = floor240::items(items);
            keepBest(floor, timed([&] { floor240::write(data, floorPath); }));
        }
        // Equal sizes show that both sides wrote the same amount; the contents are not compared.
        if (std::filesystem::file_size(floorPath) != bytes)
            state.SkipWithError("the floor wrote a file of another size");
        std::filesystem::remove(floorPath);
        keepBest(reading,
                 timed([&] { benchmark::DoNotOptimize(readPlainColumns((payment.dir / "torvo.db").string(), 109)); }));
        state.ResumeTiming();
    }
    // Each run must bring one success message and nothing else.
    if (dialogs.others != 0 || dialogs.generated != static_cast<int>(state.iterations()))
        state.SkipWithError("the file did not pass its validation");
    // The clock and the dialogs are taken back before dialogs goes out of scope, as the
    // application was given a pointer to it.
    remittance::DefineRelogio({});
    platform::ui::Application().SetDialogs(nullptr);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["peak_MB"] = peakMemoryMB();
    // The generation's CPU time as a ratio to each floor: the memory floor
    // writes the records from data in memory; the database floor adds to it
    // one plain reading of the items' columns. The generation's mean over
    // its runs is shown beside its best.
    const double iterations = static_cast<double>(state.iterations());
    const double dbFloorCpu = floor.cpu + reading.cpu;
    // Turns seconds for the whole payment into microseconds per item: 2 s over 1000 items is 2000.
    const double perItem = 1e6 / items;
    state.counters["wall_us_item"] = fastest.wall * perItem;
    state.counters["cpu_us_item"] = fastest.cpu * perItem;
    state.counters["cpu_us_item_mean"] = generationCpu / iterations * perItem;
    state.counters["wall_us_item_mean"] = generation / iterations * perItem;
    state.counters["floor_cpu_us_item"] = floor.cpu * perItem;
    state.counters["dbfloor_cpu_us_item"] = dbFloorCpu * perItem;
    // How many times the floor's CPU time the generation takes; 2 s against 0.5 s gives 4.
    state.counters["floor_ratio"] = fastest.cpu / floor.cpu;
    state.counters["dbfloor_ratio"] = fastest.cpu / dbFloorCpu;
}

// The count of runs is fixed, so the best and the mean are taken over five runs at every size.
BENCHMARK(BM_GenericCnab240File)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GenericCnab240File)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
