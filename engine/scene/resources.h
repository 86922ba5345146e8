/// Assets by path, shared among their users and released when none is left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace glint {

/// A shared asset. As a field it is written as its path, or in place if the type has `static T FromData(const Data&)`
/// or `static Asset<T> FromData(const Data&)`.
template <class T>
using Asset = std::shared_ptr<T>;

/// An asset type has `static Asset<T> Load(const std::string& path)`, which gives null when there is no such
/// asset and throws `DataError` when it is malformed. Loading is quick enough that nothing needs a thread: a routine
/// that streams assets spreads them out with `co_await NextFrame()`.
class Resources {
public:
    /// Null when there is no such asset.
    template <class T>
    static Asset<T> TryLoad(const std::string& path) {
        const auto load = [](const std::string& from) -> std::shared_ptr<void> { return T::Load(from); };
        return std::static_pointer_cast<T>(Fetch(typeid(T), path, load));
    }

    /// Throws `DataError` when there is no such asset.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        Asset<T> asset = TryLoad<T>(path);
        if (!asset) ThrowMissing(typeid(T), path);
        return asset;
    }

    /// A text asset at the top of the data folder, named without its ending: "Config" for Config.json.
    static std::optional<std::string> Text(const std::string& name);

    /// Drops every asset that nothing holds.
    static void ReleaseUnused();
    /// Drops one asset from the cache; it lives on only as long as its present holders.
    static void Release(const std::shared_ptr<const void>& asset);

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& path);

    static std::shared_ptr<void> Fetch(const std::type_info& type, const std::string& path, Loader load);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, const std::string& path);
};

}  // namespace glint
