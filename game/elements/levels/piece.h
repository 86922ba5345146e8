/// One piece of a level being expanded: its object, and what the file asks of it beyond its kind and place.
#pragma once

#include <functional>

#include "elements/levels/node.h"
#include "elements/levels/row.h"

namespace glint::levels {

class Piece {
public:
    /// Gives the object name of the piece that a file's "@name" means; throws when there is none.
    using NameFinder = std::function<std::string(const std::string& name, const Data& place)>;

    /// `serial` makes its object's name unique; `ordinal` counts the pieces of its entry before it.
    Piece(const Data& entry, const Frame& frame, Form form, const Slot& slot, Node& parent, int serial, int ordinal);

    Node& Object() const { return *_node; }
    std::string ObjectName() const { return _node->keys["name"]; }
    bool IsNamed(const std::string& name) const;

    /// Puts it in that slot of its parent's spline.
    void Thread(int slot);
    /// Sets the fields of the entry's "with" and "each".
    void ApplyFields(const NameFinder& find);

private:
    void Pose(const Kind& kind, const Frame& frame, Form form, const Slot& slot);
    void AddSnow();
    void AddCandidate(const std::string& type, Form form);
    void SetField(const std::string& field, const Data& value, const NameFinder& find);
    Json& ElementFields();

    Data _entry;
    int _ordinal;
    Template _template;
    Node* _node;
    std::vector<const TypeInfo*> _candidates;
};

}  // namespace glint::levels
