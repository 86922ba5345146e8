#include <gmock/gmock.h>

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "tests/content/project_files.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using testing::IsEmpty;
using ContentTest = EngineTest;

/// Tracks that move nothing and events that nobody hears are silent in the game.
void ExpectAnimatorsFit(const SceneObject& root, const std::string& source) {
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Search::All)) {
        EXPECT_THAT(animator->Problems(), IsEmpty()) << source << ": " << animator->Address();
    }
}

TEST_F(ContentTest, EverySceneAndLevelLoadsWithItsReferencesSet) {
    for (const char* folder : {"scenes", "levels"}) {
        for (const std::string& name : Assets::List(folder, ".json")) {
            for (const Ref<SceneObject>& root : SceneBuilder::BuildScene(Scenes::Read(name))) {
                ExpectAnimatorsFit(*root, name);
                DestroyNow(root);
            }
            RunFrames();
        }
    }
}

TEST_F(ContentTest, EveryTemplateLoadsAndThoseUsedAloneAreComplete) {
    std::string usedInFiles;
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& name : Assets::List(folder, ".json"))
            usedInFiles += *Assets::Read(fmt::format("{}/{}.json", folder, name));
    }
    for (const std::string& path : Assets::List("templates", ".json")) {
        const Ref<SceneObject> prototype = Template::Load(path).Prototype();
        // One that other files build on may leave references and animated parts to them.
        if (usedInFiles.find("\"template\": \"" + path + '"') != std::string::npos) continue;
        EXPECT_THAT(SceneBuilder::UnsetFields(*prototype), IsEmpty()) << path;
        ExpectAnimatorsFit(*prototype, path);
    }
}

TEST_F(ContentTest, EveryAnimatorMaterialAndSoundLoads) {
    for (const std::string& path : Assets::List("animators", ".json")) Resources::Load<AnimatorController>(path);
    for (const std::string& path : Assets::List("materials", ".json")) Resources::Load<Material>(path);
    for (const std::string& path : Assets::List("sounds", ".ogg")) Resources::Load<AudioClip>(path);
}

/// Where the files of each kind of asset lie, and their ending. A name is the path below the folder, without it.
constexpr std::pair<const char*, const char*> KINDS[] = {
    {"art", ".svg"},        {"sounds", ".ogg"},  {"animators", ".json"}, {"templates", ".json"},
    {"materials", ".json"}, {"scenes", ".json"}, {"levels", ".json"},
};

/// What the pattern's first group holds, wherever the pattern matches.
std::set<std::string, std::less<>> Matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

/// The quoted texts of C++ code.
std::set<std::string, std::less<>> Literals(const std::string& code) {
    std::set<std::string, std::less<>> literals;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code.compare(at, 2, "//") == 0) {
            at = code.find('\n', at);
        } else if (code.compare(at, 2, "/*") == 0) {
            at = code.find("*/", at) + 1;
        } else if (code[at] == '\'') {
            at = code.find('\'', at + 1 + (code[at + 1] == '\\'));
        } else if (code[at] == '"') {
            std::string literal;
            for (++at; at < code.size() && code[at] != '"'; ++at) {
                if (code[at] == '\\') ++at;
                literal += code[at];
            }
            literals.insert(std::move(literal));
        }
    }
    return literals;
}

/// Of the kinds that have an asset of that name, the one that a data key names, or all when it names none.
bool KeyAllows(std::string_view key, std::string_view kind) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("sprite") != std::string::npos) return kind == "art";
    if (key == "template") return kind == "templates";
    if (key == "controller" || key == "extends") return kind == "animators";
    return true;
}

