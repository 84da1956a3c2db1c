// The game's command line.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/platform/CommandLine.h"

using engine::CommandLineError;
using engine::parseCommandLine;

TEST(CommandLine, ReadsTheHeadlessOptions) {
  auto o = parseCommandLine({"--headless", "--script", "s.txt", "--res", "r", "--data", "d", "--size",
                             "1024x768", "--trace", "t.txt", "--frames", "f"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.res, "r");
  EXPECT_EQ(o.data, "d");
  EXPECT_EQ(o.size, (engine::Size{1024, 768}));
  EXPECT_EQ(o.trace, "t.txt");
  EXPECT_EQ(o.frames, "f");
}

TEST(CommandLine, WindowedByDefault) {
  auto o = parseCommandLine({"--fullscreen"});
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_FALSE(o.res);
  EXPECT_FALSE(o.size);
}

class BadCommandLine : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadCommandLine, IsRefused) { EXPECT_THROW(parseCommandLine(GetParam()), CommandLineError); }

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadCommandLine,
    testing::Values(std::vector<std::string>{"--headless"}, std::vector<std::string>{"--script", "s"},
                    std::vector<std::string>{"--headless", "--script"},
                    std::vector<std::string>{"--size", "1024"}, std::vector<std::string>{"--size", "0x640"},
                    std::vector<std::string>{"--size", "10x10x10"},
                    std::vector<std::string>{"--size", "-5x640"}, std::vector<std::string>{"--frames", "f"},
                    std::vector<std::string>{"--headless", "--script", "s", "--fullscreen"},
                    std::vector<std::string>{"--verbose"}));

TEST(CommandLine, FindsTheResourceTreeBesideTheExecutableOrOneFolderUp) {
  auto top = std::filesystem::temp_directory_path() / ("zindarou-cl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(top / "build" / "src");
  auto exe = top / "build" / "src" / "zindarou";
  EXPECT_EQ(engine::defaultResourceRoot(exe), "res");  // none yet: ./res
  std::filesystem::create_directories(top / "build" / "res");
  EXPECT_EQ(engine::defaultResourceRoot(exe), top / "build" / "res");
  std::filesystem::create_directories(top / "build" / "src" / "res");
  EXPECT_EQ(engine::defaultResourceRoot(exe), top / "build" / "src" / "res");
  std::filesystem::remove_all(top);
}
