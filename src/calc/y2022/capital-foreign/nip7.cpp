// The NIP-7 application: its tree, the sheet lists and their row numbers, the computed boxes and the
// checks of the form and its sheets.

#include "calc/y2022/capital-foreign/nip7.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/nip7_nested_lists.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"

namespace nip7_cpp {

using namespace Ex2022::UPITClasses;
using Ex2022::INIP7Identyfikacja;
using Ex2022::Komunikat;

// Finds the application a node belongs to: the node itself when it is a TNIP7, otherwise its TNIP7
// context, and null for a null node. The const_cast lets const callers obtain the form. Field
// checks such as that of TNIP7_IdNIP use the result without a test, so their classes must be
// created beneath a TNIP7.
TNIP7* N7Form(const TFormNode* p) {
    if (auto* f = dynamic_cast<TNIP7*>(const_cast<TFormNode*>(p))) return f;
    return p ? p->GetContextClass<TNIP7>() : nullptr;
}
// Gate for findings that make sense only once the form is filled in. An empty PESEL, for example,
// is reported under it, while a wrong NIP, PESEL or REGON is reported without it.
bool N7Wszystkie(const TFormNode* p) {
    return p->GetIsCheckAllErrors();
}
// Field number for use in a message; a null pointer gives an empty text.
QString N7Pole(TPoleFormularza* p) {
    return p ? p->NumerPola() : QString();
}
// For findings without arguments. A text holding a %s for a field number has to go through AddErr
// directly together with its argument list, since this helper passes none.
void N7Low(TFormNode* p, const QString& m) {
    p->AddErr(errLow, Komunikat(m));
}
void N7Mid(TFormNode* p, const QString& m) {
    p->AddErr(errMid, Komunikat(m));
}

// The nine parts (country ... postal code, the post office left out) of an address.
// The ten parts of an address; an address not synchronised keeps its own parts.
QList<TPoleFormularza*> N7Dziesiec(TAdresZKrajem* a) {
    // The subtype is tried first because it is also a TAdresZKrajem and would otherwise take the
    // general path. Its parts come as a list of another element type, and a QList of derived
    // pointers does not convert to a QList of base pointers, so they are copied one by one.
    if (auto* n = dynamic_cast<TAdresZKrajemNoSynchro*>(a)) {
        QList<TPoleFormularza*> l;
        for (TPoleAdresZKrajemNoSynchro* c : n->CzesciNoSynchro())
            l << c;
        return l;
    }
    return a->DziesiecCzesci();
}
// Drops the last of the ten parts, so two addresses are judged filled or equal without regard to
// the post office. The order is kept: index 0 is still the country and index 8 the postal code.
QList<TPoleFormularza*> N7Dziewiec(TAdresZKrajem* a) {
    QList<TPoleFormularza*> l = N7Dziesiec(a);
    l.removeLast();
    return l;
}
// An address counts as given once one of its parts is filled; an empty list gives false.
bool N7JakasWypelniona(const QList<TPoleFormularza*>& l) {
    for (TPoleFormularza* p : l)
        if (NiePuste(p)) return true;
    return false;
}
// Ignores letter case and surrounding spaces, so " polska " counts as Poland. An empty text or a
// code such as "PL" does not.
bool N7PolskaTekst(const QString& k) {
    return k.trimmed().toUpper() == QStringLiteral("POLSKA");
}
// A part that is not a text box, or a null pointer, reads as an empty text, so callers can compare
// and copy address parts without looking at their type.
QString N7Tekst(TPoleFormularza* p) {
    auto* t = dynamic_cast<TPFTekst*>(p);
    return t ? t->GetValue() : QString();
}

// PKD: five letters or digits, or seven with separators (space, "-" or ".") at positions 3 and 6.
bool N7FormaPKD(const QString& t) {
    // Takes ASCII letters of either case and digits; a letter such as "Ł" fails.
    auto an = [](QChar c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    auto sep = [](QChar c) { return c == ' ' || c == '-' || c == '.'; };
    // Judges the shape, not whether such a code exists. "6201Z" passes with its five characters.
    // In "62.01.Z" the separators stand at indexes 2 and 5 and the other five characters are
    // letters or digits, so it passes too. The two separators may differ, as in "62-01 Z". An
    // empty text or one of six characters falls through to false.
    if (t.size() == 5) {
        for (QChar c : t)
            if (!an(c)) return false;
        return true;
    }
    if (t.size() == 7)
        return an(t[0]) && an(t[1]) && sep(t[2]) && an(t[3]) && an(t[4]) && sep(t[5]) && an(t[6]);
    return false;
}

// --- boxes without rules of their own ---

class TNIP7_ZgloszenIdentSkr : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// TNIP7_PrzeznFormul compares this strike-out in the form's title with the purpose chosen.
class TNIP7_ZgloszenAktualSkr : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_OsProwDG : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_OsPodlegRejVAT : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// Enough to satisfy TNIP7_StatusEwidenc, but not counted by TNIP7::StatusDzialalnosci, so business
// data given with this box alone marked is still reported.
class TNIP7_PlatnikPodatkow : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_PlatnikSkladek : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// Declares that the person has no PESEL. The checks of the PESEL box, the parents' names, the
// birth place, the family name, the sex, the citizenship and the birth date read it, so a change
// in its meaning reaches all of them.
class TNIP7_PodatnNieobjetyRejPESEL : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_OsWykonDzialalnNierejestrow : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaNazwisko : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaImie : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaDrugieImie : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaImieOjca : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaImieMatki : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// Read through TNIP7::ZmianaDataUrodzenia by the check of the birth date, which consults it when
// the identification notice is not chosen.
class TNIP7_ZmianaDataUrodzenia : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaMiejsceUrodzenia : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaNazwiskoRodowe : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaRodzDokStwierdzTozsamosc : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TTelefonRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TFaksRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TEmailRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// Besides stating that no main business address can be given, this box switches on the copying of
// the residence address in TNIP7CzescAdresuStalego::DoCalculate.
class TNIP7BrakAdresStalegoWykonywDzialaln : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_PrzedsiebiorZagranicz : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TRezygnacjaRach : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TNIP7_SkresleniePodpisOsReprezentujSklad : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TTelefon : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TFaks : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TEmail : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// Its rules stand in the parent node, TNIP7_BiuroRachLubInnyPodmProwadzDokumRach, because they
// compare the NIP with the name boxes beside it.
class TNIP7_NIPProwadzDokumRachunk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TNIP7_NazwaLubNazwProwadzDokumRachunk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TNIP7_ImieProwadzDokumRachunk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// Plain parent node of the three annex markers B.2., C.3.2. and D.2.
class TNIP7_ListaOKtorejMowaWCzesci : public TFormNode {
public:
    using TFormNode::TFormNode;
};

class TNIP7_IdNIP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // The two findings on presence need exactly one kind of notice: with both options marked,
        // or neither, they stay silent. Both name the position of the first purpose option, the
        // one for the update notice as well.
        const bool ident = f->ZgloszenieIdentyfikacyjne(), aktual = f->ZgloszenieAktualizacyjne();
        const QString poz = N7Pole(f->NIP7_PrzeznFormul->GetItems(0));
        if (ident && !aktual && !GetEmpty())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Podano identyfikator podatkowy NIP pomimo zaznaczenia "
                                            "\"zgłoszenie identyfikacyjne\" w poz. %s.")),
                   {poz});
        if (aktual && !ident && GetEmpty() && N7Wszystkie(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP pomimo zaznaczenia "
                                            "\"zgłoszenie aktualizacyjne\" w poz. %s.")),
                   {poz});
        // Runs outside the complete check too. An empty box is skipped here because its absence is
        // judged by the rule above.
        if (!GetEmpty() && !CheckNIP(GetValue())) N7Mid(this, QStringLiteral("Wpisano błędny NIP."));
    }
};

// Sets the PESEL against the box declaring that the person has none. A missing number is reported
// for a pure identification notice without that mark. A number given together with the mark is a
// contradiction in either kind of notice and is reported outside the complete check as well.
class TNIP7_PESEL : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        const QString poz = N7Pole(f->NIP7_PodatnNieobjetyRejPESEL);
        const bool brak = f->PodatnNieobjetyRejPESEL();
        if (GetEmpty() && f->ZgloszenieIdentyfikacyjne() && !f->ZgloszenieAktualizacyjne() && !brak &&
            N7Wszystkie(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano numeru PESEL pomimo niezaznaczenia \"podatnik "
                                            "niemający nadanego numeru PESEL\" w poz. %s.")),
                   {poz});
        if (!GetEmpty() && brak)
            AddErr(errMid,
                   Komunikat(QStringLiteral("Podano numer PESEL pomimo zaznaczenia \"podatnik niemający "
                                            "nadanego numeru PESEL\" w poz. %s.")),
                   {poz});
        // Independent of the contradiction above, so a wrong number entered beside the mark gets
        // both findings.
        if (!GetEmpty() && !CheckPESEL(GetValue()))
            N7Mid(this, QStringLiteral("Wpisano błędny numer PESEL."));
    }
};

// Group node of the six status boxes, which reports when none of them is marked. The first marked
// box ends the check. The group is a plain node, so the finding goes on its first box,
// NIP7_OsProwDG.
class TNIP7_StatusEwidenc : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this)) return;
        for (TPFLogiczne* b :
             {f->NIP7_OsProwDG, f->NIP7_OsPodlegRejVAT, f->NIP7_PlatnikPodatkow, f->NIP7_PlatnikSkladek,
              f->NIP7_PodatnNieobjetyRejPESEL, f->NIP7_OsWykonDzialalnNierejestrow})
            if (b->GetValue()) return;
        N7Low(f->NIP7_OsProwDG, QStringLiteral("Nie określono statusu ewidencyjnego."));
    }
};

class TNIP7_PrzeznFormul_ZgloszenIdent : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_PrzeznFormul_ZgloszenAktual : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_PrzeznFormul : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TNIP7* f = N7Form(this);
        const QString poz = N7Pole(GetItems(0));
        // The form's title has its own strike-outs for the two kinds of notice. A kind both struck
        // out and chosen is a contradiction, reported even in a partial check. Striking out the
        // kind that was not chosen gives no finding, and neither does leaving both kinds unstruck.
        if (f->ZgloszenieIdentyfikacyjne() && f->NIP7_ZgloszenIdentSkr->GetValue())
            AddErr(errMid,
                   Komunikat(QStringLiteral("W tytule formularza skreślono \"zgłoszenie identyfikacyjne\", "
                                            "a w poz. %s wybrano \"zgłoszenie identyfikacyjne\" - popraw "
                                            "dane.")),
                   {poz});
        else if (f->ZgloszenieAktualizacyjne() && f->NIP7_ZgloszenAktualSkr->GetValue())
            AddErr(errMid,
                   Komunikat(QStringLiteral("W tytule formularza skreślono \"zgłoszenie aktualizacyjne\", "
                                            "a w poz. %s wybrano \"zgłoszenie aktualizacyjne\" - popraw "
                                            "dane.")),
                   {poz});
        if (IsEmptyItems() && N7Wszystkie(this))
            N7Low(this, QStringLiteral("Nie określono przeznaczenia formularza."));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TNIP7_PrzeznFormul_ZgloszenIdent>()->SetCaption(QStringLiteral("zgłoszenie identyfikacyjne"));
        AddEnum<TNIP7_PrzeznFormul_ZgloszenAktual>()->SetCaption(QStringLiteral("zgłoszenie aktualizacyjne"));
    }
};

// --- further identification data ---

class TDrugieImie : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // A second name is optional, so it is asked for only when its "Zmiana" box announces a
        // change; the kind of notice plays no part.
        if (N7Wszystkie(this) && GetEmpty() && f->NIP7_ZmianaDrugieImie->GetValue())
            N7Low(this, QStringLiteral("Nie podano drugiego imienia pomimo zaznaczenia \"Zmiana\"."));
    }
};

