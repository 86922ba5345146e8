/// A glare at its object's position, with ghosts strung along the line through the middle of the view.
#pragma once

#include "engine/math/math.h"
#include "engine/render/assets.h"
#include "engine/render/drawable.h"

namespace glint {

class LensFlare final : public Drawable {
public:
    struct Element {
        SpritePtr sprite;
        float position = 0;  ///< 0 is on the object, 1 in the middle of the view, 2 opposite the object.
        float size = 0.2f;   ///< Its height at brightness 1, as a fraction of the view's.
        Color color{1, 1, 1, 1};

        static void Describe(TypeBuilder<Element>& type);
    };

    std::vector<Element> elements;
    float brightness = 1;  ///< Scales the elements; below 1 it also dims them.
    Color color{1, 1, 1, 1};

    static void Describe(TypeBuilder<LensFlare>& type);

    void Draw(DrawQueue& queue) override;
};

}  // namespace glint
