// The texts the level frame writes: the eighty prompts keep their form, and every glyph of them and of the
// score and result texts is in its bitmap font.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scenes/level/LevelFrame.h"
#include "config.h"
#include "engine/core/Utf8.h"
#include "engine/scene/BitmapFont.h"

#ifndef ZINDAROU_RES_DIR
#define ZINDAROU_RES_DIR "res"
#endif

namespace {

bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

std::vector<std::string> allPrompts() {
  std::vector<std::string> prompts;
  for (int level = 1; level <= 8; ++level) {
    for (const auto& p : config::promptTable(level)) prompts.push_back(p);
  }
  return prompts;
}

int countOf(const std::u32string& text, bool (*test)(char32_t)) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), test));
}

}  // namespace

TEST(PromptTexts, EachIsOneLineOfTwelveToTwentySixChineseCharactersAndCommas) {
  for (const auto& prompt : allPrompts()) {
    SCOPED_TRACE(prompt);
    auto text = engine::decodeUtf8(prompt);
    EXPECT_GE(text.size(), 12u);
    EXPECT_LE(text.size(), 26u);
    for (char32_t c : text) {
      EXPECT_TRUE(isHan(c) || isDigit(c) || c == U'，' || c == U'？' || c == U'。')
          << "character U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(PromptTexts, OneAsksWithAQuestionMarkOneEndsASentenceAndTwoHoldOneDigit) {
  int questions = 0, stops = 0, withDigit = 0, addressing = 0;
  for (const auto& prompt : allPrompts()) {
    auto text = engine::decodeUtf8(prompt);
    questions += std::count(text.begin(), text.end(), U'？') > 0;
    stops += std::count(text.begin(), text.end(), U'。') > 0;
    int digits = countOf(text, isDigit);
    EXPECT_LE(digits, 1) << prompt;
    withDigit += digits == 1;
    addressing += prompt.starts_with("小朋友，");
  }
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(withDigit, 2);
  EXPECT_GT(addressing, 40);  // most address the child first
}

// --- Glyphs in the generated fonts

class FontGlyphs : public ::testing::Test {
 protected:
  // The font from the generated resource tree, or a skip when the tree has not been built.
  std::optional<engine::BitmapFont> font(const std::string& path) {
    std::filesystem::path file = std::filesystem::path(ZINDAROU_RES_DIR) / path;
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return engine::parseBitmapFont(text.str(), path);
  }

  void expectGlyphs(const char* fontPath, const std::vector<std::string>& texts) {
    auto f = font(fontPath);
    if (!f) GTEST_SKIP() << "the resource tree is not built (" << ZINDAROU_RES_DIR << "/" << fontPath << ")";
    for (const auto& text : texts) {
      for (char32_t c : engine::decodeUtf8(text)) {
        EXPECT_NE(f->glyph(c), nullptr)
            << fontPath << " lacks U+" << std::hex << static_cast<unsigned>(c) << " of " << text;
      }
    }
  }
};

TEST_F(FontGlyphs, ThePromptFontHoldsEveryPrompt) { expectGlyphs(level::kPromptFont, allPrompts()); }

TEST_F(FontGlyphs, TheScoreFontHoldsEveryScore) {
  std::vector<std::string> scores;
  for (int p = 0; p <= 10; ++p) scores.push_back("+ " + std::to_string(p));
  expectGlyphs(level::kScoreFont, scores);
}

TEST_F(FontGlyphs, TheResultFontHoldsEveryResultText) {
  std::vector<std::string> texts;
  for (int level = 1; level <= 8; ++level) {
    for (int errors = 0; errors <= 12; ++errors) texts.push_back(level::resultText(level, errors));
  }
  expectGlyphs(level::kResultFont, texts);
}
