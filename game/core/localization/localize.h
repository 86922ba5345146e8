/// Components that put a translation on their object's text. Their keys are looked up in lower case.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

/// Translates once, when it is first enabled.
class Localize : public Component {
public:
    std::string key;

    static void Describe(TypeBuilder<Localize>& type);

    void Translate(bool forceTranslation);
    /// Shows another key, without changing `key`.
    void TranslateKey(const std::string& manualKey);
    virtual std::string GetTranslation(const std::string& textKey) const;

protected:
    void OnEnable() override { Translate(false); }
    virtual void ShowTranslation() { TranslateKey(key); }

private:
    bool mTranslated = false;
};

/// Shows several translations with a delimiter between them.
class MultiKeysLocalize final : public Localize {
public:
    std::vector<std::string> keys;
    std::string delimiter;

    static void Describe(TypeBuilder<MultiKeysLocalize>& type);

private:
    void ShowTranslation() override;
};

/// Dresses up a translation: prefix and suffix first, then capitals, then colour.
class SpecialLocalize final : public Localize {
public:
    bool addPrefix = false;
    std::string prefix;
    bool addSufix = false;
    std::string sufix;
    bool capitalize = false;
    bool changeColor = false;
    /// Without "#".
    std::string colorrgbaInHex;

    static void Describe(TypeBuilder<SpecialLocalize>& type);

    std::string GetTranslation(const std::string& textKey) const override;
};

}  // namespace glint
