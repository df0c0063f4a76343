// The advert placeholders without a screen: they count down on game time and close by script.
#pragma once

#include <functional>
#include <optional>

#include "engine/routines/Scheduler.h"
#include "platform/ads/IAdPlaceholderView.h"

namespace engine {
class Runtime;
}

namespace platform {

// Used by headless runs and tests in place of the drawn placeholders. A full-screen placeholder
// counts its seconds down on the runtime's game time; with closeWhenCountdownEnds (headless runs)
// it then closes by itself as Completed, otherwise it waits for PressClose. A test plays the
// player: PressClose (Completed once the countdown has run out, ClosedEarly before), ClickAd.
// Showing a kind that is already up ends the old one as ClosedEarly first. The runtime must
// outlive the view.
class HeadlessAdPlaceholderView final : public IAdPlaceholderView {
 public:
  explicit HeadlessAdPlaceholderView(engine::Runtime& runtime, bool closeWhenCountdownEnds = true);
  ~HeadlessAdPlaceholderView() override;
  HeadlessAdPlaceholderView(const HeadlessAdPlaceholderView&) = delete;
  HeadlessAdPlaceholderView& operator=(const HeadlessAdPlaceholderView&) = delete;

  void Show(AdKind kind, double countdownSeconds, std::function<void(PlaceholderOutcome)> onClose) override;
  void Hide(AdKind kind) override;

  bool IsShowing(AdKind kind) const;
  // The full-screen placeholder's kind, if one is up.
  std::optional<AdKind> fullScreenKind() const;
  double SecondsLeft() const;
  void PressClose();
  void ClickAd(AdKind kind);
  int shownCount() const { return shownCount_; }

 private:
  struct Shown {
    AdKind kind;
    std::function<void(PlaceholderOutcome)> onClose;
    double endsAt = 0;
    bool countdownDone = false;
    engine::ScopedTimer timer{};
  };
  std::optional<Shown>& Slot(AdKind kind);
  const std::optional<Shown>& Slot(AdKind kind) const;
  void End(std::optional<Shown>& slot, PlaceholderOutcome outcome);
  void Drop(std::optional<Shown>& slot);

  engine::Runtime& runtime_;
  bool closeWhenCountdownEnds_;
  std::optional<Shown> fullScreen_;
  std::optional<Shown> banner_;
  int shownCount_ = 0;
};

}  // namespace platform
