#include "app/scenes/game7.h"

#include <array>

#include "app/scenes/puzzles/findall/FindAll.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game7::title_sound;

game7::game7(int startPuzzle) : LevelFrame("game7", 7, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game7::callBuilder(int puzzle) {
  using Level = game7;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(1); },  // 7-1
      [](Level& g) { g.gotoGame1(2); },  // 7-2
      [](Level& g) { g.gotoGame1(3); },  // 7-3
      [](Level& g) { g.gotoGame4(); },   // 7-4
      [](Level& g) { g.gotoGame5(); },   // 7-5
      [](Level& g) { g.gotoGame6(); },   // 7-6
      [](Level& g) { g.gotoGame7(2); },  // 7-7
      [](Level& g) { g.gotoGame7(3); },  // 7-8
      [](Level& g) { g.gotoGame9(); },   // 7-9
      [](Level& g) { g.gotoGame10(); },  // 7-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game7::gotoGame1(int variant) {
  logBuilder("1");
  findAll(findall::member(7, variant), *this);  // variants 1, 2 and 3 are puzzles 7-1, 7-2 and 7-3
}

void game7::gotoGame4() {
  logBuilder("4");
  sortingDrag(sorting::member(7, 4), *this);
}

void game7::gotoGame5() {
  logBuilder("5");
  findAll(findall::member(7, 5), *this);
}

void game7::gotoGame6() {
  logBuilder("6");
  sortingDrag(sorting::member(7, 6), *this);
}

void game7::gotoGame7(int right) {
  logBuilder("7");
  framedTap(framedtap::member(7, currentPuzzle()), *this, right);
}

void game7::gotoGame9() {
  logBuilder("9");
  findAll(findall::member(7, 9), *this);
}

void game7::gotoGame10() {
  logBuilder("10");
  framedTap(framedtap::member(7, 10), *this);
}
