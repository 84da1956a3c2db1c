#pragma once
// PngWriter: PNG files as small as their pixels allow without losing any, the same bytes for the same pixels.
//  - The colour layout is the smallest that holds every pixel exactly: grey, grey with alpha, RGB, RGBA, or a
//    palette of at most 256 colours (alpha included), 8 bits a sample.
//  - Rows are compressed at zlib's highest level, with adaptive filters and with none (which suits palettes
//    and flat art), and the smaller of the two is kept.

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Straight (not premultiplied) RGBA bytes, row after row from the top; the PNG file's bytes.
std::string encodePng(const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace resgen
