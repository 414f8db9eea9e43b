// The ZAP-3 form: its tree, the account holder copied on request, the IBAN entry and the checks.

#include "calc/y2022/capital-foreign/zap3.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"

using Ex2022::kPodpisPapierowyReprezentujacego;
using Ex2022::kPodpisPapierowySkladajacego;
using Ex2022::kPodpisPapierowySkladajacegoLubReprezentujacego;

namespace zap3_cpp {

using namespace Ex2022::UPITClasses;
using Ex2022::Komunikat;

// Boxes reach their sibling boxes through the form this finds. Callers in this namespace use the
// result without a null test, so these boxes have to be placed somewhere under a TZAP3.
TZAP3* FormaZAP3(const TFormNode* p) {
    return p->GetContextClass<TZAP3>();
}
// Ignores case and outer spaces, so " Polska " matches. An empty text gives false, the same as a
// foreign country, which is why callers that look for a foreign country test for emptiness as
// well.
bool Z3Polska(const QString& k) {
    return k.trimmed().toUpper() == QStringLiteral("POLSKA");
}
// A part that is not a text box reads as an empty string, so in an address comparison two such
// parts count as equal.
QString Z3Tekst(TPoleFormularza* p) {
    auto* t = dynamic_cast<TPFTekst*>(p);
    return t ? t->GetValue() : QString();
}
// The ten parts of an address; an address not synchronised keeps its own parts.
QList<TPoleFormularza*> Z3Dziesiec(TAdresZKrajem* a) {
    if (auto* n = dynamic_cast<TAdresZKrajemNoSynchro*>(a)) {
        QList<TPoleFormularza*> l;
        // Copied one by one because a QList of derived pointers does not convert to a QList of
        // base pointers.
        for (TPoleAdresZKrajemNoSynchro* c : n->CzesciNoSynchro())
            l << c;
        return l;
    }
    return a->DziesiecCzesci();
}
// Leaves out the last of the address parts, so a value standing only there neither makes an
// address count as given nor makes two addresses differ. The list is a local copy, so removing
// from it does not touch the address itself.
QList<TPoleFormularza*> Z3Dziewiec(TAdresZKrajem* a) {
    QList<TPoleFormularza*> l = Z3Dziesiec(a);
    l.removeLast();
    return l;
}
bool Z3Jakas(const QList<TPoleFormularza*>& l) {
    for (TPoleFormularza* p : l)
        if (NiePuste(p)) return true;
    return false;
}
// Spelled out as two ranges because QChar::isLetter would also accept letters such as "Ł", which
// cannot occur in a country code.
bool Z3Latin(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Boxes without rules of their own.
class TZAP3_NrDokumentu : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};
class TZAP3_ImieOjca : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TZAP3_ImieMatki : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TZAP3_Telefon : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TZAP3_Faks : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
};
class TZAP3_TelefonRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_FaksRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_EmailRezygn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_RezygnacjaSkrytPoczt : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_UtrataAktualnAdresDoDoreczen : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_RezygnacjaZwrotNadplatyPodatku : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_SkresleniePodpisOsReprezentujSklad : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_SkreslenieNIPOsReprezentujacej : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TZAP3_SkresleniePESELOsReprezentujacej : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TZAP3_AdresDoDoreczenWybor : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        // Only "tak" calls for an address. The answer "nie" or no answer raises nothing here, even
        // when an address has been filled in.
        if (GetIsCheckAllErrors() && Tak->GetValue() &&
            !Z3Jakas(Z3Dziewiec(FormaZAP3(this)->ZAP3_AdresDoDoreczen)))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Zaznaczono \"tak\" w części \"Adres do doręczeń\" a nie podano "
                                            "adresu do doręczeń.")));
    }
};
class TZAP3_AdresDoDoreczenSkrytPocztWybor : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        // Same rule as for the delivery address, but tested against the post office box address.
        // The box number is not part of that test; TZAP3_NumerSkrytPoczt compares it with the
        // address.
        if (GetIsCheckAllErrors() && Tak->GetValue() &&
            !Z3Jakas(Z3Dziewiec(FormaZAP3(this)->ZAP3_AdresSkrytkiPocztowej)))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Zaznaczono \"tak\" w części \"Adres skrytki pocztowej\", a nie "
                                            "podano adresu skrytki pocztowej.")));
    }
};
class TZAP3_NumerSkrytPoczt : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        // Number and address belong together: either one without the other is reported, while both
        // empty or both filled pass. The finding lands on the number box in both cases.
        const bool adres = Z3Jakas(Z3Dziewiec(FormaZAP3(this)->ZAP3_AdresSkrytkiPocztowej));
        if (GetEmpty() && adres)
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru skrytki pocztowej.")));
        else if (!GetEmpty() && !adres)
            AddErr(errLow,
                   Komunikat(QStringLiteral("Podano numer skrytki pocztowej pomimo niepodania pozostałych "
                                            "danych adresowych skrytki pocztowej.")));
    }
};
class TZAP3_NumerIDNIP : public TNIP {
public:
    using TNIP::TNIP;
    void DoCheckErrors() override {
        TNIP::DoCheckErrors();
        // Not tied to GetIsCheckAllErrors, so a wrong number is reported in a partial check too.
        // An empty box passes, which makes this NIP optional.
        if (!GetEmpty() && !CheckNIP(GetValue()))
            AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
    }
};
class TZAP3_Email : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        // As with the NIP, a filled box is tested in every check and an empty one is accepted.
        if (!GetEmpty() && !CheckEmail(GetValue()))
            AddErr(errMid, Komunikat(QStringLiteral("Wpisany e-mail wydaje się niepoprawny.")));
    }
};
class TZAP3_KrajSiedzibyBanku : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        // The country box decides whether the account is foreign, so for a Polish account it is
        // meant to stay empty. RachunekZagraniczny treats "Polska" and an empty box alike, and
        // this finding is what tells the user about the first case.
        if (GetIsCheckAllErrors() && Z3Polska(GetValue()))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Kraj siedziby banku (oddziału) wypełnia się wyłącznie dla "
                                            "rachunku zagranicznego - popraw wprowadzone dane.")));
    }
};
// The account holder's name, with a child tick that replaces typing by copying the taxpayer's name
// from the identification group.
class TZAP3_PosiadaczRachunku : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    TPFLogiczne* Przepisz = nullptr;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        // The holder is asked for only when some other account box is filled. The IBAN and
        // currency boxes use the same kind of condition, so an account section left wholly empty
        // brings no demands from any of them.
        if (GetIsCheckAllErrors() && GetEmpty() &&
            (NiePuste(f->ZAP3_KrajSiedzibyBanku) || NiePuste(f->ZAP3_NumerIBAN) ||
             NiePuste(f->ZAP3_KodSWIFT) || NiePuste(f->ZAP3_WalutaProwadzonRachun)))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano posiadacza rachunku.")));
    }

