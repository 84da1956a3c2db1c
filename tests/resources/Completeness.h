#pragma once
// Completeness: checks a built resource tree against the project's list of required resources.
//  - Every required path exists and is a sound file of its kind: a PNG (exactly WxH where the kind or the
//    name gives a size), a bitmap font whose pages exist and which holds every glyph of its texts, an MP3 or
//    WAV that decodes and is not silent, a TrueType/OpenType font.
//  - A missing path fails.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace resources {

struct Required {
  std::string path, kind;
};

struct CheckResult {
  std::vector<std::string> failures;  // "missing: PATH", "bad PATH: why"
  int checked = 0;
};

std::vector<Required> readRequired(const std::filesystem::path& file);

// Checks one present file of the given kind; "" when it is sound, else why not.
using FileCheck = std::function<std::string(const Required&, const std::filesystem::path& file)>;

CheckResult checkTree(const std::vector<Required>& required, const std::filesystem::path& resDir,
                      const FileCheck& checkFile, int threads);

// The checks of each kind.
std::string checkPng(const std::filesystem::path& file, const std::string& kind, const std::string& path);
std::string checkSound(const std::filesystem::path& file);
std::string checkTrueType(const std::filesystem::path& file);
// `glyphs`: the characters the font must hold (UTF-32).
std::string checkBitmapFont(const std::filesystem::path& file, const std::string& path,
                            const std::u32string& glyphs);

}  // namespace resources
