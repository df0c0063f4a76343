// Building blocks of the local services' on-screen placeholders (adverts, the purchase panel).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

// Where an element sits in its parent: anchors and pivot as fractions, size and offset in canvas
// units (1280 × 720).
struct Placement {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 size{100, 100};
  engine::Vec2 position{0, 0};

  static Placement Centered(engine::Vec2 size, engine::Vec2 position = {0, 0});
  static Placement Stretched();
};

// The placeholders draw with the sprite table's generated shapes (popup panels, buttons), so they
// look like the rest of the game and an artist's image of the same name replaces them.
namespace placeholder_widgets {

engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name, const Placement& placement);
engine::Image* AddImage(engine::GameObject& parent, const std::string& name, const Placement& placement,
                        const std::string& sprite, engine::Color color = engine::Color::White());
// A text that lets taps through to what is under it.
engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                       const std::string& text, int fontSize, engine::Color color, bool bold = false);
engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          const std::string& sprite, const std::string& label, int fontSize = 28);

}  // namespace placeholder_widgets

}  // namespace platform
