#pragma once
// OffscreenFrames: pictures of the running scene with no window, drawn by the SDL renderer on SDL's
// "offscreen" video driver (a GL renderer on the CPU) and saved as PNG.
//  - Nothing is set up until the first picture is asked for, so runs that take none stay fast.
//  - A picture is the frame as a screen of the given pixel size would show it (letterboxed when narrow), with
//    an open alert drawn as the engine's own dialog.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Engine;
class FileAssets;

class OffscreenFrames {
 public:
  OffscreenFrames(Size pixels, FileAssets& assets);
  ~OffscreenFrames();
  OffscreenFrames(const OffscreenFrames&) = delete;
  OffscreenFrames& operator=(const OffscreenFrames&) = delete;

  // Draws the engine's current frame and writes it as PNG; false, with `error()` saying why, when it could
  // not.
  bool save(const Engine& engine, const std::filesystem::path& file);
  const std::string& error() const { return error_; }

 private:
  struct Window;
  bool open();

  Size pixels_;
  FileAssets& assets_;
  std::unique_ptr<Window> window_;
  std::string error_;
};

}  // namespace engine
