#pragma once
// Files: reading sources and writing outputs.
//  - Outputs are written to a temporary file beside the target and renamed, so a reader never sees half a
//  file.
//  - A resource path is relative, with no "..", no empty part and no backslash; anything else is refused, so
//    a recipe can never write outside the resource tree.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace resgen {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
void writeFileAtomically(const fs::path& file, std::string_view bytes);
// Moves a finished temporary file into place (same file system), making the folder first.
void moveIntoPlace(const fs::path& temporary, const fs::path& file);

// Throws unless `path` is a safe resource path (see above).
void requireResourcePath(const std::string& path);

// Every file under `folder` whose name ends in `suffix`, sorted, as paths relative to `folder`.
std::vector<std::string> filesUnder(const fs::path& folder, const std::string& suffix);

// A fresh, empty temporary folder for one job; removed when the object goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace resgen
