#pragma once
// SdlAlerts: alerts as the system's message box, or the engine's own dialog where there is none.
//  - Under a real display SDL_ShowMessageBox blocks until a button is pressed; a box closed without a button
//    counts as button 2. Where it fails at once (no native dialog) the engine's own modal dialog opens
//    instead, drawn over the scene and answered by a tap on one of its buttons.
//  - Either way the answer is held and delivered by the main loop on the next frame (`takeAnswer`), never
//    from inside the call that showed the alert.

#include <SDL.h>

#include <optional>

#include "engine/alert/Alerts.h"
#include "engine/platform/sdl/ModalDialog.h"

namespace engine {

class SdlAlerts : public AlertBackend {
 public:
  SdlAlerts(SDL_Window* window, Size design) : window_(window), dialog_(design) {}

  void show(const AlertSpec& spec) override;

  ModalDialog& dialog() { return dialog_; }
  void answerFromDialog(int button) { answer_ = button; }
  // The answer waiting to be delivered, once.
  std::optional<int> takeAnswer();

 private:
  SDL_Window* window_;
  ModalDialog dialog_;
  std::optional<int> answer_;
};

}  // namespace engine
