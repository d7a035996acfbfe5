// The packet framer and the port's life through the scripted double: packets
// cut by start and stop strings across chunks, the framer reset at open and
// close, connection listeners, the set-up dialog, and the port maker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/ScriptedSerialPort.h"
#include "platform/ui/ComLed.h"

namespace platform::serial {
namespace {

// Feeds strings by hand to the packet framer and to a scripted port, and records what their
// callbacks report. The framer tests cut chunks into packets with start and stop strings; the port
// tests check that the same framer runs behind Receive and starts clean at each connection.
// Listeners, settings and LEDs are then checked through Open and Close. The last two tests cover
// helpers that replace the set-up dialog and the port maker only while they are in scope.
std::vector<std::string> frame(const std::string& start, const std::string& stop,
                               const std::vector<std::string>& chunks) {
    // A framer of its own for each call, so half a packet left by one case cannot leak into the
    // next.
    PacketFramer f;
    f.SetStartString(start);
    f.SetStopString(stop);
    std::vector<std::string> out;
    f.OnPacket = [&out](const std::string& p) { out.push_back(p); };
    // Overflows go into the same vector as packets, so a case also checks where in the sequence
    // the overflow was reported.
    f.OnOverflow = [&out] { out.push_back("<longo demais>"); };
    // Chunks go in one at a time because the framer must carry unfinished text from one Feed to
    // the next. A tail without its stop, such as "33" after "222\r\n", is not in the result.
    for (const std::string& c : chunks) f.Feed(c);
    return out;
}

const std::string CRLF = "\r\n";
const std::string STX_LT = "\x02<";
const std::string COLON_ETX = ":\x03";

TEST(PacketFramer, CutsPacketsByStartAndStop) {
    struct Case {
        const char* what;
        std::string start, stop;
        std::vector<std::string> chunks;
        // An empty list means no packet at all, while a list holding one empty string means a
        // packet with no bytes between its markers.
        std::vector<std::string> packets;
    };
    // With CR LF as the stop, "2379", "1234", "5\r" yields nothing; one more chunk "\n" completes
    // the stop and yields "237912345". With a start string, a second start inside an unfinished
    // packet begins again, so "<1" then "<2" gives only "2". The limit is 1024 bytes without the
    // markers: 1024 sevens pass, 1025 give one overflow report, and the same reading is not
    // reported again however many chunks follow.
    const std::vector<Case> cases = {
        {"code ended by CR LF", "", CRLF, {"  23791\r\n"}, {"  23791"}},
        {"code split across chunks", "", CRLF, {"2379", "1234", "5\r"}, {}},
        {"stop split across chunks", "", CRLF, {"2379", "1234", "5\r", "\n"}, {"237912345"}},
        {"two codes in one chunk", "", CRLF, {"111\r\n222\r\n33"}, {"111", "222"}},
        {"CR alone never ends a code", "", CRLF, {"111\r222\r"}, {}},
        {"empty packet", "", CRLF, {"\r\n"}, {""}},
        {"cheque line between its markers", STX_LT, COLON_ETX, {"\x02<23712345:\x03"}, {"23712345"}},
        {"noise before the start is dropped", STX_LT, COLON_ETX, {"xx\x03\x02<1:\x03"}, {"1"}},
        {"start split across chunks", STX_LT, COLON_ETX, {"noise\x02", "<12", ":", "\x03"}, {"12"}},
        {"noise between packets", STX_LT, COLON_ETX, {"\x02<1:\x03zz\x02<2:\x03"}, {"1", "2"}},
        {"no stop: every chunk", "", "", {"ab", "cd"}, {"ab", "cd"}},
        // A reading that lost its end gives way to the next good one.
        {"lost end, then a good packet", STX_LT, COLON_ETX, {"\x02<2371234", "\x02<2375678:\x03"}, {"2375678"}},
        {"lost end, in one chunk", STX_LT, COLON_ETX, {"\x02<1\x02<2:\x03"}, {"2"}},
        {"start split inside a packet", STX_LT, COLON_ETX, {"\x02<1\x02", "<2:\x03"}, {"2"}},
        // No reading is longer than 1 KB.
        {"1 KB is a reading",
         STX_LT,
         COLON_ETX,
         {"\x02<" + std::string(1024, '7') + ":\x03"},
         {std::string(1024, '7')}},
        {"over 1 KB with its end",
         STX_LT,
         COLON_ETX,
         {"\x02<" + std::string(1025, '7') + ":\x03\x02<9:\x03"},
         {"<longo demais>", "9"}},
        {"1 MB without an end, then a good packet",
         STX_LT,
         COLON_ETX,
         {"\x02<" + std::string(1 << 20, '7'), "77:\x03", "\x02<9:\x03"},
         {"<longo demais>", "9"}},
        {"1 MB without an end in chunks",
         "",
         CRLF,
         std::vector<std::string>(1024, std::string(1024, 'x')),
         {"<longo demais>"}},
        {"over 1 KB, its rest dropped up to its end",
         "",
         CRLF,
         {std::string(2000, 'x'), "yyy\r\n", "1\r\n"},
         {"<longo demais>", "1"}},
        {"a chunk over 1 KB without a stop string", "", "", {std::string(1025, 'x'), "ab"}, {"<longo demais>", "ab"}},
        // A good reading that starts while the one too long is being dropped
        // is read whole, its start string in one chunk or cut across two.
        {"a start while a reading too long is dropped",
         STX_LT,
         COLON_ETX,
         {"\x02<" + std::string(2000, '7'), "77\x02<9:\x03"},
         {"<longo demais>", "9"}},
        {"a start cut across chunks while dropping",
         STX_LT,
         COLON_ETX,
         {"\x02<" + std::string(2000, '7'), "77\x02", "<9:\x03"},
         {"<longo demais>", "9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame(c.start, c.stop, c.chunks), c.packets) << c.what;
    }
}

// Without the Reset the packet would be "23790001". The stop string must survive it, since the
// "\r\n" that follows still ends a packet.
TEST(PacketFramer, ResetDropsAHalfPacket) {
    PacketFramer f;
    f.SetStopString(CRLF);
    std::vector<std::string> out;
    f.OnPacket = [&out](const std::string& p) { out.push_back(p); };
    f.Feed("2379");
    f.Reset();
    f.Feed("0001\r\n");
    EXPECT_EQ(out, std::vector<std::string>{"0001"});
}

// Built anew for each test, with CR LF as the stop string. OnPacket holds a single handler, which
// a test may replace, while connection listeners add up.
struct PortFixture : ::testing::Test {
    ScriptedSerialPort port;
    std::vector<std::string> packets;
    std::vector<bool> events;
    PortFixture() {
        port.Packets().SetStopString(CRLF);
        port.Packets().OnPacket = [this](const std::string& p) { packets.push_back(p); };
        port.AddConnectionListener([this](bool on) { events.push_back(on); });
    }
};

// Three Open calls count as two opens and two Close calls as one, since a repeat on a port already
// in that state does nothing. Had "half" survived the close, the packet would read "halfcode".
TEST_F(PortFixture, OpenAndCloseAreToldOnceAndResetTheFramer) {
    port.Receive("lost\r\n");  // closed: dropped
    port.Open();
    port.Open();
    port.Receive("half");
    port.Close();
    port.Close();
    port.Open();
    port.Receive("code\r\n");
    EXPECT_EQ(packets, std::vector<std::string>{"code"});
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(port.Opened().size(), 2u);
    EXPECT_EQ(port.Closes(), 1);
}

TEST_F(PortFixture, AFailedOpenLeavesThePortClosedAndSilent) {
    port.FailOpens("Porta em uso: COM2");
    EXPECT_THROW(port.Open(), ESerialError);
    EXPECT_FALSE(port.Connected());
    // A failed open tells the listeners nothing, not even a false; the same port object can still
    // be opened later.
    EXPECT_TRUE(events.empty());
    port.AllowOpens();
    port.Open();
    EXPECT_TRUE(port.Connected());
}

TEST_F(PortFixture, SettingsAreThoseOfEachOpen) {
    port.SetPort("COM2");
    port.SetBaudRate(9600);
    port.SetDataBits(8);
    port.SetParity(Parity::None);
    port.SetStopBits(StopBits::One);
    port.Open();
    port.SetBaudRate(19200);  // takes effect at the next open
    port.Close();
    port.Open();
    ASSERT_EQ(port.Opened().size(), 2u);
    // Each open records its own copy of the settings, so the later change to 19200 does not alter
    // the first entry.
    EXPECT_EQ(port.Opened()[0].baudRate, 9600);
    EXPECT_EQ(port.Opened()[1].baudRate, 19200);
}

TEST_F(PortFixture, LightsFollowTheConnectionTogether) {
    platform::ui::TComLed a, b;
    // One list shared by both lights, so the order shows that both go on before either goes off.
    std::vector<platform::ui::TLedState> changes;
    for (platform::ui::TComLed* led : {&a, &b}) {
        led->OnChange = [&changes](platform::ui::TComponent*, platform::ui::TLedState s) { changes.push_back(s); };
        // The pointer is captured by value, because the loop variable is gone by the time the
        // listener runs.
        port.AddConnectionListener([led](bool on) { led->SetState(on ? platform::ui::lsOn : platform::ui::lsOff); });
    }
    port.Open();
    EXPECT_TRUE(a.Lit() && b.Lit());
    port.Close();
    EXPECT_FALSE(a.Lit() || b.Lit());
    EXPECT_EQ(changes, (std::vector<platform::ui::TLedState>{platform::ui::lsOn, platform::ui::lsOn,
                                                             platform::ui::lsOff, platform::ui::lsOff}));
}

TEST_F(PortFixture, ARemovedListenerIsNotTold) {
    int told = 0;
    const int id = port.AddConnectionListener([&told](bool) { ++told; });
    port.Open();
    // The id returned on adding is what removes the listener; only the open before this line is
    // counted.
    port.RemoveConnectionListener(id);
    port.Close();
    EXPECT_EQ(told, 1);
}

TEST_F(PortFixture, ThePacketHandlerMayCloseThePort) {
    // Both packets arrive in one chunk, so the close happens while "two" is still waiting in it.
    // The framer must bear being reset from inside its own callback and must not deliver the rest.
    port.Packets().OnPacket = [this](const std::string& p) {
        packets.push_back(p);
        port.Close();
    };
    port.Open();
    port.Receive("one\r\ntwo\r\n");
    EXPECT_EQ(packets, std::vector<std::string>{"one"});
    EXPECT_FALSE(port.Connected());
}

TEST(SetupDialog, ChosenSettingsHoldAndCancelKeepsThem) {
    ScriptedSerialPort port;
    port.SetBaudRate(9600);
    {
        // Scripted answers are used up in order: the first showing accepts, the second cancels,
        // and the third finds none left.
        ScriptedSetupDialog dialog;
        dialog.Accept([](SerialSettings& s) {
            s.port = "COM5";
            s.baudRate = 4800;
        });
        dialog.Cancel();
        EXPECT_TRUE(port.ShowSetupDialog());
        EXPECT_EQ(port.Settings().port, "COM5");
        EXPECT_EQ(port.Settings().baudRate, 4800);
        EXPECT_FALSE(port.ShowSetupDialog());
        EXPECT_EQ(port.Settings().baudRate, 4800);
        EXPECT_FALSE(port.ShowSetupDialog());  // not scripted: cancelled, counted
        EXPECT_EQ(dialog.Unexpected(), 1);
        ASSERT_EQ(dialog.Shown().size(), 3u);
        // Shown holds the settings as the dialog received them, so the first entry has 9600
        // although the user's answer then made it 4800.
        EXPECT_EQ(dialog.Shown()[0].baudRate, 9600);
        EXPECT_EQ(dialog.Shown()[1].baudRate, 4800);
    }
    // With no dialog in place the port says so.
    EXPECT_THROW(port.ShowSetupDialog(), ESerialError);
}

TEST(SerialPortMaker, ScriptedPortsStandInForDevicePortsWhileInPlace) {
    SerialSettings initial;
    initial.port = "COM2";
    initial.baudRate = 2400;
    {
        ScriptedSerialPorts ports;
        std::unique_ptr<SerialPort> p = NewSerialPort(initial);
        ASSERT_EQ(ports.Made().size(), 1u);
        EXPECT_EQ(&ports.Last(), p.get());
        EXPECT_EQ(p->Settings(), initial);
    }
    // Only made, never opened, so the machine needs no such device.
    std::unique_ptr<SerialPort> device = NewSerialPort(initial);
    EXPECT_EQ(dynamic_cast<ScriptedSerialPort*>(device.get()), nullptr);
    EXPECT_EQ(device->Settings(), initial);
}

}  // namespace
}  // namespace platform::serial
