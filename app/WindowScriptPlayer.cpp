// Window script steps as SDL events.
#include "app/WindowScriptPlayer.h"

#include <SDL.h>

#include "engine/sdl/SdlWindow.h"

namespace app {

namespace {

void PushPointer(SDL_Window* window, const WindowStep& step) {
  SDL_Event e{};
  const Uint32 id = SDL_GetWindowID(window);
  if (step.kind == WindowStep::Kind::PointerMove) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = step.x;
    e.motion.y = step.y;
  } else {
    const bool down = step.kind == WindowStep::Kind::PointerDown;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = step.x;
    e.button.y = step.y;
  }
  SDL_PushEvent(&e);
}

void PushBackKey(SDL_Window* window) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
  }
}

}  // namespace

void WindowScriptPlayer::BeforeEvents(long long frame) {
  for (; next_ < script_.steps.size() && script_.steps[next_].frame <= frame; ++next_) {
    const WindowStep& step = script_.steps[next_];
    switch (step.kind) {
      case WindowStep::Kind::PointerDown:
      case WindowStep::Kind::PointerMove:
      case WindowStep::Kind::PointerUp:
        PushPointer(window_.window(), step);
        break;
      case WindowStep::Kind::BackKey:
        PushBackKey(window_.window());
        break;
      case WindowStep::Kind::Resize:
        SDL_SetWindowSize(window_.window(), step.x, step.y);
        break;
      case WindowStep::Kind::Screenshot:
        break;
    }
  }
}

void WindowScriptPlayer::AfterDraw(long long frame, const std::function<void(const std::string&)>& screenshot) {
  for (; nextShot_ < script_.steps.size() && script_.steps[nextShot_].frame <= frame; ++nextShot_)
    if (script_.steps[nextShot_].kind == WindowStep::Kind::Screenshot) screenshot(script_.steps[nextShot_].path);
}

}  // namespace app
