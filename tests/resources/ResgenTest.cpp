// resgen's parts: recipe shorthand, colours, line breaking, the .fnt writer (read back by the engine's
// reader) and the incremental build.
#include <fstream>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>
#include <array>

#include "Build.h"
#include "Expand.h"
#include "Files.h"
#include "FntFormat.h"
#include "Paint.h"
#include "Pictures.h"
#include "Text.h"
#include "engine/core/Utf8.h"
#include "engine/scene/BitmapFont.h"

namespace resgen {
namespace {

using nlohmann::json;

TEST(RecipeShorthand, RepeatsSubstitutesAndMergesTemplates) {
  // The template's own "with" holds default values, and the second layer's "with" overrides them.
  // "each" makes one picture for each i from 1 to 3, the upper bound included.
  json file = json::parse(R"({
    "vars": {"gap": 10},
    "templates": {"dot": {"shape": "circle", "radius": 4, "fill": "${colour}", "with": {"colour": "red"}}},
    "pictures": [{"each": {"i": {"from": 1, "to": 3}}, "path": "d/${i}.png", "x": "${i * gap + 0.5}",
                  "layers": [{"use": "dot", "center": ["${i}", 0]}, {"use": "dot", "with": {"colour": "blue"}}]}]
  })");
  json out = expandRecipes(file, "pictures");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2]["path"], "d/3.png");
  // 3 * 10 + 0.5. A string that is nothing but one expression becomes a number, not text.
  EXPECT_EQ(out[2]["x"], 30.5);
  // "use" and "with" are gone after expansion, the default red is filled in, and the layer's own
  // "center" is merged with the template's keys.
  EXPECT_EQ(out[0]["layers"][0],
            json::parse(R"({"shape": "circle", "radius": 4, "fill": "red", "center": [1, 0]})"));
  EXPECT_EQ(out[0]["layers"][1]["fill"], "blue");
}

TEST(RecipeShorthand, SeveralVariablesGiveEveryCombinationFirstNameSlowest) {
  json file = json::parse(R"({"pictures": [{"each": {"a": [1, 2], "b": ["x", "y"]}, "path": "${a}${b}"}]})");
  json out = expandRecipes(file, "pictures");
  std::vector<std::string> paths;
  for (const json& p : out) paths.push_back(p["path"]);
  // Placeholders joined with other text give a string, so the number 1 and "x" make "1x". The last
  // variable changes fastest.
  EXPECT_EQ(paths, (std::vector<std::string>{"1x", "1y", "2x", "2y"}));
}

TEST(RecipeShorthand, RefusesWhatItCannotResolve) {
  // An unknown variable, an unknown template, an expression cut short, and two templates that use
  // each other. The last must be noticed, or expansion would never end.
  for (const char* bad :
       {R"({"pictures": [{"path": "${nope}"}]})", R"({"pictures": [{"use": "missing"}]})",
        R"({"pictures": [{"x": "${1 +}"}]})",
        R"({"templates": {"a": {"use": "b"}, "b": {"use": "a"}}, "pictures": [{"use": "a"}]})"}) {
    EXPECT_THROW(expandRecipes(json::parse(bad), "pictures"), std::runtime_error) << bad;
  }
}

