#include <gtest/gtest.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/io/Cp1252File.h"
#include "platform/printing/DotMatrix.h"
#include "platform/printing/RawPrinter.h"
#include "platform/tests/io/EnvVar.h"
#include "platform/tests/io/FileSizeLimit.h"
#include "platform/tests/printing/FifoReader.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

using namespace platform::printing;

namespace {

namespace fs = std::filesystem;
using platform::testing::FifoReader;
using platform::testing::Watchdog;

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("torvo_printing_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        platform::ui::Application().SetDialogs(&dialogs_);
    }
    void TearDown() override {
        platform::ui::Application().SetDialogs(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    platform::ui::ScriptedDialogs dialogs_;
};

TEST_F(PrintingTest, KeepsTheCallLogAndRendersEachPageAsAGrid) {
    TDotMatrix p;
    p.SetPageLines(4);
    p.SetPageColumns(20);
    p.Open();
    p.Print(1, 3, "ABC");
    p.Print(2, 1, "Ação", kBold | kCpi12);
    p.NewPage();
    p.Print(4, 18, "XY", kCpi20);
    dialogs_.ExpectPrint().Accept();
    EXPECT_TRUE(p.SetupDialog());
    p.Close();
    EXPECT_EQ(p.Log(), (std::vector<std::string>{"PageLines 4", "PageColumns 20", "Open", "Print 1,3 \"ABC\"",
                                                 "Print 2,1 [bold 12cpi] \"Ação\"", "NewPage",
                                                 "Print 4,18 [20cpi] \"XY\"", "SetupDialog confirmed", "Close"}));
    EXPECT_EQ(p.Grid(0), (std::vector<std::string>{"  ABC", "Ação", "", ""}));
    EXPECT_EQ(p.Grid(1), (std::vector<std::string>{"", "", "", "                 XY"}));
    EXPECT_FALSE(p.IsOpen());
}

TEST_F(PrintingTest, SettingsAreRefusedWhileTheJobIsOpenAndPrintsWithoutOne) {
    TDotMatrix p;
    EXPECT_THROW(p.Print(1, 1, "x"), EDotMatrixError);
    p.Open();
    EXPECT_THROW(p.SetPageLines(10), EDotMatrixError);
    EXPECT_THROW(p.SetLinesPerInch(6), EDotMatrixError);
    p.Close();
    EXPECT_THROW(p.SetLinesPerInch(7), EDotMatrixError);
    EXPECT_THROW(p.SetStandardCpi(17), EDotMatrixError);
}

TEST_F(PrintingTest, ACancelledSetUpAnswersFalse) {
    TDotMatrix p;
    p.Open();
    dialogs_.ExpectPrint().Cancel();
    EXPECT_FALSE(p.SetupDialog());
    EXPECT_EQ(p.Log().back(), "SetupDialog cancelled");
}

// One page of 32 lines at 8 lpi, 12 cpi standard: a bold 12 cpi text at
// column 62, a 20 cpi line at column 3, an accented plain text at column 1.
TEST_F(PrintingTest, EscpPageByteForByte) {
    TDotMatrix p;
    p.SetPageLines(32);
    p.SetPageColumns(82);
    p.SetStandardCpi(12);
    p.SetLinesPerInch(8);
    p.Open();
    p.Print(3, 62, "10/01/2025", kBold | kCpi12);
    p.Print(7, 1, "Ação");
    p.Print(21, 3, "CLIENTE", kCpi20);
    p.Close();
    const std::string E = "\x1b";
    std::string expected = E + "@" + E + "0" + E + "M";
    auto crlf = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\r\n";
        return s;
    };
    expected += crlf(2);
    // column 62 at 12 cpi: 61 columns of 5/60 inch = 305 = 0x131.
    expected += E + "$" + std::string{'\x31', '\x01'} + E + "E" + E + "M" + "10/01/2025" + E + "M" + E + "F" + "\r\n";
    expected += crlf(3);
    expected += E + "$" + std::string{'\0', '\0'} + "A\xE7\xE3o" + "\r\n";
    expected += crlf(13);
    expected += E + "$" + std::string{'\x0a', '\0'} + E + "M" + "\x0f" + "CLIENTE" + "\x12" + E + "M" + "\r\n";
    expected += crlf(11);
    ASSERT_EQ(p.Jobs().size(), 1u);
    EXPECT_EQ(p.Jobs()[0], expected);
}

TEST_F(PrintingTest, TheDeviceReceivesTheJobsInOrder) {
    std::string device = (dir_ / "impressora.prn").string();
    std::ofstream(device).close();
    TDotMatrix p;
    p.SetPageLines(1);
    p.SetDevice(device);
    p.Open();
    p.Print(1, 1, "um");
    p.Close();
    SendBytes(device, "dois");
    EXPECT_EQ(platform::io::ReadBytes(device), p.Jobs()[0] + "dois");
}

TEST_F(PrintingTest, AFailingDeviceRaisesTheSystemsReason) {
    const std::string cheio = (dir_ / "cheio.prn").string();
    std::ofstream(cheio).close();
    try {
        platform::testing::FileSizeLimit limite(4);
        SendBytes(cheio, "0123456789");
        FAIL() << "no error";
    } catch (const EPrinterError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Erro ao enviar para a impressora " + cheio + ": o arquivo excede o tamanho permitido");
    }
    TDotMatrix p;
    p.SetDevice((dir_ / "falta" / "prn").string());
    EXPECT_THROW(p.Open(), EPrinterError);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_THROW(SendFile((dir_ / "x.prn").string(), (dir_ / "none.txt").string()), EPrinterError);
}

// The environment's device setting, cleared while it lives.
class NoDeviceSetting {
public:
    NoDeviceSetting() {
        if (const char* d = std::getenv(kPrinterDeviceVariable)) saved_ = d;
        ::unsetenv(kPrinterDeviceVariable);
        SetPrinterDevice("");
    }
    ~NoDeviceSetting() {
        if (!saved_.empty()) ::setenv(kPrinterDeviceVariable, saved_.c_str(), 1);
        SetPrinterDevice("");
    }

private:
    std::string saved_;
};

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EPrinterError& e) {
        return e.what();
    }
    return "";
}

