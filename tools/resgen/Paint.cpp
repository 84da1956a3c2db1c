#include "Paint.h"

#include <cstdlib>
#include <stdexcept>

namespace resgen {

Vec vecOf(const nlohmann::json& pair) {
  if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("expected [x, y], got " + pair.dump());
  return {pair[0].get<float>(), pair[1].get<float>()};
}

Palette::Palette(const nlohmann::json& names) {
  for (auto& [name, value] : names.items()) names_[name] = value.get<std::string>();
}

Rgba Palette::colour(const nlohmann::json& spec) const {
  if (!spec.is_string()) throw std::runtime_error("expected a colour, got " + spec.dump());
  return parse(spec.get<std::string>(), 0);
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Rgba parseHex(const std::string& text) {
  std::string digits = text.substr(1);
  if (digits.size() == 3 || digits.size() == 4) {
    std::string wide;
    for (char c : digits) wide += std::string(2, c);
    digits = wide;
  }
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) throw std::runtime_error("bad colour " + text);
  float v[4];
  for (int i = 0; i < 4; ++i) {
    int hi = hexDigit(digits[2 * i]), lo = hexDigit(digits[2 * i + 1]);
    if (hi < 0 || lo < 0) throw std::runtime_error("bad colour " + text);
    v[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return premultiplied(v[0], v[1], v[2], v[3]);
}

}  // namespace

Rgba Palette::parse(const std::string& text, int depth) const {
  if (depth > 8) throw std::runtime_error("palette names refer to each other in a circle: " + text);
  auto slash = text.find('/');
  if (slash != std::string::npos) {
    char* end = nullptr;
    float k = std::strtof(text.c_str() + slash + 1, &end);
    if (*end != '\0') throw std::runtime_error("bad alpha in colour " + text);
    return parse(text.substr(0, slash), depth + 1) * std::clamp(k, 0.f, 1.f);
  }
  if (text == "none" || text == "transparent") return {};
  if (!text.empty() && text[0] == '#') return parseHex(text);
  auto it = names_.find(text);
  if (it == names_.end()) throw std::runtime_error("unknown colour " + text);
  return parse(it->second, depth + 1);
}

namespace {

Vec inBox(Vec fraction, Box box) {
  return {box.x0 + fraction.x * box.width(), box.y0 + fraction.y * box.height()};
}

}  // namespace

Paint::Paint(const nlohmann::json& spec, const Palette& palette, Box box) {
  if (!spec.is_object()) {
    solid_ = palette.colour(spec);
    return;
  }
  for (const auto& stop : spec.at("stops"))
    stops_.push_back({stop.at(0).get<float>(), palette.colour(stop.at(1))});
  if (stops_.empty()) throw std::runtime_error("a gradient needs stops");
  if (spec.contains("linear")) {
    const auto& g = spec["linear"];
    kind_ = Kind::Linear;
    from_ = inBox(g.contains("from") ? vecOf(g["from"]) : Vec{0, 0}, box);
    to_ = inBox(g.contains("to") ? vecOf(g["to"]) : Vec{0, 1}, box);
  } else if (spec.contains("radial")) {
    const auto& g = spec["radial"];
    kind_ = Kind::Radial;
    from_ = inBox(g.contains("center") ? vecOf(g["center"]) : Vec{0.5f, 0.5f}, box);
    radius_ = std::max(1e-3f, g.value("radius", 0.5f) * std::max(box.width(), box.height()));
  } else {
    throw std::runtime_error("a paint object needs \"linear\" or \"radial\": " + spec.dump());
  }
}

Rgba Paint::at(Vec p) const {
  if (kind_ == Kind::Solid) return solid_;
  float t;
  if (kind_ == Kind::Linear) {
    Vec axis = to_ - from_;
    float len2 = std::max(1e-6f, dot(axis, axis));
    t = dot(p - from_, axis) / len2;
  } else {
    t = length(p - from_) / radius_;
  }
  if (t <= stops_.front().first) return stops_.front().second;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].first) {
      float span = std::max(1e-6f, stops_[i].first - stops_[i - 1].first);
      float k = (t - stops_[i - 1].first) / span;
      return stops_[i - 1].second * (1 - k) + stops_[i].second * k;
    }
  }
  return stops_.back().second;
}

bool Paint::visible() const {
  if (kind_ == Kind::Solid) return solid_.a > 0;
  for (const auto& stop : stops_) {
    if (stop.second.a > 0) return true;
  }
  return false;
}

}  // namespace resgen
