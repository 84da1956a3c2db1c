#pragma once
// Generators: each kind of resource has one, in a source file of its own; each turns its part of content/
// into jobs. A new kind is a new file plus one line in Generators.cpp.

#include <vector>

#include "Job.h"

namespace resgen {

struct Generator {
  const char* name;
  std::vector<Job> (*collect)(const Content& content);
};

const std::vector<Generator>& generators();

// The generators' collectors (one per source file).
std::vector<Job> collectPictureJobs(const Content& content);
std::vector<Job> collectFontJobs(const Content& content);
std::vector<Job> collectCopyJobs(const Content& content);
std::vector<Job> collectSoundJobs(const Content& content);
std::vector<Job> collectVoiceJobs(const Content& content);
std::vector<Job> collectCardPictureJobs(const Content& content);
std::vector<Job> collectCardSoundJobs(const Content& content);

}  // namespace resgen
