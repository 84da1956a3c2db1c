// The script driver's language: every command of the contract, coordinate forms, and bad lines that name
// their line.

#include <gtest/gtest.h>

#include "engine/platform/headless/Script.h"

using engine::Command;
using engine::Coordinate;
using engine::parseScript;
using engine::ScriptError;
using engine::Size;
using K = Command::Kind;

namespace {
const Size kWide{1136, 640};
}

struct CoordinateCase {
  const char* line;  // a tap
  float x, y;        // on a 1136 x 640 design space
};

class CoordinateForms : public testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateForms, ResolveAgainstTheDesignSpace) {
  auto commands = parseScript(GetParam().line);
  ASSERT_EQ(commands.size(), 1u);
  auto p = commands[0].a.resolve(kWide);
  EXPECT_FLOAT_EQ(p.x, GetParam().x);
  EXPECT_FLOAT_EQ(p.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Script, CoordinateForms,
                         testing::Values(CoordinateCase{"tap 10 20", 10, 20},
                                         CoordinateCase{"tap cx 320", 568, 320},
                                         CoordinateCase{"tap cx+12.5 0.25", 580.5f, 0.25f},
                                         CoordinateCase{"tap cx-330 top-40", 238, 600},
                                         CoordinateCase{"tap right-50 -48", 1086, -48},
                                         CoordinateCase{"tap right top", 1136, 640},
                                         CoordinateCase{"tap +3 .5", 3, 0.5f}));

TEST(Script, TakesAWaitOrADragOfADayAtMost) {
  auto c = parseScript("wait 86400\ndrag 1 2 3 4 5184000\n");
  EXPECT_DOUBLE_EQ(c[0].seconds, 86400);
  EXPECT_EQ(c[1].steps, 5184000);
}

TEST(Script, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  auto c = parseScript(
      "# start\n"
      "wait 1.5\n"
      "\n"
      "tap 1 2   # the start button\n"
      "down 1 2\nmove 3 4\nup 5 6\ncancel\n"
      "drag 0 0 cx top 4\ndrag 1 1 2 2\n"
      "key back\nbackground\nforeground\n"
      "alert 2\nenter 3 7\n"
      "shot home.png\ntree home.json\r\n");
  std::vector<K> kinds;
  for (const auto& cmd : c) kinds.push_back(cmd.kind);
  EXPECT_EQ(kinds,
            (std::vector<K>{K::Wait, K::Tap, K::Down, K::Move, K::Up, K::Cancel, K::Drag, K::Drag, K::KeyBack,
                            K::Background, K::Foreground, K::Alert, K::Enter, K::Shot, K::Tree}));
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[6].steps, 4);
  EXPECT_EQ(c[7].steps, 10);  // the default
  EXPECT_FLOAT_EQ(c[6].b.resolve(kWide).x, 568);
  EXPECT_EQ(c[11].first, 2);
  EXPECT_EQ(std::make_pair(c[12].first, c[12].second), std::make_pair(3, 7));
  EXPECT_EQ(c[13].file, "home.png");
  EXPECT_EQ(c[14].file, "home.json");  // the carriage return is not part of the name
}

struct BadLine {
  const char* script;
  int line;
  const char* says;
};

class BadLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRefusedNamingTheirLineAndText) {
  try {
    parseScript(GetParam().script);
    FAIL() << "accepted: " << GetParam().script;
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), GetParam().line);
    std::string what = e.what();
    EXPECT_TRUE(what.starts_with("line " + std::to_string(GetParam().line) + ": ")) << what;
    EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Script, BadLines,
    testing::Values(
        BadLine{"wait 1\njump 3", 2, "unknown command \"jump\": jump 3"},
        BadLine{"wait", 1, "expected wait SECONDS"}, BadLine{"wait -1", 1, "bad duration"},
        BadLine{"wait 1s", 1, "bad duration"}, BadLine{"wait 1e3", 1, "bad duration"},
        BadLine{"tap 1", 1, "expected tap X Y"}, BadLine{"tap 1 2 3", 1, "expected tap X Y"},
        BadLine{"tap top-4 5", 1, "bad x coordinate \"top-4\""},
        BadLine{"tap 5 cx", 1, "bad y coordinate \"cx\""}, BadLine{"tap right+4 5", 1, "bad x coordinate"},
        BadLine{"tap cx+-4 5", 1, "bad x coordinate"}, BadLine{"tap cx+ 5", 1, "bad x coordinate"},
        BadLine{"tap 1.2.3 5", 1, "bad x coordinate"}, BadLine{"tap nan 5", 1, "bad x coordinate"},
        BadLine{"drag 1 2 3 4 0", 1, "bad step count"}, BadLine{"wait 86400.5", 1, "more than a day"},
        BadLine{"wait 100000000000000000000000", 1, "more than a day"},
        BadLine{"drag 1 2 3 4 5184001", 1, "more than a day of frames"},
        BadLine{"drag 1 2 3 4 99999999999", 1, "bad step count"}, BadLine{"drag 1 2 3", 1, "expected drag"},
        BadLine{"key home", 1, "unknown key \"home\""}, BadLine{"alert 3", 1, "bad button"},
        BadLine{"alert 0", 1, "bad button"}, BadLine{"alert yes", 1, "bad button"},
        BadLine{"enter 3", 1, "expected enter LEVEL PUZZLE"}, BadLine{"enter 0 1", 1, "bad level"},
        BadLine{"enter 1 1.5", 1, "bad puzzle"}, BadLine{"shot", 1, "expected shot FILE.png"},
        BadLine{"cancel now", 1, "expected cancel"}, BadLine{"\n\n  # fine\nTap 1 2", 4, "unknown"}));
