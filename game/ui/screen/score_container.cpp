/*
 * Shows the score as a number, a filled tube and lit stars, and brings the multiplier's badge to
 * the bar. A new score goes from SetScore through the count-up to ShowScore, which writes the
 * number and the fill and has CheckStars light what has been reached. Fill, markers and stars are
 * measured against the thresholds that Initialize stores, so it belongs before the first score.
 * The badge takes its own path: OnMultiplierChanged starts a flight, and its landing starts the
 * glow. Both paths write to the bar's one material, but to different properties.
 */
#include "ui/screen/score_container.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "flight/curves/bezier_curve.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "tutorials/intro_tutorial.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

// The count-up's routine carries this name so that SetScore can stop it alone, leaving a flying
// badge or the glow running.
constexpr std::string_view COUNT_UP = "AnimateScore";
/// Five frames at 60 a second, and as long at any other rate.
constexpr float COUNT_UP_SECONDS = 5 / 60.f;
/// The share of the tube that is filled by no score, and by one just short of the third star.
constexpr float EMPTY_FILL = 0.02f, THIRD_STAR_FILL = 0.9f;
constexpr float FROST_SECONDS = 0.5f;
/// How far apart along the tube, in canvas units, two stars must be drawn not to cover each other.
constexpr float STAR_SPACING = 50;
constexpr float GLOW_BLEND_PER_FRAME = 0.1f;
/// The badge dives from where it was won, and comes up to its place from below.
constexpr Vec2 BADGE_DIVE{0, -4}, BADGE_APPROACH{0, -3};

// Null without a sound manager as well as without a bank, so callers that test the result may then
// use Instance().
Ref<GameSounds> Bank() { return SoundManager::Instance() ? SoundManager::Instance()->GameSounds : nullptr; }

float Height(const Widget& marker) { return (marker.AnchorMin().y + marker.AnchorMax().y) / 2; }

// Gives both anchors the same y, so that Height then returns exactly that value.
void SetHeight(Widget& marker, float y) { marker.SetAnchors({marker.AnchorMin().x, y}, {marker.AnchorMax().x, y}); }

/// Moves the star of a marker along the tube by `offset`, away from its tick.
void ShiftStar(const Widget& marker, float offset) {
    // Only the children move; the marker itself is the tick and stays on its threshold. The offset
    // replaces the old one rather than adding to it.
    for (const Ref<SceneObject>& part : marker.Object()->Children()) {
        if (const Ref<Widget> widget = part->Get<Widget>()) {
            widget->SetAnchoredPosition({widget->AnchoredPosition().x, offset});
        }
    }
}

}  // namespace

void ScoreContainer::Describe(TypeBuilder<ScoreContainer>& type) {
    using Self = ScoreContainer;
    type.Required("scoreText", &Self::scoreText)
        .Required("scoreBar", &Self::scoreBar)
        .Required("firstStar", &Self::firstStar)
        .Required("secondStar", &Self::secondStar)
        .Required("thirdStar", &Self::thirdStar)
        .Required("firstStarEnabled", &Self::firstStarEnabled)
        .Required("secondStarEnabled", &Self::secondStarEnabled)
        .Required("thirdStarEnabled", &Self::thirdStarEnabled)
        .Required("scoreFrost", &Self::scoreFrost)
        .Required("multiplierText", &Self::multiplierText)
        .Field("multiplierScale", &Self::multiplierScale)
        .Field("multiplierGlow", &Self::multiplierGlow)
        .Field("multiplierGlowSustained", &Self::multiplierGlowSustained)
        .Field("multiplierColor", &Self::multiplierColor)
        .Field("introTutorial", &Self::introTutorial);
}
GLINT_COMPONENT(ScoreContainer);

void ScoreContainer::OnStart() {
    Messenger::AddListener(events::PausePhysics, this, &ScoreContainer::OnPausePhysics);
    scoreBar->OwnMaterial()->SetFloat("_GlowSwitch", 0);
}

