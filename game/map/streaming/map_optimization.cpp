/*
 * Applies the configured quality once, when the component is created: picks the water's mode,
 * hides the object lists that are too costly for that level and, at the lowest, flattens the
 * shared materials of the map's models. Nothing here runs again, so a later change of quality has
 * no effect on this component.
 */
#include "map/streaming/map_optimization.h"

#include "core/config/app_config.h"
#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "map/scenery/water_surface.h"
#include "map/streaming/flat_shaders.h"

namespace glint {

void MapOptimization::Describe(TypeBuilder<MapOptimization>& type) {
    type.Required("waterShader", &MapOptimization::waterShader)
        .Field("highProfileObjects", &MapOptimization::highProfileObjects)
        .Field("mediumProfileObjects", &MapOptimization::mediumProfileObjects)
        .Field("lowProfileObjects", &MapOptimization::lowProfileObjects)
        .Field("lowestProfileObjects", &MapOptimization::lowestProfileObjects);
}
GLINT_COMPONENT(MapOptimization);

void MapOptimization::OnCreate() {
    // Without a config the method ends before it touches the scene, so the water's mode and all
    // four lists stay as they were.
    if (!AppConfig::Instance()) return Log::Error("MapOptimization AppConfig.Instance is null");
    const QualityLevel quality = AppConfig::Instance()->Quality;
    waterShader->SetMode(quality == QualityLevel::HIGH ? WaterSurface::Mode::Reflective : WaterSurface::Mode::Simple);

    // At MEDIUM, for example, the high and medium lists are hidden, while the low and lowest ones
    // are left alone.
    const auto hideUpTo = [quality](QualityLevel level, const std::vector<Ref<SceneObject>>& objects) {
        if (quality > level) return;
        for (const Ref<SceneObject>& object : objects) object->SetActive(false);
    };
    hideUpTo(QualityLevel::HIGH, highProfileObjects);
    hideUpTo(QualityLevel::MEDIUM, mediumProfileObjects);
    hideUpTo(QualityLevel::LOW, lowProfileObjects);
    hideUpTo(QualityLevel::LOWEST, lowestProfileObjects);
    if (quality == QualityLevel::LOWEST) ChangeShaders(Scenes::Find(MODELS_PARENT));
}

}  // namespace glint
