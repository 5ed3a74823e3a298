#pragma once
// AppLifecycle: the window going to the background and coming back, as a phone's app would.
//
// Minimising the window (or the system's "did enter background") calls `on_background` once — the
// front end hands it to the game as "ApplicationDidEnterBackground" — and the game then gets one
// more frame, in which the notice is delivered, before it stops stepping. Restoring or showing the
// window (or "did enter foreground") resumes it. Repeated notices in either state change nothing.
//
//   AppLifecycle life([&services] { services.entered_background(); });
//   life.handle(event);                    // for each SDL event
//   if (life.paused()) wait; else { step(); life.frame_stepped(); }
#include <functional>

#include <SDL.h>

namespace app::sdl {

class AppLifecycle {
 public:
  explicit AppLifecycle(std::function<void()> on_background) : on_background_(std::move(on_background)) {}

  enum class Change { None, WentToBackground, CameBack };
  // Takes the lifecycle events among SDL's.
  Change handle(const SDL_Event& event);
  // The game has stepped a frame (so a pending notice has been delivered).
  void frame_stepped() { notice_delivered_ = true; }
  bool in_background() const { return backgrounded_; }
  // In the background with the notice delivered: the game should not step.
  bool paused() const { return backgrounded_ && notice_delivered_; }

 private:
  std::function<void()> on_background_;
  bool backgrounded_ = false;
  bool notice_delivered_ = true;
};

}  // namespace app::sdl
