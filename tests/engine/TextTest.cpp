// Bitmap fonts and labels: reading .fnt text (valid, malformed, without a page), laying text out with an
// alignment and a wrap width, breaking CJK anywhere and Latin at blanks, never starting a line with closing
// punctuation; an empty text has size 0.

#include "EngineTest.h"
#include "engine/scene/Label.h"

namespace enginetest {
namespace {

using engine::BitmapLabel;
using engine::TextAlign;

// A font with line height 20: Latin letters and the blank 10 wide, everything else 20 wide; each glyph's
// picture is 8 x 12 with an x offset of 1.
std::string fontText(const std::u32string& chars) {
  std::string out =
      "info face=\"Test Face\" size=20\ncommon lineHeight=20 base=16 scaleW=256 scaleH=256 pages=1\n"
      "page id=0 file=\"test 0.png\"\nchars count=" +
      std::to_string(chars.size()) + "\n";
  for (char32_t c : chars) {
    int advance = c < 0x80 ? 10 : 20;
    out += "char id=" + std::to_string(static_cast<int>(c)) +
           " x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=" + std::to_string(advance) +
           " page=0 chnl=15\n";
  }
  return out;
}

const std::u32string kChars = U" abcdefghijklmnopqrstuvwxyz你好世界再见苹果，。！";

TEST(BitmapFontParse, ReadsLinesPagesGlyphsAndKerning) {
  std::string text = fontText(U"AB") + "kerning first=65 second=66 amount=-2\r\n";
  auto font = engine::parseBitmapFont(text, "fonts/test.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->lineHeight, 20);
  EXPECT_EQ(font->base, 16);
  EXPECT_EQ(font->pages, (std::vector<std::string>{"fonts/test 0.png"}));
  const engine::Glyph* a = font->glyph(U'A');
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 8);
  EXPECT_EQ(a->xAdvance, 10);
  EXPECT_EQ(a->yOffset, 2);
  EXPECT_EQ(font->glyph(U'C'), nullptr);
  EXPECT_EQ(font->kern(U'A', U'B'), -2);
  EXPECT_EQ(font->kern(U'B', U'A'), 0);
}

struct MalformedCase {
  const char* name;
  std::string from, to;  // a valid font with this text replaced
  const char* says;      // the problem given
};

class MalformedFont : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFont, GivesNoFontAndSaysWhy) {
  std::string text = fontText(U"AB");
  auto at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, GetParam().from.size(), GetParam().to);
  std::string problem;
  EXPECT_FALSE(engine::parseBitmapFont(text, "f.fnt", &problem));
  EXPECT_EQ(problem, GetParam().says);
}

const std::string kCount = "chars count=2\n";

