/*
 * Runs one dialog with four panels, driven by messages. Whatever is shown goes through ShowPanel,
 * which picks the panel, opens the popover if needed and resets the flags. Messages and save
 * notices queue while something that is not merely waiting is on screen; the other kinds take over
 * at once. An answer hides the popover, its disabling schedules ShowNextMessage, and so the queue
 * moves on by one entry for each closing.
 */
#include "ui/dialogs/alerts_loading_popover.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/localization/localize.h"
#include "core/player/save_manager.h"
#include "core/player/velmora_user.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

constexpr std::string_view OK_MARK = "_ok";
constexpr float SECONDS_BETWEEN_MESSAGES = 0.01f;

void ShowRecord(const VelmoraUser& record, Label& coins, Label& progress) {
    coins.text = std::to_string(record.Coins());
    progress.text = fmt::format("{} {}", Localization::Instance()->Get("level"), record.MaxLevel());
}

}  // namespace

void AlertsLoadingPopover::Describe(TypeBuilder<AlertsLoadingPopover>& type) {
    using Self = AlertsLoadingPopover;
    type.Extends<Popover>()
        .Required("genericLoading", &Self::genericLoading)
        .Required("messagePanel", &Self::messagePanel)
        .Required("conflictPanel", &Self::conflictPanel)
        .Required("noticePanel", &Self::noticePanel)
        .Required("noticeTitle", &Self::noticeTitle)
        .Required("noticeText", &Self::noticeText)
        .Required("noticeWhere", &Self::noticeWhere)
        .Required("waitingImage", &Self::waitingImage)
        .Required("acceptButton", &Self::acceptButton)
        .Required("closeButton", &Self::closeButton)
        .Required("okButton", &Self::okButton)
        .Required("infoText", &Self::infoText)
        .Required("localCoins", &Self::localCoins)
        .Required("localProgress", &Self::localProgress)
        .Required("cloudCoins", &Self::cloudCoins)
        .Required("cloudProgress", &Self::cloudProgress)
        .Method("Close", &Self::Close)
        .Method("SelectData", &Self::SelectData)
        .Method("ShowNextMessage", &Self::ShowNextMessage);
}
GLINT_COMPONENT(AlertsLoadingPopover);

void AlertsLoadingPopover::OnStart() {
    using Self = AlertsLoadingPopover;
    // IsShowed is already true if something was shown before the start, and the animator is then
    // left alone.
    if (!IsShowed) _animator->SetEnabled(false);
    Messenger::AddListener(events::ShowGenericLoading, this, &Self::ShowGenericLoading);
    Messenger::AddListener(events::ShowWaitingMessage, this, &Self::ShowWaitingMessage);
    Messenger::AddListener(events::ShowMessage, this, &Self::ShowMessage);
    Messenger::AddListener(events::ShowConfirmationMessage, this, &Self::ShowConfirmationMessage);
    // Closing the loading counts as accepting, so it runs the accept callback if there is one. It
    // does nothing while the dialog is hidden.
    Messenger::AddListener(events::CloseLoading, this, &Self::Accept);
    Messenger::AddListener(events::ShowRestartApp, this, &Self::ShowRestartApp);
    Messenger::AddListener(events::ShowCheckTransactionPopUp, this, &Self::OnShowCheckTransactionPopUp);
    Messenger::AddListener(events::ShowDataConflict, this, &Self::ShowDataConflict);
    Messenger::AddListener(events::SaveNoticeRaised, this, &Self::ShowSaveNotices);
    // Those raised while no scene could show them, as at the start or during a change of scene.
    ShowSaveNotices();
}

void AlertsLoadingPopover::ShowSaveNotices() {
    // If the dialog is free, the first notice is shown and the rest queue behind it, as ShowNotice
    // then finds it taken.
    for (const SaveNotice& notice : SaveManager::Instance()->TakeNotices()) ShowNotice(notice);
}

void AlertsLoadingPopover::ShowNotice(const SaveNotice& notice) {
    // The message and callback stay empty; a filled Notice is what tells ShowNextMessage which
    // kind of entry this is.
    if (IsShowed && !IsWaiting) return messagesQueue.push_back({{}, nullptr, notice});
    const Ref<Localization> texts = Localization::Instance();
    std::string text = texts->Get(notice.key);
    for (std::size_t i = 0; i < notice.values.size(); ++i) {
        // The doubled braces are escapes, so for i = 0 the pattern is "{0}", for i = 1 "{1}". The
        // values are looked up as translation keys too.
        text = Strings::Replace(text, fmt::format("{{{}}}", i), texts->Get(notice.values[i]));
    }
    noticeTitle->text = texts->Get(notice.title);
    noticeText->text = text;
    noticeWhere->text = notice.where;
    ShowPanel(noticePanel);
    // Has to follow ShowPanel, which clears it.
    canBeClosed = true;
}

void AlertsLoadingPopover::OnFrame() {
    if (canBeClosed && BackPressedEvenUnderAlert()) Cancel();
}

