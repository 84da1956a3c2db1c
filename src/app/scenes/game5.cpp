#include "app/scenes/game5.h"

#include <array>

#include "app/scenes/puzzles/findall/FindAll.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game5::title_sound;

game5::game5(int startPuzzle) : LevelFrame("game5", 5, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game5::callBuilder(int puzzle) {
  using Level = game5;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },   // 5-1
      [](Level& g) { g.gotoGame2(); },   // 5-2
      [](Level& g) { g.gotoGame3(); },   // 5-3
      [](Level& g) { g.gotoGame4(); },   // 5-4
      [](Level& g) { g.gotoGame5(); },   // 5-5
      [](Level& g) { g.gotoGame6(); },   // 5-6
      [](Level& g) { g.gotoGame7(); },   // 5-7
      [](Level& g) { g.gotoGame8(); },   // 5-8
      [](Level& g) { g.gotoGame9(); },   // 5-9
      [](Level& g) { g.gotoGame10(); },  // 5-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game5::gotoGame1() {
  logBuilder("1");
  lineMatching(linematching::member(5, 1), *this);
}

void game5::gotoGame2() {
  logBuilder("2");
  sortingDrag(sorting::member(5, 2), *this);
}

void game5::gotoGame3() {
  logBuilder("3");
  framedTap(framedtap::member(5, 3), *this);
}

void game5::gotoGame4() {
  logBuilder("4");
  framedTap(framedtap::member(5, 4), *this);
}

void game5::gotoGame5() {
  logBuilder("5");
  findAll(findall::member(5, 5), *this);
}

void game5::gotoGame6() {
  logBuilder("6");
  growTap(growtap::member(5, 6), *this);
}

void game5::gotoGame7() {
  logBuilder("7");
  framedTap(framedtap::member(5, 7), *this);
}

void game5::gotoGame8() {
  logBuilder("8");
  lineMatching(linematching::member(5, 8), *this);
}

void game5::gotoGame9() {
  logBuilder("9");
  framedTap(framedtap::member(5, 9), *this);
}

void game5::gotoGame10() {
  logBuilder("10");
  findAll(findall::member(5, 10), *this);
}