// A box of the "Zmiana" family: missing although marked, or missing while the second condition holds.
// A text box of the application whose length finding does not name the box.
class TN7Tekst : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Calls TPoleFormularza::DoCheckErrors and passes over TPFTekst, whose own length finding
    // would otherwise appear beside this one. A subclass must therefore not count on the checks of
    // TPFTekst having run.
    void DoCheckErrors() override {
        TPoleFormularza::DoCheckErrors();
        // GetMaxLen is virtual, and a value of zero or less means no limit. With a limit of 9, a
        // text of 9 characters passes and one of 10 is reported. The text is left at its full
        // length.
        const int max = GetMaxLen();
        if (max > 0 && FValue.size() > max)
            N7Low(this,
                  QStringLiteral("Tekst jest zbyt długi. Maksymalna długość tekstu to %1 zn.").arg(max));
    }
};

// Shared check of a box that has a "Zmiana" marker. A subclass supplies the marker and the words
// for the message, and may replace the condition under which the box is needed without the marker.
class TPoleZeZmiana : public TN7Tekst {
public:
    using TN7Tekst::TN7Tekst;
    void DoCheckErrors() override {
        TN7Tekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // An empty box gets at most one finding from here, and the marker comes first: if it is
        // set, the message refers to it even where Wymagane holds too.
        if (!N7Wszystkie(this) || !GetEmpty()) return;
        if (Znacznik(f)->GetValue())
            N7Low(this, QStringLiteral("Nie podano %1 pomimo zaznaczenia \"Zmiana\".").arg(Co()));
        else if (Wymagane(f))
            N7Low(this, QStringLiteral("Nie podano %1.").arg(Co()));
    }

protected:
    virtual TPFLogiczne* Znacznik(TNIP7* f) = 0;
    // Placed straight after "Nie podano", so the text must be in the genitive, for example
    // "imienia ojca".
    virtual QString Co() const = 0;
    // By default the data is needed in an identification notice of a person without a PESEL. The
    // two boxes of the identity document replace this rule with their own.
    virtual bool Wymagane(TNIP7* f) { return f->PodatnNieobjetyRejPESEL() && f->ZgloszenieIdentyfikacyjne(); }
};
class TImieOjca : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaImieOjca; }
    QString Co() const override { return QStringLiteral("imienia ojca"); }
};
class TImieMatki : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaImieMatki; }
    QString Co() const override { return QStringLiteral("imienia matki"); }
};
class TMiejsceUrodzenia : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaMiejsceUrodzenia; }
    QString Co() const override { return QStringLiteral("miejsca (miejscowości) urodzenia"); }
};
class TNazwiskoRodowe : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaNazwiskoRodowe; }
    QString Co() const override { return QStringLiteral("nazwiska rodowego"); }
};
class TRodzDokStwierdzTozsamosc : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaRodzDokStwierdzTozsamosc; }
    QString Co() const override { return QStringLiteral("rodzaju dokumentu stwierdzającego tożsamość"); }
    // The kind and the number of the identity document call for each other. With the number filled
    // and the kind empty, the kind is reported; with both empty neither is, unless a "Zmiana" box
    // is set. The kind of notice does not matter. The sibling is reached through
    // PozostDaneIdentOsFiz, which must be built before a check runs.
    bool Wymagane(TNIP7* f) override {
        return NiePuste(f->PozostDaneIdentOsFiz->SeriaINrDokStwierdzTozsamosc);
    }
};
class TSeriaINrDokStwierdzTozsamosc : public TPoleZeZmiana {
public:
    using TPoleZeZmiana::TPoleZeZmiana;
    // TN7Tekst reads this limit: 16 characters pass and 17 are reported.
    int GetMaxLen() override { return 16; }

protected:
    TPFLogiczne* Znacznik(TNIP7* f) override { return f->NIP7_ZmianaSeriaINrDokStwierdzTozsamosc; }
    QString Co() const override {
        return QStringLiteral("serii i numeru dokumentu stwierdzającego tożsamość");
    }
    // The mirror image of the rule in TRodzDokStwierdzTozsamosc; change the two together, or one
    // half of the document could be left out unnoticed.
    bool Wymagane(TNIP7* f) override { return NiePuste(f->PozostDaneIdentOsFiz->RodzDokStwierdzTozsamosc); }
};

class TPlec_Kobieta : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPlec_Mezczyzna : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Sex is a choice and not a text, so it cannot build on TPoleZeZmiana. Its condition repeats the
// default of Wymagane there, without a "Zmiana" marker.
class TPlec : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (N7Wszystkie(this) && IsEmptyItems() && f->PodatnNieobjetyRejPESEL() &&
            f->ZgloszenieIdentyfikacyjne())
            N7Low(this, QStringLiteral("Nie podano płci."));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TPlec_Kobieta>()->SetCaption(QStringLiteral("kobieta"));
        AddEnum<TPlec_Mezczyzna>()->SetCaption(QStringLiteral("mężczyzna"));
    }
};

class TObywatelstwo : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this) || !GetEmpty()) return;
        // In an identification notice the empty PESEL box itself decides; otherwise, with an
        // update notice or no purpose chosen, the mark for a person without a PESEL does. An
        // identification notice with no PESEL therefore asks for the citizenship even where that
        // mark was forgotten.
        const bool ident = f->ZgloszenieIdentyfikacyjne();
        if ((ident && f->NIP7_PESEL->GetEmpty()) || (!ident && f->PodatnNieobjetyRejPESEL()))
            N7Low(this, QStringLiteral("Nie podano obywatelstwa."));
    }
};

// Node of the identity document, which owns its two boxes. TPozostDaneIdentOsFiz copies both
// pointers into its own fields, and through those fields the two boxes find each other during the
// checks.
class TDokStwierdzTozsamosc : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TPFTekst* Rodzaj = nullptr;
    TPFTekst* Seria = nullptr;

protected:
    void InitializeChilds() override {
        TPFTekst::InitializeChilds();
        Rodzaj = CreateObj<TRodzDokStwierdzTozsamosc>(
            this, QStringLiteral("Rodzaj dokumentu stwierdzającego tożsamość"));
        Seria = CreateObj<TSeriaINrDokStwierdzTozsamosc>(
            this, QStringLiteral("Seria i numer dokumentu stwierdzającego tożsamość"));
    }
};

// --- delivery and post-box addresses ---

class TNIP7_AdresDoDoreczenWybor : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this)) return;
        // The choice is compared with the nine parts, so an address with nothing but a post office
        // counts as not given. Of the choice only the "tak" box is read: "nie" and no choice at
        // all are treated alike.
        const bool adres = N7JakasWypelniona(N7Dziewiec(f->NIP7_AdresDoDoreczen));
        if (Tak->GetValue() && !adres)
            N7Mid(this,
                  QStringLiteral("Zaznaczono \"tak\" w części \"Adres do doręczeń\" a nie podano adresu do "
                                 "doręczeń."));
        else if (!Tak->GetValue() && adres)
            N7Mid(this,
                  QStringLiteral("Nie zaznaczono \"tak\" w części \"Adres do doręczeń\" a podano adres do "
                                 "doręczeń - popraw dane."));
    }
};

// The same rule for the post box. The box number is not one of the address parts, so
// TNIP7_NumerSkrytPoczt compares it with the address separately.
class TNIP7_AdresDoDoreczenSkrytPocztWybor : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this)) return;
        const bool adres = N7JakasWypelniona(N7Dziewiec(f->NIP7_AdresSkrytkiPocztowej));
        if (Tak->GetValue() && !adres)
            N7Mid(this, QStringLiteral(
                            "Zaznaczono \"tak\" w części \"Adres skrytki pocztowej\", a nie podano adresu "
                            "skrytki pocztowej."));
        else if (!Tak->GetValue() && adres)
            N7Mid(this, QStringLiteral(
                            "Nie zaznaczono \"tak\" w części \"Adres skrytki pocztowej\", a podano adres "
                            "skrytki pocztowej - popraw dane."));
    }
};

// Declaring the last delivery address out of date and choosing "tak" for a delivery address
// exclude each other. Being a contradiction and not an omission, this is reported outside the
// complete check too.
class TNIP7_UtrataAktualnOstWskAdresDoDoreczen : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (GetValue() && f->NIP7_AdresDoDoreczenWybor->Tak->GetValue())
            N7Mid(this, QStringLiteral(
                            "Zaznaczono \"Utrata aktualności ostatnio wskazanego adresu do doręczeń ...\" i "
                            "zaznaczono \"tak\" w części \"Adres do doręczeń\" - popraw dane."));
    }
};

class TNIP7_NumerSkrytPoczt : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this)) return;
        // The number and the address of the post box belong together, and the finding goes on the
        // number in both directions. With both empty or both given nothing is reported.
        const bool adres = N7JakasWypelniona(N7Dziewiec(f->NIP7_AdresSkrytkiPocztowej));
        if (GetEmpty() && adres)
            N7Low(this, QStringLiteral("Nie podano numeru skrytki pocztowej."));
        else if (!GetEmpty() && !adres)
            N7Low(this, QStringLiteral("Podano numer skrytki pocztowej pomimo niepodania pozostałych danych "
                                       "adresowych skrytki pocztowej."));
    }
};

// Giving up the post box contradicts a "tak" for delivery to it, which is reported in a partial
// check as well.
class TNIP7_RezygnacjaSkrytPoczt : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (GetValue() && f->NIP7_AdresDoDoreczenSkrytPocztWybor->Tak->GetValue())
            N7Mid(this, QStringLiteral(
                            "Zaznaczono \"Rezygnacja\" i zaznaczono \"tak\" w części \"Adres do doręczeń\" "
                            "dla skrytki pocztowej - popraw dane."));
    }
};

// The delivery, post-box and storage addresses: their own country, postal-code and house-number checks.
class TNIP7_AdresDoKorespondencji : public TAdresZKrajemNoSynchro {
public:
    using TAdresZKrajemNoSynchro::TAdresZKrajemNoSynchro;
    void DoCheckErrors() override {
        TAdresZKrajemNoSynchro::DoCheckErrors();
        // Everything below waits for the complete check, SprawdzDodatkowo included, so a subclass
        // can add its rule there without repeating this gate.
        if (!N7Wszystkie(this)) return;
        const QList<TPoleFormularza*> czesci = N7Dziesiec(this);
        const bool polska = N7PolskaTekst(Kraj->GetValue());
        // Indexes 1 to 8 run from the part after the country to the postal code. A foreign country
        // alone gives no finding; it is reported once one of those parts is filled. An empty
        // country is let through here.
        if (TylkoPolska()) {
            bool inna = false;
            for (int i = 1; i <= 8; ++i)
                inna = inna || NiePuste(czesci[i]);
            if (inna && NiePuste(Kraj) && !polska)
                N7Mid(Kraj, QStringLiteral("E-wysyłka pozwala wpisać tylko kraj \"Polska\" w tym adresie."));
        }
        // Depends on a country that reads as Poland. If the country is empty or foreign, a missing
        // postal code is not reported.
        if (polska && KodPocztowy->GetEmpty())
            N7Low(KodPocztowy, QStringLiteral("Nie podano kodu pocztowego."));
        // The house number is wanted as soon as another of the ten parts is filled, and here the
        // country and the post office count too. An address with just a country is therefore
        // reported for its house number.
        bool inne = false;
        for (TPoleFormularza* p : czesci)
            inne = inne || (p != NrDomu && NiePuste(p));
        if (NrDomu->GetEmpty() && inne) N7Low(NrDomu, QStringLiteral("Nie podano numeru domu."));
        SprawdzDodatkowo();
    }

protected:
    virtual bool TylkoPolska() const { return true; }
    virtual void SprawdzDodatkowo() {}
};

