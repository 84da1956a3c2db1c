// The shared controls across screens: the speaker toggle, the exit question, the back key where it does
// nothing, and the error report of a failing handler.

#include <algorithm>

#include "ShellTest.h"
#include "engine/app/Engine.h"
#include "engine/app/ErrorBoundary.h"

namespace shelltest {
namespace {

TEST_F(ShellTest, TheSpeakerToggleShowsTheButtonOfTheMusicSwitch) {
  reachLevelSelect();
  float x = h.designWidth() - 50;
  EXPECT_EQ(speakerOn()->position(), (engine::Vec2{x, 48}));
  EXPECT_EQ(speakerOff()->position(), (engine::Vec2{x, -48}));
  h.tap(speakerOn());
  EXPECT_FALSE(config::horn_true);
  EXPECT_EQ(speakerOn()->position().y, -48);
  EXPECT_EQ(speakerOff()->position().y, 48);
}

TEST_F(ShellTest, MusicSwitchedOffStaysPausedAcrossScreensUntilASpeakerOffButtonIsTapped) {
  reachLevelSelect();
  std::uint64_t music = config::bg_sound.id;
  h.tap(speakerOn());
  EXPECT_TRUE(h.sound().sound(music)->paused);
  h.tap(h.find({.image = "shut/frame2.png"}));  // into level 1
  pass();
  EXPECT_EQ(speakerOff()->position().y, 48);
  h.key();  // back to the level-select screen
  pass();
  h.key();  // and home, which has no toggle
  pass();
  EXPECT_TRUE(h.sound().sound(music)->paused);
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  pass();
  h.clearTrace();
  h.tap(speakerOff());
  EXPECT_EQ(events(), std::vector<std::string>{"music resume"});  // the same music, not started again
  EXPECT_TRUE(h.sound().audible(music));
  EXPECT_TRUE(config::horn_true);
}

TEST_F(ShellTest, TheBackKeyDoesNothingOnTheSplashOrTheHomeScreen) {
  startGame();
  h.key();
  pass(1s);
  EXPECT_EQ(h.sceneName(), "MainScene");
  pass(2s);
  h.clearTrace();
  h.key();
  pass(3s);
  EXPECT_EQ(h.sceneName(), "home1");
  EXPECT_TRUE(events().empty());
}

TEST_F(ShellTest, TheHomeButtonsClickAndFadeToTheirScreens) {
  reachHome();
  h.clearLog();
  h.tap(h.find({.image = "Windos/home/stage1.png"}));
  EXPECT_EQ(h.logLines().front(), "跳到学习页面");
  EXPECT_TRUE(h.traced("scene study1 fade 0.8"));
  pass();
  h.dispatch([] { engine::app->enterScene("home1"); });
  h.clearLog();
  h.clearTrace();
  h.tap(h.find({.image = "Windos/home/game2.png"}));
  EXPECT_TRUE(isClick(events().at(0)));
  EXPECT_EQ(h.logLines().front(), "跳到游戏页面");
  EXPECT_TRUE(h.traced("scene shut fade 0.8"));
}

// --- The exit question, on every screen that has an exit button

class ExitQuestion : public ShellTest, public ::testing::WithParamInterface<const char*> {
 public:
  ExitQuestion() {
    reachHome();
    h.dispatch([] { engine::app->enterScene(GetParam()); });
    pass(0.1s);
    h.scene()->after(1s, [this] { timerRan = true; });
    effect = engine::audio().playEffect("studio/anjian.wav").id;
    h.clearTrace();
    h.tap(exitButton());
  }
  bool timerRan = false;
  std::uint64_t effect = 0;
};

TEST_P(ExitQuestion, PausesTheScreenAndItsEffectsButNotTheMusic) {
  ASSERT_TRUE(h.alertOpen());
  EXPECT_EQ(h.alert().title, "是否退出Zindarou");
  EXPECT_EQ(h.alert().message, "小朋友你真要退出Zindarou吗 ?");
  EXPECT_EQ(h.alert().button1, "YES");
  EXPECT_EQ(h.alert().button2, "NO");
  EXPECT_TRUE(h.scene()->paused());
  EXPECT_TRUE(h.sound().sound(effect)->paused);
  EXPECT_TRUE(h.sound().audible(config::bg_sound.id));
  pass(5s);
  EXPECT_FALSE(timerRan);
}

TEST_P(ExitQuestion, NoResumesTheScreenTimersAndEffectsThenClicks) {
  pass(5s);
  h.clearTrace();
  h.answerAlert(2);
  std::vector<std::string> e = events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1], "effect resume-all");
  EXPECT_TRUE(isClick(e[2]));
  EXPECT_FALSE(h.scene()->paused());
  EXPECT_TRUE(h.sound().audible(effect));
  pass(0.95s);
  EXPECT_FALSE(timerRan);  // only the frame of the tap had passed when the question froze it
  pass(0.05s);
  EXPECT_TRUE(timerRan);
}

