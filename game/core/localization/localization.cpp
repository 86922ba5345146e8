/*
 * Turns a key into the text of the chosen language. The first lookup loads the translation table,
 * picks the device's language and remembers its column index; later lookups only read the
 * dictionary. The header row is stored in that dictionary like any other, under its own key, so a
 * title's position among the header's texts is also the position of that language's text in the
 * other rows. Leaving a debug build's component disabled state behind starts the whole sequence
 * again.
 */
#include "core/localization/localization.h"

#include <algorithm>
#include <set>

#include "core/config/app_config.h"
#include "core/localization/byte_reader.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/render/text/unicode.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr const char* HEADER_KEY = "KEY";
constexpr const char* FALLBACK_LANGUAGE = "English";

/// Every other language's column bears the language's own name.
constexpr std::pair<std::string_view, const char*> COLUMN_TITLES[] = {
    {"Chinese", "CHINESEtraditional"},      {"ChineseTraditional", "CHINESEtraditional"},
    {"ChineseSimplified", "CHINESEsimple"}, {"Spanish", "SPANISHLATINAMERICA"},
    {"French", "FRENCHPARISIAN"},           {"Portuguese", "BrazilianPortuguese"},
    {"Unknown", FALLBACK_LANGUAGE},         {"", FALLBACK_LANGUAGE}};

/// Languages that write every noun with a capital, wherever it stands.
constexpr std::string_view CAPITALISED_NOUNS[] = {"German"};

// Languages without an entry in the table keep their own name: "French" becomes "FRENCHPARISIAN",
// "German" stays "German".
std::string ColumnOfDeviceLanguage() {
    const std::string language(EnumName(Application::Language()));
    for (const auto& [name, title] : COLUMN_TITLES)
        if (name == language) return title;
    return language;
}

/// Once for each key, because some labels ask in every frame.
void ReportMissing(const std::string& key) {
    struct ReportedKeys : std::set<std::string> {};
    if (World::Service<ReportedKeys>().insert(key).second) Log::Error("There is no translation of \"{}\"", key);
}

}  // namespace

GLINT_COMPONENT(Localization);

std::string Localization::Get(const std::string& key) {
    if (!localizationHasBeenSet) SetLanguage(ColumnOfDeviceLanguage());
    const auto row = mDictionary.find(key);
    // A negative index means that no language could be selected. The upper bound matters because a
    // row has as many texts as there were known languages when it was added.
    if (mLanguageIndex < 0 || row == mDictionary.end() || mLanguageIndex >= std::ssize(row->second)) {
        ReportMissing(key);
        return "ERROR" + key;
    }
    return row->second[mLanguageIndex];
}

std::string Localization::GetInPhrase(const std::string& key) {
    // Must come before the test of `mLanguage`, since the first `Get` is what sets it.
    std::string text = Get(key);
    if (std::ranges::find(CAPITALISED_NOUNS, mLanguage) != std::end(CAPITALISED_NOUNS)) return text;
    return ToLowerCase(text);
}

void Localization::SetLanguage(const std::string& name) {
    if (name == mLanguage) return;
    if (mDictionary.empty()) {
        if (const auto text = AppConfig::Instance()->LoadTranslations()) LoadCSV(*text);
    }
    if (!SelectLanguage(name)) Log::Error("Algo gordo ha fallado en la selección del lenguaje.");
    // Set even after a failure, so that later lookups report a missing text instead of trying to
    // load the table every time.
    localizationHasBeenSet = true;
}

void Localization::LoadCSV(const std::string& text) {
    ByteReader reader(text);
    auto header = reader.ReadCSV();
    if (!header || header->size < 2) return Log::Error("El archivo de traducciones no es válido.");
    (*header)[0] = HEADER_KEY;
    // Leaves out the key column and the notes column: "id,English,German,notes" yields English and
    // German. This has to precede AddCSV, which stores one text for each known language.
    knownLanguages.assign(header->buffer.begin() + 1, header->buffer.begin() + header->size - 1);
    AddCSV(*header);
    while (const auto row = reader.ReadCSV()) AddCSV(*row);
}

void Localization::AddCSV(const BetterList<std::string>& row) {
    const int notesColumn = row.size - 1;
    // A row needs a key, a first text and a last cell for notes; with fewer, column 1 would not be
    // a text.
    if (notesColumn < 2) return;
    std::vector<std::string> texts;
    for (int column = 1; column <= std::ssize(knownLanguages); ++column) {
        // Gaps take the first language's text. With the cells "play", "Play", "" and "note",
        // column 2 is empty and becomes "Play"; a column at or past the row's last cell is filled
        // the same way.
        const bool translated = column < notesColumn && !row[column].empty();
        texts.push_back(UndoubleQuotes(row[translated ? column : 1]));
    }
    // The first row with a key wins; a repeated one is only logged.
    if (!mDictionary.emplace(row[0], std::move(texts)).second)
        Log::Warning("Hay una clave repetida en el CSV, key: " + row[0]);
}

bool Localization::SelectLanguage(const std::string& name) {
    // Reset first, so that a failed selection makes `Get` report missing texts rather than go on
    // with the old column.
    mLanguageIndex = -1;
    const auto header = mDictionary.find(HEADER_KEY);
    if (header == mDictionary.end()) return false;
    const std::vector<std::string>& titles = header->second;
    auto column = std::ranges::find(titles, name);
    if (column == titles.end()) column = std::ranges::find(titles, FALLBACK_LANGUAGE);
    if (column == titles.end()) return false;
    mLanguageIndex = static_cast<int>(column - titles.begin());
    // Holds the title that was found, which is the fallback's and not `name` when the requested
    // column does not exist.
    mLanguage = *column;
    return true;
}

// Lets a developer see edits to the table without restarting.
void Localization::OnDisable() {
    if (!Application::IsDebugBuild()) return;
    localizationHasBeenSet = false;
    mLanguageIndex = -1;
    // The name has to go as well as the table: SetLanguage returns at once for the current name
    // and loads only into an empty dictionary.
    mLanguage.clear();
    mDictionary.clear();
}

}  // namespace glint
