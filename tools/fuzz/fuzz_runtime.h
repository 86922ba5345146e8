/// What the fuzz targets share: a run of the engine with the core services, on a data folder of its own, in which
/// each input is tried. Run a target as `build-fuzz/glintmoor-fuzz-save -max_total_time=300 CORPUS_FOLDER`; see
/// docs/measurements.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/files.h"
#include "engine/runtime.h"

namespace glint::Fuzzing {

/// Nothing is logged anywhere, and the game's own writes are only pretended, so that no input waits for the disk.
/// Damaged input may well be reported; only a crash, a sanitizer's report or a broken promise counts.
class Session {
public:
    Session();

    /// Ends the run and starts another on the same data folder, so that everything there is read again.
    void Restart();
    /// The configuration and the player record, read as the boot scene reads them.
    void StartServices();
    void RunFor(float seconds);
    /// Empties the data folder, for an input that must not meet what the one before left there.
    void Clear() const;

    const std::string& DataFolder() const { return _data; }
    /// Writes a file of the data folder directly, as something outside the game would.
    void Put(const std::string& file, std::string_view bytes) const;

private:
    TemporaryFolder _folder;
    std::string _data = _folder.Path() + "/data";
    std::optional<Runtime> _runtime;
};

/// Stops the run with a report when a promise of the code is broken, as a crash would.
void Require(bool holds, std::string_view what);

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace glint::Fuzzing