struct ColourCase {
  const char* name;
  const char* spec;
  Rgba expected;
};
// GoogleTest finds this by the argument's type and prints the spec in a failed case, where it
// would otherwise print the raw bytes of the struct.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.spec; }
class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, ParseToPremultipliedRgba) {
  // "alias" points to another palette name, not to a colour, so looking it up takes two steps.
  Palette palette(json{{"sun", "#ff8000"}, {"alias", "sun"}});
  Rgba c = palette.colour(GetParam().spec);
  // The tolerance covers eight-bit rounding: the hex digits 80 are 128/255, about 0.502, where the
  // table says 0.5.
  EXPECT_NEAR(c.r, GetParam().expected.r, 0.01);
  EXPECT_NEAR(c.g, GetParam().expected.g, 0.01);
  EXPECT_NEAR(c.b, GetParam().expected.b, 0.01);
  EXPECT_NEAR(c.a, GetParam().expected.a, 0.01);
}
// Expected values are already multiplied by alpha: "alias/0.5" starts as (1, 0.5, 0), and halving
// gives (0.5, 0.25, 0) with alpha 0.5.
INSTANTIATE_TEST_SUITE_P(Forms, Colours,
                         testing::Values(ColourCase{"ShortHex", "#fff", {1, 1, 1, 1}},
                                         ColourCase{"HexWithAlpha", "#ff000080", {0.5f, 0, 0, 0.5f}},
                                         ColourCase{"PaletteName", "sun", {1, 0.5f, 0, 1}},
                                         ColourCase{"AliasWithAlpha", "alias/0.5", {0.5f, 0.25f, 0, 0.5f}},
                                         ColourCase{"None", "none", {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Colours, RefusesUnknownNamesAndBadDigits) {
  Palette palette(json::object());
  // A name the empty palette lacks, a wrong number of digits, digits that are not hexadecimal, and
  // an alpha that is not a number.
  for (const char* bad : {"nosuch", "#12", "#ggg", "white/x"})
    EXPECT_THROW(palette.colour(bad), std::runtime_error) << bad;
}

class WithFonts : public testing::Test {
 protected:
  // SDL_ttf is started once for the suite, before GoogleTest constructs the first fixture and its
  // faces.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    closeFonts();
    TTF_Quit();
  }
  Face sans{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2};
  Face emoji{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0};
};

TEST_F(WithFonts, NoLineStartsWithClosingPunctuation) {
  // At three characters a line, a plain break would put "，" and "！" at the starts of lines.
  std::string text = "小朋友，请你来完成！好吗";
  // Room for three and then four characters of 30 pixels, so the breaks fall at different places
  // in the same text.
  for (float width : {3 * 30.f, 4 * 30.f}) {
    auto lines = breakLines(sans, emoji, 30, text, width);
    std::string joined;
    for (const std::string& line : lines) {
      ASSERT_FALSE(line.empty());
      // The first character is decoded from UTF-8 because these punctuation marks take several
      // bytes each.
      EXPECT_FALSE(closesPhrase(engine::decodeUtf8(line)[0])) << line;
      joined += line;
    }
    // Joined again, the lines give back the text: no character is lost or doubled when a break
    // moves.
    EXPECT_EQ(joined, text);
  }
}

TEST_F(WithFonts, LatinWordsBreakAtBlanks) {
  // The width is measured for exactly "hello wonderful", so those two words fit and the third does
  // not. The blank at the break belongs to neither line.
  auto lines = breakLines(sans, emoji, 20, "hello wonderful world", widthOf(sans, 20, "hello wonderful"));
  EXPECT_EQ(lines, (std::vector<std::string>{"hello wonderful", "world"}));
}

TEST(FntFormat, PacksWithoutOverlapAndReadsBackInTheEngine) {
  std::vector<FntGlyph> glyphs;
  // Sixty glyphs of mixed sizes, 20 to 26 wide and 18 to 22 high, so that rows do not line up by
  // chance.
  for (char32_t c = U'一'; c < U'一' + 60; ++c) {
    FntGlyph g;
    g.id = c;
    g.image = Canvas(20 + c % 7, 18 + c % 5);
    g.image.fill({1, 1, 1, 1});
    g.xOffset = -1, g.yOffset = 3, g.xAdvance = 24;
    glyphs.push_back(std::move(g));
  }
  // The blank has an advance and no picture, and must come through packing and reading all the
  // same.
  glyphs.push_back({U' ', Canvas(), 0, 0, 7});
  auto pages = packGlyphs(glyphs, 128, 128, 2);
  ASSERT_GE(pages.size(), 2u);  // 60 glyphs of ~23x20 do not fit one 128x128 page
  for (size_t i = 0; i < glyphs.size(); ++i) {
    for (size_t j = i + 1; j < glyphs.size(); ++j) {
      const FntGlyph &a = glyphs[i], &b = glyphs[j];
      // Glyphs on different pages cannot overlap, and one without a picture covers nothing.
      if (a.page != b.page || a.image.width() == 0 || b.image.width() == 0) continue;
      // Two boxes are apart when one ends at or before the other's start, across or down; edges
      // that touch are allowed.
      bool apart = a.x + a.image.width() <= b.x || b.x + b.image.width() <= a.x ||
                   a.y + a.image.height() <= b.y || b.y + b.image.height() <= a.y;
      EXPECT_TRUE(apart) << i << " " << j;
    }
  }
  std::vector<std::string> files;
  for (size_t i = 0; i < pages.size(); ++i) files.push_back("f_" + std::to_string(i) + ".png");
  // The files are listed in page order, since a glyph refers to its page by index.
  std::string text = fntText({"face", 23, 34, 27, 2}, glyphs, files, {{U'A', U'V', -2}}, 128, 128);
  auto font = engine::parseBitmapFont(text, "shut/game/public/f.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->lineHeight, 34);
  EXPECT_EQ(font->base, 27);
  // The text names its pages without a folder; the reader puts the folder of the .fnt path in
  // front, which makes them paths from the resource root.
  EXPECT_EQ(font->pages[1], "shut/game/public/f_1.png");
  EXPECT_EQ(font->kern(U'A', U'V'), -2);
  // Covers the blank too, whose width must read back as 0.
  for (const FntGlyph& g : glyphs) {
    const engine::Glyph* read = font->glyph(g.id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, g.x);
    EXPECT_EQ(read->width, g.image.width());
    EXPECT_EQ(read->xOffset, g.xOffset);
    EXPECT_EQ(read->xAdvance, g.xAdvance);
    EXPECT_EQ(read->page, g.page);
  }
}

TEST(PictureNames, SizeInTheNameIsTheSizeOfThePicture) {
  EXPECT_EQ(sizeInName("shut/game/public/white_231x242.png"), std::make_pair(231, 242));
  // {0, 0} says that the name fixes no size.
  EXPECT_EQ(sizeInName("shut/xing.png"), std::make_pair(0, 0));
}

// A content folder of its own with one picture recipe.
class SmallBuild : public WithFonts {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("resgen-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::path real = std::filesystem::path(ZINDAROU_CONTENT_DIR);
    std::filesystem::create_directories(root / "content/pictures");
    std::filesystem::create_directories(root / "content/fonts");
    // The palette and the faces are the project's own, while the lists of bitmap fonts and copies
    // are empty, so a build makes nothing but what a.json describes.
    std::filesystem::copy_file(real / "palette.json", root / "content/palette.json");
    std::filesystem::copy_file(real / "fonts/faces.json", root / "content/fonts/faces.json");
    writeFileAtomically(root / "content/fonts/bitmap-fonts.json", R"({"fonts": []})");
    writeFileAtomically(root / "content/fonts/copies.json", R"({"copies": []})");
    writeRecipe("white");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The size can be set apart from the path, which always says 20x10, so a test can make the two
  // disagree.
  void writeRecipe(const std::string& colour, const std::string& size = "[20, 10]") {
    writeFileAtomically(root / "content/pictures/a.json",
                        R"({"pictures": [{"path": "p/dot_20x10.png", "size": )" + size +
                            R"(, "layers": [{"shape": "circle", "center": [10, 5], "radius": 4, "fill": ")" +
                            colour + R"("}]}]})");
  }
  // `force` makes the outputs again even when nothing has changed.
  BuildReport run(bool force = false) { return build({root / "content", root / "res", {}, 2, force}); }
  std::filesystem::path root;
};