protected:
    void InitializeChilds() override {
        TPFTekst3500::InitializeChilds();
        // TZAP3::InitializeChilds reads this pointer right after creating the box, so the tick has
        // to be made here and not later.
        Przepisz = CreateObj<TPFLogiczne>(
            this, QStringLiteral(
                      "Przepisz imię i nazwisko składającego\r\nUwaga: tę opcję można wybrać tylko wtedy "
                      "gdy składający jest jedynym posiadaczem rachunku."));
    }
    void DoCalculate() override {
        TPFTekst3500::DoCalculate();
        // Without the tick the text is left as it stands, so a holder entered by hand is kept.
        // Clearing the tick also does not wipe a name copied earlier.
        if (!Przepisz->GetValue()) {
            SetIsResultField(false);
            return;
        }
        auto* d = FormaZAP3(this)->DaneIdentyfikacyjneIAdres;
        const QString imie = d->PierwszeImie->GetValue(), nazw = d->Nazwisko->GetValue();
        // The space goes in only between two non-blank names: "Jan" with an empty surname gives
        // "Jan", without a trailing space that would end up in the box.
        const bool oba = !imie.trimmed().isEmpty() && !nazw.trimmed().isEmpty();
        SetValue(imie + (oba ? QStringLiteral(" ") : QString()) + nazw);
    }
};
class TZAP3_KodSWIFT : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        // The code and the kind of account have to agree: a code on a domestic account is
        // reported, and so is a foreign account without one. Since an empty country means
        // domestic, filling in just the code brings the first finding.
        const bool zagr = FormaZAP3(this)->RachunekZagraniczny();
        if (!zagr && !GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Kod SWIFT wypełnia się wyłącznie dla rachunku zagranicznego - "
                                            "popraw wprowadzone dane.")));
        if (zagr && GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu SWIFT dla rachunku zagranicznego.")));
        // Outer spaces do not count towards the length. A code of 7 characters is reported, while
        // 8 and 11 are both within the limits. The lower bound must not catch an empty box, which
        // already has its own finding above.
        const int n = GetValue().trimmed().size();
        if (zagr && !GetEmpty() && (n < 8 || n > 11))
            AddErr(errLow,
                   Komunikat(QStringLiteral("W przypadku wysyłki elektronicznej kod SWIFT w poz. %s "
                                            "powinien mieć od 8 do 11 znaków.")),
                   {NumerPola()});
    }
};
class TZAP3_WalutaProwadzonRachun : public TWalutaProwadzonRachun {
public:
    using TWalutaProwadzonRachun::TWalutaProwadzonRachun;
    void DoCheckErrors() override {
        TWalutaProwadzonRachun::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        // While the other four account boxes are empty the currency is not examined beyond the
        // base class's checks, not even for a wrong code. Once one of them is filled, a wrong code
        // is reported in every check and a missing one only in the full check.
        if (!(NiePuste(f->ZAP3_KrajSiedzibyBanku) || NiePuste(f->ZAP3_PosiadaczRachunku) ||
              NiePuste(f->ZAP3_KodSWIFT) || NiePuste(f->ZAP3_NumerIBAN)))
            return;
        if (!GetEmpty() && !IsKodWaluty(GetValue()))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")));
        if (GetEmpty() && GetIsCheckAllErrors())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano waluty, w której prowadzony jest rachunek.")));
    }
};

