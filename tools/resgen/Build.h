#pragma once
// Build: collects every generator's jobs, skips those that are up to date and runs the rest in parallel.
//  - The state file remembers, per job, its key and its outputs; a job runs when its key changed, an output
//    is missing, or it is new. Outputs of jobs that no longer exist are removed from the tree.
//  - Two jobs may not write the same path.
//  - A failing job is reported and leaves the rest of the build going; the build then fails.

#include <filesystem>
#include <string>
#include <vector>

#include "Job.h"

namespace resgen {

struct BuildOptions {
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path state;  // empty: "<out>.state" beside the tree
  int threads = 8;
  bool force = false;
};

struct BuildReport {
  int jobsRun = 0;
  int filesWritten = 0;
  int upToDate = 0;
  int filesRemoved = 0;
  std::vector<std::string> failures;
};

BuildReport build(const BuildOptions& options);

Content loadContent(const std::filesystem::path& contentRoot);
std::vector<Job> collectAllJobs(const Content& content);

// Runs `jobs` on up to `threads` threads; returns one message per failed job ("" for a success).
std::vector<std::string> runJobs(const std::vector<const Job*>& jobs, const std::filesystem::path& out,
                                 const std::filesystem::path& scratchRoot, int threads);

}  // namespace resgen
