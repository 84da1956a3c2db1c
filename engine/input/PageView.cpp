#include "engine/input/PageView.h"

#include <algorithm>

#include "engine/app/ErrorBoundary.h"

namespace engine {

PageView::PageView(Size size) {
  setContentSize(size);
  setTouchEnabled(true);
}

void PageView::addPage(std::unique_ptr<Node> page) { waiting_.push_back(std::move(page)); }

void PageView::reload() {
  for (auto& p : waiting_) {
    p->setContentSize(contentSize());
    pages_.push_back(&addChild(std::move(p)));
  }
  waiting_.clear();
  current_ = 0;
  offset_ = 0;
  turn_.reset();
  stopUpdate();
  place();
}

int PageView::wrap(int index) const {
  int n = pageCount();
  return n == 0 ? 0 : ((index % n) + n) % n;
}

void PageView::place() {
  float width = contentSize().width;
  for (Node* p : pages_) p->setVisible(false);
  if (pages_.empty()) return;
  auto show = [&](int index, float x) {
    pages_[wrap(index)]->setVisible(true);
    pages_[wrap(index)]->setPosition(x, 0);
  };
  if (turn_ && turn_->incoming >= 0) {
    show(turn_->incoming, offset_ + turn_->side * width);
  } else if (pageCount() > 1 && offset_ < 0) {
    show(current_ + 1, offset_ + width);
  } else if (pageCount() > 1 && offset_ > 0) {
    show(current_ - 1, offset_ - width);
  }
  show(current_, offset_);
}

void PageView::report() {
  if (onReport) onReport(currentPage());
}

void PageView::goToPage(int page) {
  if (turn_) finishTurn();
  if (pages_.empty()) return;
  current_ = wrap(page - 1);
  offset_ = 0;
  place();
  report();
}

void PageView::goToPage(int page, Direction direction) {
  if (turn_) finishTurn();
  if (pages_.empty()) return;
  int target = wrap(page - 1);
  if (target == current_) {
    goToPage(page);
    return;
  }
  float width = contentSize().width;
  if (direction == Direction::Next) {
    startTurn(target, +1, -width);
  } else {
    startTurn(target, -1, width);
  }
}

void PageView::startTurn(int incoming, float side, float to) {
  turn_ = Turn{incoming, side, offset_, to, sceneNow()};
  onUpdate([this] { advanceTurn(); });
  place();
}

void PageView::advanceTurn() {
  if (!turn_) return;
  double t = (sceneNow() - turn_->start) / kTurnDuration;
  if (t >= 1) {
    finishTurn();
    return;
  }
  offset_ = turn_->from + (turn_->to - turn_->from) * static_cast<float>(t);
  place();
}

void PageView::finishTurn() {
  Turn turn = *turn_;
  turn_.reset();
  stopUpdate();
  offset_ = 0;
  if (turn.incoming >= 0) current_ = turn.incoming;
  place();
  if (turn.incoming >= 0) report();
}

TouchClaim PageView::touchBegan(const Touch& t) {
  if (pages_.empty()) return TouchClaim::Pass;
  if (turn_) finishTurn();
  farthest_ = 0;
  dragLastX_ = t.point.x;
  return TouchClaim::Take;
}

void PageView::touchMoved(const Touch& t) {
  farthest_ = std::max(farthest_, (t.point - t.start).length());
  if (turn_) return;
  float width = contentSize().width;
  offset_ = std::clamp(offset_ + (t.point.x - dragLastX_), -width, width);
  dragLastX_ = t.point.x;
  place();
}

void PageView::touchEnded(const Touch& t) {
  farthest_ = std::max(farthest_, (t.point - t.start).length());
  if (turn_) return;
  float width = contentSize().width;
  float swipe = t.point.x - t.start.x;
  if (farthest_ < 20) {
    offset_ = 0;
    place();
    report();
  } else if (pageCount() > 1 && swipe < -width / 6) {
    startTurn(wrap(current_ + 1), +1, -width);
  } else if (pageCount() > 1 && swipe > width / 6) {
    startTurn(wrap(current_ - 1), -1, width);
  } else {
    startTurn(-1, 0, 0);
  }
}

void PageView::touchCancelled() {
  if (turn_) return;
  startTurn(-1, 0, 0);
}

}  // namespace engine
