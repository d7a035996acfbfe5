#include "platform/io/WindowsPath.h"

#include <cctype>
#include <cstdlib>

#include "platform/base/Utf8.h"

namespace platform::io {

namespace {

[[noreturn]] void refuse(const std::string& path) {
    throw EPathNotMapped("O caminho " + path +
                         " não corresponde a nenhum diretório desta estação. Verifique o diretório do arquivo de "
                         "remessa e a configuração TORVO_DRIVE_ROOTS.");
}

std::string withSlashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

}  // namespace

DriveRoots DriveRootsFromEnvironment() {
    DriveRoots roots;
    const char* setting = std::getenv("TORVO_DRIVE_ROOTS");
    if (setting && *setting) {
        std::string s = setting;
        std::size_t start = 0;
        while (start <= s.size()) {
            std::size_t end = s.find(';', start);
            if (end == std::string::npos) end = s.size();
            std::string item = s.substr(start, end - start);
            if (item.size() >= 3 && item[1] == '=' && std::isalpha(static_cast<unsigned char>(item[0])))
                roots[static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])))] = item.substr(2);
            start = end + 1;
        }
    }
    return roots;
}

namespace {

// A ".." step would lead out of the folder a root names.
bool climbsUp(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string MapWindowsPath(const std::string& path, const DriveRoots& roots) {
    if (climbsUp(path)) refuse(path);
    std::string local;
    if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/')) refuse(path);
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/')) {
        auto it = roots.find(static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
        if (it == roots.end() || it->second.empty()) refuse(path);
        std::string root = it->second;
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        local = root + withSlashes(path.substr(2));
    } else if (!path.empty() && path[0] == '/') {
        local = withSlashes(path);
    } else {
        refuse(path);
    }
    std::size_t slash = local.rfind('/');
    return local.substr(0, slash + 1) + platform::utf8::upperAscii(local.substr(slash + 1));
}

std::string FileNameWithoutExtension(const std::string& path) {
    std::string p = withSlashes(path);
    std::size_t slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace platform::io
