#include "engine/widgets/graphic.h"

#include "engine/scene/type_builder.h"

namespace glint {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("blocksTouches", &Graphic::blocksTouches)
        .Field("greyed", &Graphic::greyed);
}

void Graphic::Draw(DrawQueue& queue, const Mat4& toWorld, float groupAlpha) const {
    // Game code may push channels past their range, to flash a picture or by overshooting a fade.
    const Color shade{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a) * groupAlpha};
    if (shade.a * tint.a > 0) Paint(queue, toWorld, shade * tint);
}

}  // namespace glint
