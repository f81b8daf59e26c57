/*
 * Defines the world's step with an empty body, whatever the time.
 */
#include "platform/physics/Physics.h"
namespace zentharo::platform {
void PhysicsWorld::Step(double) {}
}
