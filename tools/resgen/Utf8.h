#pragma once
// UTF-8 to code points and back (bad bytes become U+FFFD).

#include <string>
#include <string_view>

namespace resgen {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace resgen