// Tail shared by the messages about needless details of a representative. It starts with a space
// because it is appended straight to texts such as "Niepotrzebnie podano imię", and it goes
// through fromUtf8 because it is a plain char array with Polish letters.
const char* const kZbednie = " osoby reprezentującej składającego (skreślono \"osoby reprezentującej "
                             "składającego\").";

// The representative's boxes are judged against the two signature strike-outs. A representative
// signs when "składającego" is struck out and "osoby reprezentującej składającego" is not.
// ErrTekstVsTakNie receives both boxes in that order, then the text for a needless entry and the
// one for a missing entry, so swapping either pair would turn the meaning round.
class TZAP3_ImieOsReprezentujacej : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        ErrTekstVsTakNie(this, f->ZAP3_SkresleniePodpisSkladajacego,
                         f->ZAP3_SkresleniePodpisOsReprezentujSklad,
                         QStringLiteral("Niepotrzebnie podano imię") + QString::fromUtf8(kZbednie),
                         QStringLiteral("Nie podano imienia osoby reprezentującej składającego."));
    }
};
class TZAP3_NazwiskoOsReprezentujacej : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        ErrTekstVsTakNie(this, f->ZAP3_SkresleniePodpisSkladajacego,
                         f->ZAP3_SkresleniePodpisOsReprezentujSklad,
                         QStringLiteral("Niepotrzebnie podano nazwisko") + QString::fromUtf8(kZbednie),
                         QStringLiteral("Nie podano nazwiska osoby reprezentującej składającego."));
    }
};
class TZAP3_AdresOsReprezentujacej : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        // The same pair of strike-outs governs this address as the first name and surname, so the
        // three boxes have to be changed together if the rule changes.
        ErrTekstVsTakNie(
            this, f->ZAP3_SkresleniePodpisSkladajacego, f->ZAP3_SkresleniePodpisOsReprezentujSklad,
            QStringLiteral("Niepotrzebnie podano adres do korespondencji") + QString::fromUtf8(kZbednie),
            QStringLiteral("Nie podano adresu do korespondencji osoby reprezentującej składającego."));
    }
};
class TZAP3_DataWypZgloszenia : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        ErrIfDataEmpty(this, QStringLiteral("Nie podano daty wypełnienia zgłoszenia."));
    }
};
class TZAP3_Podpis : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        TZAP3* f = FormaZAP3(this);
        // Takes three texts where the name boxes pass two: for a representative, for the taxpayer,
        // and for the case that names both.
        ErrTekstVsTakNieMid(this, f->ZAP3_SkresleniePodpisSkladajacego,
                            f->ZAP3_SkresleniePodpisOsReprezentujSklad, kPodpisPapierowyReprezentujacego,
                            kPodpisPapierowySkladajacego, kPodpisPapierowySkladajacegoLubReprezentujacego);
    }
};
// Carries the check for the whole pair of signature strike-outs. The class of the partner box has
// no check of its own, so a contradiction is not reported a second time there.
class TZAP3_SkresleniePodpisSkladajacego : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        ErrTakNiePair(
            this, FormaZAP3(this)->ZAP3_SkresleniePodpisOsReprezentujSklad,
            QStringLiteral("Skreślono jednocześnie podpis \"składającego\" i \"osoby reprezentującej "
                           "składającego\"."),
            QStringLiteral("Nie skreślono żadnej możliwości: podpis \"składającego\" lub \"osoby "
                           "reprezentującej składającego\"."));
    }
};
// The representative's NIP or PESEL. Its rules run during calculation, not in DoCheckErrors as in
// the neighbouring boxes, because ObliczISprawdzNrId combines calculating with checking.
class TZAP3_NumerIDOsReprezentujacej : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TZAP3* f = FormaZAP3(this);
        ObliczISprawdzNrId(this, f->ZAP3_SkreslenieNIPOsReprezentujacej,
                           f->ZAP3_SkresleniePESELOsReprezentujacej, f->ZAP3_SkresleniePodpisSkladajacego,
                           f->ZAP3_SkresleniePodpisOsReprezentujSklad,
                           QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL osoby "
                                          "reprezentującej składającego."),
                           QStringLiteral("Niepotrzebnie podano identyfikator podatkowy NIP / numer PESEL") +
                               QString::fromUtf8(kZbednie));
        const QString wlasny =
            f->DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetValue();
        // The numbers are compared only when a representative signs and both are present; without
        // the emptiness tests two blank boxes would count as the same number. Upper-casing both
        // sides makes the comparison ignore case.
        if (f->ZAP3_SkresleniePodpisSkladajacego->GetValue() &&
            !f->ZAP3_SkresleniePodpisOsReprezentujSklad->GetValue() && !wlasny.isEmpty() && !GetEmpty() &&
            wlasny.toUpper() == GetValue().toUpper())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Wpisano taki sam identyfikator podatkowy składającego i osoby "
                                            "reprezentującej składającego - popraw dane.")));
    }
};

