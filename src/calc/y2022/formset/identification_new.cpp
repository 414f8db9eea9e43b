/*
 * Recognises an identifier as NIP or PESEL by its shape, then derives the strike-outs and the date
 * of birth from that kind and reports what is missing or does not fit. The identifier box stores
 * the kind when it calculates; the block's calculation and checks both read it from there. The
 * person boxes take their synchronisation context from the person they belong to, and values set
 * while data load are also passed to the person's record. The tax year box at the end fills and
 * checks itself independently of the block.
 */
#include "calc/y2022/formset/identification_new.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClassesNew {

using namespace Ex2022;

namespace identification_new_cpp {
bool CzyLiczba(const QString& t) {
    bool ok = false;
    t.toLongLong(&ok);
    // toLongLong fails on letters and on overflow but accepts a leading sign, hence the two extra
    // tests. Without them "-1234567890", eleven characters long, would be taken for a PESEL.
    return ok && !t.isEmpty() && !t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('-'));
}

// On these forms the block does not report a missing identifier, name or date, while TRokPodatkowy
// checks the year on them.
bool FormaInformacyjna(TFormNode* n) {
    for (const char* k : {"TPIT11", "TPIT40A11A", "TPIT8C", "TPITR"})
        if (FormaKlasy(n, QLatin1String(k))) return true;
    return false;
}

void DoRekordu(TPoleFormularza* pBox, const QString& pTyp, const QVariant& v) {
    UPITClasses::KopiujDoRekordu(pBox, pTyp, v);
}
} // namespace identification_new_cpp

using namespace identification_new_cpp;

// Looks at the shape only. A number with a wrong checksum still gets its kind, which lets the
// messages name the NIP or the PESEL as wrong.
TRodzajIdentyfikatora TIdPESELLubNIPCustom::RozpoznajRodzaj(const QString& t) {
    QString digits = t;
    digits.remove(QLatin1Char('-'));
    if (digits.size() == 10 && CzyLiczba(digits)) {
        auto dash = [&t](std::initializer_list<int> pos) {
            // Ten digits in thirteen characters leave exactly three hyphens, and the length test
            // also keeps the index below in range. Positions count from 1, hence p - 1.
            if (t.size() != 13) return false;
            for (int p : pos)
                if (t[p - 1] != QLatin1Char('-')) return false;
            return true;
        };
        // Accepts plain digits, 123-45-67-890 (hyphens at 4, 7, 10) or 123-456-78-90 (hyphens at
        // 4, 8, 11). Ten digits grouped in another way fall through to undefined.
        if (t.size() == 10 || dash({4, 7, 10}) || dash({4, 8, 11})) return riNip;
    }
    // Tests the text as typed, not the stripped digits, so a PESEL written with hyphens is not
    // recognised.
    if (t.size() == 11 && CzyLiczba(t)) return riPesel;
    return riUndefined;
}

void TIdPESELLubNIPCustom::DoCalculate() {
    TPFTekst::DoCalculate();
    // When just one kind is enabled, the form decides and the text is not examined: even an empty
    // or malformed entry gets that kind. Only with both enabled does the shape decide, and with
    // neither the kind is undefined.
    if (FNIPEnabled != FPESELEnabled)
        FRodzajIdentyfikatora = FNIPEnabled ? riNip : riPesel;
    else if (!FNIPEnabled)
        FRodzajIdentyfikatora = riUndefined;
    else
        FRodzajIdentyfikatora = RozpoznajRodzaj(GetValue());
}

void TIdPESELLubNIP::AfterConstruction() {
    TIdPESELLubNIPCustom::AfterConstruction();
    // The identifier switches synchronisation on for itself; for the other three boxes the block
    // does it in InitializeChilds.
    SetSynchronization(true);
}

