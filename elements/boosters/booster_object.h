/// The one-use tiles that give their effect to the first ball that hits them.
#pragma once

#include "elements/base/mortal_object.h"

namespace glint {

class BoosterObject : public MortalObject {};

class BallDoublerObject final : public BoosterObject {};

class BallModifierObject final : public BoosterObject {
public:
    BallType ballType = BallType::NORMAL;
};

class ScoreMultiplierObject final : public BoosterObject {};

class ShockWaveObject final : public BoosterObject {};

}  // namespace glint
