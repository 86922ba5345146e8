/*
 * Raises the frame rate to 60 when a drag begins and lets the definer set its own again once the
 * list has stood still for over a second. Each change of the scroll value restarts that second, so
 * a list that glides on after the finger lifts keeps the high rate.
 */
#include "play/dialogs/popover_scroll_framerate.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/scroll_view.h"

namespace glint {

constexpr int SCROLLING_FRAME_RATE = 60;
constexpr float SECONDS_TO_REST = 1;

GLINT_COMPONENT(PopoverScrollFramerate);

void PopoverScrollFramerate::AddTo(Ref<ScrollView> scrollView, Ref<ITargetFrameRateDefiner> definer) {
    const auto watcher = scrollView->Object()->Add<PopoverScrollFramerate>();
    watcher->framerateDefiner = definer;
    scrollView->valueChanged.Connect(watcher.Get(), &PopoverScrollFramerate::OnScrollChanged);
}

void PopoverScrollFramerate::OnStart() { timeStamp = Time::Now(); }

void PopoverScrollFramerate::OnFrame() {
    if (!dragging || Time::Now() - timeStamp <= SECONDS_TO_REST) return;
    // Cleared first, so the definer is asked once for each drag and not on every frame.
    dragging = false;
    framerateDefiner->SetTargetFrameRate();
}

void PopoverScrollFramerate::OnBeginDrag(const PointerEvent&) {
    Time::SetTargetFrameRate(SCROLLING_FRAME_RATE);
    dragging = true;
    timeStamp = Time::Now();
}

void PopoverScrollFramerate::OnScrollChanged(Vec2) { timeStamp = Time::Now(); }

}  // namespace glint
