#pragma once
// The picture-word cards as data: the twelve categories with their titles and buttons, the card table (how
// many cards a category has and the number of its first picture) and the word table, one row per card. The
// word table is generated from content/cards/cards.tsv, the same rows the card voices are spoken from.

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

inline constexpr std::array<CarouselCategory, kCategoryCount> kCarouselCategories = {{
    {"Windos/home/animal.png", "Windos/home/8.png"},
    {"Windos/home/wildlife.png", "Windos/home/27.png"},
    {"Windos/home/bird.png", "Windos/home/46.png"},
    {"Windos/home/fruit.png", "Windos/home/65.png"},
    {"Windos/home/vegettables.png", "Windos/home/87.png"},
    {"Windos/home/wehicle.png", "Windos/home/115.png"},
    {"Windos/home/daily.png", "Windos/home/128.png"},
    {"Windos/home/instrument.png", "Windos/home/142.png"},
    {"Windos/home/profession.png", "Windos/home/154.png"},
    {"Windos/home/appliance.png", "Windos/home/171.png"},
    {"Windos/home/stationery.png", "Windos/home/174.png"},
    {"Windos/home/food.png", "Windos/home/195.png"},
}};

// One entry of the card table `images_know`: card v of the category has picture first + v - 1.
struct CardRange {
  int cards;
  int first;
};

// Titles of the card page (`images` of know).
inline constexpr std::array<std::string_view, kCategoryCount> kCardPageTitles = {
    "Windos/home/animal1.png",    "Windos/home/wildlife1.png",    "Windos/home/bird1.png",
    "Windos/home/fruit1.png",     "Windos/home/vegettables1.png", "Windos/home/wehicle1.png",
    "Windos/home/daily1.png",     "Windos/home/instrument1.png",  "Windos/home/profession1.png",
    "Windos/home/appliance1.png", "Windos/home/stationery1.png",  "Windos/home/food1.png",
};

// Picture 59 belongs to no category: birds end at 58 and fruit begins at 60.
inline constexpr std::array<CardRange, kCategoryCount> images_know = {{
    {23, 1},
    {17, 24},
    {18, 41},
    {27, 60},
    {25, 87},
    {11, 112},
    {19, 123},
    {10, 142},
    {8, 152},
    {12, 160},
    {8, 172},
    {21, 180},
}};

// One word row: the Chinese word (never shown), its pinyin with tone marks (top word button), the Chinese
// word as shown (middle word button) and the English word in lower case (bottom word button).
struct WordRow {
  std::string_view word;
  std::string_view pinyin;
  std::string_view chinese;
  std::string_view english;
};

// Per category, one row per card in card order.
extern const std::array<std::span<const WordRow>, kCategoryCount> images_string;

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
