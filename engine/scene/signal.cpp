/*
 * Reads, copies and fires the calls that a scene file wires to a signal. `Load` checks each method
 * against the components of its target, so a misspelt name fails with the file and not at the
 * first `Fire`.
 */
#include "engine/scene/signal.h"

#include "engine/scene/fields.h"

namespace glint {

void Wiring::Load(const Data& data, const LoadContext& context) {
    _wires.clear();
    if (data.IsNull()) return;
    for (const Data& item : data.IsList() ? data.Items() : std::vector{data}) {
        item.AllowOnly({"on", "call", "with"});
        const auto on = item.Find("on");
        // Without "on" the call goes to the object that owns the signal.
        Wire wire{on ? context.Resolve(*on) : Ref(context.owner), item["call"].Text(), {}};
        if (const auto with = item.Find("with")) wire.argument = ReadArgument(*with);
        const auto answers = [&](const Ref<Component>& component) { return component->Type().HasMethod(wire.method); };
        if (std::ranges::none_of(wire.target->Components(), answers)) {
            item["call"].Fail("nothing on \"" + wire.target->Name() + "\" has a method \"" + wire.method + "\"");
        }
        _wires.push_back(std::move(wire));
    }
}

void Wiring::CopyFrom(const Wiring& other, const Remap& remap) {
    _wires = other._wires;
    // Points wires within the copied tree at the copies.
    for (Wire& wire : _wires) wire.target = remap(wire.target);
}

void Wiring::Fire(const Argument& argument) const {
    // Works on a copy, since a called method may change the wires.
    for (const Wire& wire : std::vector(_wires)) {
        const bool hasOwn = !std::holds_alternative<std::monostate>(wire.argument);
        if (wire.target) wire.target->Send(wire.method, hasOwn ? wire.argument : argument);
    }
}

}  // namespace glint
