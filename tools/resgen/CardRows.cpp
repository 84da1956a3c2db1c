#include "CardRows.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "Files.h"

namespace resgen {

namespace {

using Cells = std::vector<std::string>;

struct TableRow {
  std::string line;
  Cells cells;
};

// The rows of a TAB-separated table, each with exactly `columns` cells.
std::vector<TableRow> tableRows(const Content& content, const std::string& file, size_t columns) {
  std::vector<TableRow> rows;
  std::istringstream in(readFile(content.path(file)));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    Cells cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() != columns) {
      throw std::runtime_error(file + ": a row needs " + std::to_string(columns) + " fields: " + line);
    }
    rows.push_back({line, std::move(cells)});
  }
  return rows;
}

int numberOf(const std::string& cell, const std::string& file) {
  size_t used = 0;
  int n = std::stoi(cell, &used);
  if (used != cell.size() || n <= 0) throw std::runtime_error(file + ": not a number: " + cell);
  return n;
}

const std::string kCards = "cards/cards.tsv";

void refuse(const std::string& why, const std::string& line) {
  throw std::runtime_error(kCards + ": " + why + ": " + line);
}

void requireWord(const std::string& word, const std::string& name, const std::string& line) {
  static const std::regex badBlanks("^ | $|  ");
  if (word.empty() || std::regex_search(word, badBlanks)) refuse("bad " + name, line);
}

CardRow cardRow(const TableRow& row) {
  const Cells& c = row.cells;
  static const std::regex key("([0-9]+)-([0-9]+)");
  std::smatch m;
  if (!std::regex_match(c[1], m, key)) refuse("the card is written category-card", row.line);
  CardRow card{numberOf(c[0], kCards), c[1], std::stoi(m[1]), std::stoi(m[2]), c[2], c[3], c[4], c[5], c[6]};
  requireWord(card.chinese, "Chinese word", row.line);
  requireWord(card.pinyin, "pinyin", row.line);
  requireWord(card.english, "English word", row.line);
  static const std::regex latin("[ -~]");
  if (std::regex_search(card.chinese, latin)) refuse("the Chinese word holds Latin letters", row.line);
  static const std::regex upper("[A-Z]");
  if (std::regex_search(card.english, upper)) refuse("the English word is written in lower case", row.line);
  return card;
}

// Categories in order from 1, cards numbered 1, 2, 3 ... within each, pictures one after another.
void requireOrder(const CardRow& card, const CardRow* previous, const std::string& line) {
  const bool sameCategory = previous && card.category == previous->category;
  const int category = previous ? previous->category + (sameCategory ? 0 : 1) : 1;
  if (card.category != category) refuse("categories come in order from 1", line);
  const int expected = sameCategory ? previous->card + 1 : 1;
  if (card.card != expected)
    refuse("expected card " + std::to_string(category) + "-" + std::to_string(expected), line);
  if (sameCategory && card.picture != previous->picture + 1)
    refuse("pictures of a category are numbered one after another", line);
}

}  // namespace

bool hasCards(const Content& content) { return std::filesystem::exists(content.path(kCards)); }

std::vector<CardRow> readCardRows(const Content& content) {
  std::vector<CardRow> rows;
  for (const TableRow& row : tableRows(content, kCards, 7)) {
    CardRow card = cardRow(row);
    requireOrder(card, rows.empty() ? nullptr : &rows.back(), row.line);
    rows.push_back(std::move(card));
  }
  return rows;
}

std::vector<CardCategory> readCardCategories(const Content& content) {
  const std::string file = "cards/categories.tsv";
  std::vector<CardCategory> categories;
  for (const TableRow& row : tableRows(content, file, 6)) {
    const Cells& c = row.cells;
    categories.push_back({numberOf(c[0], file), c[1], c[2], c[3], c[4], numberOf(c[5], file)});
    if (categories.back().number != static_cast<int>(categories.size()))
      throw std::runtime_error(file + ": categories come numbered 1, 2, 3 ...: " + row.line);
  }
  return categories;
}

std::vector<ExtraSound> readExtraSounds(const Content& content) {
  std::vector<ExtraSound> sounds;
  for (const TableRow& row : tableRows(content, "cards/extra-sounds.tsv", 2))
    sounds.push_back({row.cells[0], row.cells[1]});
  return sounds;
}

}  // namespace resgen
