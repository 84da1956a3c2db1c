#include "Build.h"

#include <atomic>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "Files.h"
#include "Generators.h"
#include "Hash.h"

namespace resgen {

namespace {

struct Remembered {
  std::string key;
  std::vector<std::string> outputs;
};
using State = std::map<std::string, Remembered>;

State readState(const fs::path& file) {
  State state;
  if (!fs::exists(file)) return state;
  try {
    auto json = nlohmann::json::parse(readFile(file));
    for (auto& [name, entry] : json.at("jobs").items()) {
      state[name] = {entry.at("key").get<std::string>(), entry.at("outputs").get<std::vector<std::string>>()};
    }
  } catch (const std::exception&) {
    state.clear();  // an unreadable state only costs a full rebuild
  }
  return state;
}

void writeState(const fs::path& file, const State& state) {
  nlohmann::json jobs = nlohmann::json::object();
  for (const auto& [name, entry] : state) jobs[name] = {{"key", entry.key}, {"outputs", entry.outputs}};
  writeFileAtomically(file, nlohmann::json{{"format", 1}, {"jobs", jobs}}.dump(1) + "\n");
}

bool isUpToDate(const Job& job, const State& state, const fs::path& out) {
  auto it = state.find(job.name);
  if (it == state.end() || it->second.key != job.key || it->second.outputs != job.outputs) return false;
  for (const std::string& output : job.outputs) {
    if (!fs::exists(out / output)) return false;
  }
  return true;
}

void requireDistinctOutputs(const std::vector<Job>& jobs) {
  std::map<std::string, std::string> writer;
  std::set<std::string> names;
  for (const Job& job : jobs) {
    if (!names.insert(job.name).second) throw std::runtime_error("two jobs are named " + job.name);
    for (const std::string& output : job.outputs) {
      requireResourcePath(output);
      auto [it, fresh] = writer.emplace(output, job.name);
      if (!fresh) throw std::runtime_error(output + " is written by both " + it->second + " and " + job.name);
    }
  }
}

// Removes from the tree what earlier runs wrote and no job writes now.
int removeStaleOutputs(const State& state, const std::vector<Job>& jobs, const fs::path& out) {
  std::set<std::string> current;
  for (const Job& job : jobs) current.insert(job.outputs.begin(), job.outputs.end());
  int removed = 0;
  for (const auto& [name, entry] : state) {
    for (const std::string& output : entry.outputs) {
      if (!current.count(output) && fs::remove(out / output)) ++removed;
    }
  }
  return removed;
}

std::string hashOfRunningProgram() {
  try {
    return Hasher().fileBytes("/proc/self/exe").hex();
  } catch (const std::exception&) {
    return "unknown";
  }
}

}  // namespace

Content loadContent(const fs::path& contentRoot) {
  if (!fs::is_directory(contentRoot))
    throw std::runtime_error("no content folder at " + contentRoot.string());
  return Content{contentRoot, hashOfRunningProgram()};
}

std::vector<Job> collectAllJobs(const Content& content) {
  std::vector<Job> all;
  for (const Generator& generator : generators()) {
    for (Job& job : generator.collect(content)) all.push_back(std::move(job));
  }
  requireDistinctOutputs(all);
  return all;
}

std::vector<std::string> runJobs(const std::vector<const Job*>& jobs, const fs::path& out,
                                 const fs::path& scratchRoot, int threads) {
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        ScratchFolder scratch(scratchRoot);
        jobs[i]->run(JobEnv{out, scratch.path()});
      } catch (const std::exception& error) {
        errors[i] = jobs[i]->name + ": " + error.what();
      }
    }
  };
  std::vector<std::thread> pool;
  int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
  for (int t = 0; t < count; ++t) pool.emplace_back(worker);
  for (std::thread& thread : pool) thread.join();
  return errors;
}

namespace {

BuildOptions absoluteOptions(BuildOptions options) {
  options.content = fs::absolute(options.content);
  options.out = fs::absolute(options.out);
  options.state =
      options.state.empty() ? fs::path(options.out.string() + ".state") : fs::absolute(options.state);
  return options;
}

// Runs the jobs that are not up to date; records each success in `next` and in the report.
void runPending(const std::vector<const Job*>& pending, const BuildOptions& options, State& next,
                BuildReport& report) {
  fs::path scratchRoot = options.state.parent_path() / (options.state.filename().string() + ".scratch");
  std::vector<std::string> errors = runJobs(pending, options.out, scratchRoot, options.threads);
  std::error_code ignored;
  fs::remove_all(scratchRoot, ignored);
  for (size_t i = 0; i < pending.size(); ++i) {
    if (!errors[i].empty()) {
      report.failures.push_back(errors[i]);
      continue;
    }
    next[pending[i]->name] = {pending[i]->key, pending[i]->outputs};
    ++report.jobsRun;
    report.filesWritten += static_cast<int>(pending[i]->outputs.size());
  }
}

}  // namespace

BuildReport build(const BuildOptions& given) {
  BuildOptions options = absoluteOptions(given);
  std::vector<Job> jobs = collectAllJobs(loadContent(options.content));
  State remembered = readState(options.state);
  State state = options.force ? State{} : remembered;
  BuildReport report;
  fs::create_directories(options.out);
  report.filesRemoved = removeStaleOutputs(remembered, jobs, options.out);
  State next;
  std::vector<const Job*> pending;
  for (const Job& job : jobs) {
    if (!isUpToDate(job, state, options.out)) {
      pending.push_back(&job);
      continue;
    }
    ++report.upToDate;
    next[job.name] = state[job.name];
  }
  runPending(pending, options, next, report);
  writeState(options.state, next);
  return report;
}

}  // namespace resgen
