/*
 * Turns Windows paths into paths on this machine, using a table of drive letters and root folders.
 * DriveRootsFromEnvironment fills the table under upper-case letters, and MapWindowsPath looks
 * drives up the same way. MapWindowsPath works on the text and on the case of existing folders;
 * MapStoredWindowsPath calls it and then also resolves links, to check that the folder is still
 * under the drive's root. A path that cannot be mapped raises EPathNotMapped.
 */
#include "platform/io/WindowsPath.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Utf8.h"

namespace platform::io {

namespace {

// Being noreturn, it lets MapWindowsPath go on after a check without an else, as where it uses the
// iterator it has just tested.
[[noreturn]] void refuse(const std::string& path) {
    throw EPathNotMapped("O caminho " + path +
                         " não corresponde a nenhum diretório desta estação. Verifique o diretório do arquivo de "
                         "remessa e a configuração TORVO_DRIVE_ROOTS.");
}

// Replacing byte by byte is sound in UTF-8, where no byte of a multibyte character equals a
// backslash.
std::string withSlashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

}  // namespace

// Reads entries such as "c=/mnt/c;D=/srv/d" into 'C' and 'D'. Without the variable the table is
// empty, and a later entry for the same letter replaces an earlier one.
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
            // At least three characters, so "C=" with no folder is skipped, as is the empty item
            // after a final semicolon.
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
        // Only a whole step counts: "C:\a\..\b" is caught, "C:\a..b" is not.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

namespace {

// The folders under a drive's root as Windows finds them, without regard
// to case: "c:\pagfor" and "C:\PAGFOR" are one folder. A folder written
// exactly as it exists is taken as it is; one that exists under another
// case is taken as it exists; one that does not exist stays as written.
std::string foldersAsTheyExist(const std::string& root, const std::string& rest) {
    std::string out = root;
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = rest.find('/', start);
        // What follows the last slash is left as written here; MapWindowsPath puts it in upper
        // case.
        if (end == std::string::npos) return out + "/" + rest.substr(start);  // the file name
        std::string part = rest.substr(start, end - start);
        if (!part.empty()) {
            std::error_code ec;
            // The exact name is tried first, so where "Pagfor" and "PAGFOR" both exist, the one
            // written wins and the folder is not listed.
            if (!std::filesystem::is_directory(out + "/" + part, ec)) {
                const std::string wanted = platform::utf8::upperAscii(part);
                for (std::filesystem::directory_iterator it(out.empty() ? "/" : out, ec), last; !ec && it != last;
                     it.increment(ec)) {
                    const std::string name = it->path().filename().string();
                    if (platform::utf8::upperAscii(name) == wanted && it->is_directory(ec)) {
                        part = name;
                        break;
                    }
                }
            }
        }
        // Each step is added in the case found, so the next one is looked up inside the real
        // folder.
        out += "/" + part;
        start = end + 1;
    }
    return out + "/";
}

}  // namespace

// With C at "/mnt/c/" and a folder PAGFOR there, "c:\pagfor\pg01.rem" becomes
// "/mnt/c/PAGFOR/PG01.REM".
std::string MapWindowsPath(const std::string& path, const DriveRoots& roots) {
    if (climbsUp(path)) refuse(path);
    std::string local;
    // Two leading separators name a network share, which has no drive letter to look up.
    if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/')) refuse(path);
    // The separator after the colon is required: "C:x.rem" is relative to the drive's current
    // folder, unknown here, and is refused.
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/')) {
        auto it = roots.find(static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
        if (it == roots.end() || it->second.empty()) refuse(path);
        std::string root = it->second;
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        std::string rest = withSlashes(path.substr(3));
        local = foldersAsTheyExist(root, rest);
    } else if (!path.empty() && path[0] == '/') {
        // Already a local path: its folders keep their case and no root is applied.
        local = withSlashes(path);
    } else {
        refuse(path);
    }
    std::size_t slash = local.rfind('/');
    // Both branches above leave at least one slash, so the split always finds one, and a path
    // ending in a slash gets an empty file name.
    return local.substr(0, slash + 1) + platform::utf8::upperAscii(local.substr(slash + 1));
}

std::string MapStoredWindowsPath(const std::string& path, const DriveRoots& roots) {
    // Comes before the mapping because MapWindowsPath would accept such a path as local.
    if (!path.empty() && path[0] == '/')
        throw EPathNotMapped("O caminho " + path +
                             " gravado no banco de dados é um caminho local desta estação, não um caminho do Windows. "
                             "Informe o diretório do arquivo de remessa com a unidade (por exemplo C:\\PAGFOR\\), "
                             "que a configuração TORVO_DRIVE_ROOTS mapeia.");
    const std::string local = MapWindowsPath(path, roots);
    // The drive is known: MapWindowsPath maps nothing else.
    const std::string root = roots.at(static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
    namespace fs = std::filesystem;
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and accepts a remainder that does
    // not, so a folder not yet made can still be checked.
    const fs::path raiz = fs::weakly_canonical(root, ec);
    const fs::path pasta = fs::path(local).parent_path();
    const fs::path resolvida = ec ? fs::path() : fs::weakly_canonical(pasta, ec);
    // With the root at "/mnt/c", "/mnt/c/PAGFOR" gives "PAGFOR" and passes, while a link leading
    // to "/srv/x" gives "../../srv/x" and is refused. The root itself gives "." and passes.
    const fs::path relativa = resolvida.lexically_relative(raiz);
    if (ec || relativa.empty() || *relativa.begin() == "..")
        throw EPathNotMapped("A pasta " + pasta.string() + " do caminho " + path + " leva para " +
                             (ec ? std::string("um lugar que não pôde ser verificado") : resolvida.string()) +
                             ", fora da raiz " + root + " da unidade " + path.substr(0, 2) +
                             ". Nenhum arquivo foi gravado; corrija a pasta ou o vínculo.");
    // The mapped path is returned, not the resolved one.
    return local;
}

std::string FileNameWithoutExtension(const std::string& path) {
    std::string p = withSlashes(path);
    std::size_t slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    // Cuts at the last dot only: "C:\PAGFOR\PG01.A.REM" gives "PG01.A", and ".REM" gives an empty
    // name.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace platform::io
