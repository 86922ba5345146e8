/// The thin layer through which the map streams its pieces. Everything comes from the shipped assets.
#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace glint {

/// A load that is done with the next frame. A routine may await it.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path);

    bool IsDone() const;
    /// None before it is done, and when there is no such template.
    Template Result() const { return IsDone() ? Template::Find(_path) : Template(); }

    Wait operator co_await() const;

private:
    std::string _path;
    int _requestFrame;
};

namespace ResourcesLoader {

/// None when there is no such template.
inline Template Load(const std::string& path) { return Template::Find(path); }
inline ResourceRequest LoadAsync(const std::string& path) { return ResourceRequest(path); }
inline void UnloadUnusedAssets() { Resources::ReleaseUnused(); }
inline void UnloadAsset(const std::shared_ptr<const void>& asset) { Resources::Release(asset); }

}  // namespace ResourcesLoader
}  // namespace glint
