// The local store's confirmation without a screen: answered by itself after a delay, or by a test.
#pragma once

#include <functional>
#include <optional>

#include "engine/routines/Scheduler.h"
#include "platform/store/IPurchaseConfirmView.h"

namespace engine {
class Runtime;
}

namespace platform {

// In headless runs the panel confirms (or cancels) by itself after `seconds` of game time; with
// Answer::Wait it waits for the test to Confirm or Cancel. Showing while a panel is up cancels
// the earlier one first. The runtime must outlive the view.
class HeadlessPurchaseConfirmView final : public IPurchaseConfirmView {
 public:
  enum class Answer { Confirm, Cancel, Wait };

  explicit HeadlessPurchaseConfirmView(engine::Runtime& runtime, Answer answer = Answer::Confirm, double seconds = 0.5);
  ~HeadlessPurchaseConfirmView() override;
  HeadlessPurchaseConfirmView(const HeadlessPurchaseConfirmView&) = delete;
  HeadlessPurchaseConfirmView& operator=(const HeadlessPurchaseConfirmView&) = delete;

  void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;
  void Hide() override;

  bool IsShowing() const { return shown_.has_value(); }
  // The product on the panel, if one is up.
  std::optional<StoreProduct> product() const;
  void Confirm() { End(true); }
  void Cancel() { End(false); }

 private:
  struct Shown {
    StoreProduct product;
    std::function<void(bool)> onAnswer;
    engine::ScopedTimer timer{};
  };
  void End(bool confirmed);

  engine::Runtime& runtime_;
  Answer answer_;
  double seconds_;
  std::optional<Shown> shown_;
};

}  // namespace platform
