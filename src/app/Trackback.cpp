#include "app/Trackback.h"

#include <sstream>

#include "engine/app/Log.h"

void __G__TRACKBACK__(const std::string& errorMessage, const std::string& stackTrace) {
  const std::string rule(40, '-');
  engine::log(rule);
  engine::log("CPP ERROR: " + errorMessage);
  engine::log("");
  std::istringstream lines(stackTrace);
  std::string line;
  bool any = false;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    engine::log(line);
    any = true;
  }
  if (!any) engine::log("(no stack trace)");
  engine::log(rule);
}
