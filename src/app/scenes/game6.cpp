#include "app/scenes/game6.h"

#include <array>

#include "app/scenes/puzzles/findall/FindAll.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game6::title_sound;

game6::game6(int startPuzzle) : LevelFrame("game6", 6, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game6::callBuilder(int puzzle) {
  using Level = game6;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },   // 6-1
      [](Level& g) { g.gotoGame2(); },   // 6-2
      [](Level& g) { g.gotoGame3(); },   // 6-3
      [](Level& g) { g.gotoGame4(); },   // 6-4
      [](Level& g) { g.gotoGame5(); },   // 6-5
      [](Level& g) { g.gotoGame6(2); },  // 6-6
      [](Level& g) { g.gotoGame6(1); },  // 6-7
      [](Level& g) { g.gotoGame8(); },   // 6-8
      [](Level& g) { g.gotoGame9(1); },  // 6-9
      [](Level& g) { g.gotoGame9(7); },  // 6-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game6::gotoGame1() {
  logBuilder("1");
  framedTap(framedtap::member(6, 1), *this);
}

void game6::gotoGame2() {
  logBuilder("2");
  sortingDrag(sorting::member(6, 2), *this);
}

void game6::gotoGame3() {
  logBuilder("3");
  lineMatching(linematching::member(6, 3), *this);
}

void game6::gotoGame4() {
  logBuilder("4");
  sortingDrag(sorting::member(6, 4), *this);
}

void game6::gotoGame5() {
  logBuilder("5");
  lineMatching(linematching::member(6, 5), *this);
}

void game6::gotoGame6(int right) {
  logBuilder("6");
  growTap(growtap::member(6, currentPuzzle()), *this, right);
}

void game6::gotoGame8() {
  logBuilder("8");
  findAll(findall::member(6, 8), *this);
}

void game6::gotoGame9(int right) {
  logBuilder("9");
  growTap(growtap::member(6, currentPuzzle()), *this, right);
}
