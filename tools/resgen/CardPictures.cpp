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

namespace resgen {

namespace {

using nlohmann::json;

constexpr int kArtWidth = 220, kArtHeight = 200;
constexpr const char* kOrigin = "cards/cards.tsv";

// Drawings by name, each a list of layers in the art box.
std::map<std::string, json> readDrawings(const Content& content) {
  std::map<std::string, json> drawings;
  json file = json::parse(readFile(content.path("cards/drawings.json")));
  for (json& drawing : expandRecipes(file, "drawings")) {
    std::string name = drawing.at("name").get<std::string>();
    if (!drawings.emplace(name, drawing.at("layers")).second) {
      throw std::runtime_error("cards/drawings.json: two drawings are named " + name);
    }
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

json cardPictureRecipes(const Content& content) {
  json file = json::parse(readFile(content.path("cards/style.json")));
  std::map<std::string, json> drawings = readDrawings(content);
  std::map<int, json> artByPicture;
  json pictures = json::array();
  for (const CardRow& row : readCardRows(content)) {
    json art = artOf(row, drawings);
    artByPicture[row.picture] = art;
    pictures.push_back(cardRecipe(row, art));
  }
  for (const CardCategory& category : readCardCategories(content)) {
    for (json& recipe : categoryRecipes(category, artByPicture)) pictures.push_back(std::move(recipe));
  }
  file["pictures"] = std::move(pictures);
  return expandRecipes(file, "pictures");
}

}  // namespace

// The library holds every recipe of content/pictures/ too, so card pictures may show them; only the card
// pictures become jobs here (the others are the picture generator's).
std::vector<Job> collectCardPictureJobs(const Content& content) {
  if (!hasCards(content)) return {};
  auto library = std::make_shared<PictureLibrary>(content);
  std::set<std::string> made;
  for (json& recipe : cardPictureRecipes(content)) {
    made.insert(recipe.at("path").get<std::string>());
    library->add(std::move(recipe), kOrigin);
  }
  std::vector<Job> jobs;
  for (Job& job : pictureJobs(library)) {
    if (made.count(job.outputs.at(0))) jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace resgen
