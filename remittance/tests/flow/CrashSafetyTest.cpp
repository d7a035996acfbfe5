// A generation killed at any point leaves either no bank file and an unsent
// payment, or one complete bank file and a sent payment; the next
// generation of the account recovers what the crash left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/db/SharedReadings.h"
#include "platform/io/DurableFiles.h"
#include "remittance/tests/flow/FlowTestSupport.h"

namespace remittance {
namespace {

using platform::host::RemittanceOutcome;
using testing::DialogKind;
using testing::FlowFixture;
namespace fs = std::filesystem;

constexpr const char* kChildDatabase = "TORVO_CRASH_CHILD_DATABASE";
constexpr const char* kChildDiesAt = "TORVO_CRASH_CHILD_DIES_AT";

class CrashSafety : public FlowFixture {
protected:
    // The bank files (not the staged or refused ones) in the folder.
    std::vector<std::string> bankFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(remessaDir())) {
            const std::string name = e.path().filename().string();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".REM") == 0) out.push_back(name);
        }
        return out;
    }
    std::vector<std::string> allFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(remessaDir())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // `count` more titles with their items in payment 100, as the fixture's
    // title() makes them, in three statements.
    void manyItems(int count) {
        const std::string numbers = "(WITH N (I) AS (SELECT 0 FROM DUAL UNION ALL SELECT I + 1 FROM N WHERE I < " +
                                    std::to_string(count - 1) + ") SELECT I FROM N)";
        sql(std::string("INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                        "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO) "
                        "SELECT 10000 + I, 1, 1 + MOD(I, 2), 'NF-' || I, ") +
            kDataPagamento + ", " + kDataPagamento + ", 10 + I FROM " + numbers);
        sql("INSERT INTO TORVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR) SELECT 10000 + I, 10000 + I, "
            "409, '01', '01', '409' FROM " +
            numbers);
        sql("INSERT INTO TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR_BRUTO) SELECT 11000 + I + 10000, 100, "
            "10000 + I, 10000 + I, 10 + I FROM " +
            numbers);
    }
    // This test program run again as a child for one child test, on this
    // database, its output dropped; `diesAt` tells it where to kill itself.
    pid_t spawnChild(const char* test, const char* diesAt = nullptr) const {
        const std::string database = (dir_ / "torvo.db").string();
        const std::string filter = std::string("--gtest_filter=") + test;
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::setenv(kChildDatabase, database.c_str(), 1);
            if (diesAt) ::setenv(kChildDiesAt, diesAt, 1);
            ::execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        return pid;
    }
    // A complete file of this writer: header, a detail per item, trailer.
    bool complete(const std::string& name, std::size_t details) const {
        std::vector<std::string> recs = platform::io::ReadCp1252Records(remessaDir() + name);
        return recs.size() == details + 2 && recs.back().size() == 320 && recs.back()[0] == '9';
    }
};

TEST_F(CrashSafety, AStagedFileIsRecoveredByWhatThePaymentRecords) {
    // A crash between the commit and the rename: the payment records the
    // name, the file waits under its staging name.
    sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E', NOME_ARQUIVO = 'PG151200' WHERE SEQUENCIAL_PAGAMENTO = 100");
    std::ofstream(path("PG151200.REM~100.tmp")) << "registrado\r\n";
    // A crash before the commit of another payment: nothing records it.
    std::ofstream(path("PG151201.REM~101.tmp")) << "incomplet";
    // A sent payment recording the name proves nothing for a file another
    // payment wrote, nor for one that names no payment.
    sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, ") +
        "DATA_PAGAMENTO, NOME_ARQUIVO, SITUACAO) VALUES (200, 10, " + kDataPagamento + ", 'PG151202', 'E')");
    std::ofstream(path("PG151202.TXT~101.tmp")) << "de outro pagamento";
    std::ofstream(path("PG151202.TXT.tmp")) << "sem pagamento";
    sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, ") +
        "DATA_PAGAMENTO, SITUACAO) VALUES (101, 10, " + kDataPagamento + ", 'A')");

    dialogs_->Expect(DialogKind::Information,
                     "O arquivo " + path("PG151200.REM") +
                         " de uma geração interrompida já estava registrado no pagamento 100 e "
                         "recebeu seu nome final.");
    for (const char* removido : {"PG151201.REM~101.tmp", "PG151202.TXT.tmp", "PG151202.TXT~101.tmp"})
        dialogs_->Expect(DialogKind::Information, "O arquivo " + path(removido) +
                                                      " de uma geração interrompida não estava registrado em nenhum "
                                                      "pagamento e foi excluído.");
    // Payment 101 has no items: the run ends quietly after the recovery.
    EXPECT_EQ(run(101), RemittanceOutcome::Finished);
    EXPECT_EQ(allFiles(), std::vector<std::string>{"PG151200.REM"});
    EXPECT_EQ(platform::io::ReadBytes(path("PG151200.REM")), "registrado\r\n");
}

