#pragma once
// A level entered at one line matching puzzle, with fake pictures for every item, and what a test needs to
// choose items, read the lines and find out when the puzzle was built again.

#include <ostream>
#include <vector>

#include "AnswerKeys.h"
#include "PuzzleTimeline.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "engine/scene/Line.h"

namespace linetest {

using namespace puzzletest;
using linematching::Input;
using linematching::Member;
using linematching::Pair;

inline constexpr engine::Size kPictureSize{120, 120};
inline constexpr engine::Size kFrameSize{231, 242};

class LineMatchingFixture : public PuzzleTimeline {
 public:
  explicit LineMatchingFixture(const Member& member, engine::Size screen = {960, 640});

  const Member& member() const { return member_; }
  const answerkeys::LineMatchingKey& key() const;
  // The right set of the key, top item first.
  std::vector<Pair> rightSet() const;
  int itemCount() const { return 2 * member_.pairs(); }

  // Where a child touches item i: its button, or in the touch layer its picture on its frame.
  engine::Vec2 itemPoint(int item) const;
  void choose(int item) { tap(itemPoint(item)); }
  void join(const Pair& pair) {
    choose(pair.top);
    choose(pair.bottom);
  }
  // Joins every pair; the sounds of the last click count as played at 0.
  void joinAndMark(const std::vector<Pair>& pairs);
  void chooseEvery();

  // The lines of the puzzle on screen, in the order they were drawn.
  std::vector<const engine::Line*> lines() const;
  std::vector<bool> linesShown() const;
  bool showsSelected(int item) { return greenFrameShownAt(itemPoint(item)); }
  std::vector<int> selectedItems();

  // The puzzle node on screen now; a retry puts a new one in its place.
  const engine::Node* puzzle() const { return &lh_.puzzle(); }
  // How many times the member's builder has logged its number.
  int builds() const;

  // A full set with every line wrong: each top item to the bottom item of the next top item's pair.
  std::vector<Pair> allWrong() const;
  // The right set with the bottom items of its first two pairs swapped: two wrong lines.
  std::vector<Pair> twoSwapped() const;

 private:
  void giveImages();

  const Member& member_;
};

}  // namespace linetest

namespace linematching {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace linematching
