/// Puts everything drawn below an object into one sorting layer and order, such as all the pieces of a puppet that
/// stands on a dialog.
#pragma once

#include "engine/render/drawable.h"

namespace glint {

/// Acts once, when it is created. Depth still orders the pieces among themselves.
class SortingBranch final : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    static void Describe(TypeBuilder<SortingBranch>& type);

private:
    void OnCreate() override;
};

}  // namespace glint
