/// The bank of the board's sounds: a child of the sound hub, reached through `SoundManager::GameSounds`.
#pragma once

#include "core/sound/clips.h"
#include "engine/scene/component.h"

namespace glint {

class GameSounds final : public Component {
public:
    /// These three rise in pitch. `goalBounces` is played from the same position as `normalBounces`.
    ClipList normalBounces;
    ClipList goalBounces;
    ClipList holeBorders;

    ClipList bouncer;
    ClipList snowCovers;
    ClipList hearts;
    ClipList stone;
    ClipList snowflakes;
    ClipList fireMeltsBlock;
    ClipList fallsIntoWater;
    ClipList fireballFallsIntoWater;
    ClipList fallsIntoBucket;
    ClipList flurriksBoxImpact;
    ClipList starCollectedInGame;

    ClipPtr growingBallGrows;
    ClipPtr growingBallEffect;
    ClipPtr fireBallEffect;
    ClipPtr doubleBallEffect;
    ClipPtr shockWaveEffect;
    ClipPtr scoreMultiplierEffect;
    ClipPtr trollCrystalBounce;
    ClipPtr portalEnteredSound;
    ClipPtr holeCover;
    ClipPtr holeCoverCreak;
    ClipPtr lastHit;
    ClipPtr spiked;
    ClipPtr boundary;
    ClipPtr icicleBreak;
    ClipPtr cannonShoots;
    ClipPtr fireBallInScreen;
    ClipPtr torchOff;
    ClipPtr superAimPowerUp;
    ClipPtr undoPowerUp;
    ClipPtr boostersPackPowerUp;
    ClipPtr sunBlastPowerUp;
    ClipPtr finalMagic;
    ClipPtr boardGenerates;
    ClipPtr boosterAppear;
    ClipPtr snowflakeBurst;
    ClipPtr flurriksBoxIn;
    ClipPtr sunBlastExplodes;
    ClipPtr grumblerBlows;
    ClipPtr boardCreation;
    ClipPtr cannonCreation;
    ClipPtr sunBlastCreation;
    ClipPtr zoomIn;
    ClipPtr zoomOut;
    ClipPtr extraBall;
    ClipPtr specialShot;
    ClipPtr countdown;
    ClipPtr multiplierTravels;
    ClipPtr vantropAppears;

    static void Describe(TypeBuilder<GameSounds>& type);

    /// Lets go of the higher bounce notes, to save memory on weak devices.
    void LimitateBounceSoundQuantity();

private:
    void OnCreate() override;
};

}  // namespace glint
