#include "platform/anim/Animation.h"
namespace zentharo::platform {
void AnimationSystem::Advance(float, float) {}
}