class TNIP7_AdresDoDoreczen : public TNIP7_AdresDoKorespondencji {
public:
    using TNIP7_AdresDoKorespondencji::TNIP7_AdresDoKorespondencji;

protected:
    void SprawdzDodatkowo() override {
        TNIP7* f = N7Form(this);
        const QList<TPoleFormularza*> moje = N7Dziewiec(this);
        const QList<TPoleFormularza*> zam = N7Dziewiec(f->DaneIdentyfikacyjne->AdresZamieszkania);
        // Leaves an empty address alone. Without this test an empty delivery address would equal
        // an empty residence address and be reported as a repetition of it.
        if (!N7JakasWypelniona(moje)) return;
        // Both lists hold the same nine parts in the same order, so they can be compared by index.
        // Letter case is ignored, but an extra space or another spelling is a difference, and the
        // first difference ends the check without a finding.
        for (int i = 0; i < moje.size(); ++i)
            if (N7Tekst(moje[i]).toUpper() != N7Tekst(zam[i]).toUpper()) return;
        N7Low(Kraj, QStringLiteral("Adres do doręczeń podaje się tylko wtedy gdy jest inny niż adres miejsca "
                                   "zamieszkania."));
    }
};
class TNIP7_AdresSkrytkiPocztowej : public TNIP7_AdresDoKorespondencji {
public:
    using TNIP7_AdresDoKorespondencji::TNIP7_AdresDoKorespondencji;
};
class TNIP7_AdresPrzechowDokumentRach : public TNIP7_AdresDoKorespondencji {
public:
    using TNIP7_AdresDoKorespondencji::TNIP7_AdresDoKorespondencji;

protected:
    // Accounting records may be kept abroad, so the limit to Poland is lifted. The rules on the
    // postal code and the house number stay in force.
    bool TylkoPolska() const override { return false; }
    void SprawdzDodatkowo() override {
        TNIP7* f = N7Form(this);
        // The address is asked for in an identification notice with business status once it is
        // stated who keeps the books. As long as that statement is missing,
        // TNIP7_ProwadzDokumRachunk reports the gap instead.
        if (f->StatusDzialalnosci() && f->ZgloszenieIdentyfikacyjne() &&
            !f->NIP7_ProwadzDokumRachunk->IsEmptyItems() && !N7JakasWypelniona(N7Dziewiec(this)))
            N7Low(Kraj, QStringLiteral("Nie podano adresu miejsca przechowywania dokumentacji rachunkowej."));
    }
};

// --- business data ---

// A member of the business-data group: required when another member is given.
bool N7InnaDanaDzialalnosci(TNIP7* f, TFormNode* pPomin) {
    // pPomin is the box that asks, so the answer tells whether something else gives it a reason to
    // be filled. With all members empty nothing is demanded. A date alone makes the kind of date,
    // the main activity, the PKD code and the special status required.
    const QList<TFormNode*> l = {f->NIP7_RodzajDaty,   f->NIP7_DataDzialaln,
                                 f->NIP7_NrIdentREGON, f->NIP7_RodzPrzewazajDzialaln,
                                 f->NIP7_KodPKD,       f->NIP7_StatusSzczegDzialaln};
    for (TFormNode* n : l) {
        if (n == pPomin) continue;
        // Has to come before the enum test: the group is itself a TPFEnum, but its answers are
        // held by its two children, so those are read instead.
        if (n == f->NIP7_StatusSzczegDzialaln) {
            if (!f->NIP7_ZaklPracChronion->IsEmptyItems() || f->NIP7_PrzedsiebiorZagranicz->GetValue())
                return true;
        } else if (auto* e = dynamic_cast<TPFEnum*>(n)) {
            if (!e->IsEmptyItems()) return true;
        } else if (NiePuste(n)) {
            return true;
        }
    }
    return false;
}

class TNIP7_RodzajDaty_RozpoczDzialaln : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_RodzajDaty_ZakonczDzialaln : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_RodzajDaty : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (N7Wszystkie(this) && IsEmptyItems() && N7InnaDanaDzialalnosci(N7Form(this), this))
            N7Low(this, QStringLiteral("Nie podano rodzaju daty."));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // The start must stay item 0 and the end item 1, because TNIP7::InitializeChilds picks
        // them by position. N7DaneDzialalnosci then examines the start first and the end last.
        AddEnum<TNIP7_RodzajDaty_RozpoczDzialaln>()->SetCaption(QStringLiteral("rozpoczęcie działalności"));
        AddEnum<TNIP7_RodzajDaty_ZakonczDzialaln>()->SetCaption(QStringLiteral("zakończenie działalności"));
    }
};
class TNIP7_DataDzialaln : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        if (N7Wszystkie(this) && GetEmpty() && N7InnaDanaDzialalnosci(N7Form(this), this))
            N7Low(this, QStringLiteral("Nie podano daty."));
    }
};
// A REGON counts as business data and so makes the other boxes of the group required, but the
// class has no finding for the REGON itself being missing. A number that CheckREGON rejects is
// reported outside the complete check too.
class TNIP7_NrIdentREGON : public TN7Tekst {
public:
    using TN7Tekst::TN7Tekst;
    int GetMaxLen() override { return 9; }
    void DoCheckErrors() override {
        TN7Tekst::DoCheckErrors();
        if (!GetEmpty() && !CheckREGON(GetValue()))
            N7Mid(this, QStringLiteral("Wpisano błędny numer REGON."));
    }
};
class TNIP7_RodzPrzewazajDzialaln : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (N7Wszystkie(this) && GetEmpty() && N7InnaDanaDzialalnosci(N7Form(this), this))
            N7Low(this, QStringLiteral("Nie podano rodzaju przeważającej działalności."));
    }
};
class TNIP7_KodPKD : public TN7Tekst {
public:
    using TN7Tekst::TN7Tekst;
    // Leaves room for the long form with separators, such as "62.01.Z".
    int GetMaxLen() override { return 7; }
    void DoCheckErrors() override {
        TN7Tekst::DoCheckErrors();
        if (!N7Wszystkie(this)) return;
        if (GetEmpty() && N7InnaDanaDzialalnosci(N7Form(this), this))
            N7Low(this, QStringLiteral("Nie podano kodu PKD."));
        // This finding and the one above exclude each other, as one needs an empty box and the
        // other a filled one. Unlike a wrong NIP or REGON, a badly shaped code is reported in the
        // complete check only.
        if (!GetEmpty() && !N7FormaPKD(GetValue()))
            N7Mid(this, QStringLiteral("Wpisano niepoprawny kod PKD."));
    }
};

class ProwadzZaklPracChronion : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class NieProwadzZaklPracChronion : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Three states matter here: the first option, the second, and nothing chosen, which
// TNIP7_StatusSzczegDzialaln treats as a question left open.
class TNIP7_ZaklPracChronion : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<ProwadzZaklPracChronion>()->SetCaption(QStringLiteral("prowadzi zakład pracy chronionej"));
        AddEnum<NieProwadzZaklPracChronion>()->SetCaption(
            QStringLiteral("nie prowadzi zakładu pracy chronionej"));
    }
};
// Joins a choice and a tick box into the special status. The node is a TPFEnum, but its state is
// read from Zakl and Zagr, which TNIP7::InitializeChilds also copies into fields of the form.
class TNIP7_StatusSzczegDzialaln : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TPFEnum* Zakl = nullptr;
    TPFLogiczne* Zagr = nullptr;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // The status is asked for only when other business data is given. The group leaves itself
        // out of that question, so an answer in it alone demands nothing more here.
        if (!N7Wszystkie(this) || !N7InnaDanaDzialalnosci(f, this)) return;
        TFormNode* cel = Zakl->GetItems(0);
        // Both findings go on the first option of Zakl. The second one depends on that choice
        // alone, so a marked tick box for a foreign entrepreneur suppresses the first finding but
        // not the second.
        if (Zakl->IsEmptyItems() && !Zagr->GetValue())
            N7Low(cel, QStringLiteral("Nie określono statusu szczególnego działalności."));
        if (Zakl->IsEmptyItems())
            N7Low(cel, QStringLiteral(
                           "Nie określono czy \"prowadzi\" / \"nie prowadzi\" zakładu pracy chronionej."));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        Zakl = CreateObj<TNIP7_ZaklPracChronion>(this);
        Zagr = CreateObj<TNIP7_PrzedsiebiorZagranicz>(this, QStringLiteral("przedsiębiorca zagraniczny"));
    }
};

// --- registration data ---

class TNIP7_PoleRejestru {
public:
    virtual ~TNIP7_PoleRejestru() = default;
    // Another registration box is filled (or, for the date, a kind of date is chosen).
    static bool InneWypelnione(TNIP7* f, TFormNode* pPomin, bool pRodzajDaty = false) {
        // A null pPomin, as passed by TNIP7::DoCheckErrors, leaves none of the five boxes out. The
        // kind of date is not among them and is looked at separately below.
        for (TFormNode* n : QList<TFormNode*>{f->NIP7_NazwaPelna, f->NIP7_NazwOrgProwEwidLubRejestr,
                                              f->NIP7_NazwEwidLubRejestr, f->NIP7_DataRejestLubDataZmian,
                                              f->NIP7_NrWEwidLubWRejestr})
            if (n != pPomin && NiePuste(n)) return true;
        // Only the date box sets pRodzajDaty: a chosen kind of date calls for a date, but by
        // itself not for the names or the number in the register.
        return pRodzajDaty && !f->NIP7_RodzDatRejestLubZmian->IsEmptyItems();
    }
};
// A text box of the registration data, with its length limit as the template argument and its
// finding for a missing text supplied by the subclass. A Max of 0 means no limit, as TN7Tekst
// tests for a positive value.
template <int Max> class TNIP7_TekstRejestru : public TN7Tekst, public TNIP7_PoleRejestru {
public:
    // The text arrives as a UTF-8 literal and is converted here, which keeps its Polish letters
    // intact.
    TNIP7_TekstRejestru(TFormNode* AParent, const QString& ACaption, const char* pBrak)
        : TN7Tekst(AParent, ACaption), FBrak(QString::fromUtf8(pBrak)) {}
    int GetMaxLen() override { return Max; }
    void DoCheckErrors() override {
        TN7Tekst::DoCheckErrors();
        if (N7Wszystkie(this) && GetEmpty() && InneWypelnione(N7Form(this), this)) N7Low(this, FBrak);
    }

private:
    QString FBrak;
};
class TNIP7_NazwaPelna : public TNIP7_TekstRejestru<0> {
public:
    TNIP7_NazwaPelna(TFormNode* p, const QString& c)
        : TNIP7_TekstRejestru(p, c, "Nie podano nazwy pełnej.") {}
};
class TNIP7_NazwOrgProwEwidLubRejestr : public TNIP7_TekstRejestru<0> {
public:
    TNIP7_NazwOrgProwEwidLubRejestr(TFormNode* p, const QString& c)
        : TNIP7_TekstRejestru(p, c, "Nie podano nazwy organu prowadzącego ewidencję lub rejestr.") {}
};
class TNIP7_NazwEwidLubRejestr : public TNIP7_TekstRejestru<0> {
public:
    TNIP7_NazwEwidLubRejestr(TFormNode* p, const QString& c)
        : TNIP7_TekstRejestru(p, c, "Nie podano nazwy ewidencji lub rejestru.") {}
};
// The one box of this family with a length limit: 11 characters pass and 12 are reported.
class TNIP7_NrWEwidLubWRejestr : public TNIP7_TekstRejestru<11> {
public:
    TNIP7_NrWEwidLubWRejestr(TFormNode* p, const QString& c)
        : TNIP7_TekstRejestru(p, c, "Nie podano numeru w ewidencji lub w rejestrze.") {}
};
// The date is wanted when another registration box is filled and also when a kind of date is
// chosen. TNIP7_RodzDatRejestLubZmian covers the reverse, a date whose kind is not stated.
class TNIP7_DataRejestLubDataZmian : public TPFData, public TNIP7_PoleRejestru {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        if (N7Wszystkie(this) && GetEmpty() && InneWypelnione(N7Form(this), this, true))
            N7Low(this, QStringLiteral("Nie podano daty rejestracji lub daty zmiany."));
    }
};
class TNIP7_RodzDatRejestLubZmian_DataRejestracji : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_RodzDatRejestLubZmian_DataZmiany : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_RodzDatRejestLubZmian : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (N7Wszystkie(this) && IsEmptyItems() && NiePuste(N7Form(this)->NIP7_DataRejestLubDataZmian))
            N7Low(this,
                  QStringLiteral("Podano datę a nie określono czy jest datą rejestracji / datą zmiany."));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TNIP7_RodzDatRejestLubZmian_DataRejestracji>()->SetCaption(
            QStringLiteral("Data rejestracji"));
        AddEnum<TNIP7_RodzDatRejestLubZmian_DataZmiany>()->SetCaption(QStringLiteral("Data zmiany"));
    }
};

