/// Evaluates the configuration's condition texts, such as "{boots>=3} && !{payer}", against the player's state.
#pragma once

#include <string>

#include "core/containers/ordered_map.h"
#include "core/singleton.h"

namespace glint {

class BusinessRules final : public Singleton<BusinessRules> {
public:
    /// Tests may name "lifetime" (minutes), "boots", "currentLevel", "spentCoins" and the keys of `integers`.
    /// Any fault in the text gives false, silently.
    bool CheckCondition(const std::string& condition, const OrderedMap<std::string, int>& integers = {}) const;

private:
    static std::string ReplaceIntConditions(std::string text, const std::string& key, int value);
    static bool CompareIntElement(const std::string& test, int value);
};

}  // namespace glint
