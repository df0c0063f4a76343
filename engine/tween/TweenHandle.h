// The handle a tween builder returns.
#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence;

// Refers to one tween or sequence: settings, controls and queries (see TweenOptions). An empty
// handle (default-made) refers to nothing.
class TweenHandle : public TweenOptions<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenNode> node) : TweenOptions(std::move(node)) {}

 private:
  friend class Sequence;
  std::shared_ptr<detail::TweenNode> node() const { return node_.lock(); }
};

}  // namespace engine
