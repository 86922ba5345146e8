#include "engine/render/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"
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
    _drawCalls = 0;
    _device->BlackOutWindow();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera) DrawCamera(*camera);
    }
    _device->AimAtWindow(_window.Picture());
    DrawView(OverlayView());
    _device->EndFrame();
}

void Painter::DrawCamera(Camera& camera) {
    camera.RunBeforeCulling();
    if (camera.target) {
        _device->AimAt(*camera.target);
    } else {
        _device->AimAtWindow(_window.Picture());
    }
    if (camera.clears) _device->Clear(camera.backgroundColor);
    DrawView(camera.MakeView());
}

void Painter::DrawView(const View& view) {
    _queue.Begin(view);
    for (Drawable* drawable : Drawable::InOrder(view)) Guarded(*drawable, [&] { drawable->Draw(_queue); });
    if (view.camera && Camera::Main() == view.camera) DebugLines::Draw(_queue);
    _queue.Seal();

    PropertyBlock& globals = PropertyBlock::Globals();
    globals.SetMatrix("WorldToView", view.worldToView);
    globals.SetMatrix("WorldToClip", view.worldToClip);
    globals.SetVector("ScreenSize", Vec4(view.pixelSize, 0, 0));
    globals.SetFloat("Time", Time::Now());
    _device->Draw(_queue, globals);
    _drawCalls += int(_queue.Batches().size());
}

Bitmap Painter::ReadPicture() { return _device->ReadWindow(_window.Picture()); }

Bitmap Painter::ReadWindow() {
    const Vec2 size = _window.SizeInPixels();
    return _device->ReadWindow({0, 0, int(size.x), int(size.y)});
}

}  // namespace glint
