#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Cp1252File.h"
#include "platform/io/WindowsPath.h"
#include "platform/tests/io/FileSizeLimit.h"

namespace platform::io {
namespace {

class Cp1252File : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("torvo_io_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        SetLogSink({});
        std::filesystem::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
    std::vector<std::string> log_;
};

TEST_F(Cp1252File, AnAccentedNameRoundTripsOneBytePerCharacter) {
    const std::string name = "JOSÉ AÇÃO Ü ñ €";  // € is 0x80 in the code page
    Cp1252Writer w;
    w.Create(path("a.rem"));
    w.Write("1");
    w.Write(name);
    w.EndRecord();
    w.Write("9");
    w.EndRecord();
    w.Close();

    EXPECT_EQ(ReadBytes(path("a.rem")), "1JOS\xC9 A\xC7\xC3O \xDC \xF1 \x80\r\n9\r\n");
    EXPECT_EQ(ReadCp1252Records(path("a.rem")), (std::vector<std::string>{"1" + name, "9"}));
    EXPECT_TRUE(log_.empty());
}

// Every character of two UTF-8 bytes, U+0080 to U+07FF, is written as the
// code page's conversion gives it: the letters of U+00A0 to U+00FF keep
// their number, U+0080 to U+009F and everything above U+00FF the code page
// lacks, and each of those is replaced and reported in its place.
TEST_F(Cp1252File, EveryTwoByteCharacterIsWrittenAsTheCodePageConvertsIt) {
    Cp1252Writer w;
    w.Create(path("latin.rem"));
    std::string expected;
    std::size_t replaced = 0;
    for (unsigned cp = 0x80; cp < 0x800; ++cp) {
        const std::string ch{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        w.Write(ch);
        const std::string converted = ToCp1252(ch);
        expected += converted;
        replaced += converted == "?";
    }
    w.EndRecord();
    w.Close();
    EXPECT_EQ(ReadBytes(path("latin.rem")), expected + "\r\n");
    EXPECT_EQ(expected.substr(0xE7 - 0x80, 1), "\xE7");  // ç
    EXPECT_EQ(w.Replacements().size(), replaced);
    EXPECT_EQ(log_.size(), replaced);
}

TEST_F(Cp1252File, ACharacterOutsideTheCodePageBecomesAQuestionMarkAndIsReported) {
    Cp1252Writer w;
    w.Create(path("b.rem"));
    w.Write("AB");
    w.EndRecord();
    w.Write("ÇĀ");  // Ā (U+0100) has no place in Windows-1252
    w.Write("日X");
    w.EndRecord();
    w.Close();

    EXPECT_EQ(ReadBytes(path("b.rem")), "AB\r\n\xC7??X\r\n");
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find("registro 2, posição 2"), std::string::npos) << log_[0];
    EXPECT_NE(log_[1].find("registro 2, posição 3"), std::string::npos) << log_[1];
}

using platform::testing::FileSizeLimit;

// Control bytes would split or corrupt a record at the bank: each becomes a
// space; what the code page lacks and every ill-formed byte becomes "?"; the
// record keeps one byte per character either way.
TEST_F(Cp1252File, EveryRecordHoldsOnlyPrintableBytesAndEachReplacementIsKept) {
    struct Case {
        const char* name;
        std::string text;     // between "A" and "Z"
        std::string written;  // the bytes between them
        std::vector<std::string> shown;
    } cases[] = {
        {"CR", "\r", " ", {"U+000D"}},
        {"LF", "\n", " ", {"U+000A"}},
        {"TAB", "\t", " ", {"U+0009"}},
        {"NUL", std::string(1, '\0'), " ", {"U+0000"}},
        {"VT", "\v", " ", {"U+000B"}},
        {"DEL", "\x7F", " ", {"U+007F"}},
        {"emoji", "\xF0\x9F\x98\x80", "?", {"\"\xF0\x9F\x98\x80\""}},
        {"CJK", "日本", "??", {"\"日\"", "\"本\""}},
        {"combining accent", "e\xCC\x81", "e?", {"\"\xCC\x81\""}},
        {"invalid byte", "\xFF", "?", {"byte 0xFF"}},
        {"lead byte without its continuation", "\xC3", "?", {"byte 0xC3"}},
        {"stray continuation byte", "\x80", "?", {"byte 0x80"}},
        {"overlong slash", "\xC0\xAF", "??", {"byte 0xC0", "byte 0xAF"}},
        {"accented letters pass", "ÇÃ", "\xC7\xC3", {}},
        {"unit separator", "\x1F", " ", {"U+001F"}},
        {"the ends of plain text pass", " ~", " ~", {}},
    };
    // Plain text is taken eight bytes at a time: the character falls
    // first, last and just past such a run.
    for (const std::size_t lead : {0, 5, 6, 7, 8, 14, 15, 16, 31}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(lead));
            log_.clear();
            const std::string before(lead, 'p');
            Cp1252Writer w;
            w.Create(path("c.rem"));
            w.Write("HDR");
            w.EndRecord();
            w.Write(before + "A" + c.text + "Z");
            w.EndRecord();
            w.Close();
            EXPECT_EQ(ReadBytes(path("c.rem")), "HDR\r\n" + before + "A" + c.written + "Z\r\n");
            std::vector<std::string> shown;
            for (const Replacement& r : w.Replacements()) {
                EXPECT_EQ(r.record, 2);
                EXPECT_EQ(r.position, static_cast<int>(lead + 2 + shown.size() + (c.written[0] == 'e' ? 1 : 0)));
                shown.push_back(r.shown);
            }
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(log_.size(), c.shown.size()) << "one line in the log per replacement";
        }
    }
}

