// The readers of the cached files: the configuration, the level catalogue and the translations that a download
// leaves in the data folder. The first byte of an input picks the file, and the rest is its text. The two documents
// are trusted only with a check value in the preferences; the target gives them one, as whoever rewrote the file
// could, so that their contents are read. Each input is read by a fresh start of the services.
#include <fmt/format.h>

#include "core/config/app_config.h"
#include "core/config/build_version.h"
#include "core/crypto/encrypter.h"
#include "core/helpers/string_stream_format.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/enum_names.h"
#include "tools/fuzz/fuzz_runtime.h"

namespace glint {
namespace {

void PutDocument(Fuzzing::Session& session, const char* name, const char* hashKey, const std::string& text) {
    const std::string file =
        fmt::format("{}Updated_{}.dat_{}", name, BuildVersion::Version, EnumName(AppConfig::Instance()->SegmentChosen));
    session.Put(file, StringStreamFormat::Encode(text));
    Preferences::SetString(hashKey, Encrypter::CalculateMD5Hash(text));
}

void ReadCatalogue() {
    Level* catalogue = nullptr;
    try {
        catalogue = Level::Instance();
    } catch (const std::runtime_error&) {
        // Reported to the player's log by the caller, as a malformed shipped catalogue is.
        return;
    }
    for (const auto& [index, level] : catalogue->levelsData()) {
        level->numStars();
        level->IsAvailable();
        level->CompareToMaxFTUELevel();
        for (const int score : {-1, 0, 1'000'000'000}) catalogue->GetStarsByLevelAndScore(level->codifiedIndex, score);
        catalogue->GetTutorialByLevel(level->codifiedIndex);
        for (int powerUp = 0; powerUp <= static_cast<int>(PowerUpType::NONE); ++powerUp)
            catalogue->IsPowerUpUnlocked(static_cast<PowerUpType>(powerUp), level->codifiedIndex);
    }
    for (int tutorial = static_cast<int>(Tutorials::NONE); tutorial <= static_cast<int>(Tutorials::TOUCH3D); ++tutorial)
        catalogue->GetLevelByTutorial(static_cast<Tutorials>(tutorial));
    catalogue->PendingLastBranch();
}

void ReadTranslations() {
    Localization& translations = *Localization::Instance();
    translations.SetLanguage("English");
    for (const std::string& language : std::vector(translations.KnownLanguages())) {
        translations.SelectLanguage(language);
        for (const char* key : {"KEY", "break_pink", "", "\"", "\\n"}) translations.Get(key);
    }
}

}  // namespace
}  // namespace glint

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glint;
    static Fuzzing::Session session;
    if (size == 0) return 0;
    const std::string text(Fuzzing::Bytes(data + 1, size - 1));
    session.Clear();
    session.Restart();
    switch (data[0] % 3) {
        case 0:
            PutDocument(session, "Config", "configHash", text);
            session.StartServices();
            break;
        case 1:
            PutDocument(session, "LevelsData", "levelsHash", text);
            session.StartServices();
            ReadCatalogue();
            break;
        default:
            session.Put(fmt::format("TranslationsUpdated_{}.csv", BuildVersion::Version), text);
            session.StartServices();
            ReadTranslations();
    }
    session.RunFor(0.5f);
    return 0;
}
