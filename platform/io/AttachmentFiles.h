#pragma once
// What an attached file needs of the machine: reading the file the user
// chose, writing a copy where only this user can reach it, and handing that
// copy to the program that opens it. Each is an interface so that the
// screens can be tested with doubles; the local forms below are the ones
// the host program uses.
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform::io {

// A file name an attachment cannot be stored or opened under.
class TORVO_VISIBLE EAttachmentName : public std::runtime_error {
public:
    EAttachmentName();
};

// The name of a stored attachment: what follows the last "/" or "\". Names
// come from the database and from other workstations, so no folder part of
// them is ever used; an empty, "." or ".." result is refused.
std::string AttachmentFileName(const std::string& name);

class TORVO_VISIBLE IFileReader {
public:
    virtual ~IFileReader() = default;
    // The whole file's bytes; a failure says so in Portuguese.
    virtual std::string ReadAll(const std::string& path) = 0;
};

class TORVO_VISIBLE ITemporaryFolder {
public:
    virtual ~ITemporaryFolder() = default;
    // Writes the bytes under the (already checked) name, replacing a file of
    // that name, and returns the full path written.
    virtual std::string Write(const std::string& name, const std::string& bytes) = 0;
};

class TORVO_VISIBLE IOpenWith {
public:
    virtual ~IOpenWith() = default;
    // Starts the program that shows the file; does not wait for it.
    virtual void Open(const std::string& path) = 0;
};

class TORVO_VISIBLE LocalFileReader : public IFileReader {
public:
    std::string ReadAll(const std::string& path) override;
};

// A folder of the user's own under a base folder (the system's temporary
// folder by default): created with mode 0700, refused when it is a link or
// belongs to someone else. Copies are written with mode 0600 and without
// following a link planted at their name.
class TORVO_VISIBLE PrivateTemporaryFolder : public ITemporaryFolder {
public:
    explicit PrivateTemporaryFolder(std::string base = {});
    std::string Folder() const;
    std::string Write(const std::string& name, const std::string& bytes) override;

private:
    std::string base_;
};

// The setting that names the program attachments are opened with.
inline constexpr const char* kOpenWithVariable = "TORVO_ABRIR_ANEXO";

// Starts the program directly (never through a shell) with the path as its
// one argument. With no program: "Nenhum programa configurado para abrir o anexo!".
class TORVO_VISIBLE ProgramOpenWith : public IOpenWith {
public:
    explicit ProgramOpenWith(std::string program) : program_(std::move(program)) {}
    // The program named by TORVO_ABRIR_ANEXO (none when unset or empty).
    static ProgramOpenWith FromEnvironment();
    void Open(const std::string& path) override;

private:
    std::string program_;
};

}  // namespace platform::io
