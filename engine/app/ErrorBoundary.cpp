#include "engine/app/ErrorBoundary.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

ErrorHandler& installedHandler() {
  static ErrorHandler handler;
  return handler;
}

std::string captureStackTrace() {
  void* frames[32];
  int count = backtrace(frames, 32);
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  std::string trace;
  if (!symbols) return trace;
  // Frame 0 is this function and frame 1 the Error constructor: start with the function that raised.
  for (int i = 2; i < count; ++i) {
    trace += symbols.get()[i];
    trace += '\n';
  }
  return trace;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), trace_(captureStackTrace()) {}

void setErrorHandler(ErrorHandler handler) { installedHandler() = std::move(handler); }

void reportError(const std::string& message, const std::string& stackTrace) {
  if (installedHandler()) {
    installedHandler()(message, stackTrace);
    return;
  }
  std::fprintf(stderr, "error: %s\n%s", message.c_str(), stackTrace.c_str());
}

}  // namespace engine
