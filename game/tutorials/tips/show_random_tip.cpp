/*
 * Shows a random tip with a picture to match. DrawRandomTip gathers the tips whose IsEligible
 * holds, picks one, shows its picture and fills in its text. OnEnable draws the first below HIGH
 * quality, and WatchDownload draws further ones as long as the game waits for an asset bundle.
 * What is on show is kept in imageChosen and spritesToAnimate, so that HidePicture can undo it
 * before the next draw and on disabling.
 */
#include "tutorials/tips/show_random_tip.h"

#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "play/controller/game_controller.h"
#include "play/tricks/special_shots.h"
#include "ui/overlay/loading_screen.h"

namespace glint {
namespace {

constexpr std::string_view MIN_LEVEL = "min_level_";
constexpr float SECONDS_PER_TIP = 3, SECONDS_BETWEEN_LOOKS = 0.2f;
/// What the tips say outside a level, where the trick shots' own figures cannot be asked.
constexpr int USUAL_MULTIPLIER_HITS = 20, USUAL_GROWING_SECONDS = 12;

Ref<SpecialShots> TrickShots() {
    return GameController::instance ? GameController::instance->specialShotsManager : nullptr;
}

}  // namespace

void RandomTip::Describe(TypeBuilder<RandomTip>& type) {
    type.Field("segment", &RandomTip::segment).Field("tip", &RandomTip::tip).Field("progress", &RandomTip::progress);
}

bool RandomTip::IsEligible() const {
    const VelmoraUser& player = SaveManager::User();
    const bool inSegment = segment.empty() || segment == EnumName(AppConfig::Instance()->SegmentChosen);
    // An empty segment or progress sets no condition. The segment counts for this test alone; the
    // rules below look only at progress and the player's level.
    if (inSegment && (progress.empty() || player.GetIntProgressPref(progress) != 0)) return true;
    if (const auto booster = EnumFromName<Booster>(progress))
        return Level::Instance()->IsBoosterUnlocked(*booster, player.MaxLevel());
    if (const auto powerUp = EnumFromName<PowerUpType>(progress))
        return Level::Instance()->IsPowerUpUnlocked(*powerUp, player.MaxLevel());
    // For example "min_level_12" gives 12, which is met from a MaxLevel of 12 on. Without the
    // prefix, or with a number that cannot be parsed, level is empty and the tip is left out.
    const auto level =
        progress.starts_with(MIN_LEVEL) ? Strings::ParseInt(progress.substr(MIN_LEVEL.size())) : std::nullopt;
    return level && player.MaxLevel() >= *level;
}

void ShowRandomTip::Describe(TypeBuilder<ShowRandomTip>& type) {
    type.Field("tips", &ShowRandomTip::tips)
        .Required("growingBallParent", &ShowRandomTip::growingBallParent)
        .Required("fireBallParent", &ShowRandomTip::fireBallParent)
        .Required("doubleBallParent", &ShowRandomTip::doubleBallParent)
        .Required("scoreMultiplierParent", &ShowRandomTip::scoreMultiplierParent)
        .Required("superAimParent", &ShowRandomTip::superAimParent)
        .Required("sunBlastParent", &ShowRandomTip::sunBlastParent)
        .Required("boosterBlastParent", &ShowRandomTip::boosterBlastParent)
        .Required("defaultParent", &ShowRandomTip::defaultParent)
        .Required("firstLevelsParent", &ShowRandomTip::firstLevelsParent)
        .Field("loading", &ShowRandomTip::loading)
        .Field("animatedAlpha", &ShowRandomTip::animatedAlpha);
}
GLINT_COMPONENT(ShowRandomTip);

void ShowRandomTip::OnCreate() { _text = Get<Label>(); }

void ShowRandomTip::OnEnable() {
    StartRoutine(WatchDownload());
    // At HIGH quality no tip is drawn here, and the object switches itself off.
    if (AppConfig::Instance()->Quality != QualityLevel::HIGH) return DrawRandomTip();
    _text->text.clear();
    Object()->SetActive(false);
}

void ShowRandomTip::OnLateFrame() {
    _text->color.a = animatedAlpha;
    for (const Ref<Image>& picture : spritesToAnimate) picture->color.a = animatedAlpha;
}

void ShowRandomTip::OnDisable() {
    StopAllRoutines();
    // Must come before ReleaseUnused, as it lets go of the sprite that was loaded on demand.
    HidePicture();
    Resources::ReleaseUnused();
}

void ShowRandomTip::HidePicture() {
    // The list is emptied so that OnLateFrame no longer changes these images, and they go back to
    // full alpha for their next showing.
    for (const Ref<Image>& picture : std::exchange(spritesToAnimate, {})) picture->color.a = 1;
    if (!imageChosen) return;
    imageChosen->Object()->SetActive(false);
    if (imageChosen == firstLevelsParent) imageChosen->sprite = nullptr;
}

Routine ShowRandomTip::WatchDownload() {
    // Runs until OnDisable stops the routines. While a bundle is awaited, a pass draws a new tip
    // and rests for 3 seconds; otherwise it looks again after 0.2.
    for (;;) {
        const bool waiting = GameController::instance && GameController::instance->IsWaitingForAssetBundle;
        if (waiting && loading) loading->CenterText();
        if (waiting) DrawRandomTip();
        co_await Seconds(waiting ? SECONDS_PER_TIP : SECONDS_BETWEEN_LOOKS);
    }
}

void ShowRandomTip::DrawRandomTip() {
    std::vector<std::string> keys;
    for (const RandomTip& candidate : tips) {
        if (candidate.IsEligible()) keys.push_back(candidate.tip);
    }
    // With no tip to offer, the one on show stays, since HidePicture has not run yet.
    if (keys.empty()) return;
    const std::string& key = Random::Cosmetic().Pick(keys);

    // Has to run while imageChosen still refers to the old picture.
    HidePicture();
    imageChosen = PictureOf(key);
    if (imageChosen == firstLevelsParent)
        imageChosen->sprite = Resources::Load<Sprite>("OnDemand/Sprites/Goals/pinkgoal");
    imageChosen->Object()->SetActive(true);
    spritesToAnimate = imageChosen->Object()->GetAllInChildren<Image>(Search::All);
    _text->text = Localization::Instance()->Get("tip") + ": " + TextOf(key);
}

Ref<Image> ShowRandomTip::PictureOf(const std::string& key) const {
    const std::map<std::string_view, Ref<Image>> pictures = {
        {"tooltip_0", firstLevelsParent},     {"tooltip_1", fireBallParent},    {"tooltip_2", doubleBallParent},
        {"tooltip_3", scoreMultiplierParent}, {"tooltip_4", growingBallParent}, {"tooltip_5", superAimParent},
        {"tooltip_6", sunBlastParent},        {"tooltip_7", boosterBlastParent}};
    const auto found = pictures.find(key);
    return found == pictures.end() ? defaultParent : found->second;
}

std::string ShowRandomTip::TextOf(const std::string& key) const {
    const std::string text = Localization::Instance()->Get(key);
    // The size goes into the text as a format argument: a label of size 24 gives 26.
    const int emphasisSize = RoundToInt(_text->size) + 2;
    const Ref<SpecialShots> tricks = TrickShots();
    if (key == "tooltip_3")
        return fmt::format(fmt::runtime(text), tricks ? tricks->hitsScoreMultiplier : USUAL_MULTIPLIER_HITS,
                           emphasisSize);
    if (key == "tooltip_4") {
        return fmt::format(fmt::runtime(text),
                           tricks ? static_cast<int>(tricks->timeColossalBall) : USUAL_GROWING_SECONDS, emphasisSize);
    }
    // A key with its own picture is formatted with the size as the sole argument; the others are
    // returned as they stand, so braces in them are kept. Giving a tip a picture in PictureOf
    // therefore also changes how its text is read.
    return PictureOf(key) == defaultParent ? text : fmt::format(fmt::runtime(text), emphasisSize);
}

}  // namespace glint
