#pragma once
// The serial port of tests: opens and closes as told, records the settings of
// each open, and hands to the framer whatever the test says the reader sent.
#include <optional>
#include <string>
#include <vector>

#include "platform/serial/SerialPort.h"

namespace platform::serial {

class ScriptedSerialPort : public SerialPort {
public:
    explicit ScriptedSerialPort(SerialSettings initial = {}) : SerialPort(std::move(initial)) {}

    // While set, every open fails with this text, as a missing or busy port.
    void FailOpens(std::string reason) { failure_ = std::move(reason); }
    void AllowOpens() { failure_.reset(); }

    // Bytes as the device sent them, in chunks as they came; dropped while
    // the port is closed.
    void Receive(std::string_view bytes) { Deliver(bytes); }
    // The device goes away while open, as an unplugged reader.
    void Unplug(const std::string& reason) { Lose(reason); }

    // The settings of each successful open, in order.
    const std::vector<SerialSettings>& Opened() const { return opened_; }
    int Closes() const { return closes_; }

protected:
    void DoOpen(const SerialSettings& settings) override {
        if (failure_) throw ESerialError(*failure_);
        opened_.push_back(settings);
    }
    void DoClose() override { ++closes_; }

private:
    std::optional<std::string> failure_;
    std::vector<SerialSettings> opened_;
    int closes_ = 0;
};

// Puts scripted ports in place of the device ports for as long as it lives;
// keeps a pointer to each port made (the screen that asked owns it).
class ScriptedSerialPorts {
public:
    ScriptedSerialPorts()
        : previous_(SetSerialPortMaker([this](const SerialSettings& initial) {
              auto port = std::make_unique<ScriptedSerialPort>(initial);
              made_.push_back(port.get());
              return port;
          })) {}
    ~ScriptedSerialPorts() { SetSerialPortMaker(std::move(previous_)); }
    ScriptedSerialPorts(const ScriptedSerialPorts&) = delete;
    ScriptedSerialPorts& operator=(const ScriptedSerialPorts&) = delete;

    const std::vector<ScriptedSerialPort*>& Made() const { return made_; }
    ScriptedSerialPort& Last() const { return *made_.at(made_.size() - 1); }

private:
    SerialPortMaker previous_;
    std::vector<ScriptedSerialPort*> made_;
};

}  // namespace platform::serial
