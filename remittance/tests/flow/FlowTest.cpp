#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/base/Utf8.h"
#include "remittance/tests/flow/FlowTestSupport.h"

namespace remittance {
namespace {

using platform::host::RemittanceOutcome;
using testing::DialogKind;
using testing::FlowFixture;
namespace fs = std::filesystem;

class Flow : public FlowFixture {};

TEST_F(Flow, ACleanRunWritesTheFileAndRecordsItOnThePayment) {
    const std::string file = path("PG151200.REM");
    dialogs_->Expect(DialogKind::Information, "Arquivo " + file + " gerado !").WithButtons(platform::ui::mbOK);
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_EQ(dialogTexts(), (std::vector<std::string>{"Arquivo " + file + " gerado !"}));

    std::vector<std::string> recs = platform::io::ReadCp1252Records(file);
    ASSERT_EQ(recs.size(), 5u);
    EXPECT_EQ(platform::utf8::substr(recs[1], 0, 21), "1FORNECEDOR AÇÃO LTDA");
    EXPECT_EQ(recs[4].substr(314), "000005");
    EXPECT_EQ(platform::io::ReadBytes(file).size(), 5u * 322u);  // one byte a character, CR LF after each
    EXPECT_EQ(ErroRemessa, 0);
    EXPECT_EQ(situacao(), "E");
    EXPECT_EQ(nomeArquivo(), "PG151200");
    EXPECT_EQ(sequencia(10), "1");  // a null sequence becomes 1
    EXPECT_EQ(sequencia(11), "5");  // only the paying account moves

    // The writer's tag in every statement of the flow; the three updates in
    // order, in one block: all of them or none.
    std::vector<std::string> updates;
    int blocks = 0;
    for (const auto& st : conn_->statementLog()) {
        EXPECT_EQ(st.sql.find("#7326"), std::string::npos) << st.sql;
        const std::string tag = "UPDATE /*PRG #9001*/ ";
        if (st.sql.find(tag) == std::string::npos) continue;
        ++blocks;
        EXPECT_EQ(st.sql.rfind("BEGIN", 0), 0u) << st.sql;
        for (std::size_t at = st.sql.find(tag); at != std::string::npos; at = st.sql.find(tag, at + 1)) {
            const std::size_t table = at + tag.size(), set = st.sql.find("SET ", at);
            updates.push_back(st.sql.substr(table, st.sql.find(' ', table) - table) + " " +
                              st.sql.substr(set + 4, st.sql.find(' ', set + 4) - set - 4));
        }
    }
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(updates, (std::vector<std::string>{"TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SEQUENCIAL_PAGA_ELETRONICO",
                                                 "TORVO_FIN.PAGAMENTO_ELETRONICO NOME_ARQUIVO",
                                                 "TORVO_FIN.PAGAMENTO_ELETRONICO SITUACAO"}));
}

TEST_F(Flow, InconsistentThenFixedThenTwoCleanRunsInOneProcess) {
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('01/12/2026','DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 501");
    sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '529.982.247-24' WHERE CODIGO_FORNECEDOR = 2");
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !").WithButtons(platform::ui::mbOK);
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    EXPECT_TRUE(untouched());
    ASSERT_EQ(reports_.Reports.size(), 1u);
    EXPECT_EQ(reports_.Last().Report.Rows(),
              (std::vector<std::vector<std::string>>{
                  {"501", "NF-501", "1", "FORNECEDOR AÇÃO LTDA", "Título já está liquidado!"},
                  {"502", "NF-502", "2", "JOSÉ DA SILVA", "CPF 529.982.247-24 está inválido!"}}));
    // The rows stay until the host empties the log.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORVO_FIN.LOG_REMESSA_PAGFOR").asInt(), 2);

    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL");
    sql("UPDATE TORVO_MAT.FORNECEDOR SET CGC = '529.982.247-25' WHERE CODIGO_FORNECEDOR = 2");
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151200.REM") + " gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151201.REM") + " gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_EQ(nomeArquivo(), "PG151201");
    EXPECT_EQ(sequencia(10), "2");
    EXPECT_EQ(reports_.Reports.size(), 1u);
}

TEST_F(Flow, ANegativeAmountStopsTheRunWithTheReport) {
    // A negative discount is taken whatever its sign and would be written as "-400".
    sql(std::string("UPDATE TORVO_FIN.TITULO_PAGAR SET DESCONTO = -500, TIPO_DESCONTO = 'V', DATA_DESCONTO1 = ") +
        kDataPagamento + " WHERE SEQUENCIAL_TITULO_PAGAR = 501");
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_EQ(reports_.Last().Report.Rows(),
              (std::vector<std::vector<std::string>>{
                  {"501", "NF-501", "1", "FORNECEDOR AÇÃO LTDA", "Valor negativo não pode ser enviado ao banco!"}}));
    EXPECT_TRUE(fs::is_empty(remessaDir()));

    // A writer that writes other amounts names them.
    platform::host::ClearRemittanceLog();
    profile_.amountsWritten = [](Generation& g) {
        return std::vector<double>{g.Q_Arquivo().FieldByName("VALOR_BRUTO")->AsFloat()};
    };
    dialogs_->Expect(DialogKind::Information, "gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
}

TEST_F(Flow, AnAmountIsNegativeOnlyWhenItsCentsAre) {
    // -0,004 is written as zero cents: nothing negative reaches the bank.
    profile_.amountsWritten = [](Generation&) { return std::vector<double>{-0.004, 0.0}; };
    dialogs_->Expect(DialogKind::Information, "gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);

    profile_.amountsWritten = [](Generation&) { return std::vector<double>{-0.005}; };
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
}

// A report that cannot be shown must not let the run go on to its file.
class FailingReports : public platform::report::IReportService {
public:
    void Preview(const platform::report::TPreparedReport&) override { throw std::runtime_error("impressora ausente"); }
    void Print(const platform::report::TPreparedReport&) override { throw std::runtime_error("impressora ausente"); }
};

TEST_F(Flow, AReportThatFailsToShowStillCancelsTheRun) {
    sql("UPDATE TORVO_FIN.TITULO_PAGAR SET DATA_BAIXA = " + std::string(kDataPagamento) +
        " WHERE SEQUENCIAL_TITULO_PAGAR = 501");
    FailingReports failing;
    platform::report::SetReportService(&failing);
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    const RemittanceOutcome outcome = run();
    platform::report::SetReportService(&reports_);
    EXPECT_EQ(outcome, RemittanceOutcome::Aborted);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    EXPECT_TRUE(untouched());
}

TEST_F(Flow, WithoutADirectoryNothingIsWritten) {
    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    dialogs_->Expect(DialogKind::Error, "É necessário parametrizar o diretório do arquivo de remessa!")
        .WithButtons(platform::ui::mbOK);
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    EXPECT_TRUE(untouched());
}

TEST_F(Flow, AnUnmappedDirectoryIsRefusedBeforeAnyFile) {
    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '\\\\servidor\\pagfor\\'");
    EXPECT_THROW(run(), platform::io::EPathNotMapped);
    EXPECT_TRUE(untouched());
}

// The database keeps Windows directories: a local one would put the file
// outside every configured drive root, so it is refused before any file.
TEST_F(Flow, AnAbsoluteLocalDirectoryIsRefusedBeforeAnyFile) {
    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + remessaDir() + "'");
    try {
        run();
        ADD_FAILURE() << "generated";
    } catch (const platform::io::EPathNotMapped& e) {
        EXPECT_NE(std::string(e.what()).find("gravado no banco de dados é um caminho local"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(fs::is_empty(dir_ / "remessa"));
}

TEST_F(Flow, AStoredWindowsDirectoryIsMappedAndGluedToTheName) {
    ::setenv("TORVO_DRIVE_ROOTS", ("C=" + dir_.string()).c_str(), 1);
    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = 'C:\\remessa\\envio'");
    const std::string file = dir_.string() + "/remessa/ENVIOPG151200.REM";
    dialogs_->Expect(DialogKind::Information, "Arquivo " + file + " gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    ::unsetenv("TORVO_DRIVE_ROOTS");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(nomeArquivo(), "PG151200");
}

TEST_F(Flow, AnExistingFileIsNeverReplacedUnasked) {
    const std::string file = path("PG151200.REM");
    { std::ofstream(file) << "OLD"; }
    const std::string warning = "O arquivo " + file + " já existe no diretório! Por favor, digite outro nome!";

    dialogs_->Expect(DialogKind::Warning, warning).WithButtons(platform::ui::mbOK);
    dialogs_->ExpectOpenFile().Cancel();
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_EQ(platform::io::ReadBytes(file), "OLD");
    EXPECT_TRUE(untouched());

    dialogs_->Expect(DialogKind::Warning, warning);
    dialogs_->ExpectOpenFile().Answer(path("outro.rem"));
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("OUTRO.REM") + " gerado !");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_EQ(platform::io::ReadBytes(file), "OLD");
    EXPECT_TRUE(fs::exists(path("OUTRO.REM")));
    EXPECT_EQ(nomeArquivo(), "outro");

    // A name picked in the dialog that exists is asked about again, for
    // every writer, until a free one: the existing file stays byte for byte.
    for (FileExistsPrompt prompt : {FileExistsPrompt::Once, FileExistsPrompt::UntilFree}) {
        profile_.fileExists = prompt;
        fs::remove(path("LIVRE.REM"));
        { std::ofstream(path("OUTRO.REM")) << "OLD"; }
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL, SITUACAO = 'A'");
        dialogs_->Expect(DialogKind::Warning, warning);
        dialogs_->ExpectOpenFile().Answer(path("OUTRO.REM"));
        dialogs_->Expect(DialogKind::Warning, "O arquivo " + path("OUTRO.REM") + " já existe");
        dialogs_->ExpectOpenFile().Answer(path("livre.rem"));
        dialogs_->Expect(DialogKind::Information, "Arquivo " + path("LIVRE.REM") + " gerado !");
        EXPECT_EQ(run(), RemittanceOutcome::Finished);
        EXPECT_EQ(platform::io::ReadBytes(path("OUTRO.REM")), "OLD");
        EXPECT_EQ(platform::io::ReadBytes(file), "OLD");
        EXPECT_EQ(nomeArquivo(), "livre");
    }
    // Cancel on the second question ends silently, nothing written.
    sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL, SITUACAO = 'A'");
    dialogs_->Expect(DialogKind::Warning, warning);
    dialogs_->ExpectOpenFile().Answer(path("OUTRO.REM"));
    dialogs_->Expect(DialogKind::Warning, "O arquivo " + path("OUTRO.REM") + " já existe");
    dialogs_->ExpectOpenFile().Cancel();
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_EQ(platform::io::ReadBytes(path("OUTRO.REM")), "OLD");
    EXPECT_EQ(situacao(), "A");
}

TEST_F(Flow, AFileThatFailsTheValidationLeavesThePaymentAsItWas) {
    // A refused file is kept for a look, out of the bank's way: renamed, and
    // the message says where. Run again, it gets the same number, and the
    // older refused file is replaced.
    trailerSkew_ = 1;
    const std::string refused = path("PG151200.REM.RECUSADO");
    for (int run_ = 1; run_ <= 2; ++run_) {
        SCOPED_TRACE(run_);
        dialogs_->Expect(
            DialogKind::Information,
            "Faltando linhas no arquivo, tente gerá-lo novamente!\rO arquivo recusado foi renomeado para " + refused +
                ".");
        EXPECT_EQ(run(), RemittanceOutcome::Finished);
        EXPECT_EQ(ErroRemessa, 1);
        EXPECT_FALSE(fs::exists(path("PG151200.REM")));
        EXPECT_EQ(platform::io::ReadCp1252Records(refused).size(), 5u);
        EXPECT_EQ(std::distance(fs::directory_iterator(remessaDir()), fs::directory_iterator()), 1);
        EXPECT_TRUE(untouched());
    }
}

// A writer that puts a raw CR into a record (here past the remittance file,
// which would have written a space) gets its file refused and renamed: a
// bank reader would split that record in two.
TEST_F(Flow, ARawControlByteInARecordIsRefusedAndTheFileRenamed) {
    const std::string file = path("PG151200.REM");
    profile_.writeRecords = [this](Generation& g) {
        writeRecords(g);
        // The records reach the file as it closes; the raw one goes after
        // them, where the file is being written: its staging name.
        ArquivoTextoRemessa.Close();
        std::ofstream(ArquivoTextoRemessa.Path(), std::ios::app | std::ios::binary)
            << "9" + std::string(150, ' ') + "\r" + std::string(162, ' ') + "000006\r\n";
    };
    dialogs_->Expect(DialogKind::Information,
                     "Arquivo com erro na linha 6 (Caractere de controle).\rTente gerá-lo "
                     "novamente!\rO arquivo recusado foi renomeado para " +
                         file + ".RECUSADO.");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_EQ(ErroRemessa, 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(file + ".RECUSADO"));
    EXPECT_TRUE(untouched());
}

TEST_F(Flow, AFailedWriteLeavesNoFileAndNoUpdate) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    beforeDetail_ = [](Generation&) {
        // The file system fills up after the header.
        rlimit small{700, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &small);
    };
    try {
        run();
        ADD_FAILURE() << "the write failure was not reported";
    } catch (const platform::io::EFileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(path("PG151200.REM")), std::string::npos) << e.what();
    }
    rlimit restore{saved.rlim_cur, saved.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &restore);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(dialogs_->Shown().empty());
}

TEST_F(Flow, WhatARaisingWriterLeavesBehindFollowsItsProfile) {
    struct Case {
        WriteFailure policy;
        bool raisesToHost;
        std::vector<std::string> dialogs;
        bool marksSent;
        bool fileKept;
    } cases[] = {
        {WriteFailure::Propagate, true, {}, false, false},
        // The records were complete, yet a writer that raised never marks the
        // payment sent, so its file goes: the bank would pay it unregistered.
        {WriteFailure::CloseValidateRethrow, true, {}, false, false},
        {WriteFailure::CloseValidateDrop, false, {"Arquivo " + path("PG151200.REM") + " gerado !"}, true, true},
    };
    for (const Case& c : cases) {
        sql("UPDATE TORVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL");
        fs::remove(path("PG151200.REM"));
        profile_.writeFailure = c.policy;
        profile_.writeRecords = [this](Generation& g) {
            writeRecords(g);
            throw std::runtime_error("depois do trailer");
        };
        platform::ui::ScriptedDialogs user;
        for (const std::string& d : c.dialogs) user.Expect(DialogKind::Information, d);
        bool raised = false;
        try {
            run();
        } catch (const std::runtime_error& e) {
            raised = std::string(e.what()) == "depois do trailer";
        }
        EXPECT_EQ(raised, c.raisesToHost);
        EXPECT_EQ(user.Verify(), "");
        EXPECT_EQ(fs::exists(path("PG151200.REM")), c.fileKept);
        EXPECT_EQ(situacao(), c.marksSent ? "E" : "A");
    }
}

// An amount the cents cannot hold, met while writing (a sum of the
// records), ends the run with no file under every policy.
TEST_F(Flow, AnAmountOutOfRangeWhileWritingLeavesNoFileUnderEveryPolicy) {
    for (WriteFailure policy :
         {WriteFailure::Propagate, WriteFailure::CloseValidateRethrow, WriteFailure::CloseValidateDrop}) {
        profile_.writeFailure = policy;
        profile_.writeRecords = [this](Generation& g) {
            writeRecords(g);
            ArquivoTextoRemessa.Write(std::to_string(platform::toCents(1e300)));
        };
        EXPECT_THROW(run(), platform::EValorForaDoLimite);
        EXPECT_TRUE(fs::is_empty(remessaDir()));
        EXPECT_TRUE(untouched());
    }
}

TEST_F(Flow, AnEmptyPaymentEndsQuietlyWhereItsWriterTestsIt) {
    sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO");
    sql("DELETE FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA");
    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    // Before the name: not even the missing directory is noticed.
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    profile_.emptyPaymentTest = EmptyPaymentTest::AfterFileName;
    dialogs_->Expect(DialogKind::Error, "É necessário parametrizar");
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);

    sql("UPDATE TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + remessaDirWindows() +
        "'");
    EXPECT_EQ(run(), RemittanceOutcome::Finished);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    // Without the test a header-and-trailer file would be marked sent with
    // nothing in it: the payment is logged and refused with the report.
    profile_.emptyPaymentTest = EmptyPaymentTest::None;
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_EQ(run(), RemittanceOutcome::Aborted);
    EXPECT_TRUE(fs::is_empty(remessaDir()));
    EXPECT_EQ(scalar("SELECT OBSERVACAO FROM TORVO_FIN.LOG_REMESSA_PAGFOR").toString(),
              "Pagamento 100 não tem títulos nem transferências a enviar!");
    EXPECT_TRUE(untouched());
}

TEST_F(Flow, TheFlagAndTheTotalsTakeTheWritersValues) {
    // ErroRemessa set before the report, the log emptied first, the writer's own total.
    sql("INSERT INTO TORVO_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "
        "VALUES (1, 1, 'antiga')");
    profile_.erroRemessaBeforeReport = true;
    ErroRemessa = 0;
    platform::host::THostEnviarPagamento envio(100);
    platform::host::THostConfirmacao senha(false);
    dialogs_->Expect(DialogKind::Information, "Envio do arquivo cancelado !");
    EXPECT_THROW(GeraRemessa(envio, senha, profile_), platform::ui::EAbort);
    EXPECT_EQ(ErroRemessa, 1);

    profile_.emptyLogFirst = true;
    profile_.valorTotalFromItems = false;
    profile_.beforeChecks = [](Generation& g) { g.Senha().SetValorTotalRemessa(400); };
    profile_.successSuffix = " gerado!";
    dialogs_->Expect(DialogKind::Information, "Arquivo " + path("PG151200.REM") + " gerado!");
    GeraRemessa(envio, senha, profile_);
    EXPECT_DOUBLE_EQ(senha.ValorTotalRemessa(), 400);
    EXPECT_DOUBLE_EQ(senha.SomaValoresRemessa(), 400);
}

}  // namespace
}  // namespace remittance
