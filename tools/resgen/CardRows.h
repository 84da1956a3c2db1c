#pragma once
// CardRows: the picture-word cards as the resource build and the game's card tables read them: one row per
// card from content/cards/cards.tsv, the twelve categories from content/cards/categories.tsv and the extra
// picture sounds from content/cards/extra-sounds.tsv (TAB-separated, "#" starts a comment line).
//  - Card rows come by category, categories from 1 on, cards numbered 1, 2, 3 ... within each, and the
//    pictures of a category numbered one after another. The words have no blank at either end and no two
//    blanks together; the Chinese word holds no Latin letters, the English word is lower case. A row that
//    breaks any of this is refused with its line.
//  - Categories come numbered 1, 2, 3 ...

#include <string>
#include <vector>

#include "Job.h"

namespace resgen {

struct CardRow {
  int picture = 0;      // Windos/home/study/<picture>.png
  std::string key;      // "category-card", the name of the card's voices
  int category = 0;     // from the key
  int card = 0;         // from the key
  std::string chinese;  // the word
  std::string pinyin;   // with tone marks
  std::string english;
  std::string art;    // an emoji, or "draw:NAME" for a drawing of content/cards/drawings.json
  std::string sound;  // "call:PINYIN", "note:INSTRUMENT" or "word"
};

struct CardCategory {
  int number = 0;
  std::string word;     // the file stem of its titles: Windos/home/<word>.png and <word>1.png
  std::string chinese;  // its name on the titles and the button
  std::string english;
  std::string colour;     // a palette colour that has a "Dark" partner
  int buttonPicture = 0;  // the button Windos/home/<n>.png shows the art of card picture n
};

// A picture sound that belongs to no card (a listening puzzle plays it).
struct ExtraSound {
  std::string key;    // studio/animal_sound/<key>.mp3
  std::string sound;  // as a card row's sound
};

// Whether the content has cards at all (a content folder for one kind of resource may have none).
bool hasCards(const Content& content);
std::vector<CardRow> readCardRows(const Content& content);
std::vector<CardCategory> readCardCategories(const Content& content);
std::vector<ExtraSound> readExtraSounds(const Content& content);

}  // namespace resgen