QString TIdPESELLubNIP::GetContextData() {
    // The person is looked up through the ancestors at each call, so boxes in blocks of different
    // persons get the context of their own person.
    return KontekstOsoby(OsobaWezla(this));
}
QString TNazwisko::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}
QString TImie::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}
QString TDataUrodzenia::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TIdPESELLubNIP::SetValue(const QString& v) {
    TIdPESELLubNIPCustom::SetValue(v);
    // Only during loading, and only for a filled text: an empty value must not be passed on over
    // one the record already has.
    if (GlobalSettings()->LoadingData() && !IsEmptyText(v)) DoRekordu(this, UPITClasses::kTypNrIdent, v);
}
void TNazwisko::SetValue(const QString& v) {
    TPFTekst::SetValue(v);
    if (GlobalSettings()->LoadingData() && !IsEmptyText(v)) DoRekordu(this, UPITClasses::kTypNazwisko, v);
}
void TImie::SetValue(const QString& v) {
    TPFTekst::SetValue(v);
    if (GlobalSettings()->LoadingData() && !IsEmptyText(v)) DoRekordu(this, UPITClasses::kTypPierwszeImie, v);
}
void TDataUrodzenia::SetValue(double v) {
    TPFData::SetValue(v);
    // The loaded date goes on as the number it arrived as, without the empty-text test of the
    // other boxes.
    if (GlobalSettings()->LoadingData()) DoRekordu(this, UPITClasses::kTypDataUrodzenia, v);
}

void TIdPESELLubNIP::ReckonSynchronized() {
    TIdPESELLubNIPCustom::ReckonSynchronized();
    // Runs after the base has done its own reckoning; the name and date boxes keep the same order.
    UPITClasses::RekordZaPodobnymi(this);
}
void TNazwisko::ReckonSynchronized() {
    TPFTekst::ReckonSynchronized();
    UPITClasses::RekordZaPodobnymi(this);
}
void TImie::ReckonSynchronized() {
    TPFTekst::ReckonSynchronized();
    UPITClasses::RekordZaPodobnymi(this);
}
void TDataUrodzenia::ReckonSynchronized() {
    TPFData::ReckonSynchronized();
    UPITClasses::RekordZaPodobnymi(this);
}

