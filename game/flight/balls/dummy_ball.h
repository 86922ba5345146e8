/// The ball that the intro fires for show: it bursts on whatever it touches first.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class DummyBall final : public Component, public ContactListener {
public:
    Template dieParticle;

    static void Describe(TypeBuilder<DummyBall>& type);

    void OnContactEnter(const Contact& contact) override;
};

}  // namespace glint
