/// Lets a scene carry only what the device's quality level can afford.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

/// A template that is only instantiated from a certain quality up.
struct ObjectOnDemand {
    /// Its path below the manager's folder.
    std::string name;
    Ref<SceneObject> parent;
    QualityLevel quality = QualityLevel::HIGH;

    static void Describe(TypeBuilder<ObjectOnDemand>& type);
};

/// An object of the scene that is switched off below a certain quality.
struct DeactivateObjectInGame {
    Ref<SceneObject> obj;
    QualityLevel minQuality = QualityLevel::HIGH;

    static void Describe(TypeBuilder<DeactivateObjectInGame>& type);
};

/// Acts once, when it is created. A disabled one removes itself instead.
class OptimizationManager : public Component {
public:
    bool forceQuality = false;
    QualityLevel forcedQuality = QualityLevel::HIGH;
    std::vector<ObjectOnDemand> resources;
    std::vector<DeactivateObjectInGame> deactivateObjects;

    static void Describe(TypeBuilder<OptimizationManager>& type);

    /// The instance keeps the template's place in the world. A missing template is logged and gives none.
    static Ref<SceneObject> InstanceResource(const ObjectOnDemand& resource, const std::string& folder);

protected:
    void OnCreate() override;
    /// Appends the scene's own folder to `path`.
    virtual void SetPath() = 0;

    std::string path = "OnDemand/";
    /// The level in force.
    QualityLevel quality = QualityLevel::LOWEST;
};

/// The game scene's manager.
class GameOptimization final : public OptimizationManager {
    void SetPath() override { path += "Game/"; }
    void OnStart() override;
};

/// The same two lists for a piece that is streamed in later, applied when its loader asks.
class DynamicOptimizationElement final : public Component {
public:
    std::string loadPath = "OnDemand/";
    std::vector<ObjectOnDemand> resources;
    std::vector<DeactivateObjectInGame> deactivateObjects;

    static void Describe(TypeBuilder<DynamicOptimizationElement>& type);

    void Optimize(QualityLevel quality) const;
};

}  // namespace glint
