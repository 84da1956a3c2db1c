// The find-all tap puzzles, one row each. x is written from the screen's centre; "{P}" in a path stands for
// the puzzle's own number.

#include <string>

#include "../MemberLookup.h"
#include "FindAll.h"

namespace findall {

namespace {

using puzzles::numbered;
using puzzles::picturesAt;

// 3-1: the animals that fly; the outcome starts at the tap.
Member thatFly() {
  return {
      .level = 3,
      .puzzle = 1,
      .verdict = Verdict::AtOnce,
      .frameSet = FrameSet{.mode = 6, .highlightAfter = 6},
      .pictures = picturesAt(
          numbered("shut/game/1-3/3-{P}-", 6),
          {{-285, 417.96f}, {1, 417.96f}, {285, 417.96f}, {-285, 147.96f}, {1, 147.96f}, {290, 147.96f}}),
      .right = {2, 6},
  };
}

// 3-2: the two pictures that are the same; a wrong pick is undone after 1.5 s and costs nothing.
Member theSameTwo() {
  return {
      .level = 3,
      .puzzle = 2,
      .verdict = Verdict::FoundInVerdict,
      .frameSet = puzzles::kFivePoints,
      .pictures = picturesAt(numbered("shut/game/1-3/3-{P}-", 5), puzzles::kFivePointPoints),
      .right = {1, 4},
      .verdictWait = 1.5s,
      .countsErrors = false,
  };
}

// 3-5: everything of the left picture's colour, in a square of four on the right.
Member ofOneColour() {
  return {
      .level = 3,
      .puzzle = 5,
      .verdict = Verdict::FoundInVerdict,
      .decorations = {{{"shut/game/1-3/3-{P}-5.png", {-285, 300}}, Place::AfterFrames}},
      .frameSet = puzzles::kFourSquare,
      .pictures = picturesAt(numbered("shut/game/1-3/3-{P}-", 4), puzzles::kFourSquarePoints),
      .right = {1, 4},
  };
}

// 4-9: the fruit in a child's room; each one found leaves the room.
Member fruitInTheRoom() {
  return {
      .level = 4,
      .puzzle = 9,
      .verdict = Verdict::MoveOff,
      .decorations = {{{"shut/game/1-4/4-{P}-14.png", {0, 300}}, Place::First}},
      .pictures = picturesAt(numbered("shut/game/1-4/4-{P}-", 13), {{-165, 462},
                                                                    {-45, 454},
                                                                    {61, 454},
                                                                    {165, 450},
                                                                    {-190, 333},
                                                                    {-107, 344},
                                                                    {-25, 332},
                                                                    {67, 335},
                                                                    {173, 353},
                                                                    {-163, 214},
                                                                    {-58, 207},
                                                                    {67, 229},
                                                                    {180, 227}}),
      .right = {1, 9, 11, 12},
  };
}

// 5-5: what keeps the snowman warm, on five small frames of the set of six.
Member keepsWarm() {
  const std::vector<At> frames = {{-80, 404}, {121, 295}, {321, 404}, {-80, 184.7f}, {321, 184.7f}};
  std::vector<puzzles::EntryMove> moves;
  for (int i = 1; i <= 5; ++i) {
    const At& at = frames[static_cast<size_t>(i - 1)];
    moves.push_back({i, at.dx, at.y, 0.75f});
    moves.push_back({i + 6, at.dx, at.y, 0.75f});
  }
  return {
      .level = 5,
      .puzzle = 5,
      .verdict = Verdict::FoundAtTap,
      .decorations = {{{"shut/game/1-5/5-{P}-6.png", {-320, 300}}, Place::AfterFrames}},
      .frameSet = FrameSet{.mode = 6, .highlightAfter = 6, .hidden = {6}, .moves = moves},
      .pictures = picturesAt(numbered("shut/game/1-5/5-{P}-", 5),
                             {{-85, 409}, {116, 300}, {316, 409}, {-85, 189.7f}, {316, 189.7f}}),
      .right = {1, 4},
      .starAward = 1s,
  };
}

// 5-10: ten places on small frames of the puzzle's own; picture 5 stands at places 3, 6 and 10.
Member everyStrawberry() {
  const std::vector<float> columns = {-345, -168, 4, 177, 353};
  std::vector<At> places, buttons;
  for (float y : {415.78f, 199.87f}) {
    for (float x : columns) {
      places.push_back({x, y});
      buttons.push_back({x - 5, y + 5});
    }
  }
  std::vector<std::string> images;
  for (int m : {1, 3, 5, 1, 4, 5, 2, 4, 3, 5})
    images.push_back("shut/game/1-5/5-{P}-" + std::to_string(m) + ".png");
  return {
      .level = 5,
      .puzzle = 10,
      .verdict = Verdict::FoundInVerdict,
      .ownFrames = OwnFrames{puzzles::kWhite2, puzzles::kGreen2, places, 0.7f},
      .pictures = picturesAt(images, buttons),
      .right = {3, 6, 10},
      .starAward = 1s,
  };
}

// 6-8: every vehicle among eight pictures over the answer frame set of eight; the puzzle node takes the
// touch.
Member everyVehicle() {
  return {
      .level = 6,
      .puzzle = 8,
      .verdict = Verdict::TouchLayer,
      .frameSet = FrameSet{.mode = 9, .highlightAfter = 8},
      .pictures = picturesAt(numbered("shut/game/1-6/6-{P}-", 8),
                             {{-360, 412.96f},
                              {-120, 412.96f},
                              {120, 412.96f},
                              {380, 412.96f},
                              {-360, 141.96f},
                              {-120, 141.96f},
                              {120, 141.96f},
                              {360, 141.96f}},
                             1.3f),
      .right = {3, 5, 8},
      .starAward = 1s,
  };
}

// 7-1, 7-2 and 7-3: fruit and vegetables in the grass by a picnic basket, with tall grass in front.
Member picnic(int puzzle, std::vector<int> right) {
  return {
      .level = 7,
      .puzzle = puzzle,
      .verdict = Verdict::GrowAndLock,
      .decorations = {{{"shut/game/1-7/7-1-5.png", {-202, 172.2f}}, Place::Last},
                      {{"shut/game/1-7/7-1-6.png", {7.3f, 43}, 1.5f}, Place::Last}},
      .pictures = {{"shut/game/1-7/7-1-2.png", {-331, 114.7f}},
                   {"shut/game/1-7/7-1-4.png", {-44.7f, 96.47f}},
                   {"shut/game/1-7/7-1-2.png", {121.5f, 137.89f}},
                   {"shut/game/1-7/7-1-3.png", {275, 121.84f}},
                   {"shut/game/1-7/7-1-1.png", {395, 123.7f}}},
      .right = std::move(right),
      .starAward = 1s,
  };
}

// 7-5: the odd one out in each of four groups of two by two (top left, top right, bottom left, bottom
// right), on small frames of the puzzle's own.
Member oddOneOut() {
  const std::vector<At> places = {
      {-260, 468},      {-140, 468},      {-260, 358},      {-140, 358},       // group 1
      {120.6f, 468},    {243.6f, 468},    {120.6f, 358},    {243.6f, 358},     // group 2
      {-260, 212.4f},   {-140, 212.4f},   {-260, 103.4f},   {-140, 103.4f},    // group 3
      {120.6f, 212.4f}, {243.6f, 212.4f}, {120.6f, 103.4f}, {243.6f, 103.4f},  // group 4
  };
  return {
      .level = 7,
      .puzzle = 5,
      .verdict = Verdict::OwnBox,
      .ownFrames = OwnFrames{puzzles::kWhite2, puzzles::kGreen2, places, 0.45f},
      .pictures = picturesAt(numbered("shut/game/1-7/7-{P}-", 16), places),
      .right = {3, 6, 12, 14},
  };
}

// 7-9: the animals that live in water, on a beach behind the answer frame set of six.
Member liveInWater() {
  auto pictures = picturesAt(
      {"shut/game/1-3/3-1-1.png", "shut/game/1-4/4-3-3.png", "shut/game/1-4/4-1-8.png",
       "shut/game/1-7/7-{P}-2.png", "shut/game/1-7/7-{P}-1.png", "shut/game/1-4/4-1-5.png"},
      {{-285, 417.96f}, {-4, 417.96f}, {285, 417.96f}, {-285, 147.96f}, {3.19f, 147.96f}, {283.19f, 147.96f}},
      1.2f);
  pictures[0].scale = 1;
  return {
      .level = 7,
      .puzzle = 9,
      .verdict = Verdict::FoundAtTap,
      .decorations = {{{"shut/game/1-7/7-{P}-3.png", {0, 280}, 2.4f}, Place::First}},
      .frameSet = FrameSet{.mode = 6, .highlightAfter = 6, .scale = 0.9f},
      .pictures = pictures,
      .right = {1, 5},
      .starAward = 1s,
  };
}

}  // namespace

const std::vector<Member>& members() {
  static const std::vector<Member> rows = {
      thatFly(),
      theSameTwo(),
      ofOneColour(),
      fruitInTheRoom(),
      keepsWarm(),
      everyStrawberry(),
      everyVehicle(),
      picnic(1, {1, 3, 5}),        // the fruit
      picnic(2, {2, 4}),           // the vegetables
      picnic(3, {1, 2, 3, 4, 5}),  // all of it
      oddOneOut(),
      liveInWater(),
  };
  return rows;
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "find-all tap");
}

}  // namespace findall
