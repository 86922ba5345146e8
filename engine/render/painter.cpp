#include "engine/render/painter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"
#include "engine/render/fade_branch.h"
#include "engine/render/gl/device.h"
#include "engine/scene/time.h"

namespace glint {
namespace {

/// Deep enough that a widget may be turned about any axis without being cut off.
constexpr float OVERLAY_DEPTH = 10000;

View OverlayView() {
    const Vec2 size(Screen::Width(), Screen::Height());
    return {.worldToClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH), .pixelSize = size};
}

}  // namespace

Painter::Painter(Window& window) : _window(window), _device(std::make_unique<gl::Device>()) {}

Painter::~Painter() = default;

void Painter::Finish() { _device->Finish(); }

void Painter::DrawFrame() {
    _drawCalls = _windowClears = 0;
    _windowBegun = false;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera) DrawCamera(*camera);
    }
    Fill(OverlayView(), nullptr);
    _device->EndFrame();
}

void Painter::DrawCamera(Camera& camera) {
    camera.RunBeforeCulling();
    Fill(camera.MakeView(), &camera);
}

void Painter::Fill(const View& view, const Camera* camera) {
    _queue.Begin(view);
    for (Drawable* drawable : Drawable::InOrder(view)) {
        const float opacity = FadeBranch::OpacityOf(*drawable->Object());
        if (opacity <= 0) continue;
        _queue.SetOpacity(opacity);
        Guarded(*drawable, [&] { drawable->Draw(_queue); });
    }
    _queue.SetOpacity(1);
    if (view.camera && Camera::Main() == view.camera) DebugLines::Draw(_queue);
    _queue.Seal();

    PropertyBlock& globals = PropertyBlock::Globals();
    globals.SetMatrix("WorldToView", view.worldToView);
    globals.SetMatrix("WorldToClip", view.worldToClip);
    globals.SetVector("ScreenSize", Vec4(view.pixelSize, 0, 0));
    globals.SetFloat("Time", Time::Now());

    // A clear costs a pass over every pixel without a GPU, and is left out where opaque pictures paint them all anyway.
    const bool paintsAll = camera && _device->Covers(_queue, globals);
    const bool clears = camera && camera->clears && !paintsAll;
    if (camera && camera->target) {
        _device->AimAt(*camera->target);
        if (clears) _device->Clear(camera->backgroundColor);
    } else {
        AimAtWindow(clears ? camera : nullptr, clears || paintsAll);
    }
    _device->Draw(_queue, globals);
    _drawCalls += int(_queue.Batches().size());
}

void Painter::AimAtWindow(const Camera* clearing, bool covered) {
    const PixelRect picture = _window.Picture();
    _device->AimAtWindow(picture);
    // The window is blacked out when it is first drawn into, not before the cameras that draw into pictures of their
    // own: the renderer hands on all it has been given at every change of surface, and would clear it twice. Where the
    // picture fills the window and a camera paints all of it, black would not show.
    const Vec2 window = _window.SizeInPixels();
    const bool bars = picture.width < int(window.x) || picture.height < int(window.y);
    if (!std::exchange(_windowBegun, true) && (bars || !covered)) {
        _device->BlackOutWindow();
        ++_windowClears;
    }
    if (clearing) {
        _device->Clear(clearing->backgroundColor);
        ++_windowClears;
    }
}

Bitmap Painter::ReadPicture() { return _device->ReadWindow(_window.Picture()); }

Bitmap Painter::ReadWindow() {
    const Vec2 size = _window.SizeInPixels();
    return _device->ReadWindow({0, 0, int(size.x), int(size.y)});
}

}  // namespace glint
