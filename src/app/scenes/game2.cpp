#include "app/scenes/game2.h"

#include <array>

#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/ownspot/OwnSpotDrag.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game2::title_sound;

game2::game2(int startPuzzle) : LevelFrame("game2", 2, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game2::callBuilder(int puzzle) {
  using Level = game2;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },   // 2-1
      [](Level& g) { g.gotoGame2(); },   // 2-2
      [](Level& g) { g.gotoGame3(); },   // 2-3
      [](Level& g) { g.gotoGame4(); },   // 2-4
      [](Level& g) { g.gotoGame5(); },   // 2-5
      [](Level& g) { g.gotoGame6(); },   // 2-6
      [](Level& g) { g.gotoGame7(); },   // 2-7
      [](Level& g) { g.gotoGame8(); },   // 2-8
      [](Level& g) { g.gotoGame9(); },   // 2-9
      [](Level& g) { g.gotoGame10(); },  // 2-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game2::gotoGame1() {
  logBuilder("1");
  framedTap(framedtap::member(2, 1), *this);
}

void game2::gotoGame2() {
  logBuilder("2");
  framedTap(framedtap::member(2, 2), *this);
}

void game2::gotoGame3() {
  logBuilder("3");
  growTap(growtap::member(2, 3), *this);
}

void game2::gotoGame4() {
  logBuilder("4");
  ownSpotDrag(ownspot::member(2, 4), *this);
}

void game2::gotoGame5() {
  logBuilder("5");
  framedTap(framedtap::member(2, 5), *this);
}

void game2::gotoGame6() {
  logBuilder("6");
  lineMatching(linematching::member(2, 6), *this);
}

void game2::gotoGame7() {
  logBuilder("7");
  ownSpotDrag(ownspot::member(2, 7), *this);
}

void game2::gotoGame8() {
  logBuilder("8");
  sortingDrag(sorting::member(2, 8), *this);
}

void game2::gotoGame9() {
  logBuilder("9");
  framedTap(framedtap::member(2, 9), *this);
}

void game2::gotoGame10() {
  logBuilder("10");
  lineMatching(linematching::member(2, 10), *this);
}
