#include "platform/serial/PortMap.h"

#include <cctype>
#include <cstdlib>

#include "platform/serial/SerialPort.h"

namespace platform::serial {

namespace {

// n of "COMn" or "LPTn", 1 to 256, written without leading zeros; 0 otherwise.
int portNumber(const std::string& name, const char* prefix) {
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, prefix) != 0 || name[3] == '0') return 0;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n <= 256 ? n : 0;
}

// A host or printer name of a share: letters, digits, "-", "_" and ".".
bool shareWord(const std::string& w) {
    if (w.empty() || w.size() > 80) return false;
    bool named = false;
    for (char c : w) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            named = true;
        else if (c != '-' && c != '_' && c != '.')
            return false;
    }
    return named;
}

// Letters in capitals (a share's name knows no case), digits as they are,
// and each "-", "." and "_" as "_" and its code in hexadecimal: no two names
// share a variable, and "__" can only be the separator.
std::string variableWord(const std::string& w) {
    std::string out;
    for (char c : w) {
        if (c == '-')
            out += "_2D";
        else if (c == '.')
            out += "_2E";
        else if (c == '_')
            out += "_5F";
        else
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string PortMapVariable(const std::string& name) {
    if (const int n = portNumber(name, "COM")) return "TORVO_COM" + std::to_string(n);
    if (const int n = portNumber(name, "LPT")) return "TORVO_LPT" + std::to_string(n);
    // "\\host\printer"
    if (name.size() > 2 && name[0] == '\\' && name[1] == '\\') {
        const std::size_t sep = name.find('\\', 2);
        if (sep == std::string::npos) return {};
        const std::string host = name.substr(2, sep - 2);
        const std::string printer = name.substr(sep + 1);
        if (!shareWord(host) || !shareWord(printer)) return {};
        return "TORVO_SHARE_" + variableWord(host) + "__" + variableWord(printer);
    }
    return {};
}

std::optional<std::string> MappedPort(const std::string& name) {
    const std::string variable = PortMapVariable(name);
    if (variable.empty()) return std::nullopt;
    const char* mapped = std::getenv(variable.c_str());
    if (!mapped || !*mapped) return std::nullopt;
    if (mapped[0] != '/') throw ESerialError("Caminho da porta inválido em " + variable + ": " + mapped);
    return std::string(mapped);
}

}  // namespace platform::serial
