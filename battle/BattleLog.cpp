/*
 * Turns the events of two battle hubs into lines of JSON in one file. Open creates the file and
 * then has Watch attach a listener to the events of each hub; a raised event runs its listener,
 * which passes the side, the event name and the named arguments to Write. Write builds the object,
 * appends it and flushes. The open stream is the shared switch: Fail and OnDestroy close it, and
 * from then on Write returns at once although listeners may still be called.
 */
#include "battle/BattleLog.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace {

using Json = nlohmann::ordered_json;

const char* ResultName(SHOOT_RESULT r) { return r == SHOOT_RESULT::HIT ? "HIT" : "MISS"; }

// Holds a reference, not a copy, so a Field may live only as long as the argument it names; here
// it is built and used up within one Write call.
template <class T>
struct Field {
  const char* name;
  const T& value;
};
template <class T>
Field<T> F(const char* name, const T& value) {
  return {name, value};
}

// The two enum overloads are plain functions, which win over the template for an equally good
// match, so results and states are written as words and not as numbers.
void Put(Json& line, const Field<SHOOT_RESULT>& f) { line[f.name] = ResultName(f.value); }
void Put(Json& line, const Field<BattleStates>& f) { line[f.name] = ToString(f.value); }
template <class T>
void Put(Json& line, const Field<T>& f) {
  line[f.name] = f.value;
}

}  // namespace

bool BattleLog::Open(const std::string& path, BattleSystemNotofier& player, BattleSystemNotofier& enemy,
                     std::function<void()> onFailure) {
  path_ = path;
  onFailure_ = std::move(onFailure);
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_.is_open()) {
    Fail("cannot open");
    return false;
  }
  Watch(player, "player");
  Watch(enemy, "enemy");
  return true;
}

void BattleLog::OnDestroy() {
  if (out_.is_open()) out_.close();
}

template <class... Fields>
void BattleLog::Write(const char* side, const char* event, const Fields&... fields) {
  if (!out_.is_open()) return;
  Json line;
  // Rounded to milliseconds: 12.34567 becomes 12346 and then 12.346. The ordered JSON type keeps
  // insertion order, so time, side and event lead each line.
  line["t"] = std::round(runtime().time().time * 1000.0) / 1000.0;
  line["side"] = side;
  line["event"] = event;
  (Put(line, fields), ...);
  out_ << line.dump() << '\n';
  out_.flush();
  // Tested after the flush, because a full disk may show only when the buffer is really written
  // out. The failed line is not counted in lines_.
  if (!out_) {
    Fail("cannot write (is the disk full?)");
    return;
  }
  ++lines_;
}

void BattleLog::Fail(const std::string& what) {
  // The flag is set before the callback runs, so a second failure neither logs nor calls
  // onFailure_ again.
  if (failed_) return;
  failed_ = true;
  runtime().log().Error("battle log: " + what + " " + path_ + "; the rest of the battle is not recorded");
  if (out_.is_open()) out_.close();
  if (onFailure_) onFailure_();
}

void BattleLog::Watch(BattleSystemNotofier& hub, const char* side) {
  // The helpers capture by reference and end with Watch, while the listeners copy `side` and
  // `name` as bare pointers; pass string literals, which outlive each listener.
  auto simple = [&](SimpeEvent& e, const char* name) { Listen(e, [this, side, name] { Write(side, name); }); };
  auto shoot = [&](ShootEvent& e, const char* name) {
    Listen(e, [this, side, name](int cellId, int type) { Write(side, name, F("cellId", cellId), F("type", type)); });
  };
  auto result = [&](ShootResultEvent& e, const char* name) {
    Listen(e, [this, side, name](int cellId, SHOOT_RESULT r, int type) {
      Write(side, name, F("cellId", cellId), F("result", r), F("type", type));
    });
  };
  auto sinking = [&](ShipSinkedEvent& e, const char* name) {
    Listen(e, [this, side, name](int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                 int startCellId, int type) {
      Write(side, name, F("hitCell", hitCell), F("cells", cells), F("shipType", shipType),
            F("shipVariant", shipVariant), F("startCellId", startCellId), F("type", type));
    });
  };
  simple(hub.OnPlayerReady, "OnPlayerReady");
  simple(hub.OnEnemyReady, "OnEnemyReady");
  shoot(hub.OnPlayerShoot, "OnPlayerShoot");
  shoot(hub.OnEnemyShoot, "OnEnemyShoot");
  Listen(hub.OnPlayerStateChange,
         [this, side](BattleStates value) { Write(side, "OnPlayerStateChange", F("value", value)); });
  result(hub.OnEnemyShootResult, "OnEnemyShootResult");
  result(hub.OnPlayerShootResult, "OnPlayerShootResult");
  sinking(hub.OnPlayerShipSinked, "OnPlayerShipSinked");
  sinking(hub.OnEnemyShipSinked, "OnEnemyShipSinked");
  sinking(hub.OnPlayerShowShips, "OnPlayerShowShips");
  sinking(hub.OnEnemyShowShips, "OnEnemyShowShips");
  simple(hub.OnWin, "OnWin");
  simple(hub.OnLoose, "OnLoose");
  simple(hub.OnCameraReady, "OnCameraReady");
  simple(hub.OnPlayerMove, "OnPlayerMove");
  simple(hub.OnEnemyMove, "OnEnemyMove");
  Listen(hub.OnMoveTimerUpdate, [this, side](float value) { Write(side, "OnMoveTimerUpdate", F("value", value)); });
  Listen(hub.OnPlayerMoveTimerStart,
         [this, side](bool on, float value) { Write(side, "OnPlayerMoveTimerStart", F("on", on), F("value", value)); });
  Listen(hub.OnSwitchToPlayerMove, [this, side](bool on) { Write(side, "OnSwitchToPlayerMove", F("On", on)); });
  simple(hub.OnPlayerInactive, "OnPlayerInactive");
  simple(hub.OnPlayerRevengeRequest, "OnPlayerRevengeRequest");
}
