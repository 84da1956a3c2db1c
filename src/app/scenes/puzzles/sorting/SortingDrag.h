#pragma once
// Sorting drag: the child drags pieces onto targets, and the target that receives a drop decides.
//  - A piece is dragged as every drag piece is, at the member's drawing orders.
//  - A drop is tested against the member's targets in their order: a target point is hit when the piece's
//    box (at its release position and scale) holds it; a target box, taken when the puzzle is built, when
//    it holds the probe (the release point, or the piece's centre); a band when the probe lies strictly
//    inside it.
//  - The first target hit decides; or, for members that judge the own target first, the drop is right when
//    any of the piece's own targets is hit, and otherwise every other target hit costs its wrong sound and
//    error.
//  - Own target: the piece is locked and placed (moved and scaled, hidden, or joined to a fixed half; the
//    pictures it shows or hides), the right sound plays and the placed count rises.
//  - Another target, or a decoy on one: the wrong sound and one error (unless the member counts none), and
//    the piece goes home: at once, or after a wrong rest of 1 s where it was released with its touch off.
//  - No target: home at once, silently (unless the member sounds a miss).
//  - When the placed count reaches the number of right pieces, every piece is locked and the star award
//    starts once, at once or after the member's wait, bound to a node of the puzzle.

#include <optional>
#include <string>
#include <vector>

#include "../PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/core/Time.h"

namespace sorting {

using namespace std::chrono_literals;
using puzzles::At;
using puzzles::Picture;

// Where a drop can land.
struct Target {
  enum class Kind {
    Point,        // hit when the dropped piece's box holds the point
    BoxOf,        // the box of a built picture, taken at the build; hit when it holds the probe
    PlacedBoxOf,  // the box a piece covers at its placed point and scale, taken at the build
    Band,         // hit when the probe lies strictly inside the rectangle
  };
  Kind kind = Kind::Point;
  At at = {};                                      // Point
  std::string item = {};                           // BoxOf
  int piece = 0;                                   // PlacedBoxOf
  float left = 0, right = 0, bottom = 0, top = 0;  // Band; left and right from cx
};

Target pointAt(At at);
Target boxOf(std::string item);
Target placedBoxOf(int piece);
Target band(float left, float right, float bottom, float top);

// A fixed half that a placed piece is joined to edge to edge, and the nudge that the half then takes.
struct Join {
  std::string half;
  engine::Vec2 nudge;
};

struct Piece {
  Picture picture;                           // on its home point, at its home scale
  std::optional<At> builtAt = std::nullopt;  // where it is built, when not on its home point
  std::string tag = {};
  std::vector<int> targets = {};  // the targets that take it; none: a decoy
  // Once placed:
  std::optional<At> placedAt = std::nullopt;  // none: it stays where it was dropped
  std::optional<float> placedScale = std::nullopt;
  bool hides = false;                                                 // the piece itself is hidden
  std::vector<std::string> shows = {}, hidesItems = {}, raises = {};  // pictures shown, hidden, put in front
  std::optional<Join> joins = std::nullopt;
  int homeOrder = 0;  // global drawing order at the build
  bool pulses = false;
};

// One thing the builder adds, in order: a picture (named for targets and pieces), or piece n.
struct Step {
  Picture picture = {};
  std::string key = {};
  std::string tag = {};
  bool hidden = false;
  int piece = 0;
};
Step pictureStep(Picture picture, std::string key = {}, std::string tag = {});
Step hiddenStep(Picture picture, std::string key);
Step pieceStep(int piece);

enum class Probe { ReleasePoint, PieceCentre };

enum class Judging {
  FirstHitDecides,  // the first target hit decides
  OwnTargetFirst,   // right when an own target is hit; else each other target hit costs once
};

enum class WrongDrop {
  Home,                 // the wrong sound and the error, home at once
  RestThenHome,         // the wrong sound and the error, then 1 s where it was released, then home
  RestThenCostAndHome,  // 1 s where it was released, then the wrong sound, the error and home
  SilentHome,           // home at once, no sound, no error
};

// The global drawing orders of the pieces.
struct Orders {
  std::optional<int> dragged = std::nullopt;
  std::optional<int> released = std::nullopt;
  std::optional<int> resting = std::nullopt;  // during a wrong rest
  bool ranked = false;                        // placed: the target's number; home: the piece's home order
};

// What a member writes to the log besides its builder number.
enum class DropLog {
  None,
  TargetAndTag,  // every drop that hits a target, before it is judged
  RightPair,     // a right drop: the piece's number and the target's
};

struct Member {
  int level = 0;
  int puzzle = 0;
  // The answer frame set of this mode, as made, built first; its entries are named "entry1" ...
  int frameSetMode = 0;
  std::vector<Step> build = {};
  std::vector<Piece> pieces = {};
  std::vector<Target> targets = {};
  Probe probe = Probe::ReleasePoint;
  Judging judging = Judging::FirstHitDecides;
  WrongDrop wrong = WrongDrop::Home;
  bool countsErrors = true;
  bool missSounds = false;  // a drop on no target plays the wrong sound (no error)
  Orders orders = {.dragged = 1, .released = 0};
  DropLog log = DropLog::None;
  bool logsTags = false;           // the builder logs each piece's tag once the puzzle stands
  engine::Seconds starAward = 1s;  // after the last right piece
};

// The right piece and its target, when the builder is told them (it then takes no other).
struct RightPair {
  int piece;
  int target;
};

// The 15 members, in level and puzzle order.
const std::vector<Member>& members();
// The member of puzzle L-P; std::out_of_range for a puzzle of another family.
const Member& member(int level, int puzzle);

// Builds the member's puzzle in the level.
void sortingDrag(const Member& member, level::PuzzleContext& level);
void sortingDrag(const Member& member, level::PuzzleContext& level, RightPair right);

// The member with its right pieces as the builder's pair says.
Member withRightPair(Member member, RightPair right);
// How many pieces have a target: the placed count that solves the puzzle.
int rightPieceCount(const Member& member);

}  // namespace sorting
