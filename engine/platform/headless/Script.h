#pragma once
// Script: the headless driver's script, one command per line; `#` starts a comment, blank lines are skipped.
//  - Commands: wait S; tap X Y; down X Y; move X Y; up X Y; cancel; drag X1 Y1 X2 Y2 [STEPS]; key back;
//    background; foreground; alert N; enter L P; shot FILE; tree FILE.
//  - An x coordinate is a number, `cx`, `cx+N`, `cx-N` or `right-N`; a y coordinate a number or `top-N`
//    (cx = W / 2, right = W, top = 640). Numbers may have a sign and decimals.
//  - No command may take more than a day of virtual time: a longer `wait`, or a `drag` of more steps than a
//    day has frames, is refused.
//  - A line that is not one of these is an error naming its line number and text; nothing of the script runs.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A coordinate that may stand relative to the centre, the right edge or the top of the design space.
struct Coordinate {
  enum class From { Zero, Centre, Right, Top };
  From from = From::Zero;
  float offset = 0;
  float resolve(Size design) const;
};

struct ScriptPoint {
  Coordinate x, y;
  Vec2 resolve(Size design) const { return {x.resolve(design), y.resolve(design)}; }
};

struct Command {
  enum class Kind {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Drag,
    KeyBack,
    Background,
    Foreground,
    Alert,
    Enter,
    Shot,
    Tree
  };
  Kind kind = Kind::Wait;
  int line = 0;        // 1-based line number in the script
  std::string text;    // the line as written
  double seconds = 0;  // wait
  ScriptPoint a, b;    // tap, down, move, up: a; drag: a to b
  int steps = 10;      // drag
  int first = 0;       // alert: the button; enter: the level
  int second = 0;      // enter: the puzzle
  std::string file;    // shot, tree
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& text, const std::string& problem);
  int line() const { return line_; }

 private:
  int line_;
};

std::vector<Command> parseScript(std::string_view script);

}  // namespace engine
