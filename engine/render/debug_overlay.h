/// Dear ImGui for developer tools, fed from `Input` and drawn through our own queue, so that it runs without a screen.
#pragma once

#include <functional>

#include "engine/render/assets.h"
#include "engine/render/drawable.h"

struct ImGuiContext;

namespace glint {

class DebugOverlay final : public Drawable {
public:
    /// Makes the frame's ImGui calls. It runs in the late hook, for as long as `owner` is live.
    static void Attach(Component& owner, std::function<void()> layOut);

    ~DebugOverlay() override;

    bool IsSeenIn(const View& view) const override;
    void Draw(DrawQueue& queue) override;

private:
    void OnLateFrame() override;
    void CreateContext();

    Ref<Component> _owner;
    std::function<void()> _layOut;
    ImGuiContext* _context = nullptr;
    TexturePtr _glyphs;
};

}  // namespace glint
