// The part shared by the profile back-ends whose platform has no store and no adverts.
#pragma once

#include <string>
#include <utility>

#include "profile/UserStats/Data/IUserStatsData.h"

namespace UserStats::Data {

// No adverts are shown, a purchase does nothing, no store connection is made, and every offer is
// priced 0 in the currency text the platform gives (the table-top edition shows none, the desktop
// one "#").
class UserStatsDataStoreless : public IUserStatsData {
 public:
  bool IsToShowVideo() const override { return false; }
  bool IsToShowBanner() const override { return false; }
  void AdIsShown() override {}
  void PurhcaseGoldSet1() override {}
  void PurhcaseGoldSet2() override {}
  void PurhcaseGoldSet3() override {}
  void PurhcaseBundleSet1() override {}
  void PurhcaseBundleSet2() override {}
  void PurhcaseBundleSet3() override {}
  void GetPriceNonGold1(float& p, std::string& c) override { NoPrice(p, c); }
  void GetPriceNonGold2(float& p, std::string& c) override { NoPrice(p, c); }
  void GetPriceNonGold3(float& p, std::string& c) override { NoPrice(p, c); }
  void GetPriceNonBundle1(float& p, std::string& c) override { NoPrice(p, c); }
  void GetPriceNonBundle2(float& p, std::string& c) override { NoPrice(p, c); }
  void GetPriceNonBundle3(float& p, std::string& c) override { NoPrice(p, c); }
  void InitIap() override {}

 protected:
  explicit UserStatsDataStoreless(std::string currency) : currency_(std::move(currency)) {}

 private:
  void NoPrice(float& price, std::string& currency) const {
    price = 0;
    currency = currency_;
  }

  std::string currency_;
};

}  // namespace UserStats::Data
