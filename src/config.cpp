#include "config.h"

#include <stdexcept>

#include "engine/app/ErrorBoundary.h"

namespace config {

// The progress file is obfuscated with these, not secured: anyone with the program can read it.
const std::string kCipherKey = "qmxf";
const std::string kSaveKey = "7305";

ProgressRecord defaultRecord() {
  ProgressRecord record(9, ProgressPair{false, 0});
  record[0].flag = true;
  return record;
}

ProgressRecord game_xint = defaultRecord();
int game_int = 0;
int game_int_shut = 1;
bool horn_true = true;
engine::SoundHandle bg_sound;
std::vector<engine::Vec2> image_postion;
int know_int = 1;
int know_int1 = 1, know_int2 = 1, know_int3 = 1, know_int4 = 1, know_int5 = 1, know_int6 = 1, know_int7 = 1,
    know_int8 = 1, know_int9 = 1, know_int10 = 1, know_int11 = 1, know_int12 = 1;

engine::Vec2 anchorPoint(Anchor anchor) {
  const int entry = static_cast<int>(anchor);
  if (entry > static_cast<int>(image_postion.size())) {
    throw engine::Error("control anchor point " + std::to_string(entry) + " is not set");
  }
  return image_postion[entry - 1];
}

const engine::ButtonImages image_left{"Windos/home/left1.png", "Windos/home/left2.png",
                                      "Windos/home/left.png"};
const engine::ButtonImages images_right{"Windos/home/right1.png", "Windos/home/right2.png",
                                        "Windos/home/right1.png"};
const engine::ButtonImages images_page_up{"Windos/home/page_up1.png", "Windos/home/page_up2.png",
                                          "Windos/home/page_up1.png"};
const engine::ButtonImages images_horn{"Windos/home/horn1.png", "Windos/home/horn1.png",
                                       "Windos/home/horn1.png"};
const engine::ButtonImages images_horn2{"Windos/home/horn3.png", "Windos/home/horn3.png",
                                        "Windos/home/horn3.png"};

#include "prompt_tables.inc"

const PromptTable& promptTable(int level) {
  static const PromptTable* const tables[] = {&game_title1, &game_title2, &game_title3, &game_title4,
                                              &game_title5, &game_title6, &game_title7, &game_title8};
  if (level < 1 || level > 8) throw std::out_of_range("no prompt table for level " + std::to_string(level));
  return *tables[level - 1];
}

void resetGlobals() {
  game_xint = defaultRecord();
  game_int = 0;
  game_int_shut = 1;
  horn_true = true;
  bg_sound = {};
  image_postion.clear();
  know_int = 1;
  for (int* card : {&know_int1, &know_int2, &know_int3, &know_int4, &know_int5, &know_int6, &know_int7,
                    &know_int8, &know_int9, &know_int10, &know_int11, &know_int12}) {
    *card = 1;
  }
}

}  // namespace config
