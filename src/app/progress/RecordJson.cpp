#include "app/progress/RecordJson.h"

#include <algorithm>
#include <cmath>

namespace progress {

namespace {

std::optional<int> starsFrom(const nlohmann::json& pair) {
  if (pair.size() < 2 || !pair[1].is_number()) return std::nullopt;
  double stars = pair[1].get<double>();
  return static_cast<int>(std::clamp(std::trunc(stars), 0.0, 5.0));
}

config::ProgressPair pairFromJson(const nlohmann::json& pair) {
  config::ProgressPair out;
  out.flag = pair.empty() ? nlohmann::json(false) : pair[0];
  out.stars = starsFrom(pair);
  return out;
}

}  // namespace

bool looksLikeRecord(const nlohmann::json& value) {
  if (!value.is_array() || value.size() < kPairs) return false;
  return std::all_of(value.begin(), value.end(), [](const nlohmann::json& pair) { return pair.is_array(); });
}

nlohmann::json recordToJson(const config::ProgressRecord& record) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& pair : record) {
    nlohmann::json item = nlohmann::json::array({pair.unlocked()});
    if (pair.stars) item.push_back(*pair.stars);
    out.push_back(std::move(item));
  }
  return out;
}

std::optional<config::ProgressRecord> recordFromJson(const nlohmann::json& value) {
  if (!looksLikeRecord(value)) return std::nullopt;
  config::ProgressRecord record;
  for (const auto& pair : value) record.push_back(pairFromJson(pair));
  return record;
}

}  // namespace progress
