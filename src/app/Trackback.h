#pragma once
// The global error handler: every error that a constructor, handler or delayed callback raises and does not
// catch ends up here. It only writes its report to the log, in four items:
//   a rule of 40 hyphens; "CPP ERROR: " and the message, then an empty line; the stack trace from the
//   function that raised the error (or "(no stack trace)" when none is known); the rule again.
// It shows nothing, saves nothing and does not end the process: the game goes on with the next event.

#include <string>

void __G__TRACKBACK__(const std::string& errorMessage, const std::string& stackTrace);
