// The battle's pause button and its exit confirmation.
#pragma once

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine
class GameSettingsSystem;

namespace scenes {

// The pause button in the top-right corner of the battle canvas opens the exit confirmation, a
// modal window that pauses the battle while it is open: "Resume" closes it, "Main menu" leaves the
// battle. Returns the pause button.
engine::Button* BuildBattleMenu(engine::Runtime& runtime, engine::GameObject* canvas, GameSettingsSystem& settings);

}  // namespace scenes
