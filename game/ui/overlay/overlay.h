/// The layer above every scene, which outlives them all: it dims them behind dialogs and changes from one to the next.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "ui/events.h"

namespace glint {

class Animator;
class AnimatorController;
class Camera;
class Image;
class Slider;

/// Its first child is the dim image, and its second swallows touches during a scene change.
class Overlay final : public PersistentSingleton<Overlay> {
public:
    static constexpr float DIM_ALPHA = 0.6f;

    /// The scene last changed to, or being changed to.
    std::string loadedLevel;
    /// Real seconds that a fade takes.
    float transitionTime = 0.25f;
    float tooltipWait = 2;
    /// The loading panels of the main path and of the side branches.
    Template tooltipPanelPrefabPath, tooltipPanelBonusPrefabPath;
    Template assetBundleSliderPrefabPath, connectionErrorPrefabPath;
    Asset<AnimatorController> summerTransitionAnimatorLight;

    static void Describe(TypeBuilder<Overlay>& type);

    /// From the start of a dimming or scene change to its very end, which `OverlayHidden` announces.
    bool IsShowed() const { return isShowed; }
    void Show();
    void Hide();
    /// Keeps the alpha.
    void SetFadeColor(Color color);

    /// Changes to `level` behind the loading panel; the change ends when that scene broadcasts `LevelLoaded`.
    /// `toDestroy` takes no more input from now on, and goes at that moment if it is still there.
    void LoadLevel(const std::string& level, Ref<SceneObject> toDestroy = nullptr, bool additive = false,
                   bool showEffect = true);
    void ShowEffects() { StartRoutine(ShowLoadingPanel(false, true)); }
    void HideEffects();
    /// Acts once the loading panel has been up for `tooltipWait`.
    Routine WaitForTooltipTime(Action action);
    /// The loading panel has finished leaving.
    void DestroyTooltipPanel();

    void SetProgressAssetBundleLoading(float progress);
    void ShowLevelNotDownloadedError();
    void ShowGenericError();
    void ShowConnectionError();

private:
    void OnCreate() override;
    void OnLevelLoaded(Ref<Camera> camera);

    Routine Fade(float to);
    void ShowLevel(bool additive, bool showEffect);
    void HideLevel();
    Routine ShowLoadingPanel(bool additive, bool showEffect);
    Routine LoadScene(bool additive);
    void DismissError();
    Ref<SceneObject> MakePanel(const Template& panel);

    Ref<Image> _fade;
    Ref<SceneObject> _levelRayBlocker;
    Ref<Animator> _dreamEffectsAnimator;
    Ref<SceneObject> _tooltipPanel, _summerTooltipPanel, _assetBundleSliderObj, _connectionErrorObj;
    Ref<Animator> _tooltipPanelAnimator;
    Ref<Slider> _assetBundleSlider;
    /// The parts of a loading panel that made way for the error panel.
    std::vector<Ref<SceneObject>> _hiddenByError;

    Ref<SceneObject> _toDestroy;
    std::string _level;
    float _tooltipShowedTime = 0;
    bool isShowed = false;
};

}  // namespace glint
