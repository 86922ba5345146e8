// Reads animator files: their chain of `extends`, parameters, layers, states and transitions.
#include <ranges>
#include <sstream>

#include "engine/animation/behaviour_types.h"
#include "engine/animation/clip_reader.h"

namespace glint {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;
using Condition = AnimatorController::Condition;

std::string FileOf(const std::string& path) { return "animators/" + path + ".json"; }

// Walks the `extends` chain from the given file to its last base and appends each one, so the
// uppermost file stays first and its settings are met before those of a base.
RecordStack WithBases(const Data& file) {
    RecordStack files{{file}};
    while (const auto base = files.records.back().Find("extends")) {
        const auto data = Data::TryLoad(FileOf(base->Text()));
        if (!data) base->Fail("there is no such animator");
        // A file that leads back to itself would otherwise keep this loop running for ever.
        if (std::ranges::count(files.records, data->Source(), &Data::Source)) base->Fail("the animator extends itself");
        files.records.push_back(*data);
    }
    return files;
}

/// Builds one layer from what each file of the chain says about it.
class LayerReader {
public:
    LayerReader(AnimatorController& controller, const RecordStack& files, Ease ease)
        : _controller(controller), _files(files), _clips(controller, ease) {}

    /// `machine` holds the layer's own records, which for the first layer are the files themselves.
    AnimatorController::Layer Read(const RecordStack& machine) {
        // State 0 is the layer's outermost machine. Its record stack is added along with it
        // because `_layer.states` and `_records` share one index.
        _layer.states.emplace_back();
        _records.emplace_back();
        // The furthest base goes first, since each later file is laid over what is already there.
        for (auto each = _files.records.rbegin(); each != _files.records.rend(); ++each) {
            const Data& file = *each;
            DefineSharedClips(file);
            for (const Data& record : machine.records) {
                // A record is declared in the turn of the file it came from, so that shared clips
                // of the files above that one are still defined after its states.
                if (record.Source() == file.Source()) Declare(0, record);
            }
        }
        // Names are resolved to indices from here on, so all states must be declared by now.
        // Transitions need a second pass because they look at the loop setting of a clip that
        // ReadState loads.
        for (int index = 0; index < std::ssize(_layer.states); ++index) ReadState(index);
        for (int index = 0; index < std::ssize(_layer.states); ++index) ReadTransitions(index);
        ListChannels();
        // The layer is moved out, so a reader serves for one Read.
        return std::move(_layer);
    }

private:
    void DefineSharedClips(const Data& file) {
        const auto clips = file.Find("clips");
        if (!clips) return;
        for (const auto& [name, clip] : clips->Members()) {
            ClipReader::CheckKeys(clip);
            _clips.Define(name, clip);
        }
    }

    /// A machine is always declared before the states in it.
    void Declare(int index, const Data& record) {
        _records[index].LayOver(record);
        const auto states = record.Find("states");
        if (!states) return;
        for (const auto& [name, state] : states->Members()) {
            ClipReader::CheckKeys(state, {"clip", "speed", "weight", "fade", "rest", "next", "on", "transitions",
                                          "behaviours", "states", "start", "entry"});
            // Names are looked up in the whole layer, not just in this machine. A name met again
            // in a later file lays its record over the same state, which keeps its index and the
            // parent it was first given.
            int child = _layer.Find(name);
            if (child < 0) {
                child = static_cast<int>(_layer.states.size());
                _layer.states.emplace_back().name = name;
                _layer.states.back().parent = index;
                _records.emplace_back();
            } else if (_records[child].records.front().Source() == state.Source()) {
                state.Fail("the layer already has a state of this name");
            }
            // A state's record doubles as the definition of a clip with the state's name, and
            // ReadState asks for the clip by that name.
            _clips.Define(name, state);
            Declare(child, state);
        }
    }

    /// The state's own setting, else that of the nearest machine around it, else the file's.
    std::optional<Data> Inherited(int index, std::string_view key) const {
        // Climbs from the state itself to machine 0. With a fade of 0.2 on the surrounding machine
        // and none on the state, the result is 0.2.
        for (; index >= 0; index = _layer.states[index].parent) {
            if (auto found = _records[index].Find(key)) return found;
        }
        return _files.Find(key);
    }