INSTANTIATE_TEST_SUITE_P(
    BitmapFontParse, MalformedFont,
    ::testing::Values(
        MalformedCase{"NoCommonLine", "common ", "commons ", "no common line"},
        MalformedCase{"NoBase", " base=16", "", "no base"},
        MalformedCase{"NumberWithJunk", "lineHeight=20", "lineHeight=20px",
                      "lineHeight=20px is not a number"},
        MalformedCase{"ZeroLineHeight", "lineHeight=20", "lineHeight=0", "lineHeight=0 is out of range"},
        MalformedCase{"NegativeLineHeight", "lineHeight=20", "lineHeight=-20",
                      "lineHeight=-20 is out of range"},
        MalformedCase{"NoPageLine", "page id=0 file=\"test 0.png\"\n", "", "no page"},
        MalformedCase{"PageWithoutFile", "file=\"test 0.png\"", "", "page 0 has no file"},
        MalformedCase{"PageWithAnEmptyFile", "file=\"test 0.png\"", "file=\"\"", "page 0 has no file"},
        MalformedCase{"OnlyASecondPage", "page id=0", "page id=1", "no page 0"},
        MalformedCase{"GlyphWithoutAdvance", " xadvance=10", "", "no xadvance"},
        MalformedCase{"GlyphOnAMissingPage", "page=0 chnl", "page=3 chnl",
                      "char 65 stands on page 3, which is missing"},
        MalformedCase{"EmptyText", fontText(U"AB"), "", "no common line"},
        // Numbers out of range: a damaged file, whose sums would overflow in the layout.
        MalformedCase{"HugeAdvance", "xadvance=10", "xadvance=2147483647",
                      "xadvance=2147483647 is out of range"},
        MalformedCase{"AdvanceBeyondAnyInt", "xadvance=10", "xadvance=99999999999",
                      "xadvance=99999999999 is out of range"},
        MalformedCase{"NegativeAdvance", "xadvance=10", "xadvance=-10", "xadvance=-10 is out of range"},
        MalformedCase{"HugeOffset", "xoffset=1", "xoffset=-2147483648",
                      "xoffset=-2147483648 is out of range"},
        MalformedCase{"HugeKerning", kCount, kCount + "kerning first=65 second=66 amount=2147483647\n",
                      "amount=2147483647 is out of range"},
        MalformedCase{"HugeLineHeight", "lineHeight=20", "lineHeight=5000",
                      "lineHeight=5000 is out of range"},
        MalformedCase{"HugePage", "scaleW=256", "scaleW=100000", "scaleW=100000 is out of range"},
        MalformedCase{"GlyphOffItsPage", "x=0 y=0 width=8", "x=250 y=0 width=8", "width=8 is out of range"},
        MalformedCase{"GlyphBelowItsPage", "x=0 y=0", "x=0 y=300", "y=300 is out of range"},
        MalformedCase{"NegativeGlyphHeight", "height=12", "height=-12", "height=-12 is out of range"},
        MalformedCase{"TooManyPages", "pages=1", "pages=1000", "pages=1000 is out of range"},
        MalformedCase{"HugeGlyphCount", kCount, "chars count=2147483647\n",
                      "chars count=2147483647 is out of range"},
        MalformedCase{"NegativeGlyphCount", kCount, "chars count=-1\n", "chars count=-1 is out of range"},
        MalformedCase{"CharacterBeyondUnicode", "char id=65", "char id=1114112",
                      "id=1114112 is out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapFontParse, TakesTheLargestNumbersAFontMayHave) {
  std::string text = fontText(U"A");
  for (auto [from, to] : {std::pair{"scaleW=256", "scaleW=4096"},
                          {"xadvance=10", "xadvance=4096"},
                          {"xoffset=1", "xoffset=-4096"},
                          {"x=0 y=0 width=8", "x=4088 y=0 width=8"}}) {
    text.replace(text.find(from), std::string(from).size(), to);
  }
  std::string problem;
  auto font = engine::parseBitmapFont(text + "kerning first=65 second=65 amount=-4096\n", "f.fnt", &problem);
  ASSERT_TRUE(font) << problem;
  EXPECT_EQ(font->glyph(U'A')->xAdvance, 4096);
  EXPECT_EQ(font->kern(U'A', U'A'), -4096);
}

// --- Labels

class LabelTest : public EngineTest {
 protected:
  LabelTest() { assets.texts["fonts/t.fnt"] = fontText(kChars); }
  BitmapLabel& label(const std::string& text, TextAlign align = TextAlign::Center, float wrap = 0) {
    return scene().add<BitmapLabel>("fonts/t.fnt", text, align, wrap);
  }
};

TEST_F(LabelTest, ItsSizeIsTheLaidOutTextAndItStandsByItsCentre) {
  auto& l = label("ab你");
  EXPECT_EQ(l.contentSize(), (engine::Size{40, 20}));
  l.setPosition(100, 100);
  EXPECT_EQ(l.boundingBox(), (engine::Rect{80, 90, 40, 20}));
}

TEST_F(LabelTest, AnEmptyTextHasSizeZeroAndDrawsNothing) {
  auto& l = label("ab");
  l.setText("");
  EXPECT_EQ(l.contentSize(), (engine::Size{0, 0}));
  EXPECT_TRUE(l.glyphs().empty());
}

TEST_F(LabelTest, AMissingFontGivesSizeZeroAndOneLogLine) {
  auto& l = scene().add<BitmapLabel>("fonts/none.fnt", "ab");
  EXPECT_EQ(l.contentSize(), (engine::Size{0, 0}));
  EXPECT_EQ(logs, (std::vector<std::string>{"missing font: fonts/none.fnt"}));
}

TEST_F(LabelTest, ADamagedFontIsRefusedWithOneLogLineAndDrawsNothing) {
  std::string damaged = fontText(kChars);
  damaged.replace(damaged.find("xadvance=10"), 11, "xadvance=2147483647");  // the blank's
  assets.texts["fonts/bad.fnt"] = damaged;
  auto& l = scene().add<BitmapLabel>("fonts/bad.fnt", "a b c d");
  EXPECT_EQ(l.contentSize(), (engine::Size{0, 0}));
  EXPECT_TRUE(l.glyphs().empty());
  EXPECT_EQ(logs,
            (std::vector<std::string>{"damaged font: fonts/bad.fnt (xadvance=2147483647 is out of range)"}));
  RecordingCanvas canvas;
  engine.draw(canvas);
  EXPECT_TRUE(canvas.images.empty());
}

TEST_F(LabelTest, CharactersTheFontLacksAreSkipped) { EXPECT_EQ(label("a#b").contentSize().width, 20); }

TEST_F(LabelTest, GlyphsAreDrawnFromTheirPageOntoTheirPlaces) {
  auto& l = label("ab\nc", TextAlign::Left);
  ASSERT_EQ(l.glyphs().size(), 3u);
  // Two lines of 20: the first line's top is at 40; a glyph hangs its y offset below the top.
  EXPECT_EQ(l.glyphs()[0].target, (engine::Rect{1, 40 - 2 - 12, 8, 12}));
  EXPECT_EQ(l.glyphs()[1].target.x, 11);
  EXPECT_EQ(l.glyphs()[2].target, (engine::Rect{1, 20 - 2 - 12, 8, 12}));
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.images.size(), 3u);
  EXPECT_EQ(canvas.images[0].path, "fonts/test 0.png");
}

struct AlignCase {
  TextAlign align;
  float firstGlyphX;  // of "ab" (20 wide) in a 100 wide label
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, PlacesEachLineWithinTheWrapWidth) {
  auto& l = label("ab", GetParam().align, 100);
  EXPECT_EQ(l.contentSize(), (engine::Size{100, 20}));
  ASSERT_FALSE(l.glyphs().empty());
  EXPECT_EQ(l.glyphs()[0].target.x, GetParam().firstGlyphX + 1);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelAlignment,
                         ::testing::Values(AlignCase{TextAlign::Left, 0}, AlignCase{TextAlign::Center, 40},
                                           AlignCase{TextAlign::Right, 80}));

TEST_F(LabelTest, AlignmentAppliesToEachLineOfAMultiLineText) {
  auto& l = label("abcd\nab", TextAlign::Right);
  EXPECT_EQ(l.contentSize(), (engine::Size{40, 40}));
  EXPECT_EQ(l.glyphs()[4].target.x, 20 + 1);  // the short second line ends at the right edge
}

// --- Line breaking

struct WrapCase {
  const char* name;
  std::u32string text;
  float wrap;
  std::vector<std::u32string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksCjkAnywhereLatinAtBlanksAndNeverBeforeClosingPunctuation) {
  auto advance = [](char32_t c) { return c < 0x80 ? 10.f : 20.f; };
  EXPECT_EQ(engine::wrapText(GetParam().text, GetParam().wrap, advance), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, Wrapping,
    ::testing::Values(WrapCase{"NoWrapWidth", U"你好世界 abc", 0, {U"你好世界 abc"}},
                      WrapCase{"LineBreaksAlways", U"ab\ncd", 0, {U"ab", U"cd"}},
                      WrapCase{"CjkAnywhere", U"你好世界再见", 50, {U"你好", U"世界", U"再见"}},
                      WrapCase{"ExactFitStaysOnOneLine", U"你好世界", 80, {U"你好世界"}},
                      WrapCase{"LatinAtTheLastBlank", U"one two three", 75, {U"one two", U"three"}},
                      WrapCase{"BlankAtTheBreakIsDropped", U"abcd efgh", 40, {U"abcd", U"efgh"}},
                      WrapCase{"LongWordIsCut", U"abcdefgh", 50, {U"abcde", U"fgh"}},
                      WrapCase{"ClosingCommaStaysOnItsLine", U"你好，世界", 40, {U"你好，", U"世界"}},
                      WrapCase{"ClosingStopAtTheEnd", U"你好世界。", 80, {U"你好世界。"}},
                      WrapCase{"SeveralClosersStayTogether", U"你好！。世界", 40, {U"你好！。", U"世界"}},
                      WrapCase{"LatinWordAfterCjkMovesAlone", U"ab 你好世界xy", 110, {U"ab 你好世界", U"xy"}},
                      WrapCase{"LatinWordAfterCjkIsNotCut", U"你好世界xyz", 90, {U"你好世界", U"xyz"}},
                      WrapCase{"LatinWordAfterCjkWithNoBlank", U"你好世界xy", 80, {U"你好世界", U"xy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ANamedFontLabelIsAsLargeAsItsTextAndEmptyWhenItHasNone) {
  auto& label = scene().add<engine::Label>(engine::FontSpec{"Georgia", 20}, "nǐ hǎo");
  EXPECT_EQ(label.contentSize(), assets.textSize({"Georgia", 20}, "nǐ hǎo"));
  label.setPosition(100, 100);
  EXPECT_EQ(label.boundingBox().x, 100 - label.contentSize().width / 2);
  label.setText("");
  EXPECT_EQ(label.contentSize(), (engine::Size{0, 0}));
}

TEST_F(LabelTest, AWrappedLabelIsAsTallAsItsLines) {
  auto& l = label("你好世界再见", TextAlign::Left, 50);
  EXPECT_EQ(l.contentSize(), (engine::Size{50, 60}));
}

}  // namespace
}  // namespace enginetest
