// The PIT-DZ information: its tree, the number and purpose of further informations, the date of birth
// used, the repeated children and the checks.

#include "calc/y2022/capital-foreign/pitdz.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/nip7_nested_lists.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"

using Ex2022::Komunikat;
using Ex2022::kPodpisPapierowyPodatnika;

namespace pitdz_cpp {

using Ex2022::Komunikat;

// The last birth year the relief accepts: a child born in 2022 passes, one born in 2023 is
// reported.
constexpr int kRokPodatkowy = 2022;

// From a box of a further information this gives that information, not the first one that holds
// it. The first one is reached from there with Pierwsza().
TPITDZ* FormaDZ(const TFormNode* p) {
    return p->GetContextClass<TPITDZ>();
}
// The one reason given wherever a further information is refused attachments: on adding a PIT-DZ,
// on adding an ORD-ZU and on loading either from a file.
const QString kPowody = QStringLiteral("Do kolejnej informacji PIT-DZ nie można dołączać formularzy.");

class TPITDZGlow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITDZZal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Tells the first information from a further one. The order of the two AddEnum calls is fixed,
// because TPITDZ::InitializeChilds takes item 0 as PITDZGlow and item 1 as PITDZZal.
class TPITDZ_CzymJestem : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    bool BrakDanychUzytkownika() override { return true; }
    // Clearing the form keeps its kind.
    void SetDeepEmpty(bool) override {}

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TPITDZGlow>();
        AddEnum<TPITDZZal>();
    }
};

class TPITDZ_DaneIdentyfikacyjne
    : public Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
        TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
};

class TPITDZ_NrInformacji : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    // An emptied number is already reported as missing by DoCheckErrors, so the message about a
    // differing value is held back and the user gets one finding, not two.
    TError* ValueNotEqualMessage() override {
        return GetEmpty() ? nullptr : TPFNumeryczne::ValueNotEqualMessage();
    }
    void DoCheckErrors() override {
        TPFNumeryczne::DoCheckErrors();
        if (GetEmpty())
            AddErr(Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano numeru informacji.")));
    }

protected:
    void DoCalculate() override {
        TPFNumeryczne::DoCalculate();
        // The first information is number 1. A further one takes its place in the first one's list
        // plus 2, since the index starts at 0 and number 1 is used: index 0 gives 2 and index 2
        // gives 4.
        TPITDZ* f = FormaDZ(this);
        TPITDZ* p = f ? f->Pierwsza() : nullptr;
        SetValue(p ? p->PITDZy->IndexOf(f) + 2 : 1);
    }
};

class TPITDZ_UrzadSkarbowy : public Ex2022::UPITClasses::TUrzadSkarbowy {
public:
    using Ex2022::UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        TUrzadSkarbowy::DoCheckErrors();
        ::ErrIfNumerOnList0010978(this);
    }
};

class TPITDZ_CelZlozInform : public Ex2022::UPITClasses::TCelZlozeniaFormularza {
public:
    using Ex2022::UPITClasses::TCelZlozeniaFormularza::TCelZlozeniaFormularza;

protected:
    // A further information takes over both purpose marks of the first one. The first information
    // is a correction as soon as it has an ORD-ZU statement; without one the box is no result
    // field and the choice is left to the user.
    void DoCalculate() override {
        TCelZlozeniaFormularza::DoCalculate();
        TPITDZ* f = FormaDZ(this);
        if (!f) return;
        if (TPITDZ* p = f->Pierwsza()) {
            auto* jego = p->PITDZ_CelZlozInform;
            if (jego->IsEmptyItems()) {
                SetEmpty(true);
            } else {
                ZlozenieZeznania->SetValue(jego->ZlozenieZeznania->GetValue());
                KorektaZeznania->SetValue(jego->KorektaZeznania->GetValue());
            }
            // The comparison comes after the copying on purpose: it can differ only where the box
            // holds something other than what was just set. In that case the message asks for the
            // purposes to be brought into line.
            if (ZlozenieZeznania->GetValue() != jego->ZlozenieZeznania->GetValue() ||
                KorektaZeznania->GetValue() != jego->KorektaZeznania->GetValue())
                AddErr(Komunikat(
                    TUserMsgWeight::Mid, false,
                    QStringLiteral("Na załączniku wskazano inny cel złożenia informacji niż na pierwszym "
                                   "PIT-DZ - popraw dane.")));
            return;
        }
        if (f->ORDZUy->Count() > 0)
            KorektaZeznania->SetValue(true);
        else
            SetIsResultField(false);
    }
};

