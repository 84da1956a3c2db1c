// A piece grabbed away from its centre keeps its offset from the finger for the whole drag: it never jumps
// to the finger, on either screen shape, and a cancelled drag leaves it there, off the finger as it was.

#include <gtest/gtest.h>

#include <cmath>

#include "DragFixture.h"

using namespace dragtest;

namespace {

struct GrabCase {
  int level, puzzle, piece;
  bool ownSpot;  // of the own-spot family, else of the sorting one
};

void PrintTo(const GrabCase& c, std::ostream* out) {
  *out << c.level << "-" << c.puzzle << " piece " << c.piece;
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<GrabCase, engine::Size>>& info) {
  const auto& [c, screen] = info.param;
  return "Puzzle" + std::to_string(c.level) + "_" + std::to_string(c.puzzle) + "_Piece" +
         std::to_string(c.piece) + "_" + std::to_string(static_cast<int>(screen.width)) + "x" +
         std::to_string(static_cast<int>(screen.height));
}

class OffCentreGrab : public ::testing::TestWithParam<std::tuple<GrabCase, engine::Size>> {
 protected:
  std::unique_ptr<DragFixture> fixture() const {
    const auto& [c, screen] = GetParam();
    if (c.ownSpot)
      return std::make_unique<DragFixture>(ownspot::member(c.level, c.puzzle), Resources::Fake, screen);
    return std::make_unique<DragFixture>(sorting::member(c.level, c.puzzle), Resources::Fake, screen);
  }
};

void expectAt(engine::Vec2 actual, engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// The finger comes down 12 right of and 9 below the centre of a piece at least 40 wide, and moves up and to
// the right in four steps; the piece follows it with the same offset.
TEST_P(OffCentreGrab, KeepsThePiecesOffsetFromTheFingerAndNeverJumpsToIt) {
  const GrabCase& c = std::get<0>(GetParam());
  auto f = fixture();
  const engine::Vec2 offset{12, -9};
  const engine::Vec2 grab = f->centre(c.piece) + offset;
  f->down(grab);
  engine::Vec2 finger = grab;
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE("move " + std::to_string(step));
    finger = finger + engine::Vec2{25, 15};
    f->move(finger);
    expectAt(f->centre(c.piece), finger - offset);
  }
  f->h().cancel();
  expectAt(f->centre(c.piece), finger - offset);
}

INSTANTIATE_TEST_SUITE_P(
    Drag, OffCentreGrab,
    ::testing::Combine(::testing::Values(GrabCase{1, 1, 2, true},    // the cabinet
                                         GrabCase{2, 7, 3, true},    // a badge at 1.3
                                         GrabCase{1, 9, 1, false},   // the pulsing flower
                                         GrabCase{4, 8, 1, false},   // judged by its centre
                                         GrabCase{7, 4, 5, false}),  // judged by the finger
                       ::testing::Values(kThreeByTwo, kSixteenByNine)),
    nameOf);

}  // namespace
