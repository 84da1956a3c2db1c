#include "engine/platform/sdl/SdlAlerts.h"

namespace engine {

void SdlAlerts::show(const AlertSpec& spec) {
  const SDL_MessageBoxButtonData buttons[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, spec.button1.c_str()},
      {0, 2, spec.button2.c_str()},
  };
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION, window_, spec.title.c_str(), spec.message.c_str(), 2, buttons, nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) == 0) {
    answer_ = pressed == 1 ? 1 : 2;  // closed without a button: "no"
    return;
  }
  dialog_.open(spec);
}

std::optional<int> SdlAlerts::takeAnswer() {
  auto answer = answer_;
  answer_.reset();
  return answer;
}

}  // namespace engine
