/*
 * Checks that when one dialog opens over another, nothing of the lower one is drawn after the
 * upper one's first piece. Pairs come from a table of lower dialogs and a table of upper ones, and
 * the lower dialog is opened afresh for each pair. Once both are up, what the cameras draw is
 * flattened into one ordered list of objects, and a dialog's pieces are found in it by their place
 * in the scene tree. A pair counts towards the final total only if the lower dialog has renderers
 * of its own.
 */
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "play/dialogs/popover.h"
#include "play/events.h"
#include "tests/ui/level_screen_test.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

using CoveredDialogsTest = LevelScreenTest;

/// Everything that the cameras draw, in the order in which it is drawn, a canvas's widgets one by one.
std::vector<Ref<SceneObject>> DrawnInOrder() {
    std::vector<Ref<SceneObject>> drawn;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera) continue;
        for (Drawable* drawable : Drawable::InOrder(camera->MakeView())) {
            // A canvas is a single drawable however many widgets it holds, so it is replaced by
            // its contents; otherwise a dialog's widgets could not be told from those of another
            // dialog on the same canvas.
            const auto* canvas = dynamic_cast<const Canvas*>(drawable);
            if (!canvas) {
                drawn.push_back(drawable->Object());
                continue;
            }
            for (const Ref<SceneObject>& object : canvas->Contents()) {
                const Ref<Graphic> graphic = object->Get<Graphic>();
                if (graphic && graphic->IsEnabled()) drawn.push_back(object);
            }
        }
    }
    return drawn;
}

Ref<Popover> DialogCalled(std::string_view name) {
    for (const Ref<Popover>& dialog : Scenes::FindAll<Popover>()) {
        if (dialog->Object()->Name() == name) return dialog;
    }
    return nullptr;
}

/// Its pictures that no canvas draws: particles and the pieces of puppets.
int OwnRenderers(const Popover& dialog) {
    int renderers = 0;
    for (const Ref<Drawable>& drawable : dialog.Object()->GetAllInChildren<Drawable>()) {
        // The condition adds 1 or 0, so a dialog made of widgets alone gives 0 and one with two
        // enabled particle systems gives 2.
        renderers += drawable->IsEnabled() && !drawable.As<Canvas>();
    }
    return renderers;
}

// A dialog's particles and figures belong with it: whatever dialog comes up over it is drawn over all of them.
TEST_F(CoveredDialogsTest, NothingOfADialogIsDrawnOverTheDialogAboveIt) {
    static constexpr const char* IN_LEVEL = "progress 6\nlevel 0 5\nwait 6";
    static constexpr const char* ON_MAP = "progress 6\nwait 8";
    struct Beneath {
        const char* dialog;
        std::function<void()> open;
    };
    const auto onMap = [this](const char* name) {
        // The name is captured by value because the closure runs long after onMap has returned.
        return [this, name] { Play(fmt::format("{}\ndialog {}", ON_MAP, name)); };
    };
    const Beneath beneath[] = {
        {"LevelPopoverLandscape",
         [this] {
             Play(IN_LEVEL);
             Messenger::Broadcast(events::ShowMoreBallsPopUp);
             Play("wait 1\nkey escape\nawait buttons Continue");
         }},
        {"LevelPopoverLandscape",
         [this] {
             Play(IN_LEVEL);
             GameUIController::Current()->ShowLevelFinished(true, 2, {});
             Play("wait 6");
         }},
        {"LevelPopoverMap",
         [this] {
             Play("progress 6\nawait buttons Play\nwait 2\nclick Play\nawait buttons Level 7\nwait 3\nclick Level 7");
         }},
        {"BrendlePopover", onMap("BrendlePopover")},
        {"PowerupUnlockedPopUp", onMap("PowerupUnlockedPopUp")},
        {"CoinsShop", onMap("CoinsShop")},
        {"RoadblockPopover", onMap("RoadblockPopover")},
        {"BonusPopover", onMap("BonusPopover")},
    };
    struct Above {
        const char* name;
        std::function<void()> open;
    };
    const auto instantiate = [](const char* name) {
        return [name] { Popover::InstantiatePopover(name, "Popovers")->Show(); };
    };
    const Above above[] = {
        {"LivesPopover", [this] { Play("dialog LivesPopover"); }},
        {"CoinsShop", instantiate("CoinsShop")},
        {"QuitPopover", instantiate("QuitPopover")},
        // Switched on rather than shown, as the notice of a new power-up comes up over the map's level dialog.
        {"PowerupUnlockedPopUp", instantiate("PowerupUnlockedPopUp")},
        {"AlertsLoadingPopover", [] { Messenger::Broadcast(events::ShowMessage, "Saved", nullptr); }},
    };
    int withRenderers = 0;
    for (const Beneath& lower : beneath) {
        for (const Above& upper : above) {
            // Dialogs are looked up by name, so with two of the same name the lower one could be
            // taken for the upper.
            if (std::string_view(upper.name) == lower.dialog) continue;
            const std::string what = fmt::format("{} under {}", lower.dialog, upper.name);
            // Opens a dialog and gives it once it is on show, or none.
            const auto bringUp = [&](const char* name, const std::function<void()>& open, const char* wait,
                                     const char* which) {
                open();
                Play(wait);
                Ref<Popover> dialog = DialogCalled(name);
                // Existing in the scene is not enough, the dialog must also be on show. The
                // failure is not fatal: an empty reference goes back and the loops move on to the
                // next pair.
                if (!dialog || !IsDialogOnShow(name)) {
                    ADD_FAILURE() << what << ": the " << which << " one is not up";
                    dialog = {};
                }
                return dialog;
            };
            const Ref<Popover> bottom = bringUp(lower.dialog, lower.open, "wait 3", "lower");
            // With no renderers of its own, the lower dialog has nothing that this test is about,
            // so the pair is neither tried nor counted.
            if (!bottom || OwnRenderers(*bottom) == 0) continue;
            ++withRenderers;
            const Ref<Popover> top = bringUp(upper.name, upper.open, "wait 1.5", "upper");
            if (!top) continue;

            const std::vector<Ref<SceneObject>> drawn = DrawnInOrder();
            const auto within = [](const Ref<Popover>& dialog) {
                // The predicate keeps a reference to the dialog, so it may be given top or bottom,
                // which outlive it, but not a temporary.
                return [&dialog](const Ref<SceneObject>& object) { return object->IsWithin(*dialog->Object()); };
            };
            const auto firstOfTop = std::ranges::find_if(drawn, within(top));
            // Counts the lower dialog's objects from the upper one's first object on. If the order
            // is b1, b2, t1, b3, t2, the search starts at t1 and finds b3, so the count is 1.
            const auto overTop = std::count_if(firstOfTop, drawn.end(), within(bottom));
            const auto offender = std::find_if(firstOfTop, drawn.end(), within(bottom));
            EXPECT_EQ(overTop, 0) << what << ", such as " << (offender == drawn.end() ? "" : (*offender)->Path());
        }
    }
    // A lower dialog whose name is also among the upper ones has four pairs and the others have
    // five, so five lower dialogs with renderers are enough to reach 20.
    EXPECT_GE(withRenderers, 5 * 4) << "too few of the cases have particles or figures beneath";
}

}  // namespace
}  // namespace glint
