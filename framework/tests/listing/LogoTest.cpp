/*
 * Checks when a report reads the company's logo from the database, when it leaves the image alone,
 * and that a failed read does not stop the printing. A test stores a logo for the session's
 * company, prepares a listing over 150 plain rows and looks at two things: the statements sent and
 * the picture in each printed page header. Tag and Enabled on QRImage1 decide whether a read takes
 * place. The statement log must be cleared before the reports whose reads are to be counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tests/routines/RoutinesFixture.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/tests/ui/MemoryDataSet.h"

namespace framework {
namespace {

using namespace platform::report;
using platform::DataType;
using platform::Value;

// A 1 x 1 Windows bitmap, 24 bits, holding one red pixel.
std::string redPixelBitmap() {
    // The pieces contain zero bytes, so each is given its length; without it the string would end
    // at the first zero. Anyone changing a piece must change its length as well: 2 + 12 + 24 + 16
    // + 4 = 58 bytes.
    return std::string("BM") + std::string("\x3a\0\0\0\0\0\0\0\x36\0\0\0", 12) +
           std::string("\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0", 24) + std::string(16, '\0') +
           std::string("\0\0\xff\0", 4);
}

class CompanyLogo : public core::testing::RoutinesFixture {
protected:
    void SetUp() override {
        RoutinesFixture::SetUp();
        // Matches the CODIGO_EMPRESA of 1 that companyLogo inserts, so the report finds that row.
        session().company = Value(1.0);
        platform::db::ResultSet rs;
        rs.columns = {{"CHAVE", DataType::Integer, 0}};
        for (int i = 1; i <= 150; ++i) rs.rows.push_back({Value(i)});
        rows_ = std::make_unique<platform::ui::testing::MemoryDataSet>(rs);
    }

    void companyLogo(const std::string& bmp) {
        // Removes the earlier row first, so a test can call this again to change the logo halfway
        // through.
        run("DELETE FROM TORVO_FIS.EMPRESA");
        if (bmp.empty())
            run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, LOGOTIPO) VALUES (1, NULL)");
        else
            run("INSERT INTO TORVO_FIS.EMPRESA (CODIGO_EMPRESA, LOGOTIPO) VALUES (1, :l)",
                {{"l", DataType::Blob, Value(platform::Bytes{bmp})}});
    }

    // A report of several pages over the rows, so that page headers print
    // more than once.
    template <class Listing>
    std::unique_ptr<Listing> listing() {
        auto l = std::make_unique<Listing>();
        // The report only points to the rows. They belong to the fixture, which outlives the
        // listings a test creates.
        l->DataSet = rows_.get();
        l->DetailBand1->template Add<TReportDBText>("D_CHAVE").DataField = "CHAVE";
        return l;
    }

    int logoReads() {
        int n = 0;
        // Counts every logged statement that names the column, so an INSERT from companyLogo would
        // count too if it were still in the log.
        for (const std::string& sql : sent())
            if (sql.find("LOGOTIPO") != std::string::npos) ++n;
        return n;
    }

    // The logo each page header printed, as its pixel; 0 for none.
    static std::vector<std::uint32_t> logosPrinted(const TPreparedReport& shown) {
        std::vector<std::uint32_t> out;
        for (const TPreparedPage& page : shown.Pages) {
            const TPreparedElement* image = page.BandsOf(rbPageHeader).at(0)->Find("QRImage1");
            // Zero stands for a missing picture, so a black logo could not be told from none. The
            // red one reads as 0xFF0000.
            out.push_back(image && image->Picture ? image->Picture->Pixel(0, 0) : 0u);
        }
        return out;
    }

    std::unique_ptr<platform::ui::testing::MemoryDataSet> rows_;
};

TEST_F(CompanyLogo, IsReadOncePerReportObjectAndPrintedOnEveryPage) {
    companyLogo(redPixelBitmap());
    // The frames' reports are held as what they are: the report class has
    // no virtual destructor.
    auto check = [&](const char* frame, auto make) {
        SCOPED_TRACE(frame);
        auto report = make();
        conn_->clearStatementLog();
        TPreparedReport shown = report->Prepare();
        ASSERT_GT(shown.PageCount(), 2);
        EXPECT_EQ(logosPrinted(shown), std::vector<std::uint32_t>(shown.Pages.size(), 0xFF0000u));
        // Prepares the same object a second time: the count must stay at one, however many page
        // headers were printed.
        report->Prepare();
        EXPECT_EQ(logoReads(), 1);

        // Another object reads it again.
        make()->Prepare();
        // The log was not cleared in between, so the new object's single read brings the count
        // from 1 to 2.
        EXPECT_EQ(logoReads(), 2);
    };
    check("TF_Listagem", [&] { return listing<TF_Listagem>(); });
    // Loaded both before the report and before each page header.
    check("TF_Listagem5", [&] { return listing<TF_Listagem5>(); });
}

TEST_F(CompanyLogo, IsLeftAloneWhenDisabledOrLoadedAndEmptiedWhenTheCompanyHasNone) {
    companyLogo(redPixelBitmap());
    auto disabled = listing<TF_Listagem>();
    disabled->QRImage1->Enabled = false;
    auto loaded = listing<TF_Listagem5>();
    // A Tag of 1 marks the image as loaded, and the report then skips the read even though no
    // picture was set.
    loaded->QRImage1->Tag = 1;
    conn_->clearStatementLog();
    disabled->Prepare();
    loaded->Prepare();
    EXPECT_EQ(logoReads(), 0);

    // A picture already there gives way to the company's, even to none.
    companyLogo("");
    auto none = listing<TF_Listagem>();
    none->QRImage1->Picture = std::make_shared<const TRgbImage>(DecodeBitmap(redPixelBitmap()));
    TPreparedReport shown = none->Prepare();
    EXPECT_EQ(none->QRImage1->Picture, nullptr);
    // The Tag is set although the company has no logo: it records that the read was done, not that
    // it found something.
    EXPECT_EQ(none->QRImage1->Tag, 1);
    EXPECT_EQ(logosPrinted(shown), std::vector<std::uint32_t>(shown.Pages.size(), 0u));
}

TEST_F(CompanyLogo, FailuresToReadItAreSilent) {
    companyLogo("not a bitmap");
    auto badBytes = listing<TF_Listagem>();
    EXPECT_NO_THROW(badBytes->Prepare());
    EXPECT_EQ(badBytes->QRImage1->Picture, nullptr);

    // Cuts the connection only now, after companyLogo has used it. The report must still print all
    // its pages, just without the logo.
    database_.SetHandle(nullptr);
    auto noDatabase = listing<TF_Listagem5>();
    TPreparedReport shown;
    EXPECT_NO_THROW(shown = noDatabase->Prepare());
    EXPECT_GT(shown.PageCount(), 2);
}

}  // namespace
}  // namespace framework
