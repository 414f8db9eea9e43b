#pragma once
// Rule chains (C / TCM records walked by TFormNode::EAExecute) and routines many rules share.
//
//   EAExecute({C(this, &TMyForm::A, &TMyForm::B, TCT::True),
//              C(this, &TMyForm::A, &TMyForm::D, TCT::False),
//              C(this, &TMyForm::B, &TMyForm::E)});
// After a method runs, the first record listed for it whose condition matches its result decides what runs
// next. Methods are told apart by their code alone; a procedure (void) step counts as True.

#include "calc/framework/calc_types.h"
#include "calc/framework/node_tree.h"

#include <QList>
#include <array>
#include <cstring>
#include <functional>

enum class TCT : uint8_t { Default, True, False };

struct TCalcMethod {
    std::array<unsigned char, 2 * sizeof(void*)> Code{}; // identity of the method, object not included
    std::function<bool()> Call;
    bool SameCode(const TCalcMethod& o) const { return Code == o.Code; }
};

template <class O, class M> TCalcMethod CalcMethod(O* pObject, M pMethod) {
    static_assert(sizeof(M) <= 2 * sizeof(void*), "method pointer too large");
    TCalcMethod m;
    std::memcpy(m.Code.data(), &pMethod, sizeof(M));
    m.Call = [pObject, pMethod]() -> bool {
        if constexpr (std::is_same_v<decltype((pObject->*pMethod)()), void>) {
            (pObject->*pMethod)();
            return true;
        } else {
            return static_cast<bool>((pObject->*pMethod)());
        }
    };
    return m;
}

struct TCM {
    TCalcMethod Parent;
    TCalcMethod Child;
    TCT CT = TCT::Default;
};

template <class O, class P, class Q> TCM C(O* pObject, P Parent, Q Child, TCT CT = TCT::Default) {
    return TCM{CalcMethod(pObject, Parent), CalcMethod(pObject, Child), CT};
}
inline TCM C(TCalcMethod Parent, TCalcMethod Child, TCT CT = TCT::Default) {
    return TCM{std::move(Parent), std::move(Child), CT};
}

// The first filled box of the lists (entries that are no boxes are ignored); pNumbers receives the box
// numbers of every filled box once, separated by ", ".
TFormNode* FindFirstFilledField(const QList<QList<TFormNode*>>& pLists, QString& pNumbers);
// Gives the first filled box the message (errHigh) with %s replaced by the numbers of all filled boxes.
void AddErrToFirstFilledField(const QList<QList<TFormNode*>>& pLists, const TUserMsg& pMsg);
// Splits a long text over two lines at a word boundary near the middle: returns the first line and puts
// the second into SecondField (emptied when there is no split).
QString SplitTextToTwoFields(const QString& Text, int MinWidth, TPoleFormularza* SecondField);

QString KogoDaneToStr(TKogoDane pKogo);
TKogoDane StrToKogoDane(const QString& pText);
QString BoolToText(bool pValue);
