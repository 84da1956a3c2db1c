#include "CardRows.h"

#include <sstream>
#include <stdexcept>

#include "Files.h"

namespace resgen {

namespace {

using Cells = std::vector<std::string>;

// The rows of a TAB-separated table, each with exactly `columns` cells.
std::vector<Cells> tableRows(const Content& content, const std::string& file, size_t columns) {
  std::vector<Cells> rows;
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
    rows.push_back(std::move(cells));
  }
  return rows;
}

int numberOf(const std::string& cell, const std::string& file) {
  size_t used = 0;
  int n = std::stoi(cell, &used);
  if (used != cell.size() || n <= 0) throw std::runtime_error(file + ": not a number: " + cell);
  return n;
}

}  // namespace

bool hasCards(const Content& content) { return std::filesystem::exists(content.path("cards/cards.tsv")); }

std::vector<CardRow> readCardRows(const Content& content) {
  std::vector<CardRow> rows;
  for (Cells& c : tableRows(content, "cards/cards.tsv", 7)) {
    rows.push_back({numberOf(c[0], "cards/cards.tsv"), c[1], c[2], c[3], c[4], c[5], c[6]});
  }
  return rows;
}

std::vector<CardCategory> readCardCategories(const Content& content) {
  std::vector<CardCategory> categories;
  for (Cells& c : tableRows(content, "cards/categories.tsv", 6)) {
    categories.push_back({numberOf(c[0], "cards/categories.tsv"), c[1], c[2], c[3], c[4],
                          numberOf(c[5], "cards/categories.tsv")});
  }
  return categories;
}

std::vector<ExtraSound> readExtraSounds(const Content& content) {
  std::vector<ExtraSound> sounds;
  for (Cells& c : tableRows(content, "cards/extra-sounds.tsv", 2)) sounds.push_back({c[0], c[1]});
  return sounds;
}

}  // namespace resgen
