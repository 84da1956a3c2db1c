#include "FramedTapFixture.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace framedtaptest {

namespace {

// The frame images whose size their file name gives.
const std::vector<std::pair<std::string, engine::Size>> kSizedFrames = {
    {"shut/game/public/white_147x154.png", {147, 154}},  {"shut/game/public/green1_148x155.png", {148, 155}},
    {"shut/game/public/white_170x177.png", {170, 177}},  {"shut/game/public/green2_170x177.png", {170, 177}},
    {"shut/game/public/green3_231x242.png", {231, 242}},
};

bool onScreen(const engine::Rect& box, float width) { return box.right() > 0 && box.left() < width; }

}  // namespace

FramedTapFixture::FramedTapFixture(const framedtap::Member& member, engine::Size screen)
    : member_(member), lh_(screen) {
  giveImages();
  lh_.enter(member.level, member.puzzle);
  mark();
}

void FramedTapFixture::giveImages() {
  auto& assets = h().assets();
  for (const auto& [image, size] : kSizedFrames) assets.setImageSize(image, size);
  auto give = [&](const framedtap::Picture& picture, engine::Size size) {
    std::string path = framedtap::imagePath(picture.image, member_.puzzle);
    if (!path.starts_with("shut/game/public/")) assets.setImageSize(path, size);
  };
  for (const auto& choice : member_.choices) give(choice.picture, kChoiceSize);
  for (const auto& decoration : member_.decorations) give(decoration.picture, {100, 100});
  if (member_.soundButton) give(member_.soundButton->horn, {120, 120});
}

engine::Vec2 FramedTapFixture::choicePoint(int n) const {
  const auto& at = member_.verdict == framedtap::Verdict::TouchLayer
                       ? member_.ownFrames.at(static_cast<size_t>(n - 1)).at
                       : member_.choices.at(static_cast<size_t>(n - 1)).picture.at;
  return at.on(lh_.cx());
}

void FramedTapFixture::pressEvery() {
  for (int n = 1; n <= framedtap::choiceCount(member_); ++n) press(n);
}

// Times as the trace writes them, to the millisecond, so that differences are exact.
double FramedTapFixture::now() { return std::round(lh_.now() * 1000) / 1000; }

void FramedTapFixture::mark() {
  markLine_ = h().trace().size();
  markTime_ = now();
}

void FramedTapFixture::actAndMark(const std::function<void()>& action) {
  markLine_ = h().trace().size();
  action();
  markTime_ = now();
}

void FramedTapFixture::runUntil(double seconds) {
  auto frames = std::llround((seconds - sinceMark()) * engine::kFramesPerSecond);
  if (frames > 0) h().stepFrames(static_cast<int>(frames));
}

std::vector<Played> FramedTapFixture::played() {
  std::vector<Played> effects;
  const auto& trace = h().trace();
  for (size_t i = markLine_; i < trace.size(); ++i) {
    const std::string& line = trace[i];
    auto event = line.find(" effect play ");
    if (event == std::string::npos) continue;
    double at = std::stod(line.substr(2, event - 2)) - markTime_;
    std::string path = line.substr(event + 13, line.rfind(" #") - event - 13);
    effects.push_back({std::round(at * 1000) / 1000, path});
  }
  return effects;
}

bool FramedTapFixture::showsPicked(int n) {
  engine::Vec2 point = choicePoint(n);
  bool green = false, white = false;
  for (const auto& child : lh_.puzzle().children()) {
    auto image = child->imagePath().value_or("");
    if (!image.starts_with("shut/game/public/") || !child->shownInTree()) continue;
    auto box = child->worldBoundingBox();
    if (!box.contains(point) || !onScreen(box, h().designWidth())) continue;
    (image.find("/green") != std::string::npos ? green : white) = true;
  }
  return green && !white;
}

std::vector<NodeState> FramedTapFixture::puzzleState() {
  std::vector<NodeState> state;
  for (const auto& child : lh_.puzzle().children()) {
    std::optional<engine::Vec2> position;
    if (onScreen(child->worldBoundingBox(), h().designWidth())) position = child->position();
    state.push_back({child->imagePath().value_or(""), position, child->visible()});
  }
  return state;
}

}  // namespace framedtaptest
