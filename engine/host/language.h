/// The language of the player's system.
#pragma once

#include <string_view>

namespace glint {

/// `EnumName` gives the printable name.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

/// From a locale name such as "pt_BR.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// From the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set; English when none is.
SystemLanguage LanguageOfEnvironment();

}  // namespace glint
