// The profile installer.
#include "profile/UserStats/Common/UserStatInstaller.h"

#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/store/IStore.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"

namespace UserStats::Common {

namespace {
template <class Row>
struct RowsTable {
  std::vector<Row> rows;
};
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
  if (HandlerStat == handler_.get()) HandlerStat = nullptr;
}

void UserStatInstaller::InstallBindings(engine::Injector& container, bool ignoreLoad) {
  if (!handler_) {
    engine::DataTables tables(runtime_.assetDir(), runtime_.log());
    score_ = std::make_unique<ScoreConfig>(LoadRows<ScoreData>(tables, "profile/score"));
    gold_ = std::make_unique<Gold::GoldConfig>(LoadRows<Gold::GoldStat>(tables, "profile/gold"));
    streak_ = std::make_unique<Configs::WinLoseInRow>(LoadRows<Configs::Row>(tables, "profile/win_streak"));
    auto* services = runtime_.injector().TryResolve<platform::IGameServices>();
    if (!services) {
      runtime_.log().Error("The profile needs the game services; none is bound");
      return;
    }
    backEnd_ = std::make_unique<Data::UserStatsDataGooglePlay>(
        runtime_, *services, Data::AchivementStat::AchivementDettector::Load(tables, runtime_.log()),
        Data::UserStatsDataGooglePlay::Config{}, runtime_.injector().TryResolve<platform::IStore>());
    handler_ = std::make_unique<UserStatsHandler>(*score_, *gold_, *streak_, *backEnd_, ignoreLoad,
                                                  QuestsStatsHandler::Sender(runtime_), &runtime_.log());
    HandlerStat = handler_.get();
  }
  handler_->CheckForUnlockAchievements();
  container.Bind(handler_.get());
}

}  // namespace UserStats::Common
