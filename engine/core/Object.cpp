/*
 * Destroying an object clears the flag its weak references check.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
