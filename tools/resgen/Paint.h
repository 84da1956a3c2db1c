#pragma once
// Paint: colours and gradients of recipes.
//  - Colours: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "none", a palette name, or either followed by "/k" to
//    scale its alpha by k ("white/0.5").
//  - A gradient's points are fractions of the painted shape's own box (0,0 its top-left, 1,1 its
//  bottom-right).

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Geometry.h"

namespace resgen {

class Palette {
 public:
  Palette() = default;
  explicit Palette(const nlohmann::json& names);
  Rgba colour(const nlohmann::json& spec) const;

 private:
  Rgba parse(const std::string& text, int depth) const;
  std::map<std::string, std::string> names_;
};

class Paint {
 public:
  Paint() = default;
  explicit Paint(Rgba solid) : solid_(solid) {}
  // `spec` is a colour or {"linear": {"from", "to"}, "stops"} or {"radial": {"center", "radius"}, "stops"}.
  Paint(const nlohmann::json& spec, const Palette& palette, Box shapeBox);

  Rgba at(Vec p) const;
  bool visible() const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind kind_ = Kind::Solid;
  Rgba solid_;
  Vec from_, to_;
  float radius_ = 1;
  std::vector<std::pair<float, Rgba>> stops_;
};

Vec vecOf(const nlohmann::json& pair);

}  // namespace resgen
