/// The cover's lettering, in the player's language.
#pragma once

#include "engine/host/language.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Image;

/// Fills two images with the game's logo and its title.
class CoverLogos final : public Component {
public:
    Ref<Image> velmoraImage, titleImage;
    /// While `test` is set this stands in for the device's language, and the A key applies it again.
    SystemLanguage systemLanguage = SystemLanguage::English;
    bool test = false;

    static void Describe(TypeBuilder<CoverLogos>& type);
    void Config();

private:
    void OnCreate() override { Config(); }
    void OnFrame() override;
};

/// Stretches the language's template over the image on its own object.
class LocalizedCoverLogo final : public Component {
public:
    Template logoEn, logoFr, logoIt, logoChS, logoChT, logoJa, logoKo, logoRu, logoGe;

    static void Describe(TypeBuilder<LocalizedCoverLogo>& type);
    void Config();

private:
    void OnCreate() override { Config(); }
    const Template& LogoFor(SystemLanguage language) const;
};

/// Fills two images with the logos of a promotion.
class XPromo final : public Component {
public:
    Ref<Image> velmoraImage, titleImage;

    static void Describe(TypeBuilder<XPromo>& type);

private:
    void OnStart() override;

    bool _initialized = false;
};

}  // namespace glint
