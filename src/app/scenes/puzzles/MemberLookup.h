#pragma once
// How a family finds the member row of a puzzle among its rows, each of which names its level and puzzle,
// and joins rows written in two files.

#include <stdexcept>
#include <string>
#include <utility>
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

// The rows of a family whose table is written in two halves, levels 1 to 4 and levels 5 to 8.
template <class Member>
std::vector<Member> joinedRows(std::vector<Member> first, std::vector<Member> second) {
  for (Member& m : second) first.push_back(std::move(m));
  return first;
}

}  // namespace puzzles
