// Every drag puzzle, played from its answer key through the level that asks it: a bare tap on each piece,
// each piece dropped where another belongs, then each right piece dropped on its own place, the last one
// starting the one star award, after which no piece reacts. The pieces are dragged from where the level
// shows them, onto the spots of the key or the targets the member row places; what the drops do is
// checked against the key. Each walk runs twice: with small fake pictures, so that every target stands
// apart, and with the pictures the game ships, whose sizes must let a child who aims at a place hit that
// place and no other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "AnswerKeys.h"
#include "DragFixture.h"
#include "app/scenes/puzzles/PuzzlePoints.h"

using namespace dragtest;
using answerkeys::WrongDrop;

namespace {

template <class Member>
using WithPictures = std::tuple<Member, Resources>;

template <class Member>
std::string nameOf(const ::testing::TestParamInfo<WithPictures<Member>>& info) {
  const Member& m = std::get<0>(info.param);
  const char* pictures = std::get<1>(info.param) == Resources::Real ? "_TheirPictures" : "";
  return "Puzzle" + std::to_string(m.level) + "_" + std::to_string(m.puzzle) + pictures;
}

// The star award at `at` s after the last placement, once, and no piece reacting up to the next puzzle.
void expectOneStarAwardAt(DragFixture& f, double at, std::vector<Played> timeline) {
  if (at > 0) {
    f.handleEveryPiece();
    f.runUntil(at - kLastFrame);
    EXPECT_EQ(f.played(), timeline);
    f.runUntil(at);
  }
  timeline.push_back({at, kStar});
  EXPECT_EQ(f.played(), timeline);
  const int errors = f.errors();
  for (double t : {at + 0.5, at + 2.5, at + 3.8}) {
    f.runUntil(t);
    f.handleEveryPiece();
  }
  EXPECT_EQ(f.played(), timeline);
  EXPECT_EQ(f.errors(), errors);
  EXPECT_EQ(f.starAwards(), 1);
}

bool same(engine::Vec2 a, engine::Vec2 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// --- Own-spot drag

class OwnSpotMember : public ::testing::TestWithParam<WithPictures<ownspot::Member>> {};

// Each piece tapped and dropped on every other piece's spot, then each placed on its own.
void walkEveryPiece(DragFixture& f, const ownspot::Member& m) {
  const auto& key = answerkeys::keyOf(answerkeys::ownSpotKeys(), m.level, m.puzzle);
  ASSERT_EQ(f.pieceCount(), static_cast<int>(m.pieces.size()));
  ASSERT_EQ(f.pieceCount(), static_cast<int>(key.spots.size()));
  auto home = [&](int n) { return m.pieces[static_cast<size_t>(n - 1)].picture.at.on(f.cx()); };
  auto spot = [&](int n) { return key.spots[static_cast<size_t>(n - 1)].on(f.cx()); };
  const int cost = key.countsErrors ? 1 : 0;
  int errors = 0;
  auto expectWrong = [&](int n, engine::Vec2 at) {
    SCOPED_TRACE("piece " + std::to_string(n));
    f.dropAndMark(n, at);
    EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}}));
    EXPECT_EQ(f.errors(), errors += cost);
    EXPECT_TRUE(same(f.centre(n), home(n)));
    EXPECT_EQ(f.piece(n).globalZ(), 0);
  };
  for (int n = 1; n <= f.pieceCount(); ++n) {
    f.tapAndMark(n);  // judged on its home point
    EXPECT_EQ(f.played(), (std::vector<Played>{{0, kPick}, {0, kWrong}}));
    EXPECT_EQ(f.errors(), errors += cost);
    for (int other = 1; other <= f.pieceCount(); ++other) {
      if (other != n) expectWrong(n, spot(other));
    }
  }
  for (int n = 1; n <= f.pieceCount(); ++n) {
    SCOPED_TRACE("placing piece " + std::to_string(n));
    const ownspot::Piece& row = m.pieces[static_cast<size_t>(n - 1)];
    f.dropAndMark(n, spot(n));
    std::vector<Played> timeline{{0, kPick}, {0, kRight}};
    EXPECT_TRUE(same(f.centre(n), row.rest.value_or(row.spot).on(f.cx())));
    ownspot::Fit fit = row.fit.value_or(ownspot::Fit{row.picture.scale, row.picture.scale});
    EXPECT_FLOAT_EQ(f.piece(n).scaleX(), fit.scaleX);
    EXPECT_FLOAT_EQ(f.piece(n).scaleY(), fit.scaleY);
    EXPECT_FLOAT_EQ(f.piece(n).rotation(), fit.rotation);
    EXPECT_EQ(f.piece(n).globalZ(), 0);
    if (n == f.pieceCount()) return expectOneStarAwardAt(f, key.starAward, timeline);
    f.tapPiece(n);  // a placed piece takes no touch
    EXPECT_EQ(f.played(), timeline);
    EXPECT_EQ(f.errors(), errors);
  }
}

