#pragma once
// Boxes of a branch by class (by number, or by name), answered from an index of the branch's form that lives
// as long as the shape of that form: calculations look boxes up by class dozens of times per pass, and a walk
// per look-up made whole settlements slow. A form is indexed when first asked; the root is walked until asked
// often. Which class sits where is shared by the forms of one shape (the many PIT-11 of a person), so a form
// of a known shape costs one walk that lists its nodes.

#include "calc/framework/class_ids.h"

#include <QList>
#include <QString>

class TFormNode;

// The first strict descendant of the class (depth first, in child order); nullptr when there is none.
TFormNode* FirstDescendantOfClass(TFormNode* pBranch, TClassId pClass);
TFormNode* FirstDescendantOfClass(TFormNode* pBranch, const QString& pClassName);
// The strict descendants of the class that lie inside no other of the class, in depth-first order.
QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, TClassId pClass);
QList<TFormNode*> TopmostDescendantsOfClass(TFormNode* pBranch, const QString& pClassName);
// Every strict descendant of the class, in depth-first order.
QList<TFormNode*> DescendantsOfClass(TFormNode* pBranch, TClassId pClass);
QList<TFormNode*> DescendantsOfClass(TFormNode* pBranch, const QString& pClassName);

// Where a section is looked for: anywhere inside the branch (depth first), or among its children only.
enum class TSectionAt { Descendant, Child };
// The first strict descendant of the box class inside the first section of the section class in the branch
// (the branch itself for no section; the section itself for no box); nullptr when either is missing. A pair
// of literals is resolved once per shape of the form.
TFormNode* SectionBoxOfClass(TFormNode* pBranch, TSectionAt pAt, TClassLiteral pSection, TClassLiteral pBox);
