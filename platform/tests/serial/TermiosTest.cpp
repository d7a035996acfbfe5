// The Linux port on a pseudo-terminal pair: the settings as the kernel holds
// them afterwards, packets written on the other side arriving through the
// pump, settings and names refused, and the device kept to one port.
#include <asm/termbits.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/serial/LinuxSerialPort.h"
#include "platform/tests/io/EnvVar.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

namespace platform::serial {
namespace {

using platform::testing::EnvVar;

// Runs the Linux port against a pseudo-terminal: the port opens the slave side as COM7 and the
// test plays the device on the master side. Opening is checked by reading the terminal settings
// back through a second descriptor. Bytes written to the master reach the packet handler only when
// the ports are pumped, either directly or by the application's message loop. Tests without the
// fixture check the translation of settings into terminal flags and of port names into device
// paths.
class PtyPair : public ::testing::Test {
protected:
    void SetUp() override {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        // The slave cannot be opened until access is granted and the pair is unlocked, so both
        // come before its name is used.
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        char name[128];
        ASSERT_EQ(::ptsname_r(master_, name, sizeof name), 0);
        slave_ = name;
        // Maps COM7 to this slave, whose number differs from run to run, so the tests can use a
        // fixed port name.
        com_ = std::make_unique<EnvVar>("TORVO_COM7", slave_);
    }
    void TearDown() override {
        com_.reset();
        // Also runs when SetUp failed part way, and after the hang-up test has closed the master
        // itself; in both cases -1 means there is nothing to close.
        if (master_ >= 0) ::close(master_);
    }

