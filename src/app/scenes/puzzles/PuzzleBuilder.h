#pragma once
// How the tap and line families build a puzzle: a fresh puzzle node from the level, the board that judges
// it (which the touch handlers and callbacks on the puzzle's nodes share, so it lives as long as they do),
// then the family's builder, which adds the member's pictures to the node in the family's order.

#include <memory>
#include <utility>

#include "PuzzlePoints.h"
#include "app/scenes/level/PuzzleContext.h"
#include "engine/app/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace puzzles {

// What every family's builder starts from: the member, the level, the puzzle node and its board, and the
// screen's centre that the member's points are written from.
template <class Member, class Board>
class PuzzleBuilder {
 public:
  PuzzleBuilder(const Member& member, level::PuzzleContext& level, engine::Node& puzzle,
                std::shared_ptr<Board> board)
      : member_(member),
        level_(level),
        puzzle_(puzzle),
        board_(std::move(board)),
        cx_(engine::designWidth() / 2) {}

 protected:
  // The picture as a node of kind T in the puzzle node.
  template <class T = engine::Sprite>
  T& add(const Picture& picture) {
    return addPicture<T>(puzzle_, picture, level_.currentPuzzle(), cx_);
  }

  const Member& member_;
  level::PuzzleContext& level_;
  engine::Node& puzzle_;
  std::shared_ptr<Board> board_;
  const float cx_;
};

// Builds the member's puzzle in the level: a board made from the member, the level, the puzzle node and
// `boardArguments`, filled by a Builder made from the member, the level, the node and the board.
template <class Builder, class Board, class Member, class... BoardArguments>
std::shared_ptr<Board> buildPuzzle(const Member& member, level::PuzzleContext& level,
                                   BoardArguments&&... boardArguments) {
  engine::Node& puzzle = level.makePuzzleNode();
  auto board =
      std::make_shared<Board>(member, level, puzzle, std::forward<BoardArguments>(boardArguments)...);
  Builder(member, level, puzzle, board).build();
  return board;
}

}  // namespace puzzles
