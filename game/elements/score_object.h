/// What the score keeper asks of anything that is worth points.
#pragma once

#include <string>

namespace glint {

class IScoreObject {
public:
    virtual ~IScoreObject() = default;

    /// Its entry in the scoring table.
    virtual const std::string& Category() const = 0;
    /// The points for a ball's hit number `rebounds` in that category.
    virtual int GetScore(int rebounds) const = 0;
};

}  // namespace glint
