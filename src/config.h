#pragma once
// Configuration and the shared state of the game: the design settings, every shared global with its default,
// the button image sets and the prompt tables. Every global starts from its default at every start of the
// process; only the progress record reaches the progress file.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/DesignSpace.h"
#include "engine/core/Geometry.h"
#include "engine/input/Button.h"

namespace config {

// --- Design settings
inline constexpr const char* kOrientation = "landscape";
inline constexpr float kDesignWidth = engine::kNarrowestDesignWidth;
inline constexpr float kDesignHeight = engine::kDesignHeight;
inline constexpr const char* kScaling = "FIXED_HEIGHT";  // the height fills the screen, the width follows
inline constexpr int kDebugLevel = 1;
inline constexpr bool kShowFrameRate = false;
inline constexpr bool kMemoryReport = false;

// --- Keys of the progress file (settings, never logged or shown)
extern const std::string kCipherKey;  // four lowercase letters
extern const std::string kSaveKey;    // four decimal digits
inline constexpr const char* kSaveFileName = "data.txt";

// --- Progress record
// One pair per level (pairs 1 to 8) and a spare pair 9. The flag is kept as it was stored: only the boolean
// true unlocks a level. A missing star count counts as 0 wherever it is read.
struct ProgressPair {
  nlohmann::json flag = false;
  std::optional<int> stars;

  bool unlocked() const { return flag.is_boolean() && flag.get<bool>(); }
  int starCount() const { return stars.value_or(0); }
};
using ProgressRecord = std::vector<ProgressPair>;
ProgressRecord defaultRecord();

// --- Shared globals (the names the game has always used)
extern ProgressRecord game_xint;                 // progress record; pair n is game_xint[n - 1]
extern int game_int;                             // current level 1..8, 0 before any was chosen
extern int game_int_shut;                        // current puzzle 1..10, 11 once the tenth is solved
extern bool horn_true;                           // music switch: true while the background music plays
extern engine::SoundHandle bg_sound;             // handle of the looping background music
extern std::vector<engine::Vec2> image_postion;  // control anchor points, set by the splash scene
extern int know_int;                             // current picture-word category 1..12
extern int know_int1, know_int2, know_int3, know_int4, know_int5, know_int6,  // remembered card per category
    know_int7, know_int8, know_int9, know_int10, know_int11, know_int12;

// The control anchor points, in the order the splash scene sets them in `image_postion`.
enum class Anchor {
  LeftArrow = 1,
  RightArrow,
  Back,     // the back button
  Speaker,  // the speaker toggle: only its x counts
  Exit,     // the exit button
};
// An error (not a crash) when asked before the splash scene has set them.
engine::Vec2 anchorPoint(Anchor anchor);

// --- Button image sets: normal, pressed, disabled
extern const engine::ButtonImages image_left;      // left arrow
extern const engine::ButtonImages images_right;    // right arrow
extern const engine::ButtonImages images_page_up;  // back button
extern const engine::ButtonImages images_horn;     // speaker-on button
extern const engine::ButtonImages images_horn2;    // speaker-off button

// --- Prompt tables: ten texts per level, text P is the prompt of puzzle L-P
using PromptTable = std::array<std::string, 10>;
extern const PromptTable game_title1, game_title2, game_title3, game_title4, game_title5, game_title6,
    game_title7, game_title8;
// The table of level 1..8.
const PromptTable& promptTable(int level);

// Puts every global back to its default (the state of a fresh start; tests use it between runs).
void resetGlobals();

}  // namespace config
