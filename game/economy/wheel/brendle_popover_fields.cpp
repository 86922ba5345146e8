/*
 * Ties the members of BrendlePopover to names in the engine's type description, and does nothing
 * else. The values bound here are what the popover's other methods work on: BuildWheel pairs up
 * the wheel lists, TurnTo and AnimateKey follow the curves, and the tutorial steps play the
 * animators. A member that is missing here keeps whatever the class itself gives it. Curves and
 * single numbers go through Field, the rest through Required. Methods are bound by name too, and
 * BeginTutorial schedules two of them by that name.
 */
#include "economy/wheel/brendle_popover.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "tutorials/map/brendle_tuto_auto_pos.h"

namespace glint {

void BrendlePopover::Describe(TypeBuilder<BrendlePopover>& type) {
    using Self = BrendlePopover;
    type.Extends<Popover>();
    // BuildWheel reads wheelSectionImages, wheelKeysImages, wheelKeyNumbers and wheelSectionAngles
    // at the same index, so the four lists must keep one order and be long enough: eight different
    // key counts need eight entries in each. The angles are where sections start, in degrees; the
    // first two sections are smallInterval wide and the others bigInterval. TurnTo adds
    // revolutions times 360 to the resting angle, so a value such as 2.5 would stop the wheel half
    // a turn away from the prize.
    type.Required("Panel", &Self::Panel)
        .Required("brendleAnimator", &Self::brendleAnimator)
        .Required("WheelBorderMaterial", &Self::WheelBorderMaterial)
        .Required("wheel", &Self::wheel)
        .Field("spinCompletedCurve", &Self::spinCompletedCurve)
        .Field("revolutions", &Self::revolutions)
        .Required("wheelSectionImages", &Self::wheelSectionImages)
        .Required("wheelKeysImages", &Self::wheelKeysImages)
        .Required("wheelKeyNumbers", &Self::wheelKeyNumbers)
        .Required("wheelSectionAngles", &Self::wheelSectionAngles)
        .Field("smallInterval", &Self::smallInterval)
        .Field("bigInterval", &Self::bigInterval)
        .Required("SpinButton", &Self::SpinButton)
        .Required("blurObject", &Self::blurObject)
        .Required("spinAvailableParticles", &Self::spinAvailableParticles)
        .Required("SpinClickedParticles", &Self::SpinClickedParticles)
        .Required("GemsBorder", &Self::GemsBorder)
        .Field("GemsBorderAnimationCurve", &Self::GemsBorderAnimationCurve)
        .Required("ObjectsToTint", &Self::ObjectsToTint);
    // AnimateKey reads keyNumberBalance back as an integer to count it up, so its text must stay a
    // plain number. KeyAnimOffsetCurve is added to a key's height along its flight: a value other
    // than 0 at progress 1 makes the key end beside keyImageBalance.
    type.Required("BalanceGO", &Self::BalanceGO)
        .Required("keyImageBalance", &Self::keyImageBalance)
        .Required("ParticlesBalance", &Self::ParticlesBalance)
        .Required("keyNumberBalance", &Self::keyNumberBalance)
        .Field("KeyAnimOffsetCurve", &Self::KeyAnimOffsetCurve)
        .Required("KeyParticles", &Self::KeyParticles)
        .Required("ParticlesSectionBig", &Self::ParticlesSectionBig)
        .Required("ParticlesSectionSmall", &Self::ParticlesSectionSmall)
        .Required("ExplosionParticles", &Self::ExplosionParticles)
        .Required("balance", &Self::balance)
        .Required("WaitElems", &Self::WaitElems)
        .Required("VideoButton", &Self::VideoButton)
        .Required("BuySpinButton", &Self::BuySpinButton)
        .Required("TimerText", &Self::TimerText)
        .Required("BuySpinText", &Self::BuySpinText);
    // The same four parts for each of the three chests. They are separate fields, not a list, so
    // one more chest takes four more members and four more entries.
    type.Required("WoodChest", &Self::WoodChest)
        .Required("WoodLockedSign", &Self::WoodLockedSign)
        .Required("WoodUnlockedSign", &Self::WoodUnlockedSign)
        .Required("WoodReadyParticles", &Self::WoodReadyParticles)
        .Required("SilverChest", &Self::SilverChest)
        .Required("SilverLockedSign", &Self::SilverLockedSign)
        .Required("SilverUnlockedSign", &Self::SilverUnlockedSign)
        .Required("SilverReadyParticles", &Self::SilverReadyParticles)
        .Required("GoldChest", &Self::GoldChest)
        .Required("GoldLockedSign", &Self::GoldLockedSign)
        .Required("GoldUnlockedSign", &Self::GoldUnlockedSign)
        .Required("GoldReadyParticles", &Self::GoldReadyParticles)
        .Required("ChestPivot", &Self::ChestPivot)
        .Field("OpeningChestCurve", &Self::OpeningChestCurve);
    type.Required("Elements", &Self::Elements)
        .Required("CollectButton", &Self::CollectButton)
        .Required("OpenChestParticles", &Self::OpenChestParticles)
        .Required("ElementParticles", &Self::ElementParticles)
        .Required("WinText", &Self::WinText)
        .Required("ElementQuantityText", &Self::ElementQuantityText)
        .Required("ElementImage", &Self::ElementImage)
        .Required("CoinsImage", &Self::CoinsImage)
        .Required("LivesImage", &Self::LivesImage)
        .Required("InfiniteLivesImage", &Self::InfiniteLivesImage)
        .Required("FlurriksImage", &Self::FlurriksImage)
        .Required("SuperAimImage", &Self::SuperAimImage)
        .Required("SunBlastImage", &Self::SunBlastImage)
        .Required("BoostersPackImage", &Self::BoostersPackImage)
        .Required("FireballImage", &Self::FireballImage)
        .Required("GrowingBallImage", &Self::GrowingBallImage)
        .Required("DoubleBallImage", &Self::DoubleBallImage);
    // BeginTutorial takes a second animator from the brendleTutorial object, so that object must
    // carry one with the states that the tutorial steps play. It is not brendleAnimator, which
    // gets the "Intro" trigger.
    type.Required("brendleTutorial", &Self::brendleTutorial)
        .Required("handPushParticles", &Self::handPushParticles)
        .Required("textTutorial", &Self::textTutorial)
        .Required("handAnimator", &Self::handAnimator)
        .Required("brendleTutoAutoPos", &Self::brendleTutoAutoPos);
    // BeginTutorial passes "WheelSpinTutorial" and "WheelChestTutorial" to Schedule as strings,
    // which the compiler cannot check, so a method renamed here must be renamed there as well.
    type.Method("Spin", &Self::Spin)
        .Method("BuySpin", &Self::BuySpin)
        .Method("WatchVideo", &Self::WatchVideo)
        .Method("OpenChest", &Self::OpenChest)
        .Method("Collect", &Self::Collect)
        .Method("HidePopover", &Self::HidePopover)
        .Method("PlaySpinAvailableParticles", &Self::PlaySpinAvailableParticles)
        .Method("WheelSpinTutorial", &Self::WheelSpinTutorial)
        .Method("WheelChestTutorial", &Self::WheelChestTutorial)
        .Method("DelayedLastStepTutorial", &Self::DelayedLastStepTutorial);
}
GLINT_COMPONENT(BrendlePopover);

}  // namespace glint
