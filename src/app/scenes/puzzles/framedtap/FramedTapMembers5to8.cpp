// The framed tap choice puzzles of levels 5 to 8, one row each. x is written from the screen's centre.

#include "FramedTapRows.h"

namespace framedtap {

namespace {

// 5-3: the barking dog stands in the centre.
Member fivePoints() {
  return {
      .level = 5,
      .puzzle = 3,
      .frameSet = kFivePoints,
      .choices = choicesAt(numbered("shut/game/1-5/5-{P}-", 5), kFivePointPoints),
      .nameTags = true,
      .right = 2,
  };
}

Member rainyDay() {
  return {
      .level = 5,
      .puzzle = 4,
      .frameSet = kRowOfFour,
      .choices = choicesAt(numbered("shut/game/1-5/5-{P}-", 4), kOnRowOfFour),
      .nameTags = true,
      .right = 4,
  };
}

// 5-7: the square of four stands 50 further right, making room for the girl in the rain.
Member outInTheRain() {
  return {
      .level = 5,
      .puzzle = 7,
      .decorations = {{{"shut/game/1-5/5-7-6.png", {-385, 250}, 1.2f}, Place::AfterFrames},
                      {{"shut/game/1-5/5-7-5.png", {-225, 200}, 1.4f}, Place::AfterFrames}},
      .frameSet =
          FrameSet{
              .mode = 6,
              .highlightAfter = 6,
              .hidden = {5, 6},
              .moves =
                  {{1, 51}, {7, 51}, {2, 340}, {8, 340}, {3, 51, 142}, {9, 51, 142}, {4, 340}, {10, 340}}},
      .choices = choicesAt(numbered("shut/game/1-5/5-{P}-", 4),
                           {{46, 417.96f}, {335, 417.96f}, {46, 147}, {335, 147.96f}}),
      .nameTags = true,
      .right = 4,
  };
}

// 5-9: two choices on the left; the two frames on the right carry pictures that take no touch.
Member theDogsHouse() {
  return {
      .level = 5,
      .puzzle = 9,
      .decorations = {{{"shut/game/1-5/5-9-6.png", {0, 280}}, Place::AfterFrames},
                      {{"shut/game/1-5/5-9-5.png", {0, 280}}, Place::AfterFrames},
                      {{"shut/game/1-5/5-9-3.png", {290, 412.96f}}, Place::AfterFrames},
                      {{"shut/game/1-5/5-9-4.png", {288.19f, 142.96f}}, Place::AfterFrames}},
      .frameSet = FrameSet{.mode = 6, .highlightAfter = 6, .hidden = {2, 5}},
      .choices = {{{"shut/game/1-5/5-{P}-1.png", {-285, 417.96f}}, 1},
                  {{"shut/game/1-5/5-{P}-2.png", {-285, 147.96f}}, 4}},
      .nameTags = true,
      .right = 1,
  };
}

// 7-7 and 7-8: who loves the thing on the left; the same four animals in both.
Member whoLovesIt(int puzzle, Picture thing, int right) {
  return {
      .level = 7,
      .puzzle = puzzle,
      .decorations = {{thing, Place::AfterFrames}},
      .frameSet = kFourSquare,
      .choices = choicesAt({"shut/game/1-5/5-3-4.png", "shut/game/1-5/5-3-2.png", "shut/game/1-5/5-3-1.png",
                            "shut/game/1-7/7-7-4.png"},
                           kFourSquarePoints),
      .nameTags = true,
      .right = right,
  };
}

// 7-10: five animals on a lawn; the star award comes a second after the right sound.
Member longestNeck() {
  auto choices = choicesAt({"shut/game/1-3/3-1-1.png", "shut/game/1-4/4-3-3.png", "shut/game/1-4/4-1-8.png",
                            "shut/game/1-7/7-9-2.png", "shut/game/1-7/7-9-1.png"},
                           kFivePointPoints, 1.2f);
  choices[0].picture.scale = 1;
  FrameSet frames = kFivePoints;
  frames.scale = 0.9f;
  return {
      .level = 7,
      .puzzle = 10,
      .decorations = {{{"shut/game/1-7/7-10-3.png", {0, 280}, 2.4f}, Place::First}},
      .frameSet = frames,
      .choices = choices,
      .nameTags = true,
      .right = 4,
      .starAward = 2s,
  };
}

// 8-5 to 8-8: five number buttons over one meadow of twelve pictures; each puzzle counts something else.
const std::vector<At> kCountingPoints = {
    {-300, 488},         {-160, 488},        {-20, 488},          {-221, 370},        {-85, 370},
    {35, 230.12f},       {267.51f, 308.45f}, {167.15f, 132.57f},  {177.8f, 103.42f},  {219.04f, 399.73f},
    {-166.84f, 185.17f}, {-223.7f, 168.55f}, {-178.49f, 181.35f}, {-141.8f, 175.37f}, {-104.25f, 172.7f},
    {-104.45f, 146.37f}, {-164.69f, 149.49f}};

Member howMany(int puzzle, int right) {
  const std::vector<At> buttons(kCountingPoints.begin(), kCountingPoints.begin() + 5);
  std::vector<Decoration> meadow;
  for (int k = 6; k <= 17; ++k) {
    meadow.push_back(
        {{"shut/game/1-8/8-5-" + std::to_string(k) + ".png", kCountingPoints[k - 1], k == 11 ? 1.2f : 1},
         Place::Last});
  }
  return {
      .level = 8,
      .puzzle = puzzle,
      .decorations = meadow,
      .ownFrames = ownFrames(kWhite2, kGreen2, buttons, 0.5f),
      .choices = choicesAt(numbered("shut/game/1-8/8-5-", 5), buttons),
      .framePerChoice = true,
      .right = right,
  };
}

}  // namespace

std::vector<Member> membersOfLevelsFiveToEight() {
  return {
      fivePoints(),
      rainyDay(),
      outInTheRain(),
      theDogsHouse(),
      threeVehicles(6, 1, 3),  // the train
      whoLovesIt(7, {"shut/game/1-7/7-7-5.png", {-235, 300}}, 2),
      whoLovesIt(8, {"shut/game/1-7/7-8-5.png", {-285, 300}}, 3),
      longestNeck(),
      howMany(5, 4),
      howMany(6, 3),
      howMany(7, 5),
      howMany(8, 1),
  };
}

}  // namespace framedtap