void TIdPESELLubNIP::DoCheckErrors() {
    TIdPESELLubNIPCustom::DoCheckErrors();
    if (!TrybWszystkichBledow(this) || !GetEmpty() || FormaInformacyjna(this)) return;
    // Only TPITOP lets the identification-message switch silence this finding. Elsewhere the
    // missing identifier is reported without asking it, unlike a missing name or date in the
    // block.
    if (FormaKlasy(this, QStringLiteral("TPITOP")) && !KomunikatyIdentyfikacyjne(this)) return;
    AddErr(errLow, Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL.")));
}

// ---------------------------------------------------------------- block

void TDaneIdentOsFiz::InitializeChilds() {
    TFormNode::InitializeChilds();
    SkreslenieNIP = CreateObj<TSkreslenieNIP>(this, QStringLiteral("Skreśl: \"NIP\""));
    SkresleniePESEL = CreateObj<TSkresleniePESEL>(this, QStringLiteral("Skreśl: \"numer PESEL\""));
    IdPESELLubNIP =
        CreateObj<TIdPESELLubNIP>(this, QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"));
    Nazwisko = CreateObj<TNazwisko>(this, QStringLiteral("Nazwisko"));
    Imie = CreateObj<TImie>(this, QStringLiteral("Pierwsze imię"));
    DataUrodzenia = CreateObj<TDataUrodzenia>(this, QStringLiteral("Data urodzenia"));
    // Set after all boxes exist. The identifier is left out because its AfterConstruction has
    // already done it.
    Nazwisko->SetSynchronization(true);
    Imie->SetSynchronization(true);
    DataUrodzenia->SetSynchronization(true);
}

void TDaneIdentOsFiz::DaneIdentyfikatorPodatkowy_Skreslenia(TPFLogiczne* pNIP, TPFLogiczne* pPESEL,
                                                            TIdPESELLubNIPCustom* pId) {
    // Has to come before the kind is read, since the kind is a stored field set by the box's
    // DoCalculate and not worked out on request.
    pId->BeforeRead();
    const TRodzajIdentyfikatora r = pId->RodzajIdentyfikatora();
    // The label that does not apply is struck: a PESEL strikes "NIP", a NIP strikes "numer PESEL".
    // An undefined kind sets both to false.
    pNIP->SetValue(r == riPesel);
    pPESEL->SetValue(r == riNip);
    pNIP->SetIsResultField(false);
    pPESEL->SetIsResultField(false);
}

void TDaneIdentOsFiz::DaneIdentyfikatorPodatkowy_komunikaty(TPFLogiczne* pNIP, TPFLogiczne* pPESEL,
                                                            TIdPESELLubNIPCustom* pId) {
    const QString t = pId->GetValue();
    // An empty identifier is reported elsewhere, so there is one finding for it and not two.
    if (t.isEmpty()) return;
    const bool n = pNIP->GetValue(), p = pPESEL->GetValue();
    auto mid = [pId](const QString& m, const QVariantList& a = {}) { pId->AddErr(errMid, Komunikat(m), a); };
    const QString bladNIP = QStringLiteral("Wpisano błędny NIP.");
    const QString bladPESEL = QStringLiteral("Wpisano błędny numer PESEL.");
    switch (pId->RodzajIdentyfikatora()) {
    case riUndefined:
        // With an unrecognised text the strike-outs tell what was meant. If only "NIP" is struck,
        // the entry was meant as a PESEL and is reported as a wrong PESEL, and the other way
        // round.
        if (!n && !p)
            mid(QStringLiteral(
                "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL."));
        else if (n && p)
            mid(QStringLiteral(
                "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\"."));
        else
            mid(n ? bladPESEL : bladNIP);
        break;
    case riPesel:
        // A strike-out that contradicts the number goes before the checksum, so each entry gets
        // one finding at most.
        if (p)
            mid(QStringLiteral("Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL."),
                {pId->NumerPola()});
        else if (!CheckPESEL(t))
            mid(bladPESEL);
        break;
    case riNip:
        if (n)
            mid(QStringLiteral("Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."),
                {pId->NumerPola()});
        else if (!CheckNIP(t))
            mid(bladNIP);
        break;
    }
}

void TDaneIdentOsFiz::DaneIdentyfikatorPodatkowy_komunikat(TIdPESELLubNIPCustom* pId) {
    if (!TrybWszystkichBledow(pId) || !pId->GetEmpty()) return;
    // An empty box still has a definite kind when the form allows only one, so the text can name
    // it. With both allowed, an empty text is undefined and the joint wording is used.
    const TRodzajIdentyfikatora r = pId->RodzajIdentyfikatora();
    pId->AddErr(errLow,
                Komunikat(r == riNip ? QStringLiteral("Nie podano identyfikatora podatkowego NIP.")
                          : r == riPesel
                              ? QStringLiteral("Nie podano identyfikatora podatkowego numer PESEL.")
                              : QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL.")));
}

void TDaneIdentOsFiz::DoCalculate() {
    TFormNode::DoCalculate();
    // Must stay first: it calls BeforeRead on the identifier, and the kind read below depends on
    // that.
    DaneIdentyfikatorPodatkowy_Skreslenia(SkreslenieNIP, SkresleniePESEL, IdPESELLubNIP);
    const QString t = IdPESELLubNIP->GetValue();
    // A NIP holds no date of birth, and a PESEL with a wrong checksum is not relied on. In both
    // cases the present date stays.
    if (IdPESELLubNIP->RodzajIdentyfikatora() != riPesel || !CheckPESEL(t)) return;
    // A valid checksum over an impossible date writes nothing.
    const QDate date = PESELToDate(t);
    if (!date.isValid()) return;
    // A date taken from the PESEL follows it when the PESEL changes; a typed one stays.
    if (DataUrodzeniaZReguly(DataUrodzenia, date, true)) {
        DataUrodzenia->SetDate(date);
        DataUrodzenia->SetIsResultField(false);
    }
}

void TDaneIdentOsFiz::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    const bool checkAll = TrybWszystkichBledow(this);
    // Names and date are reported as missing only with this switch on, in the mode for all errors,
    // and outside the forms of FormaInformacyjna.
    const bool on = KomunikatyIdentyfikacyjne(this);
    const bool info = FormaInformacyjna(this);
    if (checkAll && Nazwisko->GetEmpty() && !info && on)
        Nazwisko->AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwiska.")));
    if (checkAll && on && DataUrodzenia->GetEmpty() && !info)
        DataUrodzenia->AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
    // Runs in every mode: 2022 passes, 2023 is reported unless the form is one of those listed
    // below.
    if (!DataUrodzenia->GetEmpty() && DataUrodzenia->GetDate().year() > 2022) {
        bool exempt = false;
        for (const char* k : {"TDSF1", "TPITCFI", "TNIP7", "TPITCFC", "TSSER", "TSSEA", "TSSERA", "TZAP3"})
            exempt = exempt || FormaKlasy(this, QLatin1String(k));
        if (!exempt)
            DataUrodzenia->AddErr(
                errMid,
                Komunikat(QStringLiteral("Wpisano rok urodzenia późniejszy od roku podatkowego, za który "
                                         "składany jest formularz.")));
    }
    // The mismatch of a filled date with the PESEL.
    const QString t = IdPESELLubNIP->GetValue();
    // The validity test keeps a PESEL with a good checksum but an impossible date from being
    // reported as a mismatch, in line with DoCalculate, which takes no date from it.
    if (checkAll && IdPESELLubNIP->RodzajIdentyfikatora() == riPesel && CheckPESEL(t) &&
        !DataUrodzenia->GetEmpty() && PESELToDate(t).isValid() && PESELToDate(t) != DataUrodzenia->GetDate())
        DataUrodzenia->AddErr(
            errMid, Komunikat(QStringLiteral("Data urodzenia i numer PESEL podany w poz. %s są niezgodne.")),
            {IdPESELLubNIP->NumerPola()});
    if (checkAll && Imie->GetEmpty() && !info && on)
        Imie->AddErr(errLow, Komunikat(QStringLiteral("Nie podano pierwszego imienia.")));
    // Not tied to the mode for all errors. It relies on the strike-outs and the kind that
    // calculation has left behind.
    DaneIdentyfikatorPodatkowy_komunikaty(SkreslenieNIP, SkresleniePESEL, IdPESELLubNIP);
}

// ---------------------------------------------------------------- tax year

void TRokPodatkowy::DoCalculate() {
    UPITClasses::TABSRok::DoCalculate();
    // The year is put back to 2022 at each calculation unless ShortLock() holds, in which case the
    // present value stays and DoCheckErrors judges it.
    if (!ShortLock()) SetValue(2022);
}

void TRokPodatkowy::DoCheckErrors() {
    UPITClasses::TABSRok::DoCheckErrors();
    // For this form only an empty year is reported; a year other than 2022 passes, because the
    // method returns before the comparison.
    if (FormaKlasy(this, QStringLiteral("TDSF1"))) {
        if (GetEmpty() && TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano roku kalendarzowego.")));
        return;
    }
    if (FormaKlasy(this, QStringLiteral("TPITO"))) {
        auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(GetContextForm());
        if (!annex || annex->NrZalacznika() != 1) return;
    }
    // From here on only the forms of FormaInformacyjna are checked.
    if (!FormaInformacyjna(this)) return;
    if (GetEmpty()) {
        if (TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano roku podatkowego.")));
    } else if (GetValue() != 2022) {
        // A wrong year, for example 2021, is a high finding in every mode, whereas an empty one is
        // low and shows only in the mode for all errors.
        AddErr(errHigh,
               Komunikat(
                   QStringLiteral("Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych "
                                  "dotyczących %d roku.")),
               {2022});
    }
}

} // namespace Ex2022::UPITClassesNew