TEST_P(OwnSpotMember, WrongReleasesGoHomeAndTheLastPlacementStartsOneStarAward) {
  const auto& [m, pictures] = GetParam();
  DragFixture f(m, pictures);
  walkEveryPiece(f, m);
}

TEST_P(OwnSpotMember, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  const auto& [m, pictures] = GetParam();
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<DragFixture>(m, pictures, screen); },
      [&](DragFixture& f) { walkEveryPiece(f, m); });
}

INSTANTIATE_TEST_SUITE_P(OwnSpotDrag, OwnSpotMember,
                         ::testing::Combine(::testing::ValuesIn(ownspot::members()),
                                            ::testing::Values(Resources::Fake, Resources::Real)),
                         nameOf<ownspot::Member>);

TEST(OwnSpotMembers, AreTheFivePuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : ownspot::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"1-1", "1-8", "2-4", "2-7", "3-10"}));
}

// --- Sorting drag

class SortingMember : public ::testing::TestWithParam<WithPictures<sorting::Member>> {};

bool finiteAim(engine::Vec2 aim) { return std::isfinite(aim.x) && std::isfinite(aim.y); }

class SortingWalk {
 public:
  SortingWalk(const sorting::Member& m, Resources pictures, engine::Size screen = kThreeByTwo)
      : m_(m),
        key_(answerkeys::keyOf(answerkeys::sortingKeys(), m.level, m.puzzle)),
        f_(m, pictures, screen) {}

  DragFixture& f() { return f_; }
  Outcome outcome() { return f_.outcome(); }

  void walkEverything() {
    ASSERT_EQ(f_.pieceCount(), static_cast<int>(m_.pieces.size()));
    ASSERT_EQ(f_.pieceCount(), static_cast<int>(key_.targets.size()));
    tapEachAtHome();
    dropEachOnTheOthersTargets();
    placeEachRightPiece();
  }
  engine::Vec2 home(int n) const { return row(n).picture.at.on(f_.cx()); }
  const sorting::Piece& row(int n) const { return m_.pieces.at(static_cast<size_t>(n - 1)); }

  void tapEachAtHome() {
    for (int n = 1; n <= f_.pieceCount(); ++n) {
      SCOPED_TRACE("tap on piece " + std::to_string(n));
      f_.tapAndMark(n);
      std::vector<Played> expected{{0, kPick}};
      if (key_.missSounds) expected.push_back({0, kWrong});
      EXPECT_EQ(f_.played(), expected);
      EXPECT_EQ(f_.errors(), errors_);
      EXPECT_TRUE(same(f_.centre(n), home(n)));
    }
  }

