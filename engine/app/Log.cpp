#include "engine/app/Log.h"

#include <cstdio>

#include "engine/app/Engine.h"

namespace engine {

namespace {
std::function<void(const std::string&)>& logSink() {
  static std::function<void(const std::string&)> sink = [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
  return sink;
}
}  // namespace

void setLogSink(std::function<void(const std::string&)> sink) { logSink() = std::move(sink); }

void log(std::string_view line) {
  std::string text(line);
  if (logSink()) logSink()(text);
  if (Engine::exists()) Engine::current().trace().write("log " + text);
}

void log(std::string_view first, std::string_view second) {
  std::string joined(first);
  joined += '\t';
  joined += second;
  log(joined);
}

}  // namespace engine