// --- main business address (copied from the residence address on request) ---

class TNIP7CzescAdresuStalego : public TPoleAdresZKrajemNoSynchro {
public:
    using TPoleAdresZKrajemNoSynchro::TPoleAdresZKrajemNoSynchro;

protected:
    void DoCalculate() override {
        TPoleAdresZKrajemNoSynchro::DoCalculate();
        TNIP7* f = N7Form(this);
        // While the box is set, the part takes the text with the same index from the residence
        // address, for example country from country at index 0. This relies on both addresses
        // listing their parts in the same order. The test of FIndeks keeps a negative index away
        // from the list. With the box not set, nothing is written and the current value stays.
        if (f && f->NIP7BrakAdresStalegoWykonywDzialaln->GetValue() && FIndeks >= 0) {
            const QList<TPoleFormularza*> zam = N7Dziesiec(f->DaneIdentyfikacyjne->AdresZamieszkania);
            SetValue(N7Tekst(zam[FIndeks]));
        }
        // Done on each calculation, whether or not a value was copied, so the parts remain entry
        // boxes. The text shown when an entry differs from the copied value is set in
        // TNIP7_AdresStalegoWykonywDzialaln::InitializeChilds.
        SetIsResultField(false);
    }
};
// Carries the finding for the whole address, so that a missing address is reported once, on the
// country, and not on each part.
class TNIP7KrajAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
    void DoCheckErrors() override {
        TNIP7CzescAdresuStalego::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // The cast is valid because this class is created as the country part of a
        // TNIP7_AdresStalegoWykonywDzialaln, which is such an address.
        auto* g = static_cast<TAdresZKrajemNoSynchro*>(Parent());
        if (!N7Wszystkie(this) || !GetEmpty() || !f->StatusDzialalnosci() || !f->ZgloszenieIdentyfikacyjne())
            return;
        // One other filled part is enough for the address to count as given. The post office is
        // not among the nine and cannot prevent the finding.
        for (TPoleFormularza* p : N7Dziewiec(g))
            if (p != this && NiePuste(p)) return;
        N7Low(this, QStringLiteral("Nie podano adresu stałego miejsca wykonywania działalności."));
    }
};
class TNIP7WojewodztwoAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7PowiatAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7GminaAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7UlicaAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7NrDomuAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7NrLokaluAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7MiejscowoscAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7KodPocztowyAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
class TNIP7PocztaAdresZKrajemNoSynchro : public TNIP7CzescAdresuStalego {
public:
    using TNIP7CzescAdresuStalego::TNIP7CzescAdresuStalego;
};
// Wraps CreateObj<T> in a function that returns the common part type. Its address then fits the
// class pointers set in InitPartClasses, whichever T is used.
template <class T> TPoleAdresZKrajemNoSynchro* N7Czesc(TFormNode* p) {
    return TFormNode::CreateObj<T>(p);
}

// --- accounting ---

class TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_ProwadzDokumRachunk_WeWlasnZakres : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// States who keeps the books. Item 0 stands for a bureau or other entity and item 1 for the
// person; the check below and TNIP7::InitializeChilds pick them by position, so their order must
// stay.
class TNIP7_ProwadzDokumRachunk : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TNIP7* f = N7Form(this);
        if (!N7Wszystkie(this) || !f->StatusDzialalnosci()) return;
        const QString biuro =
            QStringLiteral("Podano dane dotyczące biura rachunkowego lub innego podmiotu "
                           "prowadzącego dokumentację rachunkową a nie zaznaczono \"w biurze "
                           "rachunkowym lub przez inny podmiot\".");
        const bool wBiurze = GetItems(0)->GetValue();
        // An identification notice must have an answer, and data of a bureau is then reported if
        // the person's own option is chosen. Otherwise the answer is optional, but bureau data
        // still needs the bureau option. In that branch the group is examined as a whole, so a
        // value in one of its boxes is enough.
        if (f->ZgloszenieIdentyfikacyjne()) {
            if (IsEmptyItems())
                N7Low(this, QStringLiteral("Nie podano kto prowadzi dokumentację rachunkową."));
            else if (GetItems(1)->GetValue() && (NiePuste(f->NIP7_NIPProwadzDokumRachunk) ||
                                                 NiePuste(f->NIP7_NazwaLubNazwIImieProwadzDokumRachunk)))
                N7Low(this, biuro);
        } else if (!wBiurze && f->NIP7_BiuroRachLubInnyPodmProwadzDokumRach->GetDeepEmpty() == false) {
            N7Low(this, biuro);
        }
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm>()->SetCaption(
            QStringLiteral("w biurze rachunkowym lub przez inny podmiot"));
        AddEnum<TNIP7_ProwadzDokumRachunk_WeWlasnZakres>()->SetCaption(QStringLiteral("we własnym zakresie"));
    }
};

class TNIP7_NazwaLubNazwIImieProwadzDokumRachunk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TNIP7* f = N7Form(this);
        const QString n = f->NIP7_NazwaLubNazwProwadzDokumRachunk->GetValue();
        const QString i = f->NIP7_ImieProwadzDokumRachunk->GetValue();
        // Joins the two boxes with one space when both are filled: "X" and "Y" give "X Y". If one
        // is empty the other stands alone without a stray space, and two empty boxes give an empty
        // text. TNIP7_ProwadzDokumRachunk can therefore test this one box for a name.
        SetValue(n.isEmpty() || i.isEmpty() ? n + i : n + QLatin1Char(' ') + i);
    }
};

// Checks the boxes of the bureau in one place, since the name and the NIP are judged against each
// other. A wrong NIP is reported in a partial check and without business status too; the rest
// needs the complete check, the status and the bureau option.
class TNIP7_BiuroRachLubInnyPodmProwadzDokumRach : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        TNIP7* f = N7Form(this);
        TPFTekst* nip = f->NIP7_NIPProwadzDokumRachunk;
        if (NiePuste(nip) && !CheckNIP(nip->GetValue())) N7Mid(nip, QStringLiteral("Wpisano błędny NIP."));
        if (!N7Wszystkie(this) || !f->StatusDzialalnosci() ||
            !f->NIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm->GetValue())
            return;
        TPFTekst* naz = f->NIP7_NazwaLubNazwProwadzDokumRachunk;
        TPFTekst* imie = f->NIP7_ImieProwadzDokumRachunk;
        TPFTekst* razem = f->NIP7_NazwaLubNazwIImieProwadzDokumRachunk;
        // A first name alone already counts as a name here. Together with an empty NIP box it
        // leads to the finding on the NIP, and with a filled one to the finding on the surname.
        const bool dane = NiePuste(naz) || NiePuste(imie) || NiePuste(razem);
        if (!dane && NiePuste(nip))
            N7Low(naz,
                  QStringLiteral("Nie podano nazwy pełnej / nazwiska i imienia pomimo podania identyfikatora "
                                 "podatkowego NIP."));
        if (dane && nip->GetEmpty()) {
            N7Low(nip,
                  QStringLiteral("Nie podano identyfikatora podatkowego NIP pomimo podania nazwy pełnej / "
                                 "nazwiska i imienia."));
            // Stops here, so a missing surname is not reported while the NIP is missing as well.
            return;
        }
        if (NiePuste(imie) && naz->GetEmpty())
            N7Low(naz, QStringLiteral("Nie podano nazwiska pomimo podania imienia."));
    }
};

// --- accounts ---

class TPosiadaczRachunku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // TRachBankOsob creates this box as its direct child, which makes the cast valid; the
        // class cannot be used under another kind of parent.
        auto* r = static_cast<TRachunekBankowy*>(Parent());
        // One of the four account boxes is enough to ask for the holder, even a currency without
        // an account number.
        if (N7Wszystkie(this) && GetEmpty() &&
            (NiePuste(r->KrajSiedzibyBanku) || NiePuste(r->KodSWIFT) || NiePuste(r->WalutaProwadzonRachun) ||
             NiePuste(r->NrRachBank)))
            N7Low(this, QStringLiteral("Nie podano posiadacza rachunku."));
    }
};
// The common bank account extended by its holder and a resignation box. TNIP7::InitializeChilds
// copies both pointers right after creating the node, so they have to be set in InitializeChilds
// and not later.
class TRachBankOsob : public TRachunekBankowy {
public:
    using TRachunekBankowy::TRachunekBankowy;
    TPFTekst* Posiadacz = nullptr;
    TPFLogiczne* Rezygnacja = nullptr;

protected:
    void InitializeChilds() override {
        TRachunekBankowy::InitializeChilds();
        Posiadacz = CreateObj<TPosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
        Rezygnacja = CreateObj<TRezygnacjaRach>(this, QStringLiteral("Rezygnacja"));
    }
};
class TRachBankDoZwrotPodatNadpl : public TRachunekBankowy {
public:
    using TRachunekBankowy::TRachunekBankowy;
};

// --- annex markers ---

class TNIP7_Czesc : public TPFLogiczne {
public:
    // pLista selects the sheet list, pCzesc is the label of the marker and pZal the part named on
    // the sheet. The last two are kept apart because they can differ: the accounts use "D.2." and
    // "D.2.2".
    TNIP7_Czesc(TFormNode* p, const QString& c, int pLista, const char* pCzesc, const char* pZal)
        : TPFLogiczne(p, c), FLista(pLista), FCzesc(QString::fromUtf8(pCzesc)),
          FZal(QString::fromUtf8(pZal)) {}
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        if (!N7Wszystkie(this)) return;
        // The box is compared with the list in both directions. In the messages arg fills %1 and
        // %2, while %s is left for the field number handed to AddErr; arg replaces numbered
        // markers only and so does not touch it. For the first marker the text names "B.2." and
        // "cz.B.2".
        const bool puste = Lista()->Count() == 0;
        if (GetValue() && puste)
            AddErr(
                errLow,
                Komunikat(QStringLiteral("Zaznaczono \"%1\" w poz. %s a faktycznie nie dołączono załącznika "
                                         "NIP-7 cz.%2.")
                              .arg(FCzesc, FZal)),
                {NumerPola()});
        else if (!GetValue() && !puste)
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                                 "Nie zaznaczono \"%1\" w poz. %s a faktycznie dołączono załącznik NIP-7 "
                                 "cz.%2.")
                                 .arg(FCzesc, FZal)),
                   {NumerPola()});
    }

protected:
    // The marker follows the list: it is set while at least one sheet is attached and cleared when
    // the list is empty.
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        SetValue(Lista()->Count() > 0);
    }

private:
    TFormulDataList* Lista() {
        TNIP7* f = N7Form(this);
        // The list is looked up through the form on each call. 0 selects part B.2 and 1 part
        // C.3.2; another value falls to part D.2.2, so a new marker needs a branch of its own. The
        // casts give the branches one common pointer type.
        return FLista == 0   ? static_cast<TFormulDataList*>(f->FNIP7IdZagrList)
               : FLista == 1 ? static_cast<TFormulDataList*>(f->FNIP7AdrDzialList)
                             : f->FNIP7RachDzialList;
    }
    int FLista;
    QString FCzesc, FZal;
};
class TNIP7_CzescIdZagr : public TNIP7_Czesc {
public:
    TNIP7_CzescIdZagr(TFormNode* p, const QString& c) : TNIP7_Czesc(p, c, 0, "B.2.", "B.2") {}
};
class TNIP7_CzescAdrDzial : public TNIP7_Czesc {
public:
    TNIP7_CzescAdrDzial(TFormNode* p, const QString& c) : TNIP7_Czesc(p, c, 1, "C.3.2.", "C.3.2") {}
};
class TNIP7_CzescRachDzial : public TNIP7_Czesc {
public:
    TNIP7_CzescRachDzial(TFormNode* p, const QString& c) : TNIP7_Czesc(p, c, 2, "D.2.", "D.2.2") {}
};

class TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_DolaczoneDokum_WeWlasnZakres : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIP7_DolaczoneDokum : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // The class names echo the accounting choice, but the captions tell what the options are:
        // item 0 is a power of attorney and item 1 a court order appointing a guardian.
        AddEnum<TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm>()->SetCaption(QStringLiteral("Pełnomocnictwo"));
        AddEnum<TNIP7_DolaczoneDokum_WeWlasnZakres>()->SetCaption(
            QStringLiteral("Postanowienie sądu o ustanowieniu kuratora"));
    }
};

// --- representative and signature ---

const char* const kNiepotrzebnie = " osoby reprezentującej składającego (skreślono \"osoby reprezentującej "
                                   "składającego\").";

class TNIP7_ImieOsReprezentujacej : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // Passes the two strike-outs of the signature and two messages, one for a first name given
        // needlessly and one for a first name missing. The former is put together from its opening
        // words and the shared ending kNiepotrzebnie, which brings its own leading space and full
        // stop.
        ErrTekstVsTakNie(this, f->NIP7_SkresleniePodpisSkladajacego,
                         f->NIP7_SkresleniePodpisOsReprezentujSklad,
                         QStringLiteral("Niepotrzebnie podano imię") + QString::fromUtf8(kNiepotrzebnie),
                         QStringLiteral("Nie podano imienia osoby reprezentującej składającego."));
    }
};
class TNIP7_NazwiskoOsReprezentujacej : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        ErrTekstVsTakNie(this, f->NIP7_SkresleniePodpisSkladajacego,
                         f->NIP7_SkresleniePodpisOsReprezentujSklad,
                         QStringLiteral("Niepotrzebnie podano nazwisko") + QString::fromUtf8(kNiepotrzebnie),
                         QStringLiteral("Nie podano nazwiska osoby reprezentującej składającego."));
    }
};
// Follows the same pairing as the representative's names. The address is a single text box and not
// an address group, so the country, postal-code and house-number rules do not apply to it.
class TNIP7_AdresOsReprezentujacej : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        ErrTekstVsTakNie(
            this, f->NIP7_SkresleniePodpisSkladajacego, f->NIP7_SkresleniePodpisOsReprezentujSklad,
            QStringLiteral("Niepotrzebnie podano adres do korespondencji") +
                QString::fromUtf8(kNiepotrzebnie),
            QStringLiteral("Nie podano adresu do korespondencji osoby reprezentującej składającego."));
    }
};
class TNIP7_NumerIDOsReprezentujacej : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TNIP7* f = N7Form(this);
        // Called during calculation, whereas the names and the address of the representative are
        // handled in DoCheckErrors. It is given four boxes, the strike-outs of NIP and PESEL and
        // the two of the signature, so all four must exist before the first calculation.
        ObliczISprawdzNrId(this, f->NIP7_SkreslenieNIPOsReprezentujacej,
                           f->NIP7_SkresleniePESELOsReprezentujacej, f->NIP7_SkresleniePodpisSkladajacego,
                           f->NIP7_SkresleniePodpisOsReprezentujSklad,
                           QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL osoby "
                                          "reprezentującej składającego."),
                           QStringLiteral("Niepotrzebnie podano identyfikator podatkowy NIP / numer PESEL") +
                               QString::fromUtf8(kNiepotrzebnie));
    }
};
// Common base of the strike-outs of NIP and PESEL for the representative. It marks them as result
// fields on each calculation, the opposite of what the parts of the main business address do.
class TNIP7_SkreslenieOsReprezentujacej : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        SetIsResultField(true);
    }
};
class TNIP7_SkreslenieNIPOsReprezentujacej : public TNIP7_SkreslenieOsReprezentujacej {
public:
    using TNIP7_SkreslenieOsReprezentujacej::TNIP7_SkreslenieOsReprezentujacej;
};
class TNIP7_SkresleniePESELOsReprezentujacej : public TNIP7_SkreslenieOsReprezentujacej {
public:
    using TNIP7_SkreslenieOsReprezentujacej::TNIP7_SkreslenieOsReprezentujacej;
};
class TNIP7_DataWypZgloszenia : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        ErrIfDataEmpty(this, QStringLiteral("Nie podano daty wypełnienia zgłoszenia."));
    }
};
class TNIP7_Podpis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TNIP7* f = N7Form(this);
        // Three texts are passed: one for the representative, one for the applicant, and one that
        // names both. They concern the signature by hand on the paper form.
        ErrTekstVsTakNieMid(
            this, f->NIP7_SkresleniePodpisSkladajacego, f->NIP7_SkresleniePodpisOsReprezentujSklad,
            QStringLiteral(
                "Na formularzu papierowym osoba reprezentująca składającego powinna złożyć własnoręczny "
                "podpis."),
            QStringLiteral("Na formularzu papierowym składający powinien złożyć własnoręczny podpis."),
            QStringLiteral(
                "Na formularzu papierowym składający / osoba reprezentująca składającego powinna złożyć "
                "własnoręczny podpis."));
    }
};
// Checks the two signature strike-outs as a pair, with one text for both struck out and one for
// neither. The rule sits on this box alone; TNIP7_SkresleniePodpisOsReprezentujSklad has no check,
// so the findings are not doubled.
class TNIP7_SkresleniePodpisSkladajacego : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        ErrTakNiePair(
            this, N7Form(this)->NIP7_SkresleniePodpisOsReprezentujSklad,
            QStringLiteral("Skreślono jednocześnie podpis \"składającego\" i \"osoby reprezentującej "
                           "składającego\"."),
            QStringLiteral("Nie skreślono żadnej możliwości: podpis \"składającego\" lub \"osoby "
                           "reprezentującej składającego\"."));
    }
};

// --- sheet rows ---

class TNIP7_Lp : public TPFNumeryczne {
public:
    // pIndeks counts the rows of a sheet from 1, pWierszy is the number of rows on a sheet, and
    // pPierwszy is the number of entries standing on the main form ahead of the sheets.
    TNIP7_Lp(TFormNode* p, int pIndeks, int pWierszy, int pPierwszy)
        : TPFNumeryczne(p), FIndeks(pIndeks), FWierszy(pWierszy), FPierwszy(pPierwszy) {}

protected:
    void DoCalculate() override {
        TPFNumeryczne::DoCalculate();
        auto* a = GetContextClass<TNIP7Arkusz>();
        // Numbers run on from sheet to sheet within one list. Taking 4 rows a sheet and an offset
        // of 3, row 1 of the first sheet gets 0 * 4 + 1 + 3 = 4 and row 1 of the second 1 * 4 + 1
        // + 3 = 8. Without a sheet around it the row is numbered as if on the first one.
        SetValue(a ? a->Pozycja() * FWierszy + FIndeks + FPierwszy : FIndeks + FPierwszy);
    }

private:
    int FIndeks, FWierszy, FPierwszy;
};
// The main form holds one entry of this kind, NrIdWInnychKrajach, so the first sheet starts at
// number 2.
class TNIP7IdZagr_Lp : public TNIP7_Lp {
public:
    TNIP7IdZagr_Lp(TFormNode* p, int i) : TNIP7_Lp(p, i, TNIP7IdZagr::kWierszy, 1) {}
};
// The offset of 3 matches the three addresses in NIP7_AdresPozostWykonywDzialaln, so the first
// sheet starts at number 4. If that array changes its size, this offset must change with it.
class TNIP7AdrDzial_Lp : public TNIP7_Lp {
public:
    TNIP7AdrDzial_Lp(TFormNode* p, int i) : TNIP7_Lp(p, i, TNIP7AdrDzial::kWierszy, 3) {}
};
// One such account, RachBankPozostProwadzDzialaln, stands on the main form, so the sheets continue
// from 2.
class TNIP7RachDzial_Lp : public TNIP7_Lp {
public:
    TNIP7RachDzial_Lp(TFormNode* p, int i) : TNIP7_Lp(p, i, TNIP7RachDzial::kWierszy, 1) {}
};

// A sheet row that remembers its index, counted from 1. The constructor stores it and
// InitializeChilds of the subclasses passes it to the row number, so the children have to be
// created after construction.
class TNIP7_Wiersz : public TFormNode {
public:
    TNIP7_Wiersz(TFormNode* p, int pIndeks) : TFormNode(p), FIndex(pIndeks) {}
    int FIndex;
};
class TNIP7IdZagr_NrIdWInnychKrajach : public TNIP7_Wiersz {
public:
    using TNIP7_Wiersz::TNIP7_Wiersz;
    // The data block of the row. TNIP7IdZagr::UtworzWiersz puts it in a list of its own, which
    // spares users of the sheet the way through the row.
    TNrIdWInnychKrajach* Dane = nullptr;

protected:
    void InitializeChilds() override {
        TNIP7_Wiersz::InitializeChilds();
        CreateObj<TNIP7IdZagr_Lp>(this, FIndex);
        Dane = CreateObj<TNrIdWInnychKrajach>(
            this, QStringLiteral("INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"));
    }
};
class TNIP7AdrDzial_AdresPozostProwadzDzialaln : public TNIP7_Wiersz {
public:
    using TNIP7_Wiersz::TNIP7_Wiersz;
    TNIP7_AdresPozostWykonywDzialaln* Dane = nullptr;

protected:
    void InitializeChilds() override {
        TNIP7_Wiersz::InitializeChilds();
        CreateObj<TNIP7AdrDzial_Lp>(this, FIndex);
        Dane = CreateObj<TNIP7_AdresPozostWykonywDzialaln>(this);
    }
};
class TNIP7RachDzial_RachBankPozostProwadzDzialaln : public TNIP7_Wiersz {
public:
    using TNIP7_Wiersz::TNIP7_Wiersz;
    TRachBankPozostProwadzDzialaln* Dane = nullptr;

protected:
    void InitializeChilds() override {
        TNIP7_Wiersz::InitializeChilds();
        CreateObj<TNIP7RachDzial_Lp>(this, FIndex);
        Dane = CreateObj<TRachBankPozostProwadzDzialaln>(
            this, QStringLiteral("Pozostałe rachunki związane z prowadzoną działalnością"));
    }
};

// The boxes examined, in order, for business data given without business status.
QList<TFormNode*> N7DaneDzialalnosci(TNIP7* f) {
    // TNIP7::DoCheckErrors stops at the first filled entry, so the order here decides which box
    // carries the finding. Single options and whole choices can stand side by side because
    // N7Niepusty judges both.
    QList<TFormNode*> l = {f->NIP7_RodzajDaty_RozpoczDzialaln,
                           f->NIP7_DataDzialaln,
                           f->NIP7_NrIdentREGON,
                           f->NIP7_RodzPrzewazajDzialaln,
                           f->NIP7_KodPKD,
                           f->NIP7_ZaklPracChronion->GetItems(0),
                           f->NIP7_ZaklPracChronion->GetItems(1),
                           f->NIP7_PrzedsiebiorZagranicz,
                           f->NIP7_NazwaPelna,
                           f->NIP7_NazwOrgProwEwidLubRejestr,
                           f->NIP7_NazwEwidLubRejestr,
                           f->NIP7_RodzDatRejestLubZmian,
                           f->NIP7_DataRejestLubDataZmian,
                           f->NIP7_NrWEwidLubWRejestr};
    // Appends seven parts in a fixed order, then the postal code and the locality in the order
    // asked for. The post office is not examined, so it cannot raise the finding by itself.
    auto adres = [&l](TAdresZKrajemNoSynchro* a, bool pMiejscowoscPrzedKodem) {
        l << a->Kraj << a->Wojewodztwo << a->Powiat << a->Gmina << a->Ulica << a->NrDomu << a->NrLokalu;
        if (pMiejscowoscPrzedKodem)
            l << a->Miejscowosc << a->KodPocztowy;
        else
            l << a->KodPocztowy << a->Miejscowosc;
    };
    adres(f->NIP7_AdresStalegoWykonywDzialaln, false);
    for (int i = 0; i < 3; ++i) {
        TNIP7_AdresPozostWykonywDzialaln* a = f->NIP7_AdresPozostWykonywDzialaln[i];
        l << a->PowodZgloszeniaAdresu->GetItems(0) << a->PowodZgloszeniaAdresu->GetItems(1);
        // In the third address the locality is examined before the postal code. This matters only
        // for which of the two carries the finding when both are filled and nothing earlier in the
        // list is.
        adres(a, i == 2);
        l << a->OkreslOpisAdresNietypow;
    }
    l << f->NIP7_ProwadzDokumRachunk->GetItems(0) << f->NIP7_ProwadzDokumRachunk->GetItems(1)
      << f->NIP7_NIPProwadzDokumRachunk << f->NIP7_NazwaLubNazwProwadzDokumRachunk
      << f->NIP7_ImieProwadzDokumRachunk << f->NIP7_NazwaLubNazwIImieProwadzDokumRachunk;
    adres(f->NIP7_AdresPrzechowDokumentRach, false);
    l << f->NIP7_RodzajDaty_ZakonczDzialaln;
    return l;
}

