#include "engine/platform/CommandLine.h"

#include <charconv>

namespace engine {

const char* usageText() {
  return "usage: zindarou [--fullscreen] [--res DIR] [--data DIR] [--size WxH] [--trace FILE]\n"
         "       zindarou --headless --script FILE [--res DIR] [--data DIR] [--size WxH] [--trace FILE]"
         " [--frames DIR]\n";
}

namespace {

std::optional<int> positive(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value <= 0) return std::nullopt;
  return value;
}

Size parseSize(const std::string& text) {
  auto x = text.find('x');
  if (x != std::string::npos) {
    auto w = positive(std::string_view(text).substr(0, x)),
         h = positive(std::string_view(text).substr(x + 1));
    if (w && h && *w <= 16384 && *h <= 16384) return {static_cast<float>(*w), static_cast<float>(*h)};
  }
  throw CommandLineError("bad size \"" + text + "\" (expected WIDTHxHEIGHT, for example 1136x640)");
}

}  // namespace

Options parseCommandLine(const std::vector<std::string>& arguments) {
  Options o;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw CommandLineError(a + " needs a value");
      return arguments[++i];
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--fullscreen")
      o.fullscreen = true;
    else if (a == "--script")
      o.script = value();
    else if (a == "--res")
      o.res = value();
    else if (a == "--data")
      o.data = value();
    else if (a == "--size")
      o.size = parseSize(value());
    else if (a == "--trace")
      o.trace = value();
    else if (a == "--frames")
      o.frames = value();
    else
      throw CommandLineError("unknown option \"" + a + "\"");
  }
  if (o.headless && o.script.empty()) throw CommandLineError("--headless needs --script FILE");
  if (!o.headless && !o.script.empty()) throw CommandLineError("--script needs --headless");
  if (!o.headless && o.frames) throw CommandLineError("--frames needs --headless");
  if (o.headless && o.fullscreen) throw CommandLineError("--fullscreen makes no sense with --headless");
  return o;
}

std::filesystem::path defaultResourceRoot(const std::filesystem::path& executable) {
  std::error_code ec;
  auto folder = executable.parent_path();
  for (const auto& candidate : {folder / "res", folder.parent_path() / "res"}) {
    if (!folder.empty() && std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return "res";
}

}  // namespace engine
