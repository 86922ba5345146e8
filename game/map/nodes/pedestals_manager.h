/// Keeps a pedestal, or the road block's gate, on every node ahead of the camera, and puts the markers on them.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class FacebookUser;
class LevelNode;

/// At `LOWEST` quality every node gets its pedestal at the start, and none is recycled. Otherwise a pedestal fades
/// out, with all that stands on it, as it nears the place where it is taken away at the bottom of the view.
class PedestalsManager final : public Component {
public:
    /// The player's marker hangs higher over a level that it is about to leave, and lower over one still to be won.
    static inline const Vec3 MARKER_LIFT{0, 0.17f, 0}, MARKER_DIP{0, -0.15f, 0};

    static inline Ref<PedestalsManager> instance;

    Template roadblockPedestalPrefab;

    static void Describe(TypeBuilder<PedestalsManager>& type);

    /// Takes the place of whatever stood on the node.
    void AddPedestal(Ref<LevelNode> node);
    void InstantiateAllPedestals();
    void UpdatePedestals();

    /// Nothing while the node has no pedestal: the markers of its `users` come with each one.
    void InstantiateUserIndicator(const FacebookUser& user, Ref<LevelNode> node);
    void DeleteUserIndicators(bool player, bool friends);

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<SceneObject> TakeFromPool(const Template& kind);
    void SetPedestalValues(Ref<LevelNode> node, Ref<SceneObject> pedestal);
    void RemovePedestal(Ref<LevelNode> node);
    /// Gives each pedestal the opacity of where it stands, as the camera is about to draw.
    void FadeNearPedestals();

    std::vector<Ref<LevelNode>> nodes;
    /// By template path. Those that are switched off are free.
    std::map<std::string, std::vector<Ref<SceneObject>>> pedestals;
};

}  // namespace glint
