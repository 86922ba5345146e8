/// A test on a bare board: pieces written as in a level file, and balls thrown at them, without the level shell.
#pragma once

#include "elements/base/mortal_object.h"
#include "elements/bodies/pin_pivot.h"
#include "elements/levels/tiles_to_bend.h"
#include "elements/undo/caretaker.h"
#include "flight/balls/ball.h"
#include "tests/support/services_test.h"

namespace glint {

class BoardTest : public ServicesTest {
protected:
    /// For `Throw`: how many bounces are computed before the physics engine takes the ball over.
    static constexpr int BY_ENGINE = 0, COMPUTED = 1;

    void WriteLevel(const std::string& pieces) {
        WriteAsset("levels/board.json", R"({"format": "level", "pieces": [)" + pieces + "]}");
    }

    /// Replaces the board, and prepares it as the level controller does.
    void Lay(const std::string& pieces) {
        WriteLevel(pieces);
        DestroyNow(level);
        const SceneLoad load = Scenes::Load("board", SceneMode::Additive);
        caretaker->StartRoutine(Prepare(load));
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        RunFrames();
    }

    /// In the order of the file.
    template <class T = CollisionableObject>
    std::vector<Ref<T>> All() const {
        return level->GetAllInChildren<T>(Search::All);
    }
    template <class T = MortalObject>
    Ref<T> Piece(int index = 0) const {
        return All<T>().at(index);
    }

    static Ref<Ball> Throw(Vec2 from, Vec2 velocity, int bounces = COMPUTED, const std::string& kind = "normal") {
        const Ref<Ball> ball = Instantiate(Template::Load("Balls/" + kind), {from, 0})->Get<Ball>();
        ball->Launch(from, velocity, bounces);
        return ball;
    }

    Ref<SceneObject> level;
    Ref<Caretaker> caretaker = SceneObject::Create("Caretaker")->Add<Caretaker>();

private:
    Routine Prepare(SceneLoad load) {
        co_await load;
        level = Scenes::FindWithTag("Level");
        level->Get<TilesToBend>()->Init();
        for (const auto& element : All()) element->InitializeRenderers();
        for (const auto& pivot : All<PinPivot>()) pivot->Configure();
        for (const auto& element : All()) element->SetRenderers();
    }
};

}  // namespace glint