class TPITDZ_PodpisPodatn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetEmpty()) AddErr(Komunikat(TUserMsgWeight::Mid, false, kPodpisPapierowyPodatnika));
    }
};

class TPITDZ_ImieNazwisPodpisUprawnZaPodatn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    // The same pattern as for the purpose: the first information leaves the name to the user, a
    // further one copies it, and a name that still differs after SetValue is reported.
    // ValueNotEqualMessage returns nothing, so this message is the only one about the difference.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITDZ* f = FormaDZ(this);
        TPITDZ* p = f ? f->Pierwsza() : nullptr;
        if (!p) {
            SetIsResultField(false);
            return;
        }
        const QString jego = p->PITDZ_ImieNazwisPodpisUprawnZaPodatn->GetValue();
        SetValue(jego);
        if (GetValue() != jego)
            AddErr(Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral("Na załączniku wskazano inne imię i nazwisko osoby uprawnionej do "
                               "podpisania informacji w imieniu podatnika niż na pierwszym PIT-DZ - popraw "
                               "dane.")));
    }
};

// The section a child's box belongs to, or nullptr if the parent is something else. The boxes
// below use the result without a test, so they may only be created directly under a section.
TPITDZ_DaneIdentyfikacyjneDziecka* Sekcja(const TFormNode* p) {
    return dynamic_cast<TPITDZ_DaneIdentyfikacyjneDziecka*>(p->Parent());
}

class TPITDZ_PESELDziecka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Two separate findings that may appear together: a number failing CheckPESEL, and a number
    // given along with a name, surname or date of birth. The second does not ask whether the
    // number is valid, only whether the box is filled.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITDZ_DaneIdentyfikacyjneDziecka* s = Sekcja(this);
        if (!GetEmpty() && !CheckPESEL(GetValue()))
            AddErr(
                Komunikat(TUserMsgWeight::Mid, false, QStringLiteral("Wpisano błędny numer PESEL dziecka.")));
        if (!GetEmpty() && (NiePuste(s->PITDZ_ImieDziecka) || NiePuste(s->PITDZ_NazwiskoDziecka) ||
                            NiePuste(s->PITDZ_DataUrDziecka)))
            AddErr(Komunikat(
                TUserMsgWeight::Low, false,
                QStringLiteral("W odniesieniu do danego dziecka należy podać jego numer PESEL. Jedynie w "
                               "przypadku dzieci urodzonych za granicą i nieposiadających numeru PESEL "
                               "należy podać: pierwsze imię, nazwisko oraz datę urodzenia dziecka.")));
    }
};

