// Window script steps as the window's own input events.
#include "app/WindowScriptPlayer.h"

#include "engine/core/WindowHost.h"

namespace app {

// Walks the frame-ordered steps with two cursors, one for input and resizing before the window's
// events are read, the other for screenshots after drawing. Each passes over the kinds the other
// handles and only moves forward, so no step acts twice. Steps at or below the given frame are
// taken, so a jump in frame numbers delays steps but loses none.
void WindowScriptPlayer::BeforeEvents(long long frame) {
  for (; next_ < script_.steps.size() && script_.steps[next_].frame <= frame; ++next_) {
    const WindowStep& step = script_.steps[next_];
    switch (step.kind) {
      case WindowStep::Kind::PointerDown:
        window_.QueuePointer(engine::WindowHost::PointerStep::Down, step.x, step.y);
        break;
      case WindowStep::Kind::PointerMove:
        window_.QueuePointer(engine::WindowHost::PointerStep::Move, step.x, step.y);
        break;
      case WindowStep::Kind::PointerUp:
        window_.QueuePointer(engine::WindowHost::PointerStep::Up, step.x, step.y);
        break;
      case WindowStep::Kind::BackKey:
        window_.QueueBackKey();
        break;
      case WindowStep::Kind::Text:
        window_.QueueText(step.path);
        break;
      case WindowStep::Kind::Resize:
        window_.Resize(step.x, step.y);
        break;
      case WindowStep::Kind::Screenshot:
        break;
    }
  }
}

// With steps "3 down", "3 screenshot" and "5 up", a call for frame 3 takes one picture and leaves
// nextShot_ at 2.
void WindowScriptPlayer::AfterDraw(long long frame, const std::function<void(const std::string&)>& screenshot) {
  for (; nextShot_ < script_.steps.size() && script_.steps[nextShot_].frame <= frame; ++nextShot_)
    if (script_.steps[nextShot_].kind == WindowStep::Kind::Screenshot) screenshot(script_.steps[nextShot_].path);
}

}  // namespace app
