#include "app/scenes/game1.h"

#include <array>

#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/ownspot/OwnSpotDrag.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game1::title_sound;

game1::game1(int startPuzzle) : LevelFrame("game1", 1, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game1::callBuilder(int puzzle) {
  using Level = game1;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },   // 1-1
      [](Level& g) { g.gotoGame2(); },   // 1-2
      [](Level& g) { g.gotoGame3(); },   // 1-3
      [](Level& g) { g.gotoGame4(); },   // 1-4
      [](Level& g) { g.gotoGame5(); },   // 1-5
      [](Level& g) { g.gotoGame6(); },   // 1-6
      [](Level& g) { g.gotoGame7(); },   // 1-7
      [](Level& g) { g.gotoGame8(); },   // 1-8
      [](Level& g) { g.gotoGame9(); },   // 1-9
      [](Level& g) { g.gotoGame10(); },  // 1-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game1::gotoGame1() {
  logBuilder("1");
  ownSpotDrag(ownspot::member(1, 1), *this);
}

void game1::gotoGame2() {
  logBuilder("2");
  button_game2 = framedTap(framedtap::member(1, 2), *this);
}

void game1::gotoGame3() {
  logBuilder("3");
  lineMatching(linematching::member(1, 3), *this);
}

void game1::gotoGame4() {
  logBuilder("4");
  framedTap(framedtap::member(1, 4), *this);
}

void game1::gotoGame5() {
  logBuilder("5");
  framedTap(framedtap::member(1, 5), *this);
}

void game1::gotoGame6() {
  logBuilder("6");
  lineMatching(linematching::member(1, 6), *this);
}

void game1::gotoGame7() {
  logBuilder("7");
  growTap(growtap::member(1, 7), *this);
}

void game1::gotoGame8() {
  logBuilder("8");
  ownSpotDrag(ownspot::member(1, 8), *this);
}

void game1::gotoGame9() {
  logBuilder("9");
  sortingDrag(sorting::member(1, 9), *this);
}

void game1::gotoGame10() {
  logBuilder("10");
  sortingDrag(sorting::member(1, 10), *this);
}
