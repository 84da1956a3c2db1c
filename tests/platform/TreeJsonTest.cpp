// The `tree` format: one object per node with world position and box, nulls for what a node lacks.

#include <gtest/gtest.h>

#include "engine/input/Button.h"
#include "engine/platform/headless/TestHarness.h"
#include "engine/platform/headless/TreeJson.h"
#include "engine/scene/Label.h"
#include "engine/scene/Line.h"
#include "engine/scene/Sprite.h"

using engine::TestHarness;

TEST(TreeJson, GivesEveryFieldInOrderWithWorldPositionAndBox) {
  TestHarness h;
  h.assets().setImageSize("shut/1.png", {20, 10});
  auto scene = std::make_unique<engine::Scene>("shut");
  auto& holder = scene->add<engine::Node>();
  holder.setPosition(100, 50);
  holder.setScale(2);
  auto& tile = holder.add<engine::Sprite>("shut/1.png");
  tile.setPosition(10, 5);
  tile.setTag("a");
  tile.setGlobalZ(3);
  tile.setTouchEnabled(true);
  h.show(std::move(scene));

  auto tree = engine::treeJson(*h.scene());
  std::vector<std::string> keys;
  for (auto& [key, value] : tree.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"kind", "tag", "image", "text", "pos", "scale", "rotation", "opacity",
                                      "visible", "z", "globalZ", "box", "touch", "children"}));
  auto node = tree["children"][0];
  EXPECT_EQ(node["kind"], "node");
  EXPECT_TRUE(node["tag"].is_null());
  EXPECT_TRUE(node["image"].is_null());
  EXPECT_TRUE(node["text"].is_null());
  auto sprite = node["children"][0];
  EXPECT_EQ(sprite["kind"], "sprite");
  EXPECT_EQ(sprite["tag"], "a");
  EXPECT_EQ(sprite["image"], "shut/1.png");
  EXPECT_EQ(sprite["pos"], nlohmann::ordered_json({120, 60}));  // 100 + 2 x 10, 50 + 2 x 5
  EXPECT_EQ(sprite["box"], nlohmann::ordered_json({100, 50, 40, 20}));
  EXPECT_EQ(sprite["scale"], nlohmann::ordered_json({1, 1}));
  EXPECT_EQ(sprite["globalZ"], 3);
  EXPECT_EQ(sprite["touch"], true);
  EXPECT_EQ(sprite["children"], nlohmann::ordered_json::array());
}

TEST(TreeJson, NamesEveryKindAndGivesTextsOfLabelsAndButtons) {
  TestHarness h;
  h.assets().setImageSize("b.png", {10, 10});
  auto scene = std::make_unique<engine::Scene>("know");
  scene->add<engine::Label>(engine::FontSpec{"Georgia", 20}, "ni hao");
  auto& button = scene->add<engine::Button>("b.png");
  button.setLabel(engine::ButtonState::Normal, {"Georgia", 20}, "pin yin");
  scene->add<engine::Line>(engine::Vec2{0, 0}, engine::Vec2{5, 5}, engine::Color{}, 2.f);
  scene->add<engine::Layer>();
  h.show(std::move(scene));
  auto children = engine::treeJson(*h.scene())["children"];
  EXPECT_EQ(children[0]["kind"], "label");
  EXPECT_EQ(children[0]["text"], "ni hao");
  EXPECT_EQ(children[1]["kind"], "button");
  EXPECT_EQ(children[1]["image"], "b.png");
  EXPECT_EQ(children[1]["text"], "pin yin");
  EXPECT_EQ(children[2]["kind"], "line");
  EXPECT_EQ(children[3]["kind"], "layer");
  for (auto kind : {engine::NodeKind::Scene, engine::NodeKind::Clip, engine::NodeKind::PageView})
    EXPECT_FALSE(engine::kindName(kind).empty());
  EXPECT_EQ(engine::kindName(engine::NodeKind::PageView), "pageview");
}
