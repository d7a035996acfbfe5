/*
 * Checks the life of a ScratchFolder and the names it accepts. Each object makes its own private
 * folder under the system's temporary directory and removes it with its contents when it goes out
 * of scope. File builds paths inside it, refusing names that could lead elsewhere, and Take reads
 * a file and deletes it in one call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/AttachmentFiles.h"
#include "platform/io/ScratchFolder.h"

namespace platform::io {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, EachIsNewPrivateAndGoesWithWhatItHolds) {
    std::string guardada;
    {
        // Both are alive at once, so their paths have to differ.
        ScratchFolder a, b;
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_EQ(fs::path(a.Path()).parent_path(), fs::temp_directory_path());
        struct stat st {};
        ASSERT_EQ(::stat(a.Path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // Copied out because the check that the folder is gone runs after a has been destroyed.
        guardada = a.Path();
        std::ofstream(a.File("RELATORIO_LIQUIDACAO123456.PDF")) << "x";
        // A folder with a file in it shows that the removal is recursive.
        fs::create_directory(a.File("dentro"));
        std::ofstream(a.File("dentro") + "/outro") << "y";
    }
    EXPECT_FALSE(fs::exists(guardada));
}

TEST(ScratchFolder, TakeReadsTheBytesAndDeletesTheFile) {
    ScratchFolder p;
    // The length is given because the literal holds a NUL: without it the string would stop after
    // the 4 characters of %PDF and the test would miss truncation.
    std::ofstream(p.File("a.pdf"), std::ios::binary) << std::string("%PDF\0\x01", 6);
    EXPECT_EQ(p.Take("a.pdf"), std::string("%PDF\0\x01", 6));
    EXPECT_FALSE(fs::exists(p.File("a.pdf")));
    EXPECT_THROW(p.Take("nenhum.pdf"), std::runtime_error);
}

TEST(ScratchFolder, NamesWithAFolderPartAreRefused) {
    ScratchFolder p;
    // The backslash and drive form is refused as well, even on a system where a backslash is an
    // ordinary character in a name.
    for (const char* nome : {"../fora.pdf", "sub/a.pdf", "..", "", "c:\\x.pdf"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(p.File(nome), EAttachmentName);
    }
}

}  // namespace
}  // namespace platform::io
