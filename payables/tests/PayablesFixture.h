/*
 * Gives each test a database file of its own, seeded with a small base, and tears it down again.
 * The constructor fixes both clocks, opens the file, connects as ANA, hands that connection to the
 * library's data module and then seeds; the destructor releases the same chain from the user's
 * end. The code under test and run() share one session, so a test sees uncommitted work through
 * scalar() and needs committed() to see what was really kept. Exceptions that reach the
 * application's handler are gathered in errors, and answers to dialogs come from script, which is
 * verified at the end.
 */
#pragma once
// The payables over an Oracle-speaking embedded database: the library's data
// module attached to a session of user ANA (id 7), company 1 current, the
// server clock and the workstation clock on a fixed day, a scripted user and
// the recording report service. A seed builder writes the rows a case needs
// ("a title of supplier S, species allowed to user U, rate 5.0 ...").
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataModule_Library.h"
#include "core/LocalClock.h"
#include "platform/oracle/dialect/OracleDialect.h"
#include "platform/oracle/functions/StandIns.h"
#include "platform/report/ReportService.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

namespace payables::testing {

namespace db = platform::db;
namespace ui = platform::ui;
using platform::DateTime;
using platform::Value;

// 15/03/2024, a Friday.
inline DateTime Hoje() { return DateTime::fromDate(2024, 3, 15); }
// A day number counted from the fixed day, at midnight: Dia(5) is 20/03/2024 and Dia(-10) is
// 05/03/2024.
inline double Dia(int deslocamento) { return Hoje().days() + deslocamento; }

// One title as the fixture writes it; unset fields stay NULL.
struct Titulo {
    // Zero asks titulo() to draw a key from the sequence; another value is written as given.
    std::int64_t chave = 0;
    std::int64_t empresa = 1;
    std::int64_t local = 1;
    std::string numero = "NF-1";
    std::int64_t especie = 1;  // key of the species
    std::string origem = "D";
    std::int64_t fornecedor = 100;
    std::string usuarioCriacao = "ANA";
    std::int64_t indice = 1;
    double valor = 100.0;
    // By default issued on 05/03/2024 and due on 20/03/2024, so the title is not yet overdue on
    // the fixed day.
    double emissao = Dia(-10), vencimento = Dia(5);
    // The settlement day as a day number, turned into a date by titulo(); null leaves DATA_BAIXA
    // empty.
    Value baixa;
    std::string situacao = "N";
    Value observacao;
    double abatimento = 0, multa = 0, mora = 0;
};

class PayablesFixture : public ::testing::Test {
protected:
    PayablesFixture() {
        // The application is one object for the whole process, so it is reset before this test
        // creates anything on it.
        ui::Application().Reset();
        // Counts the fixtures built in this process, while the process id keeps parallel runs
        // apart: process 4711 uses torvo-payables-4711-0.db, then torvo-payables-4711-1.db.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("torvo-payables-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".db"))
                    .string();
        platform::oracle::registerCoreStandIns(*options_.registry);
        // The server stands at 10:30 and the workstation, on the next line, at 10:00 of the same
        // day. The half hour between them lets a case tell which clock a stored time came from.
        options_.clock->setFixed(DateTime(Hoje().days() + 10.5 / 24));
        core::DefineRelogioLocal([] { return DateTime(Hoje().days() + 10.0 / 24); });
        // A file left by an earlier run killed under the same process id
        // would be opened as it stands.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
        engine_ = platform::oracle::openOracleDatabase(path_, options_);
        conn_ = engine_->connect(platform::TStrings{"USER NAME=ANA", "USER ID=7"});
        platform::oracle::oracleSession(*conn_).company = Value(1);
        core::DataModule_Library = ui::Create<core::TDataModule_Library>(&ui::Application(), "DataModule_Library");
        // The module works on this very connection through a plain pointer. It does not own it, so
        // conn_ has to outlive the module.
        core::DataModule_Library->Database1.SetHandle(conn_.get());
        // An exception that gets here is recorded instead of ending the test. A case that expects
        // none compares errors with an empty list.
        ui::Application().OnException = [this](ui::TComponent*, const std::exception& e) {
            errors.push_back(e.what());
        };
        // Seeding comes last because it runs its statements through conn_.
        semeiaBase();
    }
    ~PayablesFixture() override {
        // A non-fatal check, so the teardown below still runs when the script does not verify.
        EXPECT_EQ(script.Verify(), "");
        // The order matters: the data module holds the raw connection, so the application is reset
        // before conn_ is dropped, the engine goes after its connection, and the files are removed
        // once both are released.
        ui::Application().Reset();
        core::DefineRelogioLocal({});
        conn_.reset();
        engine_.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + s);
    }

