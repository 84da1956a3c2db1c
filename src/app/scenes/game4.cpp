#include "app/scenes/game4.h"

#include <array>

#include "app/scenes/puzzles/findall/FindAll.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game4::title_sound;

game4::game4(int startPuzzle) : LevelFrame("game4", 4, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game4::callBuilder(int puzzle) {
  using Level = game4;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },       // 4-1
      [](Level& g) { g.gotoGame2(); },       // 4-2
      [](Level& g) { g.gotoGame3(); },       // 4-3
      [](Level& g) { g.gotoGame4(true); },   // 4-4
      [](Level& g) { g.gotoGame4(false); },  // 4-5
      [](Level& g) { g.gotoGame6(); },       // 4-6
      [](Level& g) { g.gotoGame7(); },       // 4-7
      [](Level& g) { g.gotoGame8(); },       // 4-8
      [](Level& g) { g.gotoGame9(); },       // 4-9
      [](Level& g) { g.gotoGame10(); },      // 4-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game4::gotoGame1() {
  logBuilder("1");
  lineMatching(linematching::member(4, 1), *this);
}

void game4::gotoGame2() {
  logBuilder("2");
  sortingDrag(sorting::member(4, 2), *this);
}

void game4::gotoGame3() {
  logBuilder("3");
  lineMatching(linematching::member(4, 3), *this);
}

void game4::gotoGame4(bool lowerIsRight) {
  logBuilder("4");
  framedTap(framedtap::member(4, currentPuzzle()), *this, lowerIsRight ? 2 : 1);  // choice 2 is the lower
}

void game4::gotoGame6() {
  logBuilder("46");
  sortingDrag(sorting::member(4, 6), *this);
}

void game4::gotoGame7() {
  logBuilder("7");
  framedTap(framedtap::member(4, 7), *this);
}

void game4::gotoGame8() {
  logBuilder("8");
  sortingDrag(sorting::member(4, 8), *this);
}

void game4::gotoGame9() {
  logBuilder("9");
  findAll(findall::member(4, 9), *this);
}

void game4::gotoGame10() {
  logBuilder("10");
  framedTap(framedtap::member(4, 10), *this);
}
