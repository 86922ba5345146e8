/// Sorts all that is drawn below an object as one, such as a dialog with its particles and puppets, so that whatever
/// comes in front of the group comes in front of all of it.
#pragma once

#include "engine/render/drawable.h"

namespace glint {

/// In the one drawing order the group takes the place of a drawable of its layer and order, and what it holds keeps
/// its own order within that place. A canvas below it draws its widgets there too, so give the group's object a canvas
/// of its own when its widgets lie on a larger one. Groups may hold groups.
class SortingGroup final : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    static void Describe(TypeBuilder<SortingGroup>& type);

    /// Drawn in front of the other groups and drawables of its layer and order, until another is brought in front.
    void BringToFront();
    /// Zero until it is first brought to the front; later ones have larger numbers.
    int Raised() const { return _raised; }
    /// The groups that are on, in no order.
    static std::vector<SortingGroup*> AllOn();

private:
    void OnEnable() override;
    void OnDisable() override;

    int _raised = 0;
};

}  // namespace glint
