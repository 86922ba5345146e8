// The wheel's sections, and a spin from the first turn until the last key has landed.
#include <algorithm>

#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "economy/store/in_apps_manager.h"
#include "economy/wheel/brendle_popover.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/widgets/label.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

/// Every count that any tier can give must be among this one's.
constexpr const char* SHOWN_TIER = "Tier1";
constexpr std::size_t SMALL_SECTIONS = 2;
/// As long as its sound.
constexpr float SPIN_SECONDS = 3.615f;
/// The pointer never comes to rest nearer than this to the edge of a section.
constexpr float EDGE_DEGREES = 1;
constexpr float WIDE_GLOW_SCALE = 1.1f;

// A flying key stands for a share of the win, so these limit the objects on screen and not the
// keys won.
constexpr int MAX_FLYING_KEYS = 5, MAX_FLYING_KEYS_AT_HIGH = 10;
/// The keys leave one by one over the first of these, and each flies for the second.
constexpr float KEY_STREAM_SECONDS = 1.5f, KEY_FLIGHT_SECONDS = 1.5f;
constexpr Vec3 FLYING_KEY_SCALE{0.23f, 0.27f, 1}, KEY_PARTICLES_SCALE{0.55f, 0.55f, 1};
constexpr float SWOLLEN_BALANCE_SCALE = 1.2f;

bool Holds(const std::vector<int>& counts, int count) { return std::ranges::find(counts, count) != counts.end(); }

}  // namespace

// Lays out the sections from the counts of one tier and files them by count, so that a win can be
// turned into a place on the wheel. It must run before SpinAnimation, which finds no section
// otherwise.
void BrendlePopover::BuildWheel() {
    const WheelTier& tier = WheelManager::Instance()->WheelTiers.at(SHOWN_TIER);
    const std::vector<WheelTierChance> rising = tier.ChancesOrdered();
    smallSectionsKeyNum.clear();
    // Takes counts from the end of the ordered list: if that ends in 20, 50, the small sections
    // show 50 and then 20.
    for (std::size_t i = 1; i <= std::min(SMALL_SECTIONS, rising.size()); ++i)
        smallSectionsKeyNum.push_back(rising[rising.size() - i].NumKeys);

    std::vector<int> order = smallSectionsKeyNum;
    // A count that already has a section gets no second one, even if several chances of the tier
    // share it.
    for (const WheelTierChance& chance : tier.Chances) {
        if (!Holds(order, chance.NumKeys)) order.push_back(chance.NumKeys);
    }

    wheelSections.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float start = wheelSectionAngles.at(i);
        const WheelSection section{start,
                                   start + (i < SMALL_SECTIONS ? smallInterval : bigInterval),
                                   order[i],
                                   wheelKeysImages.at(i),
                                   wheelSectionImages.at(i),
                                   wheelKeyNumbers.at(i)};
        section.sectionText->text = std::to_string(section.numKeys);
        wheelSections[section.numKeys].push_back(section);
    }
    BuySpinText->text =
        std::to_string(InAppsManager::Instance()->GetVirtualInAppPrice(WheelManager::SPIN_ITEM, /*checkDeal=*/false));
}

// Gives null for a count that is not on the wheel. The pointer leads into wheelSections and is
// good only until BuildWheel clears it.
const BrendlePopover::WheelSection* BrendlePopover::GetSectionFromKeyNum(int numKeys) const {
    const auto found = wheelSections.find(numKeys);
    return found == wheelSections.end() ? nullptr : &Random::Cosmetic().Pick(found->second);
}

Routine BrendlePopover::SpinAnimation(int numKeys) {
    const WheelSection* drawn = numKeys == 0 ? nullptr : GetSectionFromKeyNum(numKeys);
    // With nothing to turn to, the spin still has to end properly, or animatingSpin would stay set
    // and the blur would stay on.
    if (!drawn) {
        EndSpin();
        co_return;
    }
    // A copy, because the routine waits for seconds and must not depend on wheelSections staying
    // unchanged.
    const WheelSection section = *drawn;
    Log::Info("Target prize: {}", numKeys);
    co_await TurnTo(section);

    TintImages(true, 0.5f, section.keyImage->Parent());
    PlayUISound(&SoundManager::spinWheelFinished);
    const Ref<SceneObject> explosion = Explode(section);
    co_await Seconds(0.8f);
    const Ref<SceneObject> glow = LightUp(section);
    co_await Seconds(0.2f);
    const Ref<SceneObject> keySparks = SendKeys(section);
    // The first key leaves without delay and lands about now, so the balance begins to swell as
    // its number starts to rise.
    co_await Seconds(KEY_FLIGHT_SECONDS);
    StartRoutine(AnimateBalance());
    // Together with the wait above this gives 3.7 seconds from SendKeys. Even the last of ten
    // keys, which leaves after 1.35 seconds and lands at 2.85, has then been counted, so no key
    // adds to the balance after it has been corrected.
    co_await Seconds(2.2f);

    DimSection(section);
    // The flying keys carry equal shares, which may leave a remainder.
    ShowKeyBalance();
    co_await Seconds(0.5f);
    EndSpin();

    // The dialog is usable again by now; the effects just get another second to die away.
    co_await Seconds(1);
    for (const Ref<SceneObject> effect : {keySparks, glow, explosion}) Destroy(effect);
}

