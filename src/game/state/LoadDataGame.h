#pragma once
// LoadDataGame: the boot scene's profile loader. When its object is created it runs the start
// sequence once: the clock back to normal speed, the launch counter, the free-reward clocks on
// the very first start, then the whole profile (Modules::LoadDataSave), and it hands its two
// configured references to the shared record. Nothing reads the profile before it.
#include <string>

#include "platform/scene/Behaviour.h"

namespace zentharo {

class LoadDataGame final : public platform::BehaviourT<LoadDataGame> {
  public:
    LoadDataGame() = default;
    LoadDataGame(platform::ObjectRef resources, std::string placeholderAvatar)
        : listResources(resources), iconAvatarNull(std::move(placeholderAvatar)) {}

    // Configured: the shared resource registry and the placeholder avatar picture (sprite id).
    platform::ObjectRef listResources;
    std::string iconAvatarNull;

    void Awake() override { RunStartSequence(); }
    void RunStartSequence();
};

}  // namespace zentharo
