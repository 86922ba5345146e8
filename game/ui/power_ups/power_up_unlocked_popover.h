/// The map's notice that a power-up has been unlocked.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"
#include "play/dialogs/popover.h"

namespace glint {

class Label;

struct PowerUpUnlockedText {
    PowerUpType type = PowerUpType::NONE;
    std::string localizationKey;

    static void Describe(TypeBuilder<PowerUpUnlockedText>& builder);
    /// Writes the power-up's entry into the label. Without one the label stays as it is.
    static void Show(const std::vector<PowerUpUnlockedText>& texts, PowerUpType powerUp, Label& label);
};

class PowerUpUnlockedPopover final : public Popover {
public:
    Ref<SceneObject> undo, superAim, flurriks, boostersPack, sunBlast, fireball;
    Ref<SceneObject> particles;
    Ref<Label> text;
    std::vector<PowerUpUnlockedText> texts;

    static void Describe(TypeBuilder<PowerUpUnlockedPopover>& type);

    /// Waits for its turn among the dialogs.
    void Show(PowerUpType type);
    void Show() override;
    void Hide() override;
    void SetTargetFrameRate() override;
    void UnlockedPowerUpButtonClicked();

private:
    void OnFrame() override;
    bool ShowsItself() const override { return true; }
    void PlayState(std::string_view state) const;

    PowerUpType _powerUpType = PowerUpType::NONE;
};

}  // namespace glint
