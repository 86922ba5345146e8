/*
 * Passes on the language that the engine's Application reports, and keeps no copy.
 */
#include "platform/device/language_plugin.h"

#include "engine/host/application.h"
#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(LanguagePlugin);

SystemLanguage LanguagePlugin::Language() { return Application::Language(); }

}  // namespace glint
