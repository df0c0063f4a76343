// The shared open and close animations of every popup, and the header decoration.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Stateless: each call starts its tweens and returns. The backdrop object carries an Image (its
// colour is tweened, black at 0.4 alpha when open); a non-modal panel carries a CanvasGroup. A
// popup counts as open while its panel is active: the hide calls deactivate the objects only when
// their tweens end. No call stops tweens already running on the same objects. A missing backdrop
// image or panel group is skipped rather than dereferenced.
class PopUpAnimations {
 public:
  // Backdrop to 0.4 over 0.5 s; panel from scale 0.8 and alpha 0 to 1 and 1 over 0.25 s.
  static void ShowPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp);
  // The reverse; the panel is deactivated after 0.25 s, the backdrop after 0.5 s.
  static void HidePopUpAnim(engine::GameObject* fade, engine::GameObject* popUp);
  // Backdrop to 0.4 over 0.6 s; the panel drops from local y 1250 to -40 (0.4 s) and settles at 0 (0.2 s).
  static void ShowModalPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp);
  // Backdrop out over 0.6 s; the panel dips to -40 (0.2 s) and leaves to 1250 (0.4 s); both deactivated.
  static void HideModalPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp);
  // Endless: the light spins 25° every 0.5 s; the icon pulses to 1.2 and back once every 4.5 s.
  static void HeadIconAnimation(engine::Transform* light, engine::Transform* icon);

  PopUpAnimations() = delete;
};
