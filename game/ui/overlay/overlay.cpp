/*
 * Drives scene changes and dimming from one object that outlives the scenes. LoadLevel stores the
 * target and starts ShowLoadingPanel, which waits until a panel covers the screen and then runs
 * LoadScene. The change doesn't end there: the new scene broadcasts LevelLoaded, and OnLevelLoaded
 * clears up and sends the panel away through HideLevel. Dimming goes through Show, Hide and Fade
 * instead, and shares the fade image and isShowed with scene changes. Both ways end by
 * broadcasting OverlayHidden.
 */
#include "ui/overlay/overlay.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/scene_names.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_dispatcher.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/effects/scene_helpers.h"

namespace glint {
namespace {

constexpr std::string_view FADE = "Fade";
constexpr float FADE_STEP_SECONDS = 1 / 60.f;
/// How long each loading panel takes to cover the screen.
constexpr float WINTER_COVER_SECONDS = 0.4f, SUMMER_COVER_SECONDS = 1.24f;
constexpr Vec3 PANEL_POINT{0, 9.429595f, -3.68f};

// Branch 0 is the main path with its winter panel; a branch above 0 is a side branch with the
// summer panel, a longer cover time and no transition sound.
bool IsSummer() { return Level::Instance()->GetSelectedLevelBranch() > 0; }

void SetTheSun() {
    if (const auto flare = Scenes::FindFirst<SummerFlare>()) return flare->LightOff();
    Log::Warning("Overlay: summerFlare is null");
}

}  // namespace

void Overlay::Describe(TypeBuilder<Overlay>& type) {
    type.Field("transitionTime", &Overlay::transitionTime)
        .Field("tooltipWait", &Overlay::tooltipWait)
        .Required("tooltipPanelPrefabPath", &Overlay::tooltipPanelPrefabPath)
        .Required("tooltipPanelBonusPrefabPath", &Overlay::tooltipPanelBonusPrefabPath)
        .Required("assetBundleSliderPrefabPath", &Overlay::assetBundleSliderPrefabPath)
        .Required("connectionErrorPrefabPath", &Overlay::connectionErrorPrefabPath)
        .Required("summerTransitionAnimatorLight", &Overlay::summerTransitionAnimatorLight);
}
GLINT_COMPONENT(Overlay);

void Overlay::OnCreate() {
    Object()->KeepAcrossScenes();
    loadedLevel = Scenes::ActiveName();
    _fade = Object()->Child(0)->Get<Image>();
    _levelRayBlocker = Object()->Child(1);
    // Looked up before MakePanel adds the tooltip panel as a child, so that this search cannot
    // return that panel's animator.
    _dreamEffectsAnimator = Object()->GetInChildren<Animator>();
    _tooltipPanel = MakePanel(tooltipPanelPrefabPath);
    _tooltipPanel->SetActive(false);
    _tooltipPanelAnimator = _tooltipPanel->Get<Animator>();
    // The overlay stays across scenes and needs this event from each one it loads, hence a
    // listener marked as permanent.
    Messenger::AddListener(events::LevelLoaded, this, &Overlay::OnLevelLoaded);
    Messenger::MarkAsPermanent(events::LevelLoaded);
}

Ref<SceneObject> Overlay::MakePanel(const Template& panel) {
    return Instantiate(panel, Object()->ToWorld(PANEL_POINT), {}, Object());
}

// Stops a running fade first, as two at once would write different alphas to the same image.
// Touches are not swallowed here, unlike during a scene change.
void Overlay::Show() {
    StopRoutines(FADE);
    _levelRayBlocker->SetActive(false);
    isShowed = true;
    StartRoutine(Fade(DIM_ALPHA), FADE);
}

// isShowed stays true until the fade has run to its end.
void Overlay::Hide() { StartRoutine(Fade(0), FADE); }

void Overlay::SetFadeColor(Color color) { _fade->color = color.WithAlpha(_fade->color.a); }

// Follows the real clock and not a count of steps, so that late steps don't lengthen the fade.
// From alpha 0 to 0.6 in 0.25 s, the step at 0.125 s writes 0.3.
Routine Overlay::Fade(float to) {
    _fade->SetEnabled(true);
    const Color original = _fade->color;
    const float start = Time::Real();
    for (float t = 0; t < transitionTime; t = Time::Real() - start) {
        _fade->color = original.WithAlpha(Lerp(original.a, to, t / transitionTime));
        co_await Seconds(FADE_STEP_SECONDS);
    }
    // The loop ends without having written the exact target, so it is set here; this also covers a
    // transitionTime of 0, where the loop never runs.
    _fade->color = original.WithAlpha(to);
    // A dimming ends here with the image still enabled; only a fade to 0 goes on to switch it off
    // and announce the end.
    if (to > 0) co_return;
    _fade->SetEnabled(false);
    isShowed = false;
    Messenger::Broadcast(events::OverlayHidden);
}

void Overlay::LoadLevel(const std::string& level, Ref<SceneObject> toDestroy, bool additive, bool showEffect) {
    // Brings back the panel parts that an earlier error hid, so that a new attempt shows a whole
    // panel.
    DismissError();
    _toDestroy = toDestroy;
    _level = loadedLevel = level;
    if (toDestroy) DestroyNow(toDestroy->GetInChildren<InputDispatcher>());
    if (!IsSummer()) {
        PlayUISound(&SoundManager::mapToLevelTransition);
    } else if (Scenes::ActiveName() == GAME_SCENE) {
        SetTheSun();
    }
    ShowLevel(additive, showEffect);
}

void Overlay::ShowLevel(bool additive, bool showEffect) {
    // Ends a fade or an earlier change that is still waiting, which could otherwise go on to load
    // its own scene.
    StopAllRoutines();
    _levelRayBlocker->SetActive(true);
    StartRoutine(ShowLoadingPanel(additive, showEffect));
}

Routine Overlay::ShowLoadingPanel(bool additive, bool showEffect) {
    isShowed = true;
    // A panel left from the last change would never be told to go.
    DestroyNow(_summerTooltipPanel);
    if (IsSummer()) {
        _summerTooltipPanel = MakePanel(tooltipPanelBonusPrefabPath);
        if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) {
            _summerTooltipPanel->Get<Animator>()->SetController(summerTransitionAnimatorLight);
        }
    }
    // On the main path with showEffect, a panel that is already up is switched off and on again;
    // without showEffect it just stays up.
    if (showEffect || IsSummer()) _tooltipPanel->SetActive(false);
    _tooltipPanel->SetActive(!IsSummer());
    co_await Seconds(IsSummer() ? SUMMER_COVER_SECONDS : WINTER_COVER_SECONDS);
    // Taken after the cover wait, so WaitForTooltipTime counts from when the screen is covered. If
    // that is at 10 s and tooltipWait is 2, the action runs at 12 s or just after.
    _tooltipShowedTime = Time::Now();
    co_await LoadScene(additive);
}

