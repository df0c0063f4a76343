// SDL events to engine input events.
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {
using Type = InputEvent::Type;
// Letters and digits all come out as Key::Other; the characters themselves arrive through
// SDL_TEXTINPUT.
Key KeyOf(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
  return code == SDLK_BACKSPACE ? Key::Backspace : Key::Other;
}
}  // namespace

// The handler keeps this pointer, so the object must stay where it was built. What Handle returns
// is not used here.
SdlInput::SdlInput(SdlWindow& window, Input& input) : window_(window), input_(input) {
  events_ = window_.events().Subscribe([this](const SDL_Event& e) { Handle(e); });
}

Vec2 SdlInput::FingerToScreen(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.window(), &w, &h);
  // Touch positions run from 0 to 1 across the window: x = 0.5 in a window 1280 wide gives lx =
  // 640. Without a renderer that window position goes to ToScreenPoint as it is.
  float lx = x * static_cast<float>(w), ly = y * static_cast<float>(h);
  if (SDL_Renderer* r = window_.renderer())
    SDL_RenderWindowToLogical(r, static_cast<int>(lx), static_cast<int>(ly), &lx, &ly);
  return window_.ToScreenPoint(lx, ly);
}

bool SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      // Under capture, hovering is swallowed, but a drag that began before the capture goes on
      // moving.
      if (Captured() && !pressed_) return true;
      input_.Push(InputEvent::Pointer(
          Type::PointerMove, window_.ToScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A press swallowed here leaves pressed_ false, so the next check swallows its release too
      // and the input module never gets a release without its press.
      if (down && Captured()) return true;
      if (!down && !pressed_) return true;
      pressed_ = down;
      const Vec2 p = window_.ToScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_.Push(InputEvent::Pointer(down ? Type::PointerDown : Type::PointerUp, p));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      const Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown
                        : e.type == SDL_FINGERUP ? Type::PointerUp
                                                 : Type::PointerMove;
      if (type == Type::PointerDown && Captured()) return true;
      // Movement leaves pressed_ alone; only a finger going down or up changes it.
      if (type != Type::PointerMove) pressed_ = type == Type::PointerDown;
      input_.Push(InputEvent::Pointer(type, FingerToScreen(e.tfinger.x, e.tfinger.y), PointerSource::Touch,
                                      static_cast<std::int64_t>(e.tfinger.fingerId)));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      input_.Push(InputEvent::KeyEvent(e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, KeyOf(e.key.keysym.sym)));
      return true;
    case SDL_TEXTINPUT:
      // SDL hands over null-terminated UTF-8, so one typed character may be several bytes.
      input_.Push(InputEvent::Typed(e.text.text));
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !input_.pointerHeld()) return false;
      // Off the screen: nothing is under it, so the forced release is no tap.
      input_.Push(InputEvent::Pointer(Type::PointerCancel, {-10000, -10000}));
      // If the button's release still arrives after the cancel, the pressed_ check drops it, so
      // the press does not end twice.
      pressed_ = false;
      return true;
    default:
      return false;
  }
}

}  // namespace engine
