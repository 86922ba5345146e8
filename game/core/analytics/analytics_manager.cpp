/*
 * Sets up the singleton that takes the game's events and holds on to the wrapper it is given.
 */
#include "core/analytics/analytics_manager.h"

#include "core/analytics/analytics_wrapper.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(AnalyticsManager);

void AnalyticsManager::OnCreate() {
    if (Instance() == this) Object()->KeepAcrossScenes();
}

// It can only turn logs off, and an `Initialize` that comes before it still sees the field's first
// value.
void AnalyticsManager::OnStart() { enableLogs &= Application::IsDebugBuild(); }

void AnalyticsManager::Initialize(Ref<AnalyticsWrapper> wrapper) {
    if (analytics) Log::Warning("Analytics Wrapper wasn't null.");
    // A null wrapper leaves an earlier one, and `initialized`, as they were.
    if (!wrapper) return Log::Error("Analytics wrapper is null.");
    analytics = wrapper;
    initialized = true;
    if (enableLogs) Log::Info("<color=green>Analytics Manager initialized.</color>");
}

}  // namespace glint