// Passing through an empty scene keeps two heavy ones from being in memory at once.
Routine Overlay::LoadScene(bool additive) {
    // Copied because _level can change during the wait below. It is empty when ShowEffects runs
    // with no change pending; then the panel appears and nothing is loaded.
    const std::string level = _level;
    if (level.empty()) co_return;
    if (!additive) {
        co_await Scenes::Load(BUFFER_SCENE);
        Resources::ReleaseUnused();
    }
    // Not awaited: what remains of the change happens in OnLevelLoaded.
    Scenes::Load(level, additive ? SceneMode::Additive : SceneMode::Single);
    _fade->color = Color::Clear();
}

void Overlay::OnLevelLoaded(Ref<Camera> camera) {
    // With the target cleared, a later ShowEffects doesn't load this scene again.
    _level.clear();
    Destroy(_toDestroy);
    _fade->Object()->GetInParents<Canvas>()->camera = camera;
    _fade->SetEnabled(false);
    HideLevel();
}

// A summer panel, if there is one, is the one on screen. OverlayHidden goes out as soon as the
// panel is told to leave, not when it has left.
void Overlay::HideLevel() {
    const Ref<Animator> panel = _summerTooltipPanel ? _summerTooltipPanel->Get<Animator>() : _tooltipPanelAnimator;
    if (panel->IsInitialized()) panel->SetTrigger("End");
    _levelRayBlocker->SetActive(false);
    isShowed = false;
    Messenger::Broadcast(events::OverlayHidden);
}

void Overlay::HideEffects() {
    if (_dreamEffectsAnimator) _dreamEffectsAnimator->Play("Hide");
}

Routine Overlay::WaitForTooltipTime(Action action) {
    co_await Until([this] { return Time::Now() - _tooltipShowedTime >= tooltipWait; });
    action();
}

// The summer panel was made for this one change and is destroyed, and then its unused assets are
// released. The main panel is only switched off, as the next change reuses it.
void Overlay::DestroyTooltipPanel() {
    if (_summerTooltipPanel) {
        Destroy(_summerTooltipPanel);
        Resources::ReleaseUnused();
    }
    Destroy(_assetBundleSliderObj);
    _tooltipPanel->SetActive(false);
}

// The slider is made at the first report and hidden once progress reaches 1.
void Overlay::SetProgressAssetBundleLoading(float progress) {
    if (!_assetBundleSliderObj) {
        _assetBundleSliderObj = MakePanel(assetBundleSliderPrefabPath);
        _assetBundleSlider = _assetBundleSliderObj->GetInChildren<Slider>();
    }
    _assetBundleSlider->SetValue(progress);
    if (progress >= 1) _assetBundleSliderObj->SetActive(false);
}

// The error takes the place of the panel's canvas and label. Both are noted in _hiddenByError for
// DismissError to bring back.
void Overlay::ShowLevelNotDownloadedError() {
    const Ref<SceneObject> panel = _summerTooltipPanel ? _summerTooltipPanel : _tooltipPanel;
    if (const auto canvas = panel->GetInChildren<Canvas>()) _hiddenByError.push_back(canvas->Object());
    if (const auto text = panel->GetInChildren<Label>()) _hiddenByError.push_back(text->Object());
    for (const auto& part : _hiddenByError) part->SetActive(false);
    if (_assetBundleSliderObj) _assetBundleSliderObj->SetActive(false);
    if (!_connectionErrorObj) _connectionErrorObj = MakePanel(connectionErrorPrefabPath);
    _connectionErrorObj->SetActive(true);
}

void Overlay::DismissError() {
    // The exchange empties the list as it is read, so each entry is restored once; a part may have
    // gone with its panel in the meantime, hence the test.
    for (const auto& part : std::exchange(_hiddenByError, {})) {
        if (part) part->SetActive(true);
    }
    if (_connectionErrorObj) _connectionErrorObj->SetActive(false);
}

void Overlay::ShowGenericError() {
    Messenger::Broadcast(events::ShowMessage, Localization::Instance()->Get("error_alert"), [] {});
}

void Overlay::ShowConnectionError() {
    const Ref<Localization> texts = Localization::Instance();
    const std::string message = texts->Get("connection_error") + ". " + texts->Get("connection_error_detail");
    Messenger::Broadcast(events::ShowMessage, message, [] {});
}

}  // namespace glint