TEST_F(Cp1252File, AFileForAPrinterKeepsItsControlCodes) {
    Cp1252Writer w(ControlBytes::Keep);
    w.Create(path("dup.txt"));
    w.Write(
        "\x1B\x0F"
        "AÇ\xFF");
    w.EndRecord();
    w.Close();
    EXPECT_EQ(ReadBytes(path("dup.txt")),
              "\x1B\x0F"
              "A\xC7?\r\n");
    ASSERT_EQ(w.Replacements().size(), 1u) << "only the ill-formed byte is replaced";
}

TEST_F(Cp1252File, APrintersCodesGoApartFromItsTextsWhoseControlBytesAreBlanked) {
    Cp1252Writer w;
    w.Create(path("dup.txt"));
    w.WriteCodes("\x1B\x0F");
    w.EndRecord();
    w.Write("ACME\r\nLTDA\x1B\x0C");
    w.EndRecord();
    w.Close();
    EXPECT_EQ(ReadBytes(path("dup.txt")), "\x1B\x0F\r\nACME  LTDA  \r\n");
    EXPECT_EQ(ReplacementsWarning("Caracteres substituídos no arquivo dup.txt:", w.Replacements()),
              "Caracteres substituídos no arquivo dup.txt:\r"
              "Registro 2, posição 5: U+000D gravado como espaço\r"
              "Registro 2, posição 6: U+000A gravado como espaço\r"
              "Registro 2, posição 11: U+001B gravado como espaço\r"
              "Registro 2, posição 12: U+000C gravado como espaço");
    EXPECT_EQ(ReplacementsWarning("nada", {}), "");
}

