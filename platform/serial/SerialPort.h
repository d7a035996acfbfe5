#pragma once
// A serial port as the screens use it: settings, open and close, connection
// events, the port's own set-up dialog, and the packet framer fed by what the
// port receives. Received bytes reach the framer on the thread that pumps the
// port (the user-interface thread); the port keeps no thread of its own.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/SerialSettings.h"

namespace platform::serial {

// A port that cannot be opened (missing, in use, refused name or settings).
class ESerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits received text into packets: what lies between a start string and a
// stop string, both left out. With no start string a packet is everything up
// to the stop string; with no stop string every chunk received is a packet.
// A start string inside a packet starts it again (the one before lost its
// end). No reading is longer than kMaxPacket bytes: a packet that grows past
// it is dropped and told through OnOverflow.
class PacketFramer {
public:
    static constexpr std::size_t kMaxPacket = 1024;

    void SetStartString(std::string start);
    void SetStopString(std::string stop);
    const std::string& StartString() const { return start_; }
    const std::string& StopString() const { return stop_; }

    void Feed(std::string_view bytes);
    // Drops a packet begun but not ended.
    void Reset();

    std::function<void(const std::string& packet)> OnPacket;
    std::function<void()> OnOverflow;

private:
    std::string start_;
    std::string stop_;
    std::string buffer_;
    bool inPacket_ = false;
    bool dropping_ = false;  // past the bound, waiting for the reading's end
};

class SerialPort {
public:
    explicit SerialPort(SerialSettings initial = {});
    virtual ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool Connected() const { return connected_; }
    // Raises ESerialError; the port stays closed then. Opening an open port
    // does nothing.
    void Open();
    void Close();

    // Settings changed while the port is open take effect at the next open.
    const SerialSettings& Settings() const { return settings_; }
    void SetSettings(const SerialSettings& settings) { settings_ = settings; }
    void SetPort(std::string port) { settings_.port = std::move(port); }
    void SetBaudRate(int baud) { settings_.baudRate = baud; }
    void SetDataBits(int bits) { settings_.dataBits = bits; }
    void SetStopBits(StopBits stop) { settings_.stopBits = stop; }
    void SetParity(Parity parity) { settings_.parity = parity; }
    void SetFlowControl(FlowControl flow) { ApplyFlowControl(settings_, flow); }

    // The port's own set-up dialog over the current settings; true when the
    // user confirmed, and the settings are then the ones chosen. Raises
    // ESerialError when no dialog is installed.
    bool ShowSetupDialog();

    // Told after each open (true) and close (false); a listener may be added
    // for each light or hint that follows the port.
    int AddConnectionListener(std::function<void(bool connected)> listener);
    void RemoveConnectionListener(int id);

    // The framer the received bytes go through; reset at open and close.
    PacketFramer& Packets() { return packets_; }

    // Told when the device went away while open (unplugged, a read error or
    // a hang-up), after the port has been closed and its listeners told.
    std::function<void(const std::string& reason)> OnLost;

protected:
    // The device failed while open: the port closes and OnLost is told.
    void Lose(const std::string& reason);
    // Opens the device with these settings or raises ESerialError.
    virtual void DoOpen(const SerialSettings& settings) = 0;
    virtual void DoClose() = 0;
    // Hands received bytes to the framer; ignored while closed.
    void Deliver(std::string_view bytes);

private:
    void notify(bool connected);

    SerialSettings settings_;
    bool connected_ = false;
    PacketFramer packets_;
    struct Listener {
        int id;
        std::function<void(bool)> fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

// The set-up dialog every port shows. Headless programs and tests install
// a ScriptedSetupDialog; the previous dialog is put back when it goes.
using SetupDialog = std::function<bool(SerialSettings& settings)>;
SetupDialog SetSetupDialog(SetupDialog dialog);

// Scripted answers to the set-up dialog, in order. A showing with no answer
// left is recorded in Unexpected() and cancelled.
class ScriptedSetupDialog {
public:
    ScriptedSetupDialog();
    ~ScriptedSetupDialog();
    ScriptedSetupDialog(const ScriptedSetupDialog&) = delete;
    ScriptedSetupDialog& operator=(const ScriptedSetupDialog&) = delete;

    // The user changes the settings shown and confirms.
    void Accept(std::function<void(SerialSettings&)> choose);
    void Cancel();

    // The settings each showing started from.
    const std::vector<SerialSettings>& Shown() const { return shown_; }
    int Unexpected() const { return unexpected_; }
    bool Exhausted() const { return answers_.empty(); }

private:
    bool show(SerialSettings& settings);

    SetupDialog previous_;
    std::vector<std::function<void(SerialSettings&)>> answers_;  // empty function: cancel
    std::vector<SerialSettings> shown_;
    int unexpected_ = 0;
};

// The ports screens create: the Linux device port unless a test or host put
// another maker in place. Returns the former maker.
using SerialPortMaker = std::function<std::unique_ptr<SerialPort>(const SerialSettings& initial)>;
SerialPortMaker SetSerialPortMaker(SerialPortMaker maker);
std::unique_ptr<SerialPort> NewSerialPort(const SerialSettings& initial);

}  // namespace platform::serial