/// An asset is in use when code names it, a data file at the top names it, or an asset in use does.
TEST_F(ContentTest, EveryAssetIsInUse) {
    const std::filesystem::path data = ProjectFolder() / "data";
    std::map<std::string, std::set<std::string>, std::less<>> kindsOf;  // by name
    std::set<std::pair<std::string, std::string>> unused;               // kind and name
    for (const auto& [kind, ending] : KINDS) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(data / kind)) {
            if (file.path().extension() != ending) continue;
            std::string name = file.path().lexically_relative(data / kind).replace_extension().generic_string();
            kindsOf[name].insert(kind);
            unused.emplace(kind, std::move(name));
        }
    }

    std::set<std::string, std::less<>> code, named;  // the texts of code, and those of data in use
    std::vector<std::filesystem::path> toRead;
    const auto useAs = [&](const std::string& kind, const std::string& name) {
        if (unused.erase({kind, name}) && kind != "art" && kind != "sounds")
            toRead.push_back(data / kind / (name + ".json"));
    };
    const auto use = [&](const std::string& name, std::string_view key) {
        const auto kinds = kindsOf.find(name);
        if (kinds == kindsOf.end()) return;
        for (const std::string& kind : kinds->second) {
            if (KeyAllows(key, kind)) useAs(kind, name);
        }
    };
    std::function<void(const nlohmann::ordered_json&, std::string_view, bool)> walk;
    walk = [&](const nlohmann::ordered_json& value, std::string_view key, bool keysName) {
        if (value.is_string()) {
            use(value.get<std::string>(), key);
            named.insert(value.get<std::string>());
        }
        if (value.is_array()) {
            for (const auto& item : value) walk(item, key, keysName);
        }
        if (!value.is_object()) return;
        for (const auto& [member, item] : value.items()) {
            if (keysName) use(member, "");
            walk(item, member, keysName);
        }
    };

    for (const char* folder : {"game", "app", "engine"}) {
        for (const char* ending : {".cpp", ".h"}) code.merge(Literals(ReadAll(folder, ending)));
    }
    for (const std::string& literal : code) use(literal, "");
    for (const char* folder : {"game", "engine"}) {
        // The names of classes, which some code puts in a path: "Singleton/" + the component's name.
        const std::string header = ReadAll(folder, ".h");
        named.merge(Matches(header, R"re((?:class|struct) (\w+))re"));
    }
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        if (file.path().extension() == ".json")
            walk(nlohmann::ordered_json::parse(*Files::Read(file.path().string())), "", true);
    }
    // Code puts names together: a folder of its own before a name from data ("Popovers/" + the dialog's name), an
    // ending after one ("_summer"), or both.
    const auto composed = [&](std::string_view name) {
        const auto known = [&](std::string_view piece) { return code.contains(piece) || named.contains(piece); };
        // The code's part ends or begins at a separator.
        const auto front = [&](std::string_view piece) { return piece.ends_with('/') || piece.ends_with('_'); };
        const auto back = [&](std::string_view piece) { return piece.starts_with('/') || piece.starts_with('_'); };
        for (std::size_t cut = 1; cut < name.size(); ++cut) {
            const std::string_view head = name.substr(0, cut), tail = name.substr(cut);
            const bool fromCode = front(head) && code.contains(head);
            if ((fromCode && known(tail)) || (back(tail) && code.contains(tail) && known(head))) return true;
            for (std::size_t end = 1; fromCode && end < tail.size(); ++end) {
                const std::string_view ending = tail.substr(end);
                if (back(ending) && code.contains(ending) && known(tail.substr(0, end))) return true;
            }
        }
        return false;
    };
    for (std::size_t before = 0; before != unused.size();) {
        while (!toRead.empty()) {
            const std::filesystem::path file = toRead.back();
            toRead.pop_back();
            walk(nlohmann::ordered_json::parse(*Files::Read(file.string())), "", false);
        }
        before = unused.size();
        for (const auto& [kind, name] : std::set(unused)) {
            if (composed(name)) useAs(kind, name);
        }
    }
    for (const auto& [kind, name] : unused) ADD_FAILURE() << "nothing uses " << kind << "/" << name;
}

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
