#pragma once
// The level frame: the one screen that all eight level scenes build, parameterised by the level.
//  - Built: back key, error count 0, background, prompt bar, star icon, prompt label, score label "+ " and
//    the current puzzle less one, puzzle layer, speaker toggle, back button; then the current puzzle is set
//    to the start puzzle and asked at once; then the exit button, and the background/foreground listeners.
//  - `ask` stops all sound effects, calls the level's builder of the current puzzle, shows its prompt text
//    and 1 s later (a timer on the prompt label, so it outlives the puzzle node) pauses the level's latest
//    prompt voice and plays "studio/titli_sound/L-P.mp3". A touch that begins on the prompt label does the
//    same at once and lets the touch go on to what lies behind.
//  - The latest prompt voice `title_sound` belongs to the level class and outlives the visit; it is paused,
//    never stopped, by the next prompt voice, the back key and button, the exit button and the background
//    event, and resumed by the exit question's "NO" and the foreground event.
//  - The background/foreground listeners hold no scene: they act only while the scene that added them is the
//    running scene and no alert is open.
//  - The puzzle layer is drawn scaled on screens narrower than 16:9 (PuzzleLayer.h); the rest of the frame
//    keeps its places on every screen, and the star award's star flies to the star icon on the screen.
//  - The star award, the next-puzzle step and the level result are told in their own functions.

#include <string>

#include "app/scenes/level/PuzzleContext.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace level {

inline constexpr const char* kPromptFont = "shut/game/public/zindarou_23.fnt";
inline constexpr const char* kScoreFont = "shut/game/public/123.fnt";
inline constexpr const char* kResultFont = "shut/game/public/zinda_30.fnt";
inline constexpr const char* kStarSound = "studio/xing.mp3";
inline constexpr const char* kResultSound = "studio/guang.mp3";
inline constexpr const char* kStarImage = "shut/xing.png";
inline constexpr int kPuzzlesPerLevel = 10;
inline constexpr int kErrorsThatFail = 5;

// "studio/titli_sound/L-P.mp3"
std::string promptVoicePath(int level, int puzzle);
// The level result's text for a level and its error count.
std::string resultText(int level, int errors);

class LevelFrame : public engine::Scene, public PuzzleContext {
 public:
  // --- What puzzles use (PuzzleContext)
  engine::Node& makePuzzleNode() override;
  int level() const override { return level_; }
  int currentPuzzle() const override;
  void addError() override { ++cuo_int; }
  void playPick() override;
  void playRight() override;
  void playWrong() override;
  void xing_(engine::Node& puzzle) override;                // star award
  void gotoAsk(engine::Node& puzzle) override;              // next-puzzle step
  FrameList gotoSp(engine::Node& node, int mode) override;  // answer frame set

  void ask();                           // starts the current puzzle
  void gotoGuang(engine::Node& layer);  // level result

  // --- For inspection
  const engine::BitmapLabel& promptLabel() const { return *title; }
  const engine::BitmapLabel& scoreLabel() const { return *t10; }
  engine::Node& puzzleLayer() const { return *node_sprite; }
  int errorCount() const { return cuo_int; }

 protected:
  // `titleSound` is the level class's own latest prompt voice, kept for the whole run.
  LevelFrame(std::string name, int level, engine::SoundHandle& titleSound);

  // The rest of the constructor, once the level class exists: the level class calls it last.
  void build(int startPuzzle);
  // The level's dispatch row: calls the builder of `puzzle` with its arguments.
  virtual void callBuilder(int puzzle) = 0;

  void logBuilder(const char* number) const;

 private:
  void addFurniture();
  void addPromptLabel();
  void addScoreLabel();
  void addControls();
  void listenToBackgrounding();
  void playPromptVoice();
  void pausePromptVoice();
  void resumePromptVoice();
  void leaveToLevelSelect();

  // Level result helpers (LevelResult.cpp).
  void awardLevel(int stars);
  void scheduleFlyingStars(engine::Node& timer, engine::Node& layer, int stars);
  void returnAfter(engine::Node& timer, int seconds);

  const int level_;
  engine::SoundHandle& title_sound;  // the level's latest prompt voice, or none

  engine::BitmapLabel* title = nullptr;  // prompt label
  engine::BitmapLabel* t10 = nullptr;    // score label
  engine::Node* node_sprite = nullptr;   // puzzle layer
  engine::Sprite* xing = nullptr;        // star of the latest star award, while its puzzle node stands
  int cuo_int = 0;                       // error count
};

}  // namespace level
