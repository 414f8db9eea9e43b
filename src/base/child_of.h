#pragma once
// Children of an object by their C++ class. Qt's findChild and findChildren cast by the meta-object, and most
// of our widget classes declare none of their own: those calls would hand back any child of the nearest
// declared base (the first button for a speed button, the first widget for a label) cast to a class it is
// not.

#include <QList>
#include <QObject>
#include <QString>

template <class T>
QList<T*> ChildrenOf(const QObject* Parent, const QString& Name = QString(),
                     Qt::FindChildOptions Options = Qt::FindChildrenRecursively) {
    QList<T*> out;
    if (!Parent) return out;
    for (QObject* o : Parent->findChildren<QObject*>(Name, Options))
        if (auto* t = dynamic_cast<T*>(o)) out << t;
    return out;
}

template <class T>
T* ChildOf(const QObject* Parent, const QString& Name = QString(),
           Qt::FindChildOptions Options = Qt::FindChildrenRecursively) {
    if (!Parent) return nullptr;
    // The direct children first, as findChild looks.
    for (QObject* o : Parent->children())
        if (auto* t = dynamic_cast<T*>(o); t && (Name.isNull() || o->objectName() == Name)) return t;
    if (Options & Qt::FindChildrenRecursively)
        for (QObject* o : Parent->children())
            if (T* t = ChildOf<T>(o, Name, Options)) return t;
    return nullptr;
}