TEST_F(SmallBuild, WritesOnlyWhatChangedAndRemovesWhatNoRecipeMakes) {
  // The steps depend on their order, as each run starts from what the last one left in the same
  // `res` folder. The first makes the picture and the second, with nothing changed, must write
  // nothing.
  EXPECT_EQ(run().filesWritten, 1);
  std::string first = readFile(root / "res/p/dot_20x10.png");
  EXPECT_EQ(run().filesWritten, 0);
  EXPECT_EQ(run(true).filesWritten, 1);
  EXPECT_EQ(readFile(root / "res/p/dot_20x10.png"), first);  // same recipe, same bytes
  // A new colour alone, with the same path and size, must count as a change.
  writeRecipe("red");
  EXPECT_EQ(run().filesWritten, 1);
  std::filesystem::remove(root / "res/p/dot_20x10.png");
  EXPECT_EQ(run().filesWritten, 1);  // a deleted output is made again
  // With its recipe gone the picture is no longer wanted, so the next run deletes what an earlier
  // one wrote.
  std::filesystem::remove(root / "content/pictures/a.json");
  BuildReport last = run();
  EXPECT_EQ(last.filesRemoved, 1);
  EXPECT_FALSE(std::filesystem::exists(root / "res/p/dot_20x10.png"));
}