    // A failure names the statement that failed.
    db::ResultSet run(const std::string& sql, const db::Binds& binds = {}) {
        try {
            return conn_->run(sql, binds);
        } catch (const db::DatabaseError& e) {
            // The error code is carried over unchanged, so a caller that tests the code sees the
            // same one; the text alone grows.
            throw db::DatabaseError(e.code(), std::string(e.what()) + " in: " + sql);
        }
    }
    // First column of the first row. No row and a NULL column both come back as a null Value, so
    // use COUNT(*) where the two must be told apart.
    Value scalar(const std::string& sql, const db::Binds& binds = {}) {
        db::ResultSet rs = run(sql, binds);
        return rs.rows.empty() ? Value() : rs.rows[0][0];
    }
    // The rows as another session sees them: committed work only.
    Value committed(const std::string& sql) {
        auto other = engine_->connect(platform::TStrings{"USER NAME=OUTRO"});
        db::ResultSet rs = other->run(sql);
        return rs.rows.empty() ? Value() : rs.rows[0][0];
    }
    db::IConnection& connection() { return *conn_; }
    // A second user's session on the same database.
    std::shared_ptr<db::IConnection> outraSessao() {
        // BIA's session gets no company here, unlike ANA's, which the constructor sets to 1.
        return engine_->connect(platform::TStrings{"USER NAME=BIA", "USER ID=8"});
    }
    platform::oracle::ServerRegistry& server() { return *options_.registry; }
    // The server's and the workstation's clocks on another day, at the same hours.
    void relogioNoDia(double dia) {
        // Takes a whole day number, as Dia() returns: Dia(3) puts the server at 10:30 and the
        // workstation at 10:00 on 18/03/2024. A fraction in it would shift both hours.
        options_.clock->setFixed(DateTime(dia + 10.5 / 24));
        // The day is captured by value because the clock function is called long after this method
        // has returned.
        core::DefineRelogioLocal([dia] { return DateTime(dia + 10.0 / 24); });
    }

