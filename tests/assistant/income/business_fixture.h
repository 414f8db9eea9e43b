/*
 * Gives the business tests short paths from a run to what they check: from the root to a return's
 * holder, from there to its annexes of one person, and on to a box's text. Other helpers reach the
 * topics' items and turn JSON numbers and answer fields into plain doubles. The recording dialogs
 * stand in for the user, answering from preset fields and keeping the texts in the order shown.
 */
#pragma once
// The income fixture with the business topics: the PIT/B, PIT/ZG and PIT/DS annexes of a person under a
// return, the PIT-36L, and dialogs that record what was asked.

#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/income/dzialy_produkcji_rolnej.h"
#include "assistant/income/nierejestrowana.h"
#include "assistant/income/podatek_zagranica.h"
#include "assistant/income/przetworstwo.h"
#include "assistant/income/zaliczki_pit36l.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "income_fixture.h"

namespace business_fixture {
using Ex2022::uPIT36L::TPIT36L;
using namespace income_fixture;

// The scale return of a person's column (the taxpayer's in a joint settlement) and the person's PIT-36L.
inline THolder* SkalaHolder(TRun& pRun, TKogoDane pZeznanie = kdPod) {
    return pRun.Root->Holder()->PITSkala(pZeznanie);
}
inline THolder* LinHolder(TRun& pRun, TKogoDane pKogo = kdPod) {
    // The false argument makes this a lookup: with no PIT-36L present the result is null, and
    // tests use that to prove a return is absent.
    return pRun.Root->Holder()->FHolder(THolderClass::THPIT36L, pKogo, false, 0, rp_Default);
}
inline TPIT36L* Lin(TRun& pRun, TKogoDane pKogo = kdPod) {
    THolder* h = LinHolder(pRun, pKogo);
    return h ? dynamic_cast<TPIT36L*>(h->Form()) : nullptr;
}
template <class T> QList<T*> Annexes(THolder* pReturn, THolderClass pClass, TKogoDane pKogo) {
    QList<T*> r;
    // Keeps the order of the holders and drops a form of another type, so index 1 is the second
    // annex of that person.
    for (THolder* h : AnnexHolders(pReturn, pClass, pKogo))
        if (auto* f = dynamic_cast<T*>(h->Form())) r.append(f);
    return r;
}
inline QList<TPITB*> Bs(THolder* pReturn, TKogoDane pKogo = kdPod) {
    return Annexes<TPITB>(pReturn, THolderClass::THPITB, pKogo);
}
inline QList<TPITZG*> ZGs(THolder* pReturn, TKogoDane pKogo = kdPod) {
    return Annexes<TPITZG>(pReturn, THolderClass::THPITZG, pKogo);
}
inline QList<TPITDS*> DSs(THolder* pReturn, TKogoDane pKogo = kdPod) {
    return Annexes<TPITDS>(pReturn, THolderClass::THPITDS, pKogo);
}
inline QString Text(TFormNode* pBox) {
    auto* t = dynamic_cast<TPFTekst*>(pBox);
    return NiePuste(t) ? t->GetValue() : QString();
}
// A number of a JSON answer, plain or detailed.
inline double Num(const QJsonValue& pValue) {
    // Both 3000 and {"Value":3000} give 3000. A missing key gives 0, so comparing two absent
    // fields would succeed.
    return pValue.isObject() ? pValue.toObject().value(u"Value").toDouble() : pValue.toDouble();
}
inline QVariant Kwota(double pZloty) {
    return QVariant::fromValue(Currency::FromDouble(pZloty));
}
inline double Field(TAsyCurrency* pField) {
    const std::optional<Currency> a = pField->Amount();
    // -1 marks a field without an amount, which keeps it apart from a typed 0.
    return a ? static_cast<double>(a->ToLongDouble()) : -1;
}

// Dialogs that record every question and give the answers set beforehand.
class TRecordingDialogs : public TScriptDialogs {
public:
    bool ShowAcceptKraj(const QString& Text) override {
        Asked << Text;
        return AcceptKraj;
    }
    uint8_t ShowDialogMantis0005234(const QString& Text) override {
        Asked << Text;
        return MoveAnswer;
    }
    void ShowOKDialog(const QString& Text) override { Asked << Text; }
    bool ShowDialogMantis0005063(const QString& Text, TKogoDane) override {
        // The answer here is fixed to true; only the country and move questions can be scripted.
        Asked << Text;
        return true;
    }
    // Shared by all four overrides, so tests clear it after the setup pass to see just the
    // questions of the step under test.
    QStringList Asked;
    bool AcceptKraj = true;
    uint8_t MoveAnswer = 1;
};

template <class T> T* TopicOfRun(TRun& pRun, TAsyTopicRow pRow) {
    return pRun.Topic<T>(pRow);
}
inline TDzialGospZasadyOgolneCol* DG(TRun& pRun) {
    return pRun.Topic<TDzialGospZasadyOgolneCol>(TAsyTopicRow::DGZasadyOgolne);
}
inline TPodatekZaplaconyZaGranicaCol* Podatki(TRun& pRun) {
    return pRun.Topic<TPodatekZaplaconyZaGranicaCol>(TAsyTopicRow::PodatekZaplaconyZaGranica);
}
inline TDzialGospZasadyOgolne* DGItem(TRun& pRun, int pIndex) {
    // The cast is unchecked: pIndex counts from 0 in the order of the answers and must name an
    // existing item.
    return static_cast<TDzialGospZasadyOgolne*>(DG(pRun)->Item(pIndex));
}
} // namespace business_fixture