// A device path of the test's own that fails every write: its folder holds a
// link to /dev/full.
std::string fullDevice(const std::filesystem::path& dir) {
    const auto link = dir / "cheia.prn";
    std::filesystem::create_symlink("/dev/full", link);
    return link.string();
}

TEST_F(PrintingTest, EachDeviceProblemIsRefusedNamingTheDeviceAndNothingIsCreated) {
    NoDeviceSetting noSetting;
    const std::string recording = (dir_ / "impressora.prn").string();
    std::ofstream(recording).close();
    const std::string missing = (dir_ / "lp0").string();
    const std::string full = fullDevice(dir_);
    struct Case {
        const char* what;
        std::string device, error;
    } cases[] = {
        {"the recording device", recording, ""},
        {"no device set", "", "Nenhuma impressora configurada para esta estação (TORVO_PRINTER_DEVICE)."},
        {"a path that does not exist", missing,
         "Erro ao enviar para a impressora " + missing + ": o dispositivo não existe"},
        {"a device that refuses every write", full,
         "Erro ao enviar para a impressora " + full + ": não há espaço livre no disco"},
        {"a folder", dir_.string(), "Erro ao enviar para a impressora " + dir_.string() + ": o caminho é uma pasta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPrinterDevice(c.device);
        const std::string opened = errorOf([] { RequirePrinterDevice(); });
        // Only the device that cannot take bytes at all is refused up front.
        EXPECT_EQ(opened, c.device == full ? "" : c.error);
        EXPECT_EQ(errorOf([&] { SendBytes(c.device, "job"); }), c.error);
        TDotMatrix p;
        p.SetDevice(c.device);
        const std::string job = errorOf([&] {
            p.Open();
            p.Print(1, 1, "x");
            p.Close();
        });
        EXPECT_EQ(job, c.device.empty() ? "" : c.error) << "a component without a device only keeps its jobs";
        EXPECT_FALSE(p.IsOpen());
        // A job that did not go is not counted as sent.
        EXPECT_EQ(p.Jobs().size(), job.empty() ? 1u : 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(platform::io::ReadBytes(recording).substr(0, 3), "job");
}

// A file standing for the printer on a disk that fills in the middle of a
// job: the job is refused and cut away again, the jobs before it stay whole.
TEST_F(PrintingTest, AShortWriteIsAFailureAndLeavesNoPartOfTheJob) {
    const std::string device = (dir_ / "curto.prn").string();
    std::ofstream(device) << "trabalho anterior";
    {
        platform::testing::FileSizeLimit limit(23);
        EXPECT_EQ(errorOf([&] { SendBytes(device, "0123456789"); }),
                  "Erro ao enviar para a impressora " + device + ": o arquivo excede o tamanho permitido");
    }
    EXPECT_EQ(platform::io::ReadBytes(device), "trabalho anterior");
}

TEST_F(PrintingTest, ADiscardedJobIsNotSentAndANewOneOpens) {
    const std::string device = (dir_ / "impressora.prn").string();
    std::ofstream(device).close();
    TDotMatrix p;
    p.SetDevice(device);
    p.Open();
    p.Print(1, 1, "meio");
    p.Discard();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_TRUE(p.Jobs().empty());
    EXPECT_EQ(platform::io::ReadBytes(device), "");
    p.Open();
    p.Close();
    EXPECT_EQ(p.Jobs().size(), 1u);
}

TEST_F(PrintingTest, ControlBytesInATextArePrintedAsBlanksAndListedToTheUser) {
    TDotMatrix p;
    p.SetPageLines(2);
    p.Open();
    p.Print(1, 2, "AÇ\rB\nC");
    p.NewPage();
    p.Print(2, 1,
            "\x1b"
            "D\x0c\x7f",
            kBold);
    dialogs_.Expect(platform::ui::DialogKind::Warning,
                    "Caracteres substituídos na impressão:\r"
                    "Página 1, linha 1, coluna 4: U+000D gravado como espaço\r"
                    "Página 1, linha 1, coluna 6: U+000A gravado como espaço\r"
                    "Página 2, linha 2, coluna 1: U+001B gravado como espaço\r"
                    "Página 2, linha 2, coluna 3: U+000C gravado como espaço\r"
                    "Página 2, linha 2, coluna 4: U+007F gravado como espaço");
    p.Close();
    EXPECT_EQ(dialogs_.Verify(), "");
    EXPECT_EQ(p.Grid(0)[0], " AÇ B C");
    EXPECT_EQ(p.Log()[2], "Print 1,2 \"AÇ B C\"");
    EXPECT_EQ(p.Replacements().size(), 5u);
    // The stream's own codes stay; the texts carry none.
    const std::string& job = p.Jobs()[0];
    EXPECT_NE(job.find("A\xC7 B C\r\n"), std::string::npos);
    EXPECT_NE(job.find("\x1b"
                       "E D  \x1b"
                       "F"),
              std::string::npos);
    EXPECT_EQ(job.find('\x0c'), std::string::npos);
    EXPECT_EQ(job.find('\x7f'), std::string::npos);
}

// A printer reached through a FIFO, as a print server or a shared port reads
// it: a reader that goes away in the middle of a job, a reader that takes one
// job and leaves, and nobody reading at all. The process must live through
// each, tell the user, and count nothing as printed that did not go.

class FifoDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("torvo_fifo_device_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fifo_ = dir_ / "impressora.fifo";
        ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
        platform::ui::Application().SetDialogs(&dialogs_);
    }
    void TearDown() override {
        platform::ui::Application().SetDialogs(nullptr);
        SetPrinterDevice("");
        fs::remove_all(dir_);
    }
    fs::path dir_, fifo_;
    platform::ui::ScriptedDialogs dialogs_;
};

// The job fills the pipe and waits; the reader takes 100 bytes and leaves
// while the write is under way, so the kernel answers the part it put in
// the pipe and raises SIGPIPE, whose default ends the process.
TEST_F(FifoDeviceTest, AReaderLeavingMidJobIsADeviceErrorAndTheJobIsNotCounted) {
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &before), 0);
    ASSERT_EQ(before.sa_handler, SIG_DFL) << "the default kills the process: the case that matters";
    const std::string job(200 * 1024, 'x');
    const std::string gone = "Erro ao enviar para a impressora " + fifo_.string() +
                             ": a conexão com a impressora foi encerrada durante a impressão";
    platform::testing::EnvVar port("TORVO_SHARE_CAIXA__TSP", fifo_.string());
    // Each route counts a job as printed only once it has gone whole.
    std::size_t printed = 0;
    TDotMatrix matrix;
    matrix.SetDevice(fifo_.string());
    matrix.SetPageLines(1);
    struct Route {
        const char* what;
        std::function<void()> print;
    } routes[] = {
        {"the workstation's device",
         [&] {
             SendBytes(fifo_.string(), job);
             ++printed;
         }},
        {"the dot-matrix component",
         [&] {
             matrix.Open();
             for (int page = 0; page < 2000; ++page) {
                 matrix.Print(1, 1, std::string(100, 'x'));
                 matrix.NewPage();
             }
             matrix.Close();
             printed += matrix.Jobs().size();
         }},
        {"the cheque printer's port",
         [&] {
             RawPrinterPort p("\\\\caixa\\tsp");
             p.Write(job);
             p.Close();
             ++printed;
         }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        Watchdog watchdog(60);
        FifoReader reader(fifo_, 100);
        EXPECT_EQ(errorOf(r.print), gone);
        EXPECT_EQ(reader.Taken().size(), 100u);
        sigset_t pending, mask;
        ::sigpending(&pending);
        EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no signal left waiting";
        ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        EXPECT_EQ(sigismember(&mask, SIGPIPE), 0) << "the thread's mask restored";
    }
    EXPECT_EQ(printed, 0u) << "nothing counted as printed";
    EXPECT_TRUE(matrix.Jobs().empty());
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

// A SIGPIPE the host's thread had blocked and waiting before the job belongs
// to the host: the job sent to a device must leave it waiting, and take back
// only a signal its own write raised.
TEST_F(PrintingTest, ASignalWaitingBeforeTheJobIsLeftForTheHost) {
    const std::string device = (dir_ / "impressora.prn").string();
    std::ofstream(device).close();
    sigset_t pipe, previous, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &pipe, &previous), 0);
    ASSERT_EQ(::pthread_kill(::pthread_self(), SIGPIPE), 0);
    SendBytes(device, "job");
    sigpending(&pending);
    const bool stillWaiting = sigismember(&pending, SIGPIPE) == 1;
    // Taken here so that restoring the mask does not end the test.
    const timespec now{0, 0};
    while (sigismember(&pending, SIGPIPE) == 1) {
        sigtimedwait(&pipe, nullptr, &now);
        sigpending(&pending);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    EXPECT_TRUE(stillWaiting) << "the host's signal was taken by the job";
    EXPECT_EQ(platform::io::ReadBytes(device), "job");
}

// The device is checked before anything is numbered and written to after:
// a reader that takes one job gets it whole from the one open, and the next
// check, with nobody reading, is refused at once instead of waiting.
TEST_F(FifoDeviceTest, AReaderOfOneJobGetsItAndNobodyReadingIsRefusedAtOnce) {
    Watchdog watchdog(60);
    SetPrinterDevice(fifo_.string());
    const std::string notReady =
        "Erro ao enviar para a impressora " + fifo_.string() + ": o dispositivo não está pronto";
    EXPECT_EQ(errorOf([] { RequirePrinterDevice(); }), notReady) << "nobody reads yet";
    {
        FifoReader reader(fifo_, 0);
        const std::string device = RequirePrinterDevice();
        SendBytes(device, "primeiro trabalho");
        EXPECT_EQ(reader.Taken(), "primeiro trabalho");
    }
    EXPECT_EQ(errorOf([] { RequirePrinterDevice(); }), notReady) << "the reader left with its job";
    {
        FifoReader reader(fifo_, 0);
        TDotMatrix p;
        p.SetDevice(fifo_.string());
        p.SetPageLines(1);
        p.Open();
        p.Print(1, 1, "boleto");
        p.Close();
        EXPECT_EQ(reader.Taken(), p.Jobs().at(0));
    }
    TDotMatrix p;
    p.SetDevice(fifo_.string());
    EXPECT_EQ(errorOf([&] { p.Open(); }), notReady);
    EXPECT_FALSE(p.IsOpen());
    platform::testing::EnvVar port("TORVO_LPT2", fifo_.string());
    EXPECT_EQ(errorOf([] { RawPrinterPort("LPT2"); }), notReady);
}

}  // namespace
