/*
 * Ends the ball on its first contact, leaving dieParticle where it stood and deactivating the
 * object before destroying it.
 */
#include "flight/balls/dummy_ball.h"

#include "engine/scene/type_builder.h"

namespace glint {

void DummyBall::Describe(TypeBuilder<DummyBall>& type) { type.Required("dieParticle", &DummyBall::dieParticle); }
GLINT_COMPONENT(DummyBall);

void DummyBall::OnContactEnter(const Contact&) {
    Instantiate(dieParticle, Object()->Position());
    Object()->SetActive(false);
    Destroy(Object());
}

}  // namespace glint
