#include "platform/io/DurableFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/io/Cp1252File.h"

namespace platform::io {

namespace {

// Lower case: the pick-up jobs look for upper-case names ending as the
// bank's layout says, never for this one.
const std::string kStagingSuffix = ".tmp";

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::string StagingPath(const std::string& finalPath) { return finalPath + kStagingSuffix; }

bool IsStagingPath(const std::string& path) {
    return path.size() > kStagingSuffix.size() &&
           path.compare(path.size() - kStagingSuffix.size(), kStagingSuffix.size(), kStagingSuffix) == 0;
}

std::string FinalPathOf(const std::string& stagingPath) {
    return IsStagingPath(stagingPath) ? stagingPath.substr(0, stagingPath.size() - kStagingSuffix.size())
                                      : stagingPath;
}

void SyncFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::fsync(fd) != 0) err = errno;
        ::close(fd);
    }
    // Some file systems cannot sync a folder at all; their renames are
    // as durable as they get.
    if (err != 0 && err != EINVAL && err != ENOTSUP)
        throw EFileWriteError("Não foi possível gravar no disco a pasta " + folder + ": " + ErrorText(err));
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
        const int err = errno;
        throw EFileWriteError("Não foi possível renomear o arquivo " + from + " para " + to + ": " +
                              (err == EEXIST ? std::string("já existe um arquivo com esse nome") : ErrorText(err)));
    }
    SyncFolderOf(to);
}

std::vector<std::string> StagingFilesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsStagingPath(name) && it->is_regular_file(ec) && !it->is_symlink(ec)) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace platform::io
