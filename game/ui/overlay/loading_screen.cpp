/*
 * Small parts for loading and error screens: a loading word with running dots, a spinner, the
 * removal of a tooltip, and scene changes that can be called by name. LoadingDots holds most of
 * the logic: OnStart fetches the word and fits the character counts to the language, Shift places
 * the label by the word's length, and OnPhysicsStep appends the dots. The other types work
 * independently of it and of one another.
 */
#include "ui/overlay/loading_screen.h"

#include "core/config/app_config.h"
#include "core/helpers/math_utils.h"
#include "core/localization/localization.h"
#include "core/scene_names.h"
#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr float BIG_FONT_SIZE = 80;
constexpr float CENTRED_HEIGHT = 211.51f;
/// So many large characters are as wide as one small one.
constexpr float BIG_CHARACTER_COUNT = 0.62f;
constexpr int DOT_PATTERNS = 4;

float CountCharacters(std::string_view utf8) {
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top bits are
    // 10. An é is stored as C3 A9, and only the C3 is counted.
    return static_cast<float>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

GLINT_STATE_BEHAVIOUR(TooltipDestroyOnExitAsset);

// Runs when the animator leaves the state, so the tooltip can finish its animation before the
// overlay above it destroys the panel.
void TooltipDestroyOnExitAsset::OnStateExit(Ref<Animator> animator, const StateInfo&, int) {
    if (const auto overlay = animator->Object()->GetInParents<Overlay>()) return overlay->DestroyTooltipPanel();
    Log::Warning("overlay is null");
}

void LoadingDots::Describe(TypeBuilder<LoadingDots>& type) {
    type.Field("speed", &LoadingDots::speed)
        .Field("shortCount", &LoadingDots::shortCount)
        .Field("shortOffset", &LoadingDots::shortOffset)
        .Field("shortOffsetBig", &LoadingDots::shortOffsetBig)
        .Field("longCount", &LoadingDots::longCount)
        .Field("longOffset", &LoadingDots::longOffset)
        .Field("longOffsetBig", &LoadingDots::longOffsetBig)
        .Field("bigCharacterLanguages", &LoadingDots::bigCharacterLanguages);
}
GLINT_COMPONENT(LoadingDots);

void LoadingDots::OnStart() {
    _text = Get<Label>();
    // The member keeps the bare word, to which OnPhysicsStep adds the dots afresh; the label shows
    // it without dots at first.
    _text->text = text = Localization::Instance()->Get("loading");
    // Fewer wide characters fill the same width, so a shortCount of 10 becomes 6.2. This has to
    // precede Shift, which reads both counts, and must happen once only, as the fields are scaled
    // in place.
    if (std::ranges::count(bigCharacterLanguages, Localization::Instance()->language()) > 0) {
        shortCount *= BIG_CHARACTER_COUNT;
        longCount *= BIG_CHARACTER_COUNT;
    }
    if (AppConfig::Instance()->Quality == QualityLevel::HIGH) CenterText();
    Shift();
}

void LoadingDots::CenterText() {
    _text = Get<Label>();
    const Ref<Widget> widget = _text->GetWidget();
    widget->SetOffsets({widget->OffsetMin().x, CENTRED_HEIGHT}, {widget->OffsetMax().x, CENTRED_HEIGHT});
    // Automatic fitting is turned off so that the fixed size applies. The size must be set before
    // Shift, which tells the big layout by it.
    _text->bestFit = false;
    _text->size = BIG_FONT_SIZE;
    Shift();
}

void LoadingDots::Shift() {
    const bool big = _text->size == BIG_FONT_SIZE;
    // A word whose length is halfway between the two counts is placed halfway between the two
    // offsets. The position is computed afresh and not added to the old one, so calling Shift
    // twice does no harm.
    const float x = MathUtils::Remap(CountCharacters(text), shortCount, longCount, big ? shortOffsetBig : shortOffset,
                                     big ? longOffsetBig : longOffset);
    _text->GetWidget()->SetAnchoredPosition({x, _text->GetWidget()->AnchoredPosition().y});
}

void LoadingDots::OnPhysicsStep() {
    const float changes = Time::Now() * speed;
    // At a speed of 2, 1.6 seconds give 3.2 and so three dots; at 2 seconds the value wraps to 0
    // and the dots vanish. Converting a number that is not finite to int would be undefined, so
    // that case shows no dots.
    const int tick = std::isfinite(changes) ? static_cast<int>(Repeat(changes, DOT_PATTERNS)) : 0;
    // The label is rewritten only when the number of dots changes, not at every physics step.
    if (std::exchange(_tick, tick) != tick) _text->text = text + std::string(tick, '.');
}

void LoadingRotation::Describe(TypeBuilder<LoadingRotation>& type) {
    type.Field("DegreesPerSecond", &LoadingRotation::DegreesPerSecond);
}
GLINT_COMPONENT(LoadingRotation);

void LoadingRotation::OnFrame() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 90 degrees per
    // second turn it by 1.8 in a frame of 0.02 seconds.
    Object()->SetLocalRotation(Object()->LocalRotation() * Euler(0, 0, DegreesPerSecond * Time::Delta()));
}

void ConnectionError::Describe(TypeBuilder<ConnectionError>& type) { type.Method("GoMap", &ConnectionError::GoMap); }
GLINT_COMPONENT(ConnectionError);

void ConnectionError::GoMap() { Overlay::Instance()->LoadLevel(MAP_SCENE, nullptr, false, false); }

void LoadNextScene::Describe(TypeBuilder<LoadNextScene>& type) { type.Method("NextLevel", &LoadNextScene::NextLevel); }
GLINT_COMPONENT(LoadNextScene);

// The order of scenes in the build decides which one follows.
void LoadNextScene::NextLevel() { Scenes::Load(Scenes::ActiveIndex() + 1); }

void LoadScene::Describe(TypeBuilder<LoadScene>& type) {
    type.Method("LoadSceneByIndex", &LoadScene::LoadSceneByIndex);
}
GLINT_COMPONENT(LoadScene);

void LoadScene::LoadSceneByIndex(int index) { Scenes::Load(index); }

}  // namespace glint
