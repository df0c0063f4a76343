// What the ads-off reactions share: the profile's answer to whether adverts are on.
#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {
class Injector;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// The base of the components that scene objects carry to dim, lock, hide or move themselves when
// the profile says adverts are off (a back-end that shows none). It only reads the answer: what
// changes is each reaction's own.
class AdsOffReaction : public engine::Component {
 public:
  // The profile; taken from the injector when the scene does not set it.
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;

 protected:
  void Inject(engine::Injector& injector) override;
  // Whether adverts are on, or nothing while there is no profile to ask.
  std::optional<bool> AdsOn() const;
};
