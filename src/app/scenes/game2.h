#pragma once
// Level 2: the level frame with level 2's prompt table and dispatch row, and the builders of its puzzles.

#include "app/scenes/level/LevelFrame.h"

class game2 : public level::LevelFrame {
 public:
  static constexpr int int_int = 1;  // start puzzle
  // `startPuzzle` is for tests and inspection; the game builds the level with none.
  explicit game2(int startPuzzle = int_int);

  static engine::SoundHandle title_sound;  // the level's latest prompt voice, kept for the whole run

  // Puzzle builders.
  void gotoGame1();
  void gotoGame2();
  void gotoGame3();
  void gotoGame4();
  void gotoGame5();
  void gotoGame6();
  void gotoGame7();
  void gotoGame8();
  void gotoGame9();
  void gotoGame10();

 private:
  void callBuilder(int puzzle) override;
};
