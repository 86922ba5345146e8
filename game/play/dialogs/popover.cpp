#include "play/dialogs/popover.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "play/dialogs/popover_scroll_framerate.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/level_dialogs/level_popover.h"

namespace glint {

namespace {

constexpr int DIALOG_FRAME_RATE = 20;

struct DialogsOnShow {
    std::vector<Ref<Popover>> dialogs;
};

std::vector<Ref<Popover>>& OnShow() { return World::Service<DialogsOnShow>().dialogs; }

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

void Popover::Init() {
    initialized = true;
    FindAnimator();
}

void Popover::Show() {
    Object()->SetActive(true);
    _openedFrame = Time::FrameCount();
    if (std::ranges::count(OnShow(), Ref<Popover>(this)) == 0) OnShow().push_back(this);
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

bool Popover::BackPressed() const { return BackPressedEvenUnderAlert() && UIController::BackPressed(); }

bool Popover::BackPressedEvenUnderAlert() const {
    return Input::KeyPressed(Key::Escape) && !hiding && _openedFrame != Time::FrameCount();
}

void Popover::FindAnimator() {
    if (!_animator) _animator = Get<Animator>();
}

}  // namespace glint
