/// Makes Muskel's buckets splash paint.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

struct MuskelParticlesInfo {
    Color tint;
    /// A clip asks for a splash here by growing this object to full size.
    Ref<SceneObject> parent;
    bool animating = false;

    static void Describe(TypeBuilder<MuskelParticlesInfo>& type);
};

class MuskelBucketsParticles final : public Component {
public:
    Template particleToInstantiate, particleWin;
    std::vector<MuskelParticlesInfo> particlesInfo;

    static void Describe(TypeBuilder<MuskelBucketsParticles>& type);

private:
    void OnFrame() override;
    void Splash(const MuskelParticlesInfo& bucket) const;
};

}  // namespace glint
