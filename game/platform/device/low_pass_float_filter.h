/// A moving average over the last few readings of a value.
#pragma once

#include <deque>
#include <functional>

namespace glint {

class LowPassFloatFilter {
public:
    using ReadValue = std::function<float()>;

    /// Takes `length` readings at once.
    LowPassFloatFilter(ReadValue read, int length);

    /// Takes one more reading. With a length of 0 or less, that reading is the answer.
    float LowPassValue();

private:
    ReadValue m_readValue;
    int m_filterLength;
    std::deque<float> filterDataQueue;
};

}  // namespace glint
