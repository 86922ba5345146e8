#include "elements/board.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {

/// The ornament on the cannon's hub, which gives up its glitter on weak devices.
class CannonStar final : public Component {
    void OnCreate() override {
        if (Board::Quality() > QualityLevel::LOW) return;
        Material& material = *Get<Renderer>()->OwnMaterial();
        material.SetShader("Unlit/Transparent");
        material.SetMainTexture(material.GetTexture("_Diffuse"));
    }
};
GLINT_COMPONENT(CannonStar);

}  // namespace glint