// First name, surname and date: required (without a PESEL) when another of the three is given.
template <class Base> class TPoleDzieckaBezPESEL : public Base {
public:
    TPoleDzieckaBezPESEL(TFormNode* p, const QString& c, const char* pBrak)
        : Base(p, c), FBrak(QString::fromUtf8(pBrak)) {}
    // Asks for this box only when the PESEL is empty and one of the other two is filled. With just
    // a surname given, the first name and the date each report themselves missing; a section with
    // nothing in it reports nothing.
    void DoCheckErrors() override {
        Base::DoCheckErrors();
        TPITDZ_DaneIdentyfikacyjneDziecka* s = Sekcja(this);
        if (!s->PITDZ_PESELDziecka->GetEmpty() || !this->GetEmpty()) return;
        for (TPoleFormularza* p : {static_cast<TPoleFormularza*>(s->PITDZ_ImieDziecka),
                                   static_cast<TPoleFormularza*>(s->PITDZ_NazwiskoDziecka),
                                   static_cast<TPoleFormularza*>(s->PITDZ_DataUrDziecka)})
            if (p != this && NiePuste(p)) {
                // The explicit this is needed: AddErr comes from the template parameter Base, and
                // an unqualified call would not be looked up there.
                this->AddErr(Komunikat(TUserMsgWeight::Low, true, FBrak));
                return;
            }
    }

private:
    QString FBrak;
};
class TPITDZ_ImieDziecka : public TPoleDzieckaBezPESEL<TPFTekst> {
public:
    TPITDZ_ImieDziecka(TFormNode* p, const QString& c)
        : TPoleDzieckaBezPESEL(p, c, "Nie podano imienia dziecka.") {}
};
class TPITDZ_NazwiskoDziecka : public TPoleDzieckaBezPESEL<TPFTekst> {
public:
    TPITDZ_NazwiskoDziecka(TFormNode* p, const QString& c)
        : TPoleDzieckaBezPESEL(p, c, "Nie podano nazwiska dziecka.") {}
};
class TPITDZ_DataUrDziecka : public TPoleDzieckaBezPESEL<TPFData> {
public:
    TPITDZ_DataUrDziecka(TFormNode* p, const QString& c)
        : TPoleDzieckaBezPESEL(p, c, "Nie podano daty urodzenia dziecka.") {}
    void DoCheckErrors() override {
        TPoleDzieckaBezPESEL::DoCheckErrors();
        TPITDZ_DaneIdentyfikacyjneDziecka* s = Sekcja(this);
        const QString pesel = s->PITDZ_PESELDziecka->GetValue();
        // Runs only with a PESEL that passes CheckPESEL and a typed date, so a wrong number gets
        // its own message at the PESEL box and not a second one about the date.
        if (CheckPESEL(pesel) && !GetEmpty() && !PESELMatchesDate(pesel, GetDate()))
            AddErr(Komunikat(
                       TUserMsgWeight::Low, true,
                       QStringLiteral("Data urodzenia dziecka i numer PESEL podany w poz. %s są niezgodne.")),
                   {s->PITDZ_PESELDziecka->NumerPola()});
    }
};

// The date of birth the form works with, taken from the PESEL or from the typed date. It is
// derived, so its finding is put on a box the user fills: the typed date if there is one,
// otherwise the PESEL.
class TPITDZ_DefDataUrodzeniaDziecka : public TPFData {
public:
    using TPFData::TPFData;
    bool ZmiennaFormularza() override { return true; }
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        TPITDZ_DaneIdentyfikacyjneDziecka* s = Sekcja(this);
        if (GetEmpty() || GetDate().year() <= kRokPodatkowy) return;
        TPoleFormularza* cel = NiePuste(s->PITDZ_DataUrDziecka)
                                   ? static_cast<TPoleFormularza*>(s->PITDZ_DataUrDziecka)
                                   : static_cast<TPoleFormularza*>(s->PITDZ_PESELDziecka);
        cel->AddErr(Komunikat(
            TUserMsgWeight::Mid, true,
            QStringLiteral("Rok urodzenia dziecka jest późniejszy od roku podatkowego, za który "
                           "dokonywane jest rozliczenie; ulga dla rodzin 4+ dotyczy dzieci urodzonych "
                           "\"przed rokiem podatkowym\" lub \"w trakcie roku podatkowego\".")));
    }

protected:
    // A valid PESEL gives the date even when a different date was typed (that mismatch has its own finding).
    void DoCalculate() override {
        TPFData::DoCalculate();
        TPITDZ_DaneIdentyfikacyjneDziecka* s = Sekcja(this);
        const QString pesel = s->PITDZ_PESELDziecka->GetValue();
        // An invalid QDate stands for a PESEL that is missing, fails the check or yields no date.
        // The typed date is used then, and with none typed the box is emptied, so no date from an
        // earlier calculation remains.
        const QDate zPESEL = CheckPESEL(pesel) ? PESELToDate(pesel) : QDate();
        if (zPESEL.isValid())
            SetDate(zPESEL);
        else if (s->PITDZ_DataUrDziecka->GetEmpty())
            SetEmpty(true);
        else
            SetDate(s->PITDZ_DataUrDziecka->GetDate());
    }
};