TEST_F(Cp1252File, AFailedWriteRaisesWithThePathAndLeavesNoFile) {
    Cp1252Writer w;
    w.Create(path("full.rem"));
    w.Write("0000");
    w.EndRecord();
    {
        FileSizeLimit limit(8);
        w.Write("1111");
        try {
            w.EndRecord();
            FAIL() << "a write past the limit passed";
        } catch (const EFileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(path("full.rem")), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("o arquivo excede o tamanho permitido"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(path("full.rem")));

    EXPECT_THROW(w.Create(path("missing/dir/c.rem")), EFileWriteError);

    // A file discarded half way is gone.
    w.Create(path("d.rem"));
    w.Write("x");
    w.EndRecord();
    w.Discard();
    EXPECT_FALSE(std::filesystem::exists(path("d.rem")));
}

// A remittance file is read only once closed: its records go a block at a
// time, and a failure while they go still leaves no file.
TEST_F(Cp1252File, ABufferedFileTakesItsRecordsInBlocksAndAFailureLeavesNoFile) {
    Cp1252Writer w;
    w.SetRecordHandover(RecordHandover::Buffered);
    w.Create(path("b.rem"));
    w.Write("0000");
    w.EndRecord();
    EXPECT_EQ(std::filesystem::file_size(path("b.rem")), 0u);
    w.Write("1ção");
    w.EndRecord();
    w.Close();
    EXPECT_EQ(ReadBytes(path("b.rem")), "0000\r\n1\xE7\xE3o\r\n");

    for (const int records : {1, 1000}) {  // a failure at the close; one while writing
        SCOPED_TRACE(records);
        w.Create(path("c.rem"));
        FileSizeLimit limit(8);
        try {
            for (int i = 0; i < records; ++i) {
                w.Write(std::string(240, '1'));
                w.EndRecord();
            }
            w.Close();
            ADD_FAILURE() << "a file past the limit was written";
        } catch (const EFileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(path("c.rem")), std::string::npos) << e.what();
        }
        EXPECT_FALSE(w.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(path("c.rem")));
    }
}

TEST_F(Cp1252File, AFailedCloseDeletesTheFileAndRaises) {
    Cp1252Writer w;
    w.Create(path("close.rem"));
    w.Write("0000");
    w.EndRecord();
    // The record left open is buffered and only reaches the disk on closing.
    w.Write(std::string(64, '1'));
    FileSizeLimit limit(8);
    try {
        w.Close();
        FAIL() << "a close that could not write passed";
    } catch (const EFileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(path("close.rem")), std::string::npos) << e.what();
    }
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(path("close.rem")));
}

TEST_F(Cp1252File, ARecordLeftOpenIsWrittenAndReadBack) {
    Cp1252Writer w;
    w.Create(path("open.rem"));
    w.Write("1AB");
    w.EndRecord();
    w.Write("9Ç");
    w.Close();
    EXPECT_EQ(ReadBytes(path("open.rem")), "1AB\r\n9\xC7");
    // The last record, without its CR LF, is still a record; a lone LF ends one too.
    EXPECT_EQ(ReadCp1252Records(path("open.rem")), (std::vector<std::string>{"1AB", "9Ç"}));
    std::ofstream(path("lf.rem"), std::ios::binary) << "1\n2\r\n3";
    EXPECT_EQ(ReadCp1252Records(path("lf.rem")), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Cp1252File, CharactersTheConverterDropsBecomeAQuestionMark) {
    // Tag characters (U+E0000 to U+E007F) come out of the system's converter
    // as no byte at all: each still takes its one position, as "?".
    Cp1252Writer w;
    w.Create(path("tag.rem"));
    w.Write(
        "A\xF3\xA0\x80\x81"
        "B\xF3\xA0\x81\xBF"
        "C");
    w.EndRecord();
    w.Close();
    EXPECT_EQ(ReadBytes(path("tag.rem")), "A?B?C\r\n");
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find("registro 1, posição 2"), std::string::npos) << log_[0];
    EXPECT_NE(log_[1].find("registro 1, posição 4"), std::string::npos) << log_[1];
}