TEST_F(SmallBuild, ASilhouettePaintsTheWholeInkInOneColourAndKeepsTheOutline) {
  // Two squares of 6 by 6 pixels in the same red, at x 2 to 8 and x 12 to 18; only the second has
  // a silhouette colour, so any difference between them comes from that key.
  writeFileAtomically(root / "content/pictures/a.json",
                      R"({"pictures": [{"path": "p/shadow_20x10.png", "size": [20, 10], "layers": [
                          {"shape": "rect", "box": [2, 2, 6, 6], "fill": "#ff0000"},
                          {"shape": "rect", "box": [12, 2, 6, 6], "fill": "#ff0000", "silhouette": "#000000"}]}]})");
  run();
  SDL_Surface* loaded = IMG_Load((root / "res/p/shadow_20x10.png").c_str());
  ASSERT_NE(loaded, nullptr);
  // The loader may return another pixel layout, and the lambda below reads four-byte pixels, so
  // the picture is converted first.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [&](int x, int y) {
    Uint8 r, g, b, a;
    // `pitch` is the length of a row in bytes; divided by 4 it counts pixels, as the Uint32 index
    // needs.
    SDL_GetRGBA(static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x], picture->format, &r, &g,
                &b, &a);
    return std::array<int, 4>{r, g, b, a};
  };
  EXPECT_EQ(pixel(5, 5), (std::array<int, 4>{255, 0, 0, 255}));  // drawn as it is
  EXPECT_EQ(pixel(15, 5), (std::array<int, 4>{0, 0, 0, 255}));   // its silhouette
  EXPECT_EQ(pixel(10, 5)[3], 0);                                 // nothing between
  SDL_FreeSurface(picture);
}

TEST_F(SmallBuild, APictureShownAtAScaleIsThatMuchSmaller) {
  // "output": false makes the square a part for other pictures to draw, not a file of its own. The
  // second picture shows it at half size.
  writeFileAtomically(root / "content/pictures/a.json", R"({"pictures": [
      {"path": "parts/square.png", "size": [20, 20], "output": false,
       "layers": [{"shape": "rect", "box": [0, 0, 20, 20], "fill": "#ff0000"}]},
      {"path": "p/half_40x40.png", "size": [40, 40],
       "layers": [{"shape": "picture", "path": "parts/square.png", "center": [20, 20], "scale": 0.5}]}]})");
  run();
  PixelBox ink = loadPng(root / "res/p/half_40x40.png").usedBox();
  // 20 pixels at scale 0.5 are 10, which centred on 20 run from 15 to 25. The upper bound is
  // exclusive, so y1 - y0 is the height.
  EXPECT_EQ(ink.x0, 15);
  EXPECT_EQ(ink.x1, 25);
  EXPECT_EQ(ink.y1 - ink.y0, 10);
}

TEST_F(SmallBuild, RefusesASizeThatContradictsTheName) {
  // 21 wide, under a name that says 20x10.
  writeRecipe("red", "[21, 10]");
  EXPECT_THROW(run(), std::runtime_error);
}

// A picture recipe with one layer, and the refusal resgen gives for it ("" when it builds).
struct RefusalCase {
  const char* name;
  const char* layer;
  std::vector<std::string> named;  // what the message must name, besides the recipe file and the path
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.layer; }
// SmallBuild is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StrictRecipes : public SmallBuild, public testing::WithParamInterface<RefusalCase> {
 protected:
  // Brings both ways of refusing to one string: build may throw, or it may return and list its
  // failures in the report. The cases need not know which of the two applies.
  std::string refusal() {
    try {
      BuildReport report = run();
      std::string failures;
      for (const std::string& failure : report.failures) failures += failure + "\n";
      return failures;
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }
};

