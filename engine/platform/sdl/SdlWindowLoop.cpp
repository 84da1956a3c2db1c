#include "engine/platform/sdl/SdlWindowLoop.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/app/QuietFrames.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

namespace {
constexpr int kDefaultWidth = 1136;
constexpr int kDefaultHeight = static_cast<int>(kDesignHeight);  // one pixel a design unit
constexpr int kMostFramesPerLoop = 4;     // after a stall, step a few frames and then go on from now
constexpr Uint64 kLongestSleepMs = 1000;  // an idle screen still wakes once a second to keep the clock
}  // namespace

WindowLoop::~WindowLoop() {
  app_.reset();
  engine_.reset();
  presenter_.reset();
  canvas_.reset();
  alerts_.reset();
  audio_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool WindowLoop::openWindow() {
  int w = options_.size ? static_cast<int>(options_.size->width) : kDefaultWidth;
  int h = options_.size ? static_cast<int>(options_.size->height) : kDefaultHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Zindarou", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (window_)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::fprintf(stderr, "zindarou: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

void WindowLoop::openEngine() {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  Size pixels{static_cast<float>(pw), static_cast<float>(ph)};
  Size design = designSizeFor(pixels);
  mapping_ = ScreenMapping(design, pixels);
  int face = 0;
  if (auto font = systemDialogFont(face); !font.empty()) {
    assets_.registerFont(ModalDialog::kFontName, font.string(), face);
  }
  audio_ = std::make_unique<SdlAudio>();
  alerts_ = std::make_unique<SdlAlerts>(window_, design);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_);
  canvas_->setMapping(mapping_);
  presenter_ = std::make_unique<FramePresenter>(renderer_, *canvas_);
  engine_ = std::make_unique<Engine>(Platform{&assets_, audio_.get(), alerts_.get(), design});
  engine_->resources().setRoot(*options_.res);
  if (options_.trace) {
    trace_.open(*options_.trace);
    engine_->trace().setSink([this](const std::string& line) { trace_ << line << '\n' << std::flush; });
  }
}

bool WindowLoop::open() {
  if (!openWindow()) return false;
  openEngine();
  return true;
}

int WindowLoop::run(const StartFunction& start) {
  engine_->dispatch([&] { app_ = start(); });
  nextFrame_ = SDL_GetPerformanceCounter();
  while (running()) {
    pollEvents();
    audio_->update();  // sounds decoded meanwhile start now
    deliverAnswer();
    if (!running()) break;
    if (background_) {
      SDL_WaitEventTimeout(nullptr, 100);
      nextFrame_ = SDL_GetPerformanceCounter();
      continue;
    }
    stepDueFrames();
    if (!running()) break;
    drawFrame();
    if (presenter_->anyShown()) audio_->open();  // once the first frame is on screen: opening takes ~100 ms
    waitForNextFrame();
  }
  return 0;
}

void WindowLoop::pollEvents() {
  SDL_Event e;
  while (running() && SDL_PollEvent(&e)) handle(e);
}

void WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      goToBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      comeToForeground();
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
      handleKey(e.key);
      break;
    default:
      handlePointer(e);
      break;
  }
}

