/*
 * Keeps a table from type names to maker functions, which registration fills and `CreateBehaviour`
 * reads.
 */
#include "engine/animation/behaviour_types.h"

#include <map>

namespace glint {
namespace {

std::map<std::string_view, detail::BehaviourMaker>& Makers() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::map<std::string_view, detail::BehaviourMaker> makers;
    return makers;
}

}  // namespace

bool detail::RegisterBehaviour(std::string_view type, BehaviourMaker make) {
    // A name that is already taken keeps its first maker, and the result is false.
    return Makers().emplace(type, make).second;
}

std::unique_ptr<StateBehaviour> CreateBehaviour(std::string_view type, const Data& data) {
    const auto found = Makers().find(type);
    if (found == Makers().end()) data.Fail("there is no such state behaviour");
    return found->second(data);
}

}  // namespace glint
