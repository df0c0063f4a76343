// Makes the profile once per run and binds it for injection.
#pragma once

#include <memory>

#include "profile/UserStats/Common/UserStatsHandler.h"

namespace engine {
class Injector;
class Runtime;
}  // namespace engine
namespace platform {
class IGameServices;
}

namespace UserStats::Data {
class UserStatsDataGooglePlay;
}  // namespace UserStats::Data

namespace UserStats::Common {

// The profile of one running game: the three balance tables (from data/profile/), the Android
// back-end over the game services and the store (platform::IStore, when one is bound), and the
// facade. Made on the first installation and kept for
// the whole run; every installation (one per scene that asks) runs the achievement count again and
// binds the same facade into that scene's container.
//
// HandlerStat is the one facade of the process, for the few places that read it directly; it is
// cleared when the profile goes.
class UserStatInstaller {
 public:
  explicit UserStatInstaller(engine::Runtime& runtime);
  ~UserStatInstaller();

  // The game services come from the project container (platform::IGameServices).
  void InstallBindings(engine::Injector& container, bool ignoreLoad = true);
  UserStatsHandler* handler() const { return handler_.get(); }
  Data::UserStatsDataGooglePlay* backEnd() const { return backEnd_.get(); }

  static inline UserStatsHandler* HandlerStat = nullptr;

 private:
  engine::Runtime& runtime_;
  std::unique_ptr<ScoreConfig> score_;
  std::unique_ptr<Gold::GoldConfig> gold_;
  std::unique_ptr<Configs::WinLoseInRow> streak_;
  std::unique_ptr<Data::UserStatsDataGooglePlay> backEnd_;
  std::unique_ptr<UserStatsHandler> handler_;
};

}  // namespace UserStats::Common
