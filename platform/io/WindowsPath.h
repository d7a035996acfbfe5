#pragma once
// Directories kept in the database are Windows paths ("C:\PAGFOR\"). The one
// mapping of such a path to a local one: a drive letter goes to a root given
// by a setting, "\" becomes "/", the file-name part is upper-cased (letters a
// to z; bank pick-up jobs look for upper-case names), the directory is kept
// as it is. An absolute local path ("/srv/pagfor/...") passes unchanged but
// for the file name's case. Nothing is ever inserted between the parts.
#include <map>
#include <stdexcept>
#include <string>

#include "platform/base/Visibility.h"

namespace platform::io {

// A path that no root maps (UNC, an unknown drive, a relative path) or one
// with a ".." step; the message is in Portuguese and names the path.
class TORVO_VISIBLE EPathNotMapped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Upper-case drive letter -> local root directory.
using DriveRoots = std::map<char, std::string>;

// The setting TORVO_DRIVE_ROOTS, "C=/srv/c;D=/mnt/d". Without it no drive is
// mapped: every drive letter is refused (the host program maps its own).
DriveRoots DriveRootsFromEnvironment();

std::string MapWindowsPath(const std::string& path, const DriveRoots& roots);
inline std::string MapWindowsPath(const std::string& path) { return MapWindowsPath(path, DriveRootsFromEnvironment()); }

// A path whose directory the database keeps. Only a Windows drive path maps
// (as MapWindowsPath maps it); an absolute local path is refused with
// EPathNotMapped, so a stored directory reaches the disk only under a
// configured drive root. So does a folder that a link on the way leads
// out of its drive's root: the folder is resolved (as far as it exists)
// and refused, naming it, unless it stays under the resolved root.
std::string MapStoredWindowsPath(const std::string& path, const DriveRoots& roots);
inline std::string MapStoredWindowsPath(const std::string& path) {
    return MapStoredWindowsPath(path, DriveRootsFromEnvironment());
}

// The name without directory and extension ("/a/PG1512.REM" -> "PG1512").
std::string FileNameWithoutExtension(const std::string& path);

}  // namespace platform::io
