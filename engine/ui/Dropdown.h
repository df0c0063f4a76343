// A drop-down list: a caption showing the chosen option and a list that opens on a tap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class GameObject;
class Image;
class Text;

// Holds `options` and the index `value` of the chosen one; `captionText` (and `captionImage`)
// show it after RefreshShownValue, which every change of value runs. A tap while interactable
// opens a list on top of the canvas, under the drop-down (above it when there is no room below),
// one row per option and at most `maxVisibleRows` tall before it scrolls; a tap on a row chooses
// it and closes the list, a tap anywhere else closes it. `onValueChanged` is raised with the new
// index whenever the value changes. The list's look comes from the fields below; its rows use the
// caption's font.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;
  };

  std::vector<OptionData> options;
  Handle<Text> captionText;
  Handle<Image> captionImage;
  Event<int> onValueChanged;

  std::string listSprite;
  Color listColor = Color::White();
  std::string rowSprite;
  Color rowColor{1, 1, 1, 0};
  Color chosenRowColor{0.8f, 0.88f, 1, 1};
  Color rowTextColor = Color::Black();
  float rowHeight = 0;  // 0: the drop-down's own height
  int maxVisibleRows = 6;

  int value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The rows of the open list, in option order (empty while closed).
  std::vector<GameObject*> ShownRows() const;

  void OnPointerClick(const PointerEventData& data) override;

  std::string TypeName() const override { return "Dropdown"; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class DropdownRow;
  void Set(int index, bool notify);
  void Choose(int index);
  int value_ = 0;
  Handle<GameObject> list_;
  Handle<GameObject> blocker_;
  std::vector<Handle<GameObject>> rows_;
};

}  // namespace engine
