/*
 * Remembers the frame in which a load was requested and counts it as done from the following frame
 * on.
 */
#include "core/quality/resources_loader.h"

#include "engine/scene/time.h"

namespace glint {

ResourceRequest::ResourceRequest(std::string path) : _path(std::move(path)), _requestFrame(Time::FrameCount()) {}

bool ResourceRequest::IsDone() const { return Time::FrameCount() > _requestFrame; }

// Copies the frame number, so the wait does not depend on the request object, which may be a
// temporary.
Wait ResourceRequest::operator co_await() const {
    return Until([frame = _requestFrame] { return Time::FrameCount() > frame; });
}

}  // namespace glint
