/*
 * Reads a tab-separated list of required resources, sees which exist under a resource folder, and
 * runs a caller-supplied check on those that do, shared out over several threads. The checks for
 * single kinds return an empty string for a good file and a reason otherwise, which checkTree
 * turns into a failure line. checkTree knows nothing of formats: the caller's function picks the
 * check that suits an entry's kind.
 */
#include "Completeness.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "Audio.h"
#include "Files.h"
#include "engine/core/Utf8.h"
#include "engine/scene/BitmapFont.h"

namespace resources {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> contentLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(resgen::readFile(file));
  for (std::string line; std::getline(in, line);) {
    // getline keeps the '\r' of a CRLF line, which would otherwise end up in the kind or make a
    // blank line look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

uint32_t bigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A size in the kind wins over one in the name, as || stops at the first match. "png ~147x154"
// gives {147, 154}; {0, 0} means that no size is asked for.
std::pair<int, int> fixedSize(const std::string& kind, const std::string& path) {
  static const std::regex inKind("(\\d+)x(\\d+)"), inName("_(\\d+)x(\\d+)\\.png$");
  std::smatch m;
  if (std::regex_search(kind, m, inKind) || std::regex_search(path, m, inName))
    return {std::stoi(m[1]), std::stoi(m[2])};
  return {0, 0};
}

}  // namespace

std::vector<Required> readRequired(const fs::path& file) {
  std::vector<Required> out;
  for (const std::string& line : contentLines(file)) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error("bad line in " + file.string() + ": " + line);
    // Only the first tab splits the line, so a later one stays in the kind.
    out.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return out;
}

CheckResult checkTree(const std::vector<Required>& required, const fs::path& resDir,
                      const FileCheck& checkFile, int threads) {
  CheckResult result;
  std::vector<const Required*> present;
  for (const Required& r : required) {
    if (fs::exists(resDir / r.path)) {
      present.push_back(&r);
    } else {
      result.failures.push_back("missing: " + r.path);
    }
  }
  // One slot for each present file: the threads write to different elements and need no lock, and
  // the bad files are reported in list order whichever thread ends first.
  std::vector<std::string> problems(present.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic counter hands out each index once. checkFile runs on several threads at a time
    // and must return its problem, since an exception that leaves a std::thread ends the process.
    for (size_t i = next++; i < present.size(); i = next++)
      problems[i] = checkFile(*present[i], resDir / present[i]->path);
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  for (auto& thread : pool) thread.join();
  for (size_t i = 0; i < present.size(); ++i) {
    if (!problems[i].empty()) result.failures.push_back("bad " + present[i]->path + ": " + problems[i]);
  }
  result.checked = static_cast<int>(present.size());
  return result;
}

std::string checkPng(const fs::path& file, const std::string& kind, const std::string& path) {
  std::string bytes = resgen::readFile(file);
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  // 45 bytes are the signature (8), the IHDR chunk (25) and the IEND chunk (12), so the fixed
  // offsets read below stay inside the data.
  if (bytes.size() < 45 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return "not a PNG";
  // The closing chunk is a length, the type and a CRC of four bytes each, which puts the type 8
  // bytes from the end.
  if (bytes.compare(bytes.size() - 8, 4, "IEND") != 0) return "a PNG cut short (no IEND at its end)";
  auto* header = reinterpret_cast<const unsigned char*>(bytes.data()) + 16;
  int w = static_cast<int>(bigEndian(header)), h = static_cast<int>(bigEndian(header + 4));
  auto [fw, fh] = fixedSize(kind, path);
  if (w <= 0 || h <= 0) return "empty picture";
  if (fw && (w != fw || h != fh)) {
    return "is " + std::to_string(w) + "x" + std::to_string(h) + ", must be " + std::to_string(fw) + "x" +
           std::to_string(fh);
  }
  return "";
}

std::string checkSound(const fs::path& file) {
  try {
    resgen::requireAudible(file, file.filename().string());
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

std::string checkTrueType(const fs::path& file) {
  std::string bytes = resgen::readFile(file);
  if (bytes.size() < 1024) return "too small for a font";
  std::string magic = bytes.substr(0, 4);
  // The explicit length is needed because this magic begins with a zero byte, where a plain C
  // string would end.
  if (magic != std::string("\0\1\0\0", 4) && magic != "OTTO" && magic != "ttcf" && magic != "true")
    return "not a font file";
  return "";
}

std::string checkBitmapFont(const fs::path& file, const std::string& path, const std::u32string& glyphs) {
  auto font = engine::parseBitmapFont(resgen::readFile(file), path);
  if (!font) return "the font does not parse";
  fs::path root = file;
  // Page names count from the resource root, so this climbs one parent for each part of the path:
  // "a/b/f.fnt" has two slashes and takes three steps.
  for (size_t depth = std::count(path.begin(), path.end(), '/') + 1; depth > 0; --depth)
    root = root.parent_path();
  for (const std::string& page : font->pages) {
    if (!fs::exists(root / page)) return "its page " + page + " is missing";
    std::string problem = checkPng(root / page, "png", page);
    if (!problem.empty()) return "its page " + page + " " + problem;
  }
  std::string lacking;
  for (char32_t c : glyphs) {
    if (!font->glyph(c)) lacking += "\"" + engine::encodeUtf8(c) + "\" ";
  }
  if (!lacking.empty()) return "it lacks glyphs it must show: " + lacking;
  return "";
}

}  // namespace resources
