/*
 * Construction takes the next instance number and a fresh life flag; destruction clears that flag.
 */
#include "platform/engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<detail::Life>()), id_(nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
