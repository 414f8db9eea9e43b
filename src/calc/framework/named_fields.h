#pragma once
// A node that names some of the nodes it holds in its fields: where one class is created twice under it,
// the class name alone names no single node, the field's name does.

#include <QString>

class TFormNode;

class INamedFields {
public:
    virtual ~INamedFields() = default;
    // The node held in the field pName; none where the node names no such field.
    virtual TFormNode* FieldNamed(const QString& pName) const = 0;
};
