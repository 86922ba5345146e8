/// Handles to sounds, for headers that only need to hold them.
#pragma once

#include <memory>
#include <vector>

namespace glint {

class AudioClip;

using ClipPtr = std::shared_ptr<AudioClip>;
using ClipList = std::vector<ClipPtr>;

/// One of the clips, each as likely as the others; none from an empty list.
ClipPtr RandomClip(const ClipList& clips);

}  // namespace glint