// Every section of the person's PIT-DZ: of those the form set holds and of their further informations.
QList<TPITDZ_DaneIdentyfikacyjneDziecka*> SekcjeOsoby(TPITDZ* pForma) {
    // Collects sections in groups of four, one group per information. The list includes the
    // sections of pForma itself; SprawdzPowtorzenia leaves those out by comparing parents.
    QList<TPITDZ_DaneIdentyfikacyjneDziecka*> l;
    auto dodaj = [&l](TPITDZ* f) {
        for (auto* s : f->PITDZ_DaneIdentyfikacyjneDziecka)
            l << s;
    };
    auto* set = pForma->GetContextClass<TZestawFormularzy>();
    // Outside a form set there are no other informations to compare with, so only the form's own
    // sections are returned.
    if (!set) {
        dodaj(pForma);
        return l;
    }
    for (int i = 0; i < set->FormCount(); ++i) {
        auto* f = dynamic_cast<TPITDZ*>(set->FormAt(i));
        // Taxpayer and spouse are kept apart: the same child on both persons' informations is no
        // repetition here.
        if (!f || f->GetKogoDane() != pForma->GetKogoDane()) continue;
        dodaj(f);
        for (int j = 0; j < f->PITDZy->GetCountWithoutCalcInvok(); ++j)
            if (auto* d = dynamic_cast<TPITDZ*>(f->PITDZy->GetItem(j))) dodaj(d);
    }
    // The four sections of a form are always added together, so finding the first one proves that
    // all are present. The test adds pForma if the walk over the set did not meet it, and keeps it
    // from being listed twice.
    if (!l.contains(pForma->PITDZ_DaneIdentyfikacyjneDziecka[0])) dodaj(pForma);
    return l;
}

} // namespace pitdz_cpp

// ---------------------------------------------------------------- section

void TPITDZ_DaneIdentyfikacyjneDziecka::InitializeChilds() {
    TFormNode::InitializeChilds();
    using namespace pitdz_cpp;
    PITDZ_PESELDziecka = CreateObj<TPITDZ_PESELDziecka>(this, QStringLiteral("PESEL"));
    PITDZ_ImieDziecka = CreateObj<TPITDZ_ImieDziecka>(this, QStringLiteral("Pierwsze imię"));
    PITDZ_NazwiskoDziecka = CreateObj<TPITDZ_NazwiskoDziecka>(this, QStringLiteral("Nazwisko"));
    PITDZ_DataUrDziecka = CreateObj<TPITDZ_DataUrDziecka>(this, QStringLiteral("Data urodzenia"));
    // The derived date is left out, so it neither makes a section count as filled nor receives a
    // message. The PESEL stands first because DodajKomunikatZeSiePowtarza marks the first filled
    // box of this list.
    FList = {PITDZ_PESELDziecka, PITDZ_ImieDziecka, PITDZ_NazwiskoDziecka, PITDZ_DataUrDziecka};
    PITDZ_DefDataUrodzeniaDziecka = CreateObj<TPITDZ_DefDataUrodzeniaDziecka>(this);
}

bool TPITDZ_DaneIdentyfikacyjneDziecka::IsEmpty() {
    for (TPoleFormularza* p : FList)
        if (NiePuste(p)) return false;
    return true;
}

// Two sections describe one child when their PESEL numbers agree, whatever the names say, or when
// first name, surname and date of birth all agree. The second test also runs when the numbers
// differ or are missing. Incomplete names never match, so two empty sections are no repetition,
// and a section is never compared with itself.
bool TPITDZ_DaneIdentyfikacyjneDziecka::TenSamChild(TPITDZ_DaneIdentyfikacyjneDziecka* Sekcja) {
    if (!Sekcja || Sekcja == this) return false;
    const QString pesel = PITDZ_PESELDziecka->GetValue();
    if (!pesel.isEmpty() && pesel.compare(Sekcja->PITDZ_PESELDziecka->GetValue(), Qt::CaseInsensitive) == 0)
        return true;
    if (PITDZ_ImieDziecka->GetEmpty() || PITDZ_NazwiskoDziecka->GetEmpty() || PITDZ_DataUrDziecka->GetEmpty())
        return false;
    return PITDZ_ImieDziecka->GetValue().compare(Sekcja->PITDZ_ImieDziecka->GetValue(),
                                                 Qt::CaseInsensitive) == 0 &&
           PITDZ_NazwiskoDziecka->GetValue().compare(Sekcja->PITDZ_NazwiskoDziecka->GetValue(),
                                                     Qt::CaseInsensitive) == 0 &&
           NiePuste(Sekcja->PITDZ_DataUrDziecka) &&
           PITDZ_DataUrDziecka->GetDate() == Sekcja->PITDZ_DataUrDziecka->GetDate();
}

