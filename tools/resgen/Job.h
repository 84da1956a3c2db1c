#pragma once
// Job: one step of the resource build, writing one or more files of the resource tree.
//  - `key` sums up everything the outputs depend on (sources, settings, the generator itself); a job whose
//    key and outputs are unchanged since the last run is skipped.
//  - `run` writes every one of `outputs` (resource paths) and nothing else in the tree.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace resgen {

struct JobEnv {
  std::filesystem::path outDir;   // root of the resource tree
  std::filesystem::path scratch;  // an empty folder of this job's own, removed afterwards
  std::filesystem::path output(const std::string& resourcePath) const { return outDir / resourcePath; }
};

struct Job {
  std::string name;
  std::vector<std::string> outputs;
  std::string key;
  std::function<void(const JobEnv&)> run;
};

// What every generator reads: the content folder and the identity of the generator program.
struct Content {
  std::filesystem::path root;
  std::string generatorKey;  // changes whenever resgen itself changes
  std::filesystem::path path(const std::string& relative) const { return root / relative; }
};

// Identity of a file outside the project (a system font, a tool): its path and size.
std::string identityOfFile(const std::filesystem::path& file);
// Identity of a program found on PATH.
std::string identityOfProgram(const std::string& name);

}  // namespace resgen
