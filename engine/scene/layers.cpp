/*
 * Looks up layer names in the project settings and gathers the resulting numbers into bit masks.
 */
#include "engine/scene/layers.h"

#include "engine/scene/data.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct Project {
    Data settings = Data::Load("Project.json");
};

}  // namespace

const Data& ProjectSettings() { return World::Service<Project>().settings; }

int Layers::Named(std::string_view name) { return FromData(ProjectSettings()["layers"][name]); }

int Layers::FromData(const Data& data) {
    const std::optional<Data> number = data.IsText() ? ProjectSettings()["layers"].Find(data.Text()) : data;
    // A layer must fit the 32 bits of a mask, as a larger shift would be undefined. The error
    // blames the value that asked, not the settings.
    if (!number || number->Int() < 0 || number->Int() > 31) data.Fail("there is no such layer");
    return number->Int();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layers::Named(name));
    return mask;
}

LayerMask LayerMask::FromData(const Data& data) {
    if (data.IsText() && data.Text() == "all") return All();
    LayerMask mask;
    // The list [0, 3] gives the bits 1001, or 9. Text other than "all" fails in `Items`.
    for (const Data& layer : data.Items()) mask = mask.With(Layers::FromData(layer));
    return mask;
}

}  // namespace glint
