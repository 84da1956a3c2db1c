// UTF-8 decoding: good sequences of one to four bytes, and each bad byte as one U+FFFD.

#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string decoded;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, GivesCodePointsAndOneReplacementPerBadByte) {
  EXPECT_EQ(engine::decodeUtf8(GetParam().bytes), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Decode,
                         ::testing::Values(Utf8Case{"Ascii", "ab", U"ab"},
                                           Utf8Case{"TwoBytes", "\xC7\x90", U"ǐ"},
                                           Utf8Case{"ThreeBytes", "\xE4\xBD\xA0\xEF\xBC\x8C", U"你，"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x8D\x8E", U"\U0001F34E"},
                                           Utf8Case{"StrayContinuation",
                                                    "a\x80"
                                                    "b",
                                                    U"a\uFFFDb"},
                                           Utf8Case{"TruncatedAtTheEnd", "a\xE4\xBD", U"a\uFFFD\uFFFD"},
                                           Utf8Case{"BrokenInTheMiddle", "\xE4x\xA0", U"\uFFFDx\uFFFD"},
                                           Utf8Case{"InvalidLead", "\xFF", U"\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, EncodingIsTheInverseOfDecoding) {
  std::string text = "aǐ你\xF0\x9F\x8D\x8E";
  EXPECT_EQ(engine::encodeUtf8(engine::decodeUtf8(text)), text);
}

}  // namespace
