/*
 * Turns what a device sends into packets and its state into events. A derived class passes bytes
 * to Deliver, which feeds the framer while the port is open; Open and Close reset the framer, so
 * no half-read packet crosses from one connection to the next, and tell the listeners last. The
 * set-up dialog and the port maker sit in two program-wide slots whose setters hand back the
 * former value, so that a test can restore it.
 */
#include "platform/serial/SerialPort.h"

#include <algorithm>
#include <utility>

#include "platform/serial/LinuxSerialPort.h"

namespace platform::serial {

void PacketFramer::SetStartString(std::string start) {
    start_ = std::move(start);
    Reset();
}

void PacketFramer::SetStopString(std::string stop) {
    stop_ = std::move(stop);
    Reset();
}

void PacketFramer::Reset() {
    buffer_.clear();
    inPacket_ = false;
    dropping_ = false;
}

// Erases up to the first of the strings, and past it; answers which was
// found (0 none, keeping what may be the first part of one cut across two
// chunks, 1 the first, 2 the second). An empty string is never found.
static int skipTo(std::string& buffer, const std::string& a, const std::string& b) {
    const std::size_t atA = a.empty() ? std::string::npos : buffer.find(a);
    const std::size_t atB = b.empty() ? std::string::npos : buffer.find(b);
    if (atA == std::string::npos && atB == std::string::npos) {
        // An unfinished match is at most one byte shorter than the longer string: with "AB" and
        // "XYZ" the last 2 bytes stay. The callers pass at least one string that is not empty, so
        // the subtraction cannot wrap.
        const std::size_t keep = std::min(buffer.size(), std::max(a.size(), b.size()) - 1);
        buffer.erase(0, buffer.size() - keep);
        return 0;
    }
    if (atB == std::string::npos || (atA != std::string::npos && atA <= atB)) {
        buffer.erase(0, atA + a.size());
        return 1;
    }
    buffer.erase(0, atB + b.size());
    return 2;
}

void PacketFramer::Feed(std::string_view bytes) {
    buffer_.append(bytes);
    // A chunk may hold several packets or part of one. Each turn settles one piece; a return keeps
    // the rest, with the flags, for the next chunk.
    while (!buffer_.empty()) {
        if (dropping_) {
            // The rest of a reading too long to be one, up to its end or to
            // the start of the next.
            const int found = skipTo(buffer_, start_, stop_);
            if (found == 0) return;
            dropping_ = false;
            inPacket_ = found == 1;
            continue;
        }
        if (!inPacket_ && !start_.empty()) {
            if (skipTo(buffer_, start_, {}) == 0) return;
        }
        inPacket_ = true;
        std::string packet;
        if (stop_.empty()) {
            packet = std::move(buffer_);
            buffer_.clear();
        } else {
            const std::size_t end = buffer_.find(stop_);
            // A start before the end: the reading before it lost its end,
            // and the new one is read from there.
            const std::size_t again = start_.empty() ? std::string::npos : buffer_.find(start_);
            // Strictly before: when both strings are the same, the two positions are equal and the
            // match counts as the end, so "|A|" gives "A".
            if (again != std::string::npos && again < end) {
                buffer_.erase(0, again + start_.size());
                continue;
            }
            // A packet of 1024 bytes may still lack part of its stop string: with a 2-byte stop,
            // 1025 bytes wait, and 1026 without a stop are dropped.
            if (end == std::string::npos && buffer_.size() < kMaxPacket + stop_.size()) return;
            if (end == std::string::npos || end > kMaxPacket) {
                inPacket_ = false;
                dropping_ = true;
                if (OnOverflow) OnOverflow();
                continue;
            }
            packet = buffer_.substr(0, end);
            buffer_.erase(0, end + stop_.size());
        }
        // Settled before the callbacks run: one that closes the port or sets a new string empties
        // the buffer, which ends the loop.
        inPacket_ = false;
        if (packet.size() > kMaxPacket) {
            if (OnOverflow) OnOverflow();
            continue;
        }
        if (OnPacket) OnPacket(packet);
    }
}

SerialPort::SerialPort(SerialSettings initial) : settings_(std::move(initial)) {}

SerialPort::~SerialPort() = default;

void SerialPort::Open() {
    if (connected_) return;
    // Throws before any state changes, so a failed open tells no listener.
    DoOpen(settings_);
    packets_.Reset();
    connected_ = true;
    notify(true);
}

void SerialPort::Close() {
    if (!connected_) return;
    DoClose();
    connected_ = false;
    packets_.Reset();
    notify(false);
}

void SerialPort::Lose(const std::string& reason) {
    if (!connected_) return;
    Close();
    if (OnLost) OnLost(reason);
}

void SerialPort::Deliver(std::string_view bytes) {
    if (connected_ && !bytes.empty()) packets_.Feed(bytes);
}

int SerialPort::AddConnectionListener(std::function<void(bool)> listener) {
    listeners_.push_back({nextListener_, std::move(listener)});
    return nextListener_++;
}

void SerialPort::RemoveConnectionListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Runs over a copy: a listener removed during the round is still told in it, and one added waits
// for the next event.
void SerialPort::notify(bool connected) {
    // A listener may add or remove listeners while it runs.
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
        if (l.fn) l.fn(connected);
}

namespace {

SetupDialog& setupDialog() {
    static SetupDialog dialog;
    return dialog;
}

SerialPortMaker& portMaker() {
    static SerialPortMaker maker;
    return maker;
}

}  // namespace

SetupDialog SetSetupDialog(SetupDialog dialog) { return std::exchange(setupDialog(), std::move(dialog)); }

bool SerialPort::ShowSetupDialog() {
    const SetupDialog dialog = setupDialog();
    if (!dialog) throw ESerialError("Não há diálogo de configuração da porta serial.");
    SerialSettings chosen = settings_;
    if (!dialog(chosen)) return false;
    settings_ = chosen;
    return true;
}

ScriptedSetupDialog::ScriptedSetupDialog() : previous_(SetSetupDialog([this](SerialSettings& s) { return show(s); })) {}

ScriptedSetupDialog::~ScriptedSetupDialog() { SetSetupDialog(std::move(previous_)); }

void ScriptedSetupDialog::Accept(std::function<void(SerialSettings&)> choose) {
    // An empty function stands for cancel, so accepting without changes is stored as one that does
    // nothing.
    answers_.push_back(choose ? std::move(choose) : [](SerialSettings&) {});
}

void ScriptedSetupDialog::Cancel() { answers_.push_back({}); }

bool ScriptedSetupDialog::show(SerialSettings& settings) {
    shown_.push_back(settings);
    if (answers_.empty()) {
        ++unexpected_;
        return false;
    }
    // Taken off the queue before it runs, so an answer may itself queue more.
    auto answer = std::move(answers_.front());
    answers_.erase(answers_.begin());
    if (!answer) return false;
    answer(settings);
    return true;
}

SerialPortMaker SetSerialPortMaker(SerialPortMaker maker) { return std::exchange(portMaker(), std::move(maker)); }

std::unique_ptr<SerialPort> NewSerialPort(const SerialSettings& initial) {
    if (const SerialPortMaker& maker = portMaker()) return maker(initial);
    return std::make_unique<LinuxSerialPort>(initial);
}

}  // namespace platform::serial
