// The desktop build's exchange of store items for coins, in the main menu.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// Under the menu canvas, left of the shop button: "SteamExchangeButton", which opens the exchange
// popup ("SteamExchangePanel" on a canvas of its own, with the rows "SteamItem1".."SteamItem3",
// their buttons "SteamExchangeItem1".."3" and "SteamExchangeClose").
void BuildExchangeViews(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace scenes
