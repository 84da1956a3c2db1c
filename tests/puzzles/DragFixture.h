#pragma once
// A level entered at one drag puzzle, every picture it shows given a small fake size (or the pictures the
// game ships), and what a test needs to drag its pieces as a child does and read what happened.

#include <string>
#include <vector>

#include "PuzzleTimeline.h"
#include "app/scenes/puzzles/ownspot/OwnSpotDrag.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

namespace dragtest {

using namespace std::chrono_literals;
using namespace puzzletest;

// The size of every picture but the frames, whose size is in their names.
inline constexpr engine::Size kPictureSize{40, 40};

using Resources = leveltest::LevelHarness::Resources;

std::vector<std::string> imagesOf(const ownspot::Member& m);
std::vector<std::string> imagesOf(const sorting::Member& m);

class DragFixture : public PuzzleTimeline {
 public:
  // Fake: `images`, the pictures the puzzle shows (paths with "{P}" as the rows write them), take small fake
  // sizes. Real: the puzzle shows the pictures of the built resource tree.
  DragFixture(int level, int puzzle, const std::vector<std::string>& images, Resources resources,
              engine::Size screen = {960, 640});
  explicit DragFixture(const ownspot::Member& m, Resources resources = Resources::Fake,
                       engine::Size screen = kThreeByTwo)
      : DragFixture(m.level, m.puzzle, imagesOf(m), resources, screen) {}
  explicit DragFixture(const sorting::Member& m, Resources resources = Resources::Fake,
                       engine::Size screen = kThreeByTwo)
      : DragFixture(m.level, m.puzzle, imagesOf(m), resources, screen) {}

  engine::Node& puzzle() const { return lh_.puzzle(); }

  // The pieces: the puzzle's pictures that took touches when it was built, in build order.
  int pieceCount() const { return static_cast<int>(pieces_.size()); }
  engine::Node& piece(int n) const { return *pieces_.at(static_cast<size_t>(n - 1)); }
  engine::Vec2 centre(int n) const { return piece(n).position(); }

  // A child's drag: down on the piece's centre, two moves, up where the centre has moved by `delta`.
  void dragBy(int n, engine::Vec2 delta);
  void dropOn(int n, engine::Vec2 point) { dragBy(n, point - centre(n)); }
  // A touch that ends where it began, with no move.
  void tapPiece(int n) {
    down(centre(n));
    up(centre(n));
  }
  // The same, marking the moment: its sounds count from 0.
  void dropAndMark(int n, engine::Vec2 point) {
    actAndMark([&] { dropOn(n, point); });
  }
  void tapAndMark(int n) {
    actAndMark([&] { tapPiece(n); });
  }
  // Taps and drags every piece shown, as a child keeps trying.
  void handleEveryPiece();

  int starAwards() { return h().countTraced(std::string("effect play ") + kStar); }

 private:
  void giveImages(const std::vector<std::string>& images, int puzzle);
  void findPieces();

  std::vector<engine::Node*> pieces_;
};

// Where a child aims to hit sorting target t: its point, the centre of its box, the middle of its band.
engine::Vec2 aimOf(const sorting::Member& m, int target, const DragFixture& f);

}  // namespace dragtest

namespace ownspot {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace ownspot
namespace sorting {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace sorting
