// resgen: builds the game's resource tree from content/.
//   resgen --content DIR --out DIR [--state FILE] [--jobs N] [--force]
//          [--contact-sheet FILE.png [--only PREFIX]... [--cell PIXELS]]
// Prints one line: how many files it wrote and how many were up to date. Exits 1 when any job failed.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "Build.h"
#include "ContactSheet.h"
#include "Pictures.h"
#include "Text.h"

namespace {

struct Arguments {
  resgen::BuildOptions build;
  std::filesystem::path contactSheet;
  std::vector<std::string> only;
  int cell = 220;
};

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "resgen: " << why << "\n"
            << "usage: resgen --content DIR --out DIR [--state FILE] [--jobs N] [--force]\n"
            << "              [--contact-sheet FILE.png [--only PREFIX]... [--cell PIXELS]]\n";
  std::exit(2);
}

Arguments parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(word + " needs a value");
      return argv[++i];
    };
    if (word == "--content")
      a.build.content = value();
    else if (word == "--out")
      a.build.out = value();
    else if (word == "--state")
      a.build.state = value();
    else if (word == "--jobs")
      a.build.threads = std::max(1, std::stoi(value()));
    else if (word == "--force")
      a.build.force = true;
    else if (word == "--contact-sheet")
      a.contactSheet = value();
    else if (word == "--only")
      a.only.push_back(value());
    else if (word == "--cell")
      a.cell = std::max(40, std::stoi(value()));
    else
      usage("unknown argument " + word);
  }
  if (a.build.content.empty() || a.build.out.empty()) usage("--content and --out are needed");
  return a;
}

std::vector<std::string> sheetPaths(const Arguments& a, const resgen::Content& content) {
  resgen::PictureLibrary library(content);
  std::vector<std::string> chosen;
  for (const std::string& path : library.paths()) {
    if (!library.recipe(path).value("output", true)) continue;
    bool wanted = a.only.empty();
    for (const std::string& prefix : a.only) wanted = wanted || path.rfind(prefix, 0) == 0;
    if (wanted) chosen.push_back(path);
  }
  return chosen;
}

int run(const Arguments& a) {
  resgen::BuildReport report = resgen::build(a.build);
  for (const std::string& failure : report.failures) std::cerr << "resgen: failed: " << failure << "\n";
  std::cout << "resgen: " << report.filesWritten << " files written (" << report.jobsRun << " jobs), "
            << report.upToDate << " jobs up to date, " << report.filesRemoved << " stale files removed"
            << std::endl;
  if (!report.failures.empty()) return 1;
  if (!a.contactSheet.empty()) {
    resgen::Content content = resgen::loadContent(a.build.content);
    resgen::writeContactSheet(a.build.out, sheetPaths(a, content), a.contactSheet, resgen::Faces(content),
                              a.cell);
    std::cout << "resgen: contact sheet " << a.contactSheet.string() << std::endl;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments = parse(argc, argv);
  if (TTF_Init() != 0) {
    std::cerr << "resgen: cannot start SDL_ttf: " << TTF_GetError() << "\n";
    return 1;
  }
  int status = 1;
  try {
    status = run(arguments);
  } catch (const std::exception& error) {
    std::cerr << "resgen: " << error.what() << "\n";
  }
  resgen::closeFonts();
  TTF_Quit();
  SDL_Quit();
  return status;
}
