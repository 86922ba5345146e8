/*
 * Keeps the changeable parts of the player record together with a note of which ones changed.
 * Setters store a value and mark its part dirty; those marks then decide what is replayed on
 * another record or written out as changes. Coins travel as a difference rather than a total, so
 * that changes made elsewhere are kept. CleanDirtyMobileProperties clears the marks and so begins
 * a new round of tracking.
 */
#include "core/player/mobile_user.h"

#include <fmt/ranges.h>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "engine/host/log.h"

namespace glint {

MobileUser::MobileUser() : _coins{AppConfig::Instance()->Defaults.DefaultCoins} {}

void MobileUser::SetCoins(int coins) {
    if (coins == Coins()) return;
    if (coins < Coins())
        SetIntUserPref("spentCoins", WrappingAdd(GetIntUserPref("spentCoins"), std::int64_t{Coins()} - coins));
    _coins.Store(coins);
    // Sent after the store, so that listeners read the new total.
    Messenger::Broadcast(events::CoinsUpdated);
}

void MobileUser::SetWheelTime(int time) {
    // Compares with the stored number, not with WheelTime(), so setting 1 on a record that still
    // holds 0 counts as a change.
    if (time == _wheelTime) return;
    _wheelTime = time;
    _wheelTimeDirty = true;
}

void MobileUser::SetUserPrefs(const std::string& json) {
    if (json == UserPrefs()) return;
    _userPrefs.FromJson(json);
    _userPrefs.dirty = true;
}

void MobileUser::SetProgressPrefs(const std::string& json) {
    if (!_progressPrefs.FromJson(json)) Log::Error("ProgressPrefsDict was null!! What happened?! " + json);
}

std::string MobileUser::PendingTransactions() const { return JsonValues::Write(_pendingTransactions); }

void MobileUser::SetPendingTransactions(const std::string& json) {
    // The list is emptied before parsing, so a text that is not a JSON array leaves no pending
    // ids. The dirty flag is not touched.
    _pendingTransactions.clear();
    const Json ids = JsonValues::Parse(json);
    if (!ids.is_array()) return;
    for (const Json& id : ids) _pendingTransactions.push_back(JsonValues::TextForm(id));
}

void MobileUser::AddPendingTransaction(const std::string& requestId) {
    // Ids are not checked for repeats; one added twice needs two removals, as each removal erases
    // a single entry.
    _pendingTransactions.push_back(requestId);
    _pendingTransactionsDirty = true;
}

bool MobileUser::RemovePendingTransaction(const std::string& requestId, bool consumed) {
    Log::Info("RemovePendingTransaction: " + requestId);
    // Before the removal: the id may be a reference into the pending list.
    if (consumed) ConsumedTransactionsList.push_back(requestId);
    const auto pending = std::ranges::find(_pendingTransactions, requestId);
    const bool removed = pending != _pendingTransactions.end();
    if (removed) _pendingTransactions.erase(pending);
    // Combined with "or", so that a removal that finds nothing cannot clear an earlier change.
    _pendingTransactionsDirty |= removed;
    Log::Info(std::string("Removed: ") + Strings::BoolText(removed));
    return removed;
}

bool MobileUser::IsDirty() const {
    return _coins.dirty || _wheelTimeDirty || _progressDirty || _starsDirty || _progressPrefs.dirty ||
           _userPrefs.dirty || _pendingTransactionsDirty;
}

void MobileUser::CleanDirtyMobileProperties() {
    _coins.Clean();
    _wheelTimeDirty = _progressDirty = _starsDirty = _pendingTransactionsDirty = false;
    _progressPrefs.dirty = _userPrefs.dirty = false;
}

MobileUser& MobileUser::ModifyDirtyMobileProperties(MobileUser& remoteUser) {
    // Cleared first, so that the other record ends up with marks only for what is replayed below.
    remoteUser.CleanDirtyMobileProperties();
    // A remote total of 500 and a local difference of -30 give 470. This must stay ahead of
    // SetUserPrefs: a decrease raises the remote "spentCoins", and the local preferences then
    // replace that count. The other way round, the same coins would be counted twice.
    if (_coins.dirty) remoteUser.SetCoins(WrappingAdd(remoteUser.Coins(), _coins.difference));
    if (_wheelTimeDirty) remoteUser.SetWheelTime(WheelTime());
    // Merges both ways, so this record changes too. With a pending here, a, b and c there, and c
    // consumed, both end with a and b. An id that was removed without being consumed returns if
    // the other record still has it.
    for (const std::string& id : remoteUser._pendingTransactions)
        if (!std::ranges::count(_pendingTransactions, id) && !std::ranges::count(ConsumedTransactionsList, id))
            _pendingTransactions.push_back(id);
    remoteUser._pendingTransactions = _pendingTransactions;
    if (_userPrefs.dirty) remoteUser.SetUserPrefs(UserPrefs());
    return remoteUser;
}

std::string MobileUser::GetModifiedPropertiesToSaveUser() const {
    std::vector<std::string> changes;
    // The value goes in unquoted, so callers must pass finished JSON. That is why the wheel time
    // and the stars go through JsonValues::Write first, while the tables are JSON already.
    const auto add = [&](bool dirty, const char* key, const std::string& json) {
        if (dirty) changes.push_back(fmt::format(R"({{"Key":"{}","Value":{}}})", key, json));
    };
    // Writes the difference, not the total: a difference of -30 gives {"Key":"Coins","Value":-30}.
    add(_coins.dirty, "Coins", std::to_string(_coins.difference));
    add(_wheelTimeDirty, "WheelTime", JsonValues::Write(std::to_string(WheelTime())));
    add(_userPrefs.dirty, "UserPrefs", UserPrefs());
    add(_pendingTransactionsDirty, "PendingTransactions", PendingTransactions());
    add(_progressPrefs.dirty, "ProgressPrefs", ProgressPrefs());
    add(_starsDirty, "Stars", JsonValues::Write(Stars()));
    // The list has no enclosing brackets, and is empty when nothing changed.
    return fmt::format("{}", fmt::join(changes, ","));
}

}  // namespace glint
