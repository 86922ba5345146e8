#include "play/dialogs/popover.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "play/dialogs/popover_scroll_framerate.h"
#include "ui/dialogs/alerts_loading_popover.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/level_dialogs/level_popover.h"

namespace glint {

namespace {

constexpr int DIALOG_FRAME_RATE = 20;

struct DialogsOnShow {
    std::vector<Ref<Popover>> dialogs;
};

std::vector<Ref<Popover>>& OnShow() { return World::Service<DialogsOnShow>().dialogs; }

// The dialogs on screen in the order in which they came up, last on top, with those that show themselves.
struct DialogsRaised {
    std::vector<Ref<Popover>> dialogs;
};

std::vector<Ref<Popover>>& Raised() { return World::Service<DialogsRaised>().dialogs; }

// Level dialogs lie beneath every other dialog and alerts above them all.
int Layer(const Popover& dialog) {
    if (dynamic_cast<const LevelPopover*>(&dialog)) return 0;
    return dynamic_cast<const AlertsLoadingPopover*>(&dialog) ? 2 : 1;
}

// A dialog is drawn as one with its particles and puppets: on a canvas of its own in the place of the one that it lies
// on, unless it brings its own, and in front of the dialogs there that came up before it. Level dialogs stay beneath.
void DrawInFront(Popover& dialog) {
    if (!dialog.DrawnAsOne()) return;
    const Ref<SceneObject> object = dialog.Object();
    Ref<SortingGroup> group = object->Get<SortingGroup>();
    if (!group) {
        Ref<Canvas> canvas = object->Get<Canvas>();
        if (!canvas) {
            const Ref<SceneObject> parent = object->Parent();
            const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
            if (!outer) return;
            canvas = object->Add<Canvas>();
            canvas->sortingLayer = outer->sortingLayer;
            canvas->sortingOrder = outer->sortingOrder;
        }
        group = object->Add<SortingGroup>();
        group->sortingLayer = canvas->sortingLayer;
        group->sortingOrder = canvas->sortingOrder;
    }
    if (Layer(dialog) != 0) group->BringToFront();
}

void Raise(Popover* dialog) {
    std::erase(Raised(), Ref<Popover>(dialog));
    Raised().push_back(dialog);
    DrawInFront(*dialog);
}

// An alert that cannot be closed leaves the back key to the dialog beneath it.
bool HoldsBackKey(const Popover& dialog) {
    const auto* alert = dynamic_cast<const AlertsLoadingPopover*>(&dialog);
    return !dialog.Leaving() && dialog.InSight() && (!alert || alert->CanBeClosed());
}

}  // namespace

void Popover::Describe(TypeBuilder<Popover>& type) {
    type.Field("destroyOnDisable", &Popover::destroyOnDisable)
        .Field("scrollRect", &Popover::scrollRect)
        .Method("Show", &Popover::Show)
        .Method("Hide", &Popover::Hide)
        .Method("Deactivate", &Popover::Deactivate)
        .Method("DisableAnimator", &Popover::DisableAnimator)
        .Method("FlipScrollState", &Popover::FlipScrollState);
}
GLINT_COMPONENT(Popover);

Ref<Popover> Popover::InstantiatePopover(const std::string& name, const std::string& parent,
                                         const Vec3& defaultLocalPosition) {
    const Ref<SceneObject> object = Instantiate(Template::Load(POPOVER_PATH + name), Scenes::Find(parent));
    const Ref<Popover> popover = object->Get<Popover>();
    popover->FindAnimator();
    object->SetLocalPosition(defaultLocalPosition);
    object->SetLocalRotation({});
    object->GetOrAdd<Widget>()->SetOffsets({}, {});
    // Every other dialog may open over a level dialog.
    if (popover.As<LevelPopover>()) object->SetSiblingIndex(0);
    return popover;
}

bool Popover::AnyOnShow() {
    // One whose own `OnDisable` leaves out this base's is still dropped once it is off.
    std::erase_if(OnShow(), [](const Ref<Popover>& dialog) { return !dialog || !dialog->IsLive(); });
    return !OnShow().empty();
}

Ref<Popover> Popover::BackKeyHolder() {
    std::erase_if(Raised(), [](const Ref<Popover>& dialog) { return !dialog || !dialog->IsLive(); });
    Ref<Popover> top;
    for (const Ref<Popover>& dialog : Raised()) {
        if (HoldsBackKey(*dialog) && (!top || Layer(*dialog) >= Layer(*top))) top = dialog;
    }
    return top;
}

void Popover::Init() {
    initialized = true;
    FindAnimator();
}

void Popover::Show() {
    Object()->SetActive(true);
    _openedFrame = Time::FrameCount();
    if (std::ranges::count(OnShow(), Ref<Popover>(this)) == 0) {
        OnShow().push_back(this);
        // Also over another dialog, whose list or slider a finger may be dragging: that finger is this one's now.
        Input::EndTouches();
    }
    Raise(this);
    if (!_animator) return;
    hiding = false;
    Play("Show");
}

void Popover::Hide() {
    if (!_animator) return;
    hiding = true;
    Play("Hide");
}

void Popover::Play(std::string_view state) {
    _animator->SetEnabled(true);
    _animator->Play(state);
}

void Popover::SetTargetFrameRate() { Time::SetTargetFrameRate(DIALOG_FRAME_RATE); }

void Popover::DisableAnimator() {
    if (_animator && !hiding) _animator->SetEnabled(false);
}

void Popover::FlipScrollState() {
    if (scrollRect) scrollRect->SetEnabled(!scrollRect->IsEnabled());
}

void Popover::OnEnable() {
    _openedFrame = Time::FrameCount();
    if (ShowsItself()) Raise(this);
    FindAnimator();
    SetTargetFrameRate();
}

void Popover::OnStart() {
    if (scrollRect) PopoverScrollFramerate::AddTo(scrollRect, this);
}

void Popover::OnFrame() {
    if (BackPressed()) Hide();
}

void Popover::OnDisable() {
    std::erase(OnShow(), Ref<Popover>(this));
    if (!destroyOnDisable) return;
    Destroy(Object());
    Resources::ReleaseUnused();
}

bool Popover::BackPressed() const { return BackMeantForThis() && UIController::BackPressed(); }

bool Popover::BackPressedEvenUnderAlert() const { return BackMeantForThis() && Input::TakeKeyPress(Key::Escape); }

bool Popover::BackMeantForThis() const {
    return Input::KeyPressed(Key::Escape) && !hiding && _openedFrame != Time::FrameCount() && BackKeyHolder() == this;
}

void Popover::FindAnimator() {
    if (!_animator) _animator = Get<Animator>();
}

}  // namespace glint
