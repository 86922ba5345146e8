/// Lifts things over a lesson's darkening, and puts them back where they were.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace glint {

class Foreground {
public:
    void Lift(Ref<Drawable> drawable, int order) {
        _lifted.push_back({drawable, drawable->sortingLayer, drawable->sortingOrder});
        drawable->sortingLayer = SortingLayer::Foreground;
        drawable->sortingOrder = order;
    }

    /// Passes over what has been destroyed since.
    void Restore() {
        for (; !_lifted.empty(); _lifted.pop_back()) {
            const Place& place = _lifted.back();
            if (!place.drawable) continue;
            place.drawable->sortingLayer = place.layer;
            place.drawable->sortingOrder = place.order;
        }
    }

private:
    struct Place {
        Ref<Drawable> drawable;
        SortingLayer layer;
        int order;
    };

    std::vector<Place> _lifted;
};

}  // namespace glint
