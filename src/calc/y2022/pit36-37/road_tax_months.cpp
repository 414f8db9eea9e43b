/*
 * Builds the twelve-month arrays of a PIT-36, adds up their yearly totals and fills paid months
 * from due ones. TRtMiesiace::InitializeChilds drives the construction: it creates the months with
 * captions supplied by the concrete array, then lets that array append its question and total. At
 * calculation time a total or a paid month finds its array through the context, and a paid month
 * goes on to the due array of the same absolute person. The checks warn about art. 30g amounts
 * without a PIT/MIT and pass on messages about the second person's column.
 */
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_advance_check.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace road_tax_months_cpp {
const char* const kZwykle[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
// The third month of each quarter also carries the quarter's name, so one box serves monthly and
// quarterly payers. Index 2, for example, is March and the first quarter.
const char* const kKwartalne[12] = {"I",   "II",   "III / I kwartał",  "IV", "V",  "VI / II kwartał",
                                    "VII", "VIII", "IX / III kwartał", "X",  "XI", "XII / IV kwartał"};
const QString kArt44 = QStringLiteral("Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy");
const QString kCrLf = QStringLiteral("\r\n");

// Creates the yes/no question with "Tak" before "Nie". The paid months hand over the whole enum
// and never a particular item, so a change to the options affects how the copying is decided.
TPFEnum* Pytanie(TFormNode* pParent, const QString& pCaption) {
    auto* p = TFormNode::CreateObj<TPFEnum>(pParent, pCaption, true);
    p->AddEnum<TEnumItem>()->SetCaption(QStringLiteral("Tak"));
    p->AddEnum<TEnumItem>()->SetCaption(QStringLiteral("Nie"));
    return p;
}
} // namespace road_tax_months_cpp

using namespace road_tax_months_cpp;

// Works on position 2 of the pair and reports only while the return does not allow the spouse's
// fields to be filled.
void RtKomunikatyDrugiejOsobyPary(TSkalaParaMalzonkow* pPara) {
    TPITSkala* r = KontekstowyFormularzWezla(pPara);
    if (r && !r->WypelnianiePolMalzonkaDozwolone()) r->AddMessages(pPara->OsobaPozycji(kdMal));
}

QString TRtMiesiace::OstatniaLinia() const {
    return QStringLiteral("Należna zaliczka");
}

// The plain month box. Arrays whose months calculate or check something themselves override this
// to create their own class.
TPFKwotowe* TRtMiesiace::UtworzMiesiac(const QString& pCaption) {
    return CreateObj<TKwotaCNieujemna>(this, pCaption, true);
}

// Relies on virtual calls to the concrete array, the first of them pure, so this work cannot move
// into a constructor. The months are created before UtworzPoMiesiacach, which puts the question
// and the total after them. A caption has three lines: the array's title, the month, and the
// closing word.
void TRtMiesiace::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    for (int i = 0; i < 12; ++i)
        FKwotyWMiesiacach[i] = UtworzMiesiac(PierwszaLinia() + kCrLf +
                                             QString::fromUtf8(Kwartalne() ? kKwartalne[i] : kZwykle[i]) +
                                             kCrLf + OstatniaLinia());
    UtworzPoMiesiacach();
}

// The reverse of GetKwotyWMiesiacach, by pointer comparison. It gives 1 to 12, or 0 for a box that
// is not one of the months, and GetKwotyWMiesiacach answers 0 with null.
int TRtMiesiace::Miesiac(const TFormNode* pPole) const {
    for (int i = 0; i < 12; ++i)
        if (FKwotyWMiesiacach[i] == pPole) return i + 1;
    return 0;
}

void TRtRazemMiesiecy::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    auto* tablica = GetContextClass<TRtMiesiace>();
    if (!tablica || !ZeznaniePIT36(this)) return;
    // Stays unset until the first filled month, so a year without entries leaves the total empty
    // instead of 0.00. January 100 and March 50 give 150.
    std::optional<Currency> suma;
    for (int m = 1; m <= 12; ++m)
        if (TPFKwotowe* p = tablica->GetKwotyWMiesiacach(m); WlaczoneNiePuste(p))
            suma = suma.value_or(Currency()) + p->GetValue();
    UstawLubOproznij(this, suma);
}

void TRtMiesiacZaplacony::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    auto* tablica = GetContextClass<TRtMiesiace>();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!tablica || !r || !r->CzyPIT36()) return;
    // The due array is sought by absolute person, so the right column is found whichever spouse
    // the return belongs to.
    const TKogoDane k = tablica->GetKogoDane();
    // Both branches are cast to the common base because the two arrays are unrelated classes and
    // the conditional needs one type.
    TRtMiesiace* nalezne =
        Art30g() ? static_cast<TRtMiesiace*>(r->PIT36_NaleznPodatekArt30gMMalzonkow->KogoOsoby(k))
                 : static_cast<TRtMiesiace*>(r->PIT36_NaleznZalArt44Ust1MMalzonkow->KogoOsoby(k));
    // Pairs the boxes by month number: the paid box for May reads the due box for May.
    TPFKwotowe* zrodlo = nalezne ? nalezne->GetKwotyWMiesiacach(tablica->Miesiac(this)) : nullptr;
    CopyKwotaWhenOptionSelected(tablica->Pytanie(), zrodlo, this, [](TPoleFormularza* pPole) {
        return new TError(errHigh,
                          Komunikat(TUserMsgWeight::High, false,
                                    QStringLiteral("W poz. %s wartość niezgodna z obliczoną - patrz dokonane "
                                                   "zaznaczenie w podpolu z kolumny \"I\" dla analogicznego "
                                                   "tytułu zapłaconych kwot.")),
                          {SkalaNumerPola(pPole)});
    });
}

