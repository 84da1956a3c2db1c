#pragma once
// Process: runs external tools (sox, lame, espeak-ng) directly, never through a shell, so no text from a
// source file is ever parsed as a command.

#include <filesystem>
#include <string>
#include <vector>

namespace resgen {

using Command = std::vector<std::string>;

struct RunResult {
  int status = -1;     // exit status, or -1 when the program could not run
  std::string output;  // what it wrote to standard output and standard error
};

// Runs `command`; standard input is empty.
RunResult runCommand(const Command& command);

// Runs `first | second`: the first program's standard output feeds the second's standard input.
// Fails (status != 0) when either fails.
RunResult runPipeline(const Command& first, const Command& second);

// Throws with the command and its output unless it succeeded.
void requireSuccess(const Command& command, const RunResult& result);

std::string describe(const Command& command);

}  // namespace resgen
