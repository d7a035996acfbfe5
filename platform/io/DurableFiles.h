#pragma once
// Files that a pick-up job collects by name: written under a name it does
// not collect, synced, and only then given their final name, the folder
// synced after, so that a crash or a power loss never leaves half a file
// under a name the job picks up.
#include <string>
#include <vector>

namespace platform::io {

// The name a file is written under before it gets `finalPath`, naming who
// writes it: final names repeat, so a leftover of a crash tells by its own
// name whose it was. `owner` is letters and digits (std::invalid_argument
// otherwise).
std::string StagingPath(const std::string& finalPath, const std::string& owner);

// A file found under a staging name: the final name it stands for and the
// owner its name gives (empty for a name without one).
struct StagedFile {
    std::string path;
    std::string finalPath;
    std::string owner;
};

// Renames `from` to `to`, refusing to replace a file already at `to`, and
// syncs the folder so the new name survives a power loss. Raises
// EFileWriteError (Portuguese, naming both paths) when it cannot.
void PublishFile(const std::string& from, const std::string& to);

// Whether a name is taken in its folder, by a file, a folder or a link
// (dangling or not: a rename onto it would fail, a write through it would
// land elsewhere). Raises EFileWriteError (Portuguese, naming the path)
// when the folder cannot be searched.
bool NameTaken(const std::string& path);

// Syncs the folder that holds `path`; raises EFileWriteError when it cannot.
void SyncFolderOf(const std::string& path);

// The staging files of a folder (plain files, never links), in name order;
// empty when the folder cannot be listed.
std::vector<StagedFile> StagingFilesIn(const std::string& folder);

}  // namespace platform::io