bool N7Niepusty(TFormNode* n) {
    // A choice counts as filled when an option is marked and a tick box when it is set. Both are
    // tested ahead of NiePuste, which serves the remaining boxes, so an unmarked tick box is
    // judged by its value and counts as empty.
    if (auto* e = dynamic_cast<TPFEnum*>(n)) return !e->IsEmptyItems();
    if (auto* o = dynamic_cast<TPFLogiczne*>(n)) return o->GetValue();
    return NiePuste(n);
}

} // namespace nip7_cpp

// ---------------------------------------------------------------- sheets

TNIP7* TNIP7Arkusz::NIP7() {
    return GetContextClass<TNIP7>();
}

// Place of the sheet in its list, counted from 0, on which the running row numbers rest. A sheet
// whose parent is not such a list counts as the first.
int TNIP7Arkusz::Pozycja() {
    using namespace nip7_cpp;
    auto* l = dynamic_cast<TFormulDataList*>(Parent());
    return l ? l->IndexOf(this) : 0;
}

// Common construction of the three kinds of sheet, which supply the version, the number of rows
// and the way a row is made. Rows are created in ascending order and numbered from 1, the base
// that TNIP7_Lp expects.
void TNIP7Arkusz::InitializeChilds() {
    using namespace nip7_cpp;
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("NIP-7"));
    SetVersion(WersjaArkusza());
    for (int i = 0; i < LiczbaWierszy(); ++i)
        UtworzWiersz(i + 1);
    // The sheet shares the footer node of the application and creates none of its own. TNIP7 makes
    // that node last in its InitializeChilds, so the pointer is set only for sheets added after
    // the form has been built.
    if (TNIP7* f = NIP7()) IdDaneDoStopk = f->IdDaneDoStopk;
}

// Reading is left to the routine shared by the nested lists; the integer argument is not used.
void TNIP7Arkusz::LoadFromNode(const pugi::xml_node& pNode, int) {
    using namespace nip7_cpp;
    nip7_nested_lists::WczytajZagniezdzony(this, pNode);
}

void TNIP7Arkusz::DoCheckErrors() {
    using namespace nip7_cpp;
    TFormularzKogoData::DoCheckErrors();
    const QString msg = KomunikatBezStatusu();
    TNIP7* f = NIP7();
    // A sheet class with an empty text has no such rule. Parts C.3.2 and D.2.2 give one, because
    // they hold business data and need business status on the application. The %s receives the
    // number of the first status box. The finding goes on the sheet, outside the complete check
    // too.
    if (!msg.isEmpty() && f && !f->StatusDzialalnosci())
        AddErr(errMid, Komunikat(msg), {f->NIP7_OsProwDG->NumerPola()});
}

// Wiersze and NrIdWInnychKrajach grow together, so one index leads to a row and to its data. Dane
// is read straight after CreateObj, which relies on the row's InitializeChilds having run by then.
void TNIP7IdZagr::UtworzWiersz(int pIndeks) {
    using namespace nip7_cpp;
    auto* w = CreateObj<TNIP7IdZagr_NrIdWInnychKrajach>(this, pIndeks);
    Wiersze << w;
    NrIdWInnychKrajach << w->Dane;
}

// Same pairing of two lists as in part B.2. Add to both or to neither, or their indexes no longer
// match.
void TNIP7AdrDzial::UtworzWiersz(int pIndeks) {
    using namespace nip7_cpp;
    auto* w = CreateObj<TNIP7AdrDzial_AdresPozostProwadzDzialaln>(this, pIndeks);
    Wiersze << w;
    AdresPozostProwadzDzialaln << w->Dane;
}

// Keeps the %s in the text, which TNIP7Arkusz::DoCheckErrors fills with a field number.
QString TNIP7AdrDzial::KomunikatBezStatusu() const {
    return QStringLiteral(
        "Załączono NIP-7 cz.C.3.2 a w poz. %s na NIP-7 nie zaznaczono kwadratu nr 1, 2 lub 6 - "
        "popraw dane.");
}

void TNIP7RachDzial::UtworzWiersz(int pIndeks) {
    using namespace nip7_cpp;
    auto* w = CreateObj<TNIP7RachDzial_RachBankPozostProwadzDzialaln>(this, pIndeks);
    Wiersze << w;
    RachBankPozostProwadzDzialaln << w->Dane;
}

QString TNIP7RachDzial::KomunikatBezStatusu() const {
    return QStringLiteral(
        "Załączono NIP-7 cz.D.2.2 a w poz. %s na NIP-7 nie zaznaczono kwadratu nr 1, 2 lub 6 - "
        "popraw dane.");
}

// ---------------------------------------------------------------- lists

TFormularzKogoData* TNIP7ListaArkuszy::DodajArkusz(const QString& pCzesc) {
    using namespace nip7_cpp;
    // Clears the error left by an earlier call, so that after a success the caller does not find
    // an old message.
    SetLastError(0, QString());
    // The limit is tested before a sheet is made, so a refused call leaves the list unchanged.
    // With one sheet fewer than kMaksArkuszy another is accepted; at kMaksArkuszy the call sets
    // error 2 and returns null.
    if (GetCountWithoutCalcInvok() >= kMaksArkuszy) {
        SetLastError(2, QStringLiteral("Do formularza NIP-7 można dołączyć najwyżej %1 arkuszy części %2.")
                            .arg(kMaksArkuszy)
                            .arg(pCzesc));
        return nullptr;
    }
    TFormularzKogoData* a = UtworzArkusz();
    AddItem(a);
    // Must follow AddItem: the row numbers depend on the position of the sheet, which it has only
    // once it is in the list.
    a->InvalidateBranch();
    return a;
}

// Sheets behind the removed one move up, so their row numbers change. With 4 rows a sheet and an
// offset of 3, removing the first sheet turns the 8 at the head of the second into 4. The
// remaining sheets are invalidated whatever the base returns, and its result is passed on.
bool TNIP7ListaArkuszy::RemoveItem(int index) {
    using namespace nip7_cpp;
    const bool wynik = TFormulDataListKogoData::RemoveItem(index);
    for (int i = 0; i < GetCountWithoutCalcInvok(); ++i)
        GetItem(i)->InvalidateBranch();
    return wynik;
}

TFormularzKogoData* TNIP7IdZagrList::UtworzArkusz() {
    using namespace nip7_cpp;
    // The list is made the parent of the sheet, which TNIP7Arkusz::Pozycja needs to find the
    // sheet's index.
    return CreateObj<TNIP7IdZagr>(this, GetKogoDane(), QStringLiteral("NIP-7"), true);
}
TNIP7IdZagr* TNIP7IdZagrList::AddNIP7IdZagr() {
    // The cast holds because DodajArkusz makes the sheet through the UtworzArkusz of this same
    // list. A null at the limit stays null, so callers must test the result.
    return static_cast<TNIP7IdZagr*>(DodajArkusz(QStringLiteral("B.2")));
}

TFormularzKogoData* TNIP7AdrDzialList::UtworzArkusz() {
    using namespace nip7_cpp;
    return CreateObj<TNIP7AdrDzial>(this, GetKogoDane(), QStringLiteral("NIP-7"), true);
}
TNIP7AdrDzial* TNIP7AdrDzialList::AddNIP7AdrDzial() {
    using namespace nip7_cpp;
    return static_cast<TNIP7AdrDzial*>(DodajArkusz(QStringLiteral("C.3.2")));
}

TFormularzKogoData* TNIP7RachDzialList::UtworzArkusz() {
    using namespace nip7_cpp;
    return CreateObj<TNIP7RachDzial>(this, GetKogoDane(), QStringLiteral("NIP-7"), true);
}
TNIP7RachDzial* TNIP7RachDzialList::AddNIP7RachDzial() {
    using namespace nip7_cpp;
    return static_cast<TNIP7RachDzial*>(DodajArkusz(QStringLiteral("D.2.2")));
}

// ---------------------------------------------------------------- blocks

void TNIP7_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
    using namespace nip7_cpp;
    TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
    TNIP7* f = N7Form(this);
    // Without a TNIP7 around the block only the inherited checks apply, since the rules below all
    // depend on the application.
    if (!f) return;
    TDataUrodzenia* d = DataUrodzenia;
    const bool ident = f->ZgloszenieIdentyfikacyjne();
    // An empty birth date gets at most one finding here. In an identification notice a missing
    // PESEL makes the date necessary. Otherwise the "Zmiana" mark is tried first, as its message
    // is the more specific, and then the mark for a person without a PESEL.
    if (N7Wszystkie(this) && d->GetEmpty()) {
        if (ident && f->NIP7_PESEL->GetEmpty())
            N7Low(d, QStringLiteral("Nie podano daty urodzenia."));
        else if (!ident && f->ZmianaDataUrodzenia())
            N7Low(d, QStringLiteral("Nie podano daty urodzenia pomimo zaznaczenia \"Zmiana\"."));
        else if (!ident && f->PodatnNieobjetyRejPESEL())
            N7Low(d, QStringLiteral("Nie podano daty urodzenia."));
    }
    const QString pesel = f->NIP7_PESEL->GetValue();
    // A PESEL carries the birth date in its first six digits, so the two entries can be set
    // against each other. That makes sense for a valid number and a filled date only; a wrong
    // number is reported by the PESEL box itself and would give a misleading second finding here.
    if (N7Wszystkie(this) && CheckPESEL(pesel) && NiePuste(d) && !PESELMatchesDate(pesel, d->GetDate()))
        d->AddErr(errLow,
                  Komunikat(QStringLiteral("Data urodzenia i numer PESEL podany w poz. %s są niezgodne.")),
                  {f->NIP7_PESEL->NumerPola()});
}

// Names a factory for each of the ten parts. All of the classes copy the residence address on
// request, and the country adds the finding for a missing address. The pointers affect parts
// created afterwards, so setting them once the address is built would be too late.
void TNIP7_AdresStalegoWykonywDzialaln::InitPartClasses() {
    using namespace nip7_cpp;
    KrajClass = &N7Czesc<TNIP7KrajAdresZKrajemNoSynchro>;
    WojewodztwoClass = &N7Czesc<TNIP7WojewodztwoAdresZKrajemNoSynchro>;
    PowiatClass = &N7Czesc<TNIP7PowiatAdresZKrajemNoSynchro>;
    GminaClass = &N7Czesc<TNIP7GminaAdresZKrajemNoSynchro>;
    UlicaClass = &N7Czesc<TNIP7UlicaAdresZKrajemNoSynchro>;
    NrDomuClass = &N7Czesc<TNIP7NrDomuAdresZKrajemNoSynchro>;
    NrLokaluClass = &N7Czesc<TNIP7NrLokaluAdresZKrajemNoSynchro>;
    MiejscowoscClass = &N7Czesc<TNIP7MiejscowoscAdresZKrajemNoSynchro>;
    KodPocztowyClass = &N7Czesc<TNIP7KodPocztowyAdresZKrajemNoSynchro>;
    PocztaClass = &N7Czesc<TNIP7PocztaAdresZKrajemNoSynchro>;
}

