/*
 * Stores each value readably under its own key and puts two entries beside it: an MD5 check and
 * the index of the settings key that went into that check. The getters read the value, compute the
 * check again from the stored index and return the caller's default when the two differ. Setter
 * and getter must therefore turn a value into the same text and pass the same type name, or stored
 * values stop being accepted.
 */
#include "core/crypto/encrypted_player_prefs.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/service_settings.h"
#include "core/crypto/encrypter.h"
#include "core/helpers/strings.h"
#include "engine/host/preferences.h"
#include "engine/math/random.h"

namespace glint::EncryptedPlayerPrefs {
namespace {

constexpr const char* CHECK_SUFFIX = "_encryption_check";
constexpr const char* USED_KEY_SUFFIX = "_used_key";

int KeyCount() { return static_cast<int>(ServiceSettings::Instance().keys.size()); }

// The type is part of the hashed text, so a check written for the int 5 does not hold for the
// string "5".
std::string CheckValue(const char* type, int keyIndex, const std::string& value) {
    const ServiceSettings& settings = ServiceSettings::Instance();
    return Md5(fmt::format("{}_{}_{}_{}", type, settings.privateKey, settings.keys.at(keyIndex), value));
}

void WriteCheck(const std::string& key, const char* type, const std::string& value) {
    const int keyIndex = Random::Range(0, KeyCount());
    Preferences::SetString(key + CHECK_SUFFIX, CheckValue(type, keyIndex, value));
    Preferences::SetInt(key + USED_KEY_SUFFIX, keyIndex);
}

bool CheckHolds(const std::string& key, const char* type, const std::string& value) {
    const int keyIndex = Preferences::GetInt(key + USED_KEY_SUFFIX, 0);
    // The index comes from storage, so its range is tested before CheckValue uses it. A missing
    // check reads as "", which never equals a 32-digit digest, so a key without one yields the
    // default.
    return keyIndex >= 0 && keyIndex < KeyCount() &&
           Preferences::GetString(key + CHECK_SUFFIX, "") == CheckValue(type, keyIndex, value);
}

// Rounds down: 1.2345 and 1.2349 both give 1234 and share one check, while 1.236 gives 1236.
std::string Thousandths(float value) { return Strings::FloatText(std::floor(value * 1000)); }

}  // namespace

void SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    WriteCheck(key, "int", std::to_string(value));
}

void SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    WriteCheck(key, "float", Thousandths(value));
}

void SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    WriteCheck(key, "string", value);
}

int GetInt(const std::string& key, int defaultValue) {
    // This 0 is just a placeholder; for a key that was never set the check fails and defaultValue
    // is returned.
    const int value = Preferences::GetInt(key, 0);
    return CheckHolds(key, "int", std::to_string(value)) ? value : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    const float value = Preferences::GetFloat(key, 0);
    return CheckHolds(key, "float", Thousandths(value)) ? value : defaultValue;
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const std::string value = Preferences::GetString(key, "");
    return CheckHolds(key, "string", value) ? value : defaultValue;
}

// Looks at the value alone, so it can be true while the getter still returns the default because
// the check fails.
bool HasKey(const std::string& key) { return Preferences::HasKey(key); }

void DeleteKey(const std::string& key) {
    for (const char* suffix : {"", CHECK_SUFFIX, USED_KEY_SUFFIX}) Preferences::DeleteKey(key + suffix);
}

std::string Md5(const std::string& text) { return Encrypter::Md5Hex(text); }

}  // namespace glint::EncryptedPlayerPrefs
