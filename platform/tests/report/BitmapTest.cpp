/*
 * Assembles bitmap files in memory from a small layout description, feeds them to DecodeBitmap and
 * compares the decoded pixels, or the error text, with what the layout said. makeBmp is the single
 * writer: a test fills a BmpLayout, turns it into bytes, and in some cases damages those bytes or
 * sets header values the decoder must refuse. Expected colours come from the same layout, so
 * writer and decoder have to agree on row order, padding and palette. The last test goes through
 * TReportImage, which holds the decoded picture for a report.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/Bitmap.h"
#include "platform/report/Report.h"

namespace platform::report {
namespace {

// Low byte first, the order bitmap headers use: 0x1234 is appended as 34 12. Bits above the
// sixteenth are dropped, which lets put32 split a value into two calls.
void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A bitmap file as Windows writes one. `pixels` are rows from the top:
// palette indexes up to 8 bits, 0xRRGGBB colours above.
struct BmpLayout {
    int bits = 24;
    // Height stays positive here; topDown supplies the sign when the header is written.
    int width = 3, height = 2;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> pixels;
    bool topDown = false;
    std::uint32_t compression = 0;
    // Size declared in the info header and also the length it is cut or zero-filled to, so 12
    // leaves just size, width and height.
    std::uint32_t infoSize = 40;
};

std::string makeBmp(const BmpLayout& s) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes of which 15 carry colour.
    std::size_t stride = ((static_cast<std::size_t>(s.width) * s.bits + 31) / 32) * 4;
    std::string data;
    for (int r = 0; r < s.height; ++r) {
        // r counts rows in file order and y rows of the picture. In a bottom-up file of 2 rows, r
        // = 0 writes y = 1.
        int y = s.topDown ? r : s.height - 1 - r;
        std::string row(stride, '\0');
        for (int x = 0; x < s.width; ++x) {
            std::uint32_t v = s.pixels.at(static_cast<std::size_t>(y * s.width + x));
            // Depth 16 matches neither branch, so its rows stay zero; the test that uses it
            // expects a refusal naming the depth.
            if (s.bits >= 24) {
                std::size_t at = static_cast<std::size_t>(x) * (s.bits / 8);
                row[at] = static_cast<char>(v & 0xFF);
                row[at + 1] = static_cast<char>((v >> 8) & 0xFF);
                row[at + 2] = static_cast<char>((v >> 16) & 0xFF);
            } else if (s.bits <= 8) {
                std::size_t bit = static_cast<std::size_t>(x) * s.bits;
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0, so indexes 1 and 2 share the byte 0x12.
                row[bit / 8] = static_cast<char>(row[bit / 8] | (v << (8 - s.bits - bit % 8)));
            }
        }
        data += row;
    }
    std::string pal;
    for (std::uint32_t c : s.palette) put32(pal, c & 0xFFFFFF);  // blue, green, red, 0 in file order
    // Pixel data starts after the 14-byte file header, the info header and the palette: two
    // colours give 14 + 40 + 8 = 62.
    std::uint32_t offset = 14 + s.infoSize + static_cast<std::uint32_t>(pal.size());
    std::string out = "BM";
    put32(out, offset + static_cast<std::uint32_t>(data.size()));
    put32(out, 0);
    put32(out, offset);
    std::string info;
    put32(info, s.infoSize);
    put32(info, static_cast<std::uint32_t>(s.width));
    // A negative height marks rows stored from the top; the cast keeps its two's complement bits.
    put32(info, static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
    put16(info, 1);
    put16(info, static_cast<std::uint32_t>(s.bits));
    put32(info, s.compression);
    put32(info, static_cast<std::uint32_t>(data.size()));
    put32(info, 2835);
    put32(info, 2835);
    put32(info, static_cast<std::uint32_t>(s.palette.size()));
    put32(info, 0);
    info.resize(s.infoSize, '\0');
    return out + info + pal + data;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGray = 0x808080,
                        kOrange = 0xFF8000;

TEST(BitmapDecoder, EveryBitDepthInBothRowOrders) {
    const std::vector<std::uint32_t> palette16 = {0x000000, kRed,     kGreen,   kBlue,    kWhite,   kGray,
                                                  kOrange,  0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF,
                                                  0x102030, 0x405060, 0x708090, 0xA0B0C0};
    struct Case {
        const char* name;
        BmpLayout bmp;
    };
    std::vector<Case> cases = {
        // Widths that leave row padding: 5 bits, 12 bits, 5 bytes, 15 bytes.
        {"1 bit", {1, 5, 2, {kWhite, kBlue}, {0, 1, 1, 0, 1, 1, 0, 0, 0, 1}}},
        {"4 bits", {4, 3, 2, palette16, {1, 2, 3, 15, 6, 0}}},
        {"8 bits", {8, 5, 2, {kRed, kGreen, kBlue, kGray}, {0, 1, 2, 3, 0, 3, 3, 2, 1, 0}}},
        {"24 bits", {24, 5, 2, {}, {kRed, kGreen, kBlue, kOrange, kGray, 0x010203, 0xFEFDFC, kWhite, 0, kRed}}},
        {"32 bits", {32, 2, 2, {}, {kRed, kGreen, kBlue, 0x123456}}},
    };
    for (bool topDown : {false, true}) {
        // Taken by value because topDown is changed for the run.
        for (Case c : cases) {
            SCOPED_TRACE(std::string(c.name) + (topDown ? " top-down" : " bottom-up"));
            c.bmp.topDown = topDown;
            TRgbImage img = DecodeBitmap(makeBmp(c.bmp));
            ASSERT_EQ(img.Width, c.bmp.width);
            ASSERT_EQ(img.Height, c.bmp.height);
            // Three bytes a pixel with no row padding left over.
            ASSERT_EQ(img.Pixels.size(), static_cast<std::size_t>(c.bmp.width * c.bmp.height * 3));
            for (int y = 0; y < img.Height; ++y)
                for (int x = 0; x < img.Width; ++x) {
                    std::uint32_t v = c.bmp.pixels[static_cast<std::size_t>(y * img.Width + x)];
                    std::uint32_t want = c.bmp.bits <= 8 ? c.bmp.palette[v] : v;
                    EXPECT_EQ(img.Pixel(x, y), want) << "x " << x << " y " << y;
                }
        }
    }
}

TEST(BitmapDecoder, FullPaletteWhenTheHeaderCountsNoColours) {
    // A header colour count of 0 means all 2^bits entries follow.
    BmpLayout layout{1, 2, 1, {kGreen, kRed}, {1, 0}};
    std::string bytes = makeBmp(layout);
    // The colour count sits 32 bytes into the info header, and 14 + 32 = 46. With it zeroed, the
    // two entries must be inferred from the 1-bit depth.
    bytes.replace(46, 4, std::string(4, '\0'));
    TRgbImage img = DecodeBitmap(bytes);
    EXPECT_EQ(img.Pixel(0, 0), kRed);
    EXPECT_EQ(img.Pixel(1, 0), kGreen);
    // The later headers of 108 and 124 bytes read the same.
    layout.infoSize = 124;
    EXPECT_EQ(DecodeBitmap(makeBmp(layout)).Pixel(0, 0), kRed);
}

TEST(BitmapDecoder, RefusesWhatItCannotReadWithAMessage) {
    BmpLayout good{8, 2, 2, {kRed, kGreen}, {0, 1, 1, 0}};
    std::string truncated = makeBmp(good);
    // The 2-pixel rows are padded to 4 bytes, so cutting 3 removes the two padding bytes and one
    // real pixel, not padding alone.
    truncated.resize(truncated.size() - 3);
    BmpLayout rle = good;
    rle.compression = 1;
    BmpLayout sixteen{16, 2, 1, {}, {0, 0}};
    BmpLayout os2 = good;
    os2.infoSize = 12;
    BmpLayout outside{8, 2, 1, {kRed, kGreen}, {0, 5}};
    BmpLayout wide = good;
    // Zero width gives a stride of 0 and no pixel data, so the header is what must be refused.
    wide.width = 0;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"not a bitmap", "GIF89a\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", "não são um bitmap"},
        {"empty", "", "não são um bitmap"},
        {"truncated rows", truncated, "incompleto"},
        {"run-length compressed", makeBmp(rle), "sem compressão"},
        {"16 bits", makeBmp(sixteen), "16 bits por pixel"},
        {"OS/2 header", makeBmp(os2), "cabeçalho de 12 bytes"},
        {"index beyond the palette", makeBmp(outside), "fora da paleta"},
        {"no width", makeBmp(wide), "dimensões"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeBitmap(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const EBitmapError& e) {
            // A fragment is matched, leaving the rest of the wording free to change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(BitmapDecoder, ImageElementLoadsTheLogo) {
    TReportImage image;
    image.LoadBitmap(makeBmp({24, 1, 1, {}, {kOrange}}));
    ASSERT_TRUE(image.Picture);
    EXPECT_EQ(image.Picture->Pixel(0, 0), kOrange);
    // The signature alone passes for a bitmap's start but has no headers behind it.
    EXPECT_THROW(image.LoadBitmap("BM"), EBitmapError);
    image.Clear();
    EXPECT_FALSE(image.Picture);
}

}  // namespace
}  // namespace platform::report
