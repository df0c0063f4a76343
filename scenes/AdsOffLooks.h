// How advert controls look while the profile says adverts are off.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace scenes {

// The button is locked and its image and label shown at half their alpha while adverts are off
// (looked at once, as the button starts).
void LockWhileAdsOff(engine::Button& button);

// The result screen's video offer: the button locks as above, and a play mark at `markAt` in
// `panel` says the button plays an advert; while the panel shows, adverts off hide the mark and
// the button takes `offX` in its place (back to where it stands when they come on again).
void AddAdsOffLook(engine::GameObject& panel, engine::Button& video, engine::Vec2 markAt, float offX);

}  // namespace scenes
