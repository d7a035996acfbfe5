#pragma once
// A folder of this process's own for files that are written only to be read
// back at once (a report printed to a file and stored elsewhere): made with
// mkdtemp under the system's temporary folder, so no other user or session
// can reach or replace what is written there, and removed with whatever it
// holds when the object goes, also after a failure.
#include <string>

#include "platform/base/Visibility.h"

namespace platform::io {

class TORVO_VISIBLE ScratchFolder {
public:
    // Raises std::runtime_error in Portuguese when it cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The full path of a file of that name in the folder; names with a
    // folder part are refused (EAttachmentName).
    std::string File(const std::string& name) const;
    // The file's bytes, then the file deleted, whether it could be read or not.
    std::string Take(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace platform::io
