/*
 * Fits a scene to the quality level by creating optional objects and switching off costly ones. A
 * manager does this in OnCreate: it completes its folder, settles the level and hands both to
 * Apply along with its two lists. DynamicOptimizationElement uses the same Apply, but waits for a
 * call to Optimize, which brings the level with it.
 */
#include "core/quality/optimization_manager.h"

#include "core/config/app_config.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/template.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

// Both tests rely on the levels being ordered from lowest to highest. At MEDIUM, a resource marked
// MEDIUM is created and one marked HIGH is not; an object with minQuality MEDIUM stays as it is
// and one with HIGH is switched off. Nothing is switched on here, and entries without an object
// are passed over.
void Apply(QualityLevel quality, const std::vector<ObjectOnDemand>& resources, const std::string& folder,
           const std::vector<DeactivateObjectInGame>& deactivateObjects) {
    for (const ObjectOnDemand& resource : resources)
        if (resource.quality <= quality) OptimizationManager::InstanceResource(resource, folder);
    for (const DeactivateObjectInGame& entry : deactivateObjects)
        if (entry.minQuality > quality && entry.obj) entry.obj->SetActive(false);
}

}  // namespace

void ObjectOnDemand::Describe(TypeBuilder<ObjectOnDemand>& type) {
    type.Field("name", &ObjectOnDemand::name)
        .Field("parent", &ObjectOnDemand::parent)
        .Field("quality", &ObjectOnDemand::quality);
}

void DeactivateObjectInGame::Describe(TypeBuilder<DeactivateObjectInGame>& type) {
    type.Field("obj", &DeactivateObjectInGame::obj).Field("minQuality", &DeactivateObjectInGame::minQuality);
}

void OptimizationManager::Describe(TypeBuilder<OptimizationManager>& type) {
    type.Field("forceQuality", &OptimizationManager::forceQuality)
        .Field("forcedQuality", &OptimizationManager::forcedQuality)
        .Field("resources", &OptimizationManager::resources)
        .Field("deactivateObjects", &OptimizationManager::deactivateObjects);
}

Ref<SceneObject> OptimizationManager::InstanceResource(const ObjectOnDemand& resource, const std::string& folder) {
    // Folder and name are joined without a separator, so the folder must end in a slash.
    const Template original = Template::Find(folder + resource.name);
    if (!original) {
        Log::Error("[OptimizationManager] There is no template " + folder + resource.name);
        return nullptr;
    }
    const Ref<SceneObject> instance = Instantiate(original);
    instance->SetParent(resource.parent, Keep::World);
    return instance;
}

void OptimizationManager::OnCreate() {
    if (!IsEnabled()) return Destroy(this);
    // Has to run before Apply, which looks up the resources below the finished path.
    SetPath();
    quality = forceQuality ? forcedQuality : AppConfig::Instance()->Quality;
    if (Application::IsDebugBuild()) {
        Log::Info(fmt::format("<color=yellow>GameOptimization {} {}</color>",
                              forceQuality ? "forcedQuality" : "AppConfig.Instance.Quality", EnumName(quality)));
    }
    Apply(quality, resources, path, deactivateObjects);
}

// OnCreate has already done all the work, so the component is no longer needed.
void GameOptimization::OnStart() { Destroy(this); }
GLINT_COMPONENT(GameOptimization);

void DynamicOptimizationElement::Describe(TypeBuilder<DynamicOptimizationElement>& type) {
    type.Field("loadPath", &DynamicOptimizationElement::loadPath)
        .Field("resources", &DynamicOptimizationElement::resources)
        .Field("deactivateObjects", &DynamicOptimizationElement::deactivateObjects);
}
GLINT_COMPONENT(DynamicOptimizationElement);

void DynamicOptimizationElement::Optimize(QualityLevel quality) const {
    // Apply passes over such entries silently, so they are reported here, whatever their minimum
    // quality, and the rest is still applied.
    for (const DeactivateObjectInGame& entry : deactivateObjects)
        if (!entry.obj) Log::Error(Address() + " lists no object to deactivate.");
    Apply(quality, resources, loadPath, deactivateObjects);
}

}  // namespace glint
