#include "app/scenes/CardTables.h"

#include <iterator>

#include "engine/app/ErrorBoundary.h"

namespace cards {

namespace {
void checkCategory(int category) {
  if (category < 1 || category > kCategoryCount)
    throw engine::Error("no card category " + std::to_string(category));
}
}  // namespace

const CarouselCategory& carouselCategory(int category) {
  checkCategory(category);
  return kCarouselCategories[category - 1];
}

CardRange cardRange(int category) {
  checkCategory(category);
  return images_know[category - 1];
}

const WordRow& wordRow(int category, int card) {
  checkCategory(category);
  const auto& rows = images_string[category - 1];
  if (card < 1 || card > static_cast<int>(rows.size())) {
    throw engine::Error("no card " + std::to_string(category) + "-" + std::to_string(card));
  }
  return rows[card - 1];
}

std::string cardPicturePath(int category, int card) {
  return "Windos/home/study/" + std::to_string(cardRange(category).first + card - 1) + ".png";
}

std::string cardSoundName(int category, int card) {
  return std::to_string(category) + "-" + std::to_string(card) + ".mp3";
}

}  // namespace cards
