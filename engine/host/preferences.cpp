#include "engine/host/preferences.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

using nlohmann::json;

/// Refuses anything nested while parsing, so that no file can exhaust the stack.
json ParseFlatRecord(const std::string& text) {
    bool flat = true;
    const auto watchDepth = [&](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth > 0) flat = false;
        return flat;
    };
    json parsed = json::parse(text, watchDepth, false);
    return flat ? parsed : json();
}

/// Far more than the game keeps here (a few hundred bytes), and little enough to write again at every change.
constexpr std::size_t MOST_BYTES = std::size_t{1} << 20;

/// A file of the preferences as it was found: its values, or none because it is missing (`error` ENOENT), because it
/// could not be understood or holds what can never be read (`damaged`), or because the system would not give it.
struct Found {
    std::optional<json> values;
    int error = 0;
    bool damaged = false;
    /// Its name could be looked at, so that it can be moved aside.
    bool seen = false;

    /// Neither missing nor damaged: it may hold the player's settings, and must not be written over.
    bool Unread() const { return !values && !damaged && error != ENOENT; }
};

Found ReadRecord(const std::string& path) {
    const ReadOutcome read = Files::ReadWithReason(path, MOST_BYTES);
    if (!read.bytes) return {std::nullopt, read.error, read.seen && read.HoldsNoFile(), read.seen};
    json stored = ParseFlatRecord(*read.bytes);
    if (!stored.is_object()) return {std::nullopt, 0, true, true};
    return {std::move(stored)};
}

/// The preferences, and a copy of them written after each write that succeeded, as the save has: a file that cannot be
/// read is set aside, never overwritten, and the other is taken up. A file that the system would not give is left
/// alone until it can be read, and then taken up.
struct Store {
    std::string path = Application::DataFolder() + "/prefs.json";
    std::string copyPath = path + ".bak";
    json values = json::object();
    bool changed = false;
    /// The last write did not reach the disk.
    bool failed = false;
    /// Damaged files that could not be moved away yet are left alone, and moved before the next write.
    std::set<std::string> damaged;
    /// The files that the system would not give, with the error of the last try: none is written to until it is
    /// read.
    std::map<std::string, int> unread;
    /// The keys set or deleted in this run, and whether all were deleted: what this run changed from values that it
    /// read stays so when a newer file that could not be read at the start is taken up later.
    std::set<std::string> touched;
    bool cleared = false;
    /// The values began anew because no file could be read, and none has been taken up since.
    bool anew = false;
    /// Why they began anew, until the player is told; then whether they were.
    int untoldReadFailure = 0;
    bool readFailureTold = false;
    Preferences::FailureListener listener;
    /// A failure that no listener has heard of.
    std::optional<WriteOutcome> untold;
    /// Where the damaged files are kept, when the preferences began anew without them.
    std::vector<std::string> lost;

    Store() {
        std::vector<std::string> kept;
        Found stored = ReadRecord(path), copied = ReadRecord(copyPath);
        // What the system would not give is set aside as a damaged file when the other holds the settings; otherwise
        // it waits at its name to be read again.
        for (auto [found, other] : {std::pair{&stored, &copied}, std::pair{&copied, &stored}})
            found->damaged |= found->Unread() && found->seen && other->values;
        if (stored.damaged) kept.push_back(SetDamagedFileAside(path));
        if (stored.Unread()) NoteUnread(path, stored.error);
        if (copied.damaged) {
            if (stored.values) {
                Log::Warning("The copy {} of the preferences could not be read; it will be kept aside", copyPath);
                damaged.insert(copyPath);
            } else {
                // Nothing is taken up from it, and the player is told where it is kept.
                kept.push_back(SetDamagedFileAside(copyPath));
            }
        }
        if (copied.Unread()) NoteUnread(copyPath, copied.error);
        if (!stored.values && copied.values) {
            Log::Warning("The preferences were taken up from their copy {}", copyPath);
            stored = std::move(copied);
            // So that the file is whole again.
            changed = true;
        }
        if (stored.values) {
            values = std::move(*stored.values);
            return;
        }
        if (!kept.empty()) {
            Log::Warning("Neither the preferences nor their copy could be read; they begin anew");
            lost = std::move(kept);
        }
        if (!unread.empty()) {
            anew = true;
            untoldReadFailure = unread.begin()->second;
        }
    }

    void NoteUnread(const std::string& file, int error) {
        Log::Warning("{} could not be read ({}); it is not written over until it can be", file, std::strerror(error));
        unread[file] = error;
    }

