#include "Process.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace resgen {

namespace {

std::vector<char*> argvOf(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Starts one program with the given standard input, output and error descriptors; returns its pid or -1.
// Every other descriptor of ours is close-on-exec.
pid_t spawn(const Command& command, int in, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  posix_spawn_file_actions_adddup2(&actions, err, 2);
  auto argv = argvOf(command);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string drain(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  return text;
}

int waitFor(pid_t pid) {
  if (pid < 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  void closeRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

int openNull() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

}  // namespace

RunResult runCommand(const Command& command) {
  Pipe output;
  int null = openNull();
  pid_t pid = spawn(command, null, output.write, output.write);
  close(null);
  output.closeWrite();
  RunResult result;
  result.output = drain(output.read);
  result.status = waitFor(pid);
  return result;
}

RunResult runPipeline(const Command& first, const Command& second) {
  Pipe link, output;
  int null = openNull();
  // The first program's data goes down the link; both programs' messages go to the output pipe.
  pid_t a = spawn(first, null, link.write, output.write);
  close(null);
  link.closeWrite();
  pid_t b = spawn(second, link.read, output.write, output.write);
  link.closeRead();
  output.closeWrite();
  RunResult result;
  result.output = drain(output.read);
  int statusA = waitFor(a);
  int statusB = waitFor(b);
  result.status = statusA != 0 ? statusA : statusB;
  return result;
}

void requireSuccess(const Command& command, const RunResult& result) {
  if (result.status == 0) return;
  throw std::runtime_error(describe(command) + " failed (status " + std::to_string(result.status) + ")" +
                           (result.output.empty() ? "" : ": " + result.output));
}

std::string describe(const Command& command) {
  std::string text;
  for (const std::string& word : command) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace resgen
