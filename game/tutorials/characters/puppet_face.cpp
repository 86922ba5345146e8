/*
 * Chooses the sprites for a puppet's eyes, brows and mouth anew each late frame. `Feel` picks the
 * mood that supplies them, while two countdowns lay blinks and speech over it. Until the first
 * known mood is set nothing is drawn and neither countdown runs, so a line begun earlier keeps its
 * full length.
 */
#include "tutorials/characters/puppet_face.h"

#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float BLINK_SECONDS = 0.12f;
constexpr float SHORTEST_STARE = 1.2f;
constexpr float LONGEST_STARE = 4.5f;

/// Two beats that drift against each other, so that the mouth does not flap like a metronome.
bool IsMidSyllable(float seconds) { return std::sin(seconds * 29) + 0.6f * std::sin(seconds * 11) > -0.2f; }

}  // namespace

void PuppetFace::Mood::Describe(TypeBuilder<Mood>& type) {
    type.Field("eyes", &Mood::eyes)
        .Field("brows", &Mood::brows)
        .Field("mouth", &Mood::mouth)
        .Field("blinks", &Mood::blinks);
}

void PuppetFace::Describe(TypeBuilder<PuppetFace>& type) {
    type.Required("eyes", &PuppetFace::eyes)
        .Field("brows", &PuppetFace::brows)
        .Required("mouth", &PuppetFace::mouth)
        .Required("moods", &PuppetFace::moods)
        .Required("closedEyes", &PuppetFace::closedEyes)
        .Field("speakingMouth", &PuppetFace::speakingMouth)
        .Method("Feel", &PuppetFace::Feel)
        .Method("Speak", &PuppetFace::Speak);
}

void PuppetFace::Feel(const std::string& mood) {
    const auto found = moods.find(mood);
    if (found == moods.end()) return Log::Error("{} has no mood \"{}\"", Address(), mood);
    // Points into `moods`, so an entry must not be erased while it is the current mood. An unknown
    // name returns above and leaves the former mood showing.
    _mood = &found->second;
}

void PuppetFace::OnLateFrame() {
    if (!_mood) return;
    _speechLeft -= Time::RealDelta();
    _untilBlink -= Time::RealDelta();
    // A blink is the tail of this countdown: a draw of 3 s gives 2.88 s of open eyes and 0.12 s of
    // closed ones. The countdown starts at 0, so the first frame that takes time off it draws a
    // stare instead of blinking.
    if (_untilBlink < 0) _untilBlink = Random::Cosmetic().Range(SHORTEST_STARE, LONGEST_STARE);

    const bool blinking = _mood->blinks && _untilBlink < BLINK_SECONDS;
    // The time left drives the beat, so the mouth returns to the mood's own once the line runs
    // out.
    const bool speaking = speakingMouth && _speechLeft > 0 && IsMidSyllable(_speechLeft);
    eyes->sprite = blinking ? closedEyes : _mood->eyes;
    mouth->sprite = speaking ? speakingMouth : _mood->mouth;
    if (brows) brows->sprite = _mood->brows;
}

GLINT_COMPONENT(PuppetFace);

}  // namespace glint
