#include "PuzzleFrames.h"

namespace puzzles {

std::vector<FramePair> placeFrameSet(level::PuzzleContext& level, engine::Node& puzzle, const FrameSet& set,
                                     float cx) {
  level::FrameList entries = level.gotoSp(puzzle, set.mode);
  for (int hidden : set.hidden) entries(hidden).setVisible(false);
  for (int i = 1; i <= entries.size(); ++i) entries(i).setScale(set.scale);
  for (const EntryMove& move : set.moves) {
    engine::Node& entry = entries(move.entry);
    if (move.dx) entry.setPositionX(cx + *move.dx);
    if (move.y) entry.setPositionY(*move.y);
    if (move.scale) entry.setScale(*move.scale);
  }
  std::vector<FramePair> pairs;
  for (int i = 1; i + set.highlightAfter <= entries.size(); ++i) {
    pairs.push_back({&entries(i), &entries(i + set.highlightAfter)});
  }
  return pairs;
}

}  // namespace puzzles
