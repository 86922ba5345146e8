/// A small window with the frame rate.
#pragma once

#include "platform/debug/debug_element.h"

namespace glint {

class HUDFPS final : public DebugElement {
public:
    /// In pixels from the top left.
    Rect startRect{{10, 10}, {85, 60}};
    bool updateColor = true, allowDrag = true;
    /// Seconds between measurements.
    float frequency = 0.5f;
    int nbDecimal = 1;

    std::string sFPS;
    Color color;

    static void Describe(TypeBuilder<HUDFPS>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    Routine Measure();
    void DrawWindow();

    float accum = 0;
    int frames = 0;
};

}  // namespace glint
