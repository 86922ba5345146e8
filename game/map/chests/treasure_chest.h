/// A treasure chest on the map. Once its level is won, a tap flies it to the front of the screen and opens it.
#pragma once

#include "core/config/config_records.h"
#include "map/nodes/map_button.h"

namespace glint {

class Animator;
class Renderer;

/// On a chest's animated part: the creatures that may leap out as it opens.
class Chest : public Component {
public:
    /// The rewards wait for them.
    bool enableFlurriks = false;

    static void Describe(TypeBuilder<Chest>& type);

    /// An event of the opening animation.
    virtual void DoChestFlurriksAppear() {}
};

/// Switches itself off when the configuration has no treasure for it.
class TreasureChest final : public MapButton {
public:
    /// The treasure's id, and the progress preference that says it has been collected.
    std::string id;
    /// For a locked chest, one that can be opened, the tap, and the open lid.
    Ref<SceneObject> idleParticles, readyParticles, clickParticles, openParticles;
    Ref<Animator> animator;
    float travelTime = 1;
    Ref<SceneObject> OpenedElements;
    /// Comes to the foreground during the flight, with all that is below it.
    Ref<Renderer> boxChestRenderer;

    static void Describe(TypeBuilder<TreasureChest>& type);

    bool CanBeOpened() const;
    /// Only of a chest that has one.
    const glint::Treasure& Treasure() const { return treasure.value(); }

    bool OnClick(bool ignoreBlock) override;
    /// Flies back once the rewards have been collected.
    void Hide();
    void SetActiveFalse() { Object()->SetActive(false); }

private:
    enum class State { Locked, Openable, Opened };

    void OnStart() override;
    void OnMapDragged() override { UpdateChest(); }
    bool IsCollected() const;
    void InitTreasureChest();
    void BranchUnlocked();
    void UpdateChest();
    void SetAwake(bool awake);
    Routine Open();
    Routine ShowElements();
    Routine FlyBack();
    /// `midway` runs once, when more than the share `at` of the flight has passed.
    Routine Fly(Vec3 position, Quat rotation, float at, std::function<void()> midway);
    void SetInForeground(bool inForeground);

    std::optional<glint::Treasure> treasure;
    State isOpened = State::Locked;
    /// From its first flight on, the chest keeps its size.
    bool inOpeningAnim = false;
    Ref<SceneObject> originalParent;
    Vec3 originalPos, defaultScale;
    Quat originalRotation;
};

}  // namespace glint
