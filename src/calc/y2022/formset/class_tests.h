#pragma once
// Class tests by class name, descendants included: the forms of the year are built in other libraries
// and are known here by name only. A class whose descendants must pass its test answers for them.

#include <QString>

class TFormNode;

class IKlasaFormularza {
public:
    virtual ~IKlasaFormularza() = default;
    // True for the node's own class name and for the names of the ancestors it stands for.
    virtual bool JestKlasy(const QString& pNazwaKlasy) const = 0;
};

// The node's class name, or the names it answers for through IKlasaFormularza.
bool JestKlasy(const TFormNode* pNode, const QString& pNazwaKlasy);