QString TPIT36_ZryczPodDochArt44Ust1bOsoby::PierwszaLinia() const {
    return QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
}
QString TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby::PierwszaLinia() const {
    return QStringLiteral("Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy");
}
QString TPIT36_NaleznZalArt44Ust1M::PierwszaLinia() const {
    return kArt44;
}
QString TPIT36_NaleznPodatekArt30gM::PierwszaLinia() const {
    return kArt44;
}
QString TPIT36_ZaplaconPodatekArt30gM::PierwszaLinia() const {
    return kArt44;
}
QString TPIT36_ZaplaconZalArt44Ust1M::PierwszaLinia() const {
    return kArt44;
}
QString TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby::PierwszaLinia() const {
    return QStringLiteral("Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy");
}

TPFKwotowe* TPIT36_NaleznZalArt44Ust1M::UtworzMiesiac(const QString& pCaption) {
    return CreateObj<TPIT36_NaleznZalArt44Ust1Miesiac>(this, pCaption, true);
}
void TPIT36_NaleznZalArt44Ust1M::UtworzPoMiesiacach() {
    FRazem = CreateObj<TPIT36_NaleznZalArt44Ust1Razem>(this, QString(), true);
}
void TPIT36_NaleznPodatekArt30gM::UtworzPoMiesiacach() {
    FRazem = CreateObj<TPIT36_NaleznPodatekArt30gRazem>(this, QString(), true);
}
TPFKwotowe* TPIT36_ZaplaconPodatekArt30gM::UtworzMiesiac(const QString& pCaption) {
    return CreateObj<TPIT36_ZaplaconPodatekArt30gMiesiac>(this, pCaption, true);
}
void TPIT36_ZaplaconPodatekArt30gM::UtworzPoMiesiacach() {
    // The namespace has to be spelled out: inside the class, the member Pytanie() hides the free
    // function. The question is created before the total, so it stands between the months and the
    // total.
    FPytanie = road_tax_months_cpp::Pytanie(
        this, QStringLiteral("Czy w całym roku podatkowym kwoty miesięczne/kwartalne ZAPŁACONYCH "
                             "podatków, o których mowa w art. 30g ustawy równe były NALEŻNYM "
                             "podatkom, o którym mowa w art. 30g ustawy?"));
    FRazem = CreateObj<TPIT36_ZaplaconPodatekArt30gRazem>(this, QString(), true);
}
TPFKwotowe* TPIT36_ZaplaconZalArt44Ust1M::UtworzMiesiac(const QString& pCaption) {
    return CreateObj<TPIT36_ZaplaconZalArt44Ust1Miesiac>(this, pCaption, true);
}
void TPIT36_ZaplaconZalArt44Ust1M::UtworzPoMiesiacach() {
    FPytanie = road_tax_months_cpp::Pytanie(
        this, QStringLiteral("Czy w całym roku podatkowym kwoty miesięczne/kwartalne ZAPŁACONYCH "
                             "zaliczek równe były NALEŻNYM zaliczkom?"));
    FRazem = CreateObj<TPIT36_ZaplaconZalArt44Ust1Razem>(this, QString(), true);
}

// After the advances themselves, the art. 30g annex test: totals filled without a PIT/MIT of the person.
void TPIT36_NaleznZalArt44Ust1M::DoCheckErrors() {
    TRtMiesiace::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !GetIsCheckAllErrors()) return;
    const TKogoDane k = GetKogoDane();
    // Both art. 30g arrays are read at the same absolute person as this array, so each spouse's
    // amounts are matched with that spouse's own PIT/MIT.
    TPFKwotowe* n = r->PIT36_NaleznPodatekArt30gMMalzonkow->KogoOsoby(k)->Razem();
    TPFKwotowe* z = r->PIT36_ZaplaconPodatekArt30gMMalzonkow->KogoOsoby(k)->Razem();
    TPIT36_RycoMIT* mit = r->RycoMIT ? r->RycoMIT->RycoMITOsoby(k) : nullptr;
    // One filled total is enough. A missing annex section and an annex list with no entries are
    // treated alike, and the warning goes to the due total first, to the paid one only when the
    // due total is not filled.
    if ((WlaczoneNiePuste(n) || WlaczoneNiePuste(z)) && (!mit || mit->Count() == 0)) {
        const QString kto = RtOsobaWlasna(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
        (WlaczoneNiePuste(n) ? n : z)
            ->AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, true,
                          QStringLiteral("Podano dla %s kwoty należnego i/lub zapłaconego podatku, o którym "
                                         "mowa w art. 30g ustawy, a nie załączono PIT/MIT %s.")),
                {kto, kto});
    }
}
