// The SSE/A and SSE-R/A annexes: trees, their own checks and the two lists of an SSE-R.

#include "calc/y2022/annexes/ssea.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/annexes/ssea_common.h"
#include "calc/y2022/annexes/sser.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;

namespace ssea_cpp {

// Shared by the submitter blocks of both annexes. It replaces the caption of the identification
// number box, because these annexes identify the submitter by NIP alone.
const QString kNipSkladajacego = QStringLiteral("Identyfikator podatkowy NIP składającego");

// The number of an annex: set by the SSE-R, which also reports a number out of order.
void SprawdzFormatNumeru(TPFTekst* pNr, const char* pRodzaj) {
    // Both findings on the number belong to the check-all pass, so a number that is still missing
    // or half typed raises nothing from here in an ordinary check.
    if (!pNr->GetIsCheckAllErrors()) return;
    if (pNr->GetEmpty()) {
        pNr->AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
        return;
    }
    // The length is tested before the slash, so at(2) is reached only with exactly five characters
    // and its index is valid. For example "01/03" passes, "1/3" fails on its length of 3 and
    // "01-03" fails on its third character.
    const QString v = pNr->GetValue();
    if (v.size() != 5 || v.at(2) != QLatin1Char('/'))
        pNr->AddErr(errMid,
                    Komunikat(QStringLiteral("Nieprawidłowy format danych - należy podać kolejny numer "
                                             "załącznika w ogólnej liczbie składanych załączników %1, "
                                             "tj. XX/YY.")
                                  .arg(QLatin1String(pRodzaj))));
}

// A check-all finding on an empty box of a row in use.
template <class TWiersz> void BrakWWierszu(TPoleFormularza* pPole, const char* pTekst) {
    // The row is looked up from the box through its context, and a box outside such a row raises
    // nothing. A row with nothing filled in counts as unused and is skipped, so spare rows stay
    // silent. The text is decoded as UTF-8, which the Polish letters in the callers' literals
    // need.
    if (!pPole->GetIsCheckAllErrors() || !pPole->GetEmpty()) return;
    auto* w = pPole->GetContextClass<TWiersz>();
    if (w && !w->GetDeepEmpty()) pPole->AddErr(errLow, Komunikat(QString::fromUtf8(pTekst)));
}

} // namespace ssea_cpp

using namespace ssea_cpp;

// ---------------------------------------------------------------- SSE/A

class TSSEA_DaneSkladajacego : public TSSELiniaSkladajacego {
public:
    using TSSELiniaSkladajacego::TSSELiniaSkladajacego;
    TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
    // Dereferences the identification node without a test, so InitializeChilds must have created
    // it before this runs.
    void AfterConstruction() override {
        TSSELiniaSkladajacego::AfterConstruction();
        DaneIdentyfikacyjneOsobyFizycznej->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
            kNipSkladajacego);
    }

protected:
    // The block must sit under a TSSEA, because the context lookup is used unchecked. The person
    // comes from that annex, so the annex needs its person data before this block is created.
    void InitializeChilds() override {
        TSSELiniaSkladajacego::InitializeChilds();
        DaneIdentyfikacyjneOsobyFizycznej = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
            this, GetContextClass<TSSEA>()->GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
        // The submitter is identified here by NIP only. The SSE-R/A block makes the same two
        // settings, but in its AfterConstruction.
        DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetNIPEnabled(true);
        DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetPESELEnabled(false);
        // FDane is inherited and points to the same node as the typed member. Code that replaces
        // one of the two pointers has to replace the other.
        FDane = DaneIdentyfikacyjneOsobyFizycznej;
    }
};

// The number of an annex: written by the SSE-R, which reports a number out of order itself.
class TSSENrZalacznika : public TPFTekst {
public:
    // pRodzaj is the annex name that goes into the format message. Only the pointer is kept, so
    // the text must outlive the box; the annexes pass string literals. It is read as Latin-1,
    // unlike the UTF-8 texts for missing values, so a name with Polish letters would come out
    // garbled.
    TSSENrZalacznika(TFormNode* AParent, const QString& ACaption, const char* pRodzaj)
        : TPFTekst(AParent, ACaption), FRodzaj(pRodzaj) {}
    // Five characters is exactly the length of XX/YY that SprawdzFormatNumeru demands, so the two
    // have to change together.
    int GetMaxLen() override { return 5; }
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    // The checks of the plain text box run first, and the format finding is added to whatever they
    // report.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        SprawdzFormatNumeru(this, FRodzaj);
    }

