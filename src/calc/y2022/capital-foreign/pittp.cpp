// PIT/TP: its tree, the nested reports and their numbers, and the checks of its questions and rows.

#include "calc/y2022/capital-foreign/pittp.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"

using Ex2022::Komunikat;

namespace pittp_cpp {

// Looks up from a box to the TPITTPNew it sits in. For a box of a nested report this is the nested
// report, so checks that compare two boxes stay within one entity. Callers use the result at once
// without a null test, so a box class that calls it must be placed in a TPITTPNew tree.
TPITTPNew* FormTP(const TFormNode* p) {
    return p->GetContextClass<TPITTPNew>();
}

// On a choice a finding goes to every option.
void NaOpcje(TPFEnum* pBox, TErrorWeight pWaga, const QString& pTekst) {
    // The loop covers the options that exist at the time of the call, so a yes/no box gets two
    // entries and the four-option finance box gets four. Komunikat is applied here; callers pass
    // the bare text and must not wrap it themselves, unlike the direct AddErr calls further down.
    for (int i = 0; i < pBox->EnumCount(); ++i)
        pBox->GetItems(i)->AddErr(pWaga, Komunikat(pTekst));
}

// Reports a question left without an answer, as a low-weight finding on its options. It stays
// silent unless the full check is on, so a form still being filled in does not complain about
// questions the user has not reached. Call it after the base DoCheckErrors, as the question
// classes do.
void BrakOdpowiedzi(TPFEnum* pBox, const QString& pTekst) {
    if (pBox->GetIsCheckAllErrors() && pBox->GetEmpty()) NaOpcje(pBox, errLow, pTekst);
}

// Shared by the four compensation questions. The first placeholder takes the number of the box
// answered needlessly, the second the number of the question it depends on, so the order of the
// two arguments to arg matters. The two-argument form fills both in one pass.
const QString kWarunekTP = QStringLiteral(
    "Niepotrzebnie określono odpowiedź na pytanie w poz. %1, ponieważ w poz. %2 nie zaznaczono \"tak\".");

} // namespace pittp_cpp

using pittp_cpp::FormTP;

// The option classes here and below add no behaviour. Each gives AddEnum a distinct type to
// create, while the caption is set by the choice box that owns the option. The yes and no options
// are shared by every box derived from TPITTPNew_TakNie.
class TPITSkala_Tak : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITSkala_Nie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// The two roles a report can have. The option is set by TPITTPNew::InitializeChilds from the
// report's place in the tree, and Zagniezdzony reads it back.
class TGlowWStosDoPITTP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZalWStosDoPITTP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_OdPolDo10 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Powyz10Do50 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Powyz50 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Creates both options but selects neither; the owning report does that right after creating this
// box. Glowny and Zalacznik must therefore be assigned by the time CreateObj returns.
void TCzymJestemWStosDoPITTP::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Glowny = AddEnum<TGlowWStosDoPITTP>();
    Zalacznik = AddEnum<TZalWStosDoPITTP>();
    Glowny->SetCaption(QStringLiteral("Główny w stosunku do PIT-TP"));
    Zalacznik->SetCaption(QStringLiteral("Załącznik w stosunku do PIT-TP"));
}

// Tak and Nie are kept as members because other boxes read them: the compensation questions test
// Tak on the question they depend on. An unanswered box has neither selected, which is different
// from Nie for BrakOdpowiedzi but the same as Nie for a test of Tak.
void TPITTPNew_TakNie::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Tak = AddEnum<TPITSkala_Tak>();
    Nie = AddEnum<TPITSkala_Nie>();
    Tak->SetCaption(QStringLiteral("Tak"));
    Nie->SetCaption(QStringLiteral("Nie"));
}

void TPITTPNew_10_50::InitializeChilds() {
    TPFEnum::InitializeChilds();
    OdPolDo10 = AddEnum<TPITTPNew_OdPolDo10>();
    Powyz10Do50 = AddEnum<TPITTPNew_Powyz10Do50>();
    Powyz50 = AddEnum<TPITTPNew_Powyz50>();
    OdPolDo10->SetCaption(QStringLiteral("0,5-10"));
    Powyz10Do50->SetCaption(QStringLiteral("> 10-50"));
    Powyz50->SetCaption(QStringLiteral("> 50"));
}

// Returns the share without rounding by switching rounding off on this box for the length of one
// base call. The restoring object puts it back on when the function leaves, also when the base
// call throws.
long double TPITTPNew_ProcUdzial::GetValue() {
    struct Przywroc {
        TPFDouble* p;
        // Switches rounding on unconditionally and does not remember the earlier setting, so after
        // any read of the value the box is left with rounding enabled. Code that wants it off for
        // longer cannot rely on a setting made before GetValue.
        ~Przywroc() { p->SetGetValueRoundEnabled(true); }
    } przywroc{this};
    // Must come after the restoring object is built and before the base call. The return
    // expression is evaluated first and the destructor runs afterwards, so the value handed back
    // is the unrounded one.
    SetGetValueRoundEnabled(false);
    return TPFDouble::GetValue();
}

void TPITTPNew_ProcUdzial::DoCheckErrors() {
    TPFDouble::DoCheckErrors();
    // GetValue is the override above, so the sign is tested on the unrounded share: a tiny
    // negative that rounding might turn into zero is still reported. An empty box is skipped here,
    // because a missing share is the concern of the section that owns the box.
    if (GetIsCheckAllErrors() && !GetEmpty() && GetValue() < 0)
        AddErr(errLow, Komunikat(QStringLiteral("Wpisano ujemny procentowy udział w przychodach.")));
}

