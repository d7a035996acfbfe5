/*
 * Makes a private temporary folder, hands out checked paths inside it and deletes each file as it
 * is read back.
 */
#include "platform/io/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/io/AttachmentFiles.h"

namespace platform::io {

ScratchFolder::ScratchFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    const std::string modelo = (base / "torvo-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    if (!::mkdtemp(nome.data()))
        throw std::runtime_error("Não foi possível criar uma pasta temporária em \"" + base.string() +
                                 "\": " + std::strerror(errno));
    path_ = nome.data();
}

ScratchFolder::~ScratchFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code erro;
    std::filesystem::remove_all(path_, erro);
}

std::string ScratchFolder::File(const std::string& name) const {
    const std::string nome = AttachmentFileName(name);
    // A name that would have to be altered is refused, so the caller never gets a path other than
    // the one asked for.
    if (nome != name) throw EAttachmentName();
    return (std::filesystem::path(path_) / nome).string();
}

std::string ScratchFolder::Take(const std::string& name) const {
    const std::string caminho = File(name);
    // Its destructor runs after ReadAll has produced the result, or while its exception passes.
    struct Apaga {
        const std::string& c;
        ~Apaga() {
            std::error_code erro;
            std::filesystem::remove(c, erro);
        }
    } apaga{caminho};
    return LocalFileReader().ReadAll(caminho);
}

}  // namespace platform::io
