// CardPictures: the pictures made from the card rows: one card picture per row (its art with its Chinese word
// under it), the twelve category buttons of the study carousel (the art of one card, large) and the two
// titles of each category. The looks are the templates of content/cards/style.json; the art of a row is its
// emoji or a drawing of content/cards/drawings.json, in a box of kArtSize.
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "CardRows.h"
#include "Expand.h"
#include "Files.h"
#include "Generators.h"
#include "Pictures.h"
#include "RecipeKeys.h"

namespace resgen {

namespace {

using nlohmann::json;

constexpr int kArtWidth = 220, kArtHeight = 200;
constexpr const char* kStyle = "cards/style.json";
constexpr const char* kDrawings = "cards/drawings.json";

struct CardRecipe {
  json recipe;
  std::string origin;  // the file whose layers it draws, for messages
};

// Drawings by name, each a list of layers in the art box.
std::map<std::string, json> readDrawings(const Content& content) {
  std::map<std::string, json> drawings;
  for (json& drawing : readRecipeFile(content.path(kDrawings), kDrawings, "drawings")) {
    for (const char* key : {"name", "layers"})
      if (!drawing.contains(key))
        throw std::runtime_error(std::string(kDrawings) + ": missing key \"" + key + "\"");
    if (drawing.size() != 2)
      throw std::runtime_error(std::string(kDrawings) + ": a drawing holds only \"name\" and \"layers\"");
    std::string name = drawing["name"].get<std::string>();
    if (!drawings.emplace(name, drawing["layers"]).second)
      throw std::runtime_error(std::string(kDrawings) + ": two drawings are named " + name);
  }
  return drawings;
}

json artOf(const CardRow& row, const std::map<std::string, json>& drawings) {
  if (row.art.rfind("draw:", 0) == 0) {
    auto it = drawings.find(row.art.substr(5));
    if (it == drawings.end()) throw std::runtime_error("cards/cards.tsv: no drawing for " + row.art);
    return it->second;
  }
  // Emoji fill about 95% of their height; this one fills the box's height.
  return json::array({{{"shape", "emoji"},
                       {"text", row.art},
                       {"center", {kArtWidth / 2, kArtHeight / 2}},
                       {"size", kArtHeight}}});
}

std::string pictureName(int picture) { return "Windos/home/study/" + std::to_string(picture) + ".png"; }

json cardRecipe(const CardRow& row, const json& art) {
  return {
      {"use", "card"}, {"path", pictureName(row.picture)}, {"with", {{"word", row.chinese}, {"art", art}}}};
}

json categoryWith(const CardCategory& category) {
  return {{"chinese", category.chinese},
          {"english", category.english},
          {"colour", category.colour},
          {"dark", category.colour + "Dark"}};
}

// The button, the carousel's title and the card page's title of one category.
std::vector<json> categoryRecipes(const CardCategory& category, const std::map<int, json>& artByPicture) {
  auto art = artByPicture.find(category.buttonPicture);
  if (art == artByPicture.end()) {
    throw std::runtime_error("cards/categories.tsv: no card has picture " +
                             std::to_string(category.buttonPicture));
  }
  json with = categoryWith(category);
  json buttonWith = with;
  buttonWith["art"] = art->second;
  return {
      {{"use", "button"},
       {"path", "Windos/home/" + std::to_string(category.buttonPicture) + ".png"},
       {"with", buttonWith}},
      {{"use", "carouselTitle"}, {"path", "Windos/home/" + category.word + ".png"}, {"with", with}},
      {{"use", "pageTitle"}, {"path", "Windos/home/" + category.word + "1.png"}, {"with", with}},
  };
}

std::string originOf(const std::string& art) {
  return art.rfind("draw:", 0) == 0 ? std::string(kDrawings) + " (" + art + ")" : kStyle;
}

// The unexpanded recipes of the card pictures and the category pictures, each with its origin.
struct Unexpanded {
  json pictures = json::array();
  std::vector<std::string> origins;
  void add(json recipe, std::string origin) {
    pictures.push_back(std::move(recipe));
    origins.push_back(std::move(origin));
  }
};

Unexpanded unexpandedRecipes(const Content& content) {
  std::map<std::string, json> drawings = readDrawings(content);
  std::map<int, json> artByPicture;
  std::map<int, std::string> artNames;
  Unexpanded out;
  for (const CardRow& row : readCardRows(content)) {
    json art = artOf(row, drawings);
    artByPicture[row.picture] = art;
    artNames[row.picture] = row.art;
    out.add(cardRecipe(row, art), originOf(row.art));
  }
  for (const CardCategory& category : readCardCategories(content)) {
    for (json& recipe : categoryRecipes(category, artByPicture)) {
      bool button = recipe.at("use") == "button";  // the titles draw no art
      out.add(std::move(recipe), button ? originOf(artNames[category.buttonPicture]) : kStyle);
    }
  }
  return out;
}

std::vector<CardRecipe> cardPictureRecipes(const Content& content) {
  json file = json::parse(readFile(content.path(kStyle)));
  checkFileKeys(file, "pictures");
  Unexpanded unexpanded = unexpandedRecipes(content);
  file["pictures"] = std::move(unexpanded.pictures);
  json expanded = expandRecipes(file, "pictures");
  std::vector<CardRecipe> out;
  for (size_t i = 0; i < expanded.size(); ++i)
    out.push_back({std::move(expanded[i]), unexpanded.origins.at(i)});
  return out;
}

}  // namespace

// The library holds every recipe of content/pictures/ too, so card pictures may show them; only the card
// pictures become jobs here (the others are the picture generator's).
std::vector<Job> collectCardPictureJobs(const Content& content) {
  if (!hasCards(content)) return {};
  auto library = std::make_shared<PictureLibrary>(content);
  std::set<std::string> made;
  for (CardRecipe& card : cardPictureRecipes(content)) {
    made.insert(card.recipe.at("path").get<std::string>());
    library->add(std::move(card.recipe), card.origin);
  }
  std::vector<Job> jobs;
  for (Job& job : pictureJobs(library)) {
    if (made.count(job.outputs.at(0))) jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace resgen
