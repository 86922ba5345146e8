/*
 * Builds clips from data records. `Define` gathers the records for a name, `Resolve` appends those
 * of the shared clip that it names, and `ReadClip` then settles the loop flag, the tracks, the
 * length and the events, in an order where each step has what it needs. A track's key is split
 * into path, property, channel letter and mode. Its property is entered in the controller's list,
 * and the place there gives the channel numbers. Where several records give the same setting or
 * track, the first one in the stack wins.
 */
#include "engine/animation/clip_reader.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace glint {
namespace {

/// Deeper than this, clips must be naming one another in a circle.
constexpr int MAX_DEPTH = 16;
constexpr std::string_view SETTINGS[] = {"length", "loop", "ease", "events", "frameRate", "with", "note"};

// A colon marks a track: "Arm:rotation" is one, "length" is a setting.
bool IsTrack(std::string_view key) { return key.find(':') != std::string_view::npos; }

template <class List, class Item>
int IndexOrAppend(List& list, const Item& item, auto&& same) {
    auto found = std::ranges::find_if(list, same);
    // Growth can invalidate the old iterator, so the one from `insert` replaces it. Adding at the
    // end leaves earlier places unchanged, and tracks rely on those numbers.
    if (found == list.end()) found = list.insert(found, item);
    return static_cast<int>(found - list.begin());
}

float Positive(const Data& data) {
    if (data.Float() <= 0) data.Fail("must be more than 0");
    return data.Float();
}

/// When the last key or timed event comes; 0 when there is none.
float NaturalLength(const AnimationClip& clip, const std::vector<Data>& events) {
    float length = 0;
    for (const Track& track : clip.tracks) {
        // Keys up to 1 s with a delay of 0.5 s make a one-shot clip last 1.5 s but a looping one 1
        // s, since there the delay only shifts the curve within its round.
        length = std::max({length, track.period, track.curve.EndTime() + (clip.loop ? 0 : track.delay)});
    }
    for (const Data& event : events) {
        // An event at "end" takes its time from the clip's length, so it cannot help to set it.
        if (event[0].IsNumber()) length = std::max(length, event[0].Float());
    }
    return length;
}

ClipEvent ReadEvent(const Data& event, float clipLength) {
    const float time = event[0].IsText() && event[0].Text() == "end" ? clipLength : event[0].Float();
    if (time < 0 || time > clipLength) event.Fail("the event lies outside the clip");
    return {time, event[1].Text(), event.Size() > 2 ? ReadArgument(event[2]) : Argument()};
}

}  // namespace

std::optional<Data> RecordStack::Find(std::string_view key) const {
    for (const Data& record : records) {
        if (auto found = record.Find(key)) return found;
    }
    return std::nullopt;
}

void ClipReader::CheckKeys(const Data& record, std::initializer_list<std::string_view> others) {
    for (const auto& [key, value] : record.Members()) {
        // `others` holds the further keys that the caller's kind of record may have; the rest
        // fail, so a misspelt setting does not pass unnoticed.
        if (!IsTrack(key) && !std::ranges::count(SETTINGS, key) && !std::ranges::count(others, key)) {
            value.Fail("unknown key");
        }
    }
}

void ClipReader::Define(std::string_view name, const Data& record) {
    RecordStack& stack = _definitions[name];
    // A record with tracks, a `with` or another clip's name stands for a new clip, so older
    // records from other sources go. One that only changes, say, `length` is laid over what is
    // there.
    const bool replaces = std::ranges::any_of(record.Members(), [&](const auto& member) {
        return IsTrack(member.first) || member.first == "with" ||
               (member.first == "clip" && member.second.Text() != name);
    });
    if (replaces) std::erase_if(stack.records, [&](const Data& older) { return older.Source() != record.Source(); });
    stack.LayOver(record);
}

/// The records that define the clip, followed by those of the shared clip that it names.
RecordStack ClipReader::Resolve(std::string_view name, const Data* usedAt, int depth) const {
    const auto found = _definitions.find(name);
    // `usedAt` is where the name was written, for the message. `ReadClip` has no such place and
    // passes null, so its name must already be defined.
    if (found == _definitions.end()) usedAt->Fail("there is no such clip");
    if (depth > MAX_DEPTH) usedAt->Fail("the clip is made from itself");

    RecordStack stack = found->second;
    // A `clip` that repeats the clip's own name borrows nothing; following it would lead straight
    // back here. Shared records go behind the clip's own, which therefore win.
    if (const auto shared = stack.Find("clip"); shared && shared->Text() != name) {
        for (const Data& record : Resolve(shared->Text(), &*shared, depth + 1).records) stack.records.push_back(record);
    }
    return stack;
}

