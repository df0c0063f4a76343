// The cloud copy of the statistics: one saved game of the platform's game services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "profile/UserStats/Data/ICloudSave.h"

namespace engine {
class Logger;
}
namespace platform {
class IGameServices;
}

namespace UserStats::Data {

// Writes the statistics JSON to the saved game "game_save_name" and reads it back. Reads and
// writes are separate requests, so a write asked for while a read is opening never turns that
// read into a write. Writes happen only while the player is signed in; the statistics store
// decides when its copy may be written (after it has merged the cloud copy).
class GPG_CloudSaveSystem final : public ICloudSave {
 public:
  static constexpr const char* m_saveName = "game_save_name";

  GPG_CloudSaveSystem(platform::IGameServices& services, engine::Logger& log);
  ~GPG_CloudSaveSystem() override;

  bool Authenticated() const override;
  // Nothing is written when the player is not signed in; the text is kept.
  void SetSaveGames(const std::string& save) override;
  void SaveToCloud();
  // Reads the saved game. The callback gets Found with its text, Empty for a saved game with no
  // content (or none yet), Failed when the read did not succeed. Without a saved-game client it is
  // never called.
  void LoadFromCloud(ReadCallback callBack) override;
  const std::string& GetLastSaveGames() const { return saveString; }
  bool writing() const { return writing_; }

 private:
  void StartWrite();

  platform::IGameServices& services_;
  engine::Logger& log_;
  std::string saveString;
  bool writing_ = false;
  bool writeAgain_ = false;
  // Answers of the platform that arrive after this object went are dropped.
  engine::CallbackGuard guard_;  // the saved-game answers end with this object
};

}  // namespace UserStats::Data
