/*
 * Runs chains of form methods in which each result picks the next step, and holds helpers that
 * rules share: finding filled boxes, dividing a long text over two boxes and turning small values
 * into text. EAExecute keeps no state between calls. AddErrToFirstFilledField builds on
 * FindFirstFilledField, so the message lands on one box while its text names them all.
 */
#include "calc/framework/calc_records.h"

#include "base/comma_text.h"
#include "calc/framework/form_box.h"

#include <cmath>

void TFormNode::EAExecute(const std::vector<TCM>& CalcFuncs) {
    if (CalcFuncs.empty()) return;
    // current and chosen point into this copy, so it has to live as long as the loop.
    const std::vector<TCM> chain = CalcFuncs;
    const TCalcMethod* current = &chain.front().Parent;
    bool result = current->Call();
    while (true) {
        const TCM* chosen = nullptr;
        // The search restarts at the first record after each step, so a Default record listed
        // before a True or False one of the same method hides it. With A→B on True, A→D on False
        // and B→E, a false A runs D, and the chain ends there because D is nobody's Parent.
        for (const TCM& record : chain) {
            if (!record.Parent.SameCode(*current)) continue;
            if (record.CT == TCT::Default || (record.CT == TCT::True && result) ||
                (record.CT == TCT::False && !result)) {
                chosen = &record;
                break;
            }
        }
        if (!chosen) return;
        current = &chosen->Child;
        result = current->Call();
    }
}

TFormNode* FindFirstFilledField(const QList<QList<TFormNode*>>& pLists, QString& pNumbers) {
    pNumbers.clear();
    TFormNode* first = nullptr;
    QStringList numbers;
    for (const auto& list : pLists)
        for (TFormNode* node : list) {
            auto* box = AsPoleFormularza(node);
            if (!NiePuste(box)) continue;
            if (!first) first = box;
            const QString number = box->NumerPola();
            // Repeats are judged by the number text, so filled boxes 12, 12 and 15 give "12, 15".
            if (!numbers.contains(number)) numbers << number;
        }
    pNumbers = numbers.join(QStringLiteral(", "));
    return first;
}

void AddErrToFirstFilledField(const QList<QList<TFormNode*>>& pLists, const TUserMsg& pMsg) {
    QString numbers;
    if (TFormNode* box = FindFirstFilledField(pLists, numbers))
        box->AddErr(errHigh, pMsg, QVariantList{numbers});
}

QString SplitTextToTwoFields(const QString& Text, int MinWidth, TPoleFormularza* SecondField) {
    QString result = Text;
    const QString s = Text.trimmed();
    if (s.isEmpty()) return result;
    auto noSplit = [&] {
        if (SecondField) SecondField->SetEmpty(true);
        return Text;
    };
    // Text less than a tenth over the width stays whole: 21 characters at width 20 give 1.05.
    if (MinWidth <= 0 || double(s.size()) / MinWidth < 1.1) return noSplit();
    int half = static_cast<int>(std::nearbyint(s.size() / 2.0)); // ties to even
    if (half < MinWidth) half = MinWidth;

    const QChar commaStandIn(0x15B3);
    QString work = s;
    // Commas are hidden during the split and put back word by word, so that they stay attached to
    // their words.
    work.replace(u',', commaStandIn);
    QStringList words;
    for (QString w : CommaTextSplit(work, false)) {
        if (w.trimmed().isEmpty()) continue;
        words << w.replace(commaStandIn, u',');
    }
    QString line1, line2;
    bool secondStarted = false;
    for (int i = 0; i < words.size(); ++i) {
        if (secondStarted) {
            line2 += u' ' + words[i];
            continue;
        }
        const QString candidate = line1.isEmpty() ? words[i] : line1 + u' ' + words[i];
        bool stays = candidate.size() < half;
        // A word past the half still joins line one while that line stays shorter than the
        // remainder counted from this word. For "aaaa bbbb cccc dddd" half is 10: "aaaa bbbb" (9)
        // stays, but adding "cccc" makes 14 against a remainder of 9, so line two starts there.
        if (!stays) stays = candidate.size() < words.mid(i).join(u' ').size();
        if (stays) {
            line1 = candidate;
        } else {
            secondStarted = true;
            line2 = words[i];
        }
    }
    if (!secondStarted) return noSplit();
    if (SecondField) SecondField->SetAsVariant(line2);
    return line1;
}

QString KogoDaneToStr(TKogoDane pKogo) {
    switch (pKogo) {
    case kdPod:
        return QStringLiteral("kdPod");
    case kdMal:
        return QStringLiteral("kdMal");
    default:
        return QStringLiteral("kdUndef");
    }
}

// The match is exact and case-sensitive; other text, empty included, gives kdUndef.
TKogoDane StrToKogoDane(const QString& pText) {
    if (pText == QLatin1String("kdPod")) return kdPod;
    if (pText == QLatin1String("kdMal")) return kdMal;
    return kdUndef;
}

QString BoolToText(bool pValue) {
    return pValue ? QStringLiteral("true") : QStringLiteral("false");
}
