/*
 * Turns an uncompressed Windows bitmap held in memory into packed red, green and blue bytes, top
 * row first. The headers, the palette size and the room for all pixel rows are checked before the
 * image is allocated, so the pixel loop can read rows without bounds checks. Only palette indexes
 * are left to be checked pixel by pixel. Data that is refused raises EBitmapError, and no partial
 * image is returned.
 */
#include "platform/report/Bitmap.h"

#include <cstring>

namespace platform::report {

namespace {

constexpr const char* kNotBitmap = "Imagem inválida: os dados não são um bitmap do Windows (BMP).";
constexpr const char* kTruncated = "Imagem inválida: o bitmap está incompleto.";

// Reads low byte first: 0x36 0x01 gives 0x0136. Nothing is bounds-checked here, so callers compare
// the size first. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended.
std::uint32_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}

std::uint32_t u32(std::string_view b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

}  // namespace

// Returns 0xRRGGBB. at() guards only the buffer as a whole, so x must stay below Width or the
// pixel comes from a later row.
std::uint32_t TRgbImage::Pixel(int x, int y) const {
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3;
    return static_cast<std::uint32_t>(Pixels.at(at)) << 16 | static_cast<std::uint32_t>(Pixels.at(at + 1)) << 8 |
           Pixels.at(at + 2);
}

TRgbImage DecodeBitmap(std::string_view b) {
    // 18 bytes are just enough for the two fields read next, at offsets 10 and 14.
    if (b.size() < 18 || b[0] != 'B' || b[1] != 'M') throw EBitmapError(kNotBitmap);
    std::uint32_t dataOffset = u32(b, 10);
    std::uint32_t infoSize = u32(b, 14);
    // The Windows information headers: 40 bytes, or the later 108 and 124
    // that add colour space fields after the same first 40.
    if (infoSize != 40 && infoSize != 108 && infoSize != 124)
        throw EBitmapError("Formato de bitmap não suportado: cabeçalho de " + std::to_string(infoSize) + " bytes.");
    if (b.size() < 14 + static_cast<std::size_t>(infoSize)) throw EBitmapError(kTruncated);
    auto width = static_cast<std::int32_t>(u32(b, 18));
    auto height = static_cast<std::int32_t>(u32(b, 22));
    std::uint32_t bits = u16(b, 28);
    std::uint32_t compression = u32(b, 30);
    std::uint32_t colorsUsed = u32(b, 46);
    if (compression != 0)
        throw EBitmapError("Formato de bitmap não suportado: somente bitmaps sem compressão são aceitos.");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw EBitmapError("Formato de bitmap não suportado: " + std::to_string(bits) + " bits por pixel.");
    bool topDown = height < 0;
    // Widened before the sign is turned, because the lowest 32-bit value has no positive
    // counterpart; as 64 bits it becomes 2147483648 and fails the limit below.
    std::int64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
    if (width <= 0 || rows == 0 || width > 65535 || rows > 65535)
        throw EBitmapError("Imagem inválida: dimensões do bitmap inválidas.");

    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        // Zero means the full palette for the depth, such as 16 colours at 4 bits. A smaller count
        // is accepted, which is why each index is checked later.
        std::size_t count = colorsUsed ? colorsUsed : (1u << bits);
        if (count > 256) throw EBitmapError("Imagem inválida: paleta do bitmap maior que 256 cores.");
        std::size_t at = 14 + infoSize;
        if (b.size() < at + count * 4) throw EBitmapError(kTruncated);
        for (std::size_t i = 0; i < count; ++i, at += 4)  // blue, green, red, reserved
            palette.push_back(static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16 |
                              static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8 |
                              static_cast<std::uint8_t>(b[at]));
    }

    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, or 15 bytes, and
    // give a stride of 16.
    std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The first test keeps the subtraction from wrapping, and dividing by the stride avoids a
    // product of file-supplied sizes.
    if (dataOffset > b.size() || (b.size() - dataOffset) / stride < static_cast<std::size_t>(rows))
        throw EBitmapError(kTruncated);

    TRgbImage img;
    img.Width = width;
    img.Height = static_cast<int>(rows);
    img.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 3);
    for (std::int64_t y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        std::int64_t stored = topDown ? y : rows - 1 - y;
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(b.data() + dataOffset + stored * static_cast<std::int64_t>(stride));
        std::uint8_t* out = img.Pixels.data() + y * width * 3;
        for (std::int32_t x = 0; x < width; ++x, out += 3) {
            std::uint32_t rgb;
            if (bits == 24 || bits == 32) {
                const std::uint8_t* p = row + x * (bits / 8);
                // Stored as blue, green, red; the fourth byte of a 32-bit pixel is ignored.
                rgb = static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
            } else {
                std::size_t bit = static_cast<std::size_t>(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12:
                // byte 1, shifted by 8 - 4 - 4 = 0, so its low half is the index.
                std::uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= palette.size()) throw EBitmapError("Imagem inválida: cor fora da paleta do bitmap.");
                rgb = palette[index];
            }
            out[0] = static_cast<std::uint8_t>(rgb >> 16);
            out[1] = static_cast<std::uint8_t>(rgb >> 8);
            out[2] = static_cast<std::uint8_t>(rgb);
        }
    }
    return img;
}

}  // namespace platform::report