// Marks both sections of a matching pair, so a caller must pass each pair only once or the
// messages are added again.
bool TPITDZ_DaneIdentyfikacyjneDziecka::CzySaPowtorzenia(TPITDZ_DaneIdentyfikacyjneDziecka* Sekcja) {
    if (!TenSamChild(Sekcja)) return false;
    DodajKomunikatZeSiePowtarza();
    Sekcja->DodajKomunikatZeSiePowtarza();
    return true;
}

void TPITDZ_DaneIdentyfikacyjneDziecka::DodajKomunikatZeSiePowtarza() {
    for (TPoleFormularza* p : FList)
        if (NiePuste(p)) {
            TPITDZ* f = pitdz_cpp::FormaDZ(this);
            p->AddErr(
                Komunikat(TUserMsgWeight::High, false,
                          QStringLiteral("Podane dane identyfikacyjne dziecka powielają się z danymi "
                                         "wykazanymi w innej sekcji lub/i na innym PIT-DZ %s Popraw "
                                         "wprowadzone dane!")),
                {f && f->GetKogoDane() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika")});
            return;
        }
}

// ---------------------------------------------------------------- lists

TPITDZ* TPITDZy::AddPITDZ() {
    // Clears the last error first, so after a nullptr the caller reads the reason of this attempt:
    // code 2 with a text, either because the owner is itself a further information or because the
    // list is full.
    SetLastError(0, QString());
    auto* wlasciciel = GetContextClass<TPITDZ>();
    if (wlasciciel && wlasciciel->DalszaInformacja()) {
        SetLastError(2, pitdz_cpp::kPowody);
        return nullptr;
    }
    if (GetCountWithoutCalcInvok() >= kMaksInformacji) {
        SetLastError(2,
                     QStringLiteral("Do informacji PIT-DZ można dołączyć najwyżej %1 kolejnych informacji.")
                         .arg(kMaksInformacji));
        return nullptr;
    }
    auto* f = CreateObj<TPITDZ>(this, GetKogoDane(), QStringLiteral("PIT-DZ"), true);
    // The mark must be set for Pierwsza() to find the owner; without it the new form would number
    // itself 1 and copy nothing. Its place in the list is known only after AddItem, hence the
    // invalidation of the branch afterwards.
    f->PITDZZal->SetValue(true);
    AddItem(f);
    f->InvalidateBranch();
    return f;
}

TFormNode* TPITDZy::AddItem() {
    return AddPITDZ();
}

// Each remaining information is invalidated, because its number comes from its index: after the
// removal of number 2, the former number 3 has index 0 and becomes 2. The form set, if there is
// one, is then marked for calculation.
bool TPITDZy::RemoveItem(int index) {
    const bool wynik = TFormulDataListKogoData::RemoveItem(index);
    // The informations after the removed one are numbered anew.
    for (int i = 0; i < GetCountWithoutCalcInvok(); ++i)
        GetItem(i)->InvalidateBranch();
    if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->SetToCalculate(true);
    return wynik;
}

// Keeps ORD-ZU statements to the first information, which is also the one whose purpose box reads
// their count.
TFormNode* TPITDZ_ORDZUy::AddItem() {
    auto* f = GetContextClass<TPITDZ>();
    if (f && f->DalszaInformacja()) {
        SetLastError(2, pitdz_cpp::kPowody);
        return nullptr;
    }
    return TORDZUy::AddItem();
}

// ---------------------------------------------------------------- TPITDZ

bool TPITDZ::PierwszaInformacja() {
    return PITDZGlow->GetValue();
}
bool TPITDZ::DalszaInformacja() {
    return PITDZZal->GetValue();
}
// Gives the enclosing first information for a further one and nullptr for the first itself.
// Callers use the nullptr as the sign that there is nothing to copy from.
TPITDZ* TPITDZ::Pierwsza() {
    return DalszaInformacja() ? GetContextClass<TPITDZ>() : nullptr;
}
// ORDZUy is created near the end of InitializeChilds; until then the count is 0.
int TPITDZ::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->Count() : 0;
}

void TPITDZ::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    using namespace pitdz_cpp;
    SetCaption(QStringLiteral("PIT-DZ"));
    // Comes before the other boxes because PITDZGlow and PITDZZal point to its items, and
    // PierwszaInformacja() and DalszaInformacja() dereference them without a test.
    PITDZ_CzymJestem = CreateObj<TPITDZ_CzymJestem>(this);
    PITDZGlow = PITDZ_CzymJestem->GetItems(0);
    PITDZZal = PITDZ_CzymJestem->GetItems(1);
    DaneIdentyfikacyjne = CreateObj<TPITDZ_DaneIdentyfikacyjne>(this, GetKogoDane(), true);
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    NrDokumentu = CreateObj<Ex2022::UPITClassesNew::TNrDokumentu>(this);
    RokPodatkowy = CreateObj<Ex2022::UPITClassesNew::TRokPodatkowy>(this);
    PITDZ_NrInformacji = CreateObj<TPITDZ_NrInformacji>(this);
    UrzadSkarbowy = CreateObj<TPITDZ_UrzadSkarbowy>(this);
    PITDZ_CelZlozInform = CreateObj<TPITDZ_CelZlozInform>(this);
    for (auto*& s : PITDZ_DaneIdentyfikacyjneDziecka)
        s = CreateObj<TPITDZ_DaneIdentyfikacyjneDziecka>(this);
    PITDZ_PodpisPodatn = CreateObj<TPITDZ_PodpisPodatn>(this);
    PITDZ_ImieNazwisPodpisUprawnZaPodatn = CreateObj<TPITDZ_ImieNazwisPodpisUprawnZaPodatn>(this);
    PITDZy = CreateObj<TPITDZy>(this, GetKogoDane(), true, QString(), true);
    ORDZUy = CreateObj<TPITDZ_ORDZUy>(this, GetKogoDane(), true, QString(), true);
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

void TPITDZ::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    const pugi::xml_node el = WezelXML();
    using namespace nip7_nested_lists;
    // The further informations are rebuilt from their list element under one class name, while the
    // ORD-ZU elements are gathered first and matched to their list by class. A null pugi node has
    // no children, so the loop then gathers nothing.
    OdtworzElementy(PITDZy, ElementDziecka(this, el, PITDZy), QStringLiteral("TPITDZ"));
    QList<pugi::xml_node> zalaczniki;
    for (pugi::xml_node z : ElementDziecka(this, el, ORDZUy).children())
        zalaczniki.append(z);
    OdtworzZalaczniki(this, zalaczniki, {{QStringLiteral("TORDZU"), ORDZUy}});
}

