#include "engine/host/preferences.h"

#include <cmath>
#include <limits>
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

/// The values of a file, or none when it is missing or cannot be read.
std::optional<json> ReadRecord(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path, MOST_BYTES);
    if (!text) return std::nullopt;
    json stored = ParseFlatRecord(*text);
    return stored.is_object() ? std::optional(std::move(stored)) : std::nullopt;
}

/// The preferences, and a copy of them written after each write that succeeded, as the save has: a file that cannot be
/// read is set aside, never overwritten, and the other is taken up.
struct Store {
    std::string path = Application::DataFolder() + "/prefs.json";
    std::string copyPath = path + ".bak";
    json values = json::object();
    bool changed = false;
    /// The last write did not reach the disk.
    bool failed = false;
    /// Damaged files that could not be moved away yet are left alone, and moved before the next write.
    std::set<std::string> damaged;
    Preferences::FailureListener listener;
    /// A failure that no listener has heard of.
    std::optional<WriteOutcome> untold;
    /// Where the damaged files are kept, when the preferences began anew without them.
    std::vector<std::string> lost;

    Store() {
        std::vector<std::string> kept;
        std::optional<json> stored = ReadRecord(path);
        if (!stored && Files::Exists(path)) kept.push_back(SetDamagedFileAside(path));
        std::optional<json> copied = ReadRecord(copyPath);
        if (!copied && Files::Exists(copyPath)) {
            if (stored) {
                Log::Warning("The copy {} of the preferences could not be read; it will be kept aside", copyPath);
                damaged.insert(copyPath);
            } else {
                // Nothing is taken up from it, and the player is told where it is kept.
                kept.push_back(SetDamagedFileAside(copyPath));
            }
        }
        if (!stored && copied) {
            Log::Warning("The preferences were taken up from their copy {}", copyPath);
            stored = std::move(copied);
            // So that the file is whole again.
            changed = true;
        }
        if (stored) {
            values = std::move(*stored);
        } else if (!kept.empty()) {
            Log::Warning("Neither the preferences nor their copy could be read; they begin anew");
            lost = std::move(kept);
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

    /// Moves a damaged file out of the way first.
    WriteOutcome Replace(const std::string& file, const std::string& text) {
        WriteOutcome moved;
        if (damaged.contains(file)) (void)SetDamagedFileAside(file, &moved);
        return damaged.contains(file) ? moved : Files::Replace(file, text);
    }

    void Write() {
        const std::string text = values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        const WriteOutcome written = Replace(path, text);
        failed = !written;
        if (written) {
            if (const WriteOutcome copied = Replace(copyPath, text); !copied)
                Log::Warning("Cannot write the copy of the preferences: {}", copied.Reason());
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
void Preferences::DeleteKey(std::string_view key) { Stored().changed |= Stored().values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    Stored().values.clear();
    Stored().changed = true;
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

}  // namespace glint
