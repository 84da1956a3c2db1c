#pragma once
// UTF-8 to code points and back. Bad bytes decode as U+FFFD, one per byte.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t c);
std::string encodeUtf8(const std::vector<char32_t>& text);

}  // namespace engine
