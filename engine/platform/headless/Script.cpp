#include "engine/platform/headless/Script.h"

#include "engine/core/Time.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace engine {

float Coordinate::resolve(Size design) const {
  switch (from) {
    case From::Zero:
      return offset;
    case From::Centre:
      return design.width / 2 + offset;
    case From::Right:
      return design.width + offset;
    case From::Top:
      return design.height + offset;
  }
  return offset;
}

ScriptError::ScriptError(int line, const std::string& text, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem + ": " + text), line_(line) {}

namespace {

// The longest stretch of virtual time one command may take: a day. Longer spans are typing slips, and would
// run for hours of real time or overflow the frame count.
constexpr double kLongestSeconds = 24 * 60 * 60;
constexpr int kMostDragSteps = static_cast<int>(kLongestSeconds) * kFramesPerSecond;

// A plain decimal number: optional sign, digits with at most one point.
std::optional<double> number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  size_t start = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (start == s.size()) return std::nullopt;
  int points = 0, digits = 0;
  for (size_t i = start; i < s.size(); ++i) {
    if (s[i] == '.')
      ++points;
    else if (std::isdigit(static_cast<unsigned char>(s[i])))
      ++digits;
    else
      return std::nullopt;
  }
  if (points > 1 || digits == 0) return std::nullopt;
  double value = 0;
  if (s[0] == '+') s.remove_prefix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<int> wholeNumber(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// `name`, `name+N` or `name-N`, where `signs` says which of + and - may follow the name.
std::optional<Coordinate> relative(std::string_view s, std::string_view name, Coordinate::From from,
                                   std::string_view signs) {
  if (!s.starts_with(name)) return std::nullopt;
  std::string_view rest = s.substr(name.size());
  if (rest.empty()) return Coordinate{from, 0};
  if (signs.find(rest[0]) == std::string_view::npos) return std::nullopt;
  auto n = number(rest.substr(1));
  if (!n || rest[1] == '-' || rest[1] == '+') return std::nullopt;
  return Coordinate{from, static_cast<float>(rest[0] == '-' ? -*n : *n)};
}

std::optional<Coordinate> xCoordinate(std::string_view s) {
  if (auto n = number(s)) return Coordinate{Coordinate::From::Zero, static_cast<float>(*n)};
  if (auto c = relative(s, "cx", Coordinate::From::Centre, "+-")) return c;
  return relative(s, "right", Coordinate::From::Right, "-");
}

std::optional<Coordinate> yCoordinate(std::string_view s) {
  if (auto n = number(s)) return Coordinate{Coordinate::From::Zero, static_cast<float>(*n)};
  return relative(s, "top", Coordinate::From::Top, "-");
}

struct Line {
  int number;
  std::string text;
  std::vector<std::string> words;

  [[noreturn]] void fail(const std::string& problem) const { throw ScriptError(number, text, problem); }
  void expectWords(size_t low, size_t high, const char* usage) const {
    if (words.size() < low || words.size() > high) fail(std::string("expected ") + usage);
  }
  ScriptPoint point(size_t at) const {
    auto x = xCoordinate(words[at]);
    if (!x) fail("bad x coordinate \"" + words[at] + "\"");
    auto y = yCoordinate(words[at + 1]);
    if (!y) fail("bad y coordinate \"" + words[at + 1] + "\"");
    return {*x, *y};
  }
  int positive(size_t at, const char* what) const {
    auto n = wholeNumber(words[at]);
    if (!n || *n < 1) fail(std::string("bad ") + what + " \"" + words[at] + "\"");
    return *n;
  }
};

const std::map<std::string, std::pair<Command::Kind, const char*>>& commandWords() {
  using K = Command::Kind;
  static const std::map<std::string, std::pair<K, const char*>> words = {
      {"wait", {K::Wait, "wait SECONDS"}},
      {"tap", {K::Tap, "tap X Y"}},
      {"down", {K::Down, "down X Y"}},
      {"move", {K::Move, "move X Y"}},
      {"up", {K::Up, "up X Y"}},
      {"cancel", {K::Cancel, "cancel"}},
      {"drag", {K::Drag, "drag X1 Y1 X2 Y2 [STEPS]"}},
      {"key", {K::KeyBack, "key back"}},
      {"background", {K::Background, "background"}},
      {"foreground", {K::Foreground, "foreground"}},
      {"alert", {K::Alert, "alert N"}},
      {"enter", {K::Enter, "enter LEVEL PUZZLE"}},
      {"shot", {K::Shot, "shot FILE.png"}},
      {"tree", {K::Tree, "tree FILE.json"}},
  };
  return words;
}

void readWait(const Line& line, Command& c) {
  auto s = number(line.words[1]);
  if (!s || *s < 0) line.fail("bad duration \"" + line.words[1] + "\"");
  if (*s > kLongestSeconds) line.fail("a wait of more than a day (86400 s) \"" + line.words[1] + "\"");
  c.seconds = *s;
}

void readDrag(const Line& line, Command& c) {
  c.a = line.point(1), c.b = line.point(3);
  if (line.words.size() == 6) c.steps = line.positive(5, "step count");
  if (c.steps > kMostDragSteps) line.fail("a drag of more than a day of frames \"" + line.words[5] + "\"");
}

void readKey(const Line& line, Command&) {
  if (line.words[1] != "back") line.fail("unknown key \"" + line.words[1] + "\"");
}

void readAlert(const Line& line, Command& c) {
  c.first = line.positive(1, "button");
  if (c.first > 2) line.fail("bad button \"" + line.words[1] + "\"");
}

void readEnter(const Line& line, Command& c) {
  c.first = line.positive(1, "level"), c.second = line.positive(2, "puzzle");
}

void readArguments(const Line& line, const char* usage, Command& c) {
  using K = Command::Kind;
  switch (c.kind) {
    case K::Wait:
      line.expectWords(2, 2, usage), readWait(line, c);
      break;
    case K::Tap:
    case K::Down:
    case K::Move:
    case K::Up:
      line.expectWords(3, 3, usage), c.a = line.point(1);
      break;
    case K::Drag:
      line.expectWords(5, 6, usage), readDrag(line, c);
      break;
    case K::KeyBack:
      line.expectWords(2, 2, usage), readKey(line, c);
      break;
    case K::Alert:
      line.expectWords(2, 2, usage), readAlert(line, c);
      break;
    case K::Enter:
      line.expectWords(3, 3, usage), readEnter(line, c);
      break;
    case K::Shot:
    case K::Tree:
      line.expectWords(2, 2, usage), c.file = line.words[1];
      break;
    case K::Cancel:
    case K::Background:
    case K::Foreground:
      line.expectWords(1, 1, usage);
      break;
  }
}

Command parseLine(const Line& line) {
  auto known = commandWords().find(line.words[0]);
  if (known == commandWords().end()) line.fail("unknown command \"" + line.words[0] + "\"");
  Command c;
  c.kind = known->second.first;
  c.line = line.number;
  c.text = line.text;
  readArguments(line, known->second.second, c);
  return c;
}

}  // namespace

std::vector<Command> parseScript(std::string_view script) {
  std::vector<Command> commands;
  std::istringstream in{std::string(script)};
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string code = text.substr(0, text.find('#'));
    Line line{number, text, {}};
    std::istringstream words(code);
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) commands.push_back(parseLine(line));
  }
  return commands;
}

}  // namespace engine
