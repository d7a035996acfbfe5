/*
 * Reads a chosen file, writes a private copy of an attachment and starts the program that shows
 * it. The copy's path, as returned by the temporary folder's Write, is what ProgramOpenWith::Open
 * takes. System call failures become exceptions with a Portuguese text, in most cases followed by
 * the system's reason.
 */
#include "platform/io/AttachmentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform::io {

namespace {

[[noreturn]] void falha(const std::string& texto, int erro) {
    throw std::runtime_error(texto + " (" + std::strerror(erro) + ")");
}

// Owns a descriptor and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same number twice. A negative value stands for a failed open
// and is not closed.
class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

EAttachmentName::EAttachmentName() : std::runtime_error("Nome de arquivo do anexo inválido!") {}

std::string AttachmentFileName(const std::string& name) {
    // Both separators count on any system: "C:\docs\nota.pdf" gives "nota.pdf", while "pasta/"
    // gives an empty name and "a/.." gives "..", both refused below.
    const std::size_t corte = name.find_last_of("/\\");
    std::string nome = corte == std::string::npos ? name : name.substr(corte + 1);
    if (nome.empty() || nome == "." || nome == "..") throw EAttachmentName();
    return nome;
}

std::string LocalFileReader::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) falha("Não foi possível ler o arquivo \"" + path + "\"", errno);
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) falha("Não foi possível ler o arquivo \"" + path + "\"", errno);
    return out.str();
}

PrivateTemporaryFolder::PrivateTemporaryFolder(std::string base) : base_(std::move(base)) {
    if (base_.empty()) base_ = std::filesystem::temp_directory_path().string();
}

// The effective user id keeps users apart under a shared base: with base "/tmp" and id 1000 the
// folder is "/tmp/torvo-anexos-1000". Write compares the owner with the same id.
std::string PrivateTemporaryFolder::Folder() const {
    return (std::filesystem::path(base_) / ("torvo-anexos-" + std::to_string(::geteuid()))).string();
}

std::string PrivateTemporaryFolder::Write(const std::string& name, const std::string& bytes) {
    // Reduced again here, so the calls relative to the folder below get a bare name whatever the
    // caller passed.
    const std::string nome = AttachmentFileName(name);
    const std::string pasta = Folder();
    // An existing entry is accepted for now; the open and the owner check below decide whether it
    // can be used.
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST)
        falha("Não foi possível criar a pasta \"" + pasta + "\"", errno);
    // Opened without following a link, then checked: a folder planted by
    // another user, or left open to others, is never written into.
    Descritor dir(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) falha("Não foi possível abrir a pasta \"" + pasta + "\"", errno);
    struct stat st {};
    // Asked of the descriptor, not the path, so the folder checked is the very one written into
    // even if the path changes meanwhile.
    if (::fstat(dir.get(), &st) != 0) falha("Não foi possível abrir a pasta \"" + pasta + "\"", errno);
    if (st.st_uid != ::geteuid()) throw std::runtime_error("A pasta \"" + pasta + "\" pertence a outro usuário!");
    // The mask 077 picks the group and other bits: mode 0750 leaves 050 and is reset to 0700,
    // while 0700 leaves 0.
    if ((st.st_mode & 077) != 0 && ::fchmod(dir.get(), 0700) != 0)
        falha("Não foi possível proteger a pasta \"" + pasta + "\"", errno);
    // A file of that name is replaced; whatever sits there (a link among
    // them) is removed, never followed.
    if (::unlinkat(dir.get(), nome.c_str(), 0) != 0 && errno != ENOENT)
        falha("Não foi possível substituir o arquivo \"" + nome + "\"", errno);
    // O_EXCL makes this fail if something took the name again after the removal above.
    Descritor fd(::openat(dir.get(), nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) falha("Não foi possível gravar o arquivo \"" + nome + "\"", errno);
    // The process's umask can take bits from the mode given at creation; this sets it exactly.
    if (::fchmod(fd.get(), 0600) != 0) falha("Não foi possível gravar o arquivo \"" + nome + "\"", errno);
    std::size_t feito = 0;
    // A write may take only part of the bytes: if 4096 of 10000 go, the next call starts at offset
    // 4096. An interrupted call is repeated from the same place.
    while (feito < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + feito, bytes.size() - feito);
        if (n < 0) {
            if (errno == EINTR) continue;
            falha("Não foi possível gravar o arquivo \"" + nome + "\"", errno);
        }
        feito += static_cast<std::size_t>(n);
    }
    return (std::filesystem::path(pasta) / nome).string();
}

ProgramOpenWith ProgramOpenWith::FromEnvironment() {
    const char* v = std::getenv(kOpenWithVariable);
    return ProgramOpenWith(v ? v : "");
}

void ProgramOpenWith::Open(const std::string& path) {
    if (program_.empty()) throw std::runtime_error("Nenhum programa configurado para abrir o anexo!");
    // execvp wants writable, null-terminated strings. They are built before forking, so the
    // children only have to exec or exit. The setting is one program name and is not split at
    // spaces.
    std::vector<char> programa(program_.begin(), program_.end());
    programa.push_back('\0');
    std::vector<char> caminho(path.begin(), path.end());
    caminho.push_back('\0');
    char* argv[] = {programa.data(), caminho.data(), nullptr};
    // Started by a child that leaves at once, so the viewer is nobody's
    // zombie and is not waited for.
    const pid_t filho = ::fork();
    if (filho < 0) falha("Não foi possível abrir o anexo", errno);
    if (filho == 0) {
        const pid_t neto = ::fork();
        if (neto == 0) {
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(neto < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(filho, &status, 0) < 0 && errno == EINTR) {}
    // The status is the first child's: it tells whether the second fork worked, not how the
    // program itself fared.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("Não foi possível abrir o anexo!");
}

}  // namespace platform::io