    /// Tries the files that could not be read once more: one that can be read now is taken up, with what this run
    /// changed kept as it is, or set aside when it cannot be understood.
    void ReadAgain() {
        for (const auto& [file, error] : std::map(unread)) {
            Found found = ReadRecord(file);
            if (found.Unread()) {
                unread[file] = found.error;
                continue;
            }
            unread.erase(file);
            if (found.damaged) damaged.insert(file);
            // The file is written after its copy, and so holds the newest values; a copy is taken up only in place
            // of nothing.
            if (!found.values || (file != path && !anew)) continue;
            Log::Warning("{} can be read again, and is taken up", file);
            json& merged = *found.values;
            if (anew) {
                // What this run began from its defaults gives way to what the player had; what it added stays.
                for (const auto& [key, value] : values.items()) merged.emplace(key, value);
            } else {
                if (cleared) merged = json::object();
                for (const std::string& key : touched) {
                    if (values.contains(key)) {
                        merged[key] = values[key];
                    } else {
                        merged.erase(key);
                    }
                }
            }
            values = std::move(merged);
            anew = false;
        }
    }

    /// Gives the name under which the file is kept. A file that is gone needs no moving.
    std::string SetDamagedFileAside(const std::string& file, WriteOutcome* outcome = nullptr) {
        std::string aside = file;
        const WriteOutcome moved = Files::SetAside(file, &aside);
        if (moved || !Files::Exists(file)) {
            damaged.erase(file);
        } else {
            damaged.insert(file);
        }
        Log::Warning("{} could not be read; it is kept as {}", file == path ? "The preferences" : file, aside);
        if (outcome) *outcome = moved;
        return aside;
    }

    /// Moves a damaged file out of the way first, and writes nothing over a file that could not be read, nor beside
    /// one while the values began without it: they would stand in its place at the next start.
    WriteOutcome Replace(const std::string& file, const std::string& text) {
        if (const auto waiting = unread.find(file); waiting != unread.end()) return {waiting->second};
        if (anew && !unread.empty()) return {unread.begin()->second};
        WriteOutcome moved;
        if (damaged.contains(file)) (void)SetDamagedFileAside(file, &moved);
        return damaged.contains(file) ? moved : Files::Replace(file, text);
    }

    void Write() {
        ReadAgain();
        const std::string text = values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        const WriteOutcome written = Replace(path, text);
        failed = !written;
        if (written) {
            if (const WriteOutcome copied = Replace(copyPath, text); !copied)
                Log::Warning("Cannot write the copy of the preferences: {}", copied.Reason());
            return;
        }
        if ((anew || unread.contains(path)) && readFailureTold) {
            // The player knows why already.
            Log::Warning("The preferences are not written while {} cannot be read", path);
            return;
        }
        Log::Error("Cannot write {}: {}", path, written.Reason());
        if (listener) {
            listener(path, written);
        } else {
            untold = written;
        }
    }

    const json& At(std::string_view key) const {
        static const json none;
        const auto found = values.find(key);
        return found == values.end() ? none : *found;
    }

    void Set(std::string_view key, json value) {
        if (At(key) == value && At(key).is_number_float() == value.is_number_float()) return;
        values[std::string(key)] = std::move(value);
        touched.emplace(key);
        changed = true;
    }
};

Store& Stored() { return World::Service<Store>(); }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !Stored().At(key).is_null(); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const json& value = Stored().At(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const json& value = Stored().At(key);
    const bool fits = value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const json& value = Stored().At(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Stored().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Stored().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Stored().Set(key, value); }
void Preferences::DeleteKey(std::string_view key) {
    Store& store = Stored();
    store.touched.emplace(key);
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    Store& store = Stored();
    store.values.clear();
    store.touched.clear();
    store.cleared = true;
    store.changed = true;
}

void Preferences::Flush() {
    Store* store = World::ExistingService<Store>();
    if (store && std::exchange(store->changed, false)) store->Write();
}

void Preferences::Retry() {
    Store* store = World::ExistingService<Store>();
    if (store && (std::exchange(store->changed, false) || store->failed)) store->Write();
}

void Preferences::OnWriteFailure(FailureListener listener) {
    Store& store = Stored();
    store.listener = std::move(listener);
    if (store.listener && store.untold) store.listener(store.path, *std::exchange(store.untold, std::nullopt));
}

std::vector<std::string> Preferences::TakeLostFiles() { return std::exchange(Stored().lost, {}); }

int Preferences::TakeReadFailure() {
    Store& store = Stored();
    const int error = std::exchange(store.untoldReadFailure, 0);
    store.readFailureTold |= error != 0;
    return error;
}

}  // namespace glint