    void ReadState(int index) {
        State& state = _layer.states[index];
        const RecordStack& record = _records[index];
        // Read for machines too, since a transition may lead to a machine and then falls back on
        // the machine's fade.
        if (const auto fade = Inherited(index, "fade")) state.fade = fade->Float();
        if (const auto behaviours = record.Find("behaviours")) {
            for (const auto& [type, fields] : behaviours->Members()) {
                // A factory is stored, not a behaviour, so that each LayerPlayer can create its
                // own.
                state.behaviours.push_back([type = type, fields = fields] { return CreateBehaviour(type, fields); });
                state.behaviours.back()();  // A mistake in the fields should show now, not at first use.
            }
        }
        // Machines return before a clip is read, and the null clip is what marks them as machines
        // later on. Machine 0 goes this way even without states, so that ReadMachine can report
        // it.
        if (index == 0 || record.Find("states")) return ReadMachine(index);

        state.clip = _clips.ReadClip(state.name);
        if (const auto rest = Inherited(index, "rest")) state.rest = rest->Bool();
        if (const auto speed = record.Find("speed")) state.speed = speed->Float();
        if (const auto weight = record.Find("weight")) state.weightParameter = Parameter(weight->Text(), *weight);
    }

    void ReadMachine(int index) {
        State& machine = _layer.states[index];
        const RecordStack& record = _records[index];
        // The child declared first stands in for a missing `start`. As bases are declared first,
        // theirs come before those that an extending file adds.
        const auto first = std::ranges::find(_layer.states, index, &State::parent);
        if (first == _layer.states.end()) record.records.front().Fail("there are no states");
        const auto start = record.Find("start");
        machine.start = start ? StateWithin(index, *start) : static_cast<int>(first - _layer.states.begin());

        const auto entries = record.Find("entry");
        for (const Data& entry : entries ? entries->Items() : std::vector<Data>()) {
            machine.entry.push_back(ReadTransition(entry));
            // ReadTransition accepts any state of the layer. Here the target must also lie inside
            // this machine, so that entering leads inwards and comes to an end.
            machine.entry.back().to = StateWithin(index, entry["to"]);
        }
    }

    void ReadTransitions(int index) {
        State& state = _layer.states[index];
        // Goes through the uppermost record first, so a file's own transitions are tried before
        // those of its base.
        for (const Data& record : _records[index].records) {
            if (const auto list = record.Find("transitions")) {
                for (const Data& item : list->Items()) state.transitions.push_back(ReadTransition(item));
            }
            if (const auto on = record.Find("on")) {
                for (const auto& [trigger, to] : on->Members()) {
                    // Without an exit time this can fire at once, and the empty fade leaves the
                    // choice to the target state.
                    state.transitions.push_back({StateNamed(to), {{Trigger(trigger)}}, {}, {}});
                }
            }
        }
        if (!state.clip) return;
        // A clip that ends takes `next` from the machines around it as well; a looping one has to
        // name it itself.
        const auto next = state.clip->loop ? _records[index].Find("next") : Inherited(index, "next");
        // Added last, so the state's other timed transitions are tried before it. An explicit null
        // suppresses an inherited `next`.
        if (next && !next->IsNull()) state.transitions.push_back({StateNamed(*next), {}, 1.f, {}});
    }

    Transition ReadTransition(const Data& data) {
        data.AllowOnly({"to", "on", "if", "at", "fade"});
        Transition transition;
        transition.to = StateNamed(data["to"]);
        if (const auto on = data.Find("on")) transition.conditions.push_back({Trigger(on->Text())});
        if (const auto all = data.Find("if")) {
            for (const Data& one : all->IsList() ? all->Items() : std::vector{*all}) {
                transition.conditions.push_back(ReadCondition(one));
            }
        }
        // With no condition to wait for, the transition would fire straight away, so it waits for
        // the end of the clip unless `at` says otherwise.
        if (transition.conditions.empty()) transition.exitTime = 1;
        if (const auto at = data.Find("at")) transition.exitTime = at->Float();
        if (const auto fade = data.Find("fade")) transition.fade = fade->Float();
        return transition;
    }

