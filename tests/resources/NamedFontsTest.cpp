// The TrueType fonts the game ships cut down to what it writes with them: every glyph the game draws with a
// named font is in the font it names (the card words, and the questions the engine's own dialog asks).

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/StartGame.h"
#include "app/scenes/CardTables.h"
#include "config.h"
#include "engine/core/Utf8.h"
#include "engine/platform/headless/TestHarness.h"

namespace {

const std::filesystem::path kRes = ZINDAROU_RES_DIR;

class Font {
 public:
  explicit Font(const std::filesystem::path& file) {
    TTF_Init();
    font_ = TTF_OpenFont(file.string().c_str(), 20);
  }
  ~Font() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  bool opened() const { return font_ != nullptr; }
  // The characters of `text` the font has no glyph for.
  std::string missing(std::string_view text) const {
    std::u32string lacking;
    for (char32_t c : engine::decodeUtf8(text)) {
      if (!TTF_GlyphIsProvided32(font_, c)) lacking.push_back(c);
    }
    return engine::encodeUtf8(lacking);
  }

 private:
  TTF_Font* font_ = nullptr;
};

// The exit question, as the home screen asks it.
engine::AlertSpec exitQuestion() {
  engine::HarnessOptions options;
  options.resources = engine::HarnessOptions::Resources::Real;
  options.screen = {1136, 640};
  engine::TestHarness h(options);
  h.start(startGame);
  h.advance(std::chrono::seconds(3));
  h.tap(config::anchorPoint(config::Anchor::Exit));
  if (!h.alertOpen()) return {};
  return h.alert();
}

// The texts of content/fonts/dialog-texts.txt, one a line, comments left out.
std::vector<std::string> listedDialogTexts() {
  std::ifstream in(std::filesystem::path(ZINDAROU_CONTENT_DIR) / "fonts/dialog-texts.txt");
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') texts.push_back(line);
  }
  return texts;
}

}  // namespace

TEST(NamedFonts, HoldEveryCardWordInTheFontItsButtonNames) {
  Font serif(kRes / "fonts/DejaVuSerif.ttf"), heavy(kRes / "fonts/NotoSansSC-Bold.otf");
  ASSERT_TRUE(serif.opened() && heavy.opened());
  for (int category = 1; category <= cards::kCategoryCount; ++category) {
    for (int card = 1; card <= cards::cardRange(category).cards; ++card) {
      const cards::WordRow& row = cards::wordRow(category, card);
      EXPECT_EQ(serif.missing(row.pinyin), "") << row.pinyin;
      EXPECT_EQ(serif.missing(row.english), "") << row.english;
      EXPECT_EQ(heavy.missing(row.chinese), "") << row.chinese;
    }
  }
}

TEST(NamedFonts, HoldTheQuestionsTheDialogAsksAndTheListOfThemIsTheGames) {
  Font heavy(kRes / "fonts/NotoSansSC-Bold.otf");
  ASSERT_TRUE(heavy.opened());
  std::vector<std::string> listed = listedDialogTexts();
  for (const std::string& text : listed) EXPECT_EQ(heavy.missing(text), "") << text;
  engine::AlertSpec exit = exitQuestion();
  ASSERT_FALSE(exit.title.empty());
  for (const std::string& text : {exit.title, exit.message, exit.button1, exit.button2}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), text), listed.end()) << text;
  }
}
