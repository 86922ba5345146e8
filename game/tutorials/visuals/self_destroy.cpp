/*
 * Notes the real time as it starts, then compares it each frame and destroys the object once more
 * than timeToDie has passed.
 */
#include "tutorials/visuals/self_destroy.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SelfDestroy::Describe(TypeBuilder<SelfDestroy>& type) { type.Field("timeToDie", &SelfDestroy::timeToDie); }
GLINT_COMPONENT(SelfDestroy);

void SelfDestroy::OnStart() { startTime = Time::PreciseReal(); }

void SelfDestroy::OnFrame() {
    if (Time::PreciseReal() - startTime > timeToDie) Destroy(Object());
}

}  // namespace glint
