/*
 * Puts translated text on the TextBlock of the component's own object. Enabling leads through
 * Translate to ShowTranslation, which writes the label with what GetTranslation returns. The two
 * derived components each replace one of those steps: one joins several keys, the other decorates
 * the single text. All of them get their words from the shared Localization.
 */
#include "core/localization/localize.h"

#include <fmt/ranges.h>

#include "core/localization/localization.h"
#include "engine/render/text/text_block.h"
#include "engine/render/text/unicode.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Localize::Describe(TypeBuilder<Localize>& type) {
    type.Field("key", &Localize::key)
        .Method("Translate", &Localize::Translate)
        .Method("TranslateKey", &Localize::TranslateKey);
}
GLINT_COMPONENT(Localize);

void Localize::Translate(bool forceTranslation) {
    // The exchange stands first so that a forced call also sets the flag. After Translate(true), a
    // first enabling does not translate again.
    if (!std::exchange(mTranslated, true) || forceTranslation) ShowTranslation();
}

void Localize::TranslateKey(const std::string& manualKey) {
    const Ref<TextBlock> label = Get<TextBlock>();
    // Without a label or a key, the text already shown stays.
    if (label && !manualKey.empty()) label->text = GetTranslation(manualKey);
}

std::string Localize::GetTranslation(const std::string& textKey) const {
    // The dictionary keeps keys as the table spells them, so only rows with lower-case keys are
    // found from here: "Play" looks up "play".
    return Localization::Instance()->Get(ToLowerCase(textKey));
}

void MultiKeysLocalize::Describe(TypeBuilder<MultiKeysLocalize>& type) {
    type.Extends<Localize>().Field("keys", &MultiKeysLocalize::keys).Field("delimiter", &MultiKeysLocalize::delimiter);
}
GLINT_COMPONENT(MultiKeysLocalize);

void MultiKeysLocalize::ShowTranslation() {
    const Ref<TextBlock> label = Get<TextBlock>();
    // `key` plays no part here; an empty list leaves the label as it is.
    if (!label || keys.empty()) return;
    std::vector<std::string> texts;
    for (const std::string& textKey : keys) texts.push_back(GetTranslation(textKey));
    // The texts are arguments and not part of the format string, so braces in a translation stay
    // plain characters. A missing key adds its "ERROR" text between the delimiters.
    label->text = fmt::format("{}", fmt::join(texts, delimiter));
}

void SpecialLocalize::Describe(TypeBuilder<SpecialLocalize>& type) {
    type.Extends<Localize>()
        .Field("addPrefix", &SpecialLocalize::addPrefix)
        .Field("prefix", &SpecialLocalize::prefix)
        .Field("addSufix", &SpecialLocalize::addSufix)
        .Field("sufix", &SpecialLocalize::sufix)
        .Field("capitalize", &SpecialLocalize::capitalize)
        .Field("changeColor", &SpecialLocalize::changeColor)
        .Field("colorrgbaInHex", &SpecialLocalize::colorrgbaInHex);
}
GLINT_COMPONENT(SpecialLocalize);

std::string SpecialLocalize::GetTranslation(const std::string& textKey) const {
    // The base class is named because a plain call would come back to this override. The
    // parentheses are needed too, as "+" binds more tightly than "?:".
    std::string text = (addPrefix ? prefix : "") + Localize::GetTranslation(textKey) + (addSufix ? sufix : "");
    // Done before the colour tag is added, so the tag keeps its case while prefix and suffix are
    // capitalised too: "+", "coins" and "!" give "+COINS!".
    if (capitalize) text = ToUpperCase(text);
    if (!changeColor) return text;
    // The label has to read tags as markup before the text below reaches it. Nothing here turns
    // this off again.
    if (const Ref<TextBlock> label = Get<TextBlock>()) label->richText = true;
    return "<color=#" + colorrgbaInHex + ">" + text + "</color>";
}

}  // namespace glint
