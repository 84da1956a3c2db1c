#include "engine/platform/headless/HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/headless/ScriptDriver.h"
#include "engine/platform/headless/ScriptedAlerts.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/OffscreenFrames.h"

namespace engine {

namespace {

constexpr Size kDefaultScreen = kNarrowestDesign;  // one pixel a design unit

std::optional<std::vector<Command>> readScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "zindarou: cannot read the script %s\n", file.string().c_str());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return parseScript(text.str());
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "zindarou: %s: %s\n", file.string().c_str(), e.what());
    return std::nullopt;
  }
}

// Opens the trace file when one is asked for; false when it cannot be written.
bool openTrace(const Options& options, std::ofstream& trace) {
  if (!options.trace) return true;
  trace.open(*options.trace);
  if (trace) return true;
  std::fprintf(stderr, "zindarou: cannot write the trace %s\n", options.trace->string().c_str());
  return false;
}

}  // namespace

int runHeadless(const Options& options, const StartFunction& start) {
  auto commands = readScript(options.script);
  if (!commands) return 2;
  std::ofstream trace;
  if (!openTrace(options, trace)) return 2;
  Size screen = options.size.value_or(kDefaultScreen);
  FileAssets assets;
  HeadlessAudio audio;
  ScriptedAlerts alerts;
  Engine engine(Platform{&assets, &audio, &alerts, designSizeFor(screen)});
  engine.resources().setRoot(*options.res);
  if (trace.is_open())
    engine.trace().setSink([&](const std::string& line) { trace << line << '\n' << std::flush; });
  OffscreenFrames frames(screen, assets);
  auto shot = [&](const std::filesystem::path& file) {
    return frames.save(engine, file) ? "" : frames.error();
  };
  std::unique_ptr<Application> app;
  engine.dispatch([&] { app = start(); });
  int status = 0;
  try {
    ScriptDriver(engine, shot, options.frames.value_or(".")).run(*commands);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "zindarou: %s: %s\n", options.script.string().c_str(), e.what());
    status = 2;
  }
  app.reset();
  return status;
}

}  // namespace engine