// A payment that records the staged file's name but is not sent (its state
// put back, or never set) does not own the file: only the sent state does.
TEST_F(CrashSafety, OnlyASentPaymentRecordingTheNameGetsItsStagedFile) {
    sql(std::string("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, ") +
        "DATA_PAGAMENTO, SITUACAO) VALUES (101, 10, " + kDataPagamento + ", 'A')");
    const struct {
        const char* situacao;
        bool publicado;
    } casos[] = {{"E", true}, {"A", false}, {"C", false}, {"R", false}, {nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "sem situação");
        for (const std::string& f : allFiles()) std::filesystem::remove(path(f));
        sql(std::string("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG151200', SITUACAO = ") +
            (c.situacao ? std::string("'") + c.situacao + "'" : "NULL") + " WHERE SEQUENCIAL_PAGAMENTO = 100");
        std::ofstream(path("PG151200.REM~100.tmp")) << "registrado\r\n";
        if (c.publicado)
            dialogs_->Expect(DialogKind::Information, "O arquivo " + path("PG151200.REM") +
                                                          " de uma geração interrompida já estava registrado no "
                                                          "pagamento 100 e recebeu seu nome final.");
        else
            dialogs_->Expect(DialogKind::Information, "O arquivo " + path("PG151200.REM~100.tmp") +
                                                          " de uma geração interrompida não estava registrado em "
                                                          "nenhum pagamento e foi excluído.");
        EXPECT_EQ(run(101), RemittanceOutcome::Finished);
        EXPECT_EQ(allFiles(), c.publicado ? std::vector<std::string>{"PG151200.REM"} : std::vector<std::string>{});
    }
}

TEST_F(CrashSafety, TheFileIsStagedUntilThePaymentRecordsIt) {
    // While the records are written, only the staging name exists.
    std::vector<std::string> during;
    beforeDetail_ = [&](Generation&) {
        if (during.empty()) during = allFiles();
    };
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151200.REM") + " gerado !").Do([&] {
        // By the success message the payment records it and it has its bank name.
        EXPECT_EQ(allFiles(), std::vector<std::string>{"PG151200.REM"});
        EXPECT_EQ(situacao(), "E");
    });
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_EQ(during, std::vector<std::string>{"PG151200.REM~100.tmp"});

    // A file of the bank name that appeared meanwhile is never replaced.
    sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
    profile_.writeRecords = [this](Generation& g) {
        writeRecords(g);
        std::ofstream(path("PG151200.REM")) << "de outro";
    };
    fs::remove(path("PG151200.REM"));
    EXPECT_THROW(run(), platform::io::EFileWriteError);
    EXPECT_EQ(platform::io::ReadBytes(path("PG151200.REM")), "de outro");
    // Registered, so the next run names it once the other file is gone.
    EXPECT_EQ(situacao(), "E");
    EXPECT_TRUE(fs::exists(path("PG151200.REM~100.tmp")));
}