void TNIP7_AdresStalegoWykonywDzialaln::InitializeChilds() {
    using namespace nip7_cpp;
    TAdresZKrajemNoSynchro::InitializeChilds();
    const QList<TPoleAdresZKrajemNoSynchro*> czesci = CzesciNoSynchro();
    // Done after the base has run, as the parts must exist. The first nine, without the post
    // office, receive the explanation that the program copies the residence address and that the
    // box has to be cleared before another address is entered.
    for (int i = 0; i < 9; ++i)
        czesci[i]->SetCustomValueNotEqualMessage([](TPoleFormularza*) {
            return new TError(errMid, Komunikat(QStringLiteral(
                                          "Zaznaczono \"Nie jest możliwe wskazanie adresu stałego "
                                          "miejsca wykonywania działalności\" - program przepisuje adres "
                                          "zamieszkania. Jeśli chcesz zmienić adres, odznacz kwadrat.")));
        });
}

void TPozostDaneIdentOsFiz::InitializeChilds() {
    using namespace nip7_cpp;
    TFormNode::InitializeChilds();
    DrugieImie = CreateObj<TDrugieImie>(this, QStringLiteral("Drugie imię"));
    ImieOjca = CreateObj<TImieOjca>(this, QStringLiteral("Imię ojca"));
    ImieMatki = CreateObj<TImieMatki>(this, QStringLiteral("Imię matki"));
    MiejsceUrodzenia = CreateObj<TMiejsceUrodzenia>(this, QStringLiteral("Miejsce (miejscowość) urodzenia"));
    Plec = CreateObj<TPlec>(this, QStringLiteral("Płeć"));
    NazwiskoRodowe = CreateObj<TNazwiskoRodowe>(this, QStringLiteral("Nazwisko rodowe"));
    // The document node makes its two boxes itself, and their pointers are copied here so that the
    // checks reach them without going through the node. This works because CreateObj has run the
    // node's InitializeChilds before it returns.
    auto* dok = CreateObj<TDokStwierdzTozsamosc>(this);
    DokStwierdzTozsamosc = dok;
    RodzDokStwierdzTozsamosc = dok->Rodzaj;
    SeriaINrDokStwierdzTozsamosc = dok->Seria;
    Obywatelstwo = CreateObj<TObywatelstwo>(
        this, QStringLiteral("Obywatelstwo (należy podać wszystkie posiadane obywatelstwa)"));
}

// ---------------------------------------------------------------- TNIP7

bool TNIP7::ZgloszenieIdentyfikacyjne() {
    return NIP7_PrzeznFormul_ZgloszenIdent->GetValue();
}
// With no purpose chosen both this and ZgloszenieIdentyfikacyjne are false, so a check that asks
// for "not identification" covers that state as well as the update notice.
bool TNIP7::ZgloszenieAktualizacyjne() {
    return NIP7_PrzeznFormul_ZgloszenAktual->GetValue();
}
bool TNIP7::PESELPusty() {
    return NIP7_PESEL->GetEmpty();
}
bool TNIP7::ZmianaDataUrodzenia() {
    return NIP7_ZmianaDataUrodzenia->GetValue();
}
bool TNIP7::PodatnNieobjetyRejPESEL() {
    return NIP7_PodatnNieobjetyRejPESEL->GetValue();
}
QString TNIP7::IdNIP() {
    return NIP7_IdNIP->GetValue();
}

bool TNIP7::StatusDzialalnosci() {
    using namespace nip7_cpp;
    // These are boxes 1, 2 and 6 of the status group, the numbers quoted in the messages. Payers
    // of taxes or contributions, boxes 3 and 4, and a person without a PESEL, box 5, do not give
    // business status.
    return NIP7_OsProwDG->GetValue() || NIP7_OsPodlegRejVAT->GetValue() ||
           NIP7_OsWykonDzialalnNierejestrow->GetValue();
}