// Makes a child box from a caption given as a plain literal. The captions contain Polish letters,
// so they have to be decoded as UTF-8.
template <class T> T* Z3Box(TFormNode* p, const char* c) {
    return TFormNode::CreateObj<T>(p, QString::fromUtf8(c));
}

} // namespace zap3_cpp

// ---------------------------------------------------------------- addresses

void TZAP3_AdresDoDoreczen::DoCheckErrors() {
    TAdresZKrajemNoSynchro::DoCheckErrors();
    // An address with nothing in it is not examined further, so leaving the whole part blank is
    // accepted here. Whether it was required is decided by the "tak" answer in
    // TZAP3_AdresDoDoreczenWybor.
    if (GetDeepEmpty() || !GetIsCheckAllErrors()) return;
    // An empty country passes; only a filled one other than Poland is reported.
    if (NiePuste(Kraj) && !zap3_cpp::Z3Polska(Kraj->GetValue()))
        Kraj->AddErr(
            errLow,
            Ex2022::Komunikat(QStringLiteral("W poz. %s nie można wpisać innego kraju niż \"Polska\".")),
            {Kraj->NumerPola()});
    // The comparison with the home address runs only for addresses that ask for it through this
    // method.
    if (!PorownajZZamieszkania()) return;
    auto* f = GetContextClass<TZAP3>();
    if (!f) return;
    const QList<TPoleFormularza*> moje = zap3_cpp::Z3Dziewiec(this);
    const QList<TPoleFormularza*> zam = zap3_cpp::Z3Dziewiec(f->DaneIdentyfikacyjneIAdres->AdresZamieszkania);
    // The first difference ends the method, so the finding below is reached only when all the
    // compared parts match. House number "3" against "3A" is enough to stop. Parts are paired by
    // position, so both lists must keep the same order and length. Case is ignored but spaces are
    // not.
    for (int i = 0; i < moje.size(); ++i)
        if (zap3_cpp::Z3Tekst(moje[i]).toUpper() != zap3_cpp::Z3Tekst(zam[i]).toUpper()) return;
    Miejscowosc->AddErr(errMid,
                        Ex2022::Komunikat(QStringLiteral(
                            "Adres do doręczeń jest taki sam jak adres miejsca zamieszkania - w takim "
                            "przypadku nie wypełnia się części na adres do doręczeń.")));
}

