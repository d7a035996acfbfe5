// The cheque printers' platform: the port map that gives a Windows port
// name its device, the raw port a stream is written through, the driver
// interfaces with their recording double, and the paper forms.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pthread.h>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/printing/ChequeDrivers.h"
#include "platform/printing/RawPrinter.h"
#include "platform/tests/io/EnvVar.h"
#include "platform/serial/PortMap.h"
#include "platform/serial/SerialPort.h"

using namespace platform::printing;
namespace fs = std::filesystem;

namespace {

using platform::testing::EnvVar;

// Gives each test an empty directory for the files and FIFOs that stand for printers. The process
// id in its name keeps test programs running at the same time apart.
class ChequePortTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("torvo_cheque_port_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // Tests in one process reuse the same directory name, and two of them create "tsp.fifo": left
    // behind, the first would make the second mkfifo fail.
    void TearDown() override { fs::remove_all(dir_); }
    // Reads the bytes unchanged; a file that cannot be opened also comes back as an empty string.
    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST(PrinterPortMap, NamesTheVariableOfEachWindowsPortForm) {
    struct Case {
        std::string name, variable;
    };
    // In a share name, letters become capitals, another accepted character becomes an underscore
    // and its two hex digits, and a double underscore joins host and share. So "A_" with "B" gives
    // A_5F__B, while "A" with "_B" gives A___5FB. An empty answer means the name is no accepted
    // port form: numbers start at 1 without leading zeros, and a share needs exactly a host and
    // one name.
    for (const Case& c : std::vector<Case>{
             {"COM1", "TORVO_COM1"},
             {"LPT1", "TORVO_LPT1"},
             {"LPT256", "TORVO_LPT256"},
             {"\\\\caixa-01\\cheques.tsp", "TORVO_SHARE_CAIXA_2D01__CHEQUES_2ETSP"},
             {"\\\\caixa_01\\cheques-tsp", "TORVO_SHARE_CAIXA_5F01__CHEQUES_2DTSP"},
             // Two shares never meet in one variable.
             {"\\\\A_\\B", "TORVO_SHARE_A_5F__B"},
             {"\\\\A\\_B", "TORVO_SHARE_A___5FB"},
             {"\\\\Caixa\\Bema", "TORVO_SHARE_CAIXA__BEMA"},
             {"lpt1", ""},
             {"LPT0", ""},
             {"LPT01", ""},
             {"LPT1:", ""},
             {"PRN", ""},
             {"\\\\host", ""},
             {"\\\\host\\", ""},
             {"\\\\host\\a\\b", ""},
             {"\\\\ho st\\p", ""},
             {"\\\\..\\..", ""},
             {"/tmp/x", ""},
             {"", ""},
         })
        EXPECT_EQ(platform::serial::PortMapVariable(c.name), c.variable) << c.name;
}

TEST_F(ChequePortTest, AnUnmappedPortIsRefusedAndNothingIsCreated) {
    const fs::path here = fs::current_path();
    // Working from the empty directory means that a port name wrongly opened as a relative file
    // would leave that file where the last check looks.
    fs::current_path(dir_);
    // A "COMn" follows the same rule: no guess at the first terminals.
    for (const char* port : {"LPT1", "COM1", "COM2", "\\\\caixa\\cheque", "PRN", "lpt1", "cheque.prn"}) {
        try {
            RawPrinterPort p(port);
            // Reached only if the constructor did not throw. The try block is used in place of
            // EXPECT_THROW because the message is compared too.
            ADD_FAILURE() << port << " opened " << p.Device();
        } catch (const EPrinterError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Porta de impressão " + std::string(port) + " não configurada nesta estação. Verifique!");
        }
    }
    // A relative mapping maps nothing.
    {
        EnvVar relative("TORVO_LPT2", "cheque.prn");
        EXPECT_THROW(RawPrinterPort("LPT2"), EPrinterError);
    }
    // A mapped device that does not exist is not made.
    EnvVar missing("TORVO_LPT3", (dir_ / "nao_existe.prn").string());
    // Here the port is configured, so the complaint must be about the device and not about the
    // missing configuration.
    try {
        RawPrinterPort p("LPT3");
        ADD_FAILURE() << "opened";
    } catch (const EPrinterError& e) {
        EXPECT_NE(std::string(e.what()).find("o dispositivo não existe"), std::string::npos) << e.what();
    }
    // The working directory belongs to the whole process, so it is put back before TearDown
    // removes the directory.
    fs::current_path(here);
    EXPECT_TRUE(fs::is_empty(dir_)) << "no file made for a port";
}

TEST_F(ChequePortTest, WritesEachCommandAtOnceThroughAFifo) {
    const fs::path fifo = dir_ / "tsp.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EnvVar mapped("TORVO_SHARE_CAIXA__TSP", fifo.string());
    // Nobody reading: refused at once, not waited for.
    EXPECT_THROW(RawPrinterPort("\\\\caixa\\tsp"), EPrinterError);
    // Opening the read end without O_NONBLOCK would wait for a writer, and this same thread is the
    // one that opens it next.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RawPrinterPort port("\\\\caixa\\tsp");
    EXPECT_EQ(port.Device(), fifo.string());
    port.Write("\x1b@");
    char buf[16] = {};
    // Unbuffered: the first command is in the FIFO before the next is written.
    EXPECT_EQ(::read(reader, buf, sizeof buf), 2);
    EXPECT_EQ(std::string(buf, 2), "\x1b@");
    // The literal is split because a hex escape takes every hex digit after it: joined, the D and
    // the figures would become part of the escape. The command is 8 bytes: ESC, D and six digits.
    port.Write(
        "\x1b"
        "D050324");
    // A second Close must do no harm, and the bytes already written stay readable because the
    // reader still holds the FIFO open.
    port.Close();
    port.Close();
    EXPECT_EQ(::read(reader, buf, sizeof buf), 8);
    ::close(reader);
}

// The reader of a FIFO standing for the port goes away while a command is
// written: the write fails as any device failure does, and no SIGPIPE
// reaches the process, whose handling of it stays as it was.
TEST_F(ChequePortTest, AReaderGoneMidJobIsADeviceErrorAndNoSignal) {
    const fs::path fifo = dir_ / "tsp.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EnvVar mapped("TORVO_LPT4", fifo.string());
    struct sigaction before {};
    // With a null new action, sigaction only reports the current handling, to be compared after
    // the failed write.
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &before), 0);
    ASSERT_EQ(before.sa_handler, SIG_DFL) << "the default kills the process: the case that matters";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    try {
        RawPrinterPort port("LPT4");
        port.Write("\x1b@");
        ::close(reader);
        // With the only reader closed, this write gets EPIPE, which would normally come with a
        // SIGPIPE.
        port.Write(
            "\x1b"
            "NFULANO$");
        ADD_FAILURE() << "written with nobody reading";
    } catch (const EPrinterError& e) {
        // The message names the mapped device, not the port name "LPT4" that was asked for.
        EXPECT_EQ(std::string(e.what()), "Erro ao enviar para a impressora " + fifo.string() +
                                             ": a conexão com a impressora foi encerrada durante a impressão");
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    // Blocking SIGPIPE around a write leaves the signal pending, and it would strike once
    // unblocked. Both sets are therefore checked: nothing may be waiting, and the signal may not
    // be left blocked.
    sigset_t pending, mask;
    ::sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no signal left waiting";
    ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_EQ(sigismember(&mask, SIGPIPE), 0) << "the thread's mask restored";
}

TEST_F(ChequePortTest, AFileStandingForThePortHoldsTheLastJobOnly) {
    const fs::path file = dir_ / "lpt1.prn";
    // The old content is longer than the new job on purpose: without truncation its tail would
    // follow "ABC".
    std::ofstream(file) << "an earlier job, longer than the next";
    EnvVar mapped("TORVO_LPT1", file.string());
    {
        RawPrinterPort port("LPT1");
        port.Write("ABC");
        port.Close();
    }
    EXPECT_EQ(slurp(file), "ABC");
}

TEST_F(ChequePortTest, AFailingWriteRaisesAndClosesThePort) {
    // On Linux, /dev/full opens normally but refuses each write as if the disk were full, so the
    // failure comes from Write and not from the constructor.
    EnvVar mapped("TORVO_LPT9", "/dev/full");
    RawPrinterPort port("LPT9");
    try {
        port.Write("\x1b@");
        ADD_FAILURE() << "written to /dev/full";
    } catch (const EPrinterError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos) << e.what();
    }
    EXPECT_THROW(port.Write("x"), EPrinterError) << "the port is closed after a failure";
}