    // The slave's settings as the kernel keeps them.
    termios2 readBack() const {
        termios2 t{};
        // O_NONBLOCK keeps the open from waiting for a carrier.
        const int fd = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // EXPECT is used because a fatal assertion cannot return from a function that has a
        // result.
        EXPECT_GE(fd, 0);
        // termios2 carries the speed as a plain number, which is needed for rates such as 14400
        // that have no B constant.
        EXPECT_EQ(::ioctl(fd, TCGETS2, &t), 0);
        ::close(fd);
        return t;
    }
    void send(const std::string& bytes) const {
        // A short write counts as a failure. The assertion leaves only this helper, so the calling
        // test goes on after it.
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    static SerialSettings com7(int baud = 9600, int dataBits = 8) {
        SerialSettings s;
        s.port = "COM7";
        s.baudRate = baud;
        s.dataBits = dataBits;
        return s;
    }
    // Pumps until nothing more arrives within a short wait.
    static void pumpAll() {
        // One send may arrive in several reads, so the loop goes on until a call handles nothing.
        // The last call therefore always waits its full time.
        while (PumpSerialPorts(200) > 0) {}
    }

    int master_ = -1;
    std::string slave_;
    std::unique_ptr<EnvVar> com_;
};

TEST_F(PtyPair, OpensAt9600EightNoneOneAndReadsNothingElseIntoTheBytes) {
    LinuxSerialPort port(com7());
    port.Open();
    EXPECT_EQ(port.DevicePath(), slave_);
    const termios2 t = readBack();
    EXPECT_EQ(t.c_cflag & CBAUD, static_cast<tcflag_t>(B9600));
    EXPECT_EQ(t.c_ospeed, 9600u);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    // Without canonical mode, bytes arrive without waiting for a line end; without echo, they are
    // not sent back to the device.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    // ICRNL would turn each CR into LF, and a "\r\n" stop string would never match. IXON would
    // swallow the XON and XOFF bytes as flow control.
    EXPECT_EQ(t.c_iflag & (ICRNL | IXON | IXOFF), 0u);
}

TEST_F(PtyPair, APacketFromTheOtherSideArrivesThroughThePump) {
    LinuxSerialPort port(com7());
    port.Packets().SetStopString("\r\n");
    std::vector<std::string> packets;
    port.Packets().OnPacket = [&packets](const std::string& p) { packets.push_back(p); };
    port.Open();
    // Nothing has been sent, so a pump with no wait returns at once with zero.
    EXPECT_EQ(PumpSerialPorts(0), 0u);

    send("  2379");
    pumpAll();
    EXPECT_TRUE(packets.empty());
    // The literal is cut in two because a hex escape takes every hex digit that follows: written
    // together, "\x03" and "0001" would be read as one escape. The first packet joins both sends,
    // "  2379" and "1000".
    send(
        "1000\r\n\x03"
        "0001\r\n");
    pumpAll();
    EXPECT_EQ(packets, (std::vector<std::string>{"  23791000",
                                                 "\x03"
                                                 "0001"}));

    // Bytes that come while the port is closed are not read by anyone.
    port.Close();
    send("late\r\n");
    EXPECT_EQ(PumpSerialPorts(50), 0u);
    EXPECT_EQ(packets.size(), 2u);
}

TEST_F(PtyPair, AHangUpOfTheOtherSideClosesThePortAndTellsWhy) {
    LinuxSerialPort port(com7());
    port.Packets().SetStopString("\r\n");
    std::vector<std::string> packets, lost;
    std::vector<bool> lights;
    port.Packets().OnPacket = [&packets](const std::string& p) { packets.push_back(p); };
    port.AddConnectionListener([&lights](bool on) { lights.push_back(on); });
    port.OnLost = [&lost](const std::string& why) { lost.push_back(why); };
    port.Open();
    send("0001\r\n");
    pumpAll();
    EXPECT_EQ(packets, std::vector<std::string>{"0001"});
    ::close(master_);  // the device goes away
    // Keeps TearDown from closing the same number again, which by then could belong to another
    // descriptor.
    master_ = -1;
    // The test never calls Close; it is the pump that notices the hang-up and closes the port.
    pumpAll();
    // The port is closed once, its lights told.
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(lights, (std::vector<bool>{true, false}));
    // The loss is told once, although pumpAll may call the pump several times.
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(PumpSerialPorts(0), 0u);
}

struct FlagCase {
    const char* what;
    SerialSettings settings;
    tcflag_t cflag;  // under SizeParityStop
    // Compared in full against the computed flags, but only in its XON/XOFF bits on the real
    // device.
    tcflag_t iflag;
    unsigned speed;
};

// The control bits a case spells out in full. CREAD and CLOCAL lie outside this mask and have
// their own check.
constexpr tcflag_t SizeParityStop = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD;

std::vector<FlagCase> flagCases() {
    const auto with = [](int baud, int bits, Parity parity, StopBits stop) {
        SerialSettings s;
        s.port = "COM7";
        s.baudRate = baud;
        s.dataBits = bits;
        s.parity = parity;
        s.stopBits = stop;
        return s;
    };
    SerialSettings hardware = with(9600, 8, Parity::None, StopBits::One);
    ApplyFlowControl(hardware, FlowControl::Hardware);
    SerialSettings software = with(9600, 8, Parity::None, StopBits::One);
    ApplyFlowControl(software, FlowControl::Software);
    // 14400 has no B constant, so it takes BOTHER and the number itself goes in the speed. Mark
    // and space parity both use CMSPAR, with PARODD for mark and without it for space. Each case
    // with parity also expects INPCK. There is no flag for 1.5 stop bits: it is CSTOPB together
    // with 5 data bits.
    return {
        {"9600 8N1", with(9600, 8, Parity::None, StopBits::One), CS8 | B9600, 0, 9600},
        {"14400 through BOTHER", with(14400, 8, Parity::None, StopBits::One), CS8 | BOTHER, 0, 14400},
        {"2400 7 even", with(2400, 7, Parity::Even, StopBits::One), CS7 | PARENB | B2400, INPCK, 2400},
        {"19200 7 odd 2", with(19200, 7, Parity::Odd, StopBits::Two), CS7 | PARENB | PARODD | CSTOPB | B19200, INPCK,
         19200},
        {"mark parity", with(4800, 7, Parity::Mark, StopBits::One), CS7 | PARENB | PARODD | CMSPAR | B4800, INPCK,
         4800},
        {"space parity", with(38400, 6, Parity::Space, StopBits::One), CS6 | PARENB | CMSPAR | B38400, INPCK, 38400},
        {"1.5 stop bits with 5 data bits", with(9600, 5, Parity::None, StopBits::OnePointFive), CS5 | CSTOPB | B9600, 0,
         9600},
        {"hardware flow", hardware, CS8 | CRTSCTS | B9600, 0, 9600},
        {"software flow", software, CS8 | B9600, IXON | IXOFF, 9600},
    };
}

TEST(TerminalFlags, EachSettingHasItsFlags) {
    for (const FlagCase& c : flagCases()) {
        const TerminalFlags f = TerminalFlagsFor(c.settings);
        EXPECT_EQ(f.cflag & SizeParityStop, c.cflag) << c.what;
        // CREAD enables the receiver and CLOCAL ignores the modem control lines, so every
        // combination of settings needs both.
        EXPECT_EQ(f.cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL)) << c.what;
        EXPECT_EQ(f.iflag, c.iflag) << c.what;
        EXPECT_EQ(f.speed, c.speed) << c.what;
    }
}

TEST_F(PtyPair, TheDeviceHoldsTheSettingsAfterOpen) {
    // A pseudo-terminal forces 8 data bits and clears the parity switch; the
    // rest reads back as set.
    constexpr tcflag_t kept = PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD;
    for (const FlagCase& c : flagCases()) {
        LinuxSerialPort port(c.settings);
        port.Open();
        const termios2 t = readBack();
        EXPECT_EQ(t.c_cflag & kept, c.cflag & kept) << c.what;
        EXPECT_EQ(t.c_ospeed, c.speed) << c.what;
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), c.iflag & (IXON | IXOFF)) << c.what;
        // The next case opens the same slave, and a device held by one port refuses another.
        port.Close();
    }
}

