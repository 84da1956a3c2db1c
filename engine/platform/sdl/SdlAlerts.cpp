#include "engine/platform/sdl/SdlAlerts.h"

#include <array>

namespace engine {

AlertStyle alertStyleFor(std::string_view platform, std::string_view videoDriver) {
  // With no display to show a box on (tests, headless runs) there is only the own dialog.
  if (videoDriver == "offscreen" || videoDriver == "dummy") return AlertStyle::OwnDialog;
  constexpr std::array<std::string_view, 5> kBoxesThatWriteChinese = {"Android", "iOS", "Windows", "Mac OS X",
                                                                      "macOS"};
  for (std::string_view name : kBoxesThatWriteChinese) {
    if (platform == name) return AlertStyle::SystemBox;
  }
  return AlertStyle::OwnDialog;
}

AlertStyle runningAlertStyle() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return alertStyleFor(SDL_GetPlatform(), driver ? driver : "");
}

void SdlAlerts::show(const AlertSpec& spec) {
  if (style_ == AlertStyle::SystemBox && showSystemBox(spec)) return;
  dialog_.open(spec);
}

bool SdlAlerts::showSystemBox(const AlertSpec& spec) {
  const SDL_MessageBoxButtonData buttons[2] = {
      {0, 1, spec.button1.c_str()},  // no Return or Escape default: only a deliberate press answers
      {0, 2, spec.button2.c_str()},
  };
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION, window_, spec.title.c_str(), spec.message.c_str(), 2, buttons, nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
  answer_ = pressed == 1 ? 1 : 2;  // closed without a button: "no"
  return true;
}

std::optional<int> SdlAlerts::takeAnswer() {
  auto answer = answer_;
  answer_.reset();
  return answer;
}

}  // namespace engine
