/// Every text the player reads, by key, in the device's language.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/containers/better_list.h"
#include "core/singleton.h"

namespace glint {

class Localization final : public Singleton<Localization> {
public:
    /// "ERROR" followed by the key when there is no such text. The first call loads the table and chooses the language.
    std::string Get(const std::string& key);
    /// The text as it reads inside a sentence: in lower case, except in the languages whose nouns keep their capital
    /// there ("2 Std.", "55% Rabatt"); their translations are written as they stand in a phrase.
    std::string GetInPhrase(const std::string& key);
    /// False until a language has been chosen.
    bool ExistsKey(const std::string& key) const { return localizationHasBeenSet && mDictionary.contains(key); }

    /// The title of the chosen column; empty before the first `Get`.
    const std::string& language() const { return mLanguage; }
    void SetLanguage(const std::string& name);
    const std::vector<std::string>& KnownLanguages() const { return knownLanguages; }

    /// Adds a document's rows. Its header names the languages; the last column is for notes and is never read.
    void LoadCSV(const std::string& text);
    /// Falls back to "English"; false when there is no such column either.
    bool SelectLanguage(const std::string& name);

private:
    void OnDisable() override;

    void AddCSV(const BetterList<std::string>& row);

    std::vector<std::string> knownLanguages;
    bool localizationHasBeenSet = false;
    /// One text for each known language.
    std::unordered_map<std::string, std::vector<std::string>> mDictionary;
    int mLanguageIndex = -1;
    std::string mLanguage;
};

}  // namespace glint
