// The profile installer.
#include "profile/UserStats/Common/UserStatInstaller.h"

#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/ios/IIosGameServices.h"
#include "platform/ios/IIosKeyValueStore.h"
#include "platform/notifications/INotificationScheduler.h"
#include "platform/store/IStore.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"
#include "profile/UserStats/Data/UserStatsDataIos.h"
#include "profile/UserStats/Data/UserStatsDataQiroTable.h"
#include "profile/UserStats/Data/UserStatsDataSteam.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"

namespace UserStats::Common {

namespace {
// Builds the player's profile on the first successful `InstallBindings` call and binds that same
// handler into the container of each later call. The balance tables are loaded first, then the
// back-end is chosen from the bound settings, and the handler is made last because it keeps
// references to all of them. The members are declared in that order too, so the handler is
// destroyed before what it refers to.
template <class Row>
struct RowsTable {
  std::vector<Row> rows;
};
// Each row type needs its own registration, since `LoadRows` reads the wrapper as a record whose
// one field is `rows`.
ENGINE_RECORD(RowsTable<ScoreData>, rows)
ENGINE_RECORD(RowsTable<Gold::GoldStat>, rows)
ENGINE_RECORD(RowsTable<Configs::Row>, rows)

template <class Row>
std::vector<Row> LoadRows(const engine::DataTables& tables, const char* path) {
  RowsTable<Row> table;
  tables.LoadRecord(path, table);
  return table.rows;
}
}  // namespace

UserStatInstaller::UserStatInstaller(engine::Runtime& runtime) : runtime_(runtime) {}

UserStatInstaller::~UserStatInstaller() {
  // Runs before the members are destroyed, so the static pointer never outlives the handler. The
  // comparison leaves it alone when it already points to another installer's handler.
  if (HandlerStat == handler_.get()) HandlerStat = nullptr;
}

// Also sets `kind_`, which `SignedIn` relies on later. Returns null when the game services the
// chosen back-end needs are not bound.
std::unique_ptr<Data::IUserStatsData> UserStatInstaller::MakeBackEnd(const engine::DataTables& tables) {
  engine::Injector& project = runtime_.injector();
  engine::Logger& log = runtime_.log();
  // With no settings bound, or with an unknown name, `kind_` keeps its present value, which starts
  // as GooglePlay.
  if (const auto* settings = project.TryResolve<ProfileSettings>()) {
    if (auto named = ParseProfileBackEnd(settings->backEnd))
      kind_ = *named;
    else
      log.Error("Unknown profile back-end '" + settings->backEnd + "'; using android");
  }
  log.Log(std::string("Profile back-end: ") + ProfileBackEndName(kind_));
  switch (kind_) {
    case ProfileBackEnd::QiroTable:
      return std::make_unique<Data::UserStatsDataQiroTable>(runtime_);
    case ProfileBackEnd::Steam:
      return std::make_unique<Data::UserStatsDataSteam>();
    case ProfileBackEnd::Ios: {
      auto* services = project.TryResolve<platform::IIosGameServices>();
      if (!services) {
        log.Error("The iOS profile needs the iOS game services; none is bound");
        return nullptr;
      }
      // The game services are passed by reference and had to be checked above; the key-value store
      // and the shop are passed as pointers and may be null.
      return std::make_unique<Data::UserStatsDataIos>(
          runtime_, *services, project.TryResolve<platform::IIosKeyValueStore>(),
          Data::AchivementStat::AchivementDettector::Load(tables, log), Data::UserStatsDataMobile::Config{},
          project.TryResolve<platform::IStore>());
    }
    // Leaves the switch for the Android code below it.
    case ProfileBackEnd::GooglePlay:
      break;
  }
  auto* services = project.TryResolve<platform::IGameServices>();
  if (!services) {
    log.Error("The profile needs the game services; none is bound");
    return nullptr;
  }
  auto android = std::make_unique<Data::UserStatsDataGooglePlay>(
      runtime_, *services, Data::AchivementStat::AchivementDettector::Load(tables, log),
      Data::UserStatsDataGooglePlay::Config{}, project.TryResolve<platform::IStore>(),
      project.TryResolve<platform::INotificationScheduler>());
  // A typed view of the object that `backEnd_` will own; it has to be taken before the return
  // turns the pointer into the base type.
  googlePlay_ = android.get();
  return android;
}

void UserStatInstaller::InstallBindings(engine::Injector& container, bool ignoreLoad) {
  if (!handler_) {
    engine::DataTables tables(runtime_.assetDir(), runtime_.log());
    score_ = std::make_unique<ScoreConfig>(LoadRows<ScoreData>(tables, "profile/score"));
    gold_ = std::make_unique<Gold::GoldConfig>(LoadRows<Gold::GoldStat>(tables, "profile/gold"));
    streak_ = std::make_unique<Configs::WinLoseInRow>(LoadRows<Configs::Row>(tables, "profile/win_streak"));
    backEnd_ = MakeBackEnd(tables);
    // Nothing is bound in this case. `handler_` stays null, so the next call loads the tables and
    // tries again.
    if (!backEnd_) return;
    // `ignoreLoad` counts only here; on later calls the handler exists and the argument has no
    // effect.
    handler_ = std::make_unique<UserStatsHandler>(*score_, *gold_, *streak_, *backEnd_, ignoreLoad,
                                                  QuestsStatsHandler::Sender(runtime_), &runtime_.log());
    HandlerStat = handler_.get();
  }
  // Outside the block above, so the count runs on each installation, the first included.
  handler_->CheckForUnlockAchievements();
  container.Bind(handler_.get());
}

// Asks the platform's services afresh on each call. Before the first installation `kind_` is still
// GooglePlay, so the Android services are the ones asked.
bool UserStatInstaller::SignedIn() const {
  engine::Injector& project = runtime_.injector();
  switch (kind_) {
    case ProfileBackEnd::GooglePlay:
      if (const auto* services = project.TryResolve<platform::IGameServices>()) {
        const platform::LocalUser user = services->localUser();
        return user.exists && user.authenticated;
      }
      return false;
    case ProfileBackEnd::Ios:
      if (const auto* services = project.TryResolve<platform::IIosGameServices>())
        return services->localPlayer().authenticated;
      return false;
    case ProfileBackEnd::QiroTable:
    case ProfileBackEnd::Steam:
      return false;
  }
  return false;
}

}  // namespace UserStats::Common
