// rescheck: the completeness check of a built resource tree (see Completeness.h).
//   rescheck --res DIR --content DIR
// Prints what is missing and what is broken; exits 1 on any failure.
#include <iostream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Completeness.h"
#include "Files.h"
#include "GlyphSources.h"

namespace {

std::map<std::string, std::u32string> fontGlyphs(const resgen::Content& content) {
  std::map<std::string, std::u32string> out;
  auto fonts = nlohmann::json::parse(resgen::readFile(content.path("fonts/bitmap-fonts.json"))).at("fonts");
  for (const auto& font : fonts)
    out[font.at("path").get<std::string>()] = resgen::collectGlyphs(font.at("glyphs"), content);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path res, contentDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string word = argv[i];
    if (word == "--res") res = argv[i + 1];
    if (word == "--content") contentDir = argv[i + 1];
  }
  if (res.empty() || contentDir.empty()) {
    std::cerr << "usage: rescheck --res DIR --content DIR\n";
    return 2;
  }
  try {
    resgen::Content content{contentDir, ""};
    auto glyphs = fontGlyphs(content);
    resources::FileCheck check = [&](const resources::Required& r,
                                     const std::filesystem::path& file) -> std::string {
      std::string kind = r.kind.substr(0, r.kind.find(' '));
      if (kind == "png") return resources::checkPng(file, r.kind, r.path);
      if (kind == "mp3" || kind == "wav") return resources::checkSound(file);
      if (kind == "ttf") return resources::checkTrueType(file);
      if (kind == "fnt") return resources::checkBitmapFont(file, r.path, glyphs[r.path]);
      return "unknown kind " + r.kind;
    };
    auto result =
        resources::checkTree(resources::readRequired(contentDir / "required-resources.tsv"), res, check, 8);
    for (const std::string& line : result.failures) std::cout << line << "\n";
    std::cout << "resources: " << result.checked << " present and checked, " << result.failures.size()
              << " problems" << std::endl;
    return result.failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "rescheck: " << error.what() << "\n";
    return 1;
  }
}
