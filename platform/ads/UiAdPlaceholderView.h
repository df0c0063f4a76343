// The advert placeholders on screen: a full-screen panel with a countdown and a close button, a banner strip.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/IAdPlaceholderView.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace platform {

// What the window game shows in place of an advert, drawn with the engine's UI on a canvas of its
// own above every game canvas, on an object that lives across scene loads. The full-screen panel
// dims the game and takes every tap; it names the advert, counts its seconds down (in real frame
// time, so a paused game still counts) and offers a close button, "Skip" until the countdown has
// run out and "Close" after; tapping the advert's card counts as following the advert. The banner
// is a strip at the top of the screen that the player can tap. Make it with Create.
class UiAdPlaceholderView final : public engine::Component, public IAdPlaceholderView {
 public:
  static constexpr int kSortingOrder = 1000;

  static UiAdPlaceholderView* Create(engine::Runtime& runtime);

  void Show(AdKind kind, double countdownSeconds, std::function<void(PlaceholderOutcome)> onClose) override;
  void Hide(AdKind kind) override;

  bool IsShowing(AdKind kind) const;
  engine::Button* closeButton() const { return close_; }
  engine::Button* advertButton() const { return advert_; }
  engine::Button* bannerButton() const { return banner_; }
  const std::string& countdownText() const;

  std::string TypeName() const override { return "UiAdPlaceholderView"; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Shown {
    AdKind kind;
    std::function<void(PlaceholderOutcome)> onClose;
    double secondsLeft = 0;
  };
  void Build();
  void ShowCountdown();
  void EndFullScreen(PlaceholderOutcome outcome);
  void EndBanner();

  engine::GameObject* panel_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* countdown_ = nullptr;
  engine::Text* closeLabel_ = nullptr;
  engine::Button* close_ = nullptr;
  engine::Button* advert_ = nullptr;
  engine::Button* banner_ = nullptr;
  std::optional<Shown> fullScreen_;
  std::function<void(PlaceholderOutcome)> bannerOnClose_;
};

}  // namespace platform