// Checks that a transaction row is either blank or complete. The derived classes decide which of
// the four boxes exist, and this one method serves them all: a box that was not created is left
// out. For example, a row with four boxes where just the value range is chosen gets findings on
// the other three.
void TPITTPNew_Sekcja::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!GetIsCheckAllErrors()) return;
    // Only boxes that were created go into the list. The asset and cost-sharing sections have no
    // exclusivity question and no share, so those two pointers are null there and must not be
    // touched.
    QList<TPoleFormularza*> pola;
    for (TPoleFormularza* p :
         std::initializer_list<TPoleFormularza*>{Wartosc, WylacznieZPowiazanymi, ProcUdzial, KodyPanstw})
        if (p) pola << p;
    // Set once at least one existing box is filled. A row with nothing in it means there was no
    // such transaction and is accepted as it stands, which is why the method returns before any
    // message is built.
    bool cos = false;
    for (TPoleFormularza* p : pola)
        cos = cos || !p->GetEmpty();
    if (!cos) return;
    // Selects the wording only; the conditions are the same for both kinds of section. The shared
    // ending is built once, and each message below puts its own beginning in front of it.
    const bool inne = InneZdarzenia();
    const QString dotyczy =
        inne
            ? QStringLiteral(
                  "pomimo podania innych danych dotyczących tego samego rodzaju transakcji / innych zdarzeń.")
            : QStringLiteral("pomimo podania innych danych dotyczących tego samego rodzaju transakcji.");
    // Used without a null test, as is KodyPanstw below, so every section class has to create both
    // of them in InitializeChilds. The value is a choice of ranges, hence the finding goes to its
    // options.
    if (Wartosc->GetEmpty())
        pittp_cpp::NaOpcje(
            Wartosc, errLow,
            (inne ? QStringLiteral("Nie określono wartości transakcji / innych zdarzeń (w mln zł), ")
                  : QStringLiteral("Nie określono wartości transakcji (w mln zł), ")) +
                dotyczy);
    // The null test comes first and guards the call after it: sections without this question skip
    // the check entirely instead of reporting a missing answer.
    if (WylacznieZPowiazanymi && WylacznieZPowiazanymi->GetEmpty())
        pittp_cpp::NaOpcje(
            WylacznieZPowiazanymi, errLow,
            (inne ? QStringLiteral("Nie określono czy transakcje / inne zdarzenia zachodziły wyłącznie z "
                                   "podmiotami powiązanymi, ")
                  : QStringLiteral(
                        "Nie określono czy transakcje zachodziły wyłącznie z podmiotami powiązanymi, ")) +
                dotyczy);
    // The share is a number box, not a choice, so the finding is attached to the box itself and
    // the text has to be wrapped in Komunikat here. Entering 0 as the share is for the box's own
    // GetEmpty to judge; a negative one is reported by TPITTPNew_ProcUdzial.
    if (ProcUdzial && ProcUdzial->GetEmpty())
        ProcUdzial->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano procentowego udziału w przychodach, ") + dotyczy));
    if (KodyPanstw->GetEmpty())
        KodyPanstw->AddErr(
            errLow,
            Komunikat(
                (inne ? QStringLiteral("Nie podano kodów państw siedziby stron transakcji / innych zdarzeń, ")
                      : QStringLiteral("Nie podano kodów państw siedziby stron transakcji, ")) +
                dotyczy));
}

// ---------------------------------------------------------------- sections
class TPITTPNew_WartTransakInnychZdarz : public TPITTPNew_10_50 {
public:
    using TPITTPNew_10_50::TPITTPNew_10_50;
};
// Same ranges as the class before it, under a separate type for sections limited to transactions.
// The pairs below follow the same split: one type for transactions with other events, one for
// transactions alone.
class TPITTPNew_WartTransak : public TPITTPNew_10_50 {
public:
    using TPITTPNew_10_50::TPITTPNew_10_50;
};
class TPITTPNew_TransInneZdarzWylZPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_TransWylZPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
// A free text box for country codes. It adds no check of the codes themselves; the section only
// tests whether something was entered.
class TPITTPNew_KodyPanstwStronTransakInnychZdarz : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITTPNew_KodyPanstwStronTransak : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// The fullest kind of row, with all four boxes, so all four completeness checks apply to it. The
// base call comes first, as in the other sections, and the members filled here are the ones
// TPITTPNew_Sekcja::DoCheckErrors reads.
void TPITTPNew_TransLubInneZdarz::InitializeChilds() {
    TPITTPNew_Sekcja::InitializeChilds();
    Wartosc =
        CreateObj<TPITTPNew_WartTransakInnychZdarz>(this, QStringLiteral("Wartość transakcji (w mln zł)"));
    WylacznieZPowiazanymi = CreateObj<TPITTPNew_TransInneZdarzWylZPodmPowiaz>(
        this,
        QStringLiteral("Czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami powiązanymi?"));
    ProcUdzial = CreateObj<TPITTPNew_ProcUdzial>(this, QStringLiteral("Procentowy udział w przychodach"));
    KodyPanstw = CreateObj<TPITTPNew_KodyPanstwStronTransakInnychZdarz>(
        this, QStringLiteral("Kody państw siedziby stron transakcji / innych zdarzeń"));
}
// True selects the messages that mention other events beside transactions. The answer is fixed for
// the class and does not depend on what the user entered.
bool TPITTPNew_TransLubInneZdarz::InneZdarzenia() const {
    return true;
}

// Also four boxes, but with the types and captions that speak of transactions alone. InneZdarzenia
// below has to agree with them, otherwise the findings would describe the row differently from its
// labels.
void TPITTPNew_TransakcjeFinansowe::InitializeChilds() {
    TPITTPNew_Sekcja::InitializeChilds();
    Wartosc = CreateObj<TPITTPNew_WartTransak>(this, QStringLiteral("Wartość transakcji (w mln zł)"));
    WylacznieZPowiazanymi = CreateObj<TPITTPNew_TransWylZPodmPowiaz>(
        this, QStringLiteral("Czy zachodziły wyłącznie z podmiotami powiązanymi?"));
    ProcUdzial = CreateObj<TPITTPNew_ProcUdzial>(this, QStringLiteral("Procentowy udział w przychodach"));
    KodyPanstw = CreateObj<TPITTPNew_KodyPanstwStronTransak>(
        this, QStringLiteral("Kody państw siedziby stron transakcji"));
}
bool TPITTPNew_TransakcjeFinansowe::InneZdarzenia() const {
    return false;
}

// Creates two boxes only. The exclusivity question and the share stay unset, and the base check
// relies on that to leave them out: a row with a value range but no countries gets one finding,
// for the countries.
void TPITTPNew_TransakcjeDotAktywow::InitializeChilds() {
    TPITTPNew_Sekcja::InitializeChilds();
    Wartosc = CreateObj<TPITTPNew_WartTransakInnychZdarz>(
        this, QStringLiteral("Wartość transakcji / innych zdarzeń (w mln zł)"));
    KodyPanstw = CreateObj<TPITTPNew_KodyPanstwStronTransakInnychZdarz>(
        this, QStringLiteral("Kody państw siedziby stron transakcji / innych zdarzeń"));
}
bool TPITTPNew_TransakcjeDotAktywow::InneZdarzenia() const {
    return true;
}

