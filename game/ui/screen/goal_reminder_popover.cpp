/*
 * Runs the goal card through its two appearances, at the start of a level and after a win. `Init`
 * opens it fully hidden, and `IntroParticleHeightChanged` then uncovers it from the top as the
 * reported height sinks. `OnEnable` fills in picture and text each time, going by
 * `isInitialReminder`, which `Hide` clears. `PlayWinAnimation` brings the card back, and
 * `WinAnimationEnded` announces that the win sequence is over.
 */
#include "ui/screen/goal_reminder_popover.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/quality/ondemand_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/finale/game_win_sequence.h"
#include "tutorials/subtitles/subtitles_controller.h"
#include "ui/fitting/camera_size_controller.h"
#include "ui/screen/selected_level.h"

namespace glint {

namespace {

constexpr float LIFT_ON_NARROW_SCREENS = 20;
constexpr float PIVOT_GLOW_STAGGER = 0.1f;
/// The intro's last line may still be showing as the board appears; it makes way for the goal in this time.
constexpr float SUBTITLES_MAKE_WAY_SECONDS = 0.25f;

// `number` is an index into both lists of sprites. `lift` is added to the picture's height, so a
// negative one lowers it.
struct GoalPicture {
    int number;
    float lift;
};

GoalPicture PictureFor(LevelType type) {
    using enum LevelType;
    switch (type) {
        case DROP_HEART: return {0, 6};
        case FIGHT_THE_FREEZING: return {1, -8};
        case HOLES: return {2, 6};
        case TORCH: return {3, 0};
        case TROLLS: return {4, -8};
        case COLORED_AND_TORCH: return {6, -8};
        case PAINT: return {7, 0};
        case FLURRIK: return {8, -15};
        case TROLLS_CRYSTALS: return {9, 0};
        case BUILD_A_SCULPTURE: return {10, 0};
        case SCORE: return {11, 0};
        case COLORED: break;
    }
    // `COLORED` leaves the switch for this picture, and so would a value that has no case.
    return {5, 0};
}

/// The heights of its bottom and top in the world.
Vec2 Edges(const Graphic& graphic) {
    const auto corners = graphic.GetWidget()->WorldCorners();
    return {corners[0].y, corners[1].y};
}

}  // namespace

void GoalReminderPopover::Describe(TypeBuilder<GoalReminderPopover>& type) {
    using Self = GoalReminderPopover;
    type.Extends<Popover>()
        .Required("panel", &Self::panel)
        .Required("goalImage", &Self::goalImage)
        .Required("goalMessage", &Self::goalMessage)
        .Required("clipMaterial", &Self::clipMaterial)
        .Required("goalSprites", &Self::goalSprites)
        .Required("summerGoalSprites", &Self::summerGoalSprites)
        .Method("Init", &Self::Init)
        .Method("IntroParticleHeightChanged", &Self::IntroParticleHeightChanged)
        .Method("HideDelayed", &Self::HideDelayed)
        .Method("PlayWinAnimation", &Self::PlayWinAnimation)
        .Method("WinAnimationEnded", &Self::WinAnimationEnded);
}
GLINT_COMPONENT(GoalReminderPopover);

void GoalReminderPopover::Init() {
    Popover::Init();
    // Has to be set before the object is activated below, because `OnEnable` chooses the text by
    // it.
    isInitialReminder = true;
    childImages = Object()->GetAllInChildren<Image>();
    // The card's own image is left out, so the clipping applies only to the pictures inside it.
    std::erase(childImages, Get<Image>());
    for (const Ref<Image>& image : childImages) {
        // Each image needs its own copy, since the edges and the hidden share differ from one to
        // the next. In a shared material the last image would overwrite the others.
        image->material = clipMaterial->Clone();
        image->material->SetFloat("_VerticalOffset", 1);
    }
    // The message does not use the clip material, so it is hidden by its alpha and later faded in.
    goalMessage->SetAlpha(0);
    Object()->SetActive(true);
    if (SubtitlesController::instance) SubtitlesController::instance->StopSubtitles(SUBTITLES_MAKE_WAY_SECONDS);
}

void GoalReminderPopover::OnEnable() {
    Popover::OnEnable();
    const LevelData& level = Level::Instance()->SelectedLevel();
    const GoalPicture picture = PictureFor(level.type);
    SetGoalBackground(picture.number, picture.lift, level.branch > LevelIndex::MAIN_PATH);
    // At a win the key is the goal's description with "_win" at its end.
    goalMessage->text = isInitialReminder
                            ? selected_level::GoalText()
                            : Localization::Instance()->Get(Level::GetGoalDescription(level.type) + "_win");
    const float lift = CameraSizeController::GetParamValue(Camera::Main()->Aspect(), 0, LIFT_ON_NARROW_SCREENS);
    panel->SetOffsets({0, lift}, {});
}

void GoalReminderPopover::SetGoalBackground(int picture, float offset, bool isBranch) const {
    // Both lists are read with `at`, which throws beyond the end. The pictures run from 0 to 11,
    // so `goalSprites` needs twelve entries, and so does the summer list once a branch level reads
    // it.
    const bool summer = isBranch && !summerGoalSprites.at(picture).empty();
    const std::string& name = (summer ? summerGoalSprites : goalSprites).at(picture);
    goalImage->sprite = Resources::Load<Sprite>(OndemandConstants::GOAL_SPRITES_PATH + name);
    const Ref<Widget> widget = goalImage->GetWidget();
    widget->SetAnchoredPosition(widget->AnchoredPosition() + Vec2(0, offset));
}

void GoalReminderPopover::IntroParticleHeightChanged(float particleHeight) {
    // A height that arrives before the card is initialized is dropped.
    if (!initialized) return;
    for (const Ref<Image>& image : childImages) {
        const Vec2 edges = Edges(*image);
        image->material->SetVector("_Edges", {edges, 0, 0});
        // With the bottom edge at 2 and the top at 6, a height of 5 hides 0.75 of the picture,
        // which leaves the upper quarter in view.
        image->material->SetFloat("_VerticalOffset", InverseLerp(edges.x, edges.y, particleHeight));
    }
    const Vec2 edges = Edges(*goalMessage);
    // The edges are swapped here because alpha is the visible share, not the hidden one: with the
    // same numbers the message gets 0.25.
    goalMessage->SetAlpha(InverseLerp(edges.y, edges.x, particleHeight));
}

bool GoalReminderPopover::InSight() const { return panel->Object()->IsActive(); }

// Only the card at the start gives way to a tap; the one of a win ignores it.
void GoalReminderPopover::OnPointerDown(const PointerEvent&) {
    if (isInitialReminder) Hide();
}

void GoalReminderPopover::Hide() {
    // A tap can come before the hiding set up by `HideDelayed`. Left in place, that would hide the
    // card a second time and start the glow of the pins again.
    CancelScheduled("Hide");
    Popover::Hide();
    // From now on `OnEnable` picks the win's text and a tap no longer hides the card.
    isInitialReminder = false;
    GameController::instance->StartPinPivotGlowIncremental(PIVOT_GLOW_STAGGER, 0);
}

void GoalReminderPopover::Deactivate() {
    Popover::Deactivate();
    _animator->SetEnabled(false);
}

void GoalReminderPopover::PlayWinAnimation() {
    // Activating the card lets `OnEnable` put in the text of the win before the animation starts.
    Object()->SetActive(true);
    // `Deactivate` switches the animator off, so it has to be on again before "Win" can play.
    _animator->SetEnabled(true);
    _animator->Play("Win");
    GameController::instance->gameWinSequence->LaunchSnowflakes();
}

void GoalReminderPopover::WinAnimationEnded() { Messenger::Broadcast(events::GameWinSequenceFinished); }

}  // namespace glint
