// The main menu's prompt to rate the game after a few won battles.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ModalWindowCtrl;
namespace platform {
class IDevice;
}

// Asks once, after three battles won in one run, to rate the game on the store page. Rating or
// closing ends the prompts for good; "later" silences them for three days, twice, and a third
// "later" counts as a refusal. A stored postponement that no longer reads as a date (the device's
// language changed since) counts as past.
class RateAppPanel : public engine::Component {
 public:
  static constexpr const char* kLinkOpened = "isLinkOpened";
  static constexpr const char* kRejections = "numberOfRejectionsFromRateApp";
  static constexpr const char* kCurrentDay = "ratePanelCurrentDay";
  static constexpr double kSnoozeDays = 3;
  static constexpr int kWinsToAsk = 3;

  // Wins counted in this run (the result screen counts them), at most three.
  static inline int winGameCount = 0;

  engine::Handle<ModalWindowCtrl> ratePanel;

  void ShowRateAppPanel();
  void OpenAppLink();
  void ClosePanel();
  void OpenLinkAnotherTime();

  std::string TypeName() const override { return "RateAppPanel"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  void Hide();

  std::string _iosLink;
  std::string _androidLink;
  platform::IDevice* device_ = nullptr;
};
