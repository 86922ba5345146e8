/// Code and the animators agree on the names of states, parameters and events.
#include <gmock/gmock.h>

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "tests/content/project_files.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using testing::IsEmpty;
using ContentTest = EngineTest;

/// A name that code gives an animator, or the pattern of one that it puts together.
struct NameInCode {
    std::string file, call;
    std::regex pattern;
    std::string text;
};

/// The state and parameter names in calls such as `animator->Play("Show")` or `SetTrigger(won ? "Win" : "Lose")`, by
/// the class whose method makes the call.
std::map<std::string, std::vector<NameInCode>> AnimatorNamesInCode() {
    const std::regex call(
        R"re(\b(Play|CrossFade|CrossFadeSeconds|HasState|IsName|IsIn|PlayState|ShowFlurriks|PassTutorialStep|Fidget|SetTrigger|ResetTrigger|Trigger|SetBool|SetInteger|SetFloat|GetBool|GetInteger|GetFloat)\()re");
    const std::regex literal(R"re("([^"]*)")re");
    // A definition begins a line, "void Chest::Open() {", and a class is declared as "class Chest : public ... {".
    const std::regex definition(R"re(\n[A-Za-z][\w:<>&*, ]*?\b(\w+)::~?\w+\(|\b(?:class|struct) (\w+)\b[^;(]*\{)re");
    std::map<std::string, std::vector<NameInCode>> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "game")) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".cpp" && ending != ".h") continue;
        const std::string code = '\n' + *Files::Read(entry.path().string());
        const std::string file = entry.path().lexically_relative(ProjectFolder()).generic_string();
        std::map<std::size_t, std::string> owners;  // by where their code begins
        for (auto match = std::sregex_iterator(code.begin(), code.end(), definition); match != std::sregex_iterator();
             ++match)
            owners[match->position()] = (*match)[1].matched ? (*match)[1] : (*match)[2];
        for (auto match = std::sregex_iterator(code.begin(), code.end(), call); match != std::sregex_iterator();
             ++match) {
            const auto owner = owners.upper_bound(match->position());
            if (owner == owners.begin()) continue;
            // The first argument, up to a comma or bracket at its own depth.
            const std::size_t begin = match->position() + match->length();
            std::size_t end = begin;
            for (int depth = 0; end < code.size() && (depth > 0 || (code[end] != ',' && code[end] != ')')); ++end) {
                if (code[end] == '"') end = code.find('"', end + 1);
                depth += (code[end] == '(') - (code[end] == ')');
            }
            std::string argument = code.substr(begin, end - begin);
            // A constant of the file, or one of a list of them: Play(STATES[hits]).
            std::smatch constant;
            if (std::regex_match(argument, constant, std::regex(R"re(([A-Z][A-Z0-9_]+)(\[.*\])?)re"))) {
                std::smatch definition;
                const std::regex defines("\\b" + constant[1].str() + R"re((?:\[\])?\s*=?\s*(\{[^}]*\}|"[^"]*"))re");
                if (std::regex_search(code, definition, defines)) argument = definition[1];
            }
            const bool joined =
                argument.find('+') != std::string::npos || argument.find("format(") != std::string::npos;
            for (auto piece = std::sregex_iterator(argument.begin(), argument.end(), literal);
                 piece != std::sregex_iterator(); ++piece) {
                const std::string text = (*piece)[1];
                if (text.starts_with('_')) break;  // a material's property
                std::string pattern;
                for (std::size_t at = 0; at < text.size(); ++at) {
                    if (text[at] == '{') {  // what fmt::format puts in
                        pattern += ".*";
                        at = text.find('}', at);
                    } else {
                        if (!std::isalnum(static_cast<unsigned char>(text[at]))) pattern += '\\';
                        pattern += text[at];
                    }
                }
                if (joined) pattern = ".*" + pattern + ".*";
                names[std::prev(owner)->second].push_back({file, (*match)[1], std::regex(pattern), text});
            }
        }
    }
    return names;
}

/// Calls whose animator our content leaves out on purpose.
const std::map<std::pair<std::string, std::string>, const char*> EXCUSED = {
    {{"Overlay", "Hide"}, "it hides dream effects below the overlay, which ours does not have"},
    {{"UndoEffects", "PowerUp"}, "its characterAnimator stays unset: Vessa plays her own Undo"},
    {{"ReplayKitButton", "Toggle"}, "its animator is optional, and ours has none"},
    {{"MapTestController", "CameraMoveTest"}, "a developer's tool that no scene holds"},
    {{"Overview", "OverviewShow"}, "no map of ours has an overview"},
    {{"Overview", "OverviewHide"}, "no map of ours has an overview"},
    {{"LandscapeTutorialsManager", "Intro_Shoot"}, "nothing calls CannonShotDummyBalls: our intro shows no dummy shot"},
};