    // ---- the fixture builder ----
    // Companies 1 and 2 (both allowed to ANA), company 3 (not allowed);
    // index 1 the national currency "R$", index 2 the dollar; species DUP (1),
    // TIT (2) and NP (3), DUP and NP allowed to ANA; supplier 100 "ACME
    // LTDA" (entity 10) and 200 "BETA SA" (entity 20), both active.
    void semeiaBase() {
        // The one configuration row, which configura() later updates. Its currencies 1 and 2 are
        // the keys of the two INDICE rows inserted below.
        run("INSERT INTO TORVO.CONFIG_TORVO (ATIVA_LOG_AUDITORIA, MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, "
            "UTILIZA_ACADEMICO, UTILIZA_REPLICACAO_DADOS, APROVACAO_PAGAMENTO, RECIBO_TITULO_PAGAR) "
            "VALUES (1, 1, 2, 0, 0, 0, 0)");
        empresa(1, "EMPRESA UM LTDA", true);
        empresa(2, "EMPRESA DOIS LTDA", true);
        empresa(3, "EMPRESA TRES LTDA", false);
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (1, 'REAL', 'R$', ',0.00')");
        run("INSERT INTO TORVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'DOLAR', 'US$', ',0.00')");
        // DUP and NP get a permission row for ANA and TIT gets none, so a reading that ignores
        // permissions shows a species too many.
        especie(1, "DUP", "DUPLICATA", {"ANA"});
        especie(2, "TIT", "TITULO", {});
        especie(3, "NP", "NOTA PROMISSORIA", {"ANA"});
        fornecedor(100, "ACME LTDA", "ACME", 10);
        fornecedor(200, "BETA SA", "BETA", 20);
        run("INSERT INTO TORVO_RH.FUNCIONARIO (USERNAME, VISUALIZAR_TITULO_PAGAR) VALUES ('ANA', 1)");
    }
    void empresa(int codigo, const std::string& nome, bool permitida, int indice = 1) {
        run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (:C, :N, :I)",
            {{"C", {}, Value(codigo)}, {"N", {}, Value(nome)}, {"I", {}, Value(indice)}});
        // Permission is the presence of a row for ANA; a company that is not allowed simply has
        // none.
        if (permitida)
            run("INSERT INTO TORVO.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ANA', :C)",
                {{"C", {}, Value(codigo)}});
    }
    void especie(int chave, const std::string& codigo, const std::string& descricao,
                 const std::vector<std::string>& usuarios) {
        run("INSERT INTO TORVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
            "VALUES (:K, :C, :D)",
            {{"K", {}, Value(chave)}, {"C", {}, Value(codigo)}, {"D", {}, Value(descricao)}});
        // One permission row per user; an empty list leaves the species allowed to nobody until
        // permiteEspecie() is called.
        for (const auto& u : usuarios) permiteEspecie(chave, u);
    }
    void permiteEspecie(int chave, const std::string& usuario) {
        run("INSERT INTO TORVO_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (:K, :U)",
            {{"K", {}, Value(chave)}, {"U", {}, Value(usuario)}});
    }
    // Writes two rows joined by the entity key. Situacao goes to the supplier and ativa to the
    // entity, so a case can set one without the other, such as an active supplier whose entity is
    // inactive.
    void fornecedor(int codigo, const std::string& nome, const std::string& fantasia, int entidade,
                    const std::string& situacao = "A", int ativa = 1) {
        run("INSERT INTO TORVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, TIPO_PESSOA, "
            "SITUACAO, ID_ENTIDADE) VALUES (:C, :N, :F, '12345678000199', 'J', :S, :E)",
            {{"C", {}, Value(codigo)},
             {"N", {}, Value(nome)},
             {"F", {}, Value(fantasia)},
             {"S", {}, Value(situacao)},
             {"E", {}, Value(entidade)}});
        run("INSERT INTO TORVO_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (:E, :A)",
            {{"E", {}, Value(entidade)}, {"A", {}, Value(ativa)}});
    }
    // A title; its key is drawn from the title sequence when not given.
    std::int64_t titulo(Titulo t) {
        // The title is taken by value, so filling in its key leaves the caller's copy at zero and
        // the same Titulo can be written again under a new key. A key given by the caller does not
        // advance the sequence.
        if (t.chave == 0) t.chave = scalar("SELECT TORVO_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").asInt();
        // :VE is bound once and fills both the due date and the original due date, so a new title
        // starts with the two equal. The date binds state their type, which keeps DATA_BAIXA typed
        // even when its value is null.
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_FORNECEDOR, USUARIO_CRIACAO, CODIGO_INDICE, "
            "VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, SITUACAO_APROVACAO, "
            "OBSERVACAO, ABATIMENTO, MULTA, MORA_DIARIA, DESPESAS, DESCONTO, TIPO_DESCONTO, MODALIDADE_PAGAMENTO, "
            "NUMERO_TITULO_BANCO) "
            "VALUES (:K, :E, :L, :N, :S, :O, :F, :U, :I, :V, :EM, :VE, :VE, :B, :SI, :OB, :AB, :MU, :MO, 0, 0, 'P', "
            "'00', '.')",
            {{"K", {}, Value(t.chave)},
             {"E", {}, Value(t.empresa)},
             {"L", {}, Value(t.local)},
             {"N", {}, Value(t.numero)},
             {"S", {}, Value(t.especie)},
             {"O", {}, Value(t.origem)},
             {"F", {}, Value(t.fornecedor)},
             {"U", {}, Value(t.usuarioCriacao)},
             {"I", {}, Value(t.indice)},
             {"V", {}, Value(t.valor)},
             {"EM", platform::DataType::DateTime, Value(DateTime(t.emissao))},
             {"VE", platform::DataType::DateTime, Value(DateTime(t.vencimento))},
             {"B", platform::DataType::DateTime, t.baixa.isNull() ? Value() : Value(DateTime(t.baixa.asDouble()))},
             {"SI", {}, Value(t.situacao)},
             {"OB", {}, t.observacao},
             {"AB", {}, Value(t.abatimento)},
             {"MU", {}, Value(t.multa)},
             {"MO", {}, Value(t.mora)}});
        return t.chave;
    }
    // Adds the approval row alone, by default of CHEFE on 14/03/2024. The title's
    // SITUACAO_APROVACAO stays as titulo() wrote it, so a case that needs both sets
    // Titulo::situacao as well.
    void aprovacao(std::int64_t chave, const std::string& tipo, const std::string& usuario = "CHEFE",
                   double dia = Dia(-1)) {
        run("INSERT INTO TORVO_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) "
            "VALUES (:K, :T, :U, :D)",
            {{"K", {}, Value(chave)},
             {"T", {}, Value(tipo)},
             {"U", {}, Value(usuario)},
             {"D", platform::DataType::DateTime, Value(DateTime(dia))}});
    }
    // Writes gross and net as the same amount and does not touch the title: its DATA_BAIXA stays
    // null unless the case gave one.
    void pagamento(std::int64_t chave, double dia, double liquido) {
        run("INSERT INTO TORVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (:K, :D, 1, :V, :V)",
            {{"K", {}, Value(chave)},
             {"D", platform::DataType::DateTime, Value(DateTime(dia))},
             {"V", {}, Value(liquido)}});
    }
    // One rate for one day: taxa(2, Dia(0), 5.0) makes the dollar worth 5.0 on 15/03/2024 and says
    // nothing of other days.
    void taxa(int indice, double dia, double valor) {
        run("INSERT INTO TORVO_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (:I, :D, :V)",
            {{"I", {}, Value(indice)},
             {"D", platform::DataType::DateTime, Value(DateTime(dia))},
             {"V", {}, Value(valor)}});
    }
    // The column name is joined into the statement and must be a real column; the value is bound.
    // There is no WHERE, as the seed holds a single configuration row.
    void configura(const std::string& coluna, const Value& valor) {
        run("UPDATE TORVO.CONFIG_TORVO SET " + coluna + " = :V", {{"V", {}, valor}});
    }
    // Creates the company's row on first use and updates it afterwards, so two calls for company 1
    // with different columns leave one row holding both values.
    void parametros(int empresa, const std::string& coluna, const Value& valor) {
        if (scalar("SELECT COUNT(*) FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", {}, Value(empresa)}})
                .asInt() == 0)
            run("INSERT INTO TORVO_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (:E)", {{"E", {}, Value(empresa)}});
        run("UPDATE TORVO_FIN.PARAMETROS SET " + coluna + " = :V WHERE CODIGO_EMPRESA = :E",
            {{"V", {}, valor}, {"E", {}, Value(empresa)}});
    }

    ui::ScriptedDialogs script;
    platform::report::TRecordingReportService reports;
    // Messages in the order the exceptions were raised.
    std::vector<std::string> errors;

private:
    std::string path_;
    // Filled by position. The registry and the clock are shared pointers, so server() and
    // relogioNoDia() reach the objects the database was opened with.
    platform::oracle::OracleDialectOptions options_{std::make_shared<platform::oracle::ServerRegistry>(),
                                                    std::make_shared<platform::oracle::ServerClock>(),
                                                    {},
                                                    "TORVO"};
    // Declared before conn_ so that, if the constructor throws and the destructor never runs, the
    // connection is still destroyed before its engine.
    std::shared_ptr<db::embedded::EmbeddedDatabase> engine_;
    std::shared_ptr<db::embedded::EmbeddedConnection> conn_;
};

}  // namespace payables::testing
