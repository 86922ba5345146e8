#include "tools/playtest/shortcuts.h"

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"

namespace glint {

void WriteProgress(int levels) {
    constexpr int SCORE_OF_AN_UNLISTED_LEVEL = 1000;
    AppConfig::Instance()->LoadConfig();
    SaveManager::Instance()->Init();
    for (int number = 1; number <= levels; ++number) {
        const LevelData* level = Level::Instance()->GetLevel(number, LevelIndex::MAIN_PATH);
        SaveManager::User().SetScore(number, level ? level->scores[0] : SCORE_OF_AN_UNLISTED_LEVEL);
        SaveManager::User().SetStar(number, 1);
    }
    SaveManager::Instance()->SaveUser();
    Preferences::SetInt("LevelZeroCompleted", 1);
}

}  // namespace glint
