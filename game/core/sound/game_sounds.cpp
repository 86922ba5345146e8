/*
 * Binds the bank's clips to their field names and shortens the bounce notes on weak devices. The
 * cut happens once, when the component is created, and works on whatever the lists hold at that
 * moment. The sound hub later reads the length of the normal bounce list to decide how high the
 * notes may climb, so the shortened list also lowers the top of the sequence.
 */
#include "core/sound/game_sounds.h"

#include "core/config/app_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

// The number of notes kept, counted from the lowest. With 8 the highest position left is 7, where
// the hub's sequence then stays until it is reset.
constexpr std::size_t BOUNCE_NOTES_ON_WEAK_DEVICES = 8;

}  // namespace

// Each name repeats the spelling of its member. A new clip member needs a line here too, or it
// stays unknown to the type's description.
void GameSounds::Describe(TypeBuilder<GameSounds>& type) {
    type.Field("normalBounces", &GameSounds::normalBounces)
        .Field("goalBounces", &GameSounds::goalBounces)
        .Field("bouncer", &GameSounds::bouncer)
        .Field("snowCovers", &GameSounds::snowCovers)
        .Field("holeBorders", &GameSounds::holeBorders)
        .Field("hearts", &GameSounds::hearts)
        .Field("stone", &GameSounds::stone)
        .Field("snowflakes", &GameSounds::snowflakes)
        .Field("fireMeltsBlock", &GameSounds::fireMeltsBlock)
        .Field("fallsIntoWater", &GameSounds::fallsIntoWater)
        .Field("fireballFallsIntoWater", &GameSounds::fireballFallsIntoWater)
        .Field("fallsIntoBucket", &GameSounds::fallsIntoBucket)
        .Field("flurriksBoxImpact", &GameSounds::flurriksBoxImpact)
        .Field("starCollectedInGame", &GameSounds::starCollectedInGame)
        .Field("growingBallGrows", &GameSounds::growingBallGrows)
        .Field("growingBallEffect", &GameSounds::growingBallEffect)
        .Field("fireBallEffect", &GameSounds::fireBallEffect)
        .Field("doubleBallEffect", &GameSounds::doubleBallEffect)
        .Field("shockWaveEffect", &GameSounds::shockWaveEffect)
        .Field("scoreMultiplierEffect", &GameSounds::scoreMultiplierEffect)
        .Field("trollCrystalBounce", &GameSounds::trollCrystalBounce)
        .Field("portalEnteredSound", &GameSounds::portalEnteredSound)
        .Field("holeCover", &GameSounds::holeCover)
        .Field("holeCoverCreak", &GameSounds::holeCoverCreak)
        .Field("lastHit", &GameSounds::lastHit)
        .Field("spiked", &GameSounds::spiked)
        .Field("boundary", &GameSounds::boundary)
        .Field("icicleBreak", &GameSounds::icicleBreak)
        .Field("cannonShoots", &GameSounds::cannonShoots)
        .Field("fireBallInScreen", &GameSounds::fireBallInScreen)
        .Field("torchOff", &GameSounds::torchOff)
        .Field("superAimPowerUp", &GameSounds::superAimPowerUp)
        .Field("undoPowerUp", &GameSounds::undoPowerUp)
        .Field("boostersPackPowerUp", &GameSounds::boostersPackPowerUp)
        .Field("sunBlastPowerUp", &GameSounds::sunBlastPowerUp)
        .Field("finalMagic", &GameSounds::finalMagic)
        .Field("boardGenerates", &GameSounds::boardGenerates)
        .Field("boosterAppear", &GameSounds::boosterAppear)
        .Field("snowflakeBurst", &GameSounds::snowflakeBurst)
        .Field("flurriksBoxIn", &GameSounds::flurriksBoxIn)
        .Field("sunBlastExplodes", &GameSounds::sunBlastExplodes)
        .Field("grumblerBlows", &GameSounds::grumblerBlows)
        .Field("boardCreation", &GameSounds::boardCreation)
        .Field("cannonCreation", &GameSounds::cannonCreation)
        .Field("sunBlastCreation", &GameSounds::sunBlastCreation)
        .Field("zoomIn", &GameSounds::zoomIn)
        .Field("zoomOut", &GameSounds::zoomOut)
        .Field("extraBall", &GameSounds::extraBall)
        .Field("specialShot", &GameSounds::specialShot)
        .Field("countdown", &GameSounds::countdown)
        .Field("multiplierTravels", &GameSounds::multiplierTravels)
        .Field("vantropAppears", &GameSounds::vantropAppears);
}

GLINT_COMPONENT(GameSounds);

// The comparison also covers any quality level ordered below LOW. A later change of quality
// neither trims the lists nor brings notes back.
void GameSounds::OnCreate() {
    if (AppConfig::Instance()->Quality <= QualityLevel::LOW) LimitateBounceSoundQuantity();
}

// Both lists are cut together because the hub takes one position, bounded by the normal list, and
// uses it for either of them. Were only the goal list cut, the higher goal bounces would find no
// clip and stay silent. The clips are shared, so memory is freed only once nobody else holds them.
void GameSounds::LimitateBounceSoundQuantity() {
    // Taking the smaller size keeps a short list as it is: 12 notes become 8, but 5 stay 5 rather
    // than being filled up with null clips.
    for (ClipList* notes : {&normalBounces, &goalBounces})
        notes->resize(std::min(notes->size(), BOUNCE_NOTES_ON_WEAK_DEVICES));
}

}  // namespace glint
