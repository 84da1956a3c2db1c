#pragma once
// Framed tap choice: the child answers by tapping one of two to five pictures, each on a white answer frame.
//  - A tap takes the verdict lock and turns the tapped choice's frame green (its highlight frame takes the
//    answer frame's place); a tap while the lock is taken does nothing at all.
//  - Immediate verdict: a right tap sounds the right sound at once; a wrong one sounds the pick sound and
//    counts its error at once, and 1 s later gets its white frame back with the wrong sound and frees the
//    lock.
//  - Verdict after a wait: every tap sounds the pick sound; 1 s later a right choice sounds the right sound,
//    a wrong one gets its white frame back with the wrong sound, counts its error (unless the member counts
//    none) and frees the lock.
//  - Moving highlight: one green frame, parked off screen, travels to the tapped choice; the tapped answer
//    frame moves off screen (its x negated) until a wrong verdict, 1 s later, brings both back, counting the
//    error then.
//  - Touch layer: the frames themselves are the choices; the puzzle node claims a touch at its start while
//    the lock is free and judges the point where it ends by the first frame box (taken at build) holding it;
//    a touch that ends on no frame, or is cancelled, frees the lock silently.
//  - The star award starts once, at the member's time after the tap; the lock then stays taken until the
//    puzzle node goes.
//  - Sound button: a horn beside the choices restarts the member's animal sound at every touch-down, pausing
//    the one it started before; it ignores the lock and never claims the touch.
// Everything hangs on the puzzle node: removing it drops every pending verdict.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../PuzzleFrames.h"
#include "../PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace framedtap {

using namespace std::chrono_literals;

using puzzles::At;
using puzzles::EntryMove;
using puzzles::FrameSet;
using puzzles::imagePath;
using puzzles::Picture;

enum class Verdict {
  Immediate,        // the outcome starts at the tap
  AfterWait,        // the pick sound at the tap, the outcome 1 s later
  MovingHighlight,  // one green frame travels to the tapped choice; a wrong tap costs its error 1 s later
  TouchLayer,       // the frames are the choices; a touch is judged where it ends
};

// An answer frame that the member places itself, with its hidden highlight frame (at the answer frame's
// point unless given).
struct OwnFrame {
  std::string answer;
  std::string highlight;
  At at;
  std::optional<At> highlightAt = std::nullopt;
  float scale = 1;
};

enum class Place {
  First,        // beneath everything
  AfterFrames,  // over the frames, beneath the choices
  Last,         // over the choices
};

struct Decoration {
  Picture picture;
  Place place;
};

// A tappable picture; it stands on answer frame `frame` (0: the frame of its own number).
struct Choice {
  Picture picture;
  int frame = 0;
};

// A horn on a frame of its own that plays an animal sound at each touch.
struct SoundButton {
  Picture frame;
  Picture horn;
  std::string sound;
};

struct Member {
  int level = 0;
  int puzzle = 0;
  Verdict verdict = Verdict::AfterWait;
  std::vector<Decoration> decorations = {};
  std::optional<FrameSet> frameSet = std::nullopt;  // the frames come from the answer frame set ...
  std::vector<OwnFrame> ownFrames = {};             // ... or the member places them itself
  std::optional<Picture> movingHighlight = std::nullopt;
  std::optional<SoundButton> soundButton = std::nullopt;
  std::vector<Choice> choices = {};  // none in the touch layer, whose frames are the choices
  bool framePerChoice = false;       // each choice is added right after its own frames, not after them all
  bool nameTags = false;             // choices tagged "name1" .. "name5"; the right one is named by its tag
  int right = 0;  // the right choice (or frame); members served by one builder get it from ask
  bool countsErrors = true;
  engine::Seconds starAward = 1s;  // after the tap (or the release)
};

// The 27 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// What a tap on choice k does in a built puzzle; nothing once that puzzle is gone.
using ChoiceHandler = std::function<void(int choice)>;

// Builds the member's puzzle in the level: right answer from the row, or from the builder's argument.
ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level);
ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level, int rightChoice);

// The number of choices a child can pick from: the buttons, or the frames of the touch layer.
int choiceCount(const Member& member);

}  // namespace framedtap