// Builds the whole tree, after which the checks and calculations use the pointers without testing
// them. A group is created before its members, and pointers taken out of a choice or group are
// read after that node exists, so the statements cannot be reordered freely.
void TNIP7::InitializeChilds() {
    using namespace nip7_cpp;
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("NIP-7"));
    SetVersion(QStringLiteral("6"));
    // The sheet lists come first. The annex markers created further down count their sheets
    // through these three pointers.
    FNIP7IdZagrList = CreateObj<TNIP7IdZagrList>(this, GetKogoDane(), true, QString(), true);
    FNIP7AdrDzialList = CreateObj<TNIP7AdrDzialList>(this, GetKogoDane(), true, QString(), true);
    FNIP7RachDzialList = CreateObj<TNIP7RachDzialList>(this, GetKogoDane(), true, QString(), true);
    NIP7_IdNIP = CreateObj<TNIP7_IdNIP>(this, QStringLiteral("Identyfikator podatkowy NIP"));
    NrDokumentu = CreateObj<Ex2022::UPITClassesNew::TNrDokumentu>(this, QStringLiteral("Nr dokumentu"));
    NIP7_ZgloszenIdentSkr =
        CreateObj<TNIP7_ZgloszenIdentSkr>(this, QStringLiteral("Zgłoszenie identyfikacyjne"));
    NIP7_ZgloszenAktualSkr =
        CreateObj<TNIP7_ZgloszenAktualSkr>(this, QStringLiteral("Zgłoszenie aktualizacyjne"));
    NIP7_StatusEwidenc = CreateObj<TNIP7_StatusEwidenc>(this, QStringLiteral("Status ewidencyjny"));
    // The status boxes are children of the group and not of the form, so the group has to exist
    // already. Their order of creation matches the box numbers used in the messages.
    NIP7_OsProwDG = CreateObj<TNIP7_OsProwDG>(NIP7_StatusEwidenc,
                                              QStringLiteral("osoba prowadząca działalność gospodarczą"));
    NIP7_OsPodlegRejVAT = CreateObj<TNIP7_OsPodlegRejVAT>(
        NIP7_StatusEwidenc,
        QStringLiteral(
            "osoba podlegająca zarejestrowaniu jako podatnik podatku od towarów i usług lub będąca "
            "zarejestrowanym podatnikiem podatku od towarów i usług"));
    NIP7_PlatnikPodatkow =
        CreateObj<TNIP7_PlatnikPodatkow>(NIP7_StatusEwidenc, QStringLiteral("płatnik podatków"));
    NIP7_PlatnikSkladek = CreateObj<TNIP7_PlatnikSkladek>(
        NIP7_StatusEwidenc,
        QStringLiteral("płatnik składek na ubezpieczenia społeczne lub ubezpieczenie zdrowotne"));
    NIP7_PodatnNieobjetyRejPESEL = CreateObj<TNIP7_PodatnNieobjetyRejPESEL>(
        NIP7_StatusEwidenc, QStringLiteral("podatnik niemający nadanego numeru PESEL"));
    NIP7_OsWykonDzialalnNierejestrow = CreateObj<TNIP7_OsWykonDzialalnNierejestrow>(
        NIP7_StatusEwidenc,
        QStringLiteral("osoba wykonująca działalność nierejestrową, o której mowa w art. 5 ust. 1 "
                       "ustawy - Prawo przedsiębiorców"));
    NIP7_PrzeznFormul = CreateObj<TNIP7_PrzeznFormul>(this, QStringLiteral("Przeznaczenie formularza"));
    // Shortcuts taken by position, following the AddEnum order in TNIP7_PrzeznFormul. Swapping the
    // options there without these two lines would turn the kinds of notice around in the checks.
    NIP7_PrzeznFormul_ZgloszenIdent = NIP7_PrzeznFormul->GetItems(0);
    NIP7_PrzeznFormul_ZgloszenAktual = NIP7_PrzeznFormul->GetItems(1);
    NaczelnikAdresowaniaZgloszenia = CreateObj<TNaczelnikAdresowaniaZgloszenia>(
        this, QStringLiteral("Naczelnik urzędu skarbowego, do którego jest adresowane zgłoszenie"));
    DaneIdentyfikacyjne =
        CreateObj<TNIP7_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, GetKogoDane(), true);
    // NIP and PESEL are switched off inside the identification block, because the form has boxes
    // of its own for them, NIP7_IdNIP and NIP7_PESEL, with their own rules.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(false);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NIP7_PESEL = CreateObj<TNIP7_PESEL>(this, QStringLiteral("Numer PESEL"));
    PozostDaneIdentOsFiz = CreateObj<TPozostDaneIdentOsFiz>(this);
    NIP7_ZmianaNazwisko = CreateObj<TNIP7_ZmianaNazwisko>(this);
    NIP7_ZmianaImie = CreateObj<TNIP7_ZmianaImie>(this);
    NIP7_ZmianaDrugieImie = CreateObj<TNIP7_ZmianaDrugieImie>(this);
    NIP7_ZmianaImieOjca = CreateObj<TNIP7_ZmianaImieOjca>(this);
    NIP7_ZmianaImieMatki = CreateObj<TNIP7_ZmianaImieMatki>(this);
    NIP7_ZmianaDataUrodzenia = CreateObj<TNIP7_ZmianaDataUrodzenia>(this);
    NIP7_ZmianaMiejsceUrodzenia = CreateObj<TNIP7_ZmianaMiejsceUrodzenia>(this);
    NIP7_ZmianaNazwiskoRodowe = CreateObj<TNIP7_ZmianaNazwiskoRodowe>(this);
    NIP7_ZmianaRodzDokStwierdzTozsamosc = CreateObj<TNIP7_ZmianaRodzDokStwierdzTozsamosc>(this);
    NIP7_ZmianaSeriaINrDokStwierdzTozsamosc = CreateObj<TNIP7_ZmianaSeriaINrDokStwierdzTozsamosc>(this);
    NrIdWInnychKrajach = CreateObj<TNrIdWInnychKrajach>(
        this, QStringLiteral("INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"));
    Telefon = CreateObj<TTelefon>(this, QStringLiteral("Telefon"));
    Faks = CreateObj<TFaks>(this, QStringLiteral("Fax"));
    Email = CreateObj<TEmail>(this, QStringLiteral("E-mail"));
    TelefonRezygn = CreateObj<TTelefonRezygn>(this, QStringLiteral("Rezygnacja z telefonu"));
    FaksRezygn = CreateObj<TFaksRezygn>(this, QStringLiteral("Rezygnacja z faksu"));
    EmailRezygn = CreateObj<TEmailRezygn>(this, QStringLiteral("Rezygnacja z e-mail"));
    NIP7_AdresDoDoreczenWybor =
        CreateObj<TNIP7_AdresDoDoreczenWybor>(this, QStringLiteral("Adres do doręczeń"));
    NIP7_AdresDoDoreczen = CreateObj<TNIP7_AdresDoDoreczen>(this, QStringLiteral("Adres do doręczeń"));
    NIP7_UtrataAktualnOstWskAdresDoDoreczen = CreateObj<TNIP7_UtrataAktualnOstWskAdresDoDoreczen>(
        this,
        QStringLiteral("Utrata aktualności ostatnio wskazanego adresu do doręczeń, innego niż adres w części "
                       "\"Adres miejsca zamieszkania\""));
    NIP7_AdresSkrytkiPocztowej = CreateObj<TNIP7_AdresSkrytkiPocztowej>(this);
    NIP7_AdresDoDoreczenSkrytPocztWybor =
        CreateObj<TNIP7_AdresDoDoreczenSkrytPocztWybor>(this, QStringLiteral("Adres do doręczeń"));
    NIP7_NumerSkrytPoczt = CreateObj<TNIP7_NumerSkrytPoczt>(this, QStringLiteral("Numer skrytki pocztowej"));
    NIP7_RezygnacjaSkrytPoczt = CreateObj<TNIP7_RezygnacjaSkrytPoczt>(this, QStringLiteral("Rezygnacja"));
    NIP7_RodzajDaty = CreateObj<TNIP7_RodzajDaty>(this, QStringLiteral("Rodzaj daty"));
    NIP7_RodzajDaty_RozpoczDzialaln = NIP7_RodzajDaty->GetItems(0);
    NIP7_RodzajDaty_ZakonczDzialaln = NIP7_RodzajDaty->GetItems(1);
    NIP7_DataDzialaln = CreateObj<TNIP7_DataDzialaln>(this, QStringLiteral("Data"));
    NIP7_NrIdentREGON = CreateObj<TNIP7_NrIdentREGON>(this, QStringLiteral("Numer identyfikacyjny REGON"));
    NIP7_RodzPrzewazajDzialaln =
        CreateObj<TNIP7_RodzPrzewazajDzialaln>(this, QStringLiteral("Rodzaj przeważającej działalności"));
    NIP7_KodPKD = CreateObj<TNIP7_KodPKD>(this, QStringLiteral("Kod PKD"));
    // The variable keeps the concrete type, which is needed to reach Zakl and Zagr. Both are then
    // copied into the form, where the checks of the business data read them.
    auto* status =
        CreateObj<TNIP7_StatusSzczegDzialaln>(this, QStringLiteral("Status szczególny działalności"));
    NIP7_StatusSzczegDzialaln = status;
    NIP7_ZaklPracChronion = status->Zakl;
    NIP7_PrzedsiebiorZagranicz = status->Zagr;
    NIP7_NazwaPelna = CreateObj<TNIP7_NazwaPelna>(this, QStringLiteral("Nazwa pełna"));
    NIP7_NazwOrgProwEwidLubRejestr = CreateObj<TNIP7_NazwOrgProwEwidLubRejestr>(
        this, QStringLiteral("Nazwa organu prowadzącego ewidencję lub rejestr"));
    NIP7_NazwEwidLubRejestr =
        CreateObj<TNIP7_NazwEwidLubRejestr>(this, QStringLiteral("Nazwa ewidencji lub rejestru"));
    NIP7_RodzDatRejestLubZmian = CreateObj<TNIP7_RodzDatRejestLubZmian>(this);
    NIP7_DataRejestLubDataZmian =
        CreateObj<TNIP7_DataRejestLubDataZmian>(this, QStringLiteral("Data rejestracji lub data zmiany"));
    NIP7_NrWEwidLubWRejestr =
        CreateObj<TNIP7_NrWEwidLubWRejestr>(this, QStringLiteral("Numer w ewidencji lub w rejestrze"));
    NIP7BrakAdresStalegoWykonywDzialaln = CreateObj<TNIP7BrakAdresStalegoWykonywDzialaln>(
        this, QStringLiteral("Nie jest możliwe wskazanie adresu głównego miejsca prowadzenia działalności"));
    NIP7_AdresStalegoWykonywDzialaln = CreateObj<TNIP7_AdresStalegoWykonywDzialaln>(
        this, QStringLiteral("Adres głównego miejsca prowadzenia działalności"));
    // The loop variable is a reference to the pointer, so the assignment fills the array. Further
    // addresses go on C.3.2 sheets, whose numbering continues after these.
    for (auto*& a : NIP7_AdresPozostWykonywDzialaln)
        a = CreateObj<TNIP7_AdresPozostWykonywDzialaln>(this);
    NIP7_ProwadzDokumRachunk =
        CreateObj<TNIP7_ProwadzDokumRachunk>(this, QStringLiteral("Prowadzenie dokumentacji rachunkowej"));
    NIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm = NIP7_ProwadzDokumRachunk->GetItems(0);
    NIP7_ProwadzDokumRachunk_WeWlasnZakres = NIP7_ProwadzDokumRachunk->GetItems(1);
    // Parent of the next four boxes, so that TNIP7_ProwadzDokumRachunk can ask the group as a
    // whole whether data of a bureau is given.
    NIP7_BiuroRachLubInnyPodmProwadzDokumRach = CreateObj<TNIP7_BiuroRachLubInnyPodmProwadzDokumRach>(
        this, QStringLiteral("Biuro rachunkowe lub inny podmiot prowadzący dokumentację rachunkową"));
    NIP7_NIPProwadzDokumRachunk = CreateObj<TNIP7_NIPProwadzDokumRachunk>(
        NIP7_BiuroRachLubInnyPodmProwadzDokumRach, QStringLiteral("Identyfikator podatkowy NIP"));
    NIP7_NazwaLubNazwProwadzDokumRachunk = CreateObj<TNIP7_NazwaLubNazwProwadzDokumRachunk>(
        NIP7_BiuroRachLubInnyPodmProwadzDokumRach, QStringLiteral("Nazwa pełna / Nazwisko"));
    NIP7_ImieProwadzDokumRachunk = CreateObj<TNIP7_ImieProwadzDokumRachunk>(
        NIP7_BiuroRachLubInnyPodmProwadzDokumRach, QStringLiteral("Imię"));
    NIP7_NazwaLubNazwIImieProwadzDokumRachunk =
        CreateObj<TNIP7_NazwaLubNazwIImieProwadzDokumRachunk>(NIP7_BiuroRachLubInnyPodmProwadzDokumRach);
    NIP7_AdresPrzechowDokumentRach = CreateObj<TNIP7_AdresPrzechowDokumentRach>(
        this, QStringLiteral("Adres miejsca przechowywania dokumentacji rachunkowej"));
    // Kept in its concrete type for a moment to copy the holder and the resignation box, which
    // belong to the personal account but are also fields of the form.
    auto* osob = CreateObj<TRachBankOsob>(this, QStringLiteral("Rachunek osobisty"));
    RachBankOsob = osob;
    PosiadaczRachunku = osob->Posiadacz;
    RezygnacjaRach = osob->Rezygnacja;
    RachBankDoZwrotPodatNadpl = CreateObj<TRachBankDoZwrotPodatNadpl>(
        this, QStringLiteral("Rachunek do zwrotu podatku lub nadpłaty"));
    RachBankPozostProwadzDzialaln = CreateObj<TRachBankPozostProwadzDzialaln>(
        this, QStringLiteral("Pozostałe rachunki związane z prowadzoną działalnością"));
    NIP7_ListaOKtorejMowaWCzesci =
        CreateObj<TNIP7_ListaOKtorejMowaWCzesci>(this, QStringLiteral("Lista, o której mowa w części"));
    NIP7_CzescIdZagr = CreateObj<TNIP7_CzescIdZagr>(NIP7_ListaOKtorejMowaWCzesci, QStringLiteral("B.2."));
    NIP7_CzescAdrDzial =
        CreateObj<TNIP7_CzescAdrDzial>(NIP7_ListaOKtorejMowaWCzesci, QStringLiteral("C.3.2."));
    NIP7_CzescRachDzial =
        CreateObj<TNIP7_CzescRachDzial>(NIP7_ListaOKtorejMowaWCzesci, QStringLiteral("D.2."));
    NIP7_DolaczoneDokum = CreateObj<TNIP7_DolaczoneDokum>(this, QStringLiteral("Dołączone dokumenty"));
    NIP7_ImieOsReprezentujacej = CreateObj<TNIP7_ImieOsReprezentujacej>(this, QStringLiteral("Imię"));
    NIP7_NazwiskoOsReprezentujacej =
        CreateObj<TNIP7_NazwiskoOsReprezentujacej>(this, QStringLiteral("Nazwisko"));
    NIP7_NumerIDOsReprezentujacej = CreateObj<TNIP7_NumerIDOsReprezentujacej>(
        this, QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"));
    NIP7_SkreslenieNIPOsReprezentujacej =
        CreateObj<TNIP7_SkreslenieNIPOsReprezentujacej>(this, QStringLiteral("Skreśl: \"NIP\""));
    NIP7_SkresleniePESELOsReprezentujacej =
        CreateObj<TNIP7_SkresleniePESELOsReprezentujacej>(this, QStringLiteral("Skreśl: \"numer PESEL\""));
    NIP7_AdresOsReprezentujacej =
        CreateObj<TNIP7_AdresOsReprezentujacej>(this, QStringLiteral("Adres do korespondencji"));
    NIP7_DataWypZgloszenia =
        CreateObj<TNIP7_DataWypZgloszenia>(this, QStringLiteral("Data wypełnienia zgłoszenia"));
    NIP7_Podpis = CreateObj<TNIP7_Podpis>(
        this, QStringLiteral("Podpis składającego / osoby reprezentującej składającego"));
    NIP7_SkresleniePodpisSkladajacego =
        CreateObj<TNIP7_SkresleniePodpisSkladajacego>(this, QStringLiteral("Skreśl: \"składającego\""));
    NIP7_SkresleniePodpisOsReprezentujSklad = CreateObj<TNIP7_SkresleniePodpisOsReprezentujSklad>(
        this, QStringLiteral("Skreśl: \"osoby reprezentującej składającego\""));
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

void TNIP7::RecreateZalaczniki() {
    using namespace nip7_cpp;
    // The base goes first, then each list is restored from the element that belongs to it in the
    // XML of the form. List, element and class name must agree in all three calls, as the name
    // tells which kind of sheet is to be made.
    TFormularzKogoData::RecreateZalaczniki();
    const pugi::xml_node el = WezelXML();
    using nip7_nested_lists::ElementDziecka;
    using nip7_nested_lists::OdtworzElementy;
    OdtworzElementy(FNIP7IdZagrList, ElementDziecka(this, el, FNIP7IdZagrList),
                    QStringLiteral("TNIP7IdZagr"));
    OdtworzElementy(FNIP7AdrDzialList, ElementDziecka(this, el, FNIP7AdrDzialList),
                    QStringLiteral("TNIP7AdrDzial"));
    OdtworzElementy(FNIP7RachDzialList, ElementDziecka(this, el, FNIP7RachDzialList),
                    QStringLiteral("TNIP7RachDzial"));
}

// Rules that span several parts of the form, all of them left to the complete check.
void TNIP7::DoCheckErrors() {
    using namespace nip7_cpp;
    TFormularzKogoData::DoCheckErrors();
    if (!N7Wszystkie(this)) return;
    const QVariantList poz = {NIP7_OsProwDG->NumerPola()};
    if (!StatusDzialalnosci()) {
        // Business data without business status. One finding is enough, so the loop ends at the
        // first filled box in the order set by N7DaneDzialalnosci.
        for (TFormNode* n : N7DaneDzialalnosci(this))
            if (N7Niepusty(n)) {
                n->AddErr(errMid,
                          Komunikat(QStringLiteral(
                              "Podano dane dotyczące prowadzonej samodzielnie działalności "
                              "gospodarczej a w poz. %s nie zaznaczono kwadratu nr 1, 2 lub 6 - "
                              "popraw dane.")),
                          poz);
                break;
            }
    } else if (ZgloszenieIdentyfikacyjne() && !TNIP7_PoleRejestru::InneWypelnione(this, nullptr)) {
        // Reached with business status in an identification notice when all five registration
        // boxes are empty. A chosen kind of date does not prevent the finding, because the third
        // argument of InneWypelnione is left at false.
        N7Low(NIP7_NazwaPelna,
              QStringLiteral("Nie podano danych wynikających z wpisu do ewidencji lub rejestru."));
    }
    // Accounts are checked apart from the other business data, so a form without the status can
    // get two findings, one for each. The refund account is examined before the other one; the
    // personal account is not examined here.
    if (!StatusDzialalnosci()) {
        TRachunekBankowy* z = RachBankDoZwrotPodatNadpl;
        TRachBankPozostProwadzDzialaln* p = RachBankPozostProwadzDzialaln;
        for (TFormNode* n : QList<TFormNode*>{z->KrajSiedzibyBanku, z->KodSWIFT, z->WalutaProwadzonRachun,
                                              z->NrRachBank, p->KrajSiedzibyBanku, p->KodSWIFT,
                                              p->WalutaProwadzonRachun, p->NrRachBank, p->LikwidacjaRach})
            if (N7Niepusty(n)) {
                n->AddErr(errMid,
                          Komunikat(QStringLiteral(
                              "Podano rachunki związane z prowadzoną działalnością a w poz. %s "
                              "nie zaznaczono kwadratu nr 1, 2 lub 6 - popraw dane.")),
                          poz);
                break;
            }
    }
}

// Enters the application alone; the sheets are created by their lists.
void RejestrujKlasyNIP7() {
    RegisterFormClass<TNIP7>(QStringLiteral("TNIP7"));
}