/// The methods by which components of that type hear an animator's events.
void AddMethods(const TypeInfo& type, std::set<std::string, std::less<>>& into) {
    for (const TypeInfo* kind = &type; kind; kind = kind->base) {
        for (const auto& method : kind->methods) into.emplace(method->name);
    }
}

/// Every scene and level built, and every object in them and in the templates.
class AnimatorAgreementTest : public ContentTest {
protected:
    AnimatorAgreementTest() {
        for (const char* folder : {"scenes", "levels"}) {
            for (const std::string& name : Assets::List(folder, ".json"))
                std::ranges::copy(SceneBuilder::BuildScene(Scenes::Read(name)), std::back_inserter(scenes));
        }
        objects = scenes;
        for (const std::string& path : Assets::List("templates", ".json"))
            objects.push_back(Template::Load(path).Prototype());
        for (std::size_t next = 0; next < objects.size(); ++next)
            std::ranges::copy(objects[next]->Children(), std::back_inserter(objects));
    }
    ~AnimatorAgreementTest() override {
        for (const Ref<SceneObject>& root : scenes) DestroyNow(root);
    }

    /// Calls `found` with each component and each object that its fields reach: templates, objects, animators.
    template <class Found>
    void EachFieldTarget(const Component& component, const Found& found) const {
        for (const FieldView& field : component.Type().Fields(const_cast<Component*>(&component))) {
            const std::type_info& type = field.info->codec.type;
            if (type == typeid(Template)) {
                if (const auto& prefab = *static_cast<const Template*>(field.value)) found(*prefab.Prototype());
            } else if (type == typeid(std::vector<Template>)) {
                for (const Template& prefab : *static_cast<const std::vector<Template>*>(field.value))
                    if (prefab) found(*prefab.Prototype());
            } else if (type == typeid(Ref<SceneObject>)) {
                if (const auto& target = *static_cast<const Ref<SceneObject>*>(field.value)) found(*target);
            } else if (type == typeid(Ref<Animator>)) {
                if (const auto& target = *static_cast<const Ref<Animator>*>(field.value)) found(*target->Object());
            }
        }
    }

    /// The animator files that components of this type set at run time.
    static std::vector<Asset<AnimatorController>> ControllerFields(const Component& component) {
        std::vector<Asset<AnimatorController>> controllers;
        for (const FieldView& field : component.Type().Fields(const_cast<Component*>(&component))) {
            if (field.info->codec.type != typeid(Asset<AnimatorController>)) continue;
            if (const auto& controller = *static_cast<const Asset<AnimatorController>*>(field.value))
                controllers.push_back(controller);
        }
        return controllers;
    }

    std::vector<Ref<SceneObject>> scenes, objects;
};

/// Classes that make objects from templates whose names they put together, and the folder of those templates.
constexpr std::pair<const char*, const char*> MADE_BY_NAME[] = {
    {"LandscapeTutorialsManager", "OnDemand/Game/Tutorial/"},
};

