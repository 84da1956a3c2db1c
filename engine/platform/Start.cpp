#include "engine/platform/Start.h"

#include <cstdio>

#include "engine/files/DataFolder.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/headless/HeadlessRun.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

namespace {

std::filesystem::path executablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return std::filesystem::absolute(argv0 ? argv0 : "", ec);
}

// The --data folder (made when missing), else the per-user folder. A --data path that is a file or cannot be
// made is kept all the same: the game plays on and every save fails, as it does in a read-only folder.
std::filesystem::path settleDataFolder(const Options& options) {
  if (!options.data) return userDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(*options.data, ec);
  if (!std::filesystem::is_directory(*options.data, ec)) {
    std::fprintf(stderr, "zindarou: cannot make the data folder %s: progress will not be saved\n",
                 options.data->string().c_str());
  }
  return *options.data;
}

// A headless run's script must be a file; a folder would read as an empty script and pass unnoticed.
bool scriptIsAFolder(const Options& options) {
  std::error_code ec;
  if (!options.headless || !std::filesystem::is_directory(options.script, ec)) return false;
  std::fprintf(stderr, "zindarou: the script %s is a folder, not a file\n", options.script.string().c_str());
  return true;
}

}  // namespace

int runGame(int argc, char** argv, const StartFunction& start) {
  Options options;
  try {
    options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const CommandLineError& e) {
    std::fprintf(stderr, "zindarou: %s\n%s", e.what(), usageText());
    return 2;
  }
  if (!options.res) options.res = defaultResourceRoot(executablePath(argc > 0 ? argv[0] : nullptr));
  std::error_code ec;
  if (!std::filesystem::is_directory(*options.res, ec)) {
    std::fprintf(stderr, "zindarou: no resource folder at %s\n", options.res->string().c_str());
  }
  if (scriptIsAFolder(options)) return 2;
  setDataFolder(settleDataFolder(options));
  return options.headless ? runHeadless(options, start) : runWindowed(options, start);
}

}  // namespace engine
