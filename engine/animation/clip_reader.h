/// Reads the clips of an animator file.
#pragma once

#include <map>
#include <set>

#include "engine/animation/animator_controller.h"
#include "engine/scene/data.h"

namespace glint {

/// Records laid over one another, as a file lies over the one it extends. The uppermost comes first.
struct RecordStack {
    std::vector<Data> records;

    void LayOver(const Data& record) { records.insert(records.begin(), record); }
    std::optional<Data> Find(std::string_view key) const;
};

/// Knows the clips of one layer by name, and adds the properties and sprites they use to the controller.
class ClipReader {
public:
    ClipReader(AnimatorController& controller, Ease defaultEase) : _controller(controller), _defaultEase(defaultEase) {}

    /// Fails on a key that is neither a track, a clip's setting, nor one of `others`.
    static void CheckKeys(const Data& record, std::initializer_list<std::string_view> others = {});

    /// A record with tracks replaces what earlier files said under that name; one without only changes settings.
    void Define(std::string_view name, const Data& record);
    std::shared_ptr<AnimationClip> ReadClip(std::string_view name);

private:
    struct Target {
        int property = 0;
        int part = -1;  ///< -1: the whole property.
        Track::Mode mode = Track::Mode::Set;
    };

    RecordStack Resolve(std::string_view name, const Data* usedAt, int depth) const;
    void ReadTracks(const RecordStack& clip, std::set<std::string_view>& taken, AnimationClip& into, int depth);
    void ReadTrack(std::string_view key, const Data& data, Ease ease, AnimationClip& into);
    Target ReadTarget(std::string_view key);
    /// One number for each channel that the value gives.
    std::map<int, float> ReadValue(const Data& data, const Target& target);

    AnimatorController& _controller;
    Ease _defaultEase;
    std::map<std::string_view, RecordStack> _definitions;
};

}  // namespace glint
