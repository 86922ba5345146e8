/// A scene object in the making, while a level file is being expanded.
#pragma once

#include <list>

#include "elements/levels/reading.h"

namespace glint::levels {

/// Only pieces are ever turned or scaled, so a place on the board becomes a local one by subtraction.
struct Node {
    Json keys;
    /// On the board, before anything moves.
    Vec2 position;
    /// What, on it or above it, keeps its pieces from standing still.
    enum class Carriage { None, Movement, Pivot } carriage = Carriage::None;
    std::list<Node> children = {};

    Node& Add(const std::string& name, Vec2 at) {
        return children.emplace_back(Node{Json{{"name", name}, {"position", ToJson(at - position)}}, at, carriage});
    }
    /// The fields of a component, which it gets if it has none of that type.
    Json& Component(const std::string& type) { return keys["components"].emplace(type, Json::object()).first.value(); }

    Json Write() const {
        Json object = keys;
        for (const Node& child : children) object["children"].push_back(child.Write());
        return object;
    }
};

}  // namespace glint::levels