TEST_F(CrashSafety, ALinkInThePickUpFolderIsNeverFollowed) {
    // A dangling link under the staging name would send the file elsewhere.
    const fs::path outside = dir_ / "fora.txt";
    fs::create_symlink(outside, path("PG151200.REM~100.tmp"));
    try {
        run();
        ADD_FAILURE() << "the link was followed";
    } catch (const platform::io::EFileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("já existe um arquivo ou vínculo"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(path("PG151200.REM~100.tmp")));
    EXPECT_TRUE(untouched());
}

TEST_F(CrashSafety, ALinkAtTheBankNameIsAnExistingFileAndAFolderLeadingOutOfTheDriveStopsTheRun) {
    // A link at the bank name, dangling or not, would keep the file from its
    // name after the payment records it: the question comes first.
    const fs::path outside = dir_ / "fora.txt";
    for (bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        if (!dangling) std::ofstream(outside) << "de fora";
        fs::create_symlink(outside, path("PG151200.REM"));
        dialogs_->Expect(DialogKind::Warning, "O arquivo " + path("PG151200.REM") +
                                                  " já existe no diretório! Por favor, digite outro nome!");
        dialogs_->ExpectOpenFile().Cancel();
        EXPECT_EQ(run(), RemittanceOutcome::Aborted);
        EXPECT_TRUE(fs::is_symlink(path("PG151200.REM")));
        EXPECT_EQ(fs::exists(outside), !dangling);
        EXPECT_EQ(allFiles(), std::vector<std::string>{"PG151200.REM"});
        EXPECT_TRUE(untouched());
        fs::remove(path("PG151200.REM"));
    }
    if (fs::exists(outside)) {
        EXPECT_EQ(platform::io::ReadBytes(outside.string()), "de fora");
    }

    // The pick-up folder a link: within the drive's root it is followed,
    // out of it the run stops before any file, naming the folder.
    const fs::path elsewhere = fs::temp_directory_path() / ("torvo_fora_" + std::to_string(::getpid()));
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    fs::create_directories(dir_ / "dentro");
    fs::remove_all(dir_ / "remessa");
    fs::create_directory_symlink(elsewhere, dir_ / "remessa");
    std::ofstream(elsewhere / "PG151200.REM~100.tmp") << "de uma geração interrompida";
    try {
        run();
        ADD_FAILURE() << "generated";
    } catch (const platform::io::EPathNotMapped& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A pasta " + (dir_ / "remessa").string() + " do caminho C:\\remessa\\PG151200.REM leva para " +
                      fs::canonical(elsewhere).string() + ", fora da raiz " + dir_.string() +
                      " da unidade C:. Nenhum arquivo foi gravado; corrija a pasta ou o vínculo.");
    }
    EXPECT_TRUE(untouched());
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(elsewhere)) there.push_back(e.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{"PG151200.REM~100.tmp"}) << "the recovery does not reach it either";
    fs::remove(dir_ / "remessa");
    fs::create_directory_symlink(dir_ / "dentro", dir_ / "remessa");
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151200.REM") + " gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_TRUE(fs::exists(dir_ / "dentro" / "PG151200.REM"));
    fs::remove_all(elsewhere);
}

// The child's connection, which kills the child right after the block that
// records the file on the payment has committed: the payment sent, its file
// still under the staging name.
class DiesOnceRecorded : public platform::db::IConnection, public platform::db::ISharedReadings {
public:
    explicit DiesOnceRecorded(std::shared_ptr<platform::db::embedded::EmbeddedConnection> c) : c_(std::move(c)) {}
    std::string sessionName() const override { return c_->sessionName(); }
    platform::db::ResultSet run(const std::string& sql, const platform::db::Binds& binds) override {
        platform::db::ResultSet rs = c_->run(sql, binds);
        if (sql.find("SET SITUACAO = 'E'") != std::string::npos && sql.find("COMMIT") != std::string::npos)
            ::raise(SIGKILL);
        return rs;
    }
    platform::db::ResultSet runInto(const std::string& sql, const platform::db::Binds& binds,
                                    const RowSink& sink) override {
        return c_->runInto(sql, binds, sink);
    }
    platform::db::ResultSet runPacked(const std::string& sql, const platform::db::Binds& binds,
                                      const PackedRowSink& sink) override {
        return c_->runPacked(sql, binds, sink);
    }
    bool inTransaction() const override { return c_->inTransaction(); }
    void startTransaction() override { c_->startTransaction(); }
    void commit() override { c_->commit(); }
    void rollback() override { c_->rollback(); }
    bool autoCommit() const override { return c_->autoCommit(); }
    void setAutoCommit(bool on) override { c_->setAutoCommit(on); }
    std::vector<platform::db::LoggedStatement> statementLog() const override { return c_->statementLog(); }
    void clearStatementLog() override { c_->clearStatementLog(); }
    void holdReadings() override {
        if (auto* r = dynamic_cast<platform::db::ISharedReadings*>(c_.get())) r->holdReadings();
    }
    void releaseReadings() override {
        if (auto* r = dynamic_cast<platform::db::ISharedReadings*>(c_.get())) r->releaseReadings();
    }

private:
    std::shared_ptr<platform::db::embedded::EmbeddedConnection> c_;
};

