/*
 * Builds physics materials from the project settings, giving null for a name that has no entry
 * there.
 */
#include "engine/physics/physics_material.h"

#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

namespace glint {

Asset<PhysicsMaterial> PhysicsMaterial::Load(const std::string& name) {
    const std::optional<Data> data = ProjectSettings()["physics"]["materials"].Find(name);
    return data ? std::make_shared<PhysicsMaterial>(FromData(*data)) : nullptr;
}

PhysicsMaterial PhysicsMaterial::FromData(const Data& data) {
    data.AllowOnly({"friction", "bounciness"});
    // Supplies the fallbacks: data with a friction of 0.4 and nothing else keeps a bounciness of
    // 0.2.
    const PhysicsMaterial plain;
    const PhysicsMaterial material{Read(data, "friction", plain.friction), Read(data, "bounciness", plain.bounciness)};
    if (material.friction < 0) data.Fail("friction cannot be negative");
    return material;
}

}  // namespace glint