TEST_P(StrictRecipes, RefuseAndNameTheFileThePictureAndTheKey) {
  writeFileAtomically(
      root / "content/pictures/a.json",
      std::string(R"({"pictures": [{"path": "p/dot_20x10.png", "size": [20, 10], "layers": [)") +
          GetParam().layer + "]}]}");
  std::string message = refusal();
  EXPECT_NE(message.find("pictures/a.json"), std::string::npos) << message;
  EXPECT_NE(message.find("p/dot_20x10.png"), std::string::npos) << message;
  // The named parts include the place of the mistake, such as "layers/0/stroke", so a misspelt key
  // deep in a recipe can be found from the message alone.
  for (const std::string& part : GetParam().named)
    EXPECT_NE(message.find(part), std::string::npos) << message;
  // A refused recipe must leave no picture behind, not even a partly drawn one.
  EXPECT_FALSE(std::filesystem::exists(root / "res/p/dot_20x10.png"));
}
// Each layer has one mistake, so the refusal can only be about that. The last two are well formed
// and draw nothing: the fill "none" leaves no colour, and a circle around x 60 with radius 4 lies
// wholly outside a picture 20 wide.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, StrictRecipes,
    testing::Values(
        RefusalCase{"MisspeltFill",
                    R"({"shape": "circle", "center": [10, 5], "radius": 4, "fil": "red"})",
                    {"unknown key \"fil\"", "layers/0"}},
        RefusalCase{
            "MisspeltKeyInAStroke",
            R"({"shape": "circle", "center": [10, 5], "radius": 4, "stroke": {"width": 2, "colour": "red"}})",
            {"unknown key \"colour\"", "layers/0/stroke"}},
        RefusalCase{"KeyOfAnotherShape",
                    R"({"shape": "text", "text": "a", "size": 8, "radius": 3})",
                    {"unknown key \"radius\""}},
        RefusalCase{"MisspeltKeyInANestedGroup",
                    R"({"shape": "group", "layers": [{"shape": "rect", "box": [0, 0, 4, 4], "fill": "red",
                        "shadow": {"ofset": [0, 1]}}]})",
                    {"unknown key \"ofset\"", "layers/0/layers/0/shadow"}},
        RefusalCase{"MissingRadius",
                    R"({"shape": "circle", "center": [10, 5], "fill": "red"})",
                    {"missing key \"radius\""}},
        RefusalCase{"RectWithNeitherBoxNorCentre",
                    R"({"shape": "rect", "size": [4, 4], "fill": "red"})",
                    {"missing key \"center\"", "\"box\""}},
        RefusalCase{"GradientWithoutStops",
                    R"({"shape": "circle", "center": [10, 5], "radius": 4, "fill": {"linear": {}}})",
                    {"missing key \"stops\""}},
        RefusalCase{"NoInkAtAll",
                    R"({"shape": "circle", "center": [10, 5], "radius": 4, "fill": "none"})",
                    {"no ink"}},
        RefusalCase{"InkOnlyOutsideThePicture",
                    R"({"shape": "circle", "center": [60, 5], "radius": 4, "fill": "red"})",
                    {"no ink"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallBuild, RefusesAnUnknownKeyOfThePictureOrTheFile) {
  writeFileAtomically(root / "content/pictures/a.json",
                      R"({"pictures": [{"path": "p/dot_20x10.png", "size": [20, 10], "backgound": "red",
                          "layers": [{"shape": "circle", "center": [10, 5], "radius": 4, "fill": "red"}]}]})");
  // EXPECT_THROW sees only the type of an exception. The inner catch looks at the message and the
  // rethrow passes the exception on; without the rethrow the test would report that nothing was
  // thrown.
  EXPECT_THROW(
      {
        try {
          run();
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("p/dot_20x10.png: unknown key \"backgound\""),
                    std::string::npos)
              << error.what();
          throw;
        }
      },
      std::runtime_error);
  // "picture" for "pictures": a misspelt key at the top of the file must be refused, or the file
  // would quietly make nothing.
  writeFileAtomically(root / "content/pictures/a.json", R"({"picture": []})");
  EXPECT_THROW(run(), std::runtime_error);
}

TEST(ResourcePaths, RefusesPathsThatLeaveTheTree) {
  // Empty, absolute, climbing at once, climbing after going down one folder, an empty part, a
  // backslash, and a trailing slash that names no file. "a/../../x.png" shows that looking at the
  // first part alone is not enough.
  for (const char* bad : {"", "/etc/x.png", "../x.png", "a/../../x.png", "a//b.png", "a\\b.png", "a/"}) {
    EXPECT_THROW(requireResourcePath(bad), std::runtime_error) << bad;
  }
  EXPECT_NO_THROW(requireResourcePath("shut/game/public/zinda_30.fnt"));
}

}  // namespace
}  // namespace resgen
