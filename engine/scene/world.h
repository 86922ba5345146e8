/// The lifetime of one run, and the home of everything that would otherwise be a mutable global.
#pragma once

namespace glint {

/// Only one exists at a time; `Runtime` owns it. Its end destroys every scene object and then every service, so
/// each test starts from nothing.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// This run's one `T`, made on first use. Services are destroyed in the reverse order of their making.
    template <class T>
    static T& Service() {
        T*& service = _service<T>;
        if (!service) [[unlikely]] {
            service = new T();
            AtEnd([] {
                delete _service<T>;
                _service<T> = nullptr;
            });
        }
        return *service;
    }

    /// The service if it has been made and not yet destroyed; for destructors, which must not make one.
    template <class T>
    static T* ExistingService() {
        return _service<T>;
    }

private:
    static void AtEnd(void (*cleanUp)());

    template <class T>
    static inline T* _service = nullptr;
};

}  // namespace glint
