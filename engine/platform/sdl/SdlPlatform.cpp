#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/SdlAlerts.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/platform/sdl/SdlWindowLoop.h"

namespace engine {

std::filesystem::path userDataFolder() {
  char* path = SDL_GetPrefPath("zindarou", "zindarou");
  if (!path) return ".";
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

std::filesystem::path systemDialogFont(int& faceIndex) {
  struct Candidate {
    const char* path;
    int face;
  };
  static const Candidate candidates[] = {
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},  // face 2: Simplified Chinese
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
  };
  std::error_code ec;
  for (const auto& c : candidates) {
    if (std::filesystem::is_regular_file(c.path, ec)) {
      faceIndex = c.face;
      return c.path;
    }
  }
  return {};
}

int runWindowed(const Options& options, const StartFunction& start) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, the mouse as the mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zindarou: cannot start the video: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  {
    WindowLoop loop(options);
    if (loop.open()) status = loop.run(start);
  }
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace engine
