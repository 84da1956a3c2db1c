#pragma once
// What the member rows of the sorting drag puzzles share: frame images and the four columns of a row.

#include <string>
#include <vector>

#include "../PuzzleFrames.h"
#include "SortingDrag.h"

namespace sorting {

using puzzles::kGreen1;
using puzzles::kGreen2;
using puzzles::kWhite;
using puzzles::kWhite2;
inline const std::vector<float> kFourColumns = {-360, -120, 120, 360};

}  // namespace sorting