  // Each piece dropped on every target that does not take it, aimed where no target of its own is.
  void dropEachOnTheOthersTargets() {
    for (int n = 1; n <= f_.pieceCount(); ++n) {
      for (int t = 1; t <= static_cast<int>(m_.targets.size()); ++t) {
        engine::Vec2 aim = aimOf(m_, t, f_);
        if (!finiteAim(aim)) continue;
        std::vector<int> holding = targetsHolding(n, aim);
        if (std::any_of(holding.begin(), holding.end(), [&](int h) { return takes(n, h); })) continue;
        SCOPED_TRACE("piece " + std::to_string(n) + " on target " + std::to_string(t));
        bool eachCosts = key_.wrong == WrongDrop::ErrorPerTargetHit;
        dropWrong(n, aim, eachCosts ? static_cast<int>(holding.size()) : 1);
      }
    }
  }

  void placeEachRightPiece() {
    const auto right =
        std::count_if(key_.targets.begin(), key_.targets.end(), [](auto& t) { return !t.empty(); });
    int placed = 0;
    for (int n = 1; n <= f_.pieceCount(); ++n) {
      if (ownTargets(n).empty()) continue;
      SCOPED_TRACE("placing piece " + std::to_string(n));
      f_.dropAndMark(n, aimOf(m_, ownTargets(n).front(), f_));
      std::vector<Played> timeline{{0, kPick}, {0, kRight}};
      expectPlaced(n);
      if (++placed == right) return expectOneStarAwardAt(f_, key_.starAward, timeline);
      EXPECT_EQ(f_.played(), timeline);
    }
  }

 private:
  const std::vector<int>& ownTargets(int n) const { return key_.targets.at(static_cast<size_t>(n - 1)); }
  bool takes(int n, int target) const {
    const auto& own = ownTargets(n);
    return std::find(own.begin(), own.end(), target) != own.end();
  }

  // The targets whose place holds a drop of piece n with its centre (and the finger) on `aim`: a box that
  // holds the point, a band around it, or a point inside the piece's box there.
  std::vector<int> targetsHolding(int n, engine::Vec2 aim) const {
    engine::Node& piece = f_.piece(n);
    engine::Size size = piece.contentSize();
    engine::Rect pieceBox{aim.x - size.width * piece.scaleX() / 2, aim.y - size.height * piece.scaleY() / 2,
                          size.width * piece.scaleX(), size.height * piece.scaleY()};
    std::vector<int> holding;
    for (int t = 1; t <= static_cast<int>(m_.targets.size()); ++t) {
      if (placeOf(t, pieceBox).contains(aim)) holding.push_back(t);
    }
    return holding;
  }

  // Where a drop hits target t, as a box the aimed point must lie in.
  engine::Rect placeOf(int t, const engine::Rect& pieceBox) const {
    const sorting::Target& target = m_.targets.at(static_cast<size_t>(t - 1));
    using Kind = sorting::Target::Kind;
    if (target.kind == Kind::Point) {  // the piece's box holds the point: the centre lies within its reach
      engine::Vec2 p = target.at.on(f_.cx());
      return {p.x - pieceBox.width / 2, p.y - pieceBox.height / 2, pieceBox.width, pieceBox.height};
    }
    if (target.kind == Kind::Band) {  // strictly inside: shrink by a hair
      const float hair = 1e-3f, cx = f_.cx();
      float bottom = std::max(target.bottom, -1e6f), top = std::min(target.top, 1e6f);
      return {cx + target.left + hair, bottom + hair, target.right - target.left - 2 * hair,
              top - bottom - 2 * hair};
    }
    if (target.kind == Kind::PlacedBoxOf) {
      const sorting::Piece& placed = row(target.piece);
      const engine::Node& node = f_.piece(target.piece);
      engine::Vec2 p = placed.placedAt->on(f_.cx());
      float w = node.contentSize().width * *placed.placedScale,
            h = node.contentSize().height * *placed.placedScale;
      return {p.x - w / 2, p.y - h / 2, w, h};
    }
    return boxOfItem(target.item);
  }

