// The developer aids of the scenes.
#include "scenes/DebugViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "platform/local/PlaceholderWidgets.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "shell/debug/DebugTools.h"
#include "shell/debug/UiDebug.h"
#if TUVRIK_DEVELOPER_TOOLS
#include "profile/UserStats/Common/DebugUserStats.h"
#include "scenes/DeveloperRun.h"
#include "shell/balance/BalanceImport.h"
#endif

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using platform::Placement;

// Clear of the window's edges and below the boards.
constexpr engine::Vec2 kOverlaySize{560, 24};
// Counted from the canvas's lower-left corner to the line's own lower-left corner.
constexpr engine::Vec2 kOverlayPosition{20, 8};
constexpr int kOverlayFontSize = 16;
constexpr engine::Color kOverlayColor{1, 1, 1, 0.75f};
// Ties the registered prefab to the entry in the tools' template list; both must use the same
// name.
constexpr const char* kStatsScreen = "Debug/DebugUserStats";

}  // namespace

// UiDebug sits on the label's own object and writes into that label, so the overlay is one object.
// The label starts with no text.
void BuildDebugOverlay(engine::Runtime&, engine::GameObject& canvas) {
  Placement at;
  at.anchorMin = at.anchorMax = at.pivot = {0, 0};
  at.size = kOverlaySize;
  at.position = kOverlayPosition;
  engine::Text* line = pw::AddLabel(canvas, "UiDebug", at, "", kOverlayFontSize, kOverlayColor);
  line->alignment = engine::TextAlign::LowerLeft;
  line->gameObject().AddComponent<UiDebug>()->_debugText = line;
}

// Makes a new DebugTools object at each call and hands it prefab names, not finished screens.
void BuildDebugTools(engine::Runtime& runtime, bool developerBuild) {
  auto* tools = runtime.CreateGameObject("DebugTools")->AddComponent<DebugTools>();
#if TUVRIK_DEVELOPER_TOOLS
  // Prefabs are registered with the runtime, so a later call finds this one already there and
  // skips it. The name is still added below, as each new DebugTools has its own list.
  if (!runtime.HasPrefab(kStatsScreen))
    runtime.RegisterPrefab(kStatsScreen, [](engine::Runtime& rt, engine::GameObject* parent) {
      // Runs when the screen is instantiated, not at registration, so the profile and the
      // developer switches are looked up at that moment.
      engine::GameObject* go = rt.CreateGameObject("DebugUserStats", parent);
      auto& profile = rt.Module<UserStats::Common::UserStatInstaller>();
      auto* screen = go->AddComponent<UserStats::Common::DebugUserStats>();
      screen->_userStatsHandler = profile.handler();
      screen->_scoreConfig = profile.scoreConfig();
      screen->_goldConfig = profile.goldConfig();
      // May be null, in which case the reader gets an empty path for the balance sheets.
      const DeveloperRun* dev = rt.injector().TryResolve<DeveloperRun>();
      screen->_balanceReader = BalanceImport::DeveloperReader(rt, dev ? dev->balanceSheets : std::filesystem::path());
      return go;
    });
  tools->templates.push_back(kStatsScreen);
#endif
  // Read from the store: the scene's overlay (made just before) reads it only once it wakes.
  tools->enableDebugTools = developerBuild && runtime.preferences().GetInt(UiDebug::kDebugKey, 0) == 1;
}

}  // namespace scenes