// ---------------------------------------------------------------- account number

void TZAP3_NumerIBAN::SetValue(const QString& v) {
    QString s = v;
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char(' '));
    // The number is stored without hyphens and spaces only if that compact form passes
    // CheckIBANCode. Otherwise the text stays exactly as entered, separators included, so a
    // foreign or mistyped number is not altered under the user's hands.
    TPFTekst3500::SetValue(CheckIBANCode(s) == 0 ? s : v);
}

void TZAP3_NumerIBAN::DoCheckErrors() {
    TPFTekst3500::DoCheckErrors();
    auto* f = GetContextClass<TZAP3>();
    if (!f) return;
    // The full IBAN check applies to domestic accounts only and runs in every check. Foreign
    // numbers are left to the simpler prefix and length tests below.
    if (!GetEmpty() && !f->RachunekZagraniczny() && CheckIBANCode(GetValue()) != 0)
        AddErr(errMid, Ex2022::Komunikat(QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.")));
    // The number itself is not among these conditions: entered alone, it is not tested for prefix
    // or length, while any other filled account box makes it required.
    if (!GetIsCheckAllErrors() ||
        !(NiePuste(f->ZAP3_KrajSiedzibyBanku) || NiePuste(f->ZAP3_PosiadaczRachunku) ||
          NiePuste(f->ZAP3_KodSWIFT) || NiePuste(f->ZAP3_WalutaProwadzonRachun)))
        return;
    const QString t = GetValue();
    if (GetEmpty()) {
        AddErr(errLow, Ex2022::Komunikat(QStringLiteral("Nie podano numeru IBAN.")));
        // Leaving here keeps an empty number from also collecting the prefix and length findings.
        return;
    }
    // The size test must come first, since t[0] and t[1] exist only from two characters on. Both
    // "PL" and "pl" are accepted, as Z3Latin takes either case.
    if (t.size() < 2 || !zap3_cpp::Z3Latin(t[0]) || !zap3_cpp::Z3Latin(t[1]))
        AddErr(errLow,
               Ex2022::Komunikat(
                   QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku w poz. %s powinien "
                                  "zaczynać się od dwuliterowego kodu kraju.")),
               {NumerPola()});
    // Only outer spaces are dropped. Separators inside a number that SetValue left as entered do
    // count: "DE12 34-56" has 10 characters and meets the limit.
    if (t.trimmed().size() < 10)
        AddErr(errLow,
               Ex2022::Komunikat(
                   QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku w poz. %s powinien "
                                  "zawierać nie mniej niż 10 znaków.")),
               {NumerPola()});
}

// ---------------------------------------------------------------- TZAP3

TFormNode* TZAP3::AdresZamieszkaniaIdentyfikacji() {
    // Null until InitializeChilds has made the identification group, so this may be asked while
    // the tree is still being built.
    return DaneIdentyfikacyjneIAdres ? DaneIdentyfikacyjneIAdres->AdresZamieszkania : nullptr;
}

