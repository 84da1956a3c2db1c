#pragma once
// Level 1: the level frame with level 1's prompt table and dispatch row, and the builders of its puzzles.

#include <functional>

#include "app/scenes/level/LevelFrame.h"

class game1 : public level::LevelFrame {
 public:
  static constexpr int ini_int = 1;  // start puzzle
  // `startPuzzle` is for tests and inspection; the game builds the level with none.
  explicit game1(int startPuzzle = ini_int);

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

  // The choice handler of 1-2, made anew by each build of it: takes the number of the tapped choice.
  std::function<void(int)> button_game2;

 private:
  void callBuilder(int puzzle) override;
};
