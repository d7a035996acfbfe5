#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/io/AttachmentFiles.h"

namespace fs = std::filesystem;
using namespace platform::io;

namespace {

std::string conteudo(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PastaDeTeste : public ::testing::Test {
protected:
    PastaDeTeste() {
        base_ = fs::temp_directory_path() / ("torvo-anexos-teste-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(base_);
    }
    ~PastaDeTeste() override { fs::remove_all(base_); }
    fs::path base_;
};

}  // namespace

TEST(AttachmentFileName, KeepsOnlyTheLastPartAndRefusesEmptyOrDotNames) {
    struct Caso {
        const char* entrada;
        const char* esperado;  // nullptr: refused
    } casos[] = {
        // clang-format off
        {"C:\\Docs\\nota.pdf", "nota.pdf"}, {"../../etc/x", "x"},     {"/tmp/a b;c.txt", "a b;c.txt"},
        {"nota.pdf", "nota.pdf"},           {"a/b\\c", "c"},          {"..", nullptr},
        {".", nullptr},                      {"", nullptr},            {"C:\\Docs\\", nullptr},
        // clang-format on
        {"x/..", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        if (c.esperado) {
            EXPECT_EQ(AttachmentFileName(c.entrada), c.esperado);
        } else {
            try {
                AttachmentFileName(c.entrada);
                ADD_FAILURE() << "accepted";
            } catch (const EAttachmentName& e) {
                EXPECT_STREQ(e.what(), "Nome de arquivo do anexo inválido!");
            }
        }
    }
}

TEST_F(PastaDeTeste, WritesIntoAPrivateFolderWithPrivateModesAndReplaces) {
    PrivateTemporaryFolder pasta(base_.string());
    const std::string caminho = pasta.Write("nota.pdf", std::string("%PDF\0\x01", 6));
    EXPECT_EQ(fs::path(caminho).parent_path(), fs::path(pasta.Folder()));
    EXPECT_EQ(conteudo(caminho), std::string("%PDF\0\x01", 6));
    struct stat st {};
    ASSERT_EQ(::stat(pasta.Folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(caminho.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second attachment of the same name takes the same path and its bytes.
    EXPECT_EQ(pasta.Write("C:\\outro\\nota.pdf", "B"), caminho);
    EXPECT_EQ(conteudo(caminho), "B");
    EXPECT_THROW(pasta.Write("..", "x"), EAttachmentName);
}

TEST_F(PastaDeTeste, APlantedLinkIsReplacedNotFollowed) {
    PrivateTemporaryFolder pasta(base_.string());
    fs::create_directories(pasta.Folder());
    fs::permissions(pasta.Folder(), fs::perms::owner_all, fs::perm_options::replace);
    const fs::path alvo = base_ / "alvo.txt";
    { std::ofstream(alvo) << "original"; }
    fs::create_symlink(alvo, fs::path(pasta.Folder()) / "nota.pdf");
    const std::string caminho = pasta.Write("nota.pdf", "novo");
    EXPECT_EQ(conteudo(alvo), "original");
    EXPECT_FALSE(fs::is_symlink(caminho));
    EXPECT_EQ(conteudo(caminho), "novo");
}

TEST_F(PastaDeTeste, AFolderOpenToOthersIsClosedAndALinkedFolderRefused) {
    PrivateTemporaryFolder pasta(base_.string());
    fs::create_directories(pasta.Folder());
    fs::permissions(pasta.Folder(), fs::perms::all, fs::perm_options::replace);
    pasta.Write("a.txt", "x");
    struct stat st {};
    ASSERT_EQ(::stat(pasta.Folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const fs::path outraBase = base_ / "outra";
    fs::create_directories(outraBase / "destino");
    PrivateTemporaryFolder ligada(outraBase.string());
    fs::create_directory_symlink(outraBase / "destino", ligada.Folder());
    EXPECT_THROW(ligada.Write("a.txt", "x"), std::runtime_error);
    EXPECT_FALSE(fs::exists(outraBase / "destino" / "a.txt"));
}

TEST_F(PastaDeTeste, ReaderGivesTheWholeFileAndFailsInPortuguese) {
    const fs::path p = base_ / "bin.dat";
    const std::string bytes("a\0b\r\n\xff", 6);
    { std::ofstream(p, std::ios::binary) << bytes; }
    LocalFileReader leitor;
    EXPECT_EQ(leitor.ReadAll(p.string()), bytes);
    try {
        leitor.ReadAll((base_ / "nao-existe").string());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível ler o arquivo"), std::string::npos);
    }
}

TEST_F(PastaDeTeste, ProgramGetsThePathAsOneArgumentWithoutAShell) {
    // "touch" creates exactly the file it is given: a shell would have split
    // the name at the space and run what follows ";".
    const fs::path estranho = base_ / "a b;touch quebrou.txt";
    ProgramOpenWith("touch").Open(estranho.string());
    for (int i = 0; i < 200 && !fs::exists(estranho); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(estranho));
    EXPECT_FALSE(fs::exists(base_ / "a"));
    EXPECT_FALSE(fs::exists("quebrou.txt"));
}

TEST(ProgramOpenWith, WithoutAProgramSaysSo) {
    ::unsetenv(kOpenWithVariable);
    try {
        ProgramOpenWith::FromEnvironment().Open("/tmp/x");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Nenhum programa configurado para abrir o anexo!");
    }
}
