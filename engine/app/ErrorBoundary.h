#pragma once
// Error boundary: every dispatch into game code (constructors called from handlers, touches, clicks, keys,
// delayed callbacks, per-frame updates, alert answers, application events) runs inside `guarded`.
//  - An exception that escapes the game code is passed to the installed error handler with its message and
//    the stack trace captured where it was raised (when it is an engine::Error), and the loop goes on.
//  - Without an installed handler the error is written to standard error.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// An error that remembers the call stack at the point where it was raised.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);
  const std::string& stackTrace() const { return trace_; }

 private:
  std::string trace_;
};

// message, stack trace lines ("" when none is known)
using ErrorHandler = std::function<void(const std::string& message, const std::string& stackTrace)>;

void setErrorHandler(ErrorHandler handler);
void reportError(const std::string& message, const std::string& stackTrace);

template <class F>
void guarded(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const Error& e) {
    reportError(e.what(), e.stackTrace());
  } catch (const std::exception& e) {
    reportError(e.what(), "");
  } catch (...) {
    reportError("unknown error", "");
  }
}

}  // namespace engine
