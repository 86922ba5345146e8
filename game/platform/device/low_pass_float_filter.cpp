/*
 * Averages a window that the constructor fills, so the first answer already has its full count of
 * readings.
 */
#include "platform/device/low_pass_float_filter.h"

#include <numeric>

namespace glint {

LowPassFloatFilter::LowPassFloatFilter(ReadValue read, int length)
    : m_readValue(std::move(read)), m_filterLength(length) {
    for (int i = 0; i < length; ++i) filterDataQueue.push_back(m_readValue());
}

float LowPassFloatFilter::LowPassValue() {
    if (m_filterLength <= 0) return m_readValue();
    // With a window of 0, 0, 0, a new 0.6 gives 0.2.
    filterDataQueue.push_back(m_readValue());
    filterDataQueue.pop_front();
    return std::accumulate(filterDataQueue.begin(), filterDataQueue.end(), 0.f) / float(m_filterLength);
}

}  // namespace glint
