// The statistics store.
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "profile/UserStats/Data/ICloudSave.h"

namespace UserStats::Data::AchivementStat {

// Holds the statistics in memory, writes them to the preferences as JSON text, and reconciles them
// with the cloud copy. The constructor loads the local text, falls back to the clean set when it
// holds no entries, and asks for the cloud copy. The answer arrives in OnCloudRead, which picks
// one copy as a whole and saves it. Save raises the revision, and it holds back the cloud write
// until cloudMerged_ is set. The setters save locally, so their values reach the cloud with a
// later Save(true).
UserStatSaverIos::UserStatSaverIos(engine::Preferences& preferences, engine::Logger& log, ICloudSave* cloud,
                                   ScoreReporter reportScore)
    : preferences_(preferences), log_(log), cloud_(cloud), reportScore_(std::move(reportScore)) {
  // A missing key yields the JSON of an empty record, which parses to no entries and so reaches
  // the empty-list branch below.
  const std::string text = preferences_.GetString(kPreferenceKey, engine::ToJson(UserStatsData{}));
  log_.Log("userStats : " + text);
  if (text.empty()) {
    _userStats = UserStatsData::Clean();
    Save(false);
  } else {
    std::string error;
    if (!engine::FromJson(text, _userStats, &error)) {
      // Keep the damaged text aside before anything can overwrite it; the cloud merge may restore it.
      log_.Error("user_stats.data is damaged (" + error + "): " + text);
      preferences_.SetString(std::string(kPreferenceKey) + ".damaged", text);
      _userStats = UserStatsData{};
    }
  }
  // Damaged text ends here as well as a missing key, since both leave the list empty.
  if (_userStats.Datas.empty()) {
    log_.Log("Load From Cloud");
    _userStats = UserStatsData::Clean();
    preferences_.SetInt(kAwaitingCloudKey, 1);
  }
  LoadFromCloudAndroid();
}

UserStatSaverIos::~UserStatSaverIos() = default;

bool UserStatSaverIos::LoadFromCloudAndroid() {
  if (!cloud_ || !cloud_->Authenticated() || cloudReadPending_) return false;
  // Set before the request, so that an answer delivered within the call can clear it. Set
  // afterwards, it would stay true and block later reads.
  cloudReadPending_ = true;
  try {
    // Through the guard: an answer meant for a store that was replaced is dropped.
    cloud_->LoadFromCloud(guard_.Guard([this](ICloudSave::ReadResult result, const std::string& text) {
      OnCloudRead(static_cast<int>(result), text);
    }));
  } catch (const std::exception& e) {
    // No answer is expected after an exception, so the flag is cleared to let a later call try
    // again.
    cloudReadPending_ = false;
    log_.Error(std::string("LoadFromCloudAndroid::LoadFromCloud failed: ") + e.what());
  }
  return true;
}

void UserStatSaverIos::OnCloudRead(int result, const std::string& text) {
  cloudReadPending_ = false;
  switch (static_cast<ICloudSave::ReadResult>(result)) {
    case ICloudSave::ReadResult::Failed:
      log_.Warning("The cloud copy could not be read; it is not written this run");
      // Leaves before the shared steps at the end, so the awaiting key stays for the next start
      // and this answer does not open the way for cloud writes.
      return;
    case ICloudSave::ReadResult::Empty:
      log_.Log("on cloud : ");
      break;
    case ICloudSave::ReadResult::Found: {
      log_.Log("on cloud : " + text);
      UserStatsData cloud;
      std::string error;
      if (!engine::FromJson(text, cloud, &error)) {
        // A damaged cloud copy is not taken, and not overwritten either.
        log_.Error("The cloud copy is damaged (" + error + ")");
        return;
      }
      const bool fresh = preferences_.GetInt(kAwaitingCloudKey, 0) != 0;
      const int localRevision = _userStats.Revision;
      // With local revision 7 and cloud revision 9 the cloud copy is taken, and the closing Save
      // stores it as 10. On a fresh device a cloud copy at 2 is taken against a local 7 too, and
      // is stored as 8.
      if (fresh || cloud.Revision > localRevision) {
        log_.Log("Taking the cloud copy (revision " + std::to_string(cloud.Revision) + ", local " +
                 std::to_string(localRevision) + (fresh ? ", this device had no statistics of its own)" : ")"));
        for (const StatData& s : cloud.Datas) log_.Log("int key: " + s.Id + "int value: " + std::to_string(s.value));
        const StatData* score = _userStats.Find("TotalScore");
        // Copied out before the assignment below replaces the list that the pointer refers to.
        const int scoreBefore = score ? score->value : 0;
        _userStats = std::move(cloud);
        const StatData* taken = _userStats.Find("TotalScore");
        if (taken && taken->value > scoreBefore && reportScore_) reportScore_(taken->value);
      } else {
        log_.Log("Keeping the local copy (revision " + std::to_string(localRevision) + ", cloud " +
                 std::to_string(cloud.Revision) + ")");
      }
      // The next save is newer than both copies.
      _userStats.Revision = std::max(localRevision, _userStats.Revision);
      break;
    }
  }
  preferences_.DeleteKey(kAwaitingCloudKey);
  // Must come before Save(true), which otherwise stops short of the cloud.
  cloudMerged_ = true;
  Save(true);
}

// An unknown id is added with 0 in memory and not saved, so a later SetStatValue treats it as an
// existing entry.
int UserStatSaverIos::GetStat(const std::string& id) {
  if (const StatData* s = _userStats.Find(id)) return s->value;
  _userStats.Datas.push_back({id, 0});
  return 0;
}

void UserStatSaverIos::SetStatValue(const std::string& id, int value) {
  StatData* s = _userStats.Find(id);
  const bool existed = s != nullptr;
  const int old = existed ? s->value : 0;
  if (existed) {
    if (old < value) {
      s->value = value;
      Save(false);
    }
  } else {
    _userStats.Datas.push_back({id, value});
    Save(false);
  }
  // Reports the larger value even when nothing was raised: a stored 50 and a given 30 report 50.
  // An entry created by this call is not reported.
  if (id == "TotalScore" && existed && reportScore_) reportScore_(std::max(old, value));
}

// Writes the value without comparing, so this is the way to lower a statistic; it sends nothing to
// the leaderboard.
void UserStatSaverIos::OverrideStat(const std::string& id, int value) {
  if (StatData* s = _userStats.Find(id))
    s->value = value;
  else
    _userStats.Datas.push_back({id, value});
  Save(false);
}

void UserStatSaverIos::Save(bool toCloud) {
  // Raised before the text is made, so that the stored and the uploaded copy carry the new number.
  ++_userStats.Revision;
  const std::string text = engine::ToJson(_userStats);
  preferences_.SetString(kPreferenceKey, text);
  if (!toCloud || !cloud_) return;
  if (!cloudMerged_) {
    // Until this copy has seen the cloud copy it must not replace it.
    if (cloud_->Authenticated()) log_.Log("Save To Cloud waits for the cloud copy");
    return;
  }
  log_.Log("Save To Cloud");
  cloud_->SetSaveGames(text);
}

std::string UserStatSaverIos::GetBytes() const { return engine::ToJson(_userStats); }

}  // namespace UserStats::Data::AchivementStat
