#pragma once
// Helpers every test of the forms writes the same way: amounts in złoty and the texts of a box's messages.
// One copy, so the files of a test folder can be compiled together.

#include "calc/framework/calc_messages.h"
#include "base/currency.h"
#include "calc/framework/node_tree.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <ostream>

inline Currency Zl(double v) {
    return Currency::FromDouble(v);
}

inline QStringList Teksty(TFormNode* pNode) {
    QStringList l;
    for (int i = 0; pNode && i < pNode->ErrorCount(); ++i)
        l << pNode->GetErrors()->GetError(i)->GetText();
    return l;
}

inline bool MaTekst(TFormNode* pNode, const QString& pTekst) {
    return Teksty(pNode).contains(pTekst);
}

// A text written in the source as UTF-8.
inline QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// GoogleTest prints a text in quotes instead of its bytes.
inline void PrintTo(const QString& pText, std::ostream* pOut) {
    *pOut << '"' << pText.toStdString() << '"';
}

// A file of the given bytes in a temporary folder; its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}
