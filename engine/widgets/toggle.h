/// A switch. A button beside it flips it: `"Button": {"clicked": {"call": "Flip"}}`.
#pragma once

#include "engine/scene/signal.h"

namespace glint {

class Toggle final : public Component {
public:
    /// Shown while it is on; may be none.
    Ref<SceneObject> checkmark;
    Signal<Ref<Toggle>> changed;

    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _on; }
    void Flip();

private:
    void OnEnable() override;

    bool _on = false;
};

}  // namespace glint
