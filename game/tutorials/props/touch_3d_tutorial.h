/// The lesson on pressure touch, which is one dialog.
#pragma once

#include "play/dialogs/popover.h"

namespace glint {

/// Opens the dialog once the board is in.
class Touch3DTutorial final : public Component {
public:
    void ShowPopover();
    void HideTouch3DPopover();

private:
    void OnStart() override;
};

class Touch3DPopover final : public Popover {
public:
    static void Describe(TypeBuilder<Touch3DPopover>& type);

    void CloseTouchPopover();

private:
    void OnFrame() override;
};

}  // namespace glint
