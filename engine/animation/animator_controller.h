/// The contents of an animator file, shared by every animator that plays it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/assets.h"

namespace glint {

class StateBehaviour;

/// States, parameters and properties refer to one another by their places in the lists; -1 is none.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        float initial = 0;
        bool trigger = false;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        std::optional<float> fade;
    };

    /// A state or a sub-machine. The layer itself is the outermost machine, number 0.
    struct State {
        std::string name;
        int parent = -1;
        std::vector<Transition> transitions;
        std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
        float fade = 0;

        std::shared_ptr<const AnimationClip> clip;  ///< None for a machine.
        float speed = 1;
        int weightParameter = -1;
        bool rest = false;

        std::vector<Transition> entry;
        int start = -1;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<int> channels;  ///< All that its clips drive.

        int Find(std::string_view state) const;
    };

    struct Property {
        std::string path;       ///< From the animator's object.
        std::string name;       ///< "position", "Image.color", "material._Glow"
        bool switches = false;  ///< A truth value or a sprite.
        bool usesRest = false;  ///< Some state poses it from its rest value.
    };

    /// Reads data/animators/<path>.json; none when there is no such file.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    static std::shared_ptr<AnimatorController> FromData(const Data& data);

    std::string source;  ///< The file, for messages.
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Property> properties;
    std::vector<SpritePtr> sprites;

    int FindParameter(std::string_view name) const;

    /// For content checks; each is sorted and has no repeats.
    std::vector<std::string> StateNames() const;
    std::vector<std::string> TriggerNames() const;
    std::vector<std::string> EventNames() const;
};

}  // namespace glint
