/*
 * Copies this component's layer and order onto the drawables that `OnCreate` finds below its
 * object; changing the fields afterwards does not reach them.
 */
#include "engine/render/sorting_branch.h"

#include "engine/scene/type_builder.h"

namespace glint {

void SortingBranch::Describe(TypeBuilder<SortingBranch>& type) {
    type.Field("sortingLayer", &SortingBranch::sortingLayer).Field("sortingOrder", &SortingBranch::sortingOrder);
}

void SortingBranch::OnCreate() {
    for (const Ref<Drawable> drawable : Object()->GetAllInChildren<Drawable>(Search::All)) {
        drawable->sortingLayer = sortingLayer;
        drawable->sortingOrder = sortingOrder;
    }
}

GLINT_COMPONENT(SortingBranch);

}  // namespace glint
