#pragma once
// The controls most screens repeat: speaker toggle, back button and back key, exit button with its exit
// question, and the click sound. Each screen builds its own copies in its constructor; what differs per
// screen (the back target, the sound steps, a level's prompt voice) is handed in.

#include <functional>

#include "engine/input/Button.h"
#include "engine/scene/Scene.h"

namespace controls {

inline constexpr const char* kClickSound = "studio/anjian.wav";
void playClick();

// The speaker-on and speaker-off buttons, both built at (right - 50, -48); the one that matches the music
// switch then stands at y 48. Tapping one flips the switch, swaps their heights and pauses or resumes the
// music.
struct SpeakerToggle {
  engine::Button* on = nullptr;   // shown while the music plays
  engine::Button* off = nullptr;  // shown while it is paused
};
SpeakerToggle addSpeakerToggle(engine::Scene& scene);

// The back button at the third anchor point; `onTap` runs the screen's own steps.
engine::Button& addBackButton(engine::Scene& scene, std::function<void()> onTap);

// Switches key events on and runs `onBack` on the back key.
void setBackKey(engine::Scene& scene, std::function<void()> onBack);

// The exit button at the fifth anchor point: a tap pauses the scene and the sound effects and asks the exit
// question; "YES" ends the process, "NO" resumes the scene and the effects and plays the click sound.
// A level scene hooks its prompt voice in: `beforePause` runs first on the tap, `beforeResume` first on "NO".
struct ExitHooks {
  std::function<void()> beforePause;
  std::function<void()> beforeResume;
};
engine::Button& addExitButton(engine::Scene& scene, ExitHooks hooks = {});

// Wraps an alert's answer so that it runs only while `scene` is still the running scene: an answer that
// arrives after the scene was left does nothing.
std::function<void(int button)> whileRunning(engine::Scene& scene, std::function<void(int button)> answer);

}  // namespace controls
