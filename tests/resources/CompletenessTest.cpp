// The completeness check's rules: what fails, and the picture checks.
#include <gtest/gtest.h>

#include "Canvas.h"
#include "Completeness.h"
#include "Files.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

class Tree : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("rescheck-test-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void touch(const std::string& path) { resgen::writeFileAtomically(root / path, "x"); }
  CheckResult check(const std::vector<Required>& required) {
    // The file check accepts everything, so only a file's absence can fail here and one-byte files
    // will do.
    return checkTree(
        required, root, [](const Required&, const fs::path&) { return std::string(); }, 2);
  }
  fs::path root;
};

TEST_F(Tree, AMissingPathFailsAndOnlyPresentOnesAreChecked) {
  touch("a.png");
  touch("d/e.mp3");
  auto result = check({{"a.png", "png"}, {"b.png", "png"}, {"d/e.mp3", "mp3"}, {"d/f.mp3", "mp3"}});
  // Failures keep the order of the required list, and only the two files present count as checked.
  EXPECT_EQ(result.failures, (std::vector<std::string>{"missing: b.png", "missing: d/f.mp3"}));
  EXPECT_EQ(result.checked, 2);
}

TEST_F(Tree, PicturesMustBeRealPngsOfTheirFixedSize) {
  resgen::savePng(resgen::Canvas(231, 242), root / "white_231x242.png");
  // One pixel narrower than its name says.
  resgen::savePng(resgen::Canvas(230, 242), root / "green_231x242.png");
  // Long enough to pass the length test, so the wrong signature is what fails it.
  resgen::writeFileAtomically(root / "fake.png", std::string(100, 'x'));
  // 60 bytes keep the signature and the header and exceed the 45-byte minimum, so only the lack of
  // IEND at the end can fail this one.
  resgen::writeFileAtomically(root / "cut.png", resgen::readFile(root / "white_231x242.png").substr(0, 60));
  EXPECT_EQ(checkPng(root / "white_231x242.png", "png 231x242", "white_231x242.png"), "");
  EXPECT_NE(checkPng(root / "green_231x242.png", "png 231x242", "green_231x242.png"), "");
  EXPECT_NE(checkPng(root / "green_231x242.png", "png", "green_231x242.png"), "");  // the name alone fixes it
  // "x.png" names no size, so the 147x154 found in the kind is what the 231x242 picture breaks.
  EXPECT_NE(checkPng(root / "white_231x242.png", "png ~147x154", "x.png"), "");
  EXPECT_NE(checkPng(root / "fake.png", "png", "fake.png"), "");
  EXPECT_NE(checkPng(root / "cut.png", "png", "cut.png"), "");
}

TEST_F(Tree, SilentAndUndecodableSoundsFail) {
  resgen::writeFileAtomically(root / "noise.mp3", std::string(4000, '\x55'));
  EXPECT_NE(checkSound(root / "noise.mp3"), "");
  // Half a second of silence: it decodes well and must fail for its level alone. The test needs
  // the sox command.
  ASSERT_EQ(std::system(("sox -n -r 8000 -c 1 " + (root / "quiet.wav").string() + " trim 0 0.5").c_str()), 0);
  EXPECT_NE(checkSound(root / "quiet.wav"), "");
  ASSERT_EQ(
      std::system(("sox -n -r 8000 -c 1 " + (root / "tone.wav").string() + " synth 0.5 sine 440").c_str()),
      0);
  EXPECT_EQ(checkSound(root / "tone.wav"), "");
}

}  // namespace
}  // namespace resources
