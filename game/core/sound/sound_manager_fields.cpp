/*
 * Binds members of SoundManager to string names through a TypeBuilder, then registers the class as
 * a component. The entries cover music themes, sound effects, the audio members that give the
 * output, and the timings of the bounce sound. Describe works with member pointers rather than
 * with an object, so it plays nothing and changes no manager. C++ code goes past the names: the
 * music code reads mapMusicTheme, gameMusicTheme and audioMusic directly, and the daily reward's
 * controller does so with dailyRewardCollect.
 */
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    // Each string repeats the name of its member. The compiler checks the member pointer but not
    // the string, so renaming a member means changing its string by hand, along with whatever
    // refers to the old name. audioMusic has to be set before the first theme is asked for,
    // because PlayMusicClip dereferences it without a null check.
    type.Field("gameMusicTheme", &SoundManager::gameMusicTheme)
        .Field("winMusicTheme", &SoundManager::winMusicTheme)
        .Field("loseMusicTheme", &SoundManager::loseMusicTheme)
        .Field("loadingMusicTheme", &SoundManager::loadingMusicTheme)
        .Field("mapMusicTheme", &SoundManager::mapMusicTheme)
        .Field("coverToMap", &SoundManager::coverToMap)
        .Field("boosterWoosh", &SoundManager::boosterWoosh)
        .Field("fireworksShot", &SoundManager::fireworksShot)
        .Field("chestHighlight", &SoundManager::chestHighlight)
        .Field("guiClick", &SoundManager::guiClick)
        .Field("guiCancel", &SoundManager::guiCancel)
        .Field("playClick", &SoundManager::playClick)
        .Field("tutorialClick", &SoundManager::tutorialClick)
        .Field("chestTravels", &SoundManager::chestTravels)
        .Field("chestOpens", &SoundManager::chestOpens)
        .Field("dailyRewardCollect", &SoundManager::dailyRewardCollect)
        .Field("mapToLevelTransition", &SoundManager::mapToLevelTransition)
        .Field("levelToMapTransition", &SoundManager::levelToMapTransition)
        .Field("summerTransition", &SoundManager::summerTransition)
        .Field("clickOnLevel", &SoundManager::clickOnLevel)
        .Field("powerUpUnlocked", &SoundManager::powerUpUnlocked)
        .Field("fillingScore", &SoundManager::fillingScore)
        .Field("bonusScoreAppear", &SoundManager::bonusScoreAppear)
        .Field("ribbonAppears", &SoundManager::ribbonAppears)
        .Field("sidePanelSlides", &SoundManager::sidePanelSlides)
        .Field("haloAppear", &SoundManager::haloAppear)
        .Field("twinkle", &SoundManager::twinkle)
        .Field("spinWheel", &SoundManager::spinWheel)
        .Field("spinWheelFinished", &SoundManager::spinWheelFinished)
        .Field("keysFlying", &SoundManager::keysFlying)
        .Field("openingChest", &SoundManager::openingChest)
        .Field("chestFlying", &SoundManager::chestFlying)
        .Field("chestLight", &SoundManager::chestLight)
        .Field("flurriksCelebrating", &SoundManager::flurriksCelebrating)
        .Field("fireworksExplosions", &SoundManager::fireworksExplosions)
        .Field("buttonAppears", &SoundManager::buttonAppears)
        .Field("starCollectedPopover", &SoundManager::starCollectedPopover)
        .Field("audioFXLeftFar", &SoundManager::audioFXLeftFar)
        .Field("audioFXLeft", &SoundManager::audioFXLeft)
        .Field("audioFX", &SoundManager::audioFX)
        .Field("audioFXRight", &SoundManager::audioFXRight)
        .Field("audioFXRightFar", &SoundManager::audioFXRightFar)
        .Field("audioMusic", &SoundManager::audioMusic)
        .Field("audioFXLooping", &SoundManager::audioFXLooping)
        .Field("audioUI", &SoundManager::audioUI)
        .Field("audioVO", &SoundManager::audioVO)
        .Field("timeToResetBounceSound", &SoundManager::timeToResetBounceSound)
        .Field("timeToIncreaseBouncePitch", &SoundManager::timeToIncreaseBouncePitch);
    // Methods get names too, which lets them be reached by string, as SimpleCoin's timer reaches
    // UpdateCoins. C++ callers such as CoinsPopover::Buy call PlayClickSound directly and do not
    // depend on this entry.
    type.Method("PlayClickSound", &SoundManager::PlayClickSound)
        .Method("PlayCancelSound", &SoundManager::PlayCancelSound);
}

GLINT_COMPONENT(SoundManager);

}  // namespace glint
