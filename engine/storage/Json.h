#pragma once
// JSON decoding of text that comes from outside (a file), within limits.
//  - Text longer than `maxBytes`, nested deeper than `maxDepth` arrays or objects, or not valid JSON gives
//    nothing; no input makes it fail in any other way.
//  - The depth is checked before the text is parsed, so deep nesting costs no recursion.

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes = 64 * 1024;
  int maxDepth = 8;
};

std::optional<nlohmann::json> parseJson(std::string_view text, JsonLimits limits = {});

// The deepest nesting of arrays and objects in the text (brackets inside strings do not count).
int jsonDepth(std::string_view text);

}  // namespace engine
