#include "engine/files/DataFolder.h"

namespace engine {

namespace {
std::filesystem::path& folder() {
  static std::filesystem::path path = ".";
  return path;
}
}  // namespace

std::filesystem::path dataFolder() { return folder(); }
void setDataFolder(std::filesystem::path path) { folder() = std::move(path); }

}  // namespace engine
