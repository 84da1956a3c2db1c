#pragma once
// Log: plain text lines on standard output, each also traced as "log TEXT".
//  - A log call with two items writes them on one line, separated by a TAB.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void log(std::string_view line);
void log(std::string_view first, std::string_view second);

// Where log lines go besides the trace (standard output unless replaced, e.g. by a test).
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
