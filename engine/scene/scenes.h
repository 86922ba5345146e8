/// Loading scenes, and finding objects in whatever is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace glint {

enum class SceneMode {
    /// Destroys all objects that were not kept across scenes. Happens at the start of a frame.
    Single,
    /// Adds to what is there. Happens just before routines resume, so one that waits for it, or polls it, sees the
    /// new objects created but not yet started.
    Additive
};

/// A load under way. It takes at least until the next frame; a routine may await it.
class SceneLoad {
public:
    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }
    /// 0, then 0.9 while it is only held back, then 1.
    float Progress() const { return _state ? _state->progress : 0; }
    /// A load that is held keeps the old scene running.
    void Hold(bool held) const { _state->held = held; }

    Wait operator co_await() const;

private:
    friend class Scenes;

    struct State {
        std::string name;
        SceneMode mode;
        int requestFrame;
        float progress = 0;
        bool held = false, done = false;
    };

    std::shared_ptr<State> _state;
};

class Scenes {
public:
    /// Turns a file in a short form of the game's own into a plain scene: {"objects": [...]}.
    using Expander = Data (*)(const Data& file);

    /// A scene that is missing or malformed is logged as an error, and the present one stays.
    static SceneLoad Load(const std::string& name, SceneMode mode = SceneMode::Single);
    static SceneLoad Load(int buildIndex, SceneMode mode = SceneMode::Single);
    static bool CanLoad(const std::string& name);
    static bool CanLoad(int buildIndex);
    static std::string NameAt(int buildIndex);
    /// The scene's file, expanded. Scenes are looked for in the "sceneFolders" of data/Project.json.
    static Data Read(const std::string& name);
    /// Files with `"format": format` go through `expand`. Returns true, to initialise a constant with.
    static bool RegisterFormat(std::string_view format, Expander expand);

    /// Of the last scene loaded as `Single`. The index is -1 unless the project's "scenes" list has it.
    static const std::string& ActiveName();
    static int ActiveIndex();

    static const std::vector<Ref<SceneObject>>& Roots();

    // These see active objects only, unless told otherwise, in hierarchy order.

    /// By name, or by a path whose first name may lie at any depth.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindFirst(Search search = Search::Active) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (search == Search::Active && !root->IsActive()) continue;
            if (const Ref<T> found = root->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            if (search == Search::Active && !root->IsActive()) continue;
            for (const Ref<T>& found : root->GetAllInChildren<T>(search)) all.push_back(found);
        }
        return all;
    }

private:
    friend class Runtime;

    static void FinishLoads(SceneMode mode);
    static void Open(const std::string& name, SceneMode mode);
};

}  // namespace glint
