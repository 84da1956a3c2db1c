#pragma once
// SdlAlerts: alerts as the engine's own dialog inside the game's window, or as the system's message box where
// that box can write Chinese.
//  - The system's box draws with the system's own CJK-capable fonts only on Android, iOS, Windows and macOS;
//    there it is used. Everywhere else (X11, Wayland, any other system, no display at all) its title and
//    message could come out as garbage, so the engine's own modal dialog opens instead, drawn over the scene
//    with the game's CJK font and answered by a tap on one of its buttons.
//  - No key answers a question: the system's box has no Enter or Escape default, and the own dialog takes no
//    keys. A system box closed without a button counts as button 2.
//  - The system's box blocks until it is answered; where it cannot be shown at all the own dialog opens.
//  - Either way the answer is held and delivered by the main loop on the next frame (`takeAnswer`), never
//    from inside the call that showed the alert.

#include <SDL.h>

#include <optional>
#include <string_view>

#include "engine/alert/Alerts.h"
#include "engine/platform/sdl/ModalDialog.h"

namespace engine {

enum class AlertStyle { SystemBox, OwnDialog };

// How questions are asked on a system with this SDL platform name and video driver.
AlertStyle alertStyleFor(std::string_view platform, std::string_view videoDriver);
// How they are asked on the system the game runs on (SDL's video must be started).
AlertStyle runningAlertStyle();

class SdlAlerts : public AlertBackend {
 public:
  SdlAlerts(SDL_Window* window, Size design, AlertStyle style = runningAlertStyle())
      : window_(window), dialog_(design), style_(style) {}

  void show(const AlertSpec& spec) override;

  ModalDialog& dialog() { return dialog_; }
  void answerFromDialog(int button) { answer_ = button; }
  // The answer waiting to be delivered, once.
  std::optional<int> takeAnswer();
  bool answerWaiting() const { return answer_.has_value(); }

 private:
  // False when the system has no box to show.
  bool showSystemBox(const AlertSpec& spec);

  SDL_Window* window_;
  ModalDialog dialog_;
  AlertStyle style_;
  std::optional<int> answer_;
};

}  // namespace engine
