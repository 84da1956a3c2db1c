#include "engine/files/Resources.h"

#include <system_error>

namespace engine {

void Resources::setRoot(std::filesystem::path root) {
  root_ = std::filesystem::absolute(root).lexically_normal();
  if (!root_.has_filename()) root_ = root_.parent_path();  // "res/" names the folder "res"
  base_ = root_.parent_path();
}

void Resources::addSearchPath(const std::string& folder) {
  std::filesystem::path p(folder);
  if (p.is_absolute()) {
    paths_.push_back(p);
  } else if (!root_.empty() && (p.lexically_normal() == "res" || p.lexically_normal() == "res/")) {
    paths_.push_back(root_);
  } else {
    paths_.push_back(base_ / p);
  }
}

std::optional<std::filesystem::path> Resources::resolve(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  std::filesystem::path p(path);
  for (const auto& part : p) {
    if (part == "..") return std::nullopt;
  }
  std::error_code ec;
  if (p.is_absolute()) {
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
  }
  for (const auto& folder : paths_) {
    auto candidate = folder / p;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  if (paths_.empty() && std::filesystem::is_regular_file(base_ / p, ec)) return base_ / p;
  return std::nullopt;
}

}  // namespace engine
