// A developer record of a battle: every event of both battle hubs as one JSON line each.
#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "common/BattleSystemNotofier.h"
#include "engine/core/Component.h"

// Each line holds the game time in seconds ("t"), the hub's side ("player" or "enemy"), the
// event's name as the hub calls it and its arguments by name, e.g.
//   {"t":12.4,"side":"player","event":"OnPlayerShootResult","cellId":515,"result":"HIT","type":0}
// Lines are flushed as they are written, so a run that stops early keeps what happened. A file
// that cannot be opened or written (a full disk) is logged as an error once and reported through
// `onFailure`, and nothing more is written. The subscriptions end with the component.
class BattleLog : public engine::Component {
 public:
  // Starts writing to `path` (replacing an older file). False when the file cannot be opened;
  // nothing is recorded then.
  bool Open(const std::string& path, BattleSystemNotofier& player, BattleSystemNotofier& enemy,
            std::function<void()> onFailure = {});
  bool isOpen() const { return out_.is_open(); }
  bool failed() const { return failed_; }
  int lines() const { return lines_; }

  std::string TypeName() const override { return "BattleLog"; }

 protected:
  void OnDestroy() override;

 private:
  void Watch(BattleSystemNotofier& hub, const char* side);
  template <class... Fields>
  void Write(const char* side, const char* event, const Fields&... fields);

  void Fail(const std::string& what);

  std::ofstream out_;
  std::string path_;
  std::function<void()> onFailure_;
  int lines_ = 0;
  bool failed_ = false;
};
