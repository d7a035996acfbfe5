#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/Cp1252File.h"
#include "platform/printing/DotMatrix.h"
#include "platform/printing/RawPrinter.h"
#include "platform/tests/io/FileSizeLimit.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

using namespace platform::printing;

namespace {

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("torvo_printing_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        platform::ui::Application().SetDialogs(&dialogs_);
    }
    void TearDown() override {
        platform::ui::Application().SetDialogs(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    platform::ui::ScriptedDialogs dialogs_;
};

TEST_F(PrintingTest, KeepsTheCallLogAndRendersEachPageAsAGrid) {
    TDotMatrix p;
    p.SetPageLines(4);
    p.SetPageColumns(20);
    p.Open();
    p.Print(1, 3, "ABC");
    p.Print(2, 1, "Ação", kBold | kCpi12);
    p.NewPage();
    p.Print(4, 18, "XY", kCpi20);
    dialogs_.ExpectPrint().Accept();
    EXPECT_TRUE(p.SetupDialog());
    p.Close();
    EXPECT_EQ(p.Log(), (std::vector<std::string>{"PageLines 4", "PageColumns 20", "Open", "Print 1,3 \"ABC\"",
                                                 "Print 2,1 [bold 12cpi] \"Ação\"", "NewPage",
                                                 "Print 4,18 [20cpi] \"XY\"", "SetupDialog confirmed", "Close"}));
    EXPECT_EQ(p.Grid(0), (std::vector<std::string>{"  ABC", "Ação", "", ""}));
    EXPECT_EQ(p.Grid(1), (std::vector<std::string>{"", "", "", "                 XY"}));
    EXPECT_FALSE(p.IsOpen());
}

TEST_F(PrintingTest, SettingsAreRefusedWhileTheJobIsOpenAndPrintsWithoutOne) {
    TDotMatrix p;
    EXPECT_THROW(p.Print(1, 1, "x"), EDotMatrixError);
    p.Open();
    EXPECT_THROW(p.SetPageLines(10), EDotMatrixError);
    EXPECT_THROW(p.SetLinesPerInch(6), EDotMatrixError);
    p.Close();
    EXPECT_THROW(p.SetLinesPerInch(7), EDotMatrixError);
    EXPECT_THROW(p.SetStandardCpi(17), EDotMatrixError);
}

TEST_F(PrintingTest, ACancelledSetUpAnswersFalse) {
    TDotMatrix p;
    p.Open();
    dialogs_.ExpectPrint().Cancel();
    EXPECT_FALSE(p.SetupDialog());
    EXPECT_EQ(p.Log().back(), "SetupDialog cancelled");
}

// One page of 32 lines at 8 lpi, 12 cpi standard: a bold 12 cpi text at
// column 62, a 20 cpi line at column 3, an accented plain text at column 1.
TEST_F(PrintingTest, EscpPageByteForByte) {
    TDotMatrix p;
    p.SetPageLines(32);
    p.SetPageColumns(82);
    p.SetStandardCpi(12);
    p.SetLinesPerInch(8);
    p.Open();
    p.Print(3, 62, "10/01/2025", kBold | kCpi12);
    p.Print(7, 1, "Ação");
    p.Print(21, 3, "CLIENTE", kCpi20);
    p.Close();
    const std::string E = "\x1b";
    std::string expected = E + "@" + E + "0" + E + "M";
    auto crlf = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\r\n";
        return s;
    };
    expected += crlf(2);
    // column 62 at 12 cpi: 61 columns of 5/60 inch = 305 = 0x131.
    expected += E + "$" + std::string{'\x31', '\x01'} + E + "E" + E + "M" + "10/01/2025" + E + "M" + E + "F" + "\r\n";
    expected += crlf(3);
    expected += E + "$" + std::string{'\0', '\0'} + "A\xE7\xE3o" + "\r\n";
    expected += crlf(13);
    expected += E + "$" + std::string{'\x0a', '\0'} + E + "M" + "\x0f" + "CLIENTE" + "\x12" + E + "M" + "\r\n";
    expected += crlf(11);
    ASSERT_EQ(p.Jobs().size(), 1u);
    EXPECT_EQ(p.Jobs()[0], expected);
}

TEST_F(PrintingTest, TheDeviceReceivesTheJobsInOrder) {
    std::string device = (dir_ / "impressora.prn").string();
    TDotMatrix p;
    p.SetPageLines(1);
    p.SetDevice(device);
    p.Open();
    p.Print(1, 1, "um");
    p.Close();
    SendBytes(device, "dois");
    EXPECT_EQ(platform::io::ReadBytes(device), p.Jobs()[0] + "dois");
}

TEST_F(PrintingTest, AFailingDeviceRaisesTheSystemsReason) {
    const std::string cheio = (dir_ / "cheio.prn").string();
    try {
        platform::testing::FileSizeLimit limite(4);
        SendBytes(cheio, "0123456789");
        FAIL() << "no error";
    } catch (const EPrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao enviar para a impressora " + cheio + ": o arquivo excede o tamanho permitido");
    }
    TDotMatrix p;
    p.SetDevice((dir_ / "falta" / "prn").string());
    p.Open();
    EXPECT_THROW(p.Close(), EPrinterError);
    EXPECT_THROW(SendFile((dir_ / "x.prn").string(), (dir_ / "none.txt").string()), EPrinterError);
}

}  // namespace
