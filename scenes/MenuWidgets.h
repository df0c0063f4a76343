// Building blocks of the menu scenes: canvases, localised labels, animated buttons, popups.
#pragma once

#include <string>

#include "platform/local/PlaceholderWidgets.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace scenes {

using platform::Placement;

// A root canvas object (1280 × 720 reference) drawn above lower sorting orders.
engine::GameObject* MakeCanvasObject(engine::Runtime& runtime, const std::string& name, int sortingOrder,
                                     engine::GameObject* parent = nullptr);
// A label showing text `textId` of the text table; `fallback` stands until the table is published.
engine::Text* LocalisedLabel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                             const std::string& textId, const std::string& fallback, int fontSize,
                             engine::Color color, bool bold = false);
// Makes an existing label follow text `textId`.
void Localise(engine::Text* label, const std::string& textId);
// A button with a localised label (none for an empty `textId`: `fallback` stands) and the menus'
// feedback (wobble on hover, squash and click sound).
engine::Button* MenuButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& sprite, const std::string& textId, const std::string& fallback,
                           int fontSize = 30);
// A popup's two parts under `parent`: a full-screen backdrop (an image) and a panel (popup_panel
// with a canvas group); both start hidden.
struct PopupParts {
  engine::GameObject* fade = nullptr;
  engine::GameObject* panel = nullptr;
};
PopupParts MakePopup(engine::GameObject& parent, const std::string& name, engine::Vec2 panelSize);

}  // namespace scenes
