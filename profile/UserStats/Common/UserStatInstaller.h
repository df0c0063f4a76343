// Makes the profile once per run and binds it for injection.
#pragma once

#include <memory>

#include "profile/UserStats/Common/ProfileBackEnd.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace engine {
class DataTables;
class Injector;
class Runtime;
}  // namespace engine

namespace UserStats::Data {
class IUserStatsData;
class UserStatsDataGooglePlay;
}  // namespace UserStats::Data

namespace UserStats::Common {

// The profile of one running game: the three balance tables (from data/profile/), one platform
// back-end and the facade. The back-end is the one ProfileSettings names (Android when none is
// bound): Android over the game services, iOS over the iOS game services and key-value store,
// the table-top edition's or the desktop one. Made on the first installation and kept for the
// whole run; every installation (one per scene that asks) runs the achievement count again and
// binds the same facade into that scene's container.
//
// HandlerStat is the one facade of the process, for the few places that read it directly; it is
// cleared when the profile goes.
class UserStatInstaller {
 public:
  explicit UserStatInstaller(engine::Runtime& runtime);
  ~UserStatInstaller();

  // The platform services come from the project container.
  void InstallBindings(engine::Injector& container, bool ignoreLoad = true);
  UserStatsHandler* handler() const { return handler_.get(); }
  // The balance tables the facade counts with.
  ScoreConfig* scoreConfig() const { return score_.get(); }
  Gold::GoldConfig* goldConfig() const { return gold_.get(); }
  ProfileBackEnd backEndKind() const { return kind_; }
  Data::IUserStatsData* backEnd() const { return backEnd_.get(); }
  // The Android back-end when it is the one bound, else null.
  Data::UserStatsDataGooglePlay* googlePlay() const { return googlePlay_; }
  // Whether the bound back-end's platform has a signed-in player (never for the table-top and
  // desktop back-ends, which have no sign-in).
  bool SignedIn() const;

  static inline UserStatsHandler* HandlerStat = nullptr;

 private:
  std::unique_ptr<Data::IUserStatsData> MakeBackEnd(const engine::DataTables& tables);

  engine::Runtime& runtime_;
  ProfileBackEnd kind_ = ProfileBackEnd::GooglePlay;
  std::unique_ptr<ScoreConfig> score_;
  std::unique_ptr<Gold::GoldConfig> gold_;
  std::unique_ptr<Configs::WinLoseInRow> streak_;
  std::unique_ptr<Data::IUserStatsData> backEnd_;
  Data::UserStatsDataGooglePlay* googlePlay_ = nullptr;
  std::unique_ptr<UserStatsHandler> handler_;
};

}  // namespace UserStats::Common
