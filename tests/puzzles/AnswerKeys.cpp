// The answer keys, transcribed by hand from the puzzle tables of the game's design (the member tables of
// each family), never copied from the member rows in src/.

#include "AnswerKeys.h"

namespace answerkeys {

namespace {

constexpr auto Immediate = TapVerdict::Immediate;
constexpr auto Delayed = TapVerdict::Delayed;
constexpr auto AtTheTap = TapCost::ErrorAtTheTap;
constexpr auto Later = TapCost::ErrorOneSecondLater;

}  // namespace

// Framed tap choice. In 4-4 and 4-5 choice 1 is the upper picture and choice 2 the lower one; in 4-10 the
// three frames are the choices, top to bottom.
const std::vector<FramedTapKey>& framedTapKeys() {
  static const std::vector<FramedTapKey> keys = {
      {1, 2, TapVerdict::MovingHighlight, 5, 5, Later, 1},
      {1, 4, Immediate, 3, 2, AtTheTap, 1},
      {1, 5, Immediate, 4, 4, AtTheTap, 1},
      {2, 1, Immediate, 3, 1, AtTheTap, 1},
      {2, 2, Immediate, 3, 1, AtTheTap, 1},
      {2, 5, Immediate, 3, 2, AtTheTap, 1},
      {2, 9, Immediate, 3, 2, AtTheTap, 1},
      {3, 4, Delayed, 4, 2, Later, 1},
      {3, 6, Delayed, 4, 2, Later, 1},
      {3, 7, Delayed, 4, 1, Later, 1},
      {3, 8, Delayed, 4, 1, TapCost::NoError, 1},
      {4, 4, Delayed, 2, 2, Later, 1},  // the lower
      {4, 5, Delayed, 2, 1, Later, 1},  // the upper
      {4, 7, Delayed, 4, 1, Later, 1},
      {4, 10, TapVerdict::TouchLayer, 3, 2, AtTheTap, 1},
      {5, 3, Delayed, 5, 2, Later, 1},
      {5, 4, Delayed, 4, 4, Later, 1},
      {5, 7, Delayed, 4, 4, Later, 1},
      {5, 9, Delayed, 2, 1, Later, 1},
      {6, 1, Immediate, 3, 3, AtTheTap, 1},
      {7, 7, Delayed, 4, 2, Later, 1},
      {7, 8, Delayed, 4, 3, Later, 1},
      {7, 10, Delayed, 5, 4, Later, 2},
      {8, 5, Delayed, 5, 4, Later, 1},
      {8, 6, Delayed, 5, 3, Later, 1},
      {8, 7, Delayed, 5, 5, Later, 1},
      {8, 8, Delayed, 5, 1, Later, 1},
  };
  return keys;
}

// Grow tap choice: hotspot, choices, growth, right, star award.
const std::vector<GrowTapKey>& growTapKeys() {
  static const std::vector<GrowTapKey> keys = {
      {1, 7, true, 4, 1.2f, 1, 1},    //
      {2, 3, true, 4, 1.2f, 3, 1},    //
      {5, 6, false, 2, 1.2f, 1, 1},   //
      {6, 6, false, 3, 1.3f, 2, 1},   //
      {6, 7, false, 3, 1.3f, 1, 1},   //
      {6, 9, false, 7, 1.3f, 1, 2},   //
      {6, 10, false, 7, 1.3f, 7, 2},  //
      {8, 9, false, 7, 1.3f, 2, 2},   //
  };
  return keys;
}

// Find-all tap: pictures, right set, verdict, wait, errors, star award. 3-1 sounds a right pick at the tap,
// counts it 1 s later and starts the star award then; 5-10's right set is its places 3, 6 and 10; 7-3 has
// no wrong picture.
const std::vector<FindAllKey>& findAllKeys() {
  constexpr auto AtTap = FindVerdict::AtTheTap;
  constexpr auto Wait = FindVerdict::AfterTheWait;
  static const std::vector<FindAllKey> keys = {
      {3, 1, 6, {2, 6}, AtTap, 1, true, 1},         {3, 2, 5, {1, 4}, Wait, 1.5, false, 1.5},
      {3, 5, 4, {1, 4}, Wait, 1, true, 1},          {4, 9, 13, {1, 9, 11, 12}, Wait, 1, true, 1},
      {5, 5, 5, {1, 4}, Wait, 1, true, 2},          {5, 10, 10, {3, 6, 10}, Wait, 1, true, 2},
      {6, 8, 8, {3, 5, 8}, Wait, 1, true, 2},       {7, 1, 5, {1, 3, 5}, Wait, 1, true, 2},
      {7, 2, 5, {2, 4}, Wait, 1, true, 2},          {7, 3, 5, {1, 2, 3, 4, 5}, Wait, 1, true, 2},
      {7, 5, 16, {3, 6, 12, 14}, Wait, 1, true, 1}, {7, 9, 6, {1, 5}, Wait, 1, true, 2},
  };
  return keys;
}

// Line matching: pairs, right pairs (top-bottom), star award and retry after the last line.
const std::vector<LineMatchingKey>& lineMatchingKeys() {
  static const std::vector<LineMatchingKey> keys = {
      {1, 3, 3, {{1, 6}, {2, 4}, {3, 5}}, 1, 4},          {1, 6, 3, {{1, 5}, {2, 6}, {3, 4}}, 1, 4},
      {2, 6, 4, {{1, 7}, {2, 8}, {3, 5}, {4, 6}}, 2, 3},  {2, 10, 4, {{1, 6}, {2, 7}, {3, 8}, {4, 5}}, 2, 3},
      {3, 3, 3, {{1, 5}, {2, 4}, {3, 6}}, 1, 4},          {3, 9, 4, {{1, 8}, {2, 7}, {3, 6}, {4, 5}}, 2, 3},
      {4, 1, 4, {{1, 6}, {2, 8}, {3, 5}, {4, 7}}, 2, 3},  {4, 3, 4, {{1, 7}, {2, 8}, {3, 5}, {4, 6}}, 2, 3},
      {5, 1, 4, {{1, 6}, {2, 5}, {3, 8}, {4, 7}}, 3, 4},  {5, 8, 4, {{1, 5}, {2, 7}, {3, 8}, {4, 6}}, 3, 4},
      {6, 3, 4, {{1, 7}, {2, 6}, {3, 8}, {4, 5}}, 3, 4},  {6, 5, 3, {{1, 6}, {2, 5}, {3, 4}}, 3, 4},
      {8, 10, 4, {{1, 6}, {2, 7}, {3, 8}, {4, 5}}, 3, 4},
  };
  return keys;
}

// Own-spot drag: each piece's own spot, whether a wrong release costs an error, the star award. The badges'
// spots are the centres of their markers; 3-10's are the gaps of its wall.
const std::vector<OwnSpotKey>& ownSpotKeys() {
  constexpr Spot marker1{-279.1f, 291.79f}, marker2{-7.1f, 291.79f}, marker3{252.9f, 291.79f};
  static const std::vector<OwnSpotKey> keys = {
      {1, 1, {{216, 408}, {46, 141}, {46, 294}}, true, 1},
      {1, 8, {marker1, marker3, marker2}, false, 1},
      {2, 4, {marker2, marker3, marker1}, false, 1},
      {2, 7, {{364, 291.79f}, {-118.5f, 291.79f}, {-360, 291.79f}, {123.7f, 291.79f}}, false, 1},
      {3, 10, {{-387, 335}, {-354, 156}, {-232, 306}, {-168, 360}}, false, 0},
  };
  return keys;
}

// Sorting drag: the targets of each piece in build order, what a wrong drop costs, whether a drop on no
// target sounds, the star award. Targets are numbered as the design numbers them: 1-9's frames, the shadow
// slots, 4-6's fitting zones, 4-8's shelves from the top, 5-2's target list, 6-2's shapes' boxes, 6-4's
// frames, 7-4's row places, 7-6's boy, 8-1 to 8-3's buildings, 8-4's markers. The shadow slots' pieces are
// a, b, c, d; 4-2 builds its decoy first; 6-2's shape 5 is taken in shape 3's box too.
const std::vector<SortingKey>& sortingKeys() {
  using enum WrongDrop;
  static const std::vector<SortingKey> keys = {
      {1, 9, {{4}}, RestThenError, false, 1},
      {1, 10, {{3}, {4}, {1}, {2}}, ErrorThenRest, false, 1},
      {2, 8, {{2}, {3}, {4}, {1}}, ErrorThenRest, false, 1},
      {4, 2, {{}, {1}}, ErrorAtOnce, true, 0},
      {4, 6, {{3}, {4}, {1}, {2}}, ErrorAtOnce, false, 1},
      {4, 8, {{3}, {1}, {2}}, ErrorAtOnce, false, 0},
      {5, 2, {{1}, {2}, {3}, {4}}, ErrorPerTargetHit, false, 1},
      {6, 2, {{1}, {2}, {3}, {4}, {5, 3}}, Silent, false, 1},
      {6, 4, {{1}, {2}, {3}}, ErrorPerTargetHit, false, 1},
      {7, 4, {{5}, {7}, {8}, {4}, {2}, {3}}, ErrorAtOnce, false, 1},
      {7, 6, {{1}, {}, {1}, {}, {1}, {1}}, ErrorAtOnce, false, 1},
      {8, 1, {{}, {}, {2}}, ErrorAtOnce, false, 1},
      {8, 2, {{}, {1}, {}}, ErrorAtOnce, false, 1},
      {8, 3, {{3}, {}, {}}, ErrorAtOnce, false, 1},
      {8, 4, {{2}, {4}, {3}, {1}, {}, {}}, ErrorAtOnce, false, 1},
  };
  return keys;
}

}  // namespace answerkeys
