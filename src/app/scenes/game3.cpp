#include "app/scenes/game3.h"

#include <array>

#include "app/scenes/puzzles/findall/FindAll.h"
#include "app/scenes/puzzles/framedtap/FramedTap.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "app/scenes/puzzles/ownspot/OwnSpotDrag.h"

engine::SoundHandle game3::title_sound;

game3::game3(int startPuzzle) : LevelFrame("game3", 3, title_sound) { build(startPuzzle); }

// The builder that each puzzle of the level calls, with its arguments.
void game3::callBuilder(int puzzle) {
  using Level = game3;
  static const std::array<void (*)(Level&), 10> row = {
      [](Level& g) { g.gotoGame1(); },   // 3-1
      [](Level& g) { g.gotoGame2(); },   // 3-2
      [](Level& g) { g.gotoGame3(); },   // 3-3
      [](Level& g) { g.gotoGame4(); },   // 3-4
      [](Level& g) { g.gotoGame5(); },   // 3-5
      [](Level& g) { g.gotoGame6(); },   // 3-6
      [](Level& g) { g.gotoGame7(); },   // 3-7
      [](Level& g) { g.gotoGame8(); },   // 3-8
      [](Level& g) { g.gotoGame9(); },   // 3-9
      [](Level& g) { g.gotoGame10(); },  // 3-10
  };
  row.at(static_cast<size_t>(puzzle - 1))(*this);
}

// Builders. Each logs its number first, then builds its puzzle through its family, handing this level over
// as the family's PuzzleContext.
void game3::gotoGame1() {
  logBuilder("1");
  findAll(findall::member(3, 1), *this);
}

void game3::gotoGame2() {
  logBuilder("2");
  findAll(findall::member(3, 2), *this);
}

void game3::gotoGame3() {
  logBuilder("3");
  lineMatching(linematching::member(3, 3), *this);
}

void game3::gotoGame4() {
  logBuilder("4");
  framedTap(framedtap::member(3, 4), *this);
}

void game3::gotoGame5() {
  logBuilder("5");
  findAll(findall::member(3, 5), *this);
}

void game3::gotoGame6() {
  logBuilder("6");
  framedTap(framedtap::member(3, 6), *this);
}

void game3::gotoGame7() {
  logBuilder("7");
  framedTap(framedtap::member(3, 7), *this);
}

void game3::gotoGame8() {
  logBuilder("8");
  framedTap(framedtap::member(3, 8), *this);
}

void game3::gotoGame9() {
  logBuilder("9");
  lineMatching(linematching::member(3, 9), *this);
}

void game3::gotoGame10() {
  logBuilder("10");
  ownSpotDrag(ownspot::member(3, 10), *this);
}