private:
    const char* FRodzaj;
};

// Adds no behaviour, only a type of its own for this box. The annex name arrives as a constructor
// argument.
class TSSEA_NrZalacznika : public TSSENrZalacznika {
public:
    using TSSENrZalacznika::TSSENrZalacznika;
};

// Declared ahead because of a cycle: the box classes name this block as a template argument, while
// the block needs them complete in order to create them.
class TSSEA_DaneSpolkiIAdresSiedziby;

// This class and the four after it only bind a shared box template to the SSE/A company block.
// Their behaviour lives in the templates, so a change there reaches all users of the template.
class TSSEA_NIPSpolki : public TSSENIPSpolki<TSSEA_DaneSpolkiIAdresSiedziby> {
public:
    using TSSENIPSpolki::TSSENIPSpolki;
};
class TSSEA_Udzial : public TSSEUdzial<TSSEA_DaneSpolkiIAdresSiedziby> {
public:
    using TSSEUdzial::TSSEUdzial;
};
class TSSEA_NazwaPelnaSpolki : public TSSETekstSpolki<TSSEA_DaneSpolkiIAdresSiedziby> {
public:
    using TSSETekstSpolki::TSSETekstSpolki;
};
class TSSEA_KodStrefyDGSpolki : public TSSEKodStrefySpolki<TSSEA_DaneSpolkiIAdresSiedziby> {
public:
    using TSSEKodStrefySpolki::TSSEKodStrefySpolki;
};
class TSSEA_AdresSiedzibySpolki : public TSSETekstSpolki<TSSEA_DaneSpolkiIAdresSiedziby> {
public:
    using TSSETekstSpolki::TSSETekstSpolki;
};

// One company with its seat. The members have general box types, but the objects behind them are
// the specific classes above, so their overridden checks run through these pointers.
class TSSEA_DaneSpolkiIAdresSiedziby : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* SSEA_NIPSpolki = nullptr;
    TPFDouble* SSEA_Udzial = nullptr;
    TPFTekst* SSEA_NazwaPelnaSpolki = nullptr;
    TPFTekst* SSEA_KodStrefyDGSpolki = nullptr;
    TPFTekst* SSEA_AdresSiedzibySpolki = nullptr;

protected:
    // Only the name and the address get a text for a missing value. They share one generic
    // template, which cannot tell by itself which of the two it is, while the other three boxes
    // each have their own template.
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        SSEA_NIPSpolki =
            CreateObj<TSSEA_NIPSpolki>(this, QStringLiteral("Identyfikator podatkowy NIP spółki"));
        SSEA_Udzial = CreateObj<TSSEA_Udzial>(this, QStringLiteral("Udział w %"));
        SSEA_NazwaPelnaSpolki = CreateObj<TSSEA_NazwaPelnaSpolki>(this, QStringLiteral("Nazwa pełna"),
                                                                  "Nie podano nazwy pełnej.");
        SSEA_KodStrefyDGSpolki = CreateObj<TSSEA_KodStrefyDGSpolki>(
            this, QStringLiteral(
                      "Kod strefy, na której terenie spółka prowadzi działalność gospodarczą na podstawie "
                      "zezwolenia wydanego przed dniem 01.01.2001 r."));
        SSEA_AdresSiedzibySpolki = CreateObj<TSSEA_AdresSiedzibySpolki>(
            this, QStringLiteral("Adres siedziby spółki"), "Nie podano adresu siedziby spółki.");
    }
};

// The submitter block is created from inside this call and asks the annex for its person data, so
// that data must already be in place. AddSSEA passes it to the constructor.
void TSSEA::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("SSE/A"));
    SetVersion(QStringLiteral("2"));
    SSEA_DaneSkladajacego = CreateObj<TSSEA_DaneSkladajacego>(
        this, QStringLiteral("Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"));
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    SSEA_NrZalacznika = CreateObj<TSSEA_NrZalacznika>(this, QStringLiteral("Nr załącznika"), "SSE/A");
    // The count comes from the member array, so changing its size needs no change here. Captions
    // count from 1: index 0 becomes "(1)".
    for (size_t i = 0; i < SSEA_DaneSpolkiIAdresSiedziby.size(); ++i)
        SSEA_DaneSpolkiIAdresSiedziby[i] = CreateObj<TSSEA_DaneSpolkiIAdresSiedziby>(
            this, QStringLiteral("Dane spółki i adres siedziby (%1)").arg(i + 1));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

