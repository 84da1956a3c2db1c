#include "PngWriter.h"

#include <png.h>

#include <stdexcept>
#include <unordered_map>

namespace resgen {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The rows in the layout they are written in, and what the header and the palette say of them.
struct Layout {
  int colourType = PNG_COLOR_TYPE_RGBA;
  int channels = 4;
  Bytes samples;  // width x height x channels bytes
  std::vector<png_color> palette;
  Bytes alphas;  // the palette's alpha values (tRNS), when any is not opaque
};

std::uint32_t colourAt(const Bytes& rgba, size_t pixel) {
  const std::uint8_t* p = &rgba[4 * pixel];
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// A palette in the order colours first appear, or nothing when there are more than 256.
bool paletteLayout(const Bytes& rgba, size_t pixels, Layout& out) {
  std::unordered_map<std::uint32_t, std::uint8_t> index;
  Bytes samples(pixels);
  bool translucent = false;
  for (size_t i = 0; i < pixels; ++i) {
    std::uint32_t c = colourAt(rgba, i);
    auto found = index.find(c);
    if (found == index.end()) {
      if (index.size() == 256) return false;
      found = index.emplace(c, static_cast<std::uint8_t>(index.size())).first;
      out.palette.push_back({std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8)});
      out.alphas.push_back(std::uint8_t(c));
      translucent = translucent || std::uint8_t(c) != 255;
    }
    samples[i] = found->second;
  }
  if (!translucent) out.alphas.clear();
  out.colourType = PNG_COLOR_TYPE_PALETTE;
  out.channels = 1;
  out.samples = std::move(samples);
  return true;
}

// Grey or colour, with alpha or without: only the channels some pixel needs.
Layout directLayout(const Bytes& rgba, size_t pixels) {
  bool grey = true, opaque = true;
  for (size_t i = 0; i < pixels && (grey || opaque); ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    grey = grey && p[0] == p[1] && p[1] == p[2];
    opaque = opaque && p[3] == 255;
  }
  Layout out;
  out.colourType = grey ? (opaque ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_GRAY_ALPHA)
                        : (opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA);
  out.channels = (grey ? 1 : 3) + (opaque ? 0 : 1);
  out.samples.reserve(pixels * out.channels);
  for (size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    if (grey)
      out.samples.push_back(p[0]);
    else
      out.samples.insert(out.samples.end(), p, p + 3);
    if (!opaque) out.samples.push_back(p[3]);
  }
  return out;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void failed(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("PNG: ") + message);
}

std::string encoded(const Layout& layout, int width, int height, int filters) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) throw std::runtime_error("PNG: no memory");
  try {
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, 8, layout.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty())
      png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
    if (!layout.alphas.empty())
      png_set_tRNS(png, info, layout.alphas.data(), static_cast<int>(layout.alphas.size()), nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    size_t stride = static_cast<size_t>(width) * layout.channels;
    for (int y = 0; y < height; ++y) png_write_row(png, layout.samples.data() + stride * y);
    png_write_end(png, nullptr);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

std::string encodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
  size_t pixels = static_cast<size_t>(width) * height;
  Layout layout;
  if (!paletteLayout(rgba, pixels, layout)) layout = directLayout(rgba, pixels);
  std::string best;
  for (int filters : {PNG_ALL_FILTERS, PNG_FILTER_NONE}) {
    std::string png = encoded(layout, width, height, filters);
    if (best.empty() || png.size() < best.size()) best = std::move(png);
  }
  return best;
}

}  // namespace resgen