void ScoreContainer::Initialize(int firstStarScore, int secondStarScore, int thirdStarScore) {
    _shown = _score;
    scoreText->text = std::to_string(_score);
    multiplierText->text.clear();
    // Kept as floats so that the divisions by the third score give fractions. That score is the
    // divisor for the fill and the markers, and so must be above zero.
    _starScores = {static_cast<float>(firstStarScore), static_cast<float>(secondStarScore),
                   static_cast<float>(thirdStarScore)};
    SetStars();
    scoreBar->OwnMaterial()->SetFloat("_Value", 0);
    scoreBar->OwnMaterial()->SetFloat("_Glow", 0);
    if (introTutorial && IntroTutorial::IsCharacterIntro()) introTutorial->ScoreContainerLoaded();
}

void ScoreContainer::SetStars() {
    // Both ends are read before any marker moves, because the first marker's laid-out place is the
    // bottom of the scale. With scores of 1000, 2000 and 4000 the first lands a quarter of the way
    // up and the second halfway.
    const float bottom = Height(*firstStar), top = Height(*thirdStar);
    SetHeight(*firstStar, Lerp(bottom, top, _starScores[0] / _starScores[2]));
    SetHeight(*secondStar, Lerp(bottom, top, _starScores[1] / _starScores[2]));

    // The ticks stay on the thresholds; when two lie close, the lower star steps down out of the way of the one above.
    const float tube = firstStar->Object()->Parent()->Get<Widget>()->Size().y;
    // Holds the height of the star drawn last, not of its tick, so a shift carries on downwards;
    // hence second before first. With the top at 360 and ticks at 340 and 280, the second star is
    // drawn at 310 (shift -30) and the first at 260 (shift -20).
    float above = top * tube;
    for (const Ref<Widget>& marker : {secondStar, firstStar}) {
        const float tick = Height(*marker) * tube, star = std::min(tick, above - STAR_SPACING);
        ShiftStar(*marker, star - tick);
        above = star;
    }
}

void ScoreContainer::SetScore(int score) {
    // The true score changes at once while the shown one lags, so an Add during a count-up loses
    // nothing. The new count-up starts from the number on screen.
    _score = score;
    StopRoutines(COUNT_UP);
    StartRoutine(AnimateScore(), COUNT_UP);
}

Routine ScoreContainer::AnimateScore() {
    const int start = _shown;
    co_await Tween(COUNT_UP_SECONDS, [this, start](float t) {
        // The last step shows the score itself, as the way through float can round a large one.
        // Counting from 100 to 250, t = 0.5 shows 175.
        ShowScore(t < 1 ? start + static_cast<int>(static_cast<float>(_score - start) * t) : _score);
    });
}

void ScoreContainer::ShowScore(int shown) {
    _shown = shown;
    scoreText->text = std::to_string(shown);
    const float share = static_cast<float>(shown) / _starScores[2];
    // With a third star at 4000, a score of 2000 fills 0.02 + 0.88 * 0.5 = 0.46. The fill nears
    // 0.9 just below 4000 and jumps to 1 on reaching it.
    scoreBar->OwnMaterial()->SetFloat("_Value", share < 1 ? Lerp(EMPTY_FILL, THIRD_STAR_FILL, share) : 1);
    CheckStars(shown);
}

void ScoreContainer::CheckStars(int value) {
    const std::array lit{firstStarEnabled, secondStarEnabled, thirdStarEnabled};
    for (std::size_t i = 0; i < lit.size(); ++i) {
        // The lit object's own active state is the record that the star was reached, so its sound
        // is not repeated when later steps of the count pass here.
        if (static_cast<float>(value) < _starScores[i] || lit[i]->IsSelfActive()) continue;
        lit[i]->SetActive(true);
        if (Bank() && !Overlay::Instance()->IsShowed()) {
            SoundManager::Instance()->PlayOneShot(Bank()->starCollectedInGame.at(i));
        }
    }
    // The frost's active state likewise keeps its fade from starting again on every later score.
    if (!thirdStarEnabled->IsSelfActive() || scoreFrost->IsSelfActive()) return;
    scoreFrost->SetActive(true);
    StartRoutine(Tween(FROST_SECONDS, [frost = scoreFrost->Get<Image>()](float t) { frost->SetAlpha(t); }));
}

