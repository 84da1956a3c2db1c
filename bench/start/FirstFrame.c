// Preloaded into a program under test (LD_PRELOAD): at the program's first SDL_RenderPresent, after the real
// one, writes the CLOCK_MONOTONIC time in nanoseconds to the file descriptor named by FIRST_FRAME_FD and
// ends the process at once. Used by start_bench to time a cold start to the first frame shown.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*real)(SDL_Renderer*);
  void* found = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  memcpy(&real, &found, sizeof real);  // a function's address as dlsym gives it
  real(renderer);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd = getenv("FIRST_FRAME_FD");
  if (fd) {
    char line[64];
    int n = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(atoi(fd), line, (size_t)n) != n) _exit(3);
  }
  _exit(0);
}
