// The cloud save.
#include "profile/UserStats/Data/GPG_CloudSaveSystem.h"

#include "engine/core/Log.h"
#include "platform/gameservices/IGameServices.h"

namespace UserStats::Data {

// Writes a text to one saved game and reads it back through chains of callbacks: Open then Commit
// for a write, Open then Read for a read. The flag writing_ admits one write at a time, and
// writeAgain_ has a finished commit start another write with the current saveString. Both
// directions share saveString, which a successful read with content replaces. The callbacks given
// to the platform pass through guard_.
GPG_CloudSaveSystem::GPG_CloudSaveSystem(platform::IGameServices& services, engine::Logger& log)
    : services_(services), log_(log) {}

GPG_CloudSaveSystem::~GPG_CloudSaveSystem() = default;

bool GPG_CloudSaveSystem::Authenticated() const { return services_.localUser().authenticated; }

void GPG_CloudSaveSystem::SetSaveGames(const std::string& save) {
  saveString = save;
  SaveToCloud();
}

void GPG_CloudSaveSystem::SaveToCloud() {
  if (!Authenticated()) return;
  if (writing_) {
    writeAgain_ = true;  // the newest text goes out when the write in flight ends
    return;
  }
  StartWrite();
}

void GPG_CloudSaveSystem::StartWrite() {
  platform::ISavedGames* games = services_.savedGames();
  // Leaves before writing_ is set, so a missing client does not block later writes.
  if (!games) return;
  // Both flags are set before Open, which may answer within the call. A save requested from here
  // on raises writeAgain_ anew.
  writing_ = true;
  writeAgain_ = false;
  try {
    games->Open(m_saveName, platform::SavedGameSource::ReadCacheOrNetwork, platform::SavedGameConflict::LongestPlaytime,
                guard_.Guard([this, games](platform::ServiceStatus status,
                                           const std::optional<platform::SavedGameMetadata>& meta) {
                  if (status != platform::ServiceStatus::Success || !meta) {
                    log_.Warning("Error saving game: " + std::string(platform::ToString(status)));
                    writing_ = false;
                    return;
                  }
                  // The text is taken when the open answers, not when the write was asked for, so
                  // a text set in between already goes out with this commit.
                  std::vector<std::uint8_t> bytes(saveString.begin(), saveString.end());
                  games->Commit(*meta, std::move(bytes),
                                guard_.Guard([this](platform::ServiceStatus s,
                                                    const std::optional<platform::SavedGameMetadata>& m) {
                                  if (s == platform::ServiceStatus::Success)
                                    log_.Log("Game " + (m ? m->description : std::string()) + " written");
                                  else
                                    log_.Warning("Error saving game: " + std::string(platform::ToString(s)));
                                  // Cleared before SaveToCloud is called, which would otherwise
                                  // see a write in flight and only queue itself again.
                                  writing_ = false;
                                  if (writeAgain_) SaveToCloud();
                                }));
                }));
  } catch (const std::exception& e) {
    // Without this reset an exception would leave the write marked as running, and later saves
    // would only be queued.
    writing_ = false;
    log_.Error(std::string("SaveToCloud failed: ") + e.what());
  }
}

void GPG_CloudSaveSystem::LoadFromCloud(ReadCallback callBack) {
  platform::ISavedGames* games = services_.savedGames();
  if (!games) return;
  log_.Log("Loading game progress from the cloud.");
  // The callback is captured by value in both steps, so it outlives this call when the answers
  // come later.
  games->Open(m_saveName, platform::SavedGameSource::ReadCacheOrNetwork, platform::SavedGameConflict::LongestPlaytime,
              guard_.Guard([this, games, callBack](platform::ServiceStatus status,
                                                   const std::optional<platform::SavedGameMetadata>& meta) {
                log_.Log("start to ReadBinaryData");
                if (!meta) {
                  log_.Warning("Error reading game: " + std::string(platform::ToString(status)));
                  callBack(ReadResult::Failed, {});
                  return;
                }
                games->Read(*meta, guard_.Guard([this, callBack](platform::ServiceStatus s,
                                                                 const std::vector<std::uint8_t>& data) {
                  log_.Log("Get ReadBinaryData: " + std::string(platform::ToString(s)));
                  if (s != platform::ServiceStatus::Success) {
                    callBack(ReadResult::Failed, {});
                    return;
                  }
                  std::string text(data.begin(), data.end());
                  log_.Log("Write to saveString: " + text);
                  // Checked before saveString is touched, so an empty saved game does not wipe the
                  // text held here.
                  if (text.empty()) {
                    callBack(ReadResult::Empty, {});
                    return;
                  }
                  // Stored before the callback runs, because the statistics store saves from
                  // within it and so calls SetSaveGames. The other order would put the older text
                  // back over the new one.
                  saveString = text;
                  callBack(ReadResult::Found, text);
                }));
              }));
}

}  // namespace UserStats::Data
