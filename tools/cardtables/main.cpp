// cardtables: writes the game's card tables as C++ from the content's card rows and categories, so the
// cards the game shows, the titles and buttons it loads and the words its voices speak come from one place.
//   cardtables --content DIR --out FILE
// Refuses (exit 1, naming the row) card rows the resource build would refuse, and tables that do not give
// every category of categories.tsv its cards.

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CardRows.h"
#include "Files.h"

namespace {

using resgen::CardCategory;
using resgen::CardRow;

// A C++ string literal.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The rows of category `number`, in card order.
std::vector<const CardRow*> rowsOf(const std::vector<CardRow>& rows, int number) {
  std::vector<const CardRow*> of;
  for (const CardRow& row : rows) {
    if (row.category == number) of.push_back(&row);
  }
  if (of.empty())
    throw std::runtime_error("cards/cards.tsv: category " + std::to_string(number) + " has no cards");
  return of;
}

void writeCategories(std::ostream& out, const std::vector<CardCategory>& categories) {
  out << "inline constexpr std::array<CarouselCategory, kCategoryCount> kCarouselCategories = {{\n";
  for (const CardCategory& c : categories) {
    out << "    {" << quoted("Windos/home/" + c.word + ".png") << ", "
        << quoted("Windos/home/" + std::to_string(c.buttonPicture) + ".png") << "},\n";
  }
  out << "}};\n\ninline constexpr std::array<std::string_view, kCategoryCount> kCardPageTitles = {\n";
  for (const CardCategory& c : categories)
    out << "    " << quoted("Windos/home/" + c.word + "1.png") << ",\n";
  out << "};\n\n";
}

void writeCards(std::ostream& out, const std::vector<CardRow>& rows, int categoryCount) {
  out << "inline constexpr std::array<CardRange, kCategoryCount> images_know = {{\n";
  for (int c = 1; c <= categoryCount; ++c) {
    auto of = rowsOf(rows, c);
    out << "    {" << of.size() << ", " << of.front()->picture << "},\n";
  }
  out << "}};\n\n";
  for (int c = 1; c <= categoryCount; ++c) {
    out << "inline constexpr WordRow kWords" << c << "[] = {\n";
    for (const CardRow* row : rowsOf(rows, c)) {
      out << "    {" << quoted(row->chinese) << ", " << quoted(row->pinyin) << ", " << quoted(row->chinese)
          << ", " << quoted(row->english) << "},\n";
    }
    out << "};\n";
  }
  out << "\ninline constexpr std::array<std::span<const WordRow>, kCategoryCount> images_string = {\n";
  for (int c = 1; c <= categoryCount; ++c) out << "    kWords" << c << ",\n";
  out << "};\n";
}

std::string cardTables(const resgen::Content& content) {
  const std::vector<CardCategory> categories = resgen::readCardCategories(content);
  const std::vector<CardRow> rows = resgen::readCardRows(content);
  if (!rows.empty() && rows.back().category != static_cast<int>(categories.size()))
    throw std::runtime_error("cards/cards.tsv: expected cards for categories 1 to " +
                             std::to_string(categories.size()));
  std::ostringstream out;
  out << "// Generated from content/cards/categories.tsv and content/cards/cards.tsv. Do not edit.\n\n"
      << "static_assert(kCategoryCount == " << categories.size()
      << ", \"content/cards/categories.tsv: one row per category\");\n\n";
  writeCategories(out, categories);
  writeCards(out, rows, static_cast<int>(categories.size()));
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content, output;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string word = argv[i];
    if (word == "--content") content = argv[i + 1];
    if (word == "--out") output = argv[i + 1];
  }
  if (content.empty() || output.empty()) {
    std::cerr << "usage: cardtables --content DIR --out FILE\n";
    return 2;
  }
  try {
    const std::string tables = cardTables({content, ""});
    if (!std::filesystem::exists(output) || resgen::readFile(output) != tables)
      resgen::writeFileAtomically(output, tables);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "cardtables: " << error.what() << "\n";
    return 1;
  }
}
