/// The way from a dialog that needs a life to the dialog that sells them.
#pragma once

#include "ui/events.h"

namespace glint {

bool HasLifeLeft();
/// Opens the lives dialog over whatever is shown. `storeContext` tells the analytics where a purchase was made.
void OfferLives(const std::string& storeContext, Action onRefill, Action onCancel);

}  // namespace glint
