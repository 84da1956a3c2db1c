// The bounded JSON decoder: whatever the text, it gives a value or nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Json.h"

namespace {

using engine::JsonLimits;
using engine::parseJson;

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, DecodesARecordWithinTheLimits) {
  auto value = parseJson(R"([[true,0],[false,3]])");
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)[1][1], 3);
}

struct Refused {
  const char* name;
  std::string text;
};

class JsonRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(JsonRefuses, GivesNothing) {
  EXPECT_FALSE(parseJson(GetParam().text, JsonLimits{.maxBytes = 1024, .maxDepth = 4}));
}

INSTANTIATE_TEST_SUITE_P(Json, JsonRefuses,
                         ::testing::Values(Refused{"Empty", ""}, Refused{"Truncated", "[[true,0],[fal"},
                                           Refused{"NotJson", "data.txt"},
                                           Refused{"TrailingGarbage", "[1] x"},
                                           Refused{"InvalidUtf8", "[\"\xff\xfe\"]"},
                                           Refused{"TooDeep", nested(5)}, Refused{"VeryDeep", nested(200000)},
                                           Refused{"TooLong", "[" + std::string(2000, ' ') + "]"},
                                           Refused{"Unbalanced", std::string(100000, '[')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Json, CountsOnlyBracketsOutsideStrings) {
  EXPECT_EQ(engine::jsonDepth(R"([["[[[[\"[[",{"a":[1]}]])"), 4);
  EXPECT_TRUE(parseJson(R"(["[[[[[[[[[[[[[["])", JsonLimits{.maxBytes = 100, .maxDepth = 1}));
  EXPECT_TRUE(parseJson(nested(4), JsonLimits{.maxBytes = 100, .maxDepth = 4}));
}

}  // namespace
