// One frame's draw commands: sprite quads and texts in screen pixels, in drawing order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteDef;

// World commands come from the cameras' renderers; screen commands from UI canvases and overlays.
// Screen space always draws over world space.
enum class DrawSpace { World = 0, Screen = 1 };

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

inline constexpr const char* kDefaultFont = "DejaVuSans";
inline constexpr const char* kBoldFont = "DejaVuSans-Bold";

// Where a command falls in the drawing order and what may clip it. Commands sort by
// (space, camera depth, sorting layer index, order, submission).
struct DrawOrder {
  DrawSpace space = DrawSpace::World;
  int cameraDepth = 0;  // world: the camera's depth; screen: free for the UI (0)
  int layer = 1;        // a SortingLayers index; 1 is "Default"
  int order = 0;
  std::optional<Rect> clip;  // screen pixels
};

// A sprite quad. Every coordinate is in logical screen pixels (origin bottom left, y up): a world
// renderer converts through its camera when it submits. The quad of `size` is placed so that its
// `pivot` (0..1 inside the quad) lands on `position`, then rotated about that point.
struct SpriteCommand : DrawOrder {
  const SpriteDef* sprite = nullptr;
  Vec2 position;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;  // degrees, counter-clockwise
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();  // multiplies the sprite's own colour
  float effectAmount = 0;       // "_EffectAmount": 0 normal .. 1 fully grey
  float brightnessAmount = 0;   // "_BrightnessAmount": 0 normal, > 0 brighter

  // The sprite's colour after tint, grey-out and brightening, as every back end shows it.
  Color FinalColor() const;
  // True when the screen point is inside the rotated quad (and inside the clip).
  bool Contains(Vec2 screenPoint) const;
  // The sprite's name ("" without a sprite).
  const std::string& name() const;
};

// A line (or, with wrap, a block) of UTF-8 text aligned inside a screen rectangle.
struct TextCommand : DrawOrder {
  std::string text;
  std::string font = kDefaultFont;
  float pixelSize = 24;
  Color color = Color::Black();
  TextAlign align = TextAlign::MiddleCenter;
  Rect rect;  // screen pixels, x/y the bottom-left corner
  bool wrap = false;
};

// Collects a frame's commands and hands them out in drawing order. Sorting is stable: commands
// with equal keys draw in submission order, so a hierarchy submitted parent-first stays that way.
class DrawList {
 public:
  enum class Kind : std::uint8_t { Sprite, Text };
  struct Item {
    Kind kind;
    std::uint32_t index;     // into sprites() or texts()
    std::uint32_t sequence;  // submission number, the last sorting key
    std::uint64_t key = 0;   // space, camera depth, layer and order packed, taken when added
  };

  void Add(SpriteCommand command);
  void Add(TextCommand command);
  void Clear();
  // Puts the items in drawing order (the render system does this before presenting).
  void Sort();

  const std::vector<Item>& items() const { return items_; }
  const std::vector<SpriteCommand>& sprites() const { return sprites_; }
  const std::vector<TextCommand>& texts() const { return texts_; }
  const DrawOrder& OrderOf(const Item& item) const;
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<SpriteCommand> sprites_;
  std::vector<TextCommand> texts_;
  std::vector<Item> items_;   // submission order until Sort
  std::vector<Item> sorted_;  // Sort's scratch
  std::vector<std::uint64_t> sortKeys_;
};

}  // namespace engine