TEST(WindowsPath, MapsDrivesAndKeepsTheDirectoryAsStored) {
    const DriveRoots roots{{'C', "/srv/c"}, {'D', "/mnt/d/"}};
    struct Case {
        const char* stored;
        const char* local;
    } cases[] = {
        {"C:\\PAGFOR\\PG1512.REM", "/srv/c/PAGFOR/PG1512.REM"},
        {"c:\\Pagfor\\Remessa\\pg1512.rem", "/srv/c/Pagfor/Remessa/PG1512.REM"},
        // No separator is added: a directory stored without its last "\".
        {"C:\\REMESSApg1512.rem", "/srv/c/REMESSAPG1512.REM"},
        {"D:/saida/pg.txt", "/mnt/d/saida/PG.TXT"},
        {"/var/remessa/pg1512ção.rem", "/var/remessa/PG1512çãO.REM"},
        {"C:\\PAG..FOR\\PG...REM", "/srv/c/PAG..FOR/PG...REM"},
    };
    for (const Case& c : cases) EXPECT_EQ(MapWindowsPath(c.stored, roots), c.local) << c.stored;

    for (const char* refused :
         {"\\\\servidor\\pagfor\\PG.REM", "//servidor/pagfor/PG.REM", "E:\\PAGFOR\\PG.REM", "PAGFOR\\PG.REM",
          "C:PG.REM", "",
          // A ".." step would leave the mapped folder.
          "C:\\..\\x\\", "C:\\PAGFOR\\..\\..\\etc\\PG.REM", "/srv/c/../../etc/PG.REM", "D:/saida/.."}) {
        try {
            MapWindowsPath(refused, roots);
            ADD_FAILURE() << "mapped " << refused;
        } catch (const EPathNotMapped& e) {
            EXPECT_NE(std::string(e.what()).find("não corresponde"), std::string::npos);
        }
    }
    EXPECT_EQ(FileNameWithoutExtension("C:\\PAGFOR\\pg151212.rem"), "pg151212");

    // A directory kept in the database maps only through a drive: a local
    // one is refused, naming it; a drive path maps as above.
    EXPECT_EQ(MapStoredWindowsPath("C:\\PAGFOR\\PG1512.REM", roots), "/srv/c/PAGFOR/PG1512.REM");
    try {
        MapStoredWindowsPath("/var/remessa/PG1512.REM", roots);
        ADD_FAILURE() << "mapped a local directory";
    } catch (const EPathNotMapped& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "O caminho /var/remessa/PG1512.REM gravado no banco de dados é um caminho local"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(FileNameWithoutExtension("/a/b/PG1512"), "PG1512");
}

TEST(WindowsPath, FoldersMatchWithoutRegardToCaseAsOnWindows) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("torvo_path_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PagFor" / "Remessa");
    const DriveRoots roots{{'C', root.string()}};
    const std::string folder = root.string() + "/PagFor/Remessa/";
    for (const char* stored :
         {"c:\\pagfor\\remessa\\pg.rem", "C:\\PAGFOR\\REMESSA\\PG.REM", "C:\\PagFor\\Remessa\\pg.rem"})
        EXPECT_EQ(MapWindowsPath(stored, roots), folder + "PG.REM") << stored;
    // A folder that does not exist stays as written; the file's creation then says so.
    EXPECT_EQ(MapWindowsPath("C:\\pagfor\\Novo\\pg.rem", roots), root.string() + "/PagFor/Novo/PG.REM");
    // Written exactly, a folder is taken as it is even beside one of another case.
    std::filesystem::create_directories(root / "PAGFOR");
    EXPECT_EQ(MapWindowsPath("C:\\PAGFOR\\pg.rem", roots), root.string() + "/PAGFOR/PG.REM");
    std::filesystem::remove_all(root);
}