// Two boxes as in the asset sections, but worded for transactions alone. Adding a further box here
// means assigning the matching base member, or the completeness check will not see it.
void TPITTPNew_UmowOPodzKosztWytwWartNiemat::InitializeChilds() {
    TPITTPNew_Sekcja::InitializeChilds();
    Wartosc = CreateObj<TPITTPNew_WartTransak>(this, QStringLiteral("Wartość transakcji (w mln zł)"));
    KodyPanstw = CreateObj<TPITTPNew_KodyPanstwStronTransak>(
        this, QStringLiteral("Kody państw siedziby stron transakcji"));
}
bool TPITTPNew_UmowOPodzKosztWytwWartNiemat::InneZdarzenia() const {
    return false;
}

// Has the same four boxes as TPITTPNew_TransLubInneZdarz and differs in the caption of the value.
// It serves the closing pair of rows for payments that fit none of the named kinds.
void TPITTPNew_PozostTransak::InitializeChilds() {
    TPITTPNew_Sekcja::InitializeChilds();
    Wartosc = CreateObj<TPITTPNew_WartTransakInnychZdarz>(
        this, QStringLiteral("Wartość transakcji / innych zdarzeń (w mln zł)"));
    WylacznieZPowiazanymi = CreateObj<TPITTPNew_TransInneZdarzWylZPodmPowiaz>(
        this,
        QStringLiteral("Czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami powiązanymi?"));
    ProcUdzial = CreateObj<TPITTPNew_ProcUdzial>(this, QStringLiteral("Procentowy udział w przychodach"));
    KodyPanstw = CreateObj<TPITTPNew_KodyPanstwStronTransakInnychZdarz>(
        this, QStringLiteral("Kody państw siedziby stron transakcji / innych zdarzeń"));
}
bool TPITTPNew_PozostTransak::InneZdarzenia() const {
    return true;
}

// ---------------------------------------------------------------- questions

class TPITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    // The pattern of the unconditional questions: run the inherited check, then report a missing
    // answer. Either answer satisfies it, since the content of the answer is not judged. The 50%
    // question is checked separately, and neither answer is compared with the other.
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(this,
                                  QStringLiteral("Nie określono czy podmiot posiada bezpośredni lub pośredni "
                                                 "udział w kapitale innego podmiotu nie mniejszy niż 25%."));
    }
};
class TPITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(this,
                                  QStringLiteral("Nie określono czy podmiot posiada bezpośredni lub pośredni "
                                                 "udział w kapitale innego podmiotu nie mniejszy niż 50%."));
    }
};
class TPITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(
            this,
            QStringLiteral("Nie określono czy podmiot bierze udział bezpośrednio lub pośrednio w zarządzaniu "
                           "lub w kontroli podmiotów krajowych lub przedsiębiorstw położonych za granicą."));
    }
};
class TPITTPNew_WystepPowiazOCharakterRodzin : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    // The message text repeats the question's caption in an indirect form. When the caption set in
    // TPITTPNew::InitializeChilds changes, this text has to be changed with it, since nothing
    // links the two.
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(
            this, QStringLiteral("Nie określono czy występują powiązania o charakterze rodzinnym pomiędzy "
                                 "podmiotami krajowymi lub osobami pełniącymi w tych podmiotach funkcje "
                                 "zarządzające lub kontrolne albo nadzorcze."));
    }
};
class TPITTPNew_PosiadaZagranicznyZaklad : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(this,
                                  QStringLiteral("Nie określono czy podmiot posiada zagraniczny zakład."));
    }
};
class TPITTPNew_JestZakladZagranicznPodmiot : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(
            this, QStringLiteral("Nie określono czy podmiot jest zakładem zagranicznego podmiotu."));
    }
};
class TPITTPNew_ZmienilStruktureLubFormePrawna : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(
            this,
            QStringLiteral(
                "Nie określono czy podmiot w trakcie roku podatkowego zmienił strukturę lub formę prawną, w "
                "tym dokonując połączenia z innym podmiotem, podziału lub przejęcia innego podmiotu lub "
                "zorganizowanej części przedsiębiorstwa lub był przedmiotem takiego przejęcia."));
    }
};
// This answer governs the four compensation questions that follow. They read its Tak option during
// their own checks, so answering Tak here makes four more answers necessary, and changing it to
// Nie makes answers already given there superfluous.
class TPITTPNew_ZmianWFunkcjachRyzykachAktywach : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        pittp_cpp::BrakOdpowiedzi(
            this, QStringLiteral("Nie określono czy zaistniały u podmiotu w trakcie roku podatkowego zmiany "
                                 "w pełnionych funkcjach, ponoszonych ryzykach lub posiadanych aktywach."));
    }
};
class TPITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    // Two opposite findings are possible, depending on the governing question. With Tak there, a
    // blank answer here is reported as missing; otherwise an answer given here is reported as
    // needless. A blank answer without Tak is correct and yields nothing.
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        TPITTPNew_TakNie* g = FormTP(this)->PITTPNew_ZmianWFunkcjachRyzykachAktywach;
        // Tests for Tak, not for the absence of Nie, so an unanswered governing question counts
        // like Nie. The needless-answer branch has a higher weight, errMid, and does not wait for
        // the full check, while the missing-answer branch runs through BrakOdpowiedzi and does.
        if (g->Tak->GetValue())
            pittp_cpp::BrakOdpowiedzi(
                this,
                QStringLiteral(
                    "Nie określono czy podmiot otrzymał rekompensatę pieniężną za przeniesione na rzecz "
                    "podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa."));
        else if (!GetEmpty())
            pittp_cpp::NaOpcje(this, errMid, pittp_cpp::kWarunekTP.arg(NumerPola(), g->NumerPola()));
    }
};
class TPITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    // Depends on the governing question directly and not on the question about money compensation,
    // so both must be answered after Tak, even when the first was answered with yes.
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        TPITTPNew_TakNie* g = FormTP(this)->PITTPNew_ZmianWFunkcjachRyzykachAktywach;
        if (g->Tak->GetValue())
            pittp_cpp::BrakOdpowiedzi(
                this, QStringLiteral("Nie określono czy podmiot otrzymał rekompensatę w jakiejkolwiek formie "
                                     "innej niż pieniężna za przeniesione na rzecz podmiotu powiązanego, w "
                                     "trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa."));
        else if (!GetEmpty())
            pittp_cpp::NaOpcje(this, errMid, pittp_cpp::kWarunekTP.arg(NumerPola(), g->NumerPola()));
    }
};
class TPITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        TPITTPNew_TakNie* g = FormTP(this)->PITTPNew_ZmianWFunkcjachRyzykachAktywach;
        // Here the compensation is one paid for what was taken over, yet the condition is the same
        // question about changes in functions, risks and assets. The caption and the message must
        // keep the direction apart from the two questions above.
        if (g->Tak->GetValue())
            pittp_cpp::BrakOdpowiedzi(
                this, QStringLiteral(
                          "Nie określono czy podmiot wypłacił rekompensatę pieniężną za przejęte od podmiotu "
                          "powiązanego w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa."));
        else if (!GetEmpty())
            pittp_cpp::NaOpcje(this, errMid, pittp_cpp::kWarunekTP.arg(NumerPola(), g->NumerPola()));
    }
};
class TPITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
    void DoCheckErrors() override {
        TPITTPNew_TakNie::DoCheckErrors();
        TPITTPNew_TakNie* g = FormTP(this)->PITTPNew_ZmianWFunkcjachRyzykachAktywach;
        // Example: Tak in the governing question and a blank here gives a low finding in a full
        // check; Nie there and any choice here, even Nie, gives the needless-answer finding on
        // both options.
        if (g->Tak->GetValue())
            pittp_cpp::BrakOdpowiedzi(
                this, QStringLiteral("Nie określono czy podmiot wypłacił rekompensatę w jakiejkolwiek formie "
                                     "innej niż pieniężna za przejęte od podmiotu powiązanego, w trakcie "
                                     "roku podatkowego funkcje, aktywa, ryzyka lub prawa."));
        else if (!GetEmpty())
            pittp_cpp::NaOpcje(this, errMid, pittp_cpp::kWarunekTP.arg(NumerPola(), g->NumerPola()));
    }
};
// This question and the five after it add no check, so leaving them blank raises none of the
// missing-answer findings used for the questions above.
class TPITTPNew_PodmWykUslugNaRzeczPodmPow : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_PodmPowWykUslugNaRzeczPodm : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_PodmDokPrzekTowNaRzeczPodmPow : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_PodmPowDokPrzekTowNaRzeczPodm : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_PodmOtrzymNieodpl : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_PodmDokNieodplatPrzekaz : public TPITTPNew_TakNie {
public:
    using TPITTPNew_TakNie::TPITTPNew_TakNie;
};
class TPITTPNew_Produkcja_RozbudowaneFunkcjeIRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Produkcja_OgraniczoneRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Produkcja_ProstaUslugaProdukcyjna : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// One of five activity profiles, each a single choice. The options are not kept as members,
// because nothing in the checks refers to a particular one, and the class adds no finding for a
// profile left blank. An entity without production can thus skip it.
class TPITTPNew_Produkcja : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* o0 = AddEnum<TPITTPNew_Produkcja_RozbudowaneFunkcjeIRyzyka>();
        auto* o1 = AddEnum<TPITTPNew_Produkcja_OgraniczoneRyzyka>();
        auto* o2 = AddEnum<TPITTPNew_Produkcja_ProstaUslugaProdukcyjna>();
        o0->SetCaption(QStringLiteral("rozbudowane funkcje i ryzyka"));
        o1->SetCaption(QStringLiteral("ograniczone ryzyka"));
        o2->SetCaption(QStringLiteral("prosta (usługa produkcyjna)"));
    }
};
class TPITTPNew_Dystrybucja_RozbudowaneFunkcjeIRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Dystrybucja_OgraniczoneRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Dystrybucja_Komisant : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Shares two captions with the production profile but uses its own option types, so the options of
// the two boxes remain distinguishable by class. The third option is specific to distribution.
class TPITTPNew_Dystrybucja : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* o0 = AddEnum<TPITTPNew_Dystrybucja_RozbudowaneFunkcjeIRyzyka>();
        auto* o1 = AddEnum<TPITTPNew_Dystrybucja_OgraniczoneRyzyka>();
        auto* o2 = AddEnum<TPITTPNew_Dystrybucja_Komisant>();
        o0->SetCaption(QStringLiteral("rozbudowane funkcje i ryzyka"));
        o1->SetCaption(QStringLiteral("ograniczone ryzyka"));
        o2->SetCaption(QStringLiteral("komisant"));
    }
};
class TPITTPNew_BadaniaIRozwoj_RozbudowaneFunkcjeIRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_BadaniaIRozwoj_OgraniczoneRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_BadaniaIRozwoj : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* o0 = AddEnum<TPITTPNew_BadaniaIRozwoj_RozbudowaneFunkcjeIRyzyka>();
        auto* o1 = AddEnum<TPITTPNew_BadaniaIRozwoj_OgraniczoneRyzyka>();
        o0->SetCaption(QStringLiteral("rozbudowane funkcje i ryzyka"));
        o1->SetCaption(QStringLiteral("ograniczone ryzyka"));
    }
};
class TPITTPNew_Finanse_bank : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Finanse_PozabankowaDzialalnFinans : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Finanse_Ubezpieczenia : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Finanse_PosrednictwoFinansowe : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// The options here name kinds of institution instead of levels of risk. As a single choice, the
// box holds one of them for the entity.
class TPITTPNew_Finanse : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* o0 = AddEnum<TPITTPNew_Finanse_bank>();
        auto* o1 = AddEnum<TPITTPNew_Finanse_PozabankowaDzialalnFinans>();
        auto* o2 = AddEnum<TPITTPNew_Finanse_Ubezpieczenia>();
        auto* o3 = AddEnum<TPITTPNew_Finanse_PosrednictwoFinansowe>();
        o0->SetCaption(QStringLiteral("bank"));
        o1->SetCaption(QStringLiteral("pozabankowa działalność finansowa"));
        o2->SetCaption(QStringLiteral("ubezpieczenia"));
        o3->SetCaption(QStringLiteral("pośrednictwo finansowe"));
    }
};
class TPITTPNew_Uslugi_RozbudowaneFunkcjeIRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Uslugi_OgraniczoneRyzyka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Uslugi_UslugiONiskiejWartosciDodanej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITTPNew_Uslugi : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* o0 = AddEnum<TPITTPNew_Uslugi_RozbudowaneFunkcjeIRyzyka>();
        auto* o1 = AddEnum<TPITTPNew_Uslugi_OgraniczoneRyzyka>();
        auto* o2 = AddEnum<TPITTPNew_Uslugi_UslugiONiskiejWartosciDodanej>();
        o0->SetCaption(QStringLiteral("rozbudowane funkcje i ryzyka"));
        o1->SetCaption(QStringLiteral("ograniczone ryzyka"));
        o2->SetCaption(QStringLiteral("usługi o niskiej wartości dodanej"));
    }
};

