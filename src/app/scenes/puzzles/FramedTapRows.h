#pragma once
// What the member rows of the framed tap choice puzzles share: frame images, frame layouts and the points of
// the choices on them.

#include <string>
#include <vector>

#include "FramedTap.h"

namespace framedtap {

inline const std::string kWhite = "shut/game/public/white_231x242.png";
inline const std::string kWhite2 = "shut/game/public/white2_231x242.png";
inline const std::string kGreen1 = "shut/game/public/green1_231x242.png";
inline const std::string kGreen2 = "shut/game/public/green2_231x242.png";
inline const std::string kGreen3 = "shut/game/public/green3_231x242.png";

// Four frames in a square on the right: the answer frame set of six with its last two hidden.
inline const std::vector<EntryMove> kIntoSquare = {{1, 1},      {7, 1},      {2, 290}, {8, 290},
                                                   {3, 1, 142}, {9, 1, 142}, {4, 290}, {10, 290}};
inline const FrameSet kFourSquare{.mode = 6, .highlightAfter = 6, .hidden = {5, 6}, .moves = kIntoSquare};
inline const std::vector<At> kFourSquarePoints = {{-4, 417.96f}, {285, 417.96f}, {-4, 147}, {285, 147.96f}};

// Five frames: the four corners and the centre.
inline const std::vector<EntryMove> kIntoFivePoints = {{5, 290}, {11, 290}, {2, {}, 280}, {8, {}, 280}};
inline const FrameSet kFivePoints{.mode = 6, .highlightAfter = 6, .hidden = {6}, .moves = kIntoFivePoints};
inline const std::vector<At> kFivePointPoints = {
    {-285, 417.96f}, {-4, 285}, {285, 417.96f}, {-285, 147.96f}, {285, 147.96f}};

// The answer frame set of four in a row, as made.
inline const FrameSet kRowOfFour{.mode = 4, .highlightAfter = 4};
inline const std::vector<At> kOnRowOfFour = {{-365, 325}, {-125, 325}, {115, 325}, {355, 325}};

inline std::vector<Choice> choicesAt(const std::vector<std::string>& images, const std::vector<At>& points,
                                     float scale = 1) {
  std::vector<Choice> choices;
  for (size_t i = 0; i < images.size(); ++i) choices.push_back({{images[i], points.at(i), scale}});
  return choices;
}

// "prefix1.png" .. "prefixN.png"
inline std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> images;
  for (int i = 1; i <= count; ++i) images.push_back(prefix + std::to_string(i) + ".png");
  return images;
}

inline std::vector<OwnFrame> ownFrames(const std::string& answer, const std::string& highlight,
                                       const std::vector<At>& points, float scale = 1) {
  std::vector<OwnFrame> frames;
  for (const At& at : points) frames.push_back({answer, highlight, at, std::nullopt, scale});
  return frames;
}

// Three frames in a row, for 2-2, 2-9 and 6-1.
inline const std::vector<At> kRowOfThree = {{-280, 320}, {6, 320}, {284, 320}};

// 2-2 and 6-1 show the same three vehicles.
Member threeVehicles(int level, int puzzle, int right);

std::vector<Member> membersOfLevelsOneToFour();
std::vector<Member> membersOfLevelsFiveToEight();

}  // namespace framedtap
