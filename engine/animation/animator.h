/// Plays an animator file on its object and those below it. docs/animation.md has the format and the rules.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace glint {

/// Requests take effect at the next update. Unknown states, layers and parameters are harmless.
class Animator final : public Component {
public:
    /// Multiplies game time. Outlasts deactivation.
    float speed = 1;

    static void Describe(TypeBuilder<Animator>& type);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Starts the new controller from its start state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Cuts to the state, restarting it if need be. A layer of -1 is the first that has the state.
    /// Remembered while disabled; ignored while the object is inactive.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// The fade lasts that fraction of the length of the state being left.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeSeconds(std::string_view state, float seconds);

    /// Stays set until a transition uses it. Ignored while the object is inactive.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Has a controller and an active object.
    bool IsInitialized() const;
    bool HasState(std::string_view state) const;
    /// During a cross-fade, the state being left. Nameless without a controller.
    StateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// This animator's instances of a state behaviour, in the file's order. They last until the controller changes.
    template <class T>
    std::vector<T*> GetBehaviours() {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* GetBehaviour() {
        const std::vector<T*> found = GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// One line for each track or event of the controller that finds nothing to act on here.
    std::vector<std::string> Problems();

    /// Moves on by that much game time at once; `Advance(0)` shows a requested state without waiting for the frame.
    void Advance(float seconds);
    /// The animators' turn in a frame.
    static void AdvanceAll();

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void StartOverIfInactive();

    /// Made on first use; none without a controller.
    std::shared_ptr<Playback> Prepared() const;
    void Ask(std::string_view state, int layer, float normalizedTime, float fadeSeconds);
    std::vector<StateBehaviour*> Behaviours();

    std::shared_ptr<AnimatorController> _controller;
    mutable std::shared_ptr<Playback> _playback;
    bool _listed = false;
};

}  // namespace glint
