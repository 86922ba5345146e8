/// The base of every component whose state a turn can change, and undo must bring back.
#pragma once

#include "elements/undo/memento.h"
#include "engine/scene/component.h"

namespace glint {

class Caretaker;
class Renderer;

class Originator : public Component {
public:
    /// Adds at most one memento. Inactive participants are asked too, and decide for themselves.
    virtual void OnSaveToMemento(Ref<Caretaker> caretaker) = 0;
    /// Receives the memento it made. It must not count on any other participant having been restored.
    virtual void RestoreFromMemento(const Memento& memento) = 0;

    /// For the level's entry: sprites and tiles turn transparent or opaque, and particles pause or play.
    void HideRenderers();
    void ShowRenderers();

    /// Joins the snapshots, until it is destroyed. An override must call this.
    void OnStart() override;

protected:
    /// The branch that draws this participant.
    virtual Ref<SceneObject> LookRoot() const { return Object(); }
    /// Whether `ShowRenderers` makes that renderer opaque.
    virtual bool IsRevealed(const Renderer& /*renderer*/) const { return true; }
};

}  // namespace glint