// ---------------------------------------------------------------- SSE-R/A

class TSSERA_DaneSkladajacego : public TSSELiniaSkladajacego {
public:
    using TSSELiniaSkladajacego::TSSELiniaSkladajacego;
    TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
    // Uses the identification node unchecked, so InitializeChilds must come first. The surname box
    // is relabelled as well, since the submitter may be an entity with a full name.
    void AfterConstruction() override {
        TSSELiniaSkladajacego::AfterConstruction();
        auto* nr = DaneIdentyfikacyjneOsobyFizycznej->NrIdent;
        nr->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(kNipSkladajacego);
        DaneIdentyfikacyjneOsobyFizycznej->Nazwisko->SetCaption(QStringLiteral("Nazwa pełna / Nazwisko"));
        nr->SetNIPEnabled(true);
        nr->SetPESELEnabled(false);
    }

protected:
    // As in SSE/A, the context lookup is unchecked and the block works only beneath its own annex,
    // here TSSERA.
    void InitializeChilds() override {
        TSSELiniaSkladajacego::InitializeChilds();
        DaneIdentyfikacyjneOsobyFizycznej = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
            this, GetContextClass<TSSERA>()->GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
        FDane = DaneIdentyfikacyjneOsobyFizycznej;
    }
};

class TSSERA_NrZalacznika : public TSSENrZalacznika {
public:
    using TSSENrZalacznika::TSSENrZalacznika;
};

// The box classes below name these rows as template arguments before the rows are defined.
class TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej;
class TSSERA_RozliczenieZdyskontowanejWartosciKosztow;

// A box of an aid or cost row: empty is reported (check-all) while the row is in use.
template <class TWiersz, class TBase> class TSSERAPoleWiersza : public TBase {
public:
    // TBase sets the kind of box and TWiersz the row whose use decides whether an empty box
    // matters. pBrak is kept as a bare pointer and read at check time, so it must be a literal or
    // live as long as the box.
    TSSERAPoleWiersza(TFormNode* AParent, const QString& ACaption, const char* pBrak)
        : TBase(AParent, ACaption), FBrak(pBrak) {}

protected:
    // A derived box with a rule of its own calls this first and then skips empty values, so an
    // empty box gets the missing-value finding and not a range error too.
    void DoCheckErrors() override {
        TBase::DoCheckErrors();
        BrakWWierszu<TWiersz>(this, FBrak);
    }

private:
    const char* FBrak;
};

class TSSERA_PodstawaPrawnaUdzieleniaPomocy
    : public TSSERAPoleWiersza<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TPFTekst> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_DzienUdzieleniaPomocy
    : public TSSERAPoleWiersza<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TPFData> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_WartoscUdzielonejPomocy
    : public TSSERAPoleWiersza<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TKwota2Nieujemna> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_ZdyskontowanaWartoscPomocy
    : public TSSERAPoleWiersza<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TKwota2Nieujemna> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_RodzajPodatku
    : public TSSERAPoleWiersza<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej, TPFTekst> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};

// One aid item, checked as a unit: filling in any box makes the other four required in check-all.
// With only the legal basis given, four findings follow: day, value, discounted value and kind of
// tax.
class TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* SSERA_PodstawaPrawnaUdzieleniaPomocy = nullptr;
    TPFData* SSERA_DzienUdzieleniaPomocy = nullptr;
    // Declared as the general amount type, though the object created is built on TKwota2Nieujemna
    // and keeps the behaviour of that class.
    TKwota2* SSERA_WartoscUdzielonejPomocy = nullptr;
    TKwota2* SSERA_ZdyskontowanaWartoscPomocy = nullptr;
    TPFTekst* SSERA_RodzajPodatku = nullptr;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        SSERA_PodstawaPrawnaUdzieleniaPomocy = CreateObj<TSSERA_PodstawaPrawnaUdzieleniaPomocy>(
            this, QStringLiteral("Podstawa prawna udzielenia pomocy"),
            "Nie podano podstawy prawnej udzielenia pomocy.");
        SSERA_DzienUdzieleniaPomocy = CreateObj<TSSERA_DzienUdzieleniaPomocy>(
            this, QStringLiteral("Dzień udzielenia pomocy"), "Nie podano dnia udzielenia pomocy.");
        SSERA_WartoscUdzielonejPomocy = CreateObj<TSSERA_WartoscUdzielonejPomocy>(
            this, QStringLiteral("Wartość udzielonej pomocy"), "Nie podano wartości udzielonej pomocy.");
        SSERA_ZdyskontowanaWartoscPomocy = CreateObj<TSSERA_ZdyskontowanaWartoscPomocy>(
            this, QStringLiteral("Zdyskontowana wartość pomocy na dzień uzyskania zezwolenia"),
            "Nie podano zdyskontowanej wartości pomocy na dzień uzyskania zezwolenia.");
        SSERA_RodzajPodatku = CreateObj<TSSERA_RodzajPodatku>(
            this, QStringLiteral("Rodzaj podatku lub inne wsparcie objęte pomocą"),
            "Nie podano rodzaju podatku lub innego wsparcia objętego pomocą.");
    }
};

