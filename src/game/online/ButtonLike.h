#pragma once
// ButtonLike: the like button of one board row. A click likes the row (or takes the like back when
// the player liked it before), at once on the shown count and in the saved like list (at most 100
// ids, the oldest dropped), then tells the server; its answer is not waited for.
#include <span>
#include <string>

#include "platform/scene/Behaviour.h"

namespace zentharo {

inline constexpr size_t kMaxLikes = 100;

class ButtonLike : public platform::BehaviourT<ButtonLike> {
  public:
    std::string idLike;
    std::string status = "add";

    void ClickLike();
    void PostLike();
    // Shows a likes count.
    void SetValue(const std::string& text);
    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
