/*
 * Turns locale names into languages by looking up the part before the first separator in a table.
 * Chinese alone needs the rest of the name, to tell its two scripts apart. The environment is read
 * through the same lookup, so both ways in agree on every name.
 */
#include "engine/host/language.h"

#include <cstdlib>
#include <utility>

namespace glint {
namespace {

using enum SystemLanguage;

// Compared exactly, upper and lower case included. Both written forms of Norwegian, nb and nn,
// give one language.
constexpr std::pair<std::string_view, SystemLanguage> LANGUAGE_CODES[] = {
    {"C", English},    {"POSIX", English}, {"ar", Arabic},     {"ca", Catalan}, {"cs", Czech},      {"da", Danish},
    {"de", German},    {"el", Greek},      {"en", English},    {"es", Spanish}, {"fi", Finnish},    {"fr", French},
    {"he", Hebrew},    {"hu", Hungarian},  {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},   {"ko", Korean},
    {"nb", Norwegian}, {"nl", Dutch},      {"nn", Norwegian},  {"pl", Polish},  {"pt", Portuguese}, {"ro", Romanian},
    {"ru", Russian},   {"sv", Swedish},    {"th", Thai},       {"tr", Turkish}, {"uk", Ukrainian},  {"vi", Vietnamese}};

/// The script decides where it is given, else the region.
constexpr std::pair<std::string_view, SystemLanguage> CHINESE_MARKS[] = {
    {"Hans", ChineseSimplified}, {"Hant", ChineseTraditional}, {"CN", ChineseSimplified}, {"SG", ChineseSimplified},
    {"TW", ChineseTraditional},  {"HK", ChineseTraditional},   {"MO", ChineseTraditional}};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        // The order of the table matters: "zh_Hans_HK" meets Hans before HK and so is simplified,
        // while "zh_HK" falls through to its region.
        for (const auto& [mark, language] : CHINESE_MARKS) {
            if (locale.find(mark) != locale.npos) return language;
        }
        return Chinese;
    }
    for (const auto& [known, language] : LANGUAGE_CODES) {
        if (code == known) return language;
    }
    return Unknown;
}

SystemLanguage LanguageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view list = value ? value : "";
        // An empty variable counts as unset. Of a list such as "de:fr" only "de" is looked at, and
        // if that is not known the result is `Unknown`, without trying a later entry or variable.
        if (!list.empty()) return LanguageOfLocale(list.substr(0, list.find(':')));
    }
    return English;
}

}  // namespace glint
