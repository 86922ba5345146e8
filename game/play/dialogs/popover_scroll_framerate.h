/// Lifts a dialog's low frame rate while its list is being scrolled.
#pragma once

#include "engine/widgets/pointer.h"
#include "play/dialogs/popover.h"

namespace glint {

class PopoverScrollFramerate final : public Component, public DragListener {
public:
    /// `definer` sets the rate again once the list has come to rest.
    static void AddTo(Ref<ScrollView> scrollView, Ref<ITargetFrameRateDefiner> definer);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnScrollChanged(Vec2 position);

    Ref<ITargetFrameRateDefiner> framerateDefiner;
    bool dragging = false;
    float timeStamp = 0;
};

}  // namespace glint
