#pragma once
// Level 6: the level frame with level 6's prompt table and dispatch row, and the builders of its puzzles.

#include "app/scenes/level/LevelFrame.h"

class game6 : public level::LevelFrame {
 public:
  static constexpr int int_int = 1;  // start puzzle
  // `startPuzzle` is for tests and inspection; the game builds the level with none.
  explicit game6(int startPuzzle = int_int);

  static engine::SoundHandle title_sound;  // the level's latest prompt voice, kept for the whole run

  // Puzzle builders.
  void gotoGame1();
  void gotoGame2();
  void gotoGame3();
  void gotoGame4();
  void gotoGame5();
  void gotoGame6(int right);
  void gotoGame8();
  void gotoGame9(int right);

 private:
  void callBuilder(int puzzle) override;
};
