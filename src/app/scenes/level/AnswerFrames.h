#pragma once
// Answer frame sets: six fixed layouts of large frames (231 x 242) that many puzzles stand their pictures on.
//  - Mode 3, 4, 6, 7, 8 or 9 adds one or two rows of white answer frames, shown, and (but for mode 8) one
//    green highlight frame per answer frame, hidden, after them; the highlight frame of answer frame i is
//    entry i + n, n being the number of answer frames.
//  - Every frame is a sprite at scale 1, rotation 0 and default drawing order, added to the node in entry
//    order, so a highlight frame is drawn over its answer frame.
//  - Any other mode adds nothing and gives an empty list.
//  - Nothing else happens: no sound, no touch, no timer, nothing kept between calls.

#include "app/scenes/level/PuzzleContext.h"

namespace level {

inline constexpr const char* kWhiteFrame = "shut/game/public/white_231x242.png";
inline constexpr const char* kWhite2Frame = "shut/game/public/white2_231x242.png";
inline constexpr const char* kGreen1Frame = "shut/game/public/green1_231x242.png";
inline constexpr const char* kGreen2Frame = "shut/game/public/green2_231x242.png";

FrameList gotoSp(engine::Node& node, int mode);  // answer frame set

}  // namespace level
