#include "Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace resgen {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

fs::path temporaryBeside(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) + "." +
                               std::to_string(counter++) + ".tmp");
}

}  // namespace

void writeFileAtomically(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  fs::path temporary = temporaryBeside(file);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, file);
}

void moveIntoPlace(const fs::path& temporary, const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::error_code error;
  fs::rename(temporary, file, error);
  if (!error) return;
  // Different file systems: copy beside the target, then rename.
  fs::path beside = temporaryBeside(file);
  fs::copy_file(temporary, beside, fs::copy_options::overwrite_existing);
  fs::rename(beside, file);
}

void requireResourcePath(const std::string& path) {
  bool bad = path.empty() || path.front() == '/' || path.back() == '/' ||
             path.find('\\') != std::string::npos || path.find('\0') != std::string::npos;
  std::istringstream parts(path);
  for (std::string part; !bad && std::getline(parts, part, '/');) {
    bad = part.empty() || part == "." || part == "..";
  }
  if (bad) throw std::runtime_error("not a resource path: \"" + path + "\"");
}

std::vector<std::string> filesUnder(const fs::path& folder, const std::string& suffix) {
  std::vector<std::string> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.size() < suffix.size() || name.front() == '.') continue;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    found.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  static std::atomic<unsigned> counter{0};
  path_ = parent / ("job-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace resgen
