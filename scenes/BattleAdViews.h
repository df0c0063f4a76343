// The battle's banner advert, as scene objects.
#pragma once

class BattleSystemNotofier;
namespace engine {
class Runtime;
class Transform;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace scenes {

// The banner's handler, which requests the banner as the battle starts and removes it at the end
// of the battle of `hub`'s side, and the camera's room for it (`camera`: the camera's own
// transform under its flying rig).
void BuildBattleBanner(engine::Runtime& runtime, engine::Transform& camera, BattleSystemNotofier& hub,
                       UserStats::Common::UserStatsHandler* stats);

}  // namespace scenes
