/*
 * Puts the character from `resourcePath` into the scene under the placeholder's own parent, and
 * leaves the placeholder itself as it was.
 */
#include "tutorials/characters/companion_dummy.h"

#include "engine/scene/template.h"
#include "engine/scene/type_builder.h"

namespace glint {

void CompanionDummy::Describe(TypeBuilder<CompanionDummy>& type) {
    type.Field("character", &CompanionDummy::character).Required("resourcePath", &CompanionDummy::resourcePath);
}

Ref<SceneObject> CompanionDummy::Instantiate() const {
    const Ref<SceneObject> place = Object();
    const auto companion =
        glint::Instantiate(Template::Load(resourcePath), place->Position(), place->Rotation(), place->Parent());
    // The call above takes a position and rotation but no size. Copying the local scale is enough
    // to match the placeholder, because both hang from the same parent.
    companion->SetLocalScale(place->LocalScale());
    return companion;
}

GLINT_COMPONENT(CompanionDummy);

}  // namespace glint