void AlertsLoadingPopover::OnDisable() {
    Popover::OnDisable();
    // Waiting for the popover to be disabled lets the next message open it afresh, rather than
    // change its text while it is still closing.
    Schedule("ShowNextMessage", SECONDS_BETWEEN_MESSAGES);
}

// The frame of hiding still counts, so a dialog that asks can ignore the very key press that
// closed this one.
bool AlertsLoadingPopover::ClaimsBackKey() const { return IsShowed || _hiddenFrame == Time::FrameCount(); }

void AlertsLoadingPopover::ShowGenericLoading() {
    ShowPanel(genericLoading);
    // Lets the next message or notice replace the loading at once instead of queueing behind it.
    IsWaiting = true;
}

void AlertsLoadingPopover::ShowWaitingMessage(const std::string& message) { ShowText(message, {.waiting = true}); }

void AlertsLoadingPopover::ShowMessage(const std::string& message, const Action& callback) {
    if (IsShowed && !IsWaiting) return messagesQueue.push_back({message, callback});
    // One callback serves both answers, so it runs however the message is closed. An empty one
    // leaves the stored callbacks as they are.
    if (callback) onAcceptCallback = onCancelCallback = callback;
    const bool ok = message.starts_with(OK_MARK);
    if (const auto caption = acceptButton->GetInChildren<Localize>(Search::All)) caption->Translate(true);
    // "_okSaved" is shown as "Saved" with the OK button, while plain "Saved" gets the accept
    // button.
    ShowText(ok ? Strings::Replace(message, OK_MARK, "") : message, {.accept = !ok, .ok = ok});
}

void AlertsLoadingPopover::ShowConfirmationMessage(const std::string& message, const Action& acceptCallback,
                                                   const Action& cancelCallback) {
    if (acceptCallback) onAcceptCallback = acceptCallback;
    if (cancelCallback) onCancelCallback = cancelCallback;
    ShowText(message, {.accept = true, .close = true});
}

// With an empty footer there is no button and the back key does nothing. It does not count as
// waiting either, so later messages queue behind it.
void AlertsLoadingPopover::ShowRestartApp() { ShowText("Please, restart the game", {}); }

void AlertsLoadingPopover::ShowDataConflict(const VelmoraUser* localData, const VelmoraUser* cloudData,
                                            const std::function<void(bool)>& callback) {
    // The first callback is kept until SelectData uses it; a further conflict before then only
    // renews the figures. Both records are read right here and must not be null.
    if (!onDataConflictSolvedCallback) onDataConflictSolvedCallback = callback;
    ShowRecord(*localData, *localCoins, *localProgress);
    ShowRecord(*cloudData, *cloudCoins, *cloudProgress);
    ShowPanel(conflictPanel);
}

void AlertsLoadingPopover::SelectData(bool local) {
    // Emptied before the call, so a second press finds nothing to run, and the callback may itself
    // raise a new conflict.
    if (const auto callback = std::exchange(onDataConflictSolvedCallback, {})) callback(local);
}

void AlertsLoadingPopover::ShowText(const std::string& message, Footer footer) {
    infoText->text = message;
    acceptButton->SetActive(footer.accept);
    closeButton->SetActive(footer.close);
    okButton->SetActive(footer.ok);
    waitingImage->SetActive(footer.waiting);
    ShowPanel(messagePanel);
    // Set after ShowPanel, which would reset both flags. A waiting message has neither button and
    // so cannot be closed with the back key.
    canBeClosed = footer.accept || footer.ok;
    IsWaiting = footer.waiting;
}

// The flags are reset last, so each caller must set canBeClosed and IsWaiting after this returns.
// Show runs only when the dialog was hidden; otherwise just the panel changes.
void AlertsLoadingPopover::ShowPanel(Ref<SceneObject> panel) {
    for (const auto& each : {genericLoading, messagePanel, conflictPanel, noticePanel}) each->SetActive(each == panel);
    if (!IsShowed) Show();
    IsShowed = true;
    IsWaiting = canBeClosed = false;
}

void AlertsLoadingPopover::ShowNextMessage() {
    if (messagesQueue.empty()) return;
    // Taken out of the queue before it is shown. If something else has come up since the closing,
    // the entry is queued again, at the end.
    const MessageObject next = std::move(messagesQueue.front());
    messagesQueue.pop_front();
    if (next.Notice) return ShowNotice(*next.Notice);
    ShowMessage(next.Message, next.Callback);
}

// The callbacks are cleared before one runs, since it may well bring up the next message.
void AlertsLoadingPopover::Answer(Action callback, UISound sound) {
    // A second press while the dialog is already hidden must not run a callback again.
    if (!IsShowed) return;
    // The callback to run was passed by value, so clearing the members does not affect it.
    onAcceptCallback = onCancelCallback = nullptr;
    UIController::PopoverAction(
        std::nullopt, [this] { Hide(); }, sound);
    if (callback) callback();
}

void AlertsLoadingPopover::Hide() {
    canBeClosed = IsShowed = IsWaiting = false;
    _hiddenFrame = Time::FrameCount();
    Popover::Hide();
}

}  // namespace glint