    Condition ReadCondition(const Data& data) const {
        using enum Condition::Test;
        std::istringstream words(data.Text());
        std::string name, sign;
        // Fewer than two words means a bare name: "Grounded" becomes a NotEqual test and
        // "!Grounded" an Equal one, both against Condition's default value. Spaces matter, as
        // "Count>2" is taken for one name.
        if (!(words >> name >> sign)) {
            const bool negated = name.starts_with('!');
            return {Parameter(name.substr(negated), data), negated ? Equal : NotEqual};
        }
        const std::map<std::string, Condition::Test> tests{
            {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};
        float value = 0;
        if (!tests.contains(sign) || !(words >> value)) data.Fail("expected a condition such as \"Count > 2\"");
        return {Parameter(name, data), tests.at(sign), value};
    }

    int StateNamed(const Data& name) const {
        const int index = _layer.Find(name.Text());
        if (index < 0) name.Fail("there is no state \"" + name.Text() + "\"");
        return index;
    }

    int StateWithin(int machine, const Data& name) const {
        // Starting at the parent keeps a machine from counting as inside itself, while states in
        // nested machines are still found by climbing.
        int around = _layer.states[StateNamed(name)].parent;
        while (around >= 0 && around != machine) around = _layer.states[around].parent;
        if (around < 0) name.Fail("the state is not in this machine");
        return StateNamed(name);
    }

    int Parameter(const std::string& name, const Data& usedAt) const {
        const int index = _controller.FindParameter(name);
        if (index < 0) usedAt.Fail("there is no parameter \"" + name + "\"");
        return index;
    }

    // A name first met here becomes a new trigger at 0, whereas Parameter fails on an unknown
    // name. Parameters belong to the controller, so the layers share them.
    int Trigger(std::string_view name) {
        if (const int known = _controller.FindParameter(name); known >= 0) return known;
        _controller.parameters.push_back({std::string(name), 0, true});
        return static_cast<int>(_controller.parameters.size()) - 1;
    }

    void ListChannels() {
        std::set<int> channels;
        for (const State& state : _layer.states) {
            if (!state.clip) continue;
            for (const Track& track : state.clip->tracks) channels.insert(track.channel);
        }
        _layer.channels.assign(channels.begin(), channels.end());
        if (std::ranges::none_of(_layer.states, &State::rest)) return;
        // A state with `rest` drives all channels of its layer, including those its own clip
        // leaves out, so each property that the layer touches is marked.
        for (const int channel : channels) _controller.properties[channel / CHANNELS_PER_PROPERTY].usesRest = true;
    }

    AnimatorController& _controller;
    const RecordStack& _files;
    ClipReader _clips;
    AnimatorController::Layer _layer;
    std::vector<RecordStack> _records;  ///< By state.
};

void ReadParameters(const Data& parameters, AnimatorController& controller) {
    for (const auto& [name, value] : parameters.Members()) {
        // The files come uppermost first, so the value already there stands and the base's is
        // passed over.
        if (controller.FindParameter(name) >= 0) continue;
        const bool trigger = value.IsText() && value.Text() == "trigger";
        controller.parameters.push_back({std::string(name),
                                         trigger          ? 0
                                         : value.IsBool() ? value.Bool()
                                                          : value.Float(),
                                         trigger});
    }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    const auto file = Data::TryLoad(FileOf(path));
    return file ? FromData(*file) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromData(const Data& data) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source = data.Source();

    const RecordStack files = WithBases(data);
    // Parameters of the whole chain must be in place before the layers are read, because
    // conditions and weights look them up.
    for (const Data& file : files.records) {
        file.AllowOnly({"extends", "parameters", "clips", "states", "start", "on", "transitions", "behaviours",
                        "layers", "rest", "fade", "ease"});
        if (const auto parameters = file.Find("parameters")) ReadParameters(*parameters, *controller);
    }

    const Ease ease = files.Find("ease") ? Read<Ease>(*files.Find("ease")) : Ease::Linear;
    controller->layers.push_back(LayerReader(*controller, files, ease).Read(files));
    const auto layers = files.Find("layers");
    for (const Data& layer : layers ? layers->Items() : std::vector<Data>()) {
        layer.AllowOnly({"name", "states", "start", "on", "transitions", "rest", "fade", "ease"});
        // A further layer has a single record, since the `layers` lists are not merged along the
        // chain.
        controller->layers.push_back(LayerReader(*controller, files, Read(layer, "ease", ease)).Read({{layer}}));
    }
    return controller;
}

}  // namespace glint
