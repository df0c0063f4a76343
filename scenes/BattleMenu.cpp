// The battle's pause menu.
#include "scenes/BattleMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "shell/menus/BattleMenus.h"
#include "shell/ui/PopupWindows.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;

const engine::Color kInk{0.11f, 0.16f, 0.25f, 1};

}  // namespace

// All widgets hang from one stretched root, which also carries the window controller, while
// ExitMenu sits on the popup's panel. The click handlers are added last, once the controller has
// its fade and panel.
engine::Button* BuildBattleMenu(engine::Runtime& runtime, engine::GameObject* canvas, GameSettingsSystem& settings) {
  engine::GameObject* root = pw::AddElement(*canvas, "BattleMenu", Placement::Stretched());
  root->AddComponent<ButtonsActions>();
  // Anchors and pivot share the top-right corner, so the offset {-24, -24} moves the whole button
  // inward.
  engine::Button* pause = pw::AddButton(*root, "PauseButton", {{1, 1}, {1, 1}, {1, 1}, {76, 76}, {-24, -24}},
                                        "button_secondary", "II", 30);

  PopupParts popup = MakePopup(*root, "ExitMenu", {600, 360});
  auto* window = root->AddComponent<ModalWindowCtrl>();
  window->fade = popup.fade;
  window->popUp = popup.panel;
  // ExitMenu keeps plain pointers to the settings and the lobby, so both must outlive the menu.
  auto* exitMenu = popup.panel->AddComponent<ExitMenu>();
  exitMenu->m_gameSettings = &settings;
  exitMenu->m_LobbySys = &runtime.Module<GameAssets>().lobby;
  pw::AddImage(*popup.panel, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 84}, {0, 0}}, "popup_header");
  LocalisedLabel(*popup.panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 84}, {0, 0}}, "Pause_Title", "Paused",
                 34, engine::Color::White(), true);
  LocalisedLabel(*popup.panel, "Text", Placement::Centered({520, 110}, {0, 20}), "Pause_Text",
                 "Leave this battle and return to the main menu?", 26, kInk);
  // The two 240-wide buttons are centred at -130 and 130: they span -250 to -10 and 10 to 250,
  // leaving a gap of 20 and 50 at each side of the 600-wide panel.
  engine::Button* resume = MenuButton(*popup.panel, "ResumeButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 72}, {-130, 36}},
                                      "button", "Pause_Resume", "Resume", 28);
  engine::Button* toMenu = MenuButton(*popup.panel, "MenuButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {240, 72}, {130, 36}},
                                      "button_secondary", "Pause_ToMenu", "Main menu", 28);

  // The handlers hold a handle by value and test it at each click, so an empty handle turns the
  // click into nothing.
  engine::Handle<ModalWindowCtrl> held(window);
  pause->onClick.Add([held] {
    if (held) held->ShowModalWindow();
  });
  resume->onClick.Add([held] {
    if (held) held->HideModalWindow();
  });
  engine::Handle<ExitMenu> exit(exitMenu);
  toMenu->onClick.Add([exit] {
    if (exit) exit->Exit();
  });
  return pause;
}

}  // namespace scenes