TEST(WindowsPath, AStoredFolderThatALinkLeadsOutOfItsDriveIsRefused) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("torvo_link_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "c" / "real");
    fs::create_directories(base / "fora");
    fs::create_directory_symlink(base / "c" / "real", base / "c" / "dentro");
    fs::create_directory_symlink(base / "fora", base / "c" / "saida");
    const DriveRoots roots{{'C', (base / "c").string() + "/"}};
    EXPECT_EQ(MapStoredWindowsPath("C:\\dentro\\PG.REM", roots), (base / "c").string() + "/dentro/PG.REM");
    EXPECT_EQ(MapStoredWindowsPath("C:\\novo\\PG.REM", roots), (base / "c").string() + "/novo/PG.REM");
    for (const char* stored : {"C:\\saida\\PG.REM", "C:\\saida\\novo\\PG.REM"}) {
        try {
            MapStoredWindowsPath(stored, roots);
            ADD_FAILURE() << stored;
        } catch (const EPathNotMapped& e) {
            EXPECT_NE(std::string(e.what()).find("A pasta " + (base / "c").string() + "/saida"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("fora da raiz"), std::string::npos) << e.what();
        }
    }
    fs::remove_all(base);
}

TEST(WindowsPath, RootsComeFromTheSettingAloneAndWithoutItEveryDriveIsRefused) {
    ::setenv("TORVO_DRIVE_ROOTS", "c=/x/c;D=/y;bad", 1);
    EXPECT_EQ(DriveRootsFromEnvironment(), (DriveRoots{{'C', "/x/c"}, {'D', "/y"}}));
    EXPECT_EQ(MapWindowsPath("C:\\PAGFOR\\pg.rem"), "/x/c/PAGFOR/PG.REM");
    ::unsetenv("TORVO_DRIVE_ROOTS");
    ::setenv("DEMO_DIR", "/tmp/demo", 1);  // the demo's folder maps nothing by itself
    EXPECT_EQ(DriveRootsFromEnvironment(), DriveRoots{});
    EXPECT_THROW(MapWindowsPath("C:\\PAGFOR\\PG.REM"), EPathNotMapped);
    ::unsetenv("DEMO_DIR");
}

TEST_F(Cp1252File, ByteLinesKeepOneBytePerCharacterAndTheirEnds) {
    {
        std::ofstream out(path("r.ret"), std::ios::binary);
        out << "A\xc7\xc3O\r\nB\n\r\nC";
    }
    const auto linhas = ReadByteLines(path("r.ret"));
    ASSERT_EQ(linhas, (std::vector<std::string>{"A\xc7\xc3O", "B", "", "C"}));
    EXPECT_EQ(Cp1252ToUtf8(linhas[0]), "AÇÃO");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "?");
    {
        std::ofstream out(path("e.ret"), std::ios::binary);
        out << "X\r\n";
    }
    EXPECT_EQ(ReadByteLines(path("e.ret")), (std::vector<std::string>{"X"}));
    EXPECT_THROW(ReadByteLines(path("none.ret")), std::runtime_error);
}

}  // namespace
// The file is read a block at a time: a line end, a lone CR or a line
// itself across the edge of a block reads as within one.
TEST_F(Cp1252File, ByteLinesAcrossTheBlocksOfTheReader) {
    const std::size_t block = 64 * 1024;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF split by the edge", std::string(block - 1, 'a') + "\r\nB", {std::string(block - 1, 'a'), "B"}},
        {"lone CR at the edge", std::string(block - 1, 'a') + "\rB\n", {std::string(block - 1, 'a') + "\rB"}},
        {"LF first in a block", std::string(block, 'a') + "\nB", {std::string(block, 'a'), "B"}},
        {"line of three blocks", std::string(3 * block + 7, 'z') + "\r\n", {std::string(3 * block + 7, 'z')}},
        {"CR last in the file", "A\r", {"A\r"}},
        {"lone CRs before a line's end", "A\rB\rC\r\nD\n", {"A\rB\rC", "D"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        {
            std::ofstream out(path("b.ret"), std::ios::binary);
            out << c.bytes;
        }
        EXPECT_EQ(ReadByteLines(path("b.ret")), c.lines) << c.what;
        ByteLineReader reader(path("b.ret"));
        std::vector<std::string> read;
        for (std::string line; reader.Next(line);) read.push_back(line);
        EXPECT_EQ(read, c.lines) << c.what;
    }
}

}  // namespace platform::io
