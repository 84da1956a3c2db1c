#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/app/ErrorBoundary.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::vector<std::unique_ptr<Node>>& removedNodes() {
  static std::vector<std::unique_ptr<Node>> removed;
  return removed;
}

std::uint64_t nextInsertion = 0;

float lerp(float a, float b, float t) { return t >= 1 ? b : a + (b - a) * t; }

}  // namespace

Node::Node() = default;
Node::~Node() = default;

void Node::collectRemoved() {
  // Destroying a node may remove others (their destructors run game code rarely, but be safe): loop.
  while (!removedNodes().empty()) {
    auto batch = std::move(removedNodes());
    removedNodes().clear();
    batch.clear();
  }
}

void Node::adopt(std::unique_ptr<Node> child, int localZ) {
  if (!child || child->parent_) return;
  child->parent_ = this;
  child->localZ_ = localZ;
  child->insertion_ = nextInsertion++;
  Node* raw = child.get();
  children_.push_back(std::move(child));
  if (scene_) raw->attachTo(scene_);
}

void Node::removeFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  detach();
  removedNodes().push_back(std::move(self));
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::destroyChildren() {
  // Taken out first: a child's destructor may reach its siblings.
  auto doomed = std::move(children_);
  children_.clear();
  for (auto& c : doomed) {
    c->parent_ = nullptr;
    c->detach();
  }
  doomed.clear();
}

std::vector<Node*> Node::childrenInDrawOrder() const {
  std::vector<Node*> order;
  order.reserve(children_.size());
  for (const auto& c : children_) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
    return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->insertion_ < b->insertion_;
  });
  return order;
}

void Node::attachTo(Scene* scene) {
  scene_ = scene;
  life_ = std::make_shared<int>(0);
  startWaitingTimers();
  startWaitingActions(scene->now());
  for (auto& c : children_) c->attachTo(scene);
}

void Node::detach() {
  scene_ = nullptr;
  life_.reset();
  waitingTimers_.clear();
  update_ = nullptr;
  for (auto& a : actions_) a.reset();
  for (auto& c : children_) c->detach();
}

void Node::startWaitingTimers() {
  auto waiting = std::move(waitingTimers_);
  waitingTimers_.clear();
  for (auto& [delay, callback] : waiting) after(delay, std::move(callback));
}

// --- Geometry

