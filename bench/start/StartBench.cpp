// Cold start to the first frame shown: the game against the bare program, started one after the other,
// several times each; prints "ROW|..." lines with the medians (see bench/run).
//   start_bench ROUNDS SHIM GAME RES_DIR DATA_DIR BARE
// SHIM is the FirstFrame library; each program is started with it preloaded and ends at its first present.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long monotonicNow() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts the program with the shim preloaded; the milliseconds until its first frame, or -1.
double timeToFirstFrame(const std::string& shim, std::vector<std::string> command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  long long start = monotonicNow();
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);  // the game's log lines
    setenv("LD_PRELOAD", shim.c_str(), 1);
    setenv("FIRST_FRAME_FD", std::to_string(pipeFds[1]).c_str(), 1);
    std::vector<char*> argv;
    for (auto& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char line[64] = {};
  ssize_t n = read(pipeFds[0], line, sizeof line - 1);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (n <= 0) return -1;
  return (std::atoll(line) - start) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: start_bench ROUNDS SHIM GAME RES_DIR DATA_DIR BARE\n");
    return 2;
  }
  int rounds = std::max(1, std::atoi(argv[1]));
  std::string shim = argv[2], game = argv[3], res = argv[4], data = argv[5], bare = argv[6];
  std::vector<double> games, bares;
  for (int i = 0; i < rounds; ++i) {
    bares.push_back(timeToFirstFrame(shim, {bare, res}));
    games.push_back(timeToFirstFrame(shim, {game, "--res", res, "--data", data}));
  }
  double g = median(games), b = median(bares);
  if (g < 0 || b < 0) {
    std::fprintf(stderr, "start_bench: a program ended before its first frame\n");
    return 1;
  }
  std::printf(
      "ROW|cold start to the first frame (game / bare SDL showing Logo.png)|<= 1.15x|%.0f ms / %.0f ms = "
      "%.2fx|%s\n",
      g, b, g / b, g <= 1.15 * b ? "yes" : "NO");
  return 0;
}
