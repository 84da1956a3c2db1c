#pragma once
// The level's answer frame set as a puzzle rearranges it, shared by the families that stand their pictures
// on it.
//  - The set is built in the puzzle node; the member's hidden entries are hidden, every entry takes the
//    set's scale, then each listed entry is moved and rescaled.
//  - Answer frame i pairs with entry i + `highlightAfter`, its highlight frame.

#include <optional>
#include <string>
#include <vector>

#include "PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"

namespace puzzles {

inline const std::string kWhite = "shut/game/public/white_231x242.png";
inline const std::string kWhite2 = "shut/game/public/white2_231x242.png";
inline const std::string kGreen1 = "shut/game/public/green1_231x242.png";
inline const std::string kGreen2 = "shut/game/public/green2_231x242.png";
inline const std::string kGreen3 = "shut/game/public/green3_231x242.png";

// A set entry moved or rescaled after the set is built; an unset value keeps the entry's own.
struct EntryMove {
  int entry;
  std::optional<float> dx = std::nullopt;
  std::optional<float> y = std::nullopt;
  std::optional<float> scale = std::nullopt;
};

// Frames from the level's answer frame set of `mode`, rearranged.
struct FrameSet {
  int mode;
  int highlightAfter;  // the highlight frame of answer frame i is entry i + highlightAfter
  std::vector<int> hidden = {};
  std::vector<EntryMove> moves = {};
  float scale = 1;  // of every entry, before the moves
};

// An answer frame and the highlight frame that takes its place while its picture is picked.
struct FramePair {
  engine::Node* answer = nullptr;
  engine::Node* highlight = nullptr;
};

// Builds the set into `puzzle` and rearranges it; the pairs by answer frame number - 1.
std::vector<FramePair> placeFrameSet(level::PuzzleContext& level, engine::Node& puzzle, const FrameSet& set,
                                     float cx);

// The highlight frame in the answer frame's place (picked), or the answer frame back.
inline void showPicked(const FramePair& pair, bool picked) {
  pair.answer->setVisible(!picked);
  pair.highlight->setVisible(picked);
}

// Four frames in a square on the right: the answer frame set of six with its last two hidden.
inline const std::vector<EntryMove> kIntoSquare = {{1, 1},      {7, 1},      {2, 290}, {8, 290},
                                                   {3, 1, 142}, {9, 1, 142}, {4, 290}, {10, 290}};
inline const FrameSet kFourSquare{.mode = 6, .highlightAfter = 6, .hidden = {5, 6}, .moves = kIntoSquare};
// Pictures 5 to the left of and 5 above the four frames of the square.
inline const std::vector<At> kFourSquarePoints = {{-4, 417.96f}, {285, 417.96f}, {-4, 147}, {285, 147.96f}};

// Five frames: the four corners and the centre.
inline const std::vector<EntryMove> kIntoFivePoints = {{5, 290}, {11, 290}, {2, {}, 280}, {8, {}, 280}};
inline const FrameSet kFivePoints{.mode = 6, .highlightAfter = 6, .hidden = {6}, .moves = kIntoFivePoints};
// Pictures 5 to the left of and 5 above the five frames.
inline const std::vector<At> kFivePointPoints = {
    {-285, 417.96f}, {-4, 285}, {285, 417.96f}, {-285, 147.96f}, {285, 147.96f}};

}  // namespace puzzles
