/*
 * Runs one ImGui context per overlay: the late hook feeds it input, calls the owner's layout
 * function and closes the frame, and `Draw` later copies the finished triangles into the queue.
 * ImGui works on a global current context, so both set their own before they touch it. Positions
 * are turned over between ImGui's downward y and the engine's upward y on the way in and out.
 */
#include "engine/render/debug_overlay.h"

#include <imgui.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr std::pair<ImGuiKey, Key> EDITING_KEYS[] = {{ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Delete, Key::Delete},
                                                     {ImGuiKey_Enter, Key::Return},
                                                     {ImGuiKey_LeftArrow, Key::Left},
                                                     {ImGuiKey_RightArrow, Key::Right},
                                                     {ImGuiKey_Home, Key::Home},
                                                     {ImGuiKey_End, Key::End}};

/// ImGui measures y down from the top.
Vec2 Flipped(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

void FeedInput(ImGuiIO& io) {
    const Vec2 pointer = Flipped(Input::PointerPosition().x, Input::PointerPosition().y);
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // ImGui insists on a positive delta once its first frame is past, and a real one may be zero.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    io.MousePos = ImVec2(pointer.x, pointer.y);
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
    for (const auto& [theirs, ours] : EDITING_KEYS) {
        // `KeyMap` says at which index of `KeysDown` ImGui looks for a key; its own key number
        // serves as that index.
        io.KeyMap[theirs] = theirs;
        // A press counts as down even if the key is no longer held, so that a short tap is not
        // lost.
        io.KeysDown[theirs] = Input::KeyHeld(ours) || Input::KeyPressed(ours);
    }
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {.position = {Flipped(vertex.pos.x, vertex.pos.y), 0},
            .uv = {vertex.uv.x, vertex.uv.y},
            .color = {color.x, color.y, color.z, color.w}};
}

}  // namespace

GLINT_COMPONENT(DebugOverlay);

// Puts the overlay on the owner's own object. No ImGui context exists until the first late frame
// in which the owner is live.
void DebugOverlay::Attach(Component& owner, std::function<void()> layOut) {
    const Ref<DebugOverlay> overlay = owner.Object()->Add<DebugOverlay>();
    overlay->sortingLayer = SortingLayer::Interface;
    overlay->_owner = &owner;
    overlay->_layOut = std::move(layOut);
}

DebugOverlay::~DebugOverlay() {
    if (_context) ImGui::DestroyContext(_context);
}

void DebugOverlay::CreateContext() {
    _context = ImGui::CreateContext();
    // `CreateContext` leaves an already current context in place, so the new one must be selected
    // before it is set up.
    ImGui::SetCurrentContext(_context);
    // Keeps ImGui from saving window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This also builds the font atlas, without which `NewFrame` would fail. ImGui keeps ownership
    // of the bytes, one to a pixel.
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    _glyphs = Texture::Coverage(width, height);
    _glyphs->Write({0, 0, width, height}, {pixels, static_cast<std::size_t>(width * height)});
}

void DebugOverlay::OnLateFrame() {
    if (!_owner || !_owner->IsLive()) return;
    if (!_context) CreateContext();
    ImGui::SetCurrentContext(_context);
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    _layOut();
    // Draws nothing yet: it closes the frame and leaves draw data that stays valid until the next
    // `NewFrame`.
    ImGui::Render();
}

// The test for a context keeps `Draw` from asking for draw data before a first frame has been laid
// out.
bool DebugOverlay::IsSeenIn(const View& view) const { return !view.camera && _context && _owner && _owner->IsLive(); }

void DebugOverlay::Draw(DrawQueue& queue) {
    ImGui::SetCurrentContext(_context);
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        std::vector<Vertex> vertices;
        for (const ImDrawVert& vertex : list->VtxBuffer) vertices.push_back(ToVertex(vertex));
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            const ImVec4& clip = command.ClipRect;
            // ImGui gives left, top, right and bottom, and turning y over swaps the last two
            // roles: on a screen 600 high, 100 to 300 from the top becomes 300 to 500 from the
            // bottom.
            queue.PushClip({Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)}, Mat4(1));
            queue.Add({.texture = _glyphs.get()}, vertices, std::vector<int>(first, first + command.ElemCount));
            queue.PopClip();
        }
    }
}

}  // namespace glint
