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

// The --data folder (made when missing), else the per-user folder; empty when it cannot be made.
std::filesystem::path settleDataFolder(const Options& options) {
  if (!options.data) return userDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(*options.data, ec);
  if (!std::filesystem::is_directory(*options.data, ec)) return {};
  return *options.data;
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
  auto data = settleDataFolder(options);
  if (data.empty()) {
    std::fprintf(stderr, "zindarou: cannot make the data folder %s\n", options.data->string().c_str());
    return 2;
  }
  setDataFolder(data);
  return options.headless ? runHeadless(options, start) : runWindowed(options, start);
}

}  // namespace engine
