/*
 * Loads scenes in two steps and searches the objects of the loaded ones. A request only queues a
 * record that the caller shares; `FinishLoads`, run for one mode at a time, later opens those that
 * were requested in an earlier frame. Opening reads the file, expands it if it names a format and
 * builds the objects before it touches the stage, so a file that fails leaves the present scene in
 * place. The searches walk the active objects from the stage's roots.
 */
#include "engine/scene/scenes.h"

#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct SceneState {
    std::string activeName;
    std::vector<SceneLoad> loads;
};

// The map is created on first use, so `RegisterFormat` can run while constants in other source
// files are initialised, whatever their order. The keys are views: the text behind a format name
// must outlive the map, as a literal does.
std::map<std::string_view, Scenes::Expander>& Formats() {
    static std::map<std::string_view, Scenes::Expander> formats;
    return formats;
}

std::vector<std::string> BuildList() { return Read<std::vector<std::string>>(ProjectSettings()["scenes"]); }

// The first folder that has the file wins, so the order of "sceneFolders" decides between two
// scenes of the same name.
std::optional<std::string> FileOf(const std::string& name) {
    for (const Data& folder : ProjectSettings()["sceneFolders"].Items()) {
        std::string file = folder.Text() + "/" + name + ".json";
        if (Assets::Find(file)) return file;
    }
    return std::nullopt;
}

/// Visits active objects depth first until `visit` returns true.
bool VisitActive(const std::vector<Ref<SceneObject>>& objects, const std::function<bool(SceneObject&)>& visit) {
    // An inactive object is skipped together with its whole branch. `any_of` and `||` both stop at
    // the first true, which ends the walk at every level.
    return std::ranges::any_of(objects, [&](const Ref<SceneObject>& object) {
        return object->IsActive() && (visit(*object) || VisitActive(object->Children(), visit));
    });
}

}  // namespace

Wait SceneLoad::operator co_await() const {
    // The condition keeps its own copy of the handle, so the shared state lasts as long as the
    // wait. An empty handle never reports `IsDone`, so without `!load` a routine that awaits one
    // would wait for ever.
    return Until([load = *this] { return !load || load.IsDone(); });
}

SceneLoad Scenes::Load(const std::string& name, SceneMode mode) {
    SceneLoad load;
    load._state = std::make_shared<SceneLoad::State>(SceneLoad::State{name, mode, Time::FrameCount()});
    // The queue and the caller share one state: `Hold` on the returned handle reaches the queued
    // load, and dropping that handle does not cancel it.
    World::Service<SceneState>().loads.push_back(load);
    return load;
}

SceneLoad Scenes::Load(int buildIndex, SceneMode mode) { return Load(NameAt(buildIndex), mode); }
bool Scenes::CanLoad(const std::string& name) { return FileOf(name).has_value(); }
bool Scenes::CanLoad(int buildIndex) { return CanLoad(NameAt(buildIndex)); }
bool Scenes::RegisterFormat(std::string_view format, Expander expand) {
    return Formats().emplace(format, expand).second;
}
const std::string& Scenes::ActiveName() { return World::Service<SceneState>().activeName; }
const std::vector<Ref<SceneObject>>& Scenes::Roots() { return Stage::Get().Roots(); }

std::string Scenes::NameAt(int buildIndex) {
    const std::vector<std::string> names = BuildList();
    // An index outside the list becomes a name such as "#7". Loading it then ends like that of any
    // scene without a file, with an error that shows the index.
    return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[buildIndex] : fmt::format("#{}", buildIndex);
}

int Scenes::ActiveIndex() {
    const std::vector<std::string> names = BuildList();
    const auto found = std::ranges::find(names, ActiveName());
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

Data Scenes::Read(const std::string& name) {
    const std::optional<std::string> file = FileOf(name);
    if (!file) throw DataError("there is no scene \"" + name + "\"");
    const Data scene = Data::Load(*file);
    const std::optional<Data> format = scene.Find("format");
    if (!format) return scene;
    const auto expander = Formats().find(format->Text());
    if (expander == Formats().end()) format->Fail("there is no such format");
    return expander->second(scene);
}

void Scenes::FinishLoads(SceneMode mode) {
    auto& loads = World::Service<SceneState>().loads;
    // Works on a copy, because opening a scene can run hooks that call `Load` and grow the list.
    // The copied handles point to the same states, so marking them done counts for the originals
    // too.
    for (const SceneLoad& load : std::vector(loads)) {
        SceneLoad::State& state = *load._state;
        // A load requested in frame 10 is passed over for the rest of that frame and opens in
        // frame 11 at the soonest.
        if (state.done || state.mode != mode || state.requestFrame == Time::FrameCount()) continue;
        // A held load stops at 0.9 and stays queued until a later pass finds it released.
        // Otherwise progress is 1 before `Open` runs, while `IsDone` turns true only after it.
        state.progress = state.held ? 0.9f : 1;
        if (state.held) continue;
        Open(state.name, mode);
        // Reached after a logged failure as well, so a routine that awaits the load goes on either
        // way.
        state.done = true;
    }
    std::erase_if(loads, [](const SceneLoad& load) { return load.IsDone(); });
}

void Scenes::Open(const std::string& name, SceneMode mode) {
    std::vector<Ref<SceneObject>> roots;
    try {
        roots = SceneBuilder::BuildScene(Read(name));
    } catch (const std::exception& error) {
        Log::Error("Cannot load the scene \"{}\": {}", name, error.what());
        return;
    }
    // An additive load ends here: the active name and the objects already present stay, and
    // `OnSceneLoaded` is not announced.
    if (mode == SceneMode::Additive) return SceneBuilder::Enter(roots);

    SceneState& scenes = World::Service<SceneState>();
    // What the old scene had asked to add must not turn up in the new one.
    for (const SceneLoad& load : scenes.loads) load._state->done |= load._state->mode == SceneMode::Additive;
    // Objects that leave here still see the old active name in their destroy hooks. The new name
    // is set before `Enter`, so hooks that run from there on see the new one.
    Stage::Get().ClearScene();
    scenes.activeName = name;
    Time::MarkSceneLoad();
    SceneBuilder::Enter(roots);
    // Goes to all active objects, so those kept from the old scene hear it as well as the new
    // ones.
    Stage::Get().Announce(&Component::OnSceneLoaded);
}

Ref<SceneObject> Scenes::Find(std::string_view name) {
    // For "Door/Handle" this is "Door", and "/Handle" is what remains for the object's own `Find`.
    // Without a slash it is the whole name and the remainder is empty.
    const std::string_view first = name.substr(0, name.find('/'));
    Ref<SceneObject> found;
    VisitActive(Roots(), [&](SceneObject& object) {
        const Ref<SceneObject> candidate = object.Name() == first ? object.Find(name.substr(first.size())) : nullptr;
        // A match on the first name alone does not end the search. If the rest of the path is
        // missing or leads to an inactive object, a later object of the same name gets its turn.
        if (candidate && candidate->IsActive()) found = candidate;
        return found != nullptr;
    });
    return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    // Collects every match to use the first, so it costs a full walk of the active objects.
    const std::vector<Ref<SceneObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> tagged;
    VisitActive(Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag) tagged.push_back(&object);
        return false;
    });
    return tagged;
}

}  // namespace glint
