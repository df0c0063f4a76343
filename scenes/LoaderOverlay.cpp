/*
 * Builds the scene loader and its loading overlay in code on the first call and returns at once
 * when a loader already exists. The loader sits on a root kept across scene loads and the overlay
 * canvas is that root's child, so both survive together. The loader is handed the canvas group and
 * the marks, and the canvas is switched off last, when all its parts are in place.
 */
#include "scenes/LoaderOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/MenuWidgets.h"
#include "shell/flow/SceneLoader.h"

namespace scenes {

namespace {

constexpr int kOverlayOrder = 200;  // above every scene's canvas
constexpr int kMarks = 3;
constexpr float kMarkSize = 34;
constexpr float kMarkGap = 56;

}  // namespace

void EnsureSceneLoader(engine::Runtime& runtime) {
  if (Common::SceneLoader::Instance) return;
  engine::GameObject* root = runtime.CreateGameObject("SceneLoader");
  runtime.DontDestroyOnLoad(root);
  auto* loader = root->AddComponent<Common::SceneLoader>();
  engine::GameObject* canvas = MakeCanvasObject(runtime, "LoaderCanvas", kOverlayOrder, root);
  loader->canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
  namespace pw = platform::placeholder_widgets;
  pw::AddImage(*canvas, "Screen", Placement::Stretched(), "white", {0.04f, 0.22f, 0.33f, 1});
  LocalisedLabel(*canvas, "Caption", Placement::Centered({600, 60}, {0, -70}), "Common_Loading", "Loading...", 30,
                 engine::Color::White(), true);
  for (int i = 0; i < kMarks; ++i) {
    // Centres the row on the screen: with three marks x is -56, 0 and 56.
    const float x = (static_cast<float>(i) - (kMarks - 1) / 2.f) * kMarkGap;
    // The marks start with alpha 0 and are stored from left to right, so their index follows the
    // order on screen.
    loader->cherries.push_back(
        pw::AddImage(*canvas, "Mark " + std::to_string(i), Placement::Centered({kMarkSize, kMarkSize}, {x, 10}),
                     "icon_coin", {1, 1, 1, 0}));
  }
  canvas->SetActive(false);
}

}  // namespace scenes