TEST(ChequeDrivers, WithoutADriverLibraryEveryCallFindsNoPrinter) {
    EXPECT_EQ(BematechDriver().Bematech_DP_IniciaPorta("COM1"), 0);
    EXPECT_EQ(BematechDriver().Bematech_DP_ImprimeCheque("237", "1,00", "X", "Y", "010124", ""), 0);
    EXPECT_EQ(SchalterDriver().cmdsSendValor("00000000000100"), 0);
}

TEST(ChequeDrivers, TheRecordingDoubleKeepsTheCallsAndAnswersFromItsScript) {
    {
        RecordingChequeDrivers drivers;
        // Scripted answers belong to one function name and are used up in order, one per call. The
        // three cheque calls below get -2, -3 and then 1, the answer once the script has run out
        // or where none was given.
        drivers.Answer("Bematech_DP_ImprimeCheque", {-2, -3});
        EXPECT_EQ(BematechDriver().Bematech_DP_IniciaPorta("COM2"), 1);
        EXPECT_EQ(BematechDriver().Bematech_DP_ImprimeCheque("001", "1,00", "A", "B", "010124", ""), -2);
        EXPECT_EQ(BematechDriver().Bematech_DP_ImprimeCheque("001", "1,00", "A", "B", "010124", ""), -3);
        EXPECT_EQ(BematechDriver().Bematech_DP_ImprimeCheque("001", "1,00", "A", "B", "010124", ""), 1);
        EXPECT_EQ(SchalterDriver().cmdsSendDate(0, "10", "04", "24"), 1);
        // An ASSERT, since the next lines index the list. Arguments are recorded as text, so the
        // integer 0 is kept as "0".
        ASSERT_EQ(drivers.Calls().size(), 5u);
        EXPECT_EQ(drivers.Calls()[0], (RecordingChequeDrivers::Call{"Bematech_DP_IniciaPorta", {"COM2"}}));
        EXPECT_EQ(drivers.Calls()[4], (RecordingChequeDrivers::Call{"cmdsSendDate", {"0", "10", "04", "24"}}));
    }
    // The double answers only while its object lives; leaving the block brings back the driver
    // that answers 0.
    EXPECT_EQ(BematechDriver().Bematech_DP_IniciaPorta("COM1"), 0) << "the absent printer is back";
}

