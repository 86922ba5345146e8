/// A canvas on a screen of 1024 by 768, where a pixel is a canvas unit.
#pragma once

#include "engine/host/application.h"
#include "engine/widgets/canvas.h"
#include "tests/support/engine_test.h"

namespace glint {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Screen::Resize(1024, 768); }

    void Show(const std::string& children) {
        canvas = Build(R"({"name": "Canvas", "components": {"Canvas": {}, "InputDispatcher": {}}, "children": [)" +
                       children + "]}");
        RunFrames();
    }

    template <class T = Widget>
    Ref<T> At(std::string_view path) const {
        return canvas->Find(path)->Get<T>();
    }

    /// Left, bottom, width and height in whole pixels.
    std::array<int, 4> Box(std::string_view path) const {
        const Widget& widget = *At(path);
        const Vec2 low = widget.LocalToScreen(widget.Area().min), size = widget.LocalToScreen(widget.Area().max) - low;
        return {RoundToInt(low.x), RoundToInt(low.y), RoundToInt(size.x), RoundToInt(size.y)};
    }

    Ref<SceneObject> eye =
        Build(R"({"name": "Eye", "tag": "MainCamera", "position": [3, 9, -10], "components": {"Camera": {}}})");
    Ref<SceneObject> canvas;
};

}  // namespace glint
