// Alerts: one at a time, answered once through the callback with 1 or 2 (anything but 1 counts as 2).

#include "EngineTest.h"

namespace enginetest {
namespace {

class AlertTest : public EngineTest {
 protected:
  void ask(const std::string& title = "退出") {
    engine.alerts().show({title, "确定要退出吗？", "YES", "NO"}, [this](int b) { answers.push_back(b); });
  }
  std::vector<int> answers;
};

struct AnswerCase {
  int given;
  int delivered;
};

class AlertAnswer : public AlertTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AlertAnswer, IsButtonOneOrElseButtonTwo) {
  ask();
  engine.alerts().answer(GetParam().given);
  EXPECT_EQ(answers, (std::vector<int>{GetParam().delivered}));
  EXPECT_EQ(events().back(), "alert answer " + std::to_string(GetParam().delivered));
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertAnswer,
                         ::testing::Values(AnswerCase{1, 1}, AnswerCase{2, 2}, AnswerCase{0, 2},
                                           AnswerCase{3, 2}, AnswerCase{-1, 2}));

TEST_F(AlertTest, ShowsOneAtATimeAndTheCallbackRunsOnce) {
  ask("first");
  ask("second");
  ASSERT_EQ(alertBackend.shown.size(), 1u);
  EXPECT_EQ(alertBackend.shown[0].title, "first");
  engine.alerts().answer(1);
  engine.alerts().answer(2);
  EXPECT_EQ(answers, (std::vector<int>{1}));
  EXPECT_FALSE(engine.alerts().open());
}

TEST_F(AlertTest, AnAnswerWithNoAlertOpenDoesNothing) {
  engine.alerts().answer(1);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(events(), (std::vector<std::string>{"scene TestScene"}));
}

TEST_F(AlertTest, ACallbackMayOpenTheNextAlert) {
  engine.alerts().show({"a", "m", "YES", "NO"}, [this](int) { ask("next"); });
  engine.alerts().answer(1);
  EXPECT_TRUE(engine.alerts().open());
  EXPECT_EQ(alertBackend.shown.back().title, "next");
}

TEST_F(AlertTest, OpeningAndAnsweringAreTraced) {
  ask();
  engine.alerts().answer(2);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"scene TestScene", "alert open 退出 | 确定要退出吗？ | YES | NO",
                                      "alert answer 2"}));
}

}  // namespace
}  // namespace enginetest