// ---------------------------------------------------------------- boxes

class TPITTPNew_LacznaLiczbaPodmiot : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    // Limits the number to three digits. The test is on the value, so 999 passes and 1000 is
    // reported, although the message speaks of text length. It does not depend on the full check
    // and appears as soon as the number is too large.
    void DoCheckErrors() override {
        TPFNumeryczne::DoCheckErrors();
        if (!GetEmpty() && GetValue() >= 1000)
            AddErr(errLow,
                   Komunikat(QStringLiteral("W poz. ") + NumerPola() +
                             QStringLiteral(" tekst jest zbyt długi. Maksymalna długość tekstu to 3 zn.")));
    }
};
class TPITTPNew_UrzadSkarbowy : public Ex2022::UPITClasses::TUrzadSkarbowy {
public:
    using Ex2022::UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
};
class TPITTPNew_CelZlozeniaSprawozdania : public Ex2022::UPITClasses::TCustomCelZlozeniaFormularza {
public:
    using Ex2022::UPITClasses::TCustomCelZlozeniaFormularza::TCustomCelZlozeniaFormularza;
    // Two findings that exclude each other. With nothing chosen the purpose is missing. Otherwise,
    // on a main report, attached ORD-ZU statements are reported when first filing is chosen and
    // correction is not, because the attachment implies a correction.
    void DoCheckErrors() override {
        Ex2022::UPITClasses::TCustomCelZlozeniaFormularza::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        TPITTPNew* f = FormTP(this);
        if (GetEmpty()) {
            pittp_cpp::NaOpcje(this, errLow, QStringLiteral("Nie podano celu złożenia sprawozdania."));
        } else if (!f->Zagniezdzony() && ZlozenieZeznania->GetValue() && !KorektaZeznania->GetValue() &&
                   f->ORDZUy->Count() > 0) {
            pittp_cpp::NaOpcje(
                this, errLow,
                QStringLiteral("Załączono ORD-ZU, a nie określono korekty jako celu złożenia sprawozdania."));
        }
    }
};
// The entity number: (1) on a main report with nested ones, (i + 2) on the nested one of index i.
class TPITTPNew_DaneIdentyfPodmNr : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Recomputes the number from the report's position, so it is never typed in or kept up by
    // hand: removing a nested report shifts the numbers after it. A report standing alone needs no
    // number and its box is cleared.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITTPNew* f = FormTP(this);
        if (f->Zagniezdzony()) {
            // The search starts at the parent because the report is itself a TPITTPNew and the one
            // wanted is the main report above it. The main report's list then supplies the index.
            TPITTPNew* glowny = f->Parent() ? f->Parent()->GetContextClass<TPITTPNew>() : nullptr;
            const int i = glowny ? glowny->RycoTPNew->ItemIndex(f) : -1;
            // The main report holds number 1 and list indexes start at 0, hence the 2: the first
            // nested report has index 0 and shows (2), the third has index 2 and shows (4).
            SetValue(QStringLiteral("(%1)").arg(i + 2));
        } else if (f->RycoTPNew->Count() == 0) {
            // Clears what an earlier calculation may have left. After the last nested report is
            // removed, the main one would otherwise go on showing (1).
            SetEmpty(true);
        } else {
            SetValue(QStringLiteral("(1)"));
        }
    }
};
class TPITTPNew_NazwaPelna : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // The name and the NIP are required together. Each box reports its own absence when the
        // other is filled, so the finding lands on the box to complete, and with both blank
        // neither complains.
        if (GetIsCheckAllErrors() && GetEmpty() && !FormTP(this)->PITTPNew_IdNIP->GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Nie podano nazwy pełnej pomimo podania identyfikatora podatkowego NIP podmiotu.")));
    }
};
class TPITTPNew_IdNIP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // A Polish NIP has ten digits, so the limit leaves no room for dashes or a country prefix.
    int GetMaxLen() override { return 10; }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // A wrong number is reported even outside the full check and with a higher weight than a
        // missing one. The empty test comes first so that a blank box is not treated as a
        // malformed NIP.
        if (!GetEmpty() && !CheckNIP(GetValue()))
            AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
        if (GetIsCheckAllErrors() && GetEmpty() && !FormTP(this)->PITTPNew_NazwaPelna->GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Nie podano identyfikatora podatkowego NIP podmiotu pomimo podania nazwy pełnej.")));
    }
};
class TPITTPNew_LiczPodmPowSiedzibNaTerytRP : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    // Handles the pair of counts together: one filled box of the two is enough, and the finding
    // appears only when both are blank. It is attached to this box and quotes both box numbers.
    void DoCheckErrors() override {
        TPFNumeryczne::DoCheckErrors();
        TPFNumeryczne* zagr = FormTP(this)->PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt;
        if (GetIsCheckAllErrors() && GetEmpty() && zagr->GetEmpty())
            AddErr(
                errLow,
                Komunikat(QStringLiteral(
                              "Nie podano liczby podmiotów powiązanych, z którymi podmiot dokonywał "
                              "transakcji / innych zdarzeń, mających siedzibę na terytorium Rzeczypospolitej "
                              "Polskiej (poz. %1) i w innym państwie lub na innym terytorium (poz. %2).")
                              .arg(NumerPola(), zagr->NumerPola())));
    }
};
// Has no check of its own because the domestic count above already covers the pair; a second one
// here would report the same gap twice.
class TPITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
};
class TPITTPNew_KodPodstawDzialalnWgPKD1 : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The main activity code must be present in a full check. Only its presence is tested, not its
    // form or whether the code exists. The second code below is optional and has no such check.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie podano kodu podstawowej działalności wg klasyfikacji PKD 1.")));
    }
};
class TPITTPNew_KodPodstawDzialalnWgPKD2 : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// ---------------------------------------------------------------- list

