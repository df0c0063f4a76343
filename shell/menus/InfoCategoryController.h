// The two categories of the settings popup's information tab: information and data.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Shows one of the two category panels and marks its button (scale 1.1 and its image on; the
// other button at scale 1 with its image off). `isDataPanelActive` remembers the data category
// for the quick settings panel, which restores it when the information tab is opened again.
// `Instance` is the controller while it exists.
class InfoCategoryController : public engine::Component {
 public:
  static inline InfoCategoryController* Instance = nullptr;
  static constexpr float kSelectedScale = 1.1f;

  engine::GameObject* info = nullptr;
  engine::GameObject* data = nullptr;
  engine::GameObject* infoBtn = nullptr;  // each button carries an image
  engine::GameObject* dataBtn = nullptr;
  bool isDataPanelActive = false;

  void ActiveInfoPanel();
  void ActiveDataPanel();
  static void SetSelectedCategoryEffect(engine::GameObject* button);
  static void SetNonSelectedCategoryEffect(engine::GameObject* button);

  std::string TypeName() const override { return "InfoCategoryController"; }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
