/*
 * Finds states and parameters by name and gathers the names that a controller uses. A find turns a
 * name into a place in a list, the form in which the entries refer to one another. The gathered
 * names pass through a `std::set`, which sorts them and drops repeats.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <set>

namespace glint {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    // An empty name finds nothing, even if some entry is nameless. Of two entries with the same
    // name, the first is found.
    return name.empty() || found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

int AnimatorController::Layer::Find(std::string_view state) const { return IndexOf(states, state); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

std::vector<std::string> AnimatorController::StateNames() const {
    std::set<std::string> names;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            // Leaves out the layer's own outermost machine, which has no parent; sub-machines are
            // listed along with the states.
            if (state.parent >= 0) names.insert(state.name);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> AnimatorController::TriggerNames() const {
    std::set<std::string> names;
    for (const Parameter& parameter : parameters) {
        if (parameter.trigger) names.insert(parameter.name);
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> AnimatorController::EventNames() const {
    std::set<std::string> names;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            // Machines have no clip, and so no events.
            if (!state.clip) continue;
            for (const ClipEvent& event : state.clip->events) names.insert(event.method);
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace glint
