/*
 * Turns the camera's depth into a place among the skies each frame and writes the matching
 * pictures, horizon colour, fade and scroll to the sky's material. The whole part of the place
 * picks the current sky, the fraction mixes in the next: 2.25 shows skies 2 and 3 with a fade of
 * 0.25. OnStart has to fetch the material before OnFrame can write to it.
 */
#include "map/scenery/sky_controller.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SkyController::Describe(TypeBuilder<SkyController>& type) {
    type.Field("ambientCloudSpeed", &SkyController::ambientCloudSpeed)
        .Field("overheadSpeed", &SkyController::overheadSpeed)
        .Field("skies", &SkyController::skies)
        .Field("horizons", &SkyController::horizons)
        .Field("materialsChangingLightmaps", &SkyController::materialsChangingLightmaps)
        .Field("skyFade", &SkyController::skyFade)
        .Field("currentIndex", &SkyController::currentIndex);
}
GLINT_COMPONENT(SkyController);

void SkyController::OnStart() { _sky = Get<Renderer>()->OwnMaterial(); }

void SkyController::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float depth = camera->Object()->Position().z;
    const float place = skyFade.Evaluate(depth);
    // Pictures are set only when the index changes, so until then the material shows those it came
    // with.
    if (int(place) != currentIndex) ShowSkiesFrom(std::max(int(place), 0));

    const float fade = place - std::floor(place);
    // In the last region there is no next colour, and the horizon keeps the one set last.
    if (currentIndex + 1 < std::ssize(horizons))
        _sky->SetColor("_HorizonColor", Lerp(horizons[currentIndex], horizons[currentIndex + 1], fade));
    _sky->SetFloat("_Fade", fade);
    _sky->SetFloat("_Scroll", overheadSpeed * -depth);
    _sky->SetFloat("_HorizontalScroll", ambientCloudSpeed * float(Time::Now()));

    for (const MaterialPtr& material : materialsChangingLightmaps)
        if (int(material->GetFloat("_Index")) == currentIndex) material->SetFloat("_Fade", place);
}

void SkyController::ShowSkiesFrom(int index) {
    currentIndex = index;
    if (index < std::ssize(skies)) _sky->SetTexture("_MainTex1", skies[index]);
    if (index + 1 < std::ssize(skies)) _sky->SetTexture("_MainTex2", skies[index + 1]);
}

}  // namespace glint
