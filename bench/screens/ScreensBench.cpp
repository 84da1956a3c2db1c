// The game's own screens, drawn in a shown window (see GameWindow.h), one figure per mode:
//  - first-visit: the longest frame of each screen's first visit (its build, its first draw with its new
//    pictures): splash (its build and its frames after the process's first), home, level select, carousel,
//    card page.
//  - heavy: the heaviest screens' frame cost against a bare SDL2 loop drawing the same quads (BareReplay.h),
//    once their pictures are loaded.
//  - memory: the growth of the resident memory over a walk through every card page and all 80 puzzles, every
//    frame drawn.
//   screens_bench first-visit|heavy|memory RES
// Each prints lines "ROW|figure|goal|measured|holds" for bench/run's table.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "BareReplay.h"
#include "GameWindow.h"
#include "app/scenes/CardTables.h"
#include "app/scenes/level/LevelFrame.h"
#include "app/scenes/puzzles/linematching/LineMatching.h"
#include "config.h"

using namespace std::chrono_literals;
using bench::GameWindow;

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

void row(const std::string& figure, const std::string& goal, const std::string& measured, bool holds) {
  std::printf("ROW|%s|%s|%s|%s\n", figure.c_str(), goal.c_str(), measured.c_str(), holds ? "yes" : "NO");
  std::fflush(stdout);
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

void expectScene(GameWindow& g, const std::string& name) {
  if (g.h().sceneName() != name)
    throw std::runtime_error("the walk is on " + g.h().sceneName() + ", not " + name);
}

// From the splash to the home screen, drawing every frame.
void startAtHome(GameWindow& g) {
  g.start();
  g.run(3s);
  expectScene(g, "home1");
}

// The longest frame from a tap that asks for a screen until its fade is long over.
double visit(GameWindow& g, engine::Vec2 tap, const std::string& screen) {
  std::vector<double> costs;
  g.tap(tap, &costs);
  g.run(1.5s, &costs);
  expectScene(g, screen);
  return bench::largest(costs);
}

// --- First visits

void firstVisits(const std::filesystem::path& res) {
  GameWindow g(res);
  std::vector<double> splash{g.start()}, home;
  g.run(1s, &splash);
  g.run(2.5s, &home);
  expectScene(g, "home1");
  double levels = visit(g, {g.cx() + 156, 134}, "shut");
  g.frame([&] { g.h().key(); });
  g.run(1.5s);
  expectScene(g, "home1");
  double carousel = visit(g, {g.cx() - 156, 134}, "study1");
  double cards = visit(g, {g.cx(), 320}, "know");
  double worst = std::max({bench::largest(splash), bench::largest(home), levels, carousel, cards});
  row("first visit of a screen: its longest frame (build, first draw with its new pictures)",
      "< 16.7 ms each",
      format("splash %.1f, home %.1f, level select %.1f ms; ", bench::largest(splash), bench::largest(home),
             levels) +
          format("carousel %.1f, card page %.1f ms", carousel, cards),
      worst < kFrameBudgetMs);
}

// --- The heaviest screens against a bare loop

// Runs `play` once to load its pictures, then again with every frame's cost and drawing kept, and compares
// the engine's cost with a bare loop drawing the kept frames.
template <class Play>
void compareWithBare(GameWindow& g, const std::string& screen, Play play) {
  play();
  std::vector<double> costs;
  std::vector<engine::DrawRecord> frames;
  g.afterFrame = [&] {
    frames.emplace_back();
    g.h().engine().draw(frames.back());
  };
  play(&costs);
  g.afterFrame = nullptr;
  bench::BareReplay bare(g.renderer(), g.assets(),
                         engine::ScreenMapping(g.h().engine().designSize(), bench::kScreen));
  for (const auto& frame : frames) bare.add(frame);
  bare.run(1);
  double withEngine = bench::mean(costs), alone = bare.run(3);
  row("frame cost: " + screen + " (engine / bare SDL loop, same quads)", "<= 1.25x",
      format("%.2f ms / %.2f ms = %.2fx", withEngine, alone, withEngine / alone), withEngine <= 1.25 * alone);
}

void levelResult(GameWindow& g, std::vector<double>* costs = nullptr) {
  g.h().enter(1, 10);
  g.run(2s);
  auto& level = dynamic_cast<level::LevelFrame&>(*g.h().scene());
  g.frame([&] { g.h().dispatch([&] { level.xing_(*level.puzzleLayer().children().back()); }); });
  g.run(6s, costs);
}

void fourLinePuzzle(GameWindow& g, std::vector<double>* costs = nullptr) {
  const linematching::Member* four = nullptr;
  for (const auto& m : linematching::members()) {
    if (!four && m.pairs() == 4) four = &m;
  }
  g.h().enter(four->level, four->puzzle);
  g.run(2s);
  for (const auto& pair : four->right) {
    g.tap(four->top.at(pair.top - 1).picture.at.on(g.cx()), costs);
    g.run(0.3s, costs);
    g.tap(four->bottom.at(pair.bottom - four->pairs() - 1).picture.at.on(g.cx()), costs);
    g.run(0.3s, costs);
  }
  g.run(3s, costs);
}

void heavyScreens(const std::filesystem::path& res) {
  GameWindow g(res);
  startAtHome(g);
  compareWithBare(g, "level result with rays and flying stars",
                  [&](auto... costs) { levelResult(g, costs...); });
  compareWithBare(g, "a four-line puzzle", [&](auto... costs) { fourLinePuzzle(g, costs...); });
  g.h().dispatch([] { engine::director().replaceScene(engine::app->makeScene("home1")); });
  g.run(0.5s);
  visit(g, {g.cx() - 156, 134}, "study1");
  float direction = 1;
  compareWithBare(g, "carousel turns", [&](auto... costs) {
    for (int turn = 0; turn < 6; ++turn) {
      g.drag({g.cx(), 320}, {g.cx() - 200 * direction, 320}, costs...);
      g.run(0.6s, costs...);
    }
    direction = -direction;  // the kept pass turns back over the categories the first one loaded
  });
  visit(g, {g.cx(), 320}, "know");
  config::Anchor arrow = config::Anchor::RightArrow;
  compareWithBare(g, "card page turns", [&](auto... costs) {
    for (int turn = 0; turn < 8; ++turn) {
      g.tap(config::anchorPoint(arrow), costs...);
      g.run(0.6s, costs...);
    }
    arrow = config::Anchor::LeftArrow;
  });
}

// --- Memory over a long walk

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

void everyCardPage(GameWindow& g) {
  visit(g, {g.cx() - 156, 134}, "study1");
  for (int category = 1; category <= cards::kCategoryCount; ++category) {
    visit(g, {g.cx(), 320}, "know");
    for (int card = 0; card < cards::cardRange(config::know_int).cards; ++card) {
      g.tap(config::anchorPoint(config::Anchor::RightArrow));
      g.run(0.6s);
    }
    g.frame([&] { g.h().key(); });
    g.run(0.5s);
    expectScene(g, "study1");
    g.drag({g.cx(), 320}, {g.cx() - 200, 320});
    g.run(0.6s);
  }
}

void everyPuzzle(GameWindow& g) {
  for (int level = 1; level <= 8; ++level) {
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
      g.h().enter(level, puzzle);
      g.run(1.5s);
    }
  }
}

void memoryWalk(const std::filesystem::path& res) {
  GameWindow g(res);
  startAtHome(g);
  long start = residentKilobytes(), peak = start;
  g.afterFrame = [&] { peak = std::max(peak, residentKilobytes()); };
  everyCardPage(g);
  everyPuzzle(g);
  long end = residentKilobytes();
  row("memory growth over a walk through every card page and all 80 puzzles, every frame drawn", "<= 48 MB",
      format("peak +%.0f MB, end +%.0f MB (from %.0f MB)", (peak - start) / 1024.0, (end - start) / 1024.0,
             start / 1024.0),
      peak - start <= 48 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screens_bench first-visit|heavy|memory RES_DIR\n");
    return 2;
  }
  std::string mode = argv[1];
  std::filesystem::path res = argv[2];
  try {
    if (mode == "first-visit")
      firstVisits(res);
    else if (mode == "heavy")
      heavyScreens(res);
    else if (mode == "memory")
      memoryWalk(res);
    else
      throw std::runtime_error("no mode " + mode);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screens_bench %s: %s\n", mode.c_str(), e.what());
    return 1;
  }
  return 0;
}