class TSSERA_OkresObjeciaPomocaMiesiac
    : public TSSERAPoleWiersza<TSSERA_RozliczenieZdyskontowanejWartosciKosztow, TPFNumeryczne> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;

protected:
    // The range test has no check-all condition, so a month of 0 or 13 is reported in an ordinary
    // check as well, while 1 and 12 pass.
    void DoCheckErrors() override {
        TSSERAPoleWiersza::DoCheckErrors();
        if (!GetEmpty() && (GetValue() < 1 || GetValue() > 12))
            AddErr(errMid, Komunikat(QStringLiteral("Wprowadzony miesiąc nie jest prawidłowy.")));
    }
};
// Adds only the missing-value rule; any check on the year itself comes from TABSRok.
class TSSERA_OkresObjeciaPomocaRok : public TSSERAPoleWiersza<TSSERA_RozliczenieZdyskontowanejWartosciKosztow,
                                                              Ex2022::UPITClasses::TABSRok> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_WartoscKosztu
    : public TSSERAPoleWiersza<TSSERA_RozliczenieZdyskontowanejWartosciKosztow, TKwota2Nieujemna> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_ZdyskontowanaWartoscKosztu
    : public TSSERAPoleWiersza<TSSERA_RozliczenieZdyskontowanejWartosciKosztow, TKwota2Nieujemna> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;
};
class TSSERA_RodzajKosztu
    : public TSSERAPoleWiersza<TSSERA_RozliczenieZdyskontowanejWartosciKosztow, TABSLiczba> {
public:
    using TSSERAPoleWiersza::TSSERAPoleWiersza;

protected:
    // Like the month, a code out of range, such as 0 or 5, is reported without waiting for
    // check-all.
    void DoCheckErrors() override {
        TSSERAPoleWiersza::DoCheckErrors();
        // The four kinds of cost of the dictionary, by code.
        if (!GetEmpty() && (GetValue() < 1 || GetValue() > 4))
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Rodzaj kosztu niezgodny z wyborami z tablicy dopiętej do pola.")));
    }
};

// One cost item. Month and year are separate boxes, so a month given without its year leaves the
// year reported as missing, along with the other empty boxes.
class TSSERA_RozliczenieZdyskontowanejWartosciKosztow : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFNumeryczne* SSERA_OkresObjeciaPomocaMiesiac = nullptr;
    // Held as a plain number, although the object is a year box based on TABSRok.
    TABSLiczba* SSERA_OkresObjeciaPomocaRok = nullptr;
    TKwota2* SSERA_WartoscKosztu = nullptr;
    TKwota2* SSERA_ZdyskontowanaWartoscKosztu = nullptr;
    TABSLiczba* SSERA_RodzajKosztu = nullptr;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        SSERA_OkresObjeciaPomocaMiesiac = CreateObj<TSSERA_OkresObjeciaPomocaMiesiac>(
            this, QStringLiteral("Okres poniesienia kosztu kwalifikującego się do objęcia pomocą - miesiąc"),
            "Nie podano miesiąca poniesienia kosztu kwalifikującego się do objęcia pomocą.");
        SSERA_OkresObjeciaPomocaRok = CreateObj<TSSERA_OkresObjeciaPomocaRok>(
            this, QStringLiteral("Okres poniesienia kosztu kwalifikującego się do objęcia pomocą - rok"),
            "Nie podano roku poniesienia kosztu kwalifikującego się do objęcia pomocą.");
        SSERA_WartoscKosztu = CreateObj<TSSERA_WartoscKosztu>(this, QStringLiteral("Wartość kosztu"),
                                                              "Nie podano wartości kosztu.");
        SSERA_ZdyskontowanaWartoscKosztu = CreateObj<TSSERA_ZdyskontowanaWartoscKosztu>(
            this, QStringLiteral("Zdyskontowana wartość kosztu na dzień uzyskania zezwolenia"),
            "Nie podano zdyskontowanej wartości kosztu na dzień uzyskania zezwolenia.");
        SSERA_RodzajKosztu = CreateObj<TSSERA_RodzajKosztu>(this, QStringLiteral("Rodzaj kosztu"),
                                                            "Nie podano rodzaju kosztu.");
    }
};