// Foreign means a country is filled in and it is not Poland: "Niemcy" gives true, "polska" and an
// empty box give false. The SWIFT and IBAN checks both depend on this one answer.
bool TZAP3::RachunekZagraniczny() {
    return NiePuste(ZAP3_KrajSiedzibyBanku) && !zap3_cpp::Z3Polska(ZAP3_KrajSiedzibyBanku->GetValue());
}

void TZAP3::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    using namespace zap3_cpp;
    SetCaption(QStringLiteral("ZAP-3"));
    SetVersion(QStringLiteral("4"));
    // The identification group comes first because the lines after it configure its boxes, and
    // later checks and the copied holder name read from it.
    DaneIdentyfikacyjneIAdres =
        CreateObj<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(this, GetKogoDane(), true);
    // The shared group is narrowed to PESEL here. The taxpayer's NIP has a box of its own on this
    // form, ZAP3_NumerIDNIP.
    DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
    DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(false);
    DaneIdentyfikacyjneIAdres->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
        QStringLiteral("Identyfikator podatkowy numer PESEL"));
    NrDokumentu = Z3Box<TZAP3_NrDokumentu>(this, "Nr dokumentu");
    DaneIdentyfikacyjneIAdres->DataUrodzenia->SetEnabled(false);
    NaczelnikAdresowaniaZgloszenia = Z3Box<TNaczelnikAdresowaniaZgloszenia>(
        this, "Naczelnik urzędu skarbowego, do którego jest adresowane zgłoszenie");
    ZAP3_ImieOjca = Z3Box<TZAP3_ImieOjca>(this, "Imię ojca");
    ZAP3_ImieMatki = Z3Box<TZAP3_ImieMatki>(this, "Imię matki");
    ZAP3_NumerIDNIP = Z3Box<TZAP3_NumerIDNIP>(this, "Identyfikator podatkowy NIP");
    ZAP3_Telefon = Z3Box<TZAP3_Telefon>(this, "Telefon");
    ZAP3_TelefonRezygn = Z3Box<TZAP3_TelefonRezygn>(this, "Rezygnacja z Telefon");
    ZAP3_Faks = Z3Box<TZAP3_Faks>(this, "Fax");
    ZAP3_FaksRezygn = Z3Box<TZAP3_FaksRezygn>(this, "Rezygnacja z Fax");
    ZAP3_Email = Z3Box<TZAP3_Email>(this, "E-mail");
    ZAP3_EmailRezygn = Z3Box<TZAP3_EmailRezygn>(this, "Rezygnacja z E-mail");
    ZAP3_AdresDoDoreczenWybor = Z3Box<TZAP3_AdresDoDoreczenWybor>(this, "Adres do doręczeń");
    ZAP3_AdresDoDoreczen = CreateObj<TZAP3_AdresDoDoreczen>(this);
    ZAP3_AdresSkrytkiPocztowej = CreateObj<TZAP3_AdresSkrytkiPocztowej>(this);
    ZAP3_AdresDoDoreczenSkrytPocztWybor =
        Z3Box<TZAP3_AdresDoDoreczenSkrytPocztWybor>(this, "Adres do doręczeń");
    ZAP3_NumerSkrytPoczt = Z3Box<TZAP3_NumerSkrytPoczt>(this, "Numer skrytki pocztowej");
    // The caption "Rezygnacja" is used again for giving up the refund, and the two yes/no
    // questions share a caption as well, so these boxes can be told apart by their fields but not
    // by their captions.
    ZAP3_RezygnacjaSkrytPoczt = Z3Box<TZAP3_RezygnacjaSkrytPoczt>(this, "Rezygnacja");
    ZAP3_UtrataAktualnAdresDoDoreczen = Z3Box<TZAP3_UtrataAktualnAdresDoDoreczen>(
        this,
        "Utrata aktualności ostatnio wskazanego adresu do korespondencji, innego niż adres w części \"Adres "
        "miejsca zamieszkania\".");
    ZAP3_KrajSiedzibyBanku = Z3Box<TZAP3_KrajSiedzibyBanku>(this, "Kraj siedziby banku (oddziału)");
    // The concrete type is needed to reach Przepisz, which the box creates along with itself. The
    // form then keeps a second pointer to that tick, while the tick remains a child of the holder
    // box.
    auto* posiadacz = Z3Box<TZAP3_PosiadaczRachunku>(this, "Posiadacz rachunku");
    ZAP3_PosiadaczRachunku = posiadacz;
    ZAP3_PosiadaczRachunkuPrzepisz = posiadacz->Przepisz;
    ZAP3_NumerIBAN = Z3Box<TZAP3_NumerIBAN>(this, "Pełny numer rachunku: Numer IBAN");
    ZAP3_KodSWIFT = Z3Box<TZAP3_KodSWIFT>(this, "Kod SWIFT: Pełny numer rachunku (w przypadku rachunku "
                                                "zagranicznego numer rachunku powinien zawierać "
                                                "kod SWIFT)");
    ZAP3_WalutaProwadzonRachun =
        Z3Box<TZAP3_WalutaProwadzonRachun>(this, "Waluta, w której prowadzony jest rachunek");
    ZAP3_RezygnacjaZwrotNadplatyPodatku = Z3Box<TZAP3_RezygnacjaZwrotNadplatyPodatku>(this, "Rezygnacja");
    ZAP3_Podpis = Z3Box<TZAP3_Podpis>(this, "Podpis składającego / osoby reprezentującej składającego");
    ZAP3_SkresleniePodpisSkladajacego =
        Z3Box<TZAP3_SkresleniePodpisSkladajacego>(this, "Skreśl: \"składającego\"");
    ZAP3_SkresleniePodpisOsReprezentujSklad = Z3Box<TZAP3_SkresleniePodpisOsReprezentujSklad>(
        this, "Skreśl: \"osoby reprezentującej składającego\"");
    ZAP3_ImieOsReprezentujacej = Z3Box<TZAP3_ImieOsReprezentujacej>(this, "Imię");
    ZAP3_AdresOsReprezentujacej = Z3Box<TZAP3_AdresOsReprezentujacej>(this, "Adres do korespondencji");
    ZAP3_NazwiskoOsReprezentujacej = Z3Box<TZAP3_NazwiskoOsReprezentujacej>(this, "Nazwisko");
    ZAP3_DataWypZgloszenia = Z3Box<TZAP3_DataWypZgloszenia>(this, "Data wypełnienia zgłoszenia");
    ZAP3_NumerIDOsReprezentujacej =
        Z3Box<TZAP3_NumerIDOsReprezentujacej>(this, "Identyfikator podatkowy NIP / numer PESEL");
    ZAP3_SkreslenieNIPOsReprezentujacej =
        Z3Box<TZAP3_SkreslenieNIPOsReprezentujacej>(this, "Skreśl: \"NIP\"");
    ZAP3_SkresleniePESELOsReprezentujacej =
        Z3Box<TZAP3_SkresleniePESELOsReprezentujacej>(this, "Skreśl: \"numer PESEL\"");
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

void TZAP3::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    if (!GetIsCheckAllErrors()) return;
    // The parents' names are given together or not at all. Each finding goes to the box that is
    // empty, where the user has to type, and two empty boxes raise nothing.
    if (NiePuste(ZAP3_ImieMatki) && !NiePuste(ZAP3_ImieOjca))
        ZAP3_ImieOjca->AddErr(errLow, Ex2022::Komunikat(QStringLiteral(
                                          "Nie podano imienia ojca pomimo podania imienia matki.")));
    if (!NiePuste(ZAP3_ImieMatki) && NiePuste(ZAP3_ImieOjca))
        ZAP3_ImieMatki->AddErr(errLow, Ex2022::Komunikat(QStringLiteral(
                                           "Nie podano imienia matki pomimo podania imienia ojca.")));
}

// Makes the form known to the registry under its class name; the text is the key, so it has to
// match the name used when the form is requested.
void RejestrujKlasyZAP3() {
    RegisterFormClass<TZAP3>(QStringLiteral("TZAP3"));
}
