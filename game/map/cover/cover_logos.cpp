/*
 * Picks pictures or a template by language and puts them on the cover or the promotion.
 * `CoverLogos` and `XPromo` turn the language into a pair of name endings, build two resource
 * paths and load the sprites through `ShowLogo`. `LocalizedCoverLogo` instead instantiates one of
 * its own templates. Languages without a case of their own get the English version.
 */
#include "map/cover/cover_logos.h"

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "platform/device/language_plugin.h"

namespace glint {
namespace {

using enum SystemLanguage;

/// The endings of the two pictures' names.
struct LogoCodes {
    // These defaults make an empty `{}` in the tables below mean English for both pictures.
    std::string logo = "en", title = "en";
};

// The endings must match the picture names in the cover's folder. The two can differ in language:
// Italian gives `Velmora_en` with `Title_it`. Chinese without a stated script counts as
// traditional.
LogoCodes CoverCodes(SystemLanguage language) {
    switch (language) {
        case Chinese:
        case ChineseTraditional: return {"cht", "cht"};
        case ChineseSimplified: return {"chs", "chs"};
        case French: return {"fr", "en"};
        case German: return {"ge", "en"};
        case Italian: return {"en", "it"};
        case Japanese: return {"jp", "en"};
        case Korean: return {"kr", "kr"};
        case Russian: return {"ru", "ru"};
        default: return {};
    }
}

// Separate from the cover's table because the promotion's pictures have other endings, such as
// "de" where the cover has "ge", and cover other languages: Spanish has a logo here, while Chinese
// falls back to English.
LogoCodes PromotionCodes(SystemLanguage language) {
    switch (language) {
        case French: return {"fr", "en"};
        case German: return {"de", "en"};
        case Italian: return {"it", "it"};
        case Japanese: return {"ja", "en"};
        case Korean: return {"ko", "ko"};
        case Portuguese: return {"pt", "en"};
        case Russian: return {"ru", "ru"};
        case Spanish: return {"es", "en"};
        default: return {};
    }
}

void ShowLogo(Ref<Image> image, std::string_view field, const std::string& path) {
    // A missing image is logged by its field name and skipped, so the other picture is still set.
    if (!image)
        return Log::Error("Castle_Zone_Water, CoverLogos component: {} reference in CoverLogos prefab is null", field);
    Log::Info(path);
    image->sprite = Resources::TryLoad<Sprite>(path);
}

}  // namespace

void CoverLogos::Describe(TypeBuilder<CoverLogos>& type) {
    type.Field("velmoraImage", &CoverLogos::velmoraImage)
        .Field("titleImage", &CoverLogos::titleImage)
        .Field("systemLanguage", &CoverLogos::systemLanguage)
        .Field("test", &CoverLogos::test);
}
GLINT_COMPONENT(CoverLogos);

void CoverLogos::Config() {
    // `systemLanguage` counts only in test mode; otherwise the application's language decides.
    const SystemLanguage language = test ? systemLanguage : Application::Language();
    Log::Info("Config {}", EnumName(language));
    const LogoCodes codes = CoverCodes(language);
    ShowLogo(velmoraImage, "velmoraImage", "OnDemand/Sprites/Cover/Velmora_" + codes.logo);
    ShowLogo(titleImage, "titleImage", "OnDemand/Sprites/Cover/Title_" + codes.title);
}

void CoverLogos::OnFrame() {
    if (test && Input::KeyPressed(CharacterKey('a'))) Config();
}

void LocalizedCoverLogo::Describe(TypeBuilder<LocalizedCoverLogo>& type) {
    type.Required("logoEn", &LocalizedCoverLogo::logoEn)
        .Required("logoFr", &LocalizedCoverLogo::logoFr)
        .Required("logoIt", &LocalizedCoverLogo::logoIt)
        .Required("logoChS", &LocalizedCoverLogo::logoChS)
        .Required("logoChT", &LocalizedCoverLogo::logoChT)
        .Required("logoJa", &LocalizedCoverLogo::logoJa)
        .Required("logoKo", &LocalizedCoverLogo::logoKo)
        .Required("logoRu", &LocalizedCoverLogo::logoRu)
        .Required("logoGe", &LocalizedCoverLogo::logoGe);
}
GLINT_COMPONENT(LocalizedCoverLogo);

void LocalizedCoverLogo::Config() {
    // The image on the own object is a precondition: without it no logo is added.
    if (!Get<Image>()) return;
    const Ref<SceneObject> logo = Instantiate(LogoFor(LanguagePlugin::Language()), Object());
    // Clears whatever place, turn and scale the template carries, so the logo lines up with its
    // parent.
    logo->SetLocalPosition(Vec3(0));
    logo->SetLocalRotation({});
    logo->SetLocalScale(1);
    // `GetOrAdd` also serves a template whose root has no widget yet.
    logo->GetOrAdd<Widget>()->SetOffsets(Vec2(0), Vec2(0));
}

// Returns a reference to one of the component's own fields, so nothing is copied and it must not
// outlive the component.
const Template& LocalizedCoverLogo::LogoFor(SystemLanguage language) const {
    switch (language) {
        case Chinese:
        case ChineseTraditional: return logoChT;
        case ChineseSimplified: return logoChS;
        case French: return logoFr;
        case German: return logoGe;
        case Italian: return logoIt;
        case Japanese: return logoJa;
        case Korean: return logoKo;
        case Russian: return logoRu;
        default: return logoEn;
    }
}

void XPromo::Describe(TypeBuilder<XPromo>& type) {
    type.Field("velmoraImage", &XPromo::velmoraImage).Field("titleImage", &XPromo::titleImage);
}
GLINT_COMPONENT(XPromo);

void XPromo::OnStart() {
    // Sets the flag in the same step as testing it, so a repeated start loads nothing again.
    if (std::exchange(_initialized, true)) return;
    const LogoCodes codes = PromotionCodes(Application::Language());
    ShowLogo(velmoraImage, "velmoraImage", "OnDemand/Sprites/XPromo/logo_main_" + codes.logo);
    ShowLogo(titleImage, "titleImage", "OnDemand/Sprites/XPromo/logo_second_" + codes.title);
}

}  // namespace glint
