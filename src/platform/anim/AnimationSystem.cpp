/*
 * Keeps the lists of live clip players and state machines and advances them, clip players first.
 * Membership is recorded in the list and in the player's own registered_ flag, and Add and Remove
 * change both together. Calls made from inside a pass are expected, so the loops and the removal
 * are built to keep list positions steady until the pass is over.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace zentharo::platform {

namespace {
template <class T>
void Add(std::vector<T*>& list, T* item, bool& flag) {
    // The flag makes a second registration harmless: without it a player would be listed twice and
    // advance twice a frame.
    if (flag) return;
    flag = true;
    list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item, bool& flag, bool advancing) {
    if (!flag) return;
    flag = false;
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // Erasing here would shift later players down one place and the running loop would skip one.
    if (advancing)
        *it = nullptr;
    else
        list.erase(it);
}
}  // namespace

void AnimationSystem::Register(Animation* a) {
    Add(animations_, a, a->registered_);
}
void AnimationSystem::Unregister(Animation* a) {
    Remove(animations_, a, a->registered_, advancing_);
}
void AnimationSystem::Register(Animator* a) {
    Add(animators_, a, a->registered_);
}
void AnimationSystem::Unregister(Animator* a) {
    Remove(animators_, a, a->registered_, advancing_);
}

void AnimationSystem::Advance(float scaledDt, float unscaledDt) {
    advancing_ = true;
    // Players that come alive during the pass (an end event showing a panel) start next frame.
    const size_t clipCount = animations_.size();
    // Walks by index because a registration during the pass may reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < clipCount; ++i)
        if (Animation* a = animations_[i]) a->Advance(a->unscaledTime ? unscaledDt : scaledDt);
    const size_t machineCount = animators_.size();
    for (size_t i = 0; i < machineCount; ++i)
        if (Animator* a = animators_[i])
            a->Advance(a->updateMode == AnimatorUpdateMode::Unscaled ? unscaledDt : scaledDt);
    advancing_ = false;
    std::erase(animations_, nullptr);
    std::erase(animators_, nullptr);
}

void AnimationSystem::Clear() {
    // Runs after the scene was freed (every player left as it went): nothing here to touch.
    animations_.clear();
    animators_.clear();
}

// Counts non-null entries, so a call made during a pass leaves out the holes.
size_t AnimationSystem::liveAnimations() const {
    return static_cast<size_t>(
        std::count_if(animations_.begin(), animations_.end(), [](auto* a) { return a; }));
}

size_t AnimationSystem::liveAnimators() const {
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; }));
}

}  // namespace zentharo::platform
