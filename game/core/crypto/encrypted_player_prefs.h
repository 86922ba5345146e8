/// Stored preferences with a check value beside each: a value changed from outside reads as the default.
#pragma once

#include <string>

namespace glint::EncryptedPlayerPrefs {

void SetInt(const std::string& key, int value);
/// Only the thousandths and above are protected.
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

std::string Md5(const std::string& text);

}  // namespace glint::EncryptedPlayerPrefs
