// What brings a player back to the main menu, as scene objects: the gifts and the daily reward,
// the quests, the fortune wheel and the dated events.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "scenes/MenuWidgets.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Runtime;
class Text;
}  // namespace engine
class ModalWindowCtrl;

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
// The icon of an item id ("money", the six weapons; a trophy for anything else).
const char* ItemSprite(const std::string& id);
engine::Text* Centred(engine::Text* text);
// Lets every tap through the graphics below `go` (their buttons set their own again).
void SeeThrough(engine::GameObject& go);
// A popup with a blue header and its title.
PopupParts TitledPopup(engine::GameObject& root, const std::string& name, engine::Vec2 size, const char* titleId,
                       const char* fallback);
// A modal window with a line of text and an OK button that closes it.
ModalWindowCtrl* Notice(engine::GameObject& root, const std::string& name, const char* textId, const char* fallback);
// A light bar that sweeps across a menu button, clipped to it, with its start and end marks.
struct Sweep {
  engine::RectTransform* light = nullptr;
  engine::RectTransform* start = nullptr;
  engine::RectTransform* end = nullptr;
};
Sweep ButtonSweep(engine::GameObject& button, const std::string& name);
void BuildRewardViews(engine::Runtime& runtime, engine::GameObject& canvas);
void BuildQuestViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildWheelViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildHolidayViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
void BuildBirthdayViews(engine::Runtime& runtime, engine::GameObject& canvas, engine::Button& openButton);
}  // namespace meta_views

}  // namespace scenes
