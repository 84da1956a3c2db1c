/*
 * Enters a level at one line matching puzzle and plays it by touch, turning item numbers into
 * points from the member's rows. What happened is read back from the puzzle's child nodes and from
 * the log, and the sets to play are derived from the answer key.
 */
#include "LineMatchingFixture.h"

#include <algorithm>

namespace linetest {

// Pictures get their sizes before the level is entered, and the mark comes last so that sounds of
// the entry stay out of played(). The member is kept by reference and must outlive the fixture.
LineMatchingFixture::LineMatchingFixture(const Member& member, engine::Size screen)
    : PuzzleTimeline(screen), member_(member) {
  giveImages();
  lh_.enter(member.level, member.puzzle);
  mark();
}

void LineMatchingFixture::giveImages() {
  auto& assets = h().assets();
  auto give = [&](const std::string& pattern) {
    if (!pattern.empty()) assets.setImageSize(linematching::imagePath(pattern, member_.puzzle), kPictureSize);
  };
  for (const auto* row : {&member_.top, &member_.bottom}) {
    for (const auto& item : *row) {
      give(item.picture.image);
      give(item.coloured);
    }
  }
}

// Items are numbered from 1 through the top row and on into the bottom one: with four pairs, item
// 7 is index (7 - 1) % 4 = 2, the third of the bottom row.
engine::Vec2 LineMatchingFixture::itemPoint(int item) const {
  const int n = member_.pairs();
  const auto& row = item <= n ? member_.top : member_.bottom;
  return row.at(static_cast<size_t>((item - 1) % n)).picture.at.on(cx());
}

// Needs at least one pair. The last top item is chosen before the mark, so only the closing
// click's sounds are reported.
void LineMatchingFixture::joinAndMark(const std::vector<Pair>& pairs) {
  for (size_t i = 0; i + 1 < pairs.size(); ++i) join(pairs[i]);
  choose(pairs.back().top);
  actAndMark([&] { choose(pairs.back().bottom); });
}

void LineMatchingFixture::chooseEvery() {
  for (int item = 1; item <= itemCount(); ++item) choose(item);
}

// The pointers belong to the puzzle node, so fetch them again after a retry has replaced it.
std::vector<const engine::Line*> LineMatchingFixture::lines() const {
  std::vector<const engine::Line*> found;
  for (const auto& child : lh_.puzzle().children()) {
    if (auto* line = dynamic_cast<const engine::Line*>(child.get())) found.push_back(line);
  }
  return found;
}

std::vector<bool> LineMatchingFixture::linesShown() const {
  std::vector<bool> shown;
  for (const auto* line : lines()) shown.push_back(line->shownInTree());
  return shown;
}

std::vector<int> LineMatchingFixture::selectedItems() {
  std::vector<int> items;
  for (int item = 1; item <= itemCount(); ++item) {
    if (showsSelected(item)) items.push_back(item);
  }
  return items;
}

// Only a log line that is exactly the puzzle number counts, so "上:\t3" is no build of puzzle 3.
int LineMatchingFixture::builds() const {
  const auto log = lh_.logLines();
  return static_cast<int>(std::count(log.begin(), log.end(), std::to_string(member_.puzzle)));
}

const answerkeys::LineMatchingKey& LineMatchingFixture::key() const {
  return answerkeys::keyOf(answerkeys::lineMatchingKeys(), member_.level, member_.puzzle);
}

std::vector<Pair> LineMatchingFixture::rightSet() const {
  std::vector<Pair> set;
  for (const auto& pair : key().right) set.push_back({pair.top, pair.bottom});
  return set;
}

// Bottom items shift by one pair, the last wrapping to the first: 1-6, 2-5, 3-8 becomes 1-5, 2-8,
// 3-6. A single pair would stay right.
std::vector<Pair> LineMatchingFixture::allWrong() const {
  std::vector<Pair> set;
  const auto right = rightSet();
  for (size_t i = 0; i < right.size(); ++i)
    set.push_back({right[i].top, right[(i + 1) % right.size()].bottom});
  return set;
}

std::vector<Pair> LineMatchingFixture::twoSwapped() const {
  std::vector<Pair> set = rightSet();
  std::swap(set[0].bottom, set[1].bottom);
  return set;
}

}  // namespace linetest