TPITTPNew* TRycoTPNew::Dodaj(pugi::xml_node_struct* pElement) {
    // Clears the error of an earlier attempt first. A caller that gets null can then read the
    // reason from the last error, and a successful call does not leave an old message behind.
    SetLastError(0, QString());
    TPITTPNew* wlasciciel = GetContextClass<TPITTPNew>();
    // Keeps the nesting one level deep. A nested report owns a list like any other, since it is
    // built by the same InitializeChilds, but this test keeps that list empty, and the entity
    // numbering relies on it.
    if (wlasciciel && wlasciciel->Zagniezdzony()) {
        SetLastError(
            2, QStringLiteral("Do dalszego podmiotu PIT-TP nie dołącza się kolejnych formularzy PIT-TP."));
        return nullptr;
    }
    // Tested before anything is created, so a refused request leaves no report behind. With kLimit
    // reports already in the list the next one is refused; the main report is not part of this
    // count.
    if (GetCountWithoutCalcInvok() >= kLimit) {
        SetLastError(
            2, QStringLiteral("Sprawozdanie PIT/TP może objąć najwyżej %1 dalszych podmiotów.").arg(kLimit));
        return nullptr;
    }
    // The list becomes the parent, which is how the new report finds the main one above it and
    // marks itself as an attachment while it is being built. It takes the person's data from the
    // list. The element is null for a new blank report and set when one is restored from XML.
    auto* f = CreateObj<TPITTPNew>(this, GetKogoDane(), QStringLiteral("PIT-TP"), true, pElement);
    AddItem(f);
    // Comes after AddItem because the entity number depends on the report's index in the list.
    // Invalidating earlier could let a calculation run while the report has no index yet.
    f->InvalidateBranch();
    return f;
}

TPITTPNew* TRycoTPNew::AddPITTPNew() {
    // No source element, so the report starts blank. Both this and the generic AddItem can return
    // null when Dodaj refuses, and the caller has to test for it.
    return Dodaj(nullptr);
}
TFormNode* TRycoTPNew::AddItem() {
    return AddPITTPNew();
}
TFormNode* TRycoTPNew::DodajZElementu(pugi::xml_node_struct* pElement) {
    // Restoring goes through the same checks as adding by hand, so a stored document cannot exceed
    // the limit or the nesting depth either.
    return Dodaj(pElement);
}

// ---------------------------------------------------------------- form

bool TPITTPNew::Zagniezdzony() const {
    // Tests the role box first because the list is created before it: while the form is still
    // being built the pointer can be null, and the report then counts as not nested.
    return CzymJestemWStosDoPITTP && !CzymJestemWStosDoPITTP->Glowny->GetValue();
}

void TPITTPNew::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    // Pairs each stored element name with the list that takes such items. The lists must already
    // exist, so this can only follow InitializeChilds. The name for nested reports is the one
    // registered in RejestrujKlasyPITTP, and the two have to stay equal.
    OdtworzElementyFormularza(this,
                              {{QStringLiteral("TPITTPNew"), RycoTPNew}, {QStringLiteral("TORDZU"), ORDZUy}});
}

