#pragma once
// Pictures: every recipe under content/pictures/ (any *.json, in any folder) and the PNG files they make.
//  - A recipe names its output path, its exact size and its layers (see content/README.md).
//  - A picture may draw another picture; its key then covers the other picture's recipe too, and a circle of
//    pictures drawing each other is refused.
//  - A picture's size is exactly the recipe's size; a path whose name carries "WxH" must have that size.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Job.h"
#include "Paint.h"
#include "Text.h"

namespace resgen {

class PictureLibrary {
 public:
  explicit PictureLibrary(const Content& content);

  bool has(const std::string& path) const { return recipes_.count(path) != 0; }
  const nlohmann::json& recipe(const std::string& path) const;
  std::vector<std::string> paths() const;  // in the order of their files, then of the files' lists
  std::string keyOf(const std::string& path) const;
  // Draws the picture (and any picture it shows) in memory.
  Canvas render(const std::string& path) const { return renderNested(path, 0); }
  // The same, from inside the drawing of another picture `depth` levels deep.
  Canvas renderNested(const std::string& path, int depth) const;

  const Palette& palette() const { return palette_; }
  const Faces& faces() const { return faces_; }

  // Adds a recipe made by code (a module that turns rows of data into pictures).
  void add(nlohmann::json recipe, const std::string& origin);

 private:
  std::string keyGuarded(const std::string& path, int depth) const;

  Content content_;
  Palette palette_;
  std::string paletteSource_;
  Faces faces_;
  std::map<std::string, nlohmann::json> recipes_;
  std::map<std::string, std::string> origins_;
  std::vector<std::string> order_;
  mutable std::mutex cacheLock_;
  mutable std::map<std::string, std::shared_ptr<const Canvas>> cache_;
};

// The recipes of one file, its shorthand expanded (a refusal names `origin`).
nlohmann::json readRecipeFile(const std::filesystem::path& file, const std::string& origin,
                              const std::string& listKey);

// Picture paths that carry a size in their name ("white_231x242.png"): that size, or {0, 0}.
std::pair<int, int> sizeInName(const std::string& path);

std::vector<Job> pictureJobs(const std::shared_ptr<const PictureLibrary>& library);

}  // namespace resgen
