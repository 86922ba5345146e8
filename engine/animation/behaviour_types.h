/// Makes state behaviours known to animator files. A behaviour's .cpp ends with `GLINT_STATE_BEHAVIOUR(Class);`.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/type_builder.h"

#define GLINT_STATE_BEHAVIOUR(Class)                       \
    [[maybe_unused]] static const bool registered##Class = \
        ::glint::detail::RegisterBehaviour(#Class, &::glint::detail::MakeBehaviour<Class>)

namespace glint {

/// A new behaviour of the type with that name, with the fields that `data` gives. Throws `DataError`.
std::unique_ptr<StateBehaviour> CreateBehaviour(std::string_view type, const Data& data);

namespace detail {

using BehaviourMaker = std::unique_ptr<StateBehaviour> (*)(const Data&);

bool RegisterBehaviour(std::string_view type, BehaviourMaker make);

template <class T>
std::unique_ptr<StateBehaviour> MakeBehaviour(const Data& data) {
    auto behaviour = std::make_unique<T>();
    TypeOf<T>().Load(behaviour.get(), data, {});
    return behaviour;
}

}  // namespace detail
}  // namespace glint
