#include "Generators.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace resgen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> all = {
      {"pictures", collectPictureJobs},      {"fonts", collectFontJobs},
      {"copies", collectCopyJobs},           {"sounds", collectSoundJobs},
      {"voices", collectVoiceJobs},          {"card pictures", collectCardPictureJobs},
      {"card sounds", collectCardSoundJobs},
  };
  return all;
}

std::string identityOfFile(const std::filesystem::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return file.string() + " (missing)";
  return file.string() + " " + std::to_string(info.st_size);
}

std::string identityOfProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return identityOfFile(candidate);
  }
  return name + " (not found)";
}

}  // namespace resgen
