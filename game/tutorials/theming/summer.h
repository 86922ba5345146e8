/// The components that change a level's winter dress for the summer one on a side branch. Each acts once, at its start.
#pragma once

#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class Image;
class Label;
class Renderer;
class SpriteRenderer;

/// The glints on the six posts that divide the holes.
class HolesShine final : public Component {
public:
    std::array<Ref<SpriteRenderer>, 6> shines, shines_Inv;
    std::array<SpritePtr, 6> shines_summer;

    static void Describe(TypeBuilder<HolesShine>& type);

    void SetSummerShines();

private:
    void OnStart() override;
};

class BranchUI final : public Component {
public:
    Ref<SceneObject> snowParticles, dandelionParticles, sunFlare;
    Ref<Renderer> vessaShadow;
    Color winterShadowColor, summerShadowColor;
    Ref<HolesShine> iceDividerShine;

    static void Describe(TypeBuilder<BranchUI>& type);

private:
    void OnStart() override;
};

class ColorizeSummerUI final : public Component {
public:
    Color summerColor;
    Ref<Image> ornament, ornament2;
    Ref<Label> text;

    static void Describe(TypeBuilder<ColorizeSummerUI>& type);

private:
    void OnStart() override;
};

/// Gives the board sprites below it their summer pictures, named like the winter ones with "_summer" added.
class SummerSprites final : public Component {
    void OnStart() override;
};

}  // namespace glint
