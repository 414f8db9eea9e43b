#pragma once
// Boxes of a branch by class name, answered from an index of the branch that lives as long as the shape of
// the tree: calculations look boxes up by class dozens of times per pass, and a walk per look-up made whole
// settlements slow. A branch asked once in a shape is walked; asked again, it is indexed.

#include <QList>
#include <QString>

class TFormNode;

// The first strict descendant of the class (depth first, in child order); nullptr when there is none.
TFormNode* FirstDescendantOfClass(TFormNode* pBranch, const QString& pClassName);
// The strict descendants of the class that lie inside no other of the class, in depth-first order.
QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, const QString& pClassName);
