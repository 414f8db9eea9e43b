#pragma once
// Classes of the form model by number instead of by name: the rules look nodes up by class thousands of times
// per calculation, and comparing numbers costs nothing where building and comparing names did. A number
// stands for a name as ClassName() gives it (namespaces stripped), so classes of one name in two namespaces
// share it, as they share the name.

#include "calc/framework/class_literal.h"

#include <QString>

class TMainInterfacedObject;

using TClassId = int;

// The number of a class name: the same on every thread for the life of the process; a name no object has
// yet gets its number too.
TClassId ClassIdOfName(const QString& pName);
// The number of a class name written as a literal: remembered per thread by the text's address, so a rule's
// table of names costs no hashing of names per look-up.
TClassId ClassIdOfLiteral(TClassLiteral pName);
// The number of the object's class name.
TClassId ClassIdOf(const TMainInterfacedObject& pObject);
