#pragma once
// CommandLine: the game's options.
//   zindarou [--fullscreen] [--res DIR] [--data DIR] [--size WxH] [--trace FILE]
//   zindarou --headless --script FILE [--res DIR] [--data DIR] [--size WxH] [--trace FILE] [--frames DIR]
//  - --res: the resource root (the folder the game's "res/" names); by default the `res` folder beside the
//    executable, else one folder up from it (the build's layout), else ./res.
//  - --data: the writable folder for the save file (made when missing); by default the per-user data folder.
//  - --size: the window's or the headless screen's size in pixels (default 1136x640 for the window, 960x640
//    headless); the design width follows from it.
//  - --trace: write the trace lines to FILE. --frames: the folder for the script's `shot` and `tree` files.
//  - Anything else, a missing value, --script without --headless or the reverse, is a CommandLineError.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::filesystem::path script;
  std::optional<std::filesystem::path> res;
  std::optional<std::filesystem::path> data;
  std::optional<Size> size;
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> frames;
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parseCommandLine(const std::vector<std::string>& arguments);
// The usage text shown with a command line error.
const char* usageText();

// The default resource root for an executable at `executable`, looked for in this order: its folder's `res`,
// its parent folder's `res`, `./res` (returned when none exists).
std::filesystem::path defaultResourceRoot(const std::filesystem::path& executable);

}  // namespace engine
