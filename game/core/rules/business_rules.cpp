/*
 * Turns a condition text into plain truth words and lets the parser work out the answer. Each
 * braced test is replaced by the text of its own result, first for the built-in values and then
 * for the caller's integers, so that the parser needs to know nothing about the player. A
 * SyntaxError raised on the way ends in CheckCondition, which answers false.
 */
#include "core/rules/business_rules.h"

#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/player/save_manager.h"
#include "core/rules/boolean_logic_parser.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"

namespace glint {

using namespace BooleanLogicParser;

namespace {

// One row of the comparison table: the answer for a value below, equal to or above the number in
// the test.
struct Comparison {
    std::string_view symbol;
    bool whenLess, whenEqual, whenGreater;
};

/// The two-character symbols come first, as they contain the others.
constexpr Comparison COMPARISONS[] = {{"==", false, true, false}, {"!=", true, false, true}, {">=", false, true, true},
                                      {"<=", true, true, false},  {">", false, false, true}, {"<", true, false, false}};

// Whole minutes, as the division drops the rest: 119 seconds give 1. Without a stored "lifetime"
// the count runs from the base date itself.
int MinutesSinceFirstStart() {
    const std::int64_t now = AppConfig::Instance()->TotalSecondsFromBaseDate();
    return static_cast<int>((now - Preferences::GetInt("lifetime", 0)) / 60);
}

}  // namespace

GLINT_COMPONENT(BusinessRules);

bool BusinessRules::CheckCondition(const std::string& condition, const OrderedMap<std::string, int>& integers) const {
    const VelmoraUser& user = SaveManager::User();
    try {
        std::string text = Strings::Replace(Strings::Replace(condition, "||", "or"), "&&", "and");
        text = ReplaceIntConditions(text, "lifetime", MinutesSinceFirstStart());
        text = ReplaceIntConditions(text, "boots", Preferences::GetInt("boots", 1));
        text = ReplaceIntConditions(text, "currentLevel", user.MaxLevel());
        text = Strings::Replace(text, "{payer}", Strings::BoolText(user.IsPayer()));
        text = ReplaceIntConditions(text, "spentCoins", user.GetIntUserPref("spentCoins"));
        // The built-in tests are already replaced by now, so a caller's key such as "boots" cannot
        // override the built-in value.
        for (const auto& [key, value] : integers) text = ReplaceIntConditions(text, key, value);
        return Parser(Tokenizer(text).Tokenize()).Parse();
    } catch (const SyntaxError&) {
        return false;
    }
}

std::string BusinessRules::ReplaceIntConditions(std::string text, const std::string& key, int value) {
    // The search starts over after each replacement, and ends because each pass removes the test
    // it found.
    for (auto start = text.find("{" + key); start != std::string::npos; start = text.find("{" + key)) {
        const auto end = text.find('}', start);
        if (end == std::string::npos) throw SyntaxError("A test is not closed");
        const std::string test = text.substr(start, end - start + 1);
        text = Strings::Replace(text, test, Strings::BoolText(CompareIntElement(test, value)));
    }
    return text;
}

// For "{boots>=3}" and a value of 5, ">=" is found at 6, the number is the one character from 8 up
// to the brace, and 5 above 3 picks whenGreater, which is true.
bool BusinessRules::CompareIntElement(const std::string& test, int value) {
    for (const Comparison& comparison : COMPARISONS) {
        const auto at = test.find(comparison.symbol);
        if (at == std::string::npos) continue;
        const auto start = at + comparison.symbol.size();
        const auto number = Strings::ParseInt(test.substr(start, test.size() - 1 - start));
        if (!number) throw SyntaxError("A test has no whole number");
        if (value == *number) return comparison.whenEqual;
        return value < *number ? comparison.whenLess : comparison.whenGreater;
    }
    // A test without a comparison, such as "{boots}", counts as false but does not stop the rest
    // of the text from being evaluated.
    return false;
}

}  // namespace glint
