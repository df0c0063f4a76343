// Object identity and life tokens.
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : id_(g_nextInstanceId++) {}
Object::~Object() {
  if (!life_) return;
  // The token expires before the count moves, so a check that reads the new count sees it gone.
  life_.reset();
  livesEnded_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
