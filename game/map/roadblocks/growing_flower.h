/// A potted flower on a dialog, whose stem rises and whose bloom opens as it grows.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Widget;

class GrowingFlower final : public Component {
public:
    /// The stem grows from its pivot, where the bloom's anchor must lie too.
    Ref<Widget> stem, bloom;
    float height = 100;

    static void Describe(TypeBuilder<GrowingFlower>& type);

    /// From 0, a sprout, to 1.
    void SetGrowth(float growth);
};

}  // namespace glint
