/// The shop keeper's kiosk on the map, which opens his dialog once he has been introduced.
#pragma once

#include "map/nodes/map_button.h"

namespace glint {

class BrendleKioskButton final : public MapButton {
public:
    bool OnClick(bool ignoreBlock) override;

private:
    void OnStart() override;
};

}  // namespace glint
