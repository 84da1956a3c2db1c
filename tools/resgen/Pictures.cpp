#include "Pictures.h"

#include <regex>
#include <set>
#include <stdexcept>

#include "Expand.h"
#include "Files.h"
#include "Generators.h"
#include "Hash.h"
#include "Layers.h"
#include "RecipeKeys.h"

namespace resgen {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 8;

void collectPictureRefs(const json& node, std::set<std::string>& refs) {
  if (node.is_object()) {
    if (node.value("shape", "") == "picture" && node.contains("path"))
      refs.insert(node["path"].get<std::string>());
    for (const auto& [key, value] : node.items()) collectPictureRefs(value, refs);
  } else if (node.is_array()) {
    for (const json& item : node) collectPictureRefs(item, refs);
  }
}

// The path is checked first, so every later refusal can name the picture.
std::string pathOf(const json& recipe, const std::string& origin) {
  if (!recipe.is_object() || !recipe.contains("path") || !recipe["path"].is_string())
    throw std::runtime_error(origin + ": a picture needs \"path\": " + recipe.dump().substr(0, 200));
  return recipe["path"].get<std::string>();
}

void requireRecipeShape(const json& recipe, const std::string& origin) {
  std::string path = pathOf(recipe, origin);
  try {
    checkRecipeKeys(recipe);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(origin + ": " + path + ": " + error.what());
  }
  requireResourcePath(path);
  if (path.size() < 4 || path.substr(path.size() - 4) != ".png")
    throw std::runtime_error(origin + ": " + path + " is not a .png");
  int w = recipe["size"].at(0).get<int>(), h = recipe["size"].at(1).get<int>();
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) throw std::runtime_error(origin + ": bad size for " + path);
  auto [nw, nh] = sizeInName(path);
  if (nw && (nw != w || nh != h)) {
    throw std::runtime_error(origin + ": " + path + " must be " + std::to_string(nw) + "x" +
                             std::to_string(nh));
  }
}

}  // namespace

json readRecipeFile(const std::filesystem::path& file, const std::string& origin,
                    const std::string& listKey) {
  try {
    json parsed = json::parse(readFile(file));
    checkFileKeys(parsed, listKey);
    return expandRecipes(parsed, listKey);
  } catch (const std::exception& error) {
    throw std::runtime_error(origin + ": " + error.what());
  }
}

std::pair<int, int> sizeInName(const std::string& path) {
  static const std::regex pattern("_(\\d+)x(\\d+)\\.[A-Za-z]+$");
  std::smatch match;
  if (!std::regex_search(path, match, pattern)) return {0, 0};
  return {std::stoi(match[1]), std::stoi(match[2])};
}

PictureLibrary::PictureLibrary(const Content& content) : content_(content), faces_(content) {
  paletteSource_ = readFile(content.path("palette.json"));
  palette_ = Palette(json::parse(paletteSource_).at("colours"));
  for (const std::string& file : filesUnder(content.path("pictures"), ".json")) {
    std::string origin = "pictures/" + file;
    for (json& recipe : readRecipeFile(content.path(origin), origin, "pictures"))
      add(std::move(recipe), origin);
  }
}

void PictureLibrary::add(json recipe, const std::string& origin) {
  requireRecipeShape(recipe, origin);
  std::string path = recipe["path"].get<std::string>();
  if (recipes_.count(path))
    throw std::runtime_error(path + " has two recipes: " + origins_[path] + " and " + origin);
  recipes_[path] = std::move(recipe);
  origins_[path] = origin;
  order_.push_back(path);
}

const json& PictureLibrary::recipe(const std::string& path) const {
  auto it = recipes_.find(path);
  if (it == recipes_.end()) throw std::runtime_error("no recipe makes the picture " + path);
  return it->second;
}

std::vector<std::string> PictureLibrary::paths() const { return order_; }

std::string PictureLibrary::keyOf(const std::string& path) const { return keyGuarded(path, 0); }

std::string PictureLibrary::keyGuarded(const std::string& path, int depth) const {
  if (depth > kMaxDepth) throw std::runtime_error("pictures draw each other in a circle (at " + path + ")");
  const json& r = recipe(path);
  Hasher h;
  h.field("picture")
      .field(content_.generatorKey)
      .field(paletteSource_)
      .field(faces_.source())
      .field(faces_.identity());
  h.field(r.dump());
  std::set<std::string> refs;
  collectPictureRefs(r.at("layers"), refs);
  for (const std::string& ref : refs) h.field(keyGuarded(ref, depth + 1));
  return h.hex();
}

Canvas PictureLibrary::renderNested(const std::string& path, int depth) const {
  if (depth > kMaxDepth) throw std::runtime_error("pictures draw each other in a circle (at " + path + ")");
  // Only pictures drawn inside others are kept: they tend to be drawn many times (a frame under every card).
  bool keep = depth > 0;
  if (keep) {
    std::lock_guard lock(cacheLock_);
    auto it = cache_.find(path);
    if (it != cache_.end()) return *it->second;
  }
  const json& r = recipe(path);
  Canvas canvas(r["size"][0].get<int>(), r["size"][1].get<int>());
  if (r.contains("background")) canvas.fill(palette_.colour(r["background"]));
  try {
    drawLayers(canvas, r["layers"], Affine{}, DrawContext{*this, depth});
  } catch (const json::exception& error) {
    throw std::runtime_error(origins_.at(path) + ": " + path + ": " + error.what());
  }
  if (canvas.usedBox().empty())
    throw std::runtime_error(origins_.at(path) + ": " + path + ": the picture has no ink at all");
  if (keep) {
    std::lock_guard lock(cacheLock_);
    cache_.emplace(path, std::make_shared<const Canvas>(canvas));
  }
  return canvas;
}

std::vector<Job> pictureJobs(const std::shared_ptr<const PictureLibrary>& library) {
  std::vector<Job> jobs;
  for (const std::string& path : library->paths()) {
    if (!library->recipe(path).value("output", true)) continue;  // a part other pictures show
    jobs.push_back({"picture " + path, {path}, library->keyOf(path), [library, path](const JobEnv& env) {
                      savePng(library->render(path), env.output(path));
                    }});
  }
  return jobs;
}

std::vector<Job> collectPictureJobs(const Content& content) {
  return pictureJobs(std::make_shared<const PictureLibrary>(content));
}

}  // namespace resgen