// Follows the same order as SSE/A: the submitter block reads the person data from this annex, so
// the constructor must have received it.
void TSSERA::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("SSE-R/A"));
    SetVersion(QStringLiteral("3"));
    SSERA_DaneSkladajacego = CreateObj<TSSERA_DaneSkladajacego>(
        this, QStringLiteral("Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"));
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    SSERA_NrZalacznika = CreateObj<TSSERA_NrZalacznika>(this, QStringLiteral("Nr załącznika"), "SSE-R/A");
    // All rows exist from the start, and those left empty cause no missing-value findings. The aid
    // and cost arrays are sized independently of each other.
    for (size_t i = 0; i < SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej.size(); ++i)
        SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej[i] =
            CreateObj<TSSERA_DaneDotyczaceOtrzymanejPomocyPublicznej>(
                this, QStringLiteral("Dane dotyczące otrzymanej pomocy publicznej (%1)").arg(i + 1));
    for (size_t i = 0; i < SSERA_RozliczenieZdyskontowanejWartosciKosztow.size(); ++i)
        SSERA_RozliczenieZdyskontowanejWartosciKosztow[i] =
            CreateObj<TSSERA_RozliczenieZdyskontowanejWartosciKosztow>(
                this,
                QStringLiteral("Rozliczenie zdyskontowanej wartości kosztów kwalifikujących się do objęcia "
                               "pomocą, poniesionych od dnia uzyskania zezwolenia (%1)")
                    .arg(i + 1));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

// Attached to the annex itself, not to a box, since the annex as a whole does not apply. Without
// an SSE-R above it the size of the business cannot be asked, so the check is skipped.
void TSSERA::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    auto* sser = GetContextClass<TSSER>();
    if (GetIsCheckAllErrors() && sser && sser->MalyLubSredniPrzedsiebiorca())
        AddErr(errLow,
               Komunikat(QStringLiteral("Załącznik SSE-R/A nie dotyczy małych i średnich przedsiębiorców.")));
}

// ---------------------------------------------------------------- lists

TSSEA* TSSEAy::AddSSEA() {
    // Tested before anything is created, so a refused call leaves the list as it was; callers must
    // handle nullptr. The number 99 is written out in the message, so a change to the constant
    // must be repeated there. Two digits on each side of XX/YY also leave no room for a higher
    // count.
    if (Count() >= kMaksZalacznikowSSE) {
        SetLastError(2, QStringLiteral("Do SSE-R można dołączyć najwyżej 99 załączników SSE/A."));
        return nullptr;
    }
    // The list hands its own person data to the annex, and the submitter block later reads it from
    // there.
    auto* zal = CreateObj<TSSEA>(this, GetKogoDane(), QStringLiteral("SSE/A"), true);
    // The qualified call picks the base overload that stores a finished annex. The AddItem without
    // arguments would lead back into AddSSEA and recurse.
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

// Lets code that knows only the general list add an annex of the right type. It passes on nullptr
// when the list is full.
TFormNode* TSSEAy::AddItem() {
    return AddSSEA();
}

TSSERA* TSSERAy::AddSSERA() {
    // Each list counts only its own annexes, so a full SSE/A list takes no room from this one.
    // Both refusals use error code 2, and only the text tells them apart.
    if (Count() >= kMaksZalacznikowSSE) {
        SetLastError(2, QStringLiteral("Do SSE-R można dołączyć najwyżej 99 załączników SSE-R/A."));
        return nullptr;
    }
    auto* zal = CreateObj<TSSERA>(this, GetKogoDane(), QStringLiteral("SSE-R/A"), true);
    // Qualified for the same reason as in AddSSEA: this class's own AddItem calls AddSSERA.
    TFormulDataListKogoData::AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

// Returns nullptr at the limit, just as AddSSERA does.
TFormNode* TSSERAy::AddItem() {
    return AddSSERA();
}
