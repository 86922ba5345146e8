/// The inset that shows a character holding their breath during the close-up.
#pragma once

#include <vector>

#include "core/kinds.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;

/// Where the close-up camera stands to frame one character.
struct ZoomInConfig {
    Character character = Character::VESSA;
    /// At 16:9, for the character where the scene puts it; the second is taken at 4:3 only where no stage has placed
    /// the character.
    Vec3 zoomInCameraPosition;
    Vec3 zoomInMinAspectCameraPosition;
    /// Where it comes from and returns to.
    Vec3 zoomOutCameraPosition;
    Vec3 rotation;

    static void Describe(TypeBuilder<ZoomInConfig>& type);
};

/// Times are real seconds.
class ZoomInPopover final : public Component {
public:
    float maxAspect = 16.f / 9;
    float minAspect = 4.f / 3;
    Ref<Camera> closeUpCamera;
    float zoomInScale = 1;
    float zoomOutScale = 3.8f;
    std::vector<ZoomInConfig> configs;

    static void Describe(TypeBuilder<ZoomInPopover>& type);

    void ZoomIn(Character character, float time, float delay);
    void ZoomOut(Character character, float time, float delay);
    /// Null for a character who has no inset.
    const ZoomInConfig* GetConfig(Character character) const;

private:
    enum class Way { In, Out };

    /// The close-up camera's size as the scene sets it, for a figure at the size it was made.
    float _closeUpSize = 0;

    void OnStart() override;
    /// Where the close-up camera frames the character of `config`, and at what size.
    Vec3 Framing(const ZoomInConfig& config);
    Routine Move(Way way, Vec3 from, Vec3 to, float time, float delay);
    void Hide();
};

}  // namespace glint
