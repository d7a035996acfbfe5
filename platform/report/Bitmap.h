#pragma once
// Windows bitmaps (the company logo is stored as one) decoded to raw RGB, the
// form the PDF writer embeds. Only uncompressed bitmaps are read: 1, 4 and 8
// bits with a palette, 24 and 32 bits; anything else is refused.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::report {

// Rows from the top, three bytes (red, green, blue) per pixel, no padding.
struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    bool Empty() const { return Width == 0 || Height == 0; }
    // The pixel at column x, row y (from the top) as 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const;
};

class EBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a .bmp file (from the "BM" signature on). Raises EBitmapError
// with a message for the user when the bytes are not a bitmap it can read.
TRgbImage DecodeBitmap(std::string_view bytes);

}  // namespace platform::report
