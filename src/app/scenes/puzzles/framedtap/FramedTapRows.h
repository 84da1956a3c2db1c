#pragma once
// What the member rows of the framed tap choice puzzles share: frame images, frame layouts and the points of
// the choices on them.

#include <string>
#include <vector>

#include "FramedTap.h"

namespace framedtap {

using puzzles::kGreen1;
using puzzles::kGreen2;
using puzzles::kGreen3;
using puzzles::kWhite;
using puzzles::kWhite2;

using puzzles::kFivePointPoints;
using puzzles::kFivePoints;
using puzzles::kFourSquare;
using puzzles::kFourSquarePoints;

// The answer frame set of four in a row, as made.
inline const FrameSet kRowOfFour{.mode = 4, .highlightAfter = 4};
inline const std::vector<At> kOnRowOfFour = {{-365, 325}, {-125, 325}, {115, 325}, {355, 325}};

inline std::vector<Choice> choicesAt(const std::vector<std::string>& images, const std::vector<At>& points,
                                     float scale = 1) {
  std::vector<Choice> choices;
  for (Picture& picture : puzzles::picturesAt(images, points, scale)) choices.push_back({std::move(picture)});
  return choices;
}

using puzzles::numbered;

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
