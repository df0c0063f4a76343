// Text components that show a text of the text table on their own text widget.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Localisation::UI {

// Shows the text of `_textId` in the current language each time it is enabled; UpdateText()
// again after a language change.
class LocalitionGuiText : public engine::Component {
 public:
  LocalitionGuiText() = default;
  explicit LocalitionGuiText(std::string textId) : _textId(std::move(textId)) {}

  std::string _textId;

  void UpdateText();
  // Every active one of the loaded scenes shows its text again (after a change of language).
  static void RefreshAll(engine::Runtime& runtime);
  std::string TypeName() const override { return "LocalitionGuiText"; }

 protected:
  void OnEnable() override;

 private:
  engine::Text* _txt = nullptr;
};

// Two texts on two lines: the first id, a line feed and the second id, in the second one's font.
// Both are written even when a look-up misses (that line is then empty).
class LocalitionGuiTextDoubleText : public engine::Component {
 public:
  LocalitionGuiTextDoubleText() = default;
  LocalitionGuiTextDoubleText(std::string first, std::string second)
      : _textId1(std::move(first)), _textId2(std::move(second)) {}

  std::string _textId1;
  std::string _textId2;

  void UpdateText();
  std::string TypeName() const override { return "LocalitionGuiTextDoubleText"; }

 protected:
  void OnEnable() override;

 private:
  engine::Text* _txt = nullptr;
};

// For a widget whose text is not localised (a number, a name): only the current language's font,
// the text font if IsText, then the button font if IsButton (so with both the button font wins).
class LocalisationGuiOnlyFont : public engine::Component {
 public:
  bool IsText = true;
  bool IsButton = false;

  std::string TypeName() const override { return "LocalisationGuiOnlyFont"; }

 protected:
  void OnEnable() override;
};

}  // namespace Localisation::UI
