// The framed tap choice puzzles of levels 1 to 4, one row each. x is written from the screen's centre.

#include "FramedTapRows.h"

namespace framedtap {

namespace {

// 1-2: whose shadow is it.
Member shadowOfFive() {
  // Images and points pair up by list place, not by the number in the file name: choice 5, the
  // right one, is b_2_6 at the bottom of the second column. The frames' own highlights go unused,
  // because addFrames skips them when the row has a moving highlight.
  return {
      .level = 1,
      .puzzle = 2,
      .verdict = Verdict::MovingHighlight,
      .decorations = {{{"shut/game/2/b_2_11.png", {203.97f, 302.35f}}, Place::First}},
      .ownFrames = ownFrames("shut/game/public/white_147x154.png", "",
                             {{-267.99f, 451.68f},
                              {-267.99f, 291.68f},
                              {-267.99f, 131.68f},
                              {-73.99f, 451.68f},
                              {-73.99f, 131.68f}}),
      .movingHighlight = Picture{"shut/game/public/green1_148x155.png", {-73.99f, 131.68f, -1}},
      .choices = choicesAt({"shut/game/2/b_2_8.png", "shut/game/2/b_2_9.png", "shut/game/2/b_2_7.png",
                            "shut/game/2/b_2_10.png", "shut/game/2/b_2_6.png"},
                           {{-272.99f, 451.68f},
                            {-272.99f, 301.68f},
                            {-272.99f, 131.68f},
                            {-78.99f, 455.68f},
                            {-77.99f, 137.68f}}),
      .right = 5,
  };
}

// 1-4 and 2-1: one apple in three sizes.
Member threeSizes(int level, int puzzle, int right) {
  // The three choices share one image and differ only in scale, 0.7, 1 and 0.85, while their
  // frames stay equal. So right is 2 when the biggest is asked for and 1 for the smallest.
  return {
      .level = level,
      .puzzle = puzzle,
      .verdict = Verdict::Immediate,
      .decorations = {{{"shut/game/4/b-4-7-7.png", {390, 230}}, Place::First}},
      .ownFrames = ownFrames(kWhite2, kGreen1, {{-330, 320}, {-69, 320}, {192, 320}}),
      .choices = {{{"shut/game/4/b-4-7-5.png", {-335, 325}, 0.7f}},
                  {{"shut/game/4/b-4-7-5.png", {-69, 325}, 1}},
                  {{"shut/game/4/b-4-7-5.png", {192, 320}, 0.85f}}},
      .right = right,
  };
}

// 1-5: four in a row on frames of the member's own.
Member fourInARow() {
  // The pictures stand 5 left of and 5 above their frames: frame 1 is at (-360, 320) and its
  // picture at (-365, 325).
  return {
      .level = 1,
      .puzzle = 5,
      .verdict = Verdict::Immediate,
      .ownFrames = ownFrames(kWhite, kGreen2, {{-360, 320}, {-120, 320}, {120, 320}, {360, 320}}),
      .choices = choicesAt(numbered("shut/game/5/b-7-8-", 4), kOnRowOfFour),
      .right = 4,
  };
}

// 2-5: the middle highlight frame stands 5 to the left of its answer frame.
Member threeBalloons() {
  // Kept in a variable because ownFrames gives every highlight its answer frame's point, and one
  // of them needs a point of its own.
  auto frames = ownFrames(kWhite2, kGreen1, {{-280, 320}, {0, 320}, {284, 320}});
  // Index 1 is frame 2, the right choice. Its picture also stands at x -5, so the green frame
  // lines up with the picture although the white one is at 0.
  frames[1].highlightAt = At{-5, 320};
  return {
      .level = 2,
      .puzzle = 5,
      .verdict = Verdict::Immediate,
      .ownFrames = frames,
      .choices = choicesAt({"shut/game/1-2/2-5-2.png", "shut/game/1-2/2-5-1.png", "shut/game/1-2/2-5-3.png"},
                           {{-280, 320}, {-5, 330}, {284, 320}}),
      .right = 2,
  };
}

Member threeAnimals() {
  // Each picture stands 5 left of its frame, but only the first two are also raised by 5; the
  // third shares its frame's height of 320.
  return {
      .level = 2,
      .puzzle = 9,
      .verdict = Verdict::Immediate,
      .ownFrames = ownFrames(kWhite2, kGreen1, kRowOfThree),
      .choices = choicesAt(numbered("shut/game/1-2/2-9-", 3), {{-285, 325}, {1, 325}, {279, 320}}),
      .right = 2,
  };
}

// 3-4: what the monkey on the left likes to eat.
Member monkeysFood() {
  // No verdict is given, so the default AfterWait applies and right or wrong is heard a second
  // after the tap. The monkey is a decoration, so tapping it picks nothing.
  return {
      .level = 3,
      .puzzle = 4,
      .decorations = {{{"shut/game/1-3/3-4-5.png", {-285, 300}}, Place::AfterFrames}},
      .frameSet = kFourSquare,
      .choices = choicesAt(numbered("shut/game/1-3/3-{P}-", 4), kFourSquarePoints),
      .nameTags = true,
      .right = 2,
  };
}

// 3-6 and 3-7: which animal makes the horn's sound. The hidden fifth frame goes under the horn's own.
Member whoseCall(int puzzle, const std::string& choicePrefix, const std::string& sound, int right) {
  // A copy, so that the extra move below does not reach the other puzzles built on this shared
  // layout.
  FrameSet frames = kFourSquare;
  // This point must match the sound button's frame below. The frame set is added before the sound
  // button, so the horn's white frame then covers this one.
  frames.moves.push_back({5, -280, 280});
  // The sound and the right number arrive as separate arguments and nothing compares them, so a
  // change to one needs the matching change to the other. 3-7 passes the image prefix of 3-6 but
  // has its own sound and answer.
  return {
      .level = 3,
      .puzzle = puzzle,
      .frameSet = frames,
      .soundButton = SoundButton{{kWhite, {-280, 280}}, {"shut/game/1-3/3-6-5.png", {-275, 285}}, sound},
      .choices = choicesAt(numbered(choicePrefix, 4), kFourSquarePoints),
      .nameTags = true,
      .right = right,
  };
}

// 3-8: the one that is not a fruit; a wrong pick costs nothing.
Member notAFruit() {
  // Only the error count is switched off: a wrong pick still plays the wrong sound and holds the
  // lock until the wait is over.
  return {
      .level = 3,
      .puzzle = 8,
      .frameSet = kRowOfFour,
      .choices = choicesAt(numbered("shut/game/1-3/3-{P}-", 4), kOnRowOfFour),
      .nameTags = true,
      .right = 1,
      .countsErrors = false,
  };
}

// 4-4 and 4-5: more or fewer carrots; the choices face two green frames on the left.
Member twoPlates(int puzzle, int right) {
  // The two green frames on the left are plain decorations at the same heights as the answer
  // frames, 420 and 172. They are not among the frame pairs, so picking a choice leaves them
  // unchanged. Choice 1 is the upper one and choice 2 the lower.
  return {
      .level = 4,
      .puzzle = puzzle,
      .decorations = {{{kGreen2, {-229, 420}}, Place::First},
                      {{kGreen2, {-229, 172}}, Place::First},
                      {{"shut/game/1-4/4-4-1.png", {-43, 333}}, Place::AfterFrames},
                      {{"shut/game/1-4/4-4-2.png", {-58.19f, 264.5f}}, Place::AfterFrames}},
      .ownFrames = ownFrames(kWhite, kGreen3, {{214, 420}, {214, 172}}),
      .choices = {{{"shut/game/1-4/4-4-3.png", {214, 420}, 1.2f}},
                  {{"shut/game/1-4/4-4-4.png", {214, 172}, 1.3f}}},
      .right = right,
  };
}

Member laysEggs() {
  // The points are written out because these pictures, drawn at 0.9, do not use the shift of
  // kOnRowOfFour: the first is at (-360, 320), not (-365, 325). Without name tags the choice
  // number itself is compared with right.
  return {
      .level = 4,
      .puzzle = 7,
      .frameSet = kRowOfFour,
      .choices = choicesAt(numbered("shut/game/1-4/4-{P}-", 4),
                           {{-360, 320}, {-120, 320}, {120, 320}, {360, 320}}, 0.9f),
      .right = 1,
  };
}

// 4-10: three paths lead to three frames; the frames are the choices.
Member puppysPath() {
  // With no choices listed, choiceCount takes its 3 from ownFrames, and right is a frame number: 2
  // is the middle frame, at height 286. The order of the frame points therefore decides the
  // answer.
  return {
      .level = 4,
      .puzzle = 10,
      .verdict = Verdict::TouchLayer,
      .decorations = {{{"shut/game/1-4/4-10-4.png", {302.22f, 268.96f}}, Place::AfterFrames},
                      {{"shut/game/1-4/4-10-1.png", {-4.98f, 301.43f}}, Place::AfterFrames},
                      {{"shut/game/1-4/4-10-2.png", {28.83f, 285.07f}}, Place::AfterFrames},
                      {{"shut/game/1-4/4-10-3.png", {26.99f, 177.67f}}, Place::AfterFrames}},
      .ownFrames = ownFrames("shut/game/public/white_170x177.png", "shut/game/public/green2_170x177.png",
                             {{-244, 461}, {-244, 286}, {-244, 111}}),
      .right = 2,
  };
}

}  // namespace

// 2-2 and 6-1: three vehicles.
Member threeVehicles(int level, int puzzle, int right) {
  // Declared in the shared header and kept out of the unnamed namespace because the rows of levels
  // 5 to 8 call it for 6-1. Only the answer differs: choice 1 in 2-2 and choice 3 in 6-1.
  return {
      .level = level,
      .puzzle = puzzle,
      .verdict = Verdict::Immediate,
      .ownFrames = ownFrames(kWhite2, kGreen1, kRowOfThree),
      .choices = {{{"shut/game/1-2/2-2-1.png", {-285, 325}, 0.8f}},
                  {{"shut/game/1-2/2-2-2.png", {1, 325}}},
                  {{"shut/game/1-2/2-2-3.png", {279, 320}, 0.9f}}},
      .right = right,
  };
}

// Gives 15 of the 27 rows; members() joins the 12 of levels 5 to 8 after them. A new row belongs
// at its place by level and puzzle, to keep the order the header promises. Where a function serves
// two puzzles, the last argument is the right choice.
std::vector<Member> membersOfLevelsOneToFour() {
  return {
      shadowOfFive(),
      threeSizes(1, 4, 2),  // the biggest
      fourInARow(),
      threeSizes(2, 1, 1),  // the smallest
      threeVehicles(2, 2, 1),
      threeBalloons(),
      threeAnimals(),
      monkeysFood(),
      whoseCall(6, "shut/game/1-3/3-{P}-", "studio/animal_sound/1-7.mp3", 2),
      whoseCall(7, "shut/game/1-3/3-6-", "studio/animal_sound/1-24.mp3", 1),
      notAFruit(),
      twoPlates(4, 2),  // the lower
      twoPlates(5, 1),  // the upper
      laysEggs(),
      puppysPath(),
  };
}

}  // namespace framedtap