Routine BrendlePopover::TurnTo(WheelSection section) {
    PlayUISound(&SoundManager::spinWheel);
    // Start and target are the negative of the wheel's z angle. A z of -30 repeats to 330, so
    // start is -330 and the first frame shows the same pose. With 5 revolutions and a drawn angle
    // of 100 the target is 1900, and the wheel turns 2230 degrees.
    const float start = -Repeat(wheel->LocalEuler().z, 360);
    // A section from 40 to 70 degrees gives a resting angle from 41 to 69, so sections must be
    // wider than 2 degrees.
    const float target =
        revolutions * 360 + Random::Cosmetic().Range(section.minAngle + EDGE_DEGREES, section.maxAngle - EDGE_DEGREES);
    // Unclamped, so a curve that rises above 1 swings the wheel past its target and back.
    const auto turn = [=, this](float progress) {
        wheel->SetLocalEuler({0, 0, -LerpUnclamped(start, target, progress)});
    };
    co_await Tween(SPIN_SECONDS, turn, spinCompletedCurve);
    // Sets the exact resting angle, even if the curve does not end on 1.
    turn(1);
}

Ref<SceneObject> BrendlePopover::Explode(const WheelSection& section) {
    const Ref<SceneObject> explosion = Instantiate(ExplosionParticles, section.sectionImage->Parent());
    explosion->SetLocalPosition(section.keyImage->LocalPosition());
    explosion->SetRotation(section.keyImage->Rotation());
    return explosion;
}

Ref<SceneObject> BrendlePopover::LightUp(const WheelSection& section) {
    const Template& look = Holds(smallSectionsKeyNum, section.numKeys) ? ParticlesSectionSmall : ParticlesSectionBig;
    const Ref<SceneObject> glow = Instantiate(look, section.sectionImage->Parent());
    glow->SetLocalScale(IsWideScreen() ? WIDE_GLOW_SCALE : 1);
    return glow;
}

Ref<SceneObject> BrendlePopover::SendKeys(const WheelSection& section) {
    const int most = AppConfig::Instance()->Quality == QualityLevel::HIGH ? MAX_FLYING_KEYS_AT_HIGH : MAX_FLYING_KEYS;
    // A win of 3 sends 3 keys worth 1 each. A win of 12 with a limit of 5 sends 5 keys worth 2,
    // and the 2 left over appear when SpinAnimation calls ShowKeyBalance.
    const int count = std::clamp(section.numKeys, 1, most);
    // Relies on the key image lying three levels below the object that is to hold the flying
    // copies.
    const Ref<SceneObject> original = section.keyImage, aboveWheel = original->Parent()->Parent()->Parent();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> key = Instantiate(original, aboveWheel);
        key->SetPosition(original->Position());
        key->SetRotation(original->Rotation());
        key->SetLocalScale(FLYING_KEY_SCALE);
        // With 5 keys they leave at 0, 0.3, 0.6, 0.9 and 1.2 seconds.
        const float delay = KEY_STREAM_SECONDS * static_cast<float>(i) / static_cast<float>(count);
        StartRoutine(AnimateKey(key, delay, section.numKeys / count));
    }
    const Ref<SceneObject> sparks = Instantiate(KeyParticles, original);
    sparks->SetLocalScale(KEY_PARTICLES_SCALE);
    return sparks;
}

// Owns the copy it is given and destroys it on landing.
Routine BrendlePopover::AnimateKey(Ref<SceneObject> keyImage, float delaySeconds, int keysToSum) {
    co_await Seconds(delaySeconds);
    const Vec3 from = keyImage->Position();
    const Quat fromRotation = keyImage->Rotation();
    // The goal is read anew in each frame, since AnimateBalance is scaling the balance while keys
    // are still in the air.
    const auto fly = [=, this](float progress) {
        const Vec3 arc(0, KeyAnimOffsetCurve.Evaluate(progress), 0);
        keyImage->SetPosition(Lerp(from, keyImageBalance->Position(), Eased(Ease::InOutSine, progress)) + arc);
        keyImage->SetRotation(Slerp(fromRotation, keyImageBalance->Rotation(), progress));
    };
    co_await Tween(KEY_FLIGHT_SECONDS, fly);
    PlayUISound(&SoundManager::keysFlying);
    // Counts up from the label's own text, because WheelManager::Spin has already added the whole
    // win to the player's keys. Text that is not a number counts as 0.
    keyNumberBalance->text = std::to_string(Strings::ParseInt(keyNumberBalance->text).value_or(0) + keysToSum);
    Destroy(keyImage);
}

Routine BrendlePopover::AnimateBalance() {
    ParticlesBalance->SetActive(true);
    co_await ScaleTo(BalanceGO, Vec3(SWOLLEN_BALANCE_SCALE), KEY_STREAM_SECONDS);
    co_await Seconds(0.5f);
    co_await ScaleTo(BalanceGO, Vec3(1), 0.3f);
    co_await Seconds(2);
    ParticlesBalance->SetActive(false);
}

// Both ways out of SpinAnimation come through here. Availability is asked for again, as the spin
// has restarted the waiting time.
void BrendlePopover::EndSpin() {
    if (inTutorial) TeachChestAfterSpin();
    animatingSpin = false;
    spinAvailable = WheelManager::Instance()->SpinAvailable();
    ShowKeyBalance();
    UpdateWheel(/*firstUpdate=*/false, /*forceBuySpin=*/false);
    UpdateChests();
    blurObject->SetActive(false);
}

}  // namespace glint
