// The sorting drag puzzles of levels 1 to 4, one row each. x is written from the screen's centre.

#include <limits>

#include "SortingRows.h"

namespace sorting {

namespace {

// 1-9: one pulsing flower goes into the vase, the last of four framed pictures.
Member flowerIntoVase() {
  // The order here numbers the targets made from it below: the bottom right frame is target 4, the
  // one the flower owns.
  const std::vector<At> frames = {
      {-281.81f, 412.96f}, {288.19f, 412.96f}, {-281.81f, 141.96f}, {288.19f, 141.96f}};
  // The empty orders replace the default of 1 while dragged and 0 once released, so this member
  // asks for no change of drawing order.
  Member m{.level = 1, .puzzle = 9, .wrong = WrongDrop::RestThenCostAndHome, .orders = {}};
  m.build.push_back(pictureStep({kGreen2, {-5, 273}}));
  for (const At& at : frames) m.build.push_back(pictureStep({kWhite2, at}));
  m.build.push_back(pictureStep({"shut/game/9/b-12-10-4.png", {-281.81f, 402.96f}}));
  m.build.push_back(pictureStep({"shut/game/9/b-12-10-2.png", {288.19f, 412.96f}}));
  m.build.push_back(pictureStep({"shut/game/9/b-12-10-3.png", {-271.81f, 131.96f}}));
  m.build.push_back(pictureStep({"shut/game/9/b-12-10-1.png", {288.19f, 121.96f}}, "vase"));
  m.build.push_back(pieceStep(1));
  // The flower is right when its box holds the point of frame 4. It then moves to a point 7 right
  // of and 54 above that one, at scale 0.8, and the vase is raised in front of it.
  m.pieces = {{.picture = {"shut/game/9/b-12-10-5.png", {-5, 273}},
               .targets = {4},
               .placedAt = At{295.19f, 195.96f},
               .placedScale = 0.8f,
               .raises = {"vase"},
               .pulses = true}};
  for (const At& at : frames) m.targets.push_back(pointAt(at));
  return m;
}

// 1-10 and 2-8: four pieces on the top row go onto their shadows on the bottom row. `slotOf[k]` is the slot
// of piece k + 1 (a, b, c, d).
struct ShadowRow {
  // Each list needs four entries, as shadowSlots loops over four. slotOf holds slot numbers from
  // 1, each used once, or two pieces would end on the same shadow.
  std::vector<std::string> slotImages;
  std::vector<float> slotX;
  std::vector<std::string> pieceImages;
  std::vector<float> pieceX;
  std::vector<int> slotOf;
};

// The drawing orders build on there being four pieces: at home they have 1 to 4, placed ones take
// their slot's number, also 1 to 4, one resting after a wrong drop has 5 and the dragged one 6. A
// fifth piece would share the resting order.
Member shadowSlots(int level, int puzzle, const ShadowRow& row) {
  constexpr float top = 412.96f, bottom = 141.96f;
  Member m{.level = level,
           .puzzle = puzzle,
           .wrong = WrongDrop::RestThenHome,
           .orders = {.dragged = 6, .resting = 5, .ranked = true}};
  for (float x : kFourColumns) m.build.push_back(pictureStep({kGreen2, {x, top}}));
  for (float x : kFourColumns) m.build.push_back(pictureStep({kWhite2, {x, bottom}}));
  for (size_t i = 0; i < 4; ++i) {
    m.build.push_back(pictureStep({row.slotImages[i], {row.slotX[i], bottom}}));
    m.targets.push_back(pointAt({row.slotX[i], bottom}));
  }
  for (size_t i = 0; i < 4; ++i) {
    // Slots and targets are added in step, so the slot number is also the target number. With
    // slotOf {3, 4, 1, 2}, piece 1 gets target 3 and is placed at slotX[2].
    int slot = row.slotOf[i];
    m.build.push_back(pieceStep(static_cast<int>(i) + 1));
    m.pieces.push_back({.picture = {row.pieceImages[i], {row.pieceX[i], top}},
                        .targets = {slot},
                        .placedAt = At{row.slotX.at(static_cast<size_t>(slot - 1)), bottom},
                        .homeOrder = static_cast<int>(i) + 1});
  }
  return m;
}

Member animalShadows() {
  return shadowSlots(1, 10,
                     {.slotImages = {"shut/game/1-2/2-6-7.png", "shut/game/10/6.png", "shut/game/10/7.png",
                                     "shut/game/1-2/2-6-8.png"},
                      .slotX = {-365, -125, 115, 355},
                      .pieceImages = {"shut/game/10/1.png", "shut/game/1-2/2-6-2.png",
                                      "shut/game/1-2/2-6-1.png", "shut/game/10/4.png"},
                      .pieceX = {-365, -125, 115, 355},
                      .slotOf = {3, 4, 1, 2}});
}

// 2-8: as 1-10, its pieces tagged; grapes (c) are built 5 units right of their home point.
Member fruitShadows() {
  // Each piece belongs one slot further on: piece 1 goes to slot 2 at -125, and piece 4 wraps
  // round to slot 1, which lies at -360 and not at -365 where piece 1 starts.
  Member m = shadowSlots(2, 8,
                         {.slotImages = {"shut/game/1-2/2-8-5.png", "shut/game/1-2/2-8-8.png",
                                         "shut/game/1-2/2-8-7.png", "shut/game/1-2/2-8-6.png"},
                          .slotX = {-360, -125, 115, 355},
                          .pieceImages = {"shut/game/1-2/2-8-1.png", "shut/game/1-2/2-8-2.png",
                                          "shut/game/1-2/2-8-3.png", "shut/game/1-2/2-8-4.png"},
                          .pieceX = {-365, -125, 115, 355},
                          .slotOf = {2, 3, 4, 1}});
  const char* tags[] = {"a", "b", "c", "d"};
  for (size_t i = 0; i < 4; ++i) m.pieces[i].tag = tags[i];
  // Index 2 is piece 3. Only its first position changes: a failed drop sends it to its home point
  // at 115.
  m.pieces[2].builtAt = At{120, 412.96f};
  m.log = DropLog::TargetAndTag;
  return m;
}

// 4-2: the goldfish goes into the first, empty bowl; the kitten is a decoy.
Member fishIntoBowl() {
  // The five upper frames stand at x = -348, -175, -2, 171 and 344, but only the first is a
  // target. A drop that misses its point plays the wrong sound without an error, even on another
  // bowl, while the decoy dropped on it costs an error.
  Member m{.level = 4, .puzzle = 2, .missSounds = true, .starAward = 0s};
  for (int i = 0; i < 5; ++i) {
    At at{-348.f + 173.f * static_cast<float>(i), 419};
    m.build.push_back(pictureStep({"shut/game/public/green2_170x177.png", at}));
    m.build.push_back(pictureStep({"shut/game/1-4/4-{P}-" + std::to_string(i + 1) + ".png", at}));
  }
  m.build.push_back(pictureStep({"shut/game/public/white_170x177.png", {-175, 186}}));
  m.build.push_back(pictureStep({"shut/game/public/white_170x177.png", {171, 186}}));
  m.build.push_back(pieceStep(1));
  m.build.push_back(pieceStep(2));
  m.pieces = {{.picture = {"shut/game/1-4/4-2-6.png", {-175, 186}}},
              {.picture = {"shut/game/1-4/4-2-7.png", {171, 186}},
               .targets = {1},
               .placedAt = At{-348, 422},
               .placedScale = 0.28f}};
  m.targets = {pointAt({-348, 419})};
  return m;
}

// 4-6: each left half on the top row joins the right half of its fruit on the bottom row.
Member halvesTogether() {
  Member m{.level = 4, .puzzle = 6, .frameSetMode = 8};
  const std::vector<At> entries = {{-360, 412.96f}, {-120, 412.96f}, {120, 412.96f}, {360, 412.96f},
                                   {-360, 141.96f}, {-120, 141.96f}, {120, 141.96f}, {360, 141.96f}};
  // Both lists are indexed by piece: piece 1 joins half 7 and half 7 takes the first nudge, piece
  // 4 joins half 6 and half 6 takes the last.
  const std::vector<int> halfOf = {7, 8, 5, 6};
  const std::vector<engine::Vec2> nudge = {{-2, -5}, {-1.5f, -1}, {-3, 0}, {-1.5f, -12}};
  for (int i = 1; i <= 8; ++i) {
    std::string tag = "name" + std::to_string(i);
    Picture picture{"shut/game/1-4/4-{P}-" + std::to_string(i) + ".png",
                    entries.at(static_cast<size_t>(i - 1))};
    if (i > 4) {
      m.build.push_back(pictureStep(picture, "half" + std::to_string(i), tag));
      continue;
    }
    int half = halfOf.at(static_cast<size_t>(i - 1));
    m.build.push_back(pieceStep(i));
    // The targets start at entry 5, so half 7 is target 3. Pieces are added in the order 1 to 4,
    // which keeps a piece's number in line with its place in the list.
    m.pieces.push_back({.picture = picture,
                        .tag = tag,
                        .targets = {half - 4},
                        .joins = Join{"half" + std::to_string(half), nudge.at(static_cast<size_t>(i - 1))}});
  }
  for (int entry = 5; entry <= 8; ++entry) m.targets.push_back(boxOf("entry" + std::to_string(entry)));
  return m;
}

// 4-8: three things onto their shelves, judged by the thing's centre: the cabinet's width first, then the
// thing's own shelf.
Member shelves() {
  // A centre on a shelf hits that shelf's band and the endless last one too, so the shelves must
  // be listed first for the first hit to decide rightly. Within the width but above 488, below 220
  // or exactly on 309 or 404, only the last band is hit; no piece owns it, so the drop costs an
  // error. Outside the width nothing is hit and the piece goes home silently.
  constexpr float left = -33, right = 278, infinite = std::numeric_limits<float>::infinity();
  Member m{.level = 4,
           .puzzle = 8,
           .probe = Probe::PieceCentre,
           .orders = {.dragged = 2, .released = 1},
           .logsTags = true,
           .starAward = 0s};
  for (float y : {461.f, 286.f, 111.f})
    m.build.push_back(pictureStep({"shut/game/public/green2_170x177.png", {-244, y}}));
  m.build.push_back(pieceStep(1));
  m.build.push_back(pieceStep(2));
  m.build.push_back(pieceStep(3));
  m.build.push_back(pictureStep({"shut/game/1-4/4-8-2.png", {129, 292.6f}}));
  // Each placed height lies within the band of the piece's own target: 255.81 in 220 to 309,
  // 444.67 in 404 to 488 and 343.22 in 309 to 404. Keep them matched when a shelf's limits change.
  m.pieces = {{.picture = {"shut/game/1-4/4-9-13.png", {-244, 461}, 1.3f},
               .tag = "name1",
               .targets = {3},
               .placedAt = At{129, 255.81f},
               .placedScale = 1},
              {.picture = {"shut/game/1-4/4-9-1.png", {-244, 286}},
               .tag = "name2",
               .targets = {1},
               .placedAt = At{129, 444.67f}},
              {.picture = {"shut/game/1-4/4-9-4.png", {-244, 111}},
               .tag = "name3",
               .targets = {2},
               .placedAt = At{129, 343.22f}}};
  // The three shelves, top to bottom; then the rest of the cabinet's width, on no shelf.
  m.targets = {band(left, right, 404, 488), band(left, right, 309, 404), band(left, right, 220, 309),
               band(left, right, -infinite, infinite)};
  return m;
}

}  // namespace

// These rows are joined ahead of those of levels 5 to 8, so the order here is their order in
// members().
std::vector<Member> membersOfLevelsOneToFour() {
  return {flowerIntoVase(), animalShadows(), fruitShadows(), fishIntoBowl(), halvesTogether(), shelves()};
}

}  // namespace sorting
