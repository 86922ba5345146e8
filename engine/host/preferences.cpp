#include "engine/host/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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

struct Store {
    std::string path = Application::DataFolder() + "/prefs.json";
    json values = json::object();
    bool changed = false;
    /// The last write did not reach the disk.
    bool failed = false;
    /// A damaged file that could not be moved away yet is left alone, and moved before the next write.
    bool damaged = false;
    Preferences::FailureListener listener;
    /// The reason for a failure that no listener has heard of.
    std::optional<std::string> untold;

    Store() {
        if (!Files::Exists(path)) return;
        if (json stored = ParseFlatRecord(Files::Read(path).value_or("")); stored.is_object()) {
            values = std::move(stored);
            return;
        }
        damaged = true;
        SetDamagedFileAside();
    }

    WriteOutcome SetDamagedFileAside() {
        std::string aside = path;
        const WriteOutcome moved = Files::SetAside(path, &aside);
        if (moved || !Files::Exists(path)) damaged = false;
        Log::Warning("The preferences could not be read; the file is kept as {}", aside);
        return moved;
    }

    void Write() {
        const std::string text = values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        WriteOutcome written = damaged ? SetDamagedFileAside() : WriteOutcome{};
        if (!damaged) written = Files::Replace(path, text);
        failed = !written;
        if (written) return;
        Log::Error("Cannot write {}: {}", path, written.Reason());
        if (listener) {
            listener(path, written.Reason());
        } else {
            untold = written.Reason();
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

}  // namespace glint
