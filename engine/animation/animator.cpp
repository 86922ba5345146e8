/*
 * Runs the animators once a frame. An enabled animator enters a list shared through the world; its
 * turn steps the layers, samples them into one pose, applies that through the rig and then lets
 * the layers report. Parameters, layers and pose live in a playback that is made on first use and
 * dropped when the controller changes. Requests for states and triggers are only noted there, for
 * a later step to act on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/animation/rig.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// Each animator's `_listed` mirrors its membership here, which keeps it from being entered twice.
struct RunningAnimators {
    std::vector<Ref<Animator>> list;
};

}  // namespace

/// All that belongs to one controller's time on one animator.
struct Animator::Playback {
    // Members are built in the order they are declared, so `context` is ready when the layers are
    // made from it.
    Playback(Ref<Animator> animator, const std::shared_ptr<AnimatorController>& controller)
        : context{animator, controller, {}}, rig(animator->Object(), *controller) {
        for (int index = 0; index < std::ssize(controller->layers); ++index) layers.emplace_back(context, index);
        Reset();
    }

    void Reset() {
        context.parameters.clear();
        // Refilled in the controller's order, because `FindParameter` gives places in that list
        // and they index this one too.
        for (const auto& parameter : context.controller->parameters) context.parameters.push_back(parameter.initial);
        for (LayerPlayer& layer : layers) layer.Reset();
    }

    LayerContext context;
    Rig rig;
    std::vector<LayerPlayer> layers;
    Pose pose;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}
GLINT_COMPONENT(Animator);

// Even a const query may need the playback first, hence the cast and the mutable member.
std::shared_ptr<Animator::Playback> Animator::Prepared() const {
    if (!_playback && _controller) _playback = std::make_shared<Playback>(const_cast<Animator*>(this), _controller);
    return _playback;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    // Emptied before the old playback is reset, so an `Advance` in progress notices the change and
    // stops. The new playback is made by whichever call needs it next.
    if (const auto old = std::exchange(_playback, nullptr)) {
        old->Reset();
        old->rig.Relax();
    }
}

void Animator::OnEnable() {
    // The mark survives being disabled, so enabling again on an active object adds no second
    // entry.
    if (!std::exchange(_listed, true)) World::Service<RunningAnimators>().list.push_back(this);
}

void Animator::OnDisable() { StartOverIfInactive(); }

void Animator::OnFieldsChanged() {
    // A controller written through the described field has not passed through `SetController`,
    // which leaves a playback of the old one to replace.
    if (_playback && _playback->context.controller != _controller) SetController(_controller);
}

void Animator::StartOverIfInactive() {
    // An animator that is merely switched off keeps its place and goes on from there; one whose
    // object is inactive starts over.
    if (_playback && !Object()->IsActive()) _playback->Reset();
}

void Animator::AdvanceAll() {
    // By index, so that an animator switched on by another is posed in the same frame.
    auto& list = World::Service<RunningAnimators>().list;
    for (size_t i = 0; i < list.size(); ++i) {
        if (Animator* animator = list[i].Get(); animator && animator->IsLive()) animator->Advance(Time::Delta());
    }

    // Disabled ones stay listed, since no hook tells them when their object is deactivated.
    std::erase_if(list, [](Ref<Animator> animator) {
        if (!animator) return true;
        // Animators on inactive objects leave the list here, and clearing the mark lets `OnEnable`
        // enter them again.
        animator->_listed = animator->Object()->IsActive();
        if (!animator->IsEnabled()) animator->StartOverIfInactive();
        return !animator->_listed;
    });
}

void Animator::Advance(float seconds) {
    // Game code runs within each step and may swap the controller; this keeps the old playback whole until the end.
    const std::shared_ptr<Playback> playback = Prepared();
    if (!playback || !Object()->IsActive()) return;
    // `self` is tested first because the other tests read members, which are gone if game code has
    // destroyed the animator.
    const auto goesOn = [&, self = Ref(this)] { return self && playback == _playback && Object()->IsActive(); };

    for (LayerPlayer& layer : playback->layers) {
        if (goesOn()) layer.Advance(seconds * speed);
    }
    if (!goesOn()) return;

    playback->rig.Bind();
    // Starting from rest each time keeps adding and multiplying tracks from piling up on the last
    // frame's result.
    playback->pose = playback->rig.RestPose();
    for (LayerPlayer& layer : playback->layers) layer.Sample(playback->pose);
    playback->rig.Apply(playback->pose);

    // Comes after the pose is applied, so whatever a report sets off finds the objects already
    // posed.
    for (LayerPlayer& layer : playback->layers) {
        if (goesOn()) layer.Report();
    }
}

void Animator::Ask(std::string_view state, int layer, float normalizedTime, float fadeSeconds) {
    if (!IsInitialized()) return;
    for (int index = 0; index < std::ssize(_controller->layers); ++index) {
        // A layer given by number is the only one searched. With -1, a state found in layers 1 and
        // 2 is asked of layer 1 alone.
        const int found = layer < 0 || layer == index ? _controller->layers[index].Find(state) : -1;
        if (found < 0) continue;
        // A start time that is infinite or not a number would spoil all later times, so it becomes
        // 0.
        return Prepared()->layers[index].Ask({found, std::isfinite(normalizedTime) ? normalizedTime : 0, fadeSeconds});
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) { Ask(state, layer, normalizedTime, 0); }

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    // Measured on layer 0: if its state lasts 2 s, a duration of 0.25 fades for 0.5 s.
    CrossFadeSeconds(state, normalizedDuration * CurrentState().length);
}

void Animator::CrossFadeSeconds(std::string_view state, float seconds) { Ask(state, -1, 0, seconds); }

void Animator::SetTrigger(std::string_view name) {
    // A trigger is an ordinary parameter that holds 1 while set and 0 when reset.
    if (IsInitialized()) SetFloat(name, 1);
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    // An unknown name is dropped before any playback is made for it.
    if (index >= 0) Prepared()->context.parameters[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    return index >= 0 ? Prepared()->context.parameters[index] : 0;
}

bool Animator::IsInitialized() const { return _controller && Object()->IsActive(); }

bool Animator::HasState(std::string_view state) const {
    return _controller &&
           std::ranges::any_of(_controller->layers, [&](const auto& layer) { return layer.Find(state) >= 0; });
}

StateInfo Animator::CurrentState(int layer) const {
    if (!_controller || layer < 0 || layer >= std::ssize(_controller->layers)) return {};
    return Prepared()->layers[layer].CurrentState();
}

bool Animator::IsInTransition(int layer) const {
    // Makes no playback just to ask: an animator that has none is in no transition.
    return _playback && layer >= 0 && layer < std::ssize(_playback->layers) &&
           _playback->layers[layer].IsInTransition();
}

std::vector<StateBehaviour*> Animator::Behaviours() {
    std::vector<StateBehaviour*> behaviours;
    if (!_controller) return behaviours;
    for (const LayerPlayer& layer : Prepared()->layers) layer.CollectBehaviours(behaviours);
    return behaviours;
}

std::vector<std::string> Animator::Problems() {
    std::vector<std::string> problems;
    if (!_controller) return problems;
    const std::string where = fmt::format("{} on \"{}\"", _controller->source, Object()->Path());

    // A rig of its own, so the check needs no playback and does not disturb the one in use.
    Rig rig(Object(), *_controller);
    rig.Bind();
    for (const auto* property : rig.Missing()) {
        problems.push_back(fmt::format("{}: nothing to animate at \"{}:{}\"", where, property->path, property->name));
    }
    for (const std::string& method : _controller->EventNames()) {
        const auto receives = [&](Ref<Component> component) { return component->Type().HasMethod(method); };
        // One receiver is enough, so a method is reported only if none of the components has it.
        if (std::ranges::none_of(Object()->Components(), receives)) {
            problems.push_back(fmt::format("{}: no component receives the event \"{}\"", where, method));
        }
    }
    return problems;
}

}  // namespace glint