  engine::Rect boxOfItem(const std::string& item) const {
    if (item.starts_with("entry"))
      return f_.puzzle().children().at(std::stoul(item.substr(5)) - 1)->boundingBox();
    for (const auto& step : m_.build) {
      if (step.key != item) continue;
      std::string image = puzzles::imagePath(step.picture.image, m_.puzzle);
      for (const auto& child : f_.puzzle().children()) {
        if (child->imagePath() == image && same(child->position(), step.picture.at.on(f_.cx()))) {
          return child->boundingBox();
        }
      }
    }
    throw std::logic_error("no picture named " + item);
  }

  void dropWrong(int n, engine::Vec2 aim, int times) {
    const WrongDrop wrong = key_.wrong;
    const int cost = wrong == WrongDrop::Silent ? 0 : times;
    f_.dropAndMark(n, aim);
    std::vector<Played> atOnce{{0, kPick}};
    if (wrong != WrongDrop::Silent && wrong != WrongDrop::RestThenError) {
      for (int i = 0; i < times; ++i) atOnce.push_back({0, kWrong});
    }
    EXPECT_EQ(f_.played(), atOnce);
    bool rests = wrong == WrongDrop::ErrorThenRest || wrong == WrongDrop::RestThenError;
    if (!rests) {
      EXPECT_EQ(f_.errors(), errors_ += cost);
      EXPECT_TRUE(same(f_.centre(n), home(n)));
      return;
    }
    EXPECT_TRUE(same(f_.centre(n), aim));  // resting where it was dropped
    EXPECT_FALSE(f_.piece(n).touchEnabled());
    f_.runUntil(1 - kLastFrame);
    EXPECT_TRUE(same(f_.centre(n), aim));
    f_.runUntil(1);
    if (wrong == WrongDrop::RestThenError) atOnce.push_back({1, kWrong});
    EXPECT_EQ(f_.played(), atOnce);
    EXPECT_EQ(f_.errors(), errors_ += cost);
    EXPECT_TRUE(same(f_.centre(n), home(n)));
    EXPECT_TRUE(f_.piece(n).touchEnabled());
  }

  void expectPlaced(int n) {
    const sorting::Piece& r = row(n);
    engine::Node& piece = f_.piece(n);
    EXPECT_FALSE(piece.touchEnabled());
    EXPECT_EQ(piece.visible(), !r.hides);
    if (r.placedAt && !r.joins) {
      EXPECT_TRUE(same(piece.position(), r.placedAt->on(f_.cx())));
    }
    if (r.placedScale) {
      EXPECT_FLOAT_EQ(piece.scaleX(), *r.placedScale);
    }
    EXPECT_EQ(f_.errors(), errors_);
  }

  const sorting::Member& m_;
  const answerkeys::SortingKey& key_;
  DragFixture f_;
  int errors_ = 0;
};

TEST_P(SortingMember, WrongDropsFollowTheMembersRuleAndTheLastRightPieceStartsOneStarAward) {
  const auto& [m, pictures] = GetParam();
  SortingWalk(m, pictures).walkEverything();
}

TEST_P(SortingMember, PlaysOnAThreeByTwoScreenAsOnASixteenByNineOne) {
  const auto& [m, pictures] = GetParam();
  expectAlikeOnBothScreens(
      [&](engine::Size screen) { return std::make_unique<SortingWalk>(m, pictures, screen); },
      [](SortingWalk& walk) { walk.walkEverything(); });
}

INSTANTIATE_TEST_SUITE_P(SortingDrag, SortingMember,
                         ::testing::Combine(::testing::ValuesIn(sorting::members()),
                                            ::testing::Values(Resources::Fake, Resources::Real)),
                         nameOf<sorting::Member>);

TEST(SortingMembers, AreTheFifteenPuzzlesOfTheFamily) {
  std::vector<std::string> ids;
  for (const auto& m : sorting::members())
    ids.push_back(std::to_string(m.level) + "-" + std::to_string(m.puzzle));
  EXPECT_EQ(ids, (std::vector<std::string>{"1-9", "1-10", "2-8", "4-2", "4-6", "4-8", "5-2", "6-2", "6-4",
                                           "7-4", "7-6", "8-1", "8-2", "8-3", "8-4"}));
}

}  // namespace
