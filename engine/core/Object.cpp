// Object identity and life tokens.
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : id_(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace engine