void TPITDZ::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    // Either sign is enough for a further information: the mark or an enclosing PIT-DZ. The second
    // covers an item that already sits in a list but does not carry the mark yet. Only a first
    // information outside any other takes the ordinary way of loading.
    if (!DalszaInformacja() && !GetContextClass<TPITDZ>()) {
        TFormularzKogoData::LoadFromNode(pNode, pOfset);
        return;
    }
    // A further information: its own lists stay empty.
    nip7_nested_lists::WczytajZagniezdzony(this, pNode);
    using nip7_nested_lists::ElementDziecka;
    for (TFormNode* lista : {static_cast<TFormNode*>(PITDZy), static_cast<TFormNode*>(ORDZUy)})
        nip7_nested_lists::OdrzucWszystkie(this, ElementDziecka(this, pNode, lista), 2, pitdz_cpp::kPowody);
}

// With four sections the inner loop compares six pairs, and CzySaPowtorzenia marks both sides.
// Against other informations only the own section is marked; the other form marks its section when
// its own check runs, so marking both here would repeat the message.
void TPITDZ::SprawdzPowtorzenia() {
    const QList<TPITDZ_DaneIdentyfikacyjneDziecka*> wszystkie = pitdz_cpp::SekcjeOsoby(this);
    // Own pairs once, each own section against every section of the person's other informations.
    for (int i = 0; i < 4; ++i) {
        TPITDZ_DaneIdentyfikacyjneDziecka* s = PITDZ_DaneIdentyfikacyjneDziecka[i];
        for (int j = i + 1; j < 4; ++j)
            s->CzySaPowtorzenia(PITDZ_DaneIdentyfikacyjneDziecka[j]);
        for (TPITDZ_DaneIdentyfikacyjneDziecka* t : wszystkie)
            if (t->Parent() != this && s->TenSamChild(t)) s->DodajKomunikatZeSiePowtarza();
    }
}