TEST_F(PtyPair, SettingsTheDeviceCannotHonourFailTheOpen) {
    std::vector<SerialSettings> refused;
    // 1.5 stop bits exist only with 5 data bits, so the three other sizes must be refused.
    for (int bits : {6, 7, 8}) {
        SerialSettings s = com7(9600, bits);
        s.stopBits = StopBits::OnePointFive;
        refused.push_back(s);
    }
    refused.push_back(com7(9600, 9));
    // Zero is no usable speed; in termios B0 means hang up.
    refused.push_back(com7(0));
    for (const SerialSettings& s : refused) {
        LinuxSerialPort port(s);
        EXPECT_THROW(port.Open(), ESerialError) << s.dataBits << " bits";
        EXPECT_FALSE(port.Connected());
        // The failure must leave no descriptor behind, or the device would stay taken.
        EXPECT_EQ(port.Descriptor(), -1);
    }
    // Nothing was left holding the device.
    LinuxSerialPort port(com7());
    EXPECT_NO_THROW(port.Open());
}

// Two port objects may name the same device; the conflict shows at Open, not at construction, and
// ends when the first one closes.
TEST_F(PtyPair, ASecondOpenOfTheSameDeviceFailsUntilTheFirstCloses) {
    LinuxSerialPort first(com7());
    LinuxSerialPort second(com7());
    first.Open();
    try {
        second.Open();
        // Reached only if the second open did not throw.
        ADD_FAILURE() << "second open succeeded";
    } catch (const ESerialError& e) {
        // The text tells a busy device from the other reasons that raise the same exception type.
        EXPECT_NE(std::string(e.what()).find("em uso"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(second.Connected());
    first.Close();
    EXPECT_NO_THROW(second.Open());
}

TEST(SerialPortNames, OnlyComNamesAndTerminalPathsAreAccepted) {
    struct Case {
        std::string name;
        std::string device;  // "" when refused
    };
    // COMn becomes /dev/ttyS with n - 1, for n from 1 to 256: COM3 gives ttyS2. The name must
    // match exactly, so lower case, a leading zero or a trailing blank is refused. A reader row's
    // "com3 " is copied to the port as stored and would therefore fail here. A path must begin
    // with /dev/tty, have more after it and not climb out with "..".
    const std::vector<Case> cases = {
        // clang-format off
        {"COM1", "/dev/ttyS0"},       {"COM3", "/dev/ttyS2"},     {"COM256", "/dev/ttyS255"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyS1", "/dev/ttyS1"},
        {"COM0", ""},    {"COM03", ""},   {"COM257", ""},  {"com3", ""},     {"COM3 ", ""},
        {"COM", ""},     {"COM3a", ""},   {"../x", ""},    {"/dev/null", ""}, {"/dev/tty", ""},
        {"/dev/tty/../sda", ""},          {"/dev/ttyS0/../../etc/passwd", ""}, {"/dev/tty..", ""},
        {"", ""},        {"ttyS0", ""},   {"/tmp/ttyS0", ""},
        // clang-format on
    };
    for (const Case& c : cases) {
        if (c.device.empty()) {
            EXPECT_THROW(ResolveSerialPortName(c.name), ESerialError) << c.name;
        } else {
            EXPECT_EQ(ResolveSerialPortName(c.name), c.device) << c.name;
        }
    }
    {
        // The variable replaces the numbering for its own port only: COM4 still counts to ttyS3.
        EnvVar mapped("TORVO_COM3", "/dev/ttyUSB1");
        EXPECT_EQ(ResolveSerialPortName("COM3"), "/dev/ttyUSB1");
        EXPECT_EQ(ResolveSerialPortName("COM4"), "/dev/ttyS3");
    }
    // A mapped value must be an absolute device path too; the same name without /dev/ is refused.
    EnvVar relative("TORVO_COM3", "ttyUSB1");
    EXPECT_THROW(ResolveSerialPortName("COM3"), ESerialError);
}

TEST(SerialPortNames, AMappedPathMustBeATerminal) {
    // The process id keeps test runs at the same time from sharing the file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("torvo_not_a_port_" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is tried.
    std::ofstream(file) << "x";
    // A character device that is no terminal, a plain file and a path that does not exist: all
    // three must fail.
    for (const std::string& target : {std::string("/dev/null"), file.string(), std::string("/nonexistent/ttyS9")}) {
        EnvVar mapped("TORVO_COM9", target);
        SerialSettings s;
        s.port = "COM9";
        // Construction takes the name unchecked; the refusal comes from Open.
        LinuxSerialPort port(s);
        EXPECT_THROW(port.Open(), ESerialError) << target;
        EXPECT_FALSE(port.Connected()) << target;
    }
    std::filesystem::remove(file);
}

// A screen shown modally gets what its port receives while the user works in
// it: each turn of the modal loop pumps the ports.
TEST_F(PtyPair, TheModalLoopDeliversWhatThePortReceived) {
    // The application object is shared by the whole process, so the test resets it before and
    // after.
    ui::Application().Reset();
    std::vector<std::string> packets;
    {
        ui::ScriptedDialogs script;
        LinuxSerialPort port(com7());
        port.Packets().SetStopString("\r\n");
        port.Packets().OnPacket = [&](const std::string& p) {
            // Recorded before the throw, so "falha" counts as delivered even though its handler
            // failed.
            packets.push_back(p);
            // A packet handler that fails reaches the error handler, not
            // the loop.
            if (p == "falha") throw std::runtime_error("falha no pacote");
        };
        std::vector<std::string> errors;
        ui::Application().OnException = [&](ui::TComponent*, const std::exception& e) { errors.push_back(e.what()); };
        port.Open();
        ui::TForm* form = ui::Create<ui::TForm>(&ui::Application(), "F_Leitura");
        // Registered before ShowModal, which runs it under the matching form name.
        script.OnModal("F_Leitura", [&](ui::TForm& f) {
            send("2379");
            ::usleep(20000);
            ui::Application().ProcessMessages();
            EXPECT_TRUE(packets.empty());
            // Finishes the pending "2379" as "23790001" and adds a packet whose handler throws,
            // all in one write. The exception must end in OnException and leave both the loop and
            // the port working.
            send("0001\r\nfalha\r\n");
            ::usleep(20000);
            ui::Application().ProcessMessages();
            EXPECT_EQ(packets, (std::vector<std::string>{"23790001", "falha"}));
            EXPECT_EQ(errors, std::vector<std::string>{"falha no pacote"});
            // Ends the modal showing, so that ShowModal below returns.
            f.Close();
        });
        form->ShowModal();
        EXPECT_EQ(script.Verify(), "");
        // A closed port reads nothing more.
        port.Close();
        send("9999\r\n");
        ui::Application().ProcessMessages();
        EXPECT_EQ(packets.size(), 2u);
    }
    ui::Application().Reset();
}

}  // namespace
}  // namespace platform::serial