/// Every state and parameter that code names is in an animator that objects of its class carry: on the object or
/// below it, or reachable through one of its fields, or the one whose state has it as a behaviour.
TEST_F(AnimatorAgreementTest, NamesInCodeAreInTheControllers) {
    std::map<std::string, std::set<std::shared_ptr<AnimatorController>>> carried;  // by class, and by its bases
    const auto carry = [&](const Component& component, const std::shared_ptr<AnimatorController>& controller) {
        for (const TypeInfo* type = &component.Type(); type; type = type->base) carried[type->name].insert(controller);
    };
    const auto carryBelow = [&](const Component& component, const SceneObject& object) {
        for (const Ref<Animator>& animator : object.GetAllInChildren<Animator>(Search::All)) {
            if (animator->Controller()) carry(component, animator->Controller());
        }
    };
    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<Component>& component : object->Components()) {
            carryBelow(*component, *object);
            EachFieldTarget(*component, [&](const SceneObject& target) { carryBelow(*component, target); });
            for (const auto& controller : ControllerFields(*component)) carry(*component, controller);
        }
    }
    for (const auto& [owner, prefix] : MADE_BY_NAME) {
        for (const std::string& path : Assets::List("templates", ".json")) {
            if (!path.starts_with(prefix)) continue;
            for (const Ref<Animator>& animator :
                 Template::Load(path).Prototype()->GetAllInChildren<Animator>(Search::All))
                if (animator->Controller()) carried[owner].insert(animator->Controller());
        }
    }
    for (const std::string& path : Assets::List("animators", ".json")) {
        const auto controller = Resources::Load<AnimatorController>(path);
        for (const auto& layer : controller->layers) {
            for (const auto& state : layer.states) {
                for (const auto& make : state.behaviours) {
                    const std::unique_ptr<StateBehaviour> behaviour = make();
                    const std::unique_ptr<char, decltype(&std::free)> name(
                        abi::__cxa_demangle(typeid(*behaviour).name(), nullptr, nullptr, nullptr), &std::free);
                    carried[std::string(name.get()).substr(std::string_view("glint::").size())].insert(controller);
                }
            }
        }
    }

    std::set<std::pair<std::string, std::string>> excused;
    for (const auto& [owner, names] : AnimatorNamesInCode()) {
        const auto controllers = carried.find(owner);
        for (const NameInCode& name : names) {
            const std::string call = fmt::format("{}(\"{}\")", name.call, name.text);
            if (EXCUSED.contains({owner, name.text})) {
                excused.emplace(owner, name.text);
            } else if (controllers == carried.end()) {
                ADD_FAILURE() << name.file << ": " << owner << " calls " << call
                              << ", but none of its objects has an animator";
            } else {
                const bool state =
                    !name.call.ends_with("Trigger") && !name.call.starts_with("Set") && !name.call.starts_with("Get");
                std::string sources;
                const bool known = std::ranges::any_of(controllers->second, [&](const auto& controller) {
                    sources += " " + controller->source;
                    std::vector<std::string> choices = controller->StateNames();
                    if (!state) {
                        choices.clear();
                        for (const auto& parameter : controller->parameters) choices.push_back(parameter.name);
                    }
                    return std::ranges::any_of(
                        choices, [&](const auto& choice) { return std::regex_match(choice, name.pattern); });
                });
                EXPECT_TRUE(known) << name.file << ": " << owner << " calls " << call
                                   << ", which none of its animators has:" << sources;
            }
        }
    }
    for (const auto& [call, why] : EXCUSED)
        EXPECT_TRUE(excused.contains(call)) << "no longer called: " << call.first << ", " << call.second;
}

/// Animators that code loads by a name it puts together, and the class of component whose animator plays them.
constexpr std::pair<const char*, const char*> LOADED_BY_NAME[] = {
    {"animators/OnDemand/Controllers/", "CharacterAnimationController"},
};

/// Each event that a clip sends is a method of a component on an object that plays the clip. An animator file that
/// only others extend is checked through them.
TEST_F(AnimatorAgreementTest, EveryEventHasAReceiver) {
    std::map<std::string, std::set<std::string, std::less<>>> receivers;  // by animator file
    std::map<std::string, std::set<std::string, std::less<>>> byClass;    // the methods on objects with that class
    for (const Ref<SceneObject>& object : objects) {
        std::set<std::string, std::less<>> methods;
        for (const Ref<Component>& component : object->Components()) AddMethods(component->Type(), methods);
        for (const Ref<Component>& component : object->Components()) {
            for (const TypeInfo* type = &component->Type(); type; type = type->base)
                byClass[type->name].insert(methods.begin(), methods.end());
            if (const Ref<Animator> animator = component.As<Animator>(); animator && animator->Controller())
                receivers[animator->Controller()->source].insert(methods.begin(), methods.end());
            // One that it sets at run time plays on its own object or on what it makes of its templates.
            for (const auto& controller : ControllerFields(*component)) {
                auto& heard = receivers[controller->source];
                heard.insert(methods.begin(), methods.end());
                EachFieldTarget(*component, [&](const SceneObject& target) {
                    for (const Ref<Component>& other : target.Components()) AddMethods(other->Type(), heard);
                });
            }
        }
    }
    std::set<std::string> extended;
    for (const std::string& path : Assets::List("animators", ".json")) {
        if (const auto base = Data::Load("animators/" + path + ".json").Find("extends"))
            extended.insert("animators/" + base->Text() + ".json");
    }
    for (const std::string& path : Assets::List("animators", ".json")) {
        const auto controller = Resources::Load<AnimatorController>(path);
        for (const auto& [prefix, owner] : LOADED_BY_NAME) {
            if (controller->source.starts_with(prefix)) receivers[controller->source].merge(std::set(byClass[owner]));
        }
        const auto heard = receivers.find(controller->source);
        if (heard == receivers.end()) {
            EXPECT_TRUE(extended.contains(controller->source)) << controller->source << ": nothing plays it";
            continue;
        }
        for (const std::string& event : controller->EventNames()) {
            EXPECT_TRUE(heard->second.contains(event))
                << controller->source << " sends " << event << ", which no component on an object that plays it has";
        }
    }
}

}  // namespace
}  // namespace glint
