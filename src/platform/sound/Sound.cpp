#include "platform/sound/Sound.h"
namespace zentharo::platform {
void SoundSystem::Advance(double) {}
}
