/*
 * Loads the scoring table, turns hits into points and keeps the running score. A hit comes in as a
 * message; its number in the ball's series for that category sets the points, which go to a
 * floating sign and to the score bar. The table is shared through the world by the static lookups,
 * and is there from `OnCreate` to `OnDestroy`. The score changes only through `ChangeScore`, which
 * stores the new value before it tells the listeners.
 */
#include "play/scoring/score_manager.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "elements/base/mortal_object.h"
#include "elements/events.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/balls/ball.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/scoring/score_sign.h"
#include "play/tricks/special_shot.h"
#include "ui/screen/score_container.h"

namespace glint {

namespace {

constexpr Color SIGN_YELLOW{1, 0.92156863f, 0.015686275f, 1};

struct ScoringTable {
    std::map<std::string, ScoreManager::Category> scoringData;
};

auto& ScoringData() { return World::Service<ScoringTable>().scoringData; }

// Takes a null category too, so a missing category and a missing entry end in the same fallback.
float EntryOr(const ScoreManager::Category* category, const std::string& key, float fallback) {
    return category && category->contains(key) ? category->at(key) : fallback;
}

/// The trick shots that only show their points; null for the others.
const char* ShownPointsKey(SpecialShot shot) {
    switch (shot) {
        case SpecialShot::colorDash: return "colordashPoints";
        case SpecialShot::superSlide: return "superslidePoints";
        case SpecialShot::longShot: return "longshotPoints";
        case SpecialShot::rimshotMaster: return "rimshotMasterPoints";
        default: return nullptr;
    }
}

}  // namespace

void ScoreManager::Describe(TypeBuilder<ScoreManager>& type) {
    type.Required("scoreContainer", &ScoreManager::scoreContainer).Required("scorePrefab", &ScoreManager::scorePrefab);
}
GLINT_COMPONENT(ScoreManager);

void ScoreManager::OnCreate() {
    const Data table = Data::Load(fmt::format("{}.json", SCORING_DATA_FILENAME));
    for (const auto& [name, entries] : table.Members()) {
        Category& category = ScoringData()[std::string(name)];
        for (const auto& [key, value] : entries.Members()) category[std::string(key)] = value.Float();
    }
}

void ScoreManager::OnStart() {
    // The first three entries are read unconditionally, so each level needs at least three scores.
    const std::vector<int>& stars = Level::Instance()->SelectedLevel().scores;
    scoreContainer->Initialize(stars[0], stars[1], stars[2]);
    Messenger::AddListener(events::Scored, this, &ScoreManager::OnScored);
    Messenger::AddListener(events::ScoredSpecialShot, this, &ScoreManager::OnScoredSpecialShot);
    Messenger::AddListener(events::BallDied, this, &ScoreManager::OnBallDied);
    Messenger::AddListener(events::GameWon, this, &ScoreManager::OnGameWon);
}

void ScoreManager::OnDestroy() { ScoringData().clear(); }

const ScoreManager::Category* ScoreManager::GetDictionaryFromCategory(const std::string& category) {
    if (ScoringData().contains(category)) return &ScoringData()[category];
    Log::Warning("Scoring data doesnt contain category {}!", category);
    return nullptr;
}

int ScoreManager::Points(const std::string& category, const std::string& key) {
    const Category* entries = GetDictionaryFromCategory(category);
    // A missing category has already been warned about by the lookup; this is for a missing entry
    // alone.
    if (entries && !entries->contains(key)) Log::Warning("Scoring category {} has no entry {}", category, key);
    return static_cast<int>(EntryOr(entries, key, 0));
}

// Adds the increment times the hit's number to the base. With base 100, `firstCombo` 5 and
// increments 2.5 and 10, hit 3 gives 107.5, cut to 107, and hit 5 gives 112. Hit 6 gives 160,
// because past the combo the second increment counts for all the hits and not just the later ones.
int ScoreManager::DefaultScoreMethod(const IScoreObject& object, int rebounds) {
    const Category* entries = GetDictionaryFromCategory(object.Category());
    const float base = std::trunc(EntryOr(entries, "basePoints", 100));
    // Without this entry the second increment is practically out of reach.
    const int combo = static_cast<int>(EntryOr(entries, "firstCombo", 9999));
    const float increment = EntryOr(entries, rebounds > combo ? "secondIncrement" : "firstIncrement", 1);
    return static_cast<int>(base + increment * static_cast<float>(rebounds));
}

void ScoreManager::ChangeScore(int newScore) {
    score = newScore;
    Messenger::Broadcast(events::ScoreChanged);
}

void ScoreManager::SetScore(int newScore) {
    ChangeScore(newScore);
    scoreContainer->SetScore(newScore);
}

void ScoreManager::AddScore(int toAdd, bool bonus) {
    ChangeScore(score + toAdd);
    if (bonus) {
        // `score` already includes these points; this sum only tells them apart.
        bonusScore += toAdd;
    } else {
        scoreContainer->Add(toAdd);
    }
}

void ScoreManager::ShowScore(const Vec3& place, int points, bool isSpecialShot, bool isGoal, std::optional<Color> color,
                             bool inCannon) {
    const Ref<ScoreSign> sign = Instantiate(scorePrefab, place)->Get<ScoreSign>();
    std::optional<Bounds> board;
    // Bounds without width do not count as a board, and the sign then rises from the given place
    // unshifted.
    if (GameController::instance && GameController::instance->GameBounds().Size().x > 0)
        board = GameController::instance->GameBounds();
    sign->Initialize(points, isSpecialShot, isGoal, color.value_or(SIGN_YELLOW), inCannon, board);
}

void ScoreManager::OnScored(Ref<Component> object, Ref<Ball> ball) {
    if (!object) return;
    const IScoreObject& scorer = *object.As<IScoreObject>();
    // A new map entry starts at 0 and is raised before use, so a ball's first hit is number 1.
    // Without a ball the points are those of a first hit, neither counted nor multiplied.
    const int points =
        ball ? scorer.GetScore(++scoreProgress[ball][scorer.Category()]) * GameController::instance->scoreMultiplier
             : scorer.GetScore(1);

    // Lower quality levels go without the sign, but the points below are added all the same.
    if (AppConfig::Instance()->Quality >= QualityLevel::MEDIUM) {
        const auto mortal = object.As<MortalObject>();
        ShowScore(object->Object()->Position(), points, false, mortal && mortal->isGoal);
    }
    AddScore(points);
}

void ScoreManager::OnScoredSpecialShot(const Vec3& place, SpecialShot shot) {
    if (_gameWon) return;
    const char* key = ShownPointsKey(shot);
    // This only shows a number and leaves the score alone. Tricks without a key show 0.
    ShowScore(place, key ? Points("specialshots", key) : 0, true);
}

// Drops the ball's hit counts in all categories, which would otherwise pile up during the level.
void ScoreManager::OnBallDied(Ref<Ball> ball, bool) { scoreProgress.erase(ball); }

}  // namespace glint
