#pragma once
// Resources: where resource paths are looked up.
//  - A path is tried under each search folder in the order they were added; absolute paths are taken as they
//    are. Paths may not climb out of their folder ("..").
//  - The resource root is the folder that the search folder "res/" names, whatever the root's own name; other
//    relative search folders are taken relative to the root's parent.
//  - The missing-file notice (a message to the user) can be switched off; a missing file is logged either
//    way.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
 public:
  // Folders are taken relative to the base folder (the process's resource root).
  void setBase(std::filesystem::path base) { base_ = std::move(base); }
  // Sets the resource root (and the base folder to its parent).
  void setRoot(std::filesystem::path root);
  void addSearchPath(const std::string& folder);
  std::optional<std::filesystem::path> resolve(const std::string& path) const;
  void setMissingFileNotice(bool on) { notice_ = on; }
  bool missingFileNotice() const { return notice_; }
  const std::vector<std::filesystem::path>& searchPaths() const { return paths_; }

 private:
  std::filesystem::path base_ = ".";
  std::filesystem::path root_;
  std::vector<std::filesystem::path> paths_;
  bool notice_ = true;
};

}  // namespace engine