// The generation a killed child runs: the parent's database, the fixture's
// writer and clock, nothing else. It kills itself at the point `diesAt`
// names, when one is named:
//   "verificacao"  before the items are checked, no file yet;
//   "criacao"      as the staged file is created;
//   "detalheN"     before the Nth detail is written ("meio": the 500th);
//   "registros"    every record written, the file not closed;
//   "fim"          the whole file closed on the disk, the payment not yet sent;
//   "registrado"   the payment recorded sent, the file still staged;
//   "publicado"    the file under its bank name, at the success message.
struct ChildGeneration : FlowFixture {
    using FlowFixture::SetUpProfile;
    using FlowFixture::beforeDetail_;
    using FlowFixture::profile_;
    using FlowFixture::writeRecords;
    void TestBody() override {}
    void DiesAt(const std::string& where) {
        diesAt_ = where;
        if (where == "verificacao") profile_.beforeChecks = [](Generation&) { ::raise(SIGKILL); };
        if (where == "criacao") profile_.onFileCreated = [](Generation&) { ::raise(SIGKILL); };
        const int detail = where == "meio" ? 500 : where.rfind("detalhe", 0) == 0 ? std::stoi(where.substr(7)) : 0;
        if (detail > 0)
            beforeDetail_ = [this, detail](Generation&) {
                if (++details_ == detail) ::raise(SIGKILL);
            };
        if (where == "registros" || where == "fim")
            profile_.writeRecords = [this, where](Generation& g) {
                writeRecords(g);
                if (where == "fim") ArquivoTextoRemessa.Close();
                ::raise(SIGKILL);
            };
    }
    void Generate(const std::string& db) {
        db_ = platform::oracle::openOracleDatabase(db);
        conn_ = db_->connect();
        database_ = std::make_unique<platform::db::TDatabase>("Data_Base");
        DiesOnceRecorded recorded(conn_);
        if (diesAt_ == "registrado")
            database_->SetHandle(&recorded);
        else
            database_->SetHandle(conn_.get());
        platform::ui::ScriptedDialogs any;
        if (diesAt_ == "publicado") any.Expect(DialogKind::Information, " gerado !").Do([] { ::raise(SIGKILL); });
        for (int i = 0; i < 5; ++i) any.Expect(DialogKind::Information, "");
        run();
    }

private:
    std::string diesAt_;
    int details_ = 0;
};

TEST(CrashSafetyChild, GeneratesWhenAParentAsksForIt) {
    const char* database = std::getenv(kChildDatabase);
    if (!database) GTEST_SKIP() << "run by CrashSafety.AKillAtAnyPointLeavesOneCompleteFileOrNone";
    ChildGeneration child;
    child.SetUpProfile();
    // The item checks ask the database twice an item and prove nothing
    // here: without them the 3,000 items are written in a few seconds.
    child.profile_.itemChecks.clear();
    if (const char* at = std::getenv(kChildDiesAt)) child.DiesAt(at);
    child.Generate(database);
    std::_Exit(0);
}

TEST_F(CrashSafety, AKillAtAnyPointLeavesOneCompleteFileOrNone) {
    constexpr int kItems = 3000;
    profile_.itemChecks.clear();  // as in the child
    manyItems(kItems);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO").asInt(), kItems + 2);
    const std::size_t details = kItems + 3;  // two titles and a transfer of the fixture

    // One child generation, killed where `at` says (see ChildGeneration;
    // never, when empty).
    auto generateIn = [&](const std::string& at) {
        const pid_t pid =
            spawnChild("CrashSafetyChild.GeneratesWhenAParentAsksForIt", at.empty() ? nullptr : at.c_str());
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    };
    ASSERT_EQ(generateIn(""), 0);
    ASSERT_EQ(bankFiles(), std::vector<std::string>{"PG151200.REM"});
    ASSERT_TRUE(complete("PG151200.REM", details));

    // From before the file exists to after its bank name: every step of
    // the generation, and details from the first to the last.
    const std::vector<std::string> kills = {"verificacao", "criacao",     "detalhe1",    "detalhe2",
                                            "detalhe750",  "detalhe1500", "detalhe2250", "detalhe3003",
                                            "registros",   "fim",         "registrado",  "publicado"};
    for (std::size_t k = 0; k < kills.size(); ++k) {
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 10");
        for (const auto& e : fs::directory_iterator(remessaDir())) fs::remove(e.path());
        const int killed = generateIn(kills[k]);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << kills[k] << ": " << killed;
        const std::vector<std::string> files = bankFiles();
        const std::string state = situacao();
        SCOPED_TRACE("kill at " + kills[k] + ", state " + state);
        if (files.empty()) {
            // The payment may be registered with its file still staged.
            if (state == "E") {
                EXPECT_TRUE(fs::exists(path(nomeArquivo() + ".REM~100.tmp")));
            }
        } else {
            ASSERT_EQ(files.size(), 1u);
            EXPECT_EQ(state, "E");
            EXPECT_EQ(files[0], nomeArquivo() + ".REM");
            EXPECT_TRUE(complete(files[0], details));
        }
        // The next generation leaves exactly one complete bank file and a sent payment.
        if (state != "E") {
            ASSERT_EQ(generateIn(""), 0);
        } else {
            // Registered: the account's next generation (here one of a payment
            // without items) names a staged file.
            sql(std::string(
                    "INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, "
                    "DATA_PAGAMENTO, SITUACAO) VALUES (") +
                std::to_string(300 + k) + ", 10, " + kDataPagamento + ", 'A')");
            platform::ui::ScriptedDialogs any;
            if (files.empty()) any.Expect(DialogKind::Information, "recebeu seu nome final");
            run(300 + k);
        }
        EXPECT_EQ(bankFiles().size(), 1u);
        EXPECT_EQ(situacao(), "E");
        EXPECT_EQ(bankFiles().empty() ? "" : bankFiles()[0], nomeArquivo() + ".REM");
        if (!bankFiles().empty()) {
            EXPECT_TRUE(complete(bankFiles()[0], details));
        }
        EXPECT_EQ(allFiles(), bankFiles());
    }
}

