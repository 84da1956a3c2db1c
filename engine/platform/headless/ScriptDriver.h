#pragma once
// ScriptDriver: runs a parsed script against a running engine, on the engine's virtual clock.
//  - `wait S` steps S seconds of frames (60 a second, rounded to whole frames); `tap` is a touch down, one
//    frame, and the touch up at the same point; `drag` is a touch down, STEPS moves one frame apart ending at
//    the second point, and the touch up one frame later. Every other command takes no time.
//  - One finger, as on a device: a `tap` or `drag` while a `down` is held (until its `up` or `cancel`) is a
//    second finger and is ignored; it still takes its frames.
//  - `alert N` answers the open alert; `enter L P` calls the game's enter hook; `shot` writes the current
//    frame as PNG; `tree` writes the running scene's tree (TreeJson) as JSON. Relative file names are taken
//    in the output folder, which is made when missing.
//  - The run stops, successfully, as soon as the game asks to end.
//  - A command that cannot be carried out (no alert open, no enter hook, a file that cannot be written) stops
//    the run with a ScriptError naming its line.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/headless/Script.h"

namespace engine {

class ScriptDriver {
 public:
  // Writes the engine's current frame to a PNG file; returns an error message, empty on success.
  using ShotWriter = std::function<std::string(const std::filesystem::path& file)>;

  ScriptDriver(Engine& engine, ShotWriter shot, std::filesystem::path outputFolder = ".");

  void run(const std::vector<Command>& commands);

 private:
  void runCommand(const Command& c);
  void runInput(const Command& c);
  void answerAlert(const Command& c);
  void enter(const Command& c);
  void stepFrames(std::int64_t frames);
  void tap(Vec2 at);
  void drag(const Command& c);
  std::filesystem::path outputPath(const Command& c) const;
  void writeTree(const Command& c);
  void writeShot(const Command& c);

  Engine& engine_;
  ShotWriter shot_;
  std::filesystem::path outputFolder_;
  bool held_ = false;  // a `down` has not yet been lifted or cancelled
};

}  // namespace engine