TEST(PaperForms, TheSameNameTwiceLeavesOneFormOfTheLaterSizeSelected) {
    // The device is a setting shared by the whole process, so it is kept here and put back once
    // the workstation's own printer object has been checked.
    const std::string device = PrinterDevice();
    SetPrinterDevice("");
    EXPECT_EQ(DefaultPrinterForms(), nullptr);
    DefineFormularioPapel("Custom", 18, 18);  // no printer known: nothing happens
    // With a device, the workstation's printer object records the form.
    SetPrinterDevice("/dev/null");
    ASSERT_NE(DefaultPrinterForms(), nullptr);
    DefineFormularioPapel("Custom", 18, 18);
    auto* workstation = dynamic_cast<MemoryPrinterForms*>(DefaultPrinterForms());
    ASSERT_NE(workstation, nullptr);
    EXPECT_EQ(workstation->SelectedName(), "Custom");
    SetPrinterDevice(device);
    MemoryPrinterForms printer;
    printer.AddForm({"A4", 210000, 297000, false});
    // From here DefineFormularioPapel works on the local printer. The previous object must be
    // restored before this one goes out of scope, or the default would point to a destroyed
    // object.
    PrinterForms* previous = SetDefaultPrinterForms(&printer);
    DefineFormularioPapel("Custom", 18, 18);
    EXPECT_EQ(printer.SelectedName(), "Custom");
    // Paper sizes are numbered from 1 in list order: A4 is 1 and the new form is 2.
    EXPECT_EQ(printer.SelectedPaperSize(), 2);
    DefineFormularioPapel("Custom", 21, 10);
    ASSERT_EQ(printer.Forms().size(), 2u);
    // Defining the name again replaces the 18 by 18 form, so the list still holds two. Sizes are
    // stored multiplied by 10000: 21 by 10 becomes 210000 by 100000.
    EXPECT_EQ(printer.Forms()[1], (PaperForm{"Custom", 210000, 100000, true}));
    EXPECT_EQ(printer.SelectedName(), "Custom");
    EXPECT_EQ(printer.SelectedPaperSize(), 2) << "the form's place at the end of the list";
    // A refused registration raises the system's text and selects nothing.
    printer.RefuseNextAdd("Acesso negado.");
    try {
        DefineFormularioPapel("Recibo", 10, 10);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Acesso negado.");
    }
    // The failed registration must leave the earlier selection as it was.
    EXPECT_EQ(printer.SelectedName(), "Custom");
    SetDefaultPrinterForms(previous);
}

}  // namespace