// Builds the whole tree of one report, main or nested alike. Boxes refer to each other through
// FormTP during checks and calculation, not while they are created, so a check may read a box that
// is created later in this method.
void TPITTPNew::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    // Each report gets its own list, initially empty, so building a report does not build further
    // ones and the creation does not recurse without end.
    RycoTPNew = CreateObj<TRycoTPNew>(this, GetKogoDane(), true, QString(), true);
    // The role follows from the place in the tree: with another TPITTPNew above the parent the
    // report is an attachment, otherwise it is the main one. The option is set here at once, since
    // Zagniezdzony and everything that depends on it read the role from this box.
    CzymJestemWStosDoPITTP = CreateObj<TCzymJestemWStosDoPITTP>(this, QString());
    (Parent() && Parent()->GetContextClass<TPITTPNew>() ? CzymJestemWStosDoPITTP->Zalacznik
                                                        : CzymJestemWStosDoPITTP->Glowny)
        ->SetValue(true);
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The filer is identified here by NIP and not by PESEL. This concerns the person's
    // identification block; the NIP of the entity reported on is a separate box, PITTPNew_IdNIP,
    // with its own check.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetSynchronization(true);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    Rok = CreateObj<Ex2022::UPITClasses::TRok_NowaAnaliza>(this, QStringLiteral("Rok"));
    PITTPNew_LacznaLiczbaPodmiot = CreateObj<TPITTPNew_LacznaLiczbaPodmiot>(
        this, QStringLiteral("Łączna liczba podmiotów, za które składane jest sprawozdanie"));
    PITTPNew_UrzadSkarbowy = CreateObj<TPITTPNew_UrzadSkarbowy>(
        this, QStringLiteral("Urząd skarbowy, do którego jest adresowane sprawozdanie"));
    PITTPNew_CelZlozeniaSprawozdania =
        CreateObj<TPITTPNew_CelZlozeniaSprawozdania>(this, QStringLiteral("Cel złożenia sprawozdania"));
    // The caption names the whole section, but the value shown is the entity number in brackets,
    // computed by the box from the report's position.
    PITTPNew_DaneIdentyfPodmNr = CreateObj<TPITTPNew_DaneIdentyfPodmNr>(
        this, QStringLiteral("C. DANE IDENTYFIKACYJNE PODMIOTU, KTÓREGO DOTYCZY SPRAWOZDANIE"));
    PITTPNew_NazwaPelna = CreateObj<TPITTPNew_NazwaPelna>(this, QStringLiteral("Nazwa pełna"));
    PITTPNew_IdNIP = CreateObj<TPITTPNew_IdNIP>(this, QStringLiteral("Identyfikator podatkowy NIP podmiotu"));
    PITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc =
        CreateObj<TPITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc>(
            this, QStringLiteral("Czy podmiot posiada bezpośredni lub pośredni udział w kapitale innego "
                                 "podmiotu nie mniejszy niż 25%?"));
    PITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc =
        CreateObj<TPITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc>(
            this, QStringLiteral("Czy podmiot posiada bezpośredni lub pośredni udział w kapitale innego "
                                 "podmiotu nie mniejszy niż 50%?"));
    PITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot = CreateObj<TPITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot>(
        this, QStringLiteral("Czy podmiot bierze udział bezpośrednio lub pośrednio w zarządzaniu lub w "
                             "kontroli podmiotów krajowych lub przedsiębiorstw położonych za granicą?"));
    PITTPNew_WystepPowiazOCharakterRodzin = CreateObj<TPITTPNew_WystepPowiazOCharakterRodzin>(
        this, QStringLiteral(
                  "Czy występują powiązania o charakterze rodzinnym pomiędzy podmiotami krajowymi lub "
                  "osobami pełniącymi w tych podmiotach funkcje zarządzające lub kontrolne albo nadzorcze?"));
    PITTPNew_PosiadaZagranicznyZaklad = CreateObj<TPITTPNew_PosiadaZagranicznyZaklad>(
        this, QStringLiteral("Czy podmiot posiada zagraniczny zakład?"));
    PITTPNew_JestZakladZagranicznPodmiot = CreateObj<TPITTPNew_JestZakladZagranicznPodmiot>(
        this, QStringLiteral("Czy podmiot jest zakładem zagranicznego podmiotu?"));
    PITTPNew_LiczPodmPowSiedzibNaTerytRP = CreateObj<TPITTPNew_LiczPodmPowSiedzibNaTerytRP>(
        this, QStringLiteral("Liczba podmiotów powiązanych, z którymi podmiot dokonywał transakcji / innych "
                             "zdarzeń, mających siedzibę na terytorium Rzeczypospolitej Polskiej"));
    PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt = CreateObj<TPITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt>(
        this, QStringLiteral("Liczba podmiotów powiązanych, z którymi podmiot dokonywał transakcji / innych "
                             "zdarzeń, mających siedzibę w innym państwie lub na innym terytorium"));
    PITTPNew_KodPodstawDzialalnWgPKD1 = CreateObj<TPITTPNew_KodPodstawDzialalnWgPKD1>(
        this, QStringLiteral("Kod podstawowej działalności wg klasyfikacji PKD 1"));
    PITTPNew_KodPodstawDzialalnWgPKD2 = CreateObj<TPITTPNew_KodPodstawDzialalnWgPKD2>(
        this, QStringLiteral("Kod podstawowej działalności wg klasyfikacji PKD 2"));
    PITTPNew_Produkcja = CreateObj<TPITTPNew_Produkcja>(this, QStringLiteral("Produkcja"));
    PITTPNew_Dystrybucja = CreateObj<TPITTPNew_Dystrybucja>(this, QStringLiteral("Dystrybucja"));
    PITTPNew_BadaniaIRozwoj = CreateObj<TPITTPNew_BadaniaIRozwoj>(this, QStringLiteral("Badania i rozwój"));
    PITTPNew_Finanse = CreateObj<TPITTPNew_Finanse>(this, QStringLiteral("Finanse"));
    PITTPNew_Uslugi = CreateObj<TPITTPNew_Uslugi>(this, QStringLiteral("Usługi"));
    PITTPNew_ZmienilStruktureLubFormePrawna = CreateObj<TPITTPNew_ZmienilStruktureLubFormePrawna>(
        this,
        QStringLiteral("Czy podmiot w trakcie roku podatkowego zmienił strukturę lub formę prawną, w tym "
                       "dokonując połączenia z innym podmiotem, podziału lub przejęcia innego podmiotu lub "
                       "zorganizowanej części przedsiębiorstwa lub był przedmiotem takiego przejęcia?"));
    // Created before the four compensation questions that depend on it. They look it up by this
    // member at check time, so what matters is that it is assigned, not its position among the
    // children.
    PITTPNew_ZmianWFunkcjachRyzykachAktywach = CreateObj<TPITTPNew_ZmianWFunkcjachRyzykachAktywach>(
        this, QStringLiteral("Czy zaistniały u podmiotu w trakcie roku podatkowego zmiany w pełnionych "
                             "funkcjach, ponoszonych ryzykach lub posiadanych aktywach?"));
    PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz =
        CreateObj<TPITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz>(
            this,
            QStringLiteral("Czy podmiot otrzymał rekompensatę pieniężną za przeniesione na rzecz podmiotu "
                           "powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?"));
    PITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz = CreateObj<
        TPITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz>(
        this,
        QStringLiteral(
            "Czy podmiot otrzymał rekompensatę w jakiejkolwiek formie innej niż pieniężna za przeniesione na "
            "rzecz podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?"));
    PITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz = CreateObj<TPITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz>(
        this, QStringLiteral("Czy podmiot wypłacił rekompensatę pieniężną za przejęte od podmiotu "
                             "powiązanego w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?"));
    PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz =
        CreateObj<TPITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz>(
            this,
            QStringLiteral(
                "Czy podmiot wypłacił rekompensatę w jakiejkolwiek formie innej niż pieniężna za przejęte od "
                "podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?"));
    // From here on each row is one section object, and the section class decides which boxes the
    // row has and how its findings are worded. Choosing another class for a row therefore changes
    // both its layout and its completeness check.
    PITTPNew_SprzedTowar = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Sprzedaż towarów / wyrobów gotowych / surowców / półproduktów"));
    PITTPNew_NabycTowar = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Nabycie towarów / wyrobów gotowych / surowców / półproduktów"));
    PITTPNew_OtrzWynKom = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Otrzymane wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
                             "ograniczonych ryzykach"));
    PITTPNew_OtrzWynProd = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral(
                  "Otrzymane wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej"));
    PITTPNew_OtrzWynKontr = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this,
        QStringLiteral(
            "Otrzymane wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - rozwojowych"));
    PITTPNew_WyplWynKom = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Wypłacone wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
                             "ograniczonych ryzykach"));
    PITTPNew_WyplWynProd = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral(
                  "Wypłacone wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej"));
    PITTPNew_WyplWynKontr = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this,
        QStringLiteral(
            "Wypłacone wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - rozwojowych"));
    PITTPNew_OtrzWynNajem = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Otrzymane wynagrodzenie z tytułu usług najmu i leasingu"));
    PITTPNew_WyplWynNajem = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Wypłacone wynagrodzenie z tytułu usług najmu i leasingu"));
    PITTPNew_OtrzWynUslug = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Otrzymane wynagrodzenie z tytułu usług wewnątrzgrupowych"));
    PITTPNew_WyplWynUslug = CreateObj<TPITTPNew_TransLubInneZdarz>(
        this, QStringLiteral("Wypłacone wynagrodzenie z tytułu usług wewnątrzgrupowych"));
    // Financial rows have all four boxes like the rows above, but with messages that speak of
    // transactions only.
    PITTPNew_PrzychZTytNalezn = CreateObj<TPITTPNew_TransakcjeFinansowe>(
        this, QStringLiteral("Przychody z tytułu należności (otrzymywane)"));
    PITTPNew_KosztyZTytZobow = CreateObj<TPITTPNew_TransakcjeFinansowe>(
        this, QStringLiteral("Koszty z tytułu zobowiązań (wypłacane)"));
    PITTPNew_PrzychZTytUdzielGwaran = CreateObj<TPITTPNew_TransakcjeFinansowe>(
        this,
        QStringLiteral("Przychody z tytułu udzielonych gwarancji, poręczeń lub opłat ubezpieczeniowych"));
    PITTPNew_KosztyOtrzymGwaran = CreateObj<TPITTPNew_TransakcjeFinansowe>(
        this, QStringLiteral("Koszty otrzymania gwarancji, poręczeń lub ubezpieczenia"));
    // Asset rows carry just the value and the country codes. Sales and purchases are separate
    // rows, and each is checked for completeness without regard to its counterpart.
    PITTPNew_SprzedRzeczAktywTrwalych = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Sprzedaż rzeczowych aktywów trwałych"));
    PITTPNew_NabycRzeczAktywTrwalych = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Nabycie rzeczowych aktywów trwałych"));
    PITTPNew_SprzedAktywNiematerialn =
        CreateObj<TPITTPNew_TransakcjeDotAktywow>(this, QStringLiteral("Sprzedaż aktywów niematerialnych"));
    PITTPNew_NabycAktywNiematerialn =
        CreateObj<TPITTPNew_TransakcjeDotAktywow>(this, QStringLiteral("Nabycie aktywów niematerialnych"));
    PITTPNew_OtrzymNaleznLicenc = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Otrzymywane należności licencyjne lub franczyza"));
    PITTPNew_WyplacNaleznLicenc = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Wypłacane należności licencyjne lub franczyza"));
    PITTPNew_ZbycieUdzialowAkcji = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Zbycie udziałów / akcji (długo i krótkoterminowych)"));
    PITTPNew_NabycZorganizCzesciPrzedsieb = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Nabycie zorganizowanej części przedsiębiorstwa"));
    PITTPNew_SprzedZorganizCzesciPrzedsieb = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Sprzedaż zorganizowanej części przedsiębiorstwa"));
    PITTPNew_ObjecUdzialowAkcjiWPodm = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Objęcie udziałów / akcji w podmiotach"));
    PITTPNew_SprzedDlugotermAktywFinans = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Sprzedaż długoterminowych aktywów finansowych"));
    PITTPNew_NabycDlugotermAktywFinans = CreateObj<TPITTPNew_TransakcjeDotAktywow>(
        this, QStringLiteral("Nabycie długoterminowych aktywów finansowych"));
    // Cost-sharing rows, also with value and countries only. The five amounts are not checked
    // against one another, for example the entity's contribution against the value of the
    // agreement.
    PITTPNew_WartoscCCA =
        CreateObj<TPITTPNew_UmowOPodzKosztWytwWartNiemat>(this, QStringLiteral("Wartość CCA"));
    PITTPNew_WysWkladPodmDoCCA = CreateObj<TPITTPNew_UmowOPodzKosztWytwWartNiemat>(
        this, QStringLiteral("Wysokość wkładu podmiotu do CCA"));
    PITTPNew_PrzychPodmZTytUczestWCCA = CreateObj<TPITTPNew_UmowOPodzKosztWytwWartNiemat>(
        this, QStringLiteral("Przychody podmiotu z tytułu uczestnictwa w CCA"));
    PITTPNew_WysWyplPrzezPodmDoplatCCA = CreateObj<TPITTPNew_UmowOPodzKosztWytwWartNiemat>(
        this, QStringLiteral("Wysokość wypłaconych przez podmiot dopłat innym uczestnikom CCA"));
    PITTPNew_WysOtrzymPrzezPodmDoplatCCA = CreateObj<TPITTPNew_UmowOPodzKosztWytwWartNiemat>(
        this, QStringLiteral("Wysokość otrzymanych przez podmiot dopłat od innych uczestników CCA"));
    PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze = CreateObj<TPITTPNew_PozostTransak>(
        this, QStringLiteral("Otrzymane wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w "
                             "częściach powyższych"));
    PITTPNew_WyplacWynagrZTytInnychNizPowyzsze = CreateObj<TPITTPNew_PozostTransak>(
        this, QStringLiteral("Wypłacone wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w "
                             "częściach powyższych"));
    PITTPNew_PodmWykUslugNaRzeczPodmPow = CreateObj<TPITTPNew_PodmWykUslugNaRzeczPodmPow>(
        this, QStringLiteral("Czy podmiot wykonał usługę bez wynagrodzenia na rzecz podmiotu powiązanego?"));
    PITTPNew_PodmPowWykUslugNaRzeczPodm = CreateObj<TPITTPNew_PodmPowWykUslugNaRzeczPodm>(
        this, QStringLiteral("Czy podmiot powiązany wykonał na rzecz podmiotu usługę bez wynagrodzenia?"));
    PITTPNew_PodmDokPrzekTowNaRzeczPodmPow = CreateObj<TPITTPNew_PodmDokPrzekTowNaRzeczPodmPow>(
        this, QStringLiteral("Czy podmiot dokonał przekazania towaru / wyrobów gotowych / surowców / "
                             "półproduktów na rzecz podmiotu powiązanego bez wynagrodzenia?"));
    PITTPNew_PodmPowDokPrzekTowNaRzeczPodm = CreateObj<TPITTPNew_PodmPowDokPrzekTowNaRzeczPodm>(
        this, QStringLiteral("Czy podmiot powiązany dokonał przekazania towaru / wyrobów gotowych / surowców "
                             "/ półproduktów na rzecz podmiotu bez wynagrodzenia?"));
    PITTPNew_PodmOtrzymNieodpl = CreateObj<TPITTPNew_PodmOtrzymNieodpl>(
        this,
        QStringLiteral("Czy podmiot otrzymał nieodpłatnie rzeczowe aktywa trwałe lub aktywa niematerialne?"));
    PITTPNew_PodmDokNieodplatPrzekaz = CreateObj<TPITTPNew_PodmDokNieodplatPrzekaz>(
        this, QStringLiteral("Czy podmiot dokonał nieodpłatnego przekazania rzeczowych aktywów trwałych lub "
                             "aktywów niematerialnych?"));
    // Holds the ORD-ZU statements of this report. The filing-purpose check reads its count, and
    // RecreateZalaczniki fills it when a document is restored.
    ORDZUy = CreateObj<TORDZUy>(this, GetKogoDane(), true, QString(), true);
}

void RejestrujKlasyPITTP() {
    // Ties the class to the name under which it is found again. The same string stands in
    // RecreateZalaczniki, so renaming it in one place only would break the match for nested
    // reports.
    RegisterFormClass<TPITTPNew>(QStringLiteral("TPITTPNew"));
}