// A generation that kills itself at the moment the parent names: as the
// staged file is created, halfway through the details, or once the whole
// file is on the disk but before the payment records it.
TEST(CrashSafetyChild, DiesWhereAParentAsks) {
    const char* database = std::getenv(kChildDatabase);
    const char* at = std::getenv(kChildDiesAt);
    if (!database || !at) GTEST_SKIP() << "run by CrashSafety.AStagedFileOfAnUnsentPaymentIsNeverPublished";
    ChildGeneration child;
    child.SetUpProfile();
    child.profile_.itemChecks.clear();
    child.DiesAt(at);
    child.Generate(database);
    std::_Exit(0);
}

TEST_F(CrashSafety, AStagedFileOfAnUnsentPaymentIsNeverPublished) {
    constexpr int kItems = 1000;
    manyItems(kItems);
    const std::size_t details = kItems + 3;  // two titles and a transfer of the fixture
    // Payment 99 of the same account, of another payment date, was sent as
    // PG151200 a while ago; the bank has long collected its file.
    sql("INSERT INTO TORVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, "
        "DATA_PAGAMENTO, NOME_ARQUIVO, SITUACAO) VALUES (99, 10, TO_DATE('10/12/2026','DD/MM/YYYY'), 'PG151200', 'E')");

    for (const char* at : {"criacao", "meio", "fim"}) {
        SCOPED_TRACE(at);
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 100");
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG151200' WHERE SEQUENCIAL_PAGAMENTO = 99");
        for (const auto& e : fs::directory_iterator(remessaDir())) fs::remove(e.path());

        const pid_t pid = spawnChild("CrashSafetyChild.DiesWhereAParentAsks", at);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        // The name payment 99 records was not taken again.
        ASSERT_EQ(allFiles(), std::vector<std::string>{"PG151201.REM~100.tmp"});
        const std::uintmax_t size = fs::file_size(path("PG151201.REM~100.tmp"));
        if (std::string(at) == "criacao") {
            EXPECT_EQ(size, 0u);
        } else if (std::string(at) == "fim") {
            EXPECT_EQ(size, (details + 2) * 322);
        } else {
            EXPECT_LT(size, (details + 2) * 322);
        }
        EXPECT_EQ(situacao(), "A");

        // Names repeat (the same day a year on, a number counted per payment
        // date): let the sent payment record the leftover's name too. The
        // leftover is still payment 100's, which was never sent.
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG151201' WHERE SEQUENCIAL_PAGAMENTO = 99");
        dialogs_->Expect(DialogKind::Information, "O arquivo " + path("PG151201.REM~100.tmp") +
                                                      " de uma geração interrompida não estava registrado em nenhum "
                                                      "pagamento e foi excluído.");
        dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151200.REM") + " gerado !");
        profile_.itemChecks.clear();
        EXPECT_EQ(run(), RemittanceOutcome::Finished);
        EXPECT_EQ(dialogs_->Verify(), "");
        EXPECT_EQ(situacao(), "E");
        EXPECT_EQ(nomeArquivo(), "PG151200");
        EXPECT_EQ(allFiles(), std::vector<std::string>{"PG151200.REM"});
        EXPECT_TRUE(complete("PG151200.REM", details));
    }
}

}  // namespace
}  // namespace remittance
