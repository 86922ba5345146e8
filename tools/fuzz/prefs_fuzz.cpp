// The preferences' reader. Each input is the whole of prefs.json at the start of a run, in which every key is read
// as every kind of value, plainly and with its check value, and the services start as the boot scene starts them.
#include <nlohmann/json.hpp>

#include "core/crypto/encrypted_player_prefs.h"
#include "engine/host/preferences.h"
#include "tools/fuzz/fuzz_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glint;
    static Fuzzing::Session session;
    const std::string_view bytes = Fuzzing::Bytes(data, size);
    session.Put("prefs.json", bytes);
    session.Restart();

    const nlohmann::json keys = nlohmann::json::parse(bytes, nullptr, false);
    if (keys.is_object()) {
        for (const auto& [key, value] : keys.items()) {
            Preferences::HasKey(key);
            Preferences::GetInt(key, -1);
            Preferences::GetFloat(key, -1);
            Preferences::GetString(key, "-");
            EncryptedPlayerPrefs::GetInt(key, -1);
            EncryptedPlayerPrefs::GetFloat(key, -1);
            EncryptedPlayerPrefs::GetString(key, "-");
        }
    }
    session.StartServices();
    session.RunFor(1.1f);
    return 0;
}
