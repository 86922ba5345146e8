/*
 * Turns a winter scene into a summer one where IsSummerLevel says so. The components work
 * independently, each from its own OnStart, except that BranchUI also calls SetSummerShines on the
 * HolesShine it refers to. On a winter level they leave the scene as it is, apart from the shadow
 * tint that BranchUI sets.
 */
#include "tutorials/theming/summer.h"

#include "core/config/app_config.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "tutorials/theming/backgrounds.h"

namespace glint {

void HolesShine::Describe(TypeBuilder<HolesShine>& type) {
    type.Field("shines", &HolesShine::shines)
        .Field("shines_Inv", &HolesShine::shines_Inv)
        .Field("shines_summer", &HolesShine::shines_summer);
}
GLINT_COMPONENT(HolesShine);

void HolesShine::OnStart() {
    if (IsSummerLevel()) Object()->SetLocalPosition({-0.03f, -0.07f, 0});
}

// The three arrays are equally long, so one index serves them all. The season is not checked here;
// BranchUI makes the call only in summer.
void HolesShine::SetSummerShines() {
    for (std::size_t post = 0; post < shines.size(); ++post) {
        if (shines[post]) shines[post]->sprite = shines_summer[post];
        if (shines_Inv[post]) shines_Inv[post]->sprite = nullptr;
    }
}

void BranchUI::Describe(TypeBuilder<BranchUI>& type) {
    type.Required("snowParticles", &BranchUI::snowParticles)
        .Required("dandelionParticles", &BranchUI::dandelionParticles)
        .Required("sunFlare", &BranchUI::sunFlare)
        .Required("vessaShadow", &BranchUI::vessaShadow)
        .Field("winterShadowColor", &BranchUI::winterShadowColor)
        .Field("summerShadowColor", &BranchUI::summerShadowColor)
        .Required("iceDividerShine", &BranchUI::iceDividerShine);
}
GLINT_COMPONENT(BranchUI);

void BranchUI::OnStart() {
    const bool summer = IsSummerLevel();
    // The material is shared, so winter writes its colour too instead of relying on what was set
    // there last.
    if (vessaShadow)
        vessaShadow->SharedMaterial()->SetColor("_TintColor", summer ? summerShadowColor : winterShadowColor);
    if (!summer) return;
    const QualityLevel quality = AppConfig::Instance()->Quality;
    snowParticles->SetActive(false);
    // The dandelions need HIGH quality, while the sun flare further down needs only more than
    // LOWEST.
    if (quality == QualityLevel::HIGH) dandelionParticles->SetActive(true);
    if (const Ref<SceneObject> reflection = Scenes::FindWithTag("GroundReflection")) reflection->SetActive(false);
    if (quality > QualityLevel::LOWEST) sunFlare->SetActive(true);
    iceDividerShine->SetSummerShines();
}

void ColorizeSummerUI::Describe(TypeBuilder<ColorizeSummerUI>& type) {
    type.Field("summerColor", &ColorizeSummerUI::summerColor)
        .Field("ornament", &ColorizeSummerUI::ornament)
        .Field("ornament2", &ColorizeSummerUI::ornament2)
        .Field("text", &ColorizeSummerUI::text);
}
GLINT_COMPONENT(ColorizeSummerUI);

void ColorizeSummerUI::OnStart() {
    if (!IsSummerLevel()) return;
    if (ornament) ornament->color = summerColor;
    if (ornament2) ornament2->color = summerColor;
    if (text) text->color = summerColor;
}

GLINT_COMPONENT(SummerSprites);

void SummerSprites::OnStart() {
    if (!IsSummerLevel()) return;
    for (const Ref<SpriteRenderer>& renderer : Object()->GetAllInChildren<SpriteRenderer>(Search::All)) {
        if (!renderer->sprite) continue;
        // A sprite named "post" is looked up as "Board/post_summer". Where no such picture exists
        // the winter one stays, and nothing is logged here.
        if (SpritePtr summer = Resources::TryLoad<Sprite>("Board/" + renderer->sprite->name + "_summer"))
            renderer->sprite = std::move(summer);
    }
}

}  // namespace glint
