#include "RecipeKeys.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace resgen {

namespace {

using nlohmann::json;
using Keys = std::set<std::string>;

// What an object may hold: one of `needs` (each a set of keys that must all be there) and `may`.
struct Schema {
  std::vector<Keys> needs;
  Keys may;
};

const Keys kEveryLayer = {"shape",  "shadow", "outline",   "silhouette", "opacity",
                          "rotate", "scale",  "translate", "origin",     "visible"};
const Keys kEveryFigure = {"fill", "stroke", "round"};

const std::map<std::string, Schema>& layerSchemas() {
  static const std::map<std::string, Schema> schemas = {
      {"rect", {{{"box"}, {"center", "size"}}, {"radius"}}},
      {"circle", {{{"center", "radius"}}, {}}},
      {"ellipse", {{{"center", "radii"}}, {}}},
      {"polygon", {{{"points"}}, {}}},
      {"star", {{{"outer"}}, {"center", "inner", "points", "rotation"}}},
      {"ngon", {{{"sides", "radius"}}, {"center", "rotation"}}},
      {"arrow", {{{"from", "to", "shaft"}}, {"head", "headLength"}}},
      {"line", {{{"points", "width"}, {"from", "to", "width"}}, {}}},
      {"arc", {{{"center", "radius", "width"}}, {"from", "to"}}},
      {"rays", {{{"count", "outer", "spread"}}, {"center", "inner", "rotation"}}},
      {"text", {{{"text", "size"}}, {"font", "center", "anchor", "maxWidth", "lineHeight", "align", "fill"}}},
      {"emoji", {{{"text"}}, {"center", "size"}}},
      {"picture", {{{"path"}}, {"center", "scale", "size"}}},
      {"group", {{{"layers"}}, {}}},
  };
  return schemas;
}

bool isFigure(const std::string& shape) {
  return shape != "text" && shape != "emoji" && shape != "picture" && shape != "group";
}

[[noreturn]] void refuse(const std::string& where, const std::string& why) {
  throw std::runtime_error((where.empty() ? "" : where + ": ") + why);
}

std::string quoted(const Keys& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "\"" : " and \"") + key + "\"";
  return out;
}

// Names what is missing from the choice the object comes closest to (the one it holds most keys of).
std::string missingText(const std::vector<Keys>& needs, const json& object) {
  const Keys* closest = nullptr;
  Keys missing;
  size_t mostHeld = 0;
  for (const Keys& keys : needs) {
    Keys lacking;
    for (const std::string& key : keys)
      if (!object.contains(key)) lacking.insert(key);
    if (lacking.empty()) return "";
    size_t held = keys.size() - lacking.size();
    if (!closest || held > mostHeld) missing = lacking, closest = &keys, mostHeld = held;
  }
  std::string text = "missing key " + quoted(missing);
  for (const Keys& keys : needs)
    if (&keys != closest) text += " (or " + quoted(keys) + ")";
  return text;
}

void checkObject(const json& object, const Schema& schema, const Keys& alsoMay, const std::string& where) {
  if (!object.is_object()) refuse(where, "expected an object, got " + object.dump().substr(0, 80));
  for (const auto& [key, value] : object.items()) {
    bool known = alsoMay.count(key) || schema.may.count(key);
    for (const Keys& keys : schema.needs) known = known || keys.count(key);
    if (!known) refuse(where, "unknown key \"" + key + "\"");
  }
  if (!schema.needs.empty()) {
    std::string missing = missingText(schema.needs, object);
    if (!missing.empty()) refuse(where, missing);
  }
}

void checkPaint(const json& paint, const std::string& where) {
  if (!paint.is_object()) return;  // a colour
  checkObject(paint, {{{"stops", "linear"}, {"stops", "radial"}}, {}}, {}, where);
  if (paint.contains("linear")) checkObject(paint["linear"], {{}, {"from", "to"}}, {}, where + "/linear");
  if (paint.contains("radial"))
    checkObject(paint["radial"], {{}, {"center", "radius"}}, {}, where + "/radial");
}

void checkEffects(const json& layer, const std::string& where) {
  if (layer.contains("shadow")) {
    const json& shadows = layer["shadow"];
    for (size_t i = 0; i < (shadows.is_array() ? shadows.size() : 1); ++i) {
      std::string at = where + "/shadow" + (shadows.is_array() ? "/" + std::to_string(i) : "");
      checkObject(shadows.is_array() ? shadows[i] : shadows, {{}, {"offset", "blur", "color"}}, {}, at);
    }
  }
  if (layer.contains("outline"))
    checkObject(layer["outline"], {{{"width", "color"}}, {}}, {}, where + "/outline");
  if (layer.contains("stroke")) {
    const json& stroke = layer["stroke"];
    checkObject(stroke, {{{"width", "color"}, {"width", "fill"}}, {"align"}}, {}, where + "/stroke");
    if (stroke.contains("fill")) checkPaint(stroke["fill"], where + "/stroke/fill");
  }
  if (layer.contains("fill")) checkPaint(layer["fill"], where + "/fill");
}

void checkLayers(const json& layers, const std::string& where);

void checkLayer(const json& layer, const std::string& where) {
  if (!layer.is_object()) refuse(where, "a layer must be an object, got " + layer.dump().substr(0, 80));
  if (!layer.contains("shape")) refuse(where, "missing key \"shape\"");
  std::string shape = layer["shape"].is_string() ? layer["shape"].get<std::string>() : layer["shape"].dump();
  auto schema = layerSchemas().find(shape);
  if (schema == layerSchemas().end()) refuse(where, "unknown shape \"" + shape + "\"");
  Keys alsoMay = kEveryLayer;
  if (isFigure(shape)) alsoMay.insert(kEveryFigure.begin(), kEveryFigure.end());
  checkObject(layer, schema->second, alsoMay, where + " (" + shape + ")");
  checkEffects(layer, where);
  if (shape == "group") checkLayers(layer["layers"], where + "/layers");
}

void checkLayers(const json& layers, const std::string& where) {
  if (!layers.is_array()) refuse(where, "\"layers\" must be a list, got " + layers.dump().substr(0, 80));
  for (size_t i = 0; i < layers.size(); ++i) {
    std::string at = where + "/" + std::to_string(i);
    if (layers[i].is_array())
      checkLayers(layers[i], at);
    else
      checkLayer(layers[i], at);
  }
}

}  // namespace

void checkRecipeKeys(const json& recipe) {
  checkObject(recipe, {{{"path", "size", "layers"}}, {"background", "output"}}, {}, "");
  checkLayers(recipe["layers"], "layers");
}

void checkFileKeys(const json& file, const std::string& listKey) {
  checkObject(file, {{}, {"vars", "templates", listKey}}, {}, "");
}

}  // namespace resgen