void ScoreContainer::OnMultiplierChanged(Vec3 origin) {
    const int multiplier = GameController::instance->scoreMultiplier;
    if (multiplier < 2) return scoreBar->OwnMaterial()->SetFloat("_GlowSwitch", 0);
    // Switched off before the copy is made, so the badge flies without its glow; LandMultiplier
    // switches it on again.
    multiplierText->Object()->Child(0)->SetActive(false);
    StartRoutine(FlyMultiplier(origin, multiplier));
}

Routine ScoreContainer::FlyMultiplier(Vec3 origin, int multiplier) {
    const Ref<SceneObject> badge = Instantiate(multiplierText->Object(), Object());
    const float depth = Object()->Position().z;
    // A copy of the text, because the badge is destroyed before LandMultiplier uses it.
    const std::string text = badge->Get<Label>()->text = fmt::format("x{}", multiplier);
    badge->SetPosition({Vec2(origin), depth});
    for (float t = 0; t < multiplierScale.EndTime(); t += Time::Delta()) {
        badge->SetLocalScale(multiplierScale.Evaluate(t));
        co_await NextFrame();
    }

    if (Bank()) SoundManager::Instance()->PlayOneShot(Bank()->multiplierTravels);
    const Vec2 from = origin, to = multiplierText->Object()->Position2D();
    const BezierCurve path(nullptr, from, from + BADGE_DIVE, to + BADGE_APPROACH, to);
    // The flight takes one second of unpaused time. While physics is paused t stands still, and
    // the badge hangs where it is.
    for (float t = 0; t < 1; t += physicsPaused ? 0 : Time::Delta()) {
        badge->SetPosition({path.GetPoint(t), depth});
        co_await NextFrame();
    }
    Destroy(badge);
    LandMultiplier(text);
}

void ScoreContainer::LandMultiplier(const std::string& text) {
    multiplierText->text = text;
    multiplierText->Object()->Child(0)->SetActive(true);
    // The glow's second loop has no end of its own, so the old routine must be stopped or two
    // would write the same power.
    _glow.Stop();
    _glow = StartRoutine(Glow());
    scoreFrost->Get<Image>()->color = multiplierColor;
    for (const auto& particles : scoreFrost->GetAllInChildren<ParticleSystem>(Search::All)) {
        particles->color = multiplierColor;
    }
}

Routine ScoreContainer::Glow() {
    scoreBar->OwnMaterial()->SetFloat("_GlowSwitch", 1);
    for (float t = 0, weight = 0; t < multiplierGlow.EndTime(); t += Time::Delta()) {
        BlendGlow(multiplierGlow.Evaluate(t), weight);
        co_await NextFrame();
    }
    for (float t = 0, weight = 0;; t = Repeat(t + Time::Delta(), multiplierGlowSustained.EndTime())) {
        BlendGlow(multiplierGlowSustained.Evaluate(t), weight);
        co_await NextFrame();
    }
}

// Each curve takes over from wherever the glow was, over its first few frames.
void ScoreContainer::BlendGlow(float power, float& weight) {
    weight = MoveTowards(weight, 1, GLOW_BLEND_PER_FRAME);
    Material& bar = *scoreBar->OwnMaterial();
    // Blends from the power already in the material, so the steps add up: from 0 towards a steady
    // 1 it goes 0.1, 0.28, 0.496, and at weight 1 follows the curve exactly.
    bar.SetFloat("_GlowPower", Lerp(bar.GetFloat("_GlowPower"), power, weight));
}

}  // namespace glint
