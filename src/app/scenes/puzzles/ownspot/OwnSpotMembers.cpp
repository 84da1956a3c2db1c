// The own-spot drag puzzles, one row each. x is written from the screen's centre.

#include "OwnSpotDrag.h"

namespace ownspot {

namespace {

const std::string kBadgeFrame = "shut/game/public/green2_216x226.png";
const std::string kPictureFrame = "shut/game/public/white_216x226.png";
const std::string kMarker = "shut/game/public/round.png";
const std::vector<std::string> kBadges = {"shut/game/8/11.png", "shut/game/8/22.png", "shut/game/8/33.png",
                                          "shut/game/1-2/2-7-3.png"};
constexpr float kTopRow = 431.87f, kMarkerRow = 291.79f, kBottomRow = 143.87f;
constexpr float kBadgeScale = 1.3f;
const Fit kOnMarker{0.5f, 0.5f};

// 1-1: three toys from their frames on the left into the cabinet; two of them rest off their spots.
Member cabinet() {
  const std::string frame = "shut/game/public/white_153x160.png";
  return {
      .level = 1,
      .puzzle = 1,
      .decorations = {{frame, {-255, 451}},
                      {frame, {-255, 291}},
                      {frame, {-255, 130}},
                      {"shut/game/1/1_1_4.png", {132, 300}}},
      .pieces = {{.picture = {"shut/game/1/1_1_1.png", {-255, 461}},
                  .spot = {216, 408},
                  .rest = At{216, 423}},
                 {.picture = {"shut/game/1/1_1_2.png", {-255, 291}}, .spot = {46, 141}},
                 {.picture = {"shut/game/1/1_1_3.png", {-255, 130}}, .spot = {46, 294}, .rest = At{46, 284}}},
      .lock = Lock::PlacedFlag,
      .countsErrors = true,
  };
}

// The three animals of 1-8 and 2-4 over three markers, their badges below; badge i belongs on marker
// `markerOf[i - 1]`.
Member threeAnimals(int level, int puzzle, std::vector<int> markerOf) {
  const std::vector<float> frameX = {-272.02f, -5.02f, 254.98f};
  const std::vector<float> markerX = {-279.1f, -7.1f, 252.9f};
  const std::vector<float> animalScale = {1.05f, 0.95f, 1};
  Member m{.level = level, .puzzle = puzzle};
  for (float x : frameX) m.decorations.push_back({kBadgeFrame, {x, kTopRow}});
  for (float x : frameX) m.decorations.push_back({kPictureFrame, {x, kBottomRow}});
  for (size_t i = 0; i < 3; ++i) {
    m.decorations.push_back(
        {"shut/game/8/" + std::to_string(i + 1) + ".png", {frameX[i], kTopRow}, animalScale[i]});
  }
  for (float x : markerX) m.decorations.push_back({kMarker, {x, kMarkerRow}});
  for (size_t i = 0; i < 3; ++i) {
    m.pieces.push_back({.picture = {kBadges[i], {frameX[i] - 5, kBottomRow}, kBadgeScale},
                        .spot = {markerX.at(static_cast<size_t>(markerOf[i] - 1)), kMarkerRow},
                        .fit = kOnMarker});
  }
  return m;
}

// 2-7: four vehicles on the bottom row from slow to fast once ranked, their badges on the top row.
Member fourVehicles() {
  const std::vector<float> column = {-360, -118.5f, 123.7f, 364};
  const std::vector<std::string> vehicles = {"shut/game/1-2/2-2-3.png", "shut/game/1-2/2-7-2.png",
                                             "shut/game/1-2/2-2-1.png", "shut/game/1-2/2-7-1.png"};
  const std::vector<int> markerOf = {4, 2, 1, 3};
  Member m{.level = 2, .puzzle = 7};
  for (float x : column) m.decorations.push_back({kBadgeFrame, {x, kTopRow}});
  for (float x : column) m.decorations.push_back({kPictureFrame, {x, kBottomRow}});
  for (size_t i = 0; i < 4; ++i) m.decorations.push_back({vehicles[i], {column[i], kBottomRow}});
  for (float x : column) m.decorations.push_back({kMarker, {x, kMarkerRow}});
  for (size_t i = 0; i < 4; ++i) {
    m.pieces.push_back({.picture = {kBadges[i], {column[i], kTopRow}, kBadgeScale},
                        .spot = {column.at(static_cast<size_t>(markerOf[i] - 1)), kMarkerRow},
                        .fit = kOnMarker});
  }
  return m;
}

// 3-10: four stones from a square of frames on the right into the gaps of a wall; each takes the shape of
// its gap.
Member wall() {
  return {
      .level = 3,
      .puzzle = 10,
      .frameSet =
          FrameSet{
              .mode = 6,
              .highlightAfter = 6,
              .hidden = {5, 6},
              .moves =
                  {{1, 61}, {7, 61}, {2, 320}, {8, 320}, {3, 61, 142}, {9, 61, 142}, {4, 320}, {10, 320}},
              .scale = 0.9f},
      .decorations = {{"shut/game/1-3/3-10-5.png", {-285, 300}}},
      .pieces = {{.picture = {"shut/game/1-3/3-{P}-1.png", {56, 417.96f}},
                  .spot = {-387, 335},
                  .fit = Fit{0.732f, 0.843f, 59.54f},
                  .tag = "name1"},
                 {.picture = {"shut/game/1-3/3-{P}-2.png", {315, 417.96f}},
                  .spot = {-354, 156},
                  .fit = Fit{1, 1, 141.03f},
                  .tag = "name2"},
                 {.picture = {"shut/game/1-3/3-{P}-3.png", {56, 147}},
                  .spot = {-232, 306},
                  .fit = Fit{0.775f, 0.795f, 0},
                  .tag = "name3"},
                 {.picture = {"shut/game/1-3/3-{P}-4.png", {315, 147.96f}},
                  .spot = {-168, 360},
                  .fit = Fit{0.729f, 0.726f, 0},
                  .tag = "name4"}},
      .starAward = 0s,
  };
}

}  // namespace

std::vector<Member> memberRows() {
  return {cabinet(), threeAnimals(1, 8, {1, 3, 2}), threeAnimals(2, 4, {2, 3, 1}), fourVehicles(), wall()};
}

}  // namespace ownspot
