#pragma once
// Files that a pick-up job collects by name: written under a name it does
// not collect, synced, and only then given their final name, the folder
// synced after, so that a crash or a power loss never leaves half a file
// under a name the job picks up.
#include <string>
#include <vector>

namespace platform::io {

// The name a file is written under before it gets `finalPath`.
std::string StagingPath(const std::string& finalPath);
// Whether `path` is such a name, and the final name it stands for.
bool IsStagingPath(const std::string& path);
std::string FinalPathOf(const std::string& stagingPath);

// Renames `from` to `to`, refusing to replace a file already at `to`, and
// syncs the folder so the new name survives a power loss. Raises
// EFileWriteError (Portuguese, naming both paths) when it cannot.
void PublishFile(const std::string& from, const std::string& to);

// Syncs the folder that holds `path`; raises EFileWriteError when it cannot.
void SyncFolderOf(const std::string& path);

// The staging files of a folder, by full path, in name order; empty when
// the folder cannot be listed.
std::vector<std::string> StagingFilesIn(const std::string& folder);

}  // namespace platform::io