void WindowLoop::handlePointer(const SDL_Event& e) {
  const auto& b = e.button;
  const auto& f = e.tfinger;
  bool leftButton = b.which != SDL_TOUCH_MOUSEID && b.button == SDL_BUTTON_LEFT;
  Vec2 finger{f.x * mapping_.pixels.width, f.y * mapping_.pixels.height};
  Pointer fingerPointer{false, f.fingerId};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (leftButton) pointerDown({}, windowToPixels(b.x, b.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointerMove({}, windowToPixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (leftButton) pointerUp({}, windowToPixels(b.x, b.y));
      break;
    case SDL_FINGERDOWN:
      pointerDown(fingerPointer, finger);
      break;
    case SDL_FINGERMOTION:
      pointerMove(fingerPointer, finger);
      break;
    case SDL_FINGERUP:
      pointerUp(fingerPointer, finger);
      break;
    default:
      break;
  }
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      updateMapping();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      goToBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      comeToForeground();
      break;
    default:
      break;
  }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  if (e.keysym.sym == SDLK_ESCAPE || e.keysym.sym == SDLK_AC_BACK) engine_->key(Key::Back);
}

Vec2 WindowLoop::windowToPixels(int x, int y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  return {static_cast<float>(x) * mapping_.pixels.width / static_cast<float>(ww),
          static_cast<float>(y) * mapping_.pixels.height / static_cast<float>(wh)};
}

void WindowLoop::pointerDown(Pointer p, Vec2 pixel) {
  if (pointer_) return;  // single touch
  pointer_ = p;
  Vec2 point = mapping_.toDesign(pixel);
  if (alerts_->dialog().isOpen()) {
    alerts_->dialog().touchDown(point);
    return;
  }
  engine_->touchDown(point);
}

void WindowLoop::pointerMove(Pointer p, Vec2 pixel) {
  if (pointer_ != p) return;
  if (!alerts_->dialog().isOpen()) engine_->touchMove(mapping_.toDesign(pixel));
}

void WindowLoop::pointerUp(Pointer p, Vec2 pixel) {
  if (pointer_ != p) return;
  pointer_.reset();
  Vec2 point = mapping_.toDesign(pixel);
  if (alerts_->dialog().isOpen()) {
    if (auto answer = alerts_->dialog().touchUp(point)) alerts_->answerFromDialog(*answer);
    engine_->touchCancel();  // a touch that began on the scene before the dialog opened is not handled
    return;
  }
  engine_->touchUp(point);
}

void WindowLoop::updateMapping() {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  mapping_ = ScreenMapping(engine_->designSize(), {static_cast<float>(pw), static_cast<float>(ph)});
  canvas_->setMapping(mapping_);
  redraw_ = true;
}

void WindowLoop::goToBackground() {
  if (background_) return;
  background_ = true;
  engine_->enterBackground();
}

void WindowLoop::comeToForeground() {
  if (!background_) return;
  background_ = false;
  redraw_ = true;
  engine_->enterForeground();
}

void WindowLoop::deliverAnswer() {
  if (auto answer = alerts_->takeAnswer()) engine_->dispatch([&] { engine_->alerts().answer(*answer); });
}

void WindowLoop::stepDueFrames() {
  const Uint64 frame = SDL_GetPerformanceFrequency() / kFramesPerSecond;
  Uint64 now = SDL_GetPerformanceCounter();
  for (int i = 0; i < kMostFramesPerLoop && now >= nextFrame_ && running(); ++i) {
    engine_->step();
    nextFrame_ += frame;
  }
  if (now >= nextFrame_) nextFrame_ = now + frame;  // fell behind: go on from now, do not race to catch up
}

void WindowLoop::drawFrame() {
  DrawRecord& frame = presenter_->record();
  engine_->draw(frame);
  alerts_->dialog().draw(frame, assets_);
  if (presenter_->show(redraw_) != FramePresenter::Shown::Waiting) redraw_ = false;
}

void WindowLoop::waitForNextFrame() {
  if (!redraw_ && !presenter_->waiting() && !alerts_->answerWaiting()) {
    if (auto quiet = quietFrames(*engine_); quiet != 0) return sleepThroughQuietFrames(quiet);
  }
  Uint64 now = SDL_GetPerformanceCounter();
  if (now >= nextFrame_) return;
  Uint64 ms = (nextFrame_ - now) * 1000 / SDL_GetPerformanceFrequency();
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

// The screen shows what it should and the coming frames change nothing: wait for input until the first
// frame that does something is due, then step the quiet frames whose time has come, so that the game's
// clock keeps up with the wall's and input is handled in the frame it came in.
void WindowLoop::sleepThroughQuietFrames(std::optional<std::int64_t> quiet) {
  const Uint64 perSecond = SDL_GetPerformanceFrequency(), frame = perSecond / kFramesPerSecond;
  Uint64 now = SDL_GetPerformanceCounter();
  Uint64 busy = quiet ? nextFrame_ + static_cast<Uint64>(*quiet) * frame : std::numeric_limits<Uint64>::max();
  Uint64 ms = busy > now ? std::min((busy - now) * 1000 / perSecond, kLongestSleepMs) : 0;
  if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  now = SDL_GetPerformanceCounter();
  for (std::int64_t i = 0; (!quiet || i < *quiet) && now >= nextFrame_ && running(); ++i) {
    engine_->step();
    nextFrame_ += frame;
  }
}

}  // namespace engine
