/*
 * Carries a file from a staging name to its final one. StagingPath appends the owner and a suffix
 * to the final name and StagingFilesIn takes such names apart again, so the two must change
 * together. PublishFile renames and then syncs the folder, but not the file's own bytes: the
 * caller has to sync those before publishing. No state is kept between calls; the names on disk
 * carry it all.
 */
#include "platform/io/DurableFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/io/Cp1252File.h"

namespace platform::io {

namespace {

// Lower case: the pick-up jobs look for upper-case names ending as the
// bank's layout says, never for this one.
const std::string kStagingSuffix = ".tmp";
// Must not be a letter or digit: the last mark in a staging name then starts the owner, even when
// the final name holds one too.
const char kOwnerMark = '~';

bool letrasEDigitos(const std::string& s) {
    if (s.empty()) return false;
    // Read as unsigned char because std::isalnum is undefined for negative values, which the bytes
    // of an accented letter could give.
    for (unsigned char c : s)
        if (!std::isalnum(c)) return false;
    return true;
}

bool isStagingName(const std::string& name) {
    // Strictly longer, so a file called just ".tmp", which would stand for an empty final name, is
    // not taken.
    return name.size() > kStagingSuffix.size() &&
           name.compare(name.size() - kStagingSuffix.size(), kStagingSuffix.size(), kStagingSuffix) == 0;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::string StagingPath(const std::string& finalPath, const std::string& owner) {
    if (!letrasEDigitos(owner)) throw std::invalid_argument("dono de arquivo provisório inválido: '" + owner + "'");
    // "/r/PG01.REM" with owner "ab12" gives "/r/PG01.REM~ab12.tmp", in the same folder, so
    // publishing never has to cross file systems.
    return finalPath + kOwnerMark + owner + kStagingSuffix;
}

void SyncFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // errno is copied before close, which may overwrite it.
        if (::fsync(fd) != 0) err = errno;
        ::close(fd);
    }
    // Some file systems cannot sync a folder at all; their renames are
    // as durable as they get.
    if (err != 0 && err != EINVAL && err != ENOTSUP)
        throw EFileWriteError("Não foi possível gravar no disco a pasta " + folder + ": " + ErrorText(err));
}

bool NameTaken(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw EFileWriteError("Não foi possível verificar o arquivo " + path + ": " + ErrorText(ec.value()));
    return std::filesystem::exists(st);
}

void PublishFile(const std::string& from, const std::string& to) {
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the no-replace rename: a hard link refuses
        // an existing name just as well.
        rc = ::link(from.c_str(), to.c_str());
        if (rc == 0) ::unlink(from.c_str());
    }
    if (rc != 0) {
        // Copied before the message is built, since the calls that build it may change errno.
        const int err = errno;
        throw EFileWriteError("Não foi possível renomear o arquivo " + from + " para " + to + ": " +
                              (err == EEXIST ? std::string("já existe um arquivo com esse nome") : ErrorText(err)));
    }
    // An error raised here comes after the rename: the file already has its final name.
    SyncFolderOf(to);
}

std::vector<StagedFile> StagingFilesIn(const std::string& folder) {
    std::vector<StagedFile> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isStagingName(name) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const std::string path = it->path().string();
        std::string final = path.substr(0, path.size() - kStagingSuffix.size());
        std::string owner;
        const std::size_t mark = final.rfind(kOwnerMark);
        // Where the file name begins in the full path, so that a mark in a folder's name is not
        // taken for the owner's. For "/r/A~x1.tmp", final is "/r/A~x1" (7 characters), folderEnd
        // is 3 and mark is 4: owner "x1", final name "/r/A".
        const std::size_t folderEnd = final.size() - (name.size() - kStagingSuffix.size());
        if (mark != std::string::npos && mark >= folderEnd && letrasEDigitos(final.substr(mark + 1))) {
            owner = final.substr(mark + 1);
            final.resize(mark);
        }
        out.push_back({path, std::move(final), std::move(owner)});
    }
    std::sort(out.begin(), out.end(), [](const StagedFile& a, const StagedFile& b) { return a.path < b.path; });
    return out;
}

}  // namespace platform::io
