/*
 * Writes a special offer to the preferences as one line of text, reads it back, and tracks the
 * current offer. The record lies under the offer's own id and CURRENT_KEY holds that id, with a
 * copy in memory for the run. SaveToPlayerPrefs, the Field enum and ReadRecord share one field
 * order and must change together. A record that cannot be read is deleted instead of being
 * returned in part.
 */
#include "core/config/special_offer.h"

#include <fmt/format.h>

#include "core/config/store_records.h"
#include "core/helpers/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// Preference names that an offer id may not take. A new preference of the game belongs here, or an
// offer with that id could overwrite it.
constexpr const char* GAME_KEYS[] = {"ActualSegment",
                                     "boots",
                                     "configHash",
                                     "CurrentSpecialOffer",
                                     "infinite_lives_expiration",
                                     "LastLevelWon",
                                     "LastQualityBenchmark",
                                     "levelsHash",
                                     "LevelZeroCompleted",
                                     "lifetime",
                                     "localizationVersion",
                                     "Logout",
                                     "MusicOff",
                                     "PauseTimestamp",
                                     "PurchasedSpecialOffers",
                                     "QualityBenchmarkCount",
                                     "SoundFxOff",
                                     "TimeWithoutSpecialOffers",
                                     "UserId"};
// An id that starts with one of these is refused, such as "Tries_12".
constexpr const char* GAME_KEY_PREFIXES[] = {"levelsVersion_", "testAB_", "Tries_"};

/// The places in a stored record, whose fields are separated by "-".
enum Field {
    // The values are indexes into the split record, from 0 to 11, so FIELD_COUNT is 12.
    PRIORITY,
    INAPP,
    NAME,
    PRICE,
    DISCOUNT,
    START,
    DURATION,
    REPETITIONS,
    OFFSET,
    END_OFFSET,
    CONDITIONS,
    ELEMENTS,
    FIELD_COUNT
};

struct CurrentOffer {
    std::optional<SpecialOffer> offer;
};

std::string SpanField(const std::optional<TimeSpan>& span) { return span ? FormatTimeSpan(*span) : ""; }

/// Raises `std::bad_optional_access` for a field that does not parse.
SpecialOffer ReadRecord(const std::string& id, const std::vector<std::string>& fields) {
    // An empty field is a span that was not set, while a malformed one throws.
    const auto span = [&](Field field) {
        return fields[field].empty() ? std::nullopt : std::optional(ParseTimeSpan(fields[field]).value());
    };
    SpecialOffer offer;
    offer.id = id;
    offer.priority = Strings::ParseInt(fields[PRIORITY]).value();
    offer.inapp = fields[INAPP];
    offer.name = fields[NAME];
    offer.price = Strings::ParseFloat(fields[PRICE]).value();
    offer.discount = fields[DISCOUNT];
    if (!fields[START].empty()) offer.initTime = ParseDateTime(fields[START], STORED_DATE_SEPARATOR).value();
    offer.duration = span(DURATION);
    offer.repetitions = Strings::ParseInt(fields[REPETITIONS]).value();
    offer.offset = span(OFFSET);
    offer.endOffset = span(END_OFFSET);
    offer.conditions = fields[CONDITIONS];
    // Pairs are written as "Coins;100;", which splits into "Coins", "100" and an empty piece;
    // testing i + 1 stops the loop before that last piece.
    const auto pairs = Strings::Split(fields[ELEMENTS], ';');
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (!pairs[i].empty())
            offer.elements[EnumFromName<SpecialOfferElements>(pairs[i]).value()] =
                Strings::ParseInt(pairs[i + 1]).value();
    return offer;
}

}  // namespace

std::string GrantName(SpecialOfferElements element) {
    // The configuration and the player record spell this one differently.
    if (element == SpecialOfferElements::FireballPowerups) return "FireballPowerUps";
    return std::string(EnumName(element));
}

std::string SpecialOffer::formattedPrice() const { return FormatPrice(price); }

std::string SpecialOffer::ToString() const {
    // Missing values get words or a zero span in their place, so this text cannot stand in for the
    // stored record.
    std::string text = fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {} {} {} {{", id, priority, inapp, name, price, formattedPrice(), discount,
        initTime ? FormatDateTime(*initTime) : "no_initTime", duration ? FormatTimeSpan(*duration) : "infinite",
        repetitions, FormatTimeSpan(offset.value_or(TimeSpan{})), FormatTimeSpan(endOffset.value_or(TimeSpan{})),
        conditions.empty() ? "no_conditions" : conditions);
    for (const auto& [element, quantity] : elements) text += fmt::format(" {} {}", EnumName(element), quantity);
    return text + " }";
}

bool SpecialOffer::IsUsableId(const std::string& id) {
    return !id.empty() && !std::ranges::count(GAME_KEYS, id) &&
           std::ranges::none_of(GAME_KEY_PREFIXES, [&](const char* prefix) { return id.starts_with(prefix); });
}

// The id is not checked here, so it must already have passed IsUsableId.
void SpecialOffer::SaveToPlayerPrefs() const {
    // Eleven fields each end in "-" and the elements follow, which splits into the 12 fields that
    // loading expects. The configuration's date form contains "-", so dates are written with
    // STORED_DATE_SEPARATOR.
    std::string record =
        fmt::format("{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-{}-", priority, inapp, name, price, discount,
                    initTime ? FormatDateTime(*initTime, STORED_DATE_SEPARATOR) : "", SpanField(duration), repetitions,
                    SpanField(offset), SpanField(endOffset), conditions);
    for (const auto& [element, quantity] : elements) record += fmt::format("{};{};", EnumName(element), quantity);
    Preferences::SetString(id, record);
}

std::optional<SpecialOffer> SpecialOffer::LoadFromPlayerPrefs(const std::string& idToLoad) {
    if (!Preferences::HasKey(idToLoad)) return std::nullopt;
    const auto fields = Strings::Split(Preferences::GetString(idToLoad, ""), '-');
    try {
        // ReadRecord indexes without bounds checks, so the count is tested first. A wrong count
        // and a failed parse both fall through to the deletion.
        if (fields.size() == FIELD_COUNT) return ReadRecord(idToLoad, fields);
    } catch (const std::bad_optional_access&) {
    }
    DeleteCurrentSpecialOffer(idToLoad);
    return std::nullopt;
}

std::optional<SpecialOffer>& SpecialOffer::currentSpecialOffer() { return World::Service<CurrentOffer>().offer; }

void SpecialOffer::SaveCurrentSpecialOffer(const SpecialOffer& offer) {
    Preferences::SetString(CURRENT_KEY, offer.id);
    offer.SaveToPlayerPrefs();
    currentSpecialOffer() = offer;
}

void SpecialOffer::DeleteCurrentSpecialOffer(const std::string& id) {
    Preferences::DeleteKey(CURRENT_KEY);
    // An id that names one of the game's own preferences must not delete it, but the current
    // marker is cleared anyway.
    if (IsUsableId(id)) {
        Preferences::DeleteKey(id);
        Preferences::DeleteKey(id + "InitTime");
    }
    // The reset comes last because id may refer to the current offer's own id, which the reset
    // destroys.
    currentSpecialOffer().reset();
}

}  // namespace glint
