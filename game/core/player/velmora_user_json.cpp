/*
 * Turns a user record and its smaller progress record into JSON text and back. ToJson joins the
 * text by hand and, unless a complete save is asked for, adds the counters and times only where
 * they are marked dirty. FromJson fills a fresh record through Read and then clears the dirty
 * marks, so that values just loaded do not count as changes. A member that the text lacks leaves
 * the record's own value in place.
 */
#include <fmt/format.h>

#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "core/player/power_up_counters.h"
#include "core/player/velmora_user.h"

namespace glint {

using namespace JsonValues;

namespace {

// Case and surrounding blanks do not matter: the text " True " gives true, while "1" or "yes"
// throws.
bool ReadFlag(const Json& value) {
    const std::string text = Strings::LowerAscii(Strings::Trim(TextForm(value)));
    if (text != "true" && text != "false") throw Error("\"" + text + "\" is neither true nor false");
    return text == "true";
}

/// Clock readings may be written as numbers or as texts.
std::int64_t ReadTime(const Json& value) { return Strings::ParseLong(TextForm(value)).value_or(0); }

}  // namespace

// Joined by hand: the order of the members, and the blank after "ProgressPrefs", are part of the save format.
std::string VelmoraUser::ToJson(bool complete, bool includeProgress) const {
    // The preferences and transactions go in as they are, so they must already be JSON, while the
    // id and the name pass through Write. A doubled brace in the pattern stands for a single one.
    // The object stays open here and is closed by the last line of the method.
    std::string text = fmt::format(R"({{"FBUserID":{},"Name":{},"Score":{},"UserPrefs":{},"PendingTransactions":{})",
                                   Write(FBUserID), Write(Name), Score, UserPrefs(), PendingTransactions());
    // Each optional member brings its own leading comma, so the text stays valid whichever of them
    // are left out. If only the keys are dirty and stand at 3, a partial save gains just ,"Keys":3
    // from these calls.
    const auto add = [&](const char* key, const auto& value, bool dirty) {
        if (complete || dirty) text += fmt::format(R"(,"{}":{})", key, value);
    };
    add("Coins", Coins(), _coins.dirty);
    add("Lives", Lives(), _lives.dirty);
    add("Keys", Keys(), _keys.dirty);
    add("WaitTime", Write(_waitTime), _waitTimeDirty);
    for (const PowerUpCounter& counter : POWER_UP_COUNTERS)
        add(counter.name, PowerUps(counter.type), Counter(counter.type).dirty);
    add("WheelTime", WheelTime(), _wheelTimeDirty);
    if (includeProgress)
        text += fmt::format(R"(,"Progress":"{}","ProgressPrefs": {},"Stars":"{}")", Scores(), ProgressPrefs(), Stars());
    return text + fmt::format(R"(,"LastSave":{}}})", LastSave);
}

std::optional<VelmoraUser> VelmoraUser::FromJson(const std::string& text) {
    VelmoraUser user;
    try {
        user.Read(Parse(text));
    } catch (const std::runtime_error&) {
        // An error halfway drops the partly filled record, so the caller gets a whole record or
        // none.
        return std::nullopt;
    }
    user.CleanDirtyProperties();
    return user;
}

void VelmoraUser::Read(const Json& object) {
    if (const Json* id = Find(object, "FBUserID")) FBUserID = TextForm(*id);
    if (const Json* coins = Find(object, "Coins")) SetCoins(Int(*coins));
    if (const Json* lives = Find(object, "Lives")) _lives.value = Int(*lives);
    if (const Json* keys = Find(object, "Keys")) _keys.value = Int(*keys);
    // Kept as text, but passed through a number first, so an unreadable time becomes "0".
    if (const Json* time = Find(object, "WaitTime")) _waitTime = std::to_string(ReadTime(*time));
    for (const PowerUpCounter& counter : POWER_UP_COUNTERS)
        if (const Json* count = Find(object, counter.name)) Counter(counter.type).value = Int(*count);
    if (const Json* time = Find(object, "WheelTime")) _wheelTime = Strings::ParseInt(TextForm(*time)).value_or(0);
    // The setter takes text, so the parsed value is written out as JSON again.
    if (const Json* prefs = Find(object, "UserPrefs")) SetUserPrefs(Write(*prefs));
    if (const Json* ids = Find(object, "PendingTransactions")) SetPendingTransactions(Write(*ids));
    if (const Json* scores = Find(object, "Progress")) SetScores(String(*scores));
    if (const Json* prefs = Find(object, "ProgressPrefs")) SetProgressPrefs(Write(*prefs));
    if (const Json* stars = Find(object, "Stars")) SetStars(String(*stars));
    if (const Json* time = Find(object, "LastSave")) LastSave = Long(*time);
    if (const Json* isNew = Find(object, "NewUser")) IsNewUser = ReadFlag(*isNew);
}

std::optional<VelmoraUserProgress> VelmoraUserProgress::FromJson(const std::string& text) {
    const Json object = Parse(text);
    VelmoraUserProgress progress;
    try {
        if (const Json* id = Find(object, "FBUserID")) progress.FBUserID = TextForm(*id);
        if (const Json* scores = Find(object, "Progress")) progress.Progress = TextForm(*scores);
        if (const Json* prefs = Find(object, "ProgressPrefs")) progress.ProgressPrefs = Write(*prefs);
    } catch (const Error&) {
        return std::nullopt;
    }
    return progress;
}

std::string VelmoraUserProgress::ToJson() const {
    return fmt::format(R"({{"FBUserID":{},"Progress":{},"ProgressPrefs":{}}})", Write(FBUserID), Write(Progress),
                       ProgressPrefs);
}

}  // namespace glint
