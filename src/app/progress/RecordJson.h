#pragma once
// The progress record as JSON: an array of pairs, each [flag, star count].
//  - Writing: the flag as a JSON boolean (true only when the level is unlocked), the star count as a whole
//    number; a pair without a star count is written with its flag alone. Pairs after the ninth go along.
//  - Reading: a value that is not an array of at least nine arrays is no record. In a pair, a missing flag is
//    false; a star count that is missing or not a number is missing; a number is cut to a whole number and
//    held within 0..5.

#include <optional>

#include <nlohmann/json.hpp>

#include "config.h"

namespace progress {

inline constexpr std::size_t kPairs = 9;

nlohmann::json recordToJson(const config::ProgressRecord& record);
std::optional<config::ProgressRecord> recordFromJson(const nlohmann::json& value);
// Whether the value has the shape of a stored record (an array of at least nine arrays).
bool looksLikeRecord(const nlohmann::json& value);

}  // namespace progress
