// The grow tap choice puzzles, one row each. x is written from the screen's centre.

#include <string>

#include "../MemberLookup.h"
#include "GrowTap.h"

namespace growtap {

namespace {

// 1-7 and 2-3: four animals standing in tall grass; the grass picture over them takes the touch.
Member animalsInTheGrass(int level, int puzzle, int right) {
  return {
      .level = level,
      .puzzle = puzzle,
      .pick = Pick::Hotspot,
      .decorations = {{"shut/game/7/b-9-5-6.png", {0, 241}}},  // the meadow, edge to edge
      .choices = {{"shut/game/7/b-9-5-5.png", {-143, 278}},
                  {"shut/game/7/b-9-5-4.png", {-31, 301}},
                  {"shut/game/7/b-9-5-2.png", {79, 288}},
                  {"shut/game/7/b-9-5-3.png", {190, 290}}},
      .hotspot = Picture{"shut/game/7/b-9-5-1.png", {39, 280}},
      .right = right,
      .growth = 1.2f,
  };
}

// 5-6: two animals on a grassland.
Member twoOnTheGrassland() {
  return {
      .level = 5,
      .puzzle = 6,
      .decorations = {{"shut/game/1-5/5-6-4.png", {0, -30}},  // the meadow's foot, shown below 16:9
                      {"shut/game/1-5/5-6-3.png", {0, 280}}},
      .choices = {{"shut/game/1-5/5-6-1.png", {-139, 250}}, {"shut/game/1-5/5-6-2.png", {50, 226}}},
      .right = 1,
      .growth = 1.2f,
  };
}

// 6-6 and 6-7: three things in the sky over a house, a tree and flowers.
Member inTheSky(int puzzle, int right) {
  return {
      .level = 6,
      .puzzle = puzzle,
      .decorations = {{"shut/game/1-6/6-6-1.png", {-124.42f, 254.51f}},
                      {"shut/game/1-6/6-6-2.png", {-37.3f, 248}},
                      {"shut/game/1-6/6-6-3.png", {110.22f, 253.81f}}},
      .choices = {{"shut/game/1-6/6-6-4.png", {-141.56f, 451.62f}},
                  {"shut/game/1-6/6-6-5.png", {85.25f, 460.06f}},
                  {"shut/game/1-6/6-6-6.png", {357.92f, 465.72f}}},
      .right = right,
  };
}

// 6-9, 6-10 and 8-9: a row of seven animals; the right sound comes 1 s after the tap, the star 1 s later.
Member rowOfSeven(int level, int puzzle, int right) {
  return {
      .level = level,
      .puzzle = puzzle,
      .decorations = {{"shut/game/1-6/6-9-8.png", {0, 241}}},  // the meadow and the path they queue on
      .choices = {{"shut/game/1-6/6-9-1.png", {-368.4f, 168.59f}},
                  {"shut/game/1-6/6-9-2.png", {-280, 197.42f}},
                  {"shut/game/1-6/6-9-3.png", {-153.5f, 208.6f}},
                  {"shut/game/1-6/6-9-4.png", {-30, 217}},
                  {"shut/game/1-6/6-9-5.png", {107, 218}},
                  {"shut/game/1-6/6-9-6.png", {248, 217}},
                  {"shut/game/1-6/6-9-7.png", {370.2f, 205}}},
      .right = right,
      .starAward = 2s,
  };
}

}  // namespace

const std::vector<Member>& members() {
  static const std::vector<Member> rows = {
      animalsInTheGrass(1, 7, 1),  // the dog
      animalsInTheGrass(2, 3, 3),  // the rabbit
      twoOnTheGrassland(),
      inTheSky(6, 2),        // the airplane
      inTheSky(7, 1),        // the bird
      rowOfSeven(6, 9, 1),   // the first from the left
      rowOfSeven(6, 10, 7),  // the last
      rowOfSeven(8, 9, 2),   // the second
  };
  return rows;
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "grow tap choice");
}

}  // namespace growtap