// What is required depends on the number. Number 1 needs all four children, so three are reported;
// a higher number needs at least one, so number 2 with a single child passes. With no number,
// fewer than four children are reported together with the missing number, and repetitions are
// looked for only when all four are filled.
void TPITDZ::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    bool zadne = true, nieCztery = false;
    for (auto* s : PITDZ_DaneIdentyfikacyjneDziecka) {
        const bool pusta = s->IsEmpty();
        zadne = zadne && pusta;
        nieCztery = nieCztery || pusta;
    }
    // Findings about the children as a whole are put on the PESEL box of the first section, as
    // there is no box for the group.
    TPFTekst* cel = PITDZ_DaneIdentyfikacyjneDziecka[0]->PITDZ_PESELDziecka;
    if (PITDZ_NrInformacji->GetEmpty()) {
        if (zadne || nieCztery)
            cel->AddErr(Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral(
                                      "Nie podano informacji o czworgu dzieciach i jednocześnie nie podano "
                                      "numeru informacji w poz. %s - patrz przypisy nr 1, 2 i 3.")),
                        {PITDZ_NrInformacji->NumerPola()});
        else
            SprawdzPowtorzenia();
    } else if (PITDZ_NrInformacji->GetValue() == 1) {
        if (zadne || nieCztery)
            cel->AddErr(Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral("Nie podano informacji o czworgu dzieciach.")));
        SprawdzPowtorzenia();
    } else if (zadne) {
        cel->AddErr(
            Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano informacji o żadnym dziecku.")));
    } else {
        SprawdzPowtorzenia();
    }
    // The check for a tax return concerns the person, not the single sheet, so it runs on the
    // first information only and is not repeated on each further one.
    if (!PierwszaInformacja()) return;
    auto* set = GetContextClass<TZestawFormularzy>();
    if (!set) return;
    const TKogoDane kogo = GetKogoDane();
    const bool razem = set->_RodzajRozliczenia() == rroMalzonkowRazem;
    bool zeznanie = false;
    for (int i = 0; i < set->FormCount() && !zeznanie; ++i) {
        TFormularzKogoData* f = set->FormAt(i);
        const bool moja = f->GetKogoDane() == kogo;
        // A TPITSkala return counts if it is the person's own or if the spouses settle jointly;
        // TPIT36L and TPIT28 count only as the person's own. So a spouse's PIT-DZ is reported
        // beside the taxpayer's TPITSkala return in a joint settlement, but not beside the
        // taxpayer's TPIT28. The loop stops at the first match.
        zeznanie =
            (JestKlasy(f, QStringLiteral("TPITSkala")) && (moja || razem)) ||
            ((JestKlasy(f, QStringLiteral("TPIT36L")) || JestKlasy(f, QStringLiteral("TPIT28"))) && moja);
    }
    if (zeznanie) {
        // The text has two places for the person, so the same word is passed twice.
        const QString kto = kogo == kdMal ? QStringLiteral("małżonek") : QStringLiteral("podatnik");
        AddErr(Komunikat(TUserMsgWeight::Mid, false,
                         QStringLiteral(
                             "Obowiązku złożenia informacji PIT-DZ nie ma %s, który za rok podatkowy, w "
                             "którym korzysta z ulgi dla rodzin 4+ złożył zeznanie podatkowe. W tym "
                             "przypadku informację o dzieciach uprawniających do ulgi %s wykazuje wyłącznie "
                             "w składanym zeznaniu.")),
               {kto, kto});
    }
}

void RejestrujKlasyPITDZ() {
    RegisterFormClass<TPITDZ>(QStringLiteral("TPITDZ"));
}