std::shared_ptr<AnimationClip> ClipReader::ReadClip(std::string_view name) {
    const RecordStack stack = Resolve(name, nullptr, 0);
    auto clip = std::make_shared<AnimationClip>();
    // Read ahead of the length, which depends on it when it has to be worked out.
    if (const auto loop = stack.Find("loop")) clip->loop = loop->Bool();
    if (const auto frameRate = stack.Find("frameRate")) clip->frameRate = Positive(*frameRate);

    // The track keys read so far, shared by the whole walk through borrowed clips, so that each
    // key is read once.
    std::set<std::string_view> taken;
    ReadTracks(stack, taken, *clip, 0);
    // Relative tracks build on whatever absolute ones have set.
    std::ranges::stable_sort(clip->tracks, {}, [](const Track& track) { return track.mode != Track::Mode::Set; });

    const std::vector<Data> events = stack.Find("events") ? stack.Find("events")->Items() : std::vector<Data>();
    if (const auto length = stack.Find("length")) {
        clip->length = Positive(*length);
    } else if (const float natural = NaturalLength(*clip, events); natural > 0) {
        // A clip with nothing timed, such as a single constant pose, keeps the default length of 1
        // s; a length of 0 would later be divided by.
        clip->length = natural;
    }
    // Needs the final length, both to place "end" and to refuse events beyond it.
    for (const Data& event : events) clip->events.push_back(ReadEvent(event, clip->length));
    // Stable, so events at the same moment keep the order in which they were written.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    return clip;
}

void ClipReader::ReadTracks(const RecordStack& clip, std::set<std::string_view>& taken, AnimationClip& into,
                            int depth) {
    // Looked up for each clip in turn, so a borrowed track follows the ease of the clip it comes
    // from and not that of the borrower.
    const Ease ease = clip.Find("ease") ? Read<Ease>(*clip.Find("ease")) : _defaultEase;
    // The clip's own keys are all claimed before any borrowed clip is opened; otherwise a `with`
    // in an early record could beat a track in a later one.
    for (const Data& record : clip.records) {
        for (const auto& [key, value] : record.Members()) {
            if (IsTrack(key) && taken.insert(key).second) ReadTrack(key, value, ease, into);
        }
    }
    for (const Data& record : clip.records) {
        const auto with = record.Find("with");
        if (!with) continue;
        for (const Data& name : with->IsList() ? with->Items() : std::vector{*with}) {
            ReadTracks(Resolve(name.Text(), &name, depth + 1), taken, into, depth + 1);
        }
    }
}

void ClipReader::ReadTrack(std::string_view key, const Data& data, Ease ease, AnimationClip& into) {
    const Target target = ReadTarget(key);
    // One track for each channel that the values touch, by channel number: a position given as [x,
    // y] makes two.
    std::map<int, Track> tracks;
    const auto addKey = [&](float time, const Data& value, Ease keyEase) {
        // `ReadValue` may mark the property as switching, so the flag is looked up only
        // afterwards. Such a property jumps from key to key whatever ease was asked for.
        for (const auto& [channel, number] : ReadValue(value, target)) {
            tracks[channel].curve.AddKey(time, number,
                                         _controller.properties[target.property].switches ? Ease::Step : keyEase);
        }
    };
    const auto addKeys = [&](const Data& keys) {
        // Only a list of lists is a list of keys. For a rotation, 30 is a constant, while [[0,
        // 30], [0.5, 90]] goes from 30 to 90 in half a second.
        if (!keys.IsList() || !keys[0].IsList()) return addKey(0, keys, ease);
        for (const Data& item : keys.Items()) {
            addKey(item[0].Float(), item[1], item.Size() > 2 ? Read<Ease>(item[2]) : ease);
        }
    };

    float period = 0;
    if (!data.IsRecord()) {
        addKeys(data);
    } else if (const auto wave = data.Find("wave")) {
        data.AllowOnly({"wave", "around", "period", "phase", "delay"});
        // A multiplying wave swings about 1, so an amplitude of 0.2 gives factors from 0.8 to 1.2;
        // about 0 it would make the value vanish and flip.
        const float around = Read(data, "around", target.mode == Track::Mode::Multiply ? 1.f : 0.f);
        for (const auto& [channel, amplitude] : ReadValue(*wave, target)) {
            tracks[channel].wave = {amplitude, around, Read(data, "phase", 0.f)};
        }
        if (data.Find("period")) period = Positive(data["period"]);
    } else if (const auto frames = data.Find("frames")) {
        data.AllowOnly({"frames", "fps", "delay"});
        const float fps = Positive(data["fps"]);
        for (int i = 0; i < frames->Size(); ++i) addKey(i / fps, (*frames)[i], Ease::Step);
        // Gives the last frame its full time: four frames at 8 a second start at 0, 0.125, 0.25
        // and 0.375 s, and the period is 0.5 s.
        period = frames->Size() / fps;
    } else {
        data.AllowOnly({"keys", "ease", "delay"});
        ease = Read(data, "ease", ease);
        addKeys(data["keys"]);
    }

    // The first track to be read has the last word, so a clip's own come after those it borrows.
    AnimatorController::Property& property = _controller.properties[target.property];
    // A flag once set stays set, since other tracks and clips share the property.
    property.usesRest |= target.mode != Track::Mode::Set;
    for (auto& [channel, track] : tracks) {
        track.channel = channel;
        track.mode = target.mode;
        track.period = period;
        track.delay = data.IsRecord() ? Read(data, "delay", 0.f) : 0;
        track.switches = property.switches;
        into.tracks.insert(into.tracks.begin(), std::move(track));
    }
}

