/// Passes the bonus banner's animation events on to the win sequence.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class GameWinSequence;

class BonusIntroTrigger final : public Component {
public:
    Ref<GameWinSequence> winSequence;

    static void Describe(TypeBuilder<BonusIntroTrigger>& type);

    void LaunchSnowflakes();
    void RestoreTimeScale();

private:
    bool HasSequence() const;
};

}  // namespace glint
