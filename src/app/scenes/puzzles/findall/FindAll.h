#pragma once
// Find-all tap: the child finds every right picture among several; each one found is counted once and stays
// marked, and the puzzle is solved when all of them are found.
//  - One pick is judged at a time: a pick takes the verdict lock; while it is taken no new pick is taken
//    (no sound, no error). A wrong verdict and a right one below the goal free it; the verdict that reaches
//    the goal keeps it taken until the puzzle node goes, so the star award starts once, at the member's time
//    after that verdict.
//  - A pick is shown at once: the picture's highlight frame takes its answer frame's place, or, with no
//    frames, the picture grows to 1.3. A wrong verdict undoes it with the wrong sound and one error (unless
//    the member counts none); a found picture keeps its mark.
//  - Framed buttons, found test at the tap: the pick sound at the tap, the verdict after the wait; a found
//    picture tapped again does nothing.
//  - Framed buttons, verdict at once: a right tap sounds the right sound at once and counts 1 s later; a
//    wrong one sounds the pick sound and counts its error at once, and is undone 1 s later with the wrong
//    sound; a found picture tapped again does nothing.
//  - Framed buttons, found test in the verdict: every tap takes the lock with the pick sound; after the
//    wait a found picture only frees the lock.
//  - Touch layer: the puzzle node claims a touch at its start while the lock is free and judges the answer
//    frame box (taken at build) that holds the touch's end; a touch that ends on no box or on a found
//    picture, or is cancelled, frees the lock silently.
//  - Own box: each picture claims every touch that begins on it; a touch that ends inside the picture's own
//    box (taken at build) while the lock is free is a pick; a found picture takes no more touches.
//  - Move off: a found picture leaves the screen, mirrored below its bottom edge, still grown.
//  - Grow and lock: a picture claims a touch at its start while the lock is free; the touch is a pick of
//    that picture when it ends inside any picture's box (taken at build). 1 s after the end a release check
//    frees the lock if the puzzle is not solved, so a touch that ends on no picture (or is cancelled) holds
//    the lock for 1 s; it runs after that touch's verdict, which falls due at the same instant. A found
//    picture takes no more touches.
// Everything hangs on the puzzle node: removing it drops every pending verdict and release check.

#include <optional>
#include <vector>

#include "../PuzzleBoard.h"
#include "../PuzzleFrames.h"
#include "../PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Time.h"

namespace findall {

using namespace std::chrono_literals;
using puzzles::At;
using puzzles::FrameSet;
using puzzles::Picture;

enum class Verdict {
  FoundAtTap,      // framed buttons; a found picture tapped again does nothing
  AtOnce,          // framed buttons; the outcome starts at the tap
  FoundInVerdict,  // framed buttons; a found picture tapped again holds the lock for the wait
  TouchLayer,      // the puzzle node takes the touch; judged on the frame where it ends
  OwnBox,          // each picture takes its touches; judged when one ends inside its own box
  MoveOff,         // push buttons that grow; a found one leaves below the screen
  GrowAndLock,     // each picture takes a touch at its start; a found one grows and takes no more
};

enum class Place {
  First,        // beneath everything
  AfterFrames,  // over the frames, beneath the pictures
  Last,         // over the pictures
};

struct Decoration {
  Picture picture;
  Place place;
};

// Answer frames that the member places itself, one per picture, each with its hidden highlight frame; each
// picture is added right after its two frames.
struct OwnFrames {
  std::string answer;
  std::string highlight;
  std::vector<At> places;  // frame k at place k
  float scale = 1;
};

struct Member {
  int level = 0;
  int puzzle = 0;
  Verdict verdict = Verdict::FoundAtTap;
  std::vector<Decoration> decorations = {};
  std::optional<FrameSet> frameSet = std::nullopt;    // picture k on answer frame k of the set ...
  std::optional<OwnFrames> ownFrames = std::nullopt;  // ... or of the member's own; neither: no frames
  std::vector<Picture> pictures = {};
  std::vector<int> right = {};  // the pictures to find; the goal is their number
  engine::Seconds verdictWait = puzzles::kVerdictWait;
  bool countsErrors = true;
  engine::Seconds starAward = 0s;  // after the verdict that finds the last right picture

  bool framed() const { return frameSet || ownFrames; }
  int goal() const { return static_cast<int>(right.size()); }
};

// The 12 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// Builds the member's puzzle in the level.
void findAll(const Member& member, level::PuzzleContext& level);

}  // namespace findall
