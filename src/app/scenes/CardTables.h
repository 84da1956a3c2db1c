#pragma once
// The picture-word cards as data: the twelve categories with their titles and buttons, the card table (how
// many cards a category has and the number of its first picture) and the word table, one row per card. All
// are generated from the content's card tables, the same rows the card pictures and voices are made from.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace cards {

inline constexpr int kCategoryCount = 12;

// One row of the study carousel's category table (`images` of study1).
struct CarouselCategory {
  std::string_view title;   // shown above the strip
  std::string_view button;  // the category button, the same image in every state
};

// One entry of the card table `images_know`: card v of the category has picture first + v - 1.
struct CardRange {
  int cards;
  int first;
};

// One word row: the Chinese word (never shown), its pinyin with tone marks (top word button), the Chinese
// word as shown (middle word button) and the English word in lower case (bottom word button).
struct WordRow {
  std::string_view word;
  std::string_view pinyin;
  std::string_view chinese;
  std::string_view english;
};

// The tables, generated from content/cards/categories.tsv and content/cards/cards.tsv:
//  - kCarouselCategories (`images` of study1): per category its title and its button;
//  - kCardPageTitles (`images` of know): per category the card page's title;
//  - images_know: per category its number of cards and its first picture (a picture may belong to no
//    category: birds end at 58 and fruit begins at 60);
//  - images_string: per category one word row per card, in card order.
#include "card_tables.inc"

// The category's entries, for categories 1 to 12; anything else is an error.
const CarouselCategory& carouselCategory(int category);
CardRange cardRange(int category);
const WordRow& wordRow(int category, int card);

// Resource paths of card v of category c.
std::string cardPicturePath(int category, int card);  // Windos/home/study/<picture>.png
std::string cardSoundName(int category, int card);    // c-v.mp3
inline constexpr std::string_view kPinyinVoices = "studio/pingying_sound/";
inline constexpr std::string_view kChineseVoices = "studio/Chinese_sound/";
inline constexpr std::string_view kEnglishVoices = "studio/english_sound/";
inline constexpr std::string_view kPictureSounds = "studio/animal_sound/";

}  // namespace cards