Affine Node::localTransform() const {
  Vec2 anchorPoint{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  return Affine::translate(position_) * Affine::rotateClockwise(rotation_) * Affine::scale(scaleX_, scaleY_) *
         Affine::translate({-anchorPoint.x, -anchorPoint.y});
}

Affine Node::worldTransform() const {
  Affine m = localTransform();
  for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Rect Node::boundingBox() const {
  float w = contentSize_.width * scaleX_, h = contentSize_.height * scaleY_;
  float x = position_.x - anchor_.x * w, y = position_.y - anchor_.y * h;
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  return {x, y, w, h};
}

Rect Node::worldBoundingBox() const {
  if (!parent_) return boundingBox();
  return transformRect(parent_->worldTransform(), boundingBox()).bounds();
}

bool Node::shownInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

// --- Touch

namespace {
bool anyShownDescendantHolds(const Node& node, Vec2 world) {
  for (const auto& c : node.children()) {
    if (!c->visible()) continue;
    if (!c->contentSize().empty() && c->worldBoundingBox().contains(world)) return true;
    if (anyShownDescendantHolds(*c, world)) return true;
  }
  return false;
}
}  // namespace

bool Node::hitTest(Vec2 world) const {
  if (!contentSize_.empty() && worldBoundingBox().contains(world)) return true;
  bool container = kind() == NodeKind::Node || kind() == NodeKind::Layer;
  return container && anyShownDescendantHolds(*this, world);
}

TouchClaim Node::touchBegan(const Touch& t) { return onTouchBegan ? onTouchBegan(t) : TouchClaim::Pass; }
void Node::touchMoved(const Touch& t) {
  if (onTouchMoved) onTouchMoved(t);
}
void Node::touchEnded(const Touch& t) {
  if (onTouchEnded) onTouchEnded(t);
}
void Node::touchCancelled() {
  if (onTouchCancelled) onTouchCancelled();
}

// --- Timers and updates

Micros Node::sceneNow() const { return scene_ ? scene_->now() : Micros{0}; }

void Node::after(Seconds delay, std::function<void()> callback) {
  if (!scene_) {
    waitingTimers_.emplace_back(delay, std::move(callback));
    return;
  }
  scene_->scheduler().schedule(scene_->now() + toMicros(delay), life_, std::move(callback));
}

void Node::onUpdate(std::function<void()> update) { update_ = std::move(update); }
void Node::stopUpdate() { update_ = nullptr; }

void Node::runUpdate() {
  if (!update_) return;
  auto keep = update_;  // the update may replace or stop itself
  guarded([&] { keep(); });
}

// --- Actions

AnimatedProperty propertyOf(const Action& action) {
  struct Visitor {
    AnimatedProperty operator()(const ScaleTo&) const { return AnimatedProperty::Scale; }
    AnimatedProperty operator()(const RotateTo&) const { return AnimatedProperty::Rotation; }
    AnimatedProperty operator()(const MoveTo&) const { return AnimatedProperty::Position; }
    AnimatedProperty operator()(const FadeOut&) const { return AnimatedProperty::Opacity; }
    AnimatedProperty operator()(const Blink&) const { return AnimatedProperty::Visibility; }
  };
  return std::visit(Visitor{}, action);
}

namespace {
constexpr Micros kNotStarted{-1};
}

void Node::run(const Action& action) {
  auto& slot = actions_[static_cast<size_t>(propertyOf(action))];
  if (slot) {
    // The action it replaces first catches up with the clock, so one that is due to end now lands on its
    // target before the new one takes over (a second turn started as the first ends).
    if (scene_) advanceAction(*slot, scene_->now());
    if (std::holds_alternative<Blink>(slot->action)) visible_ = slot->fromVisible;
  }
  RunningAction running{action, scene_ ? scene_->now() : kNotStarted};
  switch (propertyOf(action)) {
    case AnimatedProperty::Scale:
      running.fromA = scaleX_, running.fromB = scaleY_;
      break;
    case AnimatedProperty::Rotation:
      running.fromA = rotation_;
      break;
    case AnimatedProperty::Position:
      running.fromA = position_.x, running.fromB = position_.y;
      break;
    case AnimatedProperty::Opacity:
      running.fromA = static_cast<float>(opacity_);
      break;
    case AnimatedProperty::Visibility:
      running.fromVisible = visible_;
      break;
    case AnimatedProperty::Count:
      break;
  }
  slot = running;
}

void Node::stopActions() {
  for (auto& slot : actions_) {
    if (slot && std::holds_alternative<Blink>(slot->action)) visible_ = slot->fromVisible;
    slot.reset();
  }
}

bool Node::hasActions() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a.has_value(); });
}

void Node::startWaitingActions(Micros now) {
  for (auto& slot : actions_) {
    if (slot && slot->start == kNotStarted) slot->start = now;
  }
}

void Node::stepActions(Micros now) {
  for (auto& slot : actions_) {
    if (slot && advanceAction(*slot, now)) slot.reset();
  }
}

bool Node::advanceAction(RunningAction& a, Micros now) {
  if (a.start == kNotStarted) a.start = now;
  Seconds elapsed = now - a.start;
  bool done = false;
  auto progress = [&](Seconds duration) {
    double t = duration.count() <= 0 ? 1.0 : elapsed / duration;
    done = t >= 1.0;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
  };
  if (auto* s = std::get_if<ScaleTo>(&a.action)) {
    float t = progress(s->duration);
    scaleX_ = lerp(a.fromA, s->scale, t), scaleY_ = lerp(a.fromB, s->scale, t);
  } else if (auto* r = std::get_if<RotateTo>(&a.action)) {
    rotation_ = lerp(a.fromA, r->degrees, progress(r->duration));
  } else if (auto* m = std::get_if<MoveTo>(&a.action)) {
    float t = progress(m->duration);
    position_ = {lerp(a.fromA, m->target.x, t), lerp(a.fromB, m->target.y, t)};
  } else if (auto* f = std::get_if<FadeOut>(&a.action)) {
    opacity_ = static_cast<int>(std::lround(lerp(a.fromA, 0.f, progress(f->duration))));
  } else if (auto* b = std::get_if<Blink>(&a.action)) {
    float t = progress(b->duration);
    stepBlink(*b, a, t, done);
  }
  return done;
}

void Node::stepBlink(const Blink& blink, const RunningAction& a, float t, bool done) {
  if (done || blink.times <= 0) {
    visible_ = a.fromVisible;
    return;
  }
  double cycle = t * blink.times;
  visible_ = (cycle - std::floor(cycle)) >= 0.5;  // hidden in the first half of each cycle
}

}  // namespace engine
