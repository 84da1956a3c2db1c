#include "engine/files/Resources.h"

#include <system_error>

namespace engine {

void Resources::addSearchPath(const std::string& folder) {
  std::filesystem::path p(folder);
  paths_.push_back(p.is_absolute() ? p : base_ / p);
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
