#pragma once
// How a family finds the member row of a puzzle among its rows, each of which names its level and puzzle.

#include <stdexcept>
#include <string>
#include <vector>

namespace puzzles {

// The row of puzzle L-P; std::out_of_range, naming the family, for a puzzle that is not among them.
template <class Member>
const Member& findMember(const std::vector<Member>& rows, int level, int puzzle, const std::string& family) {
  for (const Member& m : rows) {
    if (m.level == level && m.puzzle == puzzle) return m;
  }
  throw std::out_of_range("no " + family + " puzzle " + std::to_string(level) + "-" + std::to_string(puzzle));
}

}  // namespace puzzles
