#include "ContactSheet.h"

#include <cmath>

#include "Canvas.h"

namespace resgen {

namespace {

constexpr int kColumns = 6;
constexpr int kLabel = 34;

void drawChecker(Canvas& sheet, int x0, int y0, int size) {
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      bool dark = ((x / 12) + (y / 12)) % 2 == 0;
      float v = dark ? 0.78f : 0.9f;
      sheet.at(x0 + x, y0 + y) = {v, v, v, 1};
    }
  }
}

void drawLabel(Canvas& sheet, const std::string& text, int x, int y, int width, const Faces& faces) {
  const Face& face = faces.get("sans");
  std::string shown = text;
  int size = 14;
  while (lineWidth(face, faces.emoji(), size, shown) > width && size > 9) --size;
  LineImage line = renderLine(face, faces.emoji(), size, shown);
  sheet.compose(tinted(line.text, {0.1f, 0.1f, 0.15f, 1}), x, y);
}

}  // namespace

void writeContactSheet(const std::filesystem::path& resDir, const std::vector<std::string>& paths,
                       const std::filesystem::path& out, const Faces& faces, int cell) {
  int rows = static_cast<int>((paths.size() + kColumns - 1) / kColumns);
  Canvas sheet(kColumns * (cell + 8) + 8, rows * (cell + kLabel + 8) + 8);
  sheet.fill({1, 1, 1, 1});
  for (size_t i = 0; i < paths.size(); ++i) {
    int x = 8 + static_cast<int>(i % kColumns) * (cell + 8),
        y = 8 + static_cast<int>(i / kColumns) * (cell + kLabel + 8);
    drawChecker(sheet, x, y, cell);
    Canvas picture = loadPng(resDir / paths[i]);
    float k = std::min(1.f, static_cast<float>(cell) / std::max(picture.width(), picture.height()));
    int w = std::max(1, static_cast<int>(std::lround(picture.width() * k)));
    int h = std::max(1, static_cast<int>(std::lround(picture.height() * k)));
    sheet.compose(k < 1 ? resized(picture, w, h) : picture, x + (cell - w) / 2, y + (cell - h) / 2);
    drawLabel(sheet,
              paths[i] + " " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()), x,
              y + cell + 2, cell, faces);
  }
  savePng(sheet, out);
}

}  // namespace resgen
