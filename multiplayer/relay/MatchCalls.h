// The thirteen in-match calls between two devices: what each carries, and the checks at the door.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "relay/RelayTypes.h"

namespace MatchCalls {

// One ship as the fleet message and the sinking report carry it. For the fleet message `type` is
// the ship's orientation; for a sinking it is the shot type that sank it.
struct ShipMessage {
  int hitCell = 0;
  std::vector<int> cells;
  int shipType = 0;
  int shipVariant = 0;
  int startCellId = 0;
  int type = 0;
  bool operator==(const ShipMessage&) const = default;
};

struct PlayerReady { bool operator==(const PlayerReady&) const = default; };
struct EnenyShowRemainShip { ShipMessage ship; bool operator==(const EnenyShowRemainShip&) const = default; };
struct ReceiveShoot { int cellId = 0; int type = 0; bool operator==(const ReceiveShoot&) const = default; };
struct ReceiveCustomShoot {
  int cellId = 0;
  int custom = 0;  // the bombing run's direction, 0 to 3
  int type = 0;
  bool operator==(const ReceiveCustomShoot&) const = default;
};
struct ReceiveShootResult {
  int cellId = 0;
  int result = 0;  // SHOOT_RESULT
  int type = 0;
  bool operator==(const ReceiveShootResult&) const = default;
};
struct ReceiveShipSinked { ShipMessage ship; bool operator==(const ReceiveShipSinked&) const = default; };
struct PlayerLoose { bool operator==(const PlayerLoose&) const = default; };
struct SwitchToPlayerTurn { bool playerMove = false; bool operator==(const SwitchToPlayerTurn&) const = default; };
struct PlayerInactive { bool operator==(const PlayerInactive&) const = default; };
struct RevengeRequest { bool operator==(const RevengeRequest&) const = default; };
struct StateChanged { int state = 0; bool operator==(const StateChanged&) const = default; };
struct PlayerMove { bool value = false; bool operator==(const PlayerMove&) const = default; };
struct UpdateTimer { float time = 0; bool operator==(const UpdateTimer&) const = default; };

using MatchCall = std::variant<PlayerReady, EnenyShowRemainShip, ReceiveShoot, ReceiveCustomShoot, ReceiveShootResult,
                               ReceiveShipSinked, PlayerLoose, SwitchToPlayerTurn, PlayerInactive, RevengeRequest,
                               StateChanged, PlayerMove, UpdateTimer>;

// The method name each call travels under ("RpcReceiveShoot", "OnUpdateTimer", ...).
std::string_view MethodName(const MatchCall& call);

// The relay call for `call`, sent through the relay object of `view`.
relay::RelayCall Encode(const MatchCall& call, std::int32_t view);

// What a peer sent, or nothing with the reason in `error` ("RpcReceiveShoot: cell 2570 is off the
// board"). A call decodes only with its own method name, exactly its argument types and count, and
// values the battle can use: cell ids of the 10 x 10 board, shot types 0 to 7 (the bombing run only
// with its direction 0 to 3), results 0 or 1, states 0 to 6, ships of 1 to 4 distinct cells of the
// board, times finite and not negative.
std::optional<MatchCall> Decode(const relay::RelayCall& call, std::string& error);

// Empty when `call` would decode on the other device, else why not (so a sender can refuse early).
std::string Check(const MatchCall& call);

}  // namespace MatchCalls
