/*
 * Prepares one drag puzzle for a test, moves its pieces by touch and works out where to let them
 * go. Picture sizes are set before the level is entered, and the pieces are collected right after,
 * because a piece can stop taking touches once it is placed. Piece numbers therefore stay those of
 * the build for the whole test.
 */
#include "DragFixture.h"

#include <cmath>
#include <regex>

#include "app/scenes/puzzles/PuzzlePoints.h"

namespace dragtest {

DragFixture::DragFixture(int level, int puzzle, const std::vector<std::string>& images, Resources resources,
                         engine::Size screen)
    : PuzzleTimeline(screen, resources) {
  if (resources == Resources::Fake) giveImages(images, puzzle);
  lh_.enter(level, puzzle);
  findPieces();
  mark();
}

// Frames take the size their name gives ("..._216x226.png"), the marker its own; every other picture the
// same small size, so that no two targets of a row overlap.
void DragFixture::giveImages(const std::vector<std::string>& images, int puzzle) {
  static const std::regex sized(R"(_(\d+)x(\d+)\.png$)");
  auto& assets = h().assets();
  for (const std::string& pattern : images) {
    // Sizes are stored under the resolved path, so the "{P}" of a row has to be filled in first.
    std::string path = puzzles::imagePath(pattern, puzzle);
    std::smatch size;
    if (std::regex_search(path, size, sized)) {
      assets.setImageSize(path, {std::stof(size[1]), std::stof(size[2])});
    } else if (path == "shut/game/public/round.png") {
      assets.setImageSize(path, {124, 124});
    } else {
      assets.setImageSize(path, kPictureSize);
    }
  }
}

void DragFixture::findPieces() {
  for (const auto& child : puzzle().children()) {
    // The puzzle's tree owns the nodes; these pointers hold only as long as it keeps them.
    if (child->touchEnabled()) pieces_.push_back(child.get());
  }
}

void DragFixture::dragBy(int n, engine::Vec2 delta) {
  // Read once, since the centre moves with the drag: from (100, 200), a delta of (0, -60) passes
  // (100, 170) and ends at (100, 140).
  engine::Vec2 from = centre(n);
  down(from);
  move(from + delta * 0.5f);
  move(from + delta);
  up(from + delta);
}

void DragFixture::handleEveryPiece() {
  for (int n = 1; n <= pieceCount(); ++n) {
    // Checked anew for each piece, as an earlier drop may have hidden it.
    if (!piece(n).shownInTree()) continue;
    tapPiece(n);
    dragBy(n, {0, -60});
  }
}

std::vector<std::string> imagesOf(const ownspot::Member& m) {
  std::vector<std::string> images;
  for (const auto& picture : m.decorations) images.push_back(picture.image);
  for (const auto& piece : m.pieces) images.push_back(piece.picture.image);
  return images;
}

std::vector<std::string> imagesOf(const sorting::Member& m) {
  std::vector<std::string> images;
  for (const auto& step : m.build) {
    // Steps that build a piece are skipped; their pictures come from the pieces below.
    if (!step.piece) images.push_back(step.picture.image);
  }
  for (const auto& piece : m.pieces) images.push_back(piece.picture.image);
  return images;
}

engine::Vec2 aimOf(const sorting::Member& m, int target, const DragFixture& f) {
  const sorting::Target& t = m.targets.at(static_cast<size_t>(target - 1));
  switch (t.kind) {
    case sorting::Target::Kind::Point:
      return t.at.on(f.cx());
    case sorting::Target::Kind::PlacedBoxOf:
      return m.pieces.at(static_cast<size_t>(t.piece - 1)).placedAt->on(f.cx());
    case sorting::Target::Kind::Band:
      // Left and right count from the screen's centre, bottom and top from the puzzle's origin.
      return {f.cx() + (t.left + t.right) / 2, (t.bottom + t.top) / 2};
    case sorting::Target::Kind::BoxOf:
      break;
  }
  // "entry3" gives 3, hence the child at index 2.
  if (t.item.starts_with("entry")) {  // the answer frame set is the first thing the puzzle builds
    return f.puzzle().children().at(std::stoul(t.item.substr(5)) - 1)->position();
  }
  for (const auto& step : m.build) {
    if (step.key == t.item) return step.picture.at.on(f.cx());
  }
  throw std::logic_error("no picture named " + t.item);
}

}  // namespace dragtest
