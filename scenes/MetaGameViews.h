// What brings a player back to the main menu, as scene objects: the gifts and the daily reward,
// the quests, the fortune wheel and the dated events.
#pragma once

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// Builds the popups on canvases of their own above the menu (below the shop) and their buttons on
// `menuCanvas`: a column at the right edge (quests, wheel, and the holiday and birthday buttons,
// which show only inside their windows). The run's reward service is made once and kept across
// scene loads; each build hands it this menu's daily, version and offline popups.
void BuildMetaGameViews(engine::Runtime& runtime, engine::GameObject& menuCanvas);

namespace meta_views {
// The pieces the two halves of the builder share.
engine::GameObject* MetaCanvas(engine::Runtime& runtime);
// A square button of the right-hand column: an icon over a short caption, slot 0 at the top.
engine::Button* SideButton(engine::GameObject& menuCanvas, const char* name, int slot, const char* iconSprite,
                           const char* textId, const char* fallback);
void BuildRewardViews(engine::Runtime& runtime, engine::GameObject& canvas);
void BuildQuestViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildWheelViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildHolidayViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildBirthdayViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
}  // namespace meta_views

}  // namespace scenes
