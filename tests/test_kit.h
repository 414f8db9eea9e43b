#pragma once
// Helpers every test of the forms writes the same way: amounts in złoty, the recalculation of a settlement
// and the texts of a box's messages.
// One copy, so the files of a test folder can be compiled together.

#include "base/currency.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <ostream>

inline Currency Zl(double v) {
    return Currency::FromDouble(v);
}

// Recalculates the settlement the node belongs to; the check-all switches stay as they are.
inline void Przelicz(TFormNode* pNode) {
    pNode->GlobalSettings()->PerformCalculations();
}

// The same with the settlement's check-all switch set first (the switch of the whole tree).
inline void Przelicz(TFormNode* pNode, bool pSprawdzWszystko) {
    TGlobalSettings* g = pNode->GlobalSettings();
    if (g->CheckAllErrors() != pSprawdzWszystko) pNode->Root()->SetIsCheckAllErrors(pSprawdzWszystko);
    g->PerformCalculations();
}

// The same with that switch off: the findings of a set without every check, whatever a test (or the set's
// settings) switched on before.
inline void PrzeliczBezSprawdzaniaWszystkiego(TFormNode* pNode) {
    Przelicz(pNode, false);
}

// The same with only the settings' check-all switch set: the nodes keep the switch they had.
inline void PrzeliczPrzelacznikUstawien(TFormNode* pNode, bool pSprawdzWszystko) {
    pNode->GlobalSettings()->SetCheckAllErrors(pSprawdzWszystko);
    pNode->GlobalSettings()->PerformCalculations();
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

// GoogleTest prints an amount in złoty with its four decimals instead of its bytes.
inline void PrintTo(const Currency& pKwota, std::ostream* pOut) {
    *pOut << QString::number(pKwota.ToDouble(), 'f', 4).toStdString();
}

// A file of the given bytes in a temporary folder; its path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

namespace kit {
// A PESEL from its first ten digits and a NIP from its first nine, with the right check digit.
inline QString Pesel(const QString& pTen) {
    static const int w[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += w[i] * pTen[i].digitValue();
    return pTen + QString::number((10 - sum % 10) % 10);
}

inline QString Nip(const QString& pNine) {
    static const int w[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += pNine[i].digitValue() * w[i];
    return pNine + QString::number(sum % 11 % 10);
}
} // namespace kit
