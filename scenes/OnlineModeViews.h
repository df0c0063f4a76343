// The main menu's online modes: the mode selection, the pin popups and the invitation creator.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// Puts the mode selection, the invitation creator and the three pin popups (choose, create, join)
// on the network menu's canvas: the popups' panels under `panels` (the network menu's panels, which
// the panel check walks) and their backdrops beneath them.
void BuildOnlineModes(engine::Runtime& runtime, engine::GameObject& canvas, engine::GameObject& panels);

// The invitation receiver's prefab, made by the start-up scene once the menu is up.
void RegisterInvitationHandler(engine::Runtime& runtime);

}  // namespace scenes
