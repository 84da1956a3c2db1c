#pragma once
// Level 8: the level frame with level 8's prompt table and dispatch row, and the builders of its puzzles.

#include "app/scenes/level/LevelFrame.h"

class game8 : public level::LevelFrame {
 public:
  static constexpr int int_int = 1;  // start puzzle
  // `startPuzzle` is for tests and inspection; the game builds the level with none.
  explicit game8(int startPuzzle = int_int);

  static engine::SoundHandle title_sound;  // the level's latest prompt voice, kept for the whole run

  // Puzzle builders.
  void gotoGame1(int animal, int building);
  void gotoGame4();
  void gotoGame5(int right);
  void gotoGame9(int right);
  void gotoGame10();

 private:
  void callBuilder(int puzzle) override;
};