TEST_P(ExitQuestion, YesEndsTheProcessAndSavesNothing) {
  config::game_xint[1].flag = true;
  std::string before = fileBytes();
  h.answerAlert(1);
  EXPECT_TRUE(h.engine().exitRequested());
  EXPECT_EQ(fileBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Shell, ExitQuestion, ::testing::Values("home1", "shut", "game1", "study1", "know"));

// --- The error report

TEST_F(ShellTest, AnErrorInAButtonHandlerIsReportedInFourItemsAndLaterTapsStillWork) {
  errorsExpected = true;
  reachHome();
  auto scene = std::make_unique<engine::Scene>("home1");
  auto& button = scene->add<engine::Button>("shut/quit.png");
  button.setPosition(300, 300);
  int taps = 0;
  button.onClick = [&taps](engine::Vec2) {
    ++taps;
    throw engine::Error("boom " + std::to_string(taps));
  };
  h.show(std::move(scene));
  h.clearLog();
  h.tap(300, 300);
  const std::string rule(40, '-');
  const auto& log = h.logLines();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[0], rule);
  EXPECT_EQ(log[1], "CPP ERROR: boom 1");
  EXPECT_EQ(log[2], "");
  EXPECT_NE(log[3], rule);  // at least one line of the stack trace
  EXPECT_EQ(log.back(), rule);
  h.clearLog();
  h.tap(300, 300);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(h.logLines().at(1), "CPP ERROR: boom 2");
}

TEST_F(ShellTest, AnErrorWithoutAStackTraceSaysSo) {
  errorsExpected = true;
  reachHome();
  h.clearLog();
  h.dispatch([] { throw std::runtime_error("plain"); });
  EXPECT_EQ(h.logLines(), (std::vector<std::string>{std::string(40, '-'), "CPP ERROR: plain", "",
                                                    "(no stack trace)", std::string(40, '-')}));
}

// --- The back button and the back key, screen by screen: which of them stop the effects and click, and where
// they lead.

struct BackCase {
  const char* screen;
  bool button;          // the back button, else the back key
  bool stopsAndClicks;  // stops all effects and plays the click sound first
  const char* leadsTo;  // the trace of the scene change
};

class BackAction : public ShellTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackAction, StopsAndClicksOnlyWhereItShouldAndLeadsBack) {
  const BackCase& c = GetParam();
  reachHome();
  h.dispatch([&] { engine::app->enterScene(c.screen); });
  pass(0.1s);
  h.clearTrace();
  if (c.button) {
    h.tap(backButton());
  } else {
    h.key();
  }
  std::vector<std::string> e;
  for (const auto& event : events()) {
    if (event.rfind("effect", 0) == 0 || event.rfind("scene", 0) == 0) e.push_back(event);
  }
  ASSERT_FALSE(e.empty());
  if (c.stopsAndClicks) {
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[0], "effect stop-all");
    EXPECT_TRUE(isClick(e[1]));
  } else {
    EXPECT_EQ(std::count_if(e.begin(), e.end(), isClick), 0);
  }
  EXPECT_EQ(e.back(), c.leadsTo);
}

INSTANTIATE_TEST_SUITE_P(Shell, BackAction,
                         ::testing::Values(BackCase{"shut", true, true, "scene home1 fade 0.8"},
                                           BackCase{"shut", false, false, "scene home1 fade 0.8"},
                                           BackCase{"game1", true, true, "scene shut fade 0.8"},
                                           BackCase{"game1", false, false, "scene shut fade 0.8"},
                                           BackCase{"study1", true, true, "scene home1"},
                                           BackCase{"study1", false, false, "scene home1"},
                                           BackCase{"know", true, true, "scene study1"},
                                           BackCase{"know", false, false, "scene study1"}),
                         [](const auto& info) {
                           return std::string(info.param.screen) + (info.param.button ? "Button" : "Key");
                         });

}  // namespace
}  // namespace shelltest