ClipReader::Target ClipReader::ReadTarget(std::string_view key) {
    Target target;
    // Split at the last colon: "Arm/Hand:position.x+" gives the path "Arm/Hand", the property
    // "position", part 0 and the mode `Add`.
    const std::string_view path = key.substr(0, key.rfind(':'));
    std::string_view name = key.substr(path.size() + 1);
    if (name.ends_with('+') || name.ends_with('*')) {
        target.mode = name.ends_with('+') ? Track::Mode::Add : Track::Mode::Multiply;
        name.remove_suffix(1);
    }

    // In "Light.r" the letter is a field, since a component's name alone is no property.
    const size_t letter = name.size() > 2 && name[name.size() - 2] == '.'
                              ? std::string_view("xyzwrgba").find(name.back())
                              : std::string_view::npos;
    if (letter != std::string_view::npos && (std::islower(name[0]) || name.find('.') < name.size() - 2)) {
        // Both xyzw and rgba count from 0 to 3, so "Image.color.a" is part 3, from place 7 in the
        // string.
        target.part = static_cast<int>(letter) % CHANNELS_PER_PROPERTY;
        name.remove_suffix(2);
    }

    target.property =
        IndexOrAppend(_controller.properties, AnimatorController::Property{std::string(path), std::string(name)},
                      [&](const auto& known) { return known.path == path && known.name == name; });
    return target;
}

std::map<int, float> ClipReader::ReadValue(const Data& data, const Target& target) {
    AnimatorController::Property& property = _controller.properties[target.property];
    // Each property owns a block of four channels; the one at place 3 has 12 to 15.
    const int first = target.property * CHANNELS_PER_PROPERTY;
    if (target.part >= 0) return {{first + target.part, data.Float()}};

    if (data.IsNumber()) {
        // A lone number turns about z or scales x and y alike, but is refused for a position,
        // where it would leave the other axis unsaid.
        if (property.name == "rotation") return {{first + 2, data.Float()}};
        if (property.name == "scale") return {{first, data.Float()}, {first + 1, data.Float()}};
        if (property.name == "position") data.Fail("expected [x, y]");
        return {{first, data.Float()}};
    }
    if (data.IsList()) {
        if (data.Size() > CHANNELS_PER_PROPERTY) data.Fail("too many numbers");
        std::map<int, float> channels;
        // Parts missing from a short list get no channel, so this track leaves them as they are.
        for (int part = 0; part < data.Size(); ++part) channels[first + part] = data[part].Float();
        return channels;
    }
    if (data.IsText() && data.Text().starts_with('#')) {
        const Color color = Read<Color>(data);
        return {{first, color.r}, {first + 1, color.g}, {first + 2, color.b}, {first + 3, color.a}};
    }

    // What is left is a truth value or a sprite, and neither can be blended.
    property.switches = true;
    if (data.IsBool()) return {{first, data.Bool()}};
    const auto sprite = Read<SpritePtr>(data);
    // The channel holds the sprite's place in the controller's list, and a sprite used again gets
    // the same number.
    return {{first, IndexOrAppend(_controller.sprites, sprite, [&](const auto& known) { return known == sprite; })}};
}

}  // namespace glint
