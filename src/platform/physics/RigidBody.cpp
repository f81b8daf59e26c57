/*
 * Passes a body's live, not-live and freed events on to the engine's physics, handing over itself.
 */
#include "platform/physics/RigidBody.h"

#include "platform/Engine.h"

namespace zentharo::platform {

void RigidBody::OnLive() {
    engine().physics().BodyLive(*this);
}
void RigidBody::OnNotLive() {
    engine().physics().BodyNotLive(*this);
}
void RigidBody::OnFree() {
    engine().physics().BodyFreed(*this);
}

}  // namespace zentharo::platform
