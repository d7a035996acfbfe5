/*
 * Checks how a staged file is named for its owner and found again from that name, and when a name
 * counts as taken, using real files, folders and symbolic links in a ScratchFolder. The first test
 * sends a name through StagingPath, then lets StagingFilesIn take apart a folder of good names and
 * near misses. The second asks NameTaken about what exists, what does not, and what the file
 * system cannot even look up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Cp1252File.h"
#include "platform/io/DurableFiles.h"
#include "platform/io/ScratchFolder.h"

namespace platform::io {
namespace {

namespace fs = std::filesystem;

TEST(DurableFiles, AStagedFileNamesItsOwnerAndIsFoundBackWithIt) {
    ScratchFolder p;
    // A folder whose own name holds the owner's mark: only the file's name counts.
    fs::create_directory(p.File("a~1"));
    const std::string dir = p.File("a~1") + "/";
    EXPECT_EQ(StagingPath(dir + "PG151200.REM", "100"), dir + "PG151200.REM~100.tmp");
    // An empty owner is refused, and so is one with a dot, a slash, a tilde or a space.
    for (const char* dono : {"", "1.5", "../x", "1~2", "a b"}) {
        SCOPED_TRACE(dono);
        EXPECT_THROW(StagingPath(dir + "PG151200.REM", dono), std::invalid_argument);
    }
    // The last two must not be listed: one has no .tmp ending, the other has it in capitals.
    for (const char* nome : {"PG151200.REM~100.tmp", "PG151201.REM.tmp", "PG151202.REM~.tmp", "PG151203.REM~1.5.tmp",
                             "PG151204.REM", "PG151205.REM~7.TMP"})
        std::ofstream(dir + nome) << "x";
    // The link's name is well formed and its target is a staged file, yet it is expected to be
    // left out.
    fs::create_symlink(dir + "PG151200.REM~100.tmp", dir + "PG151206.REM~100.tmp");

    struct Achado {
        std::string path, finalPath, owner;
    };
    std::vector<Achado> achados;
    for (const StagedFile& f : StagingFilesIn(dir)) achados.push_back({f.path, f.finalPath, f.owner});
    // What follows the tilde is an owner only if StagingPath would have accepted it. For
    // PG151203.REM~1.5.tmp just the .tmp comes off, so ~1.5 stays in the final path and the owner
    // is empty. Entries are compared by position, so the listing must come back in name order.
    const std::vector<Achado> esperados = {
        {dir + "PG151200.REM~100.tmp", dir + "PG151200.REM", "100"},
        {dir + "PG151201.REM.tmp", dir + "PG151201.REM", ""},
        {dir + "PG151202.REM~.tmp", dir + "PG151202.REM~", ""},
        {dir + "PG151203.REM~1.5.tmp", dir + "PG151203.REM~1.5", ""},
    };
    // An ASSERT, because the loop below would index past the end of a shorter result.
    ASSERT_EQ(achados.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(esperados[i].path);
        EXPECT_EQ(achados[i].path, esperados[i].path);
        EXPECT_EQ(achados[i].finalPath, esperados[i].finalPath);
        EXPECT_EQ(achados[i].owner, esperados[i].owner);
    }
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(StagingFilesIn(p.File("nenhuma")).empty());
}

TEST(DurableFiles, ANameIsTakenByAFileAFolderOrALinkDanglingOrNot) {
    ScratchFolder p;
    std::ofstream(p.File("arquivo")) << "x";
    fs::create_directory(p.File("pasta"));
    // The target is never created, so a check that followed the link would wrongly report the name
    // as free.
    fs::create_symlink(p.File("nenhum"), p.File("pendente"));
    fs::create_symlink(p.File("arquivo"), p.File("vinculo"));
    for (const char* nome : {"arquivo", "pasta", "pendente", "vinculo"}) EXPECT_TRUE(NameTaken(p.File(nome))) << nome;
    EXPECT_FALSE(NameTaken(p.File("livre")));
    // A missing parent folder simply means the name is free; it does not raise as the overlong
    // name does.
    EXPECT_FALSE(NameTaken(p.File("sem_pasta") + "/livre"));
    // A name longer than the file system allows cannot be looked for.
    EXPECT_THROW(NameTaken(p.File(std::string(300, 'A'))), EFileWriteError);
}

}  // namespace
}  // namespace platform::io
