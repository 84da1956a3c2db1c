#include "app/scenes/game8.h"

#include <array>

#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/growtap/GrowTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/sorting/SortingDrag.h"

engine::SoundHandle game8::title_sound;

game8::game8(int startPuzzle) : LevelFrame("game8", 8, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game8::callBuilder(int puzzle) {
  using Level = game8;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(3, 2); },  // 8-1
      [](Level& g) { g.gotoGame1(2, 1); },  // 8-2
      [](Level& g) { g.gotoGame1(1, 3); },  // 8-3
      [](Level& g) { g.gotoGame4(); },      // 8-4
      [](Level& g) { g.gotoGame5(4); },     // 8-5
      [](Level& g) { g.gotoGame5(3); },     // 8-6
      [](Level& g) { g.gotoGame5(5); },     // 8-7
      [](Level& g) { g.gotoGame5(1); },     // 8-8
      [](Level& g) { g.gotoGame9(2); },     // 8-9
      [](Level& g) { g.gotoGame10(); },     // 8-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game8::gotoGame1(int animal, int building) {
  logBuilder("1");
  sortingDrag(sorting::member(8, currentPuzzle()), *this, {animal, building});
}

void game8::gotoGame4() {
  logBuilder("4");
  sortingDrag(sorting::member(8, 4), *this);
}

void game8::gotoGame5(int right) {
  logBuilder("5");
  framedTap(framedtap::member(8, currentPuzzle()), *this, right);
}

void game8::gotoGame9(int right) {
  logBuilder("9");
  growTap(growtap::member(8, 9), *this, right);
}

void game8::gotoGame10() {
  logBuilder("10");
  lineMatching(linematching::member(8, 10), *this);
}
