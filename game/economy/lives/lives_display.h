/// The labels that show the lives and the wait for the next. Each sits on its label's object.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Label;

class LivesLabel final : public Component {
public:
    Ref<SceneObject> nextLiveInText, infiniteSymbol, plusBtn;

    static void Describe(TypeBuilder<LivesLabel>& type);

    void UpdateText();

private:
    void OnStart() override;
};

class LivesTimer final : public Component {
public:
    /// Says "full" in place of the countdown's own label; may be none, like the background.
    Ref<Label> fullText;
    Ref<SceneObject> background;

    static void Describe(TypeBuilder<LivesTimer>& type);

    void UpdateLives();

private:
    void OnStart() override;
    void OnEnable() override { UpdateLives(); }
    Routine UpdateTimer();
};

/// A marker with no behaviour.
class LivesDestroyer final : public Component {};

}  // namespace glint
