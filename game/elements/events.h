/// The bus events of the board's elements. A ball among the arguments is none when a bomb or a melt did the deed.
#pragma once

#include "core/bus/event.h"
#include "core/kinds.h"

namespace glint {

class Ball;
class Caretaker;
class CollisionableObject;
class Component;
class DroppableObject;
class Flurrik;
class HoleCover;
class MortalObject;
class SceneObject;

namespace events {

inline constexpr Event<Ref<Caretaker>> SaveToMemento{"SaveToMemento"};
inline constexpr Event<> UndoFinished{"UndoFinished"};

inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>> ObjectHit{"ObjectHit"};
inline constexpr Event<Ref<MortalObject>> ObjectDestroyed{"ObjectDestroyed"};
/// The component is an `IScoreObject`.
inline constexpr Event<Ref<Component>, Ref<Ball>> Scored{"Scored"};

/// The two "Entered" events repeat every frame while the ball is there.
inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>> SmallAreaEntered{"SmallAreaEntered"};
inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>> SmallAreaLeft{"SmallAreaLeft"};
inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>> BigAreaEntered{"BigAreaEntered"};
inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>> BigAreaLeft{"BigAreaLeft"};

/// The object is that of the uncovered element.
inline constexpr Event<Ref<SceneObject>, Ref<Ball>> SnowCoverDestroyed{"SnowCoverDestroyed"};

inline constexpr Event<Ref<DroppableObject>> DroppableInTheHole{"DroppableInTheHole"};
inline constexpr Event<Ref<DroppableObject>, Ref<Ball>> DroppableObjectDrop{"DroppableObjectDrop"};
inline constexpr Event<> FragileObjectBroken{"FragileObjectBroken"};

inline constexpr Event<> TrollCrystalDestroyed{"TrollCrystalDestroyed"};
inline constexpr Event<Booster> BoosterHit{"BoosterHit"};
/// The booster tile on a `PowerupCandidate` is gone.
inline constexpr Event<> BoosterCandidateAvailable{"BoosterCandidateAvailable"};

/// A cover has been hit and still stands.
inline constexpr Event<> HoleHit{"HoleHit"};
inline constexpr Event<Ref<HoleCover>> HoleUncovered{"HoleUncovered"};
inline constexpr Event<Ref<CollisionableObject>, Ref<Ball>, PaintColor> TileColored{"TileColored"};

inline constexpr Event<Ref<Flurrik>> FlurrikDestroyed{"FlurrikDestroyed"};
inline constexpr Event<> FlurrikInFloor{"FlurrikInFloor"};

}  // namespace events
}  // namespace glint
