/*
 * Draws a small window with the average frame rate. OnFrame adds up one rate per frame, the
 * Measure routine turns the sum into text and a colour, and DrawWindow shows the latest result.
 * accum and frames pass between the first two, and Measure empties both together.
 */
#include "platform/console/hud_fps.h"

#include <imgui.h>

#include "engine/render/debug_overlay.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

Color ColorOfRate(float fps) {
    if (fps >= 30) return {0, 1, 0};
    return fps > 10 ? Color{1, 0, 0} : Color{1, 0.92156863f, 0.015686275f};
}

}  // namespace

void HUDFPS::Describe(TypeBuilder<HUDFPS>& type) {
    type.Field("startRect", &HUDFPS::startRect)
        .Field("updateColor", &HUDFPS::updateColor)
        .Field("allowDrag", &HUDFPS::allowDrag)
        .Field("frequency", &HUDFPS::frequency)
        .Field("nbDecimal", &HUDFPS::nbDecimal);
}
GLINT_COMPONENT(HUDFPS);

void HUDFPS::OnCreate() {
    DebugOverlay::Attach(*this, [this] { DrawWindow(); });
}

void HUDFPS::OnEnable() {
    // Ends an earlier loop first; two loops would split the samples in accum and frames between
    // them.
    StopAllRoutines();
    StartRoutine(Measure());
}

void HUDFPS::OnFrame() {
    if (Time::Delta() <= 0) return;
    // Dividing by the scaled delta cancels the time scale: at scale 0.5, a 20 ms frame has a delta
    // of 0.01, and 0.5 / 0.01 gives 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
}

Routine HUDFPS::Measure() {
    for (;;) {
        // With no frames counted the old text stays, and a division by zero is avoided.
        if (frames > 0) {
            const float fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
            sFPS = fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, 10));
            color = ColorOfRate(fps);
        }
        co_await Seconds(frequency);
    }
}

void HUDFPS::DrawWindow() {
    const Color tint = updateColor ? color : Color::White();
    const std::string text = sFPS + " FPS";
    // Placed only once, so that a drag is not undone; startRect then follows the window.
    ImGui::SetNextWindowPos({startRect.min.x, startRect.min.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({startRect.Width(), startRect.Height()});
    ImGui::Begin("Frame rate", nullptr, ImGuiWindowFlags_NoDecoration | (allowDrag ? 0 : ImGuiWindowFlags_NoMove));
    const Vec2 corner(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y);
    startRect = {corner, corner + startRect.Size()};
    const ImVec2 textSize = ImGui::CalcTextSize(text.c_str());
    ImGui::SetCursorPos({(startRect.Width() - textSize.x) / 2, (startRect.Height() - textSize.y) / 2});
    ImGui::TextColored({tint.r, tint.g, tint.b, tint.a}, "%s", text.c_str());
    ImGui::End();
}

}  // namespace glint
