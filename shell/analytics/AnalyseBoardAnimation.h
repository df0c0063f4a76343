// Reports which board turn-switch animation the player uses.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UserStats::Common {
class UserStatsHandler;
}

// Once, when it starts, reads the board animation number straight from the stored user record (not
// the repaired settings copy, so a damaged value shows up in the reports) and sends "BoardAnim0" to
// "BoardAnim3", or "UmknownBoard" for any other number, with the number as "BoardType".
class AnalyseBoardAnimation : public engine::Component {
 public:
  static std::string EventFor(int boardType);

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
};
