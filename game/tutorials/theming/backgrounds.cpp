/*
 * Sets the pictures around the board once, at the start. Backgrounds chooses one config by branch
 * or level number and hands its paths to Show, which swaps the sprites. BackgroundsLowQuality
 * works beside it and, on a winter level at the lowest quality, switches the pieces off in favour
 * of its own renderer. Both take the season from IsSummerLevel.
 */
#include "tutorials/theming/backgrounds.h"

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/selected_tutorial.h"

namespace glint {
namespace {

void Show(const Ref<SpriteRenderer>& renderer, const std::string& path) {
    // Without a renderer or a path nothing changes, and when a picture fails to load that is
    // logged and the old one stays.
    if (!renderer || path.empty()) return;
    if (SpritePtr sprite = Resources::TryLoad<Sprite>(path)) {
        renderer->sprite = std::move(sprite);
    } else {
        Log::Error("There is no background picture \"{}\"", path);
    }
}

}  // namespace

bool IsSummerLevel() { return Level::Instance()->GetSelectedLevelBranch() > LevelIndex::MAIN_PATH; }

void BackgroundConfig::Describe(TypeBuilder<BackgroundConfig>& type) {
    type.Field("maxLevel", &BackgroundConfig::maxLevel)
        .Field("branch", &BackgroundConfig::branch)
        .Field("holesBackgroundPath", &BackgroundConfig::holesBackgroundPath)
        .Field("holesForegroundPath", &BackgroundConfig::holesForegroundPath)
        .Field("backgroundPath", &BackgroundConfig::backgroundPath);
}

void Backgrounds::Describe(TypeBuilder<Backgrounds>& type) {
    type.Required("backgroundConfigs", &Backgrounds::backgroundConfigs)
        .Required("leftBackground", &Backgrounds::leftBackground)
        .Required("rightBackground", &Backgrounds::rightBackground)
        .Required("centerBackground", &Backgrounds::centerBackground)
        .Field("holesBackground", &Backgrounds::holesBackground)
        .Field("holesForeground", &Backgrounds::holesForeground)
        .Field("divisors", &Backgrounds::divisors)
        .Field("introTutorial", &Backgrounds::introTutorial)
        .Field("board", &Backgrounds::board);
}
GLINT_COMPONENT(Backgrounds);

void Backgrounds::OnStart() {
    // Stands before the check for configs, so the intro gets its call even when there are none to
    // choose from.
    if (introTutorial && SelectedTutorial() == Tutorials::INTRO && IntroTutorial::IsCharacterIntro()) {
        introTutorial->BackgroundsLoaded(board);
    }
    // Choose falls back on front(), which needs at least one entry.
    if (backgroundConfigs.empty()) return;
    const BackgroundConfig& config = Choose();
    if (divisors) divisors->SetActive(config.branch == LevelIndex::MAIN_PATH);
    // These three paths are never empty, since a picture name is added to the folder, so a config
    // without a folder is not skipped by Show as an empty holes path is.
    Show(centerBackground, config.backgroundPath + "/centre");
    Show(leftBackground, config.backgroundPath + "/left");
    Show(rightBackground, config.backgroundPath + "/right");
    Show(holesBackground, config.holesBackgroundPath);
    Show(holesForeground, config.holesForegroundPath);
}

const BackgroundConfig& Backgrounds::Choose() const {
    const LevelData& level = Level::Instance()->SelectedLevel();
    const auto fitting = std::ranges::find_if(backgroundConfigs, [&](const BackgroundConfig& config) {
        // On the main path only maxLevel is compared, so the order of the list matters: with 9, 19
        // and 29, level 12 gets the second entry, while level 35 fits none and gets the first.
        return IsSummerLevel() ? config.branch == level.branch : config.maxLevel >= level.number;
    });
    return fitting == backgroundConfigs.end() ? backgroundConfigs.front() : *fitting;
}

void BackgroundsLowQuality::Describe(TypeBuilder<BackgroundsLowQuality>& type) {
    type.Required("leftBackground", &BackgroundsLowQuality::leftBackground)
        .Required("rightBackground", &BackgroundsLowQuality::rightBackground)
        .Required("centerBackground", &BackgroundsLowQuality::centerBackground)
        .Field("board", &BackgroundsLowQuality::board);
}
GLINT_COMPONENT(BackgroundsLowQuality);

void BackgroundsLowQuality::OnStart() {
    if (AppConfig::Instance()->Quality > QualityLevel::LOWEST) return Destroy(Object());
    // In summer the pieces stay on and this object's own picture is not turned on.
    if (IsSummerLevel()) return;
    for (const Ref<SpriteRenderer>& piece : {leftBackground, rightBackground, centerBackground, board}) {
        if (piece) piece->SetEnabled(false);
    }
    Get<SpriteRenderer>()->SetEnabled(true);
}

}  // namespace glint
