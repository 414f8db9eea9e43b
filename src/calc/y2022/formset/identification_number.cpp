/*
 * Decides which of NIP and PESEL an identifier box may hold, strikes out the printed kind that
 * does not apply and reports a wrong, unrecognised or absent number. Two flags choose the default
 * caption, enable the marks and select the branch of the check. The children must exist before a
 * flag is set, because setting it touches both marks. SetDefaultSkreslenia derives the marks from
 * the number's shape, and CheckNumerIdentyfikacyjny compares marks with shape before testing the
 * number. The single NIP, PESEL and KRS boxes stand apart from this group.
 */
#include "calc/y2022/formset/identification_number.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"

namespace Ex2022::UPITClasses {

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::InitializeChilds() {
    TFormNode::InitializeChilds();
    NumerIdentyfikacyjnyOsobyFizycznej =
        CreateObj<TNumerIdentyfikacyjny>(this, QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"));
    SkreslenieNIP = CreateObj<TSkreslenieNIP>(this, QStringLiteral("Skreśl: \"NIP\""));
    SkresleniePESEL = CreateObj<TSkresleniePESEL>(this, QStringLiteral("Skreśl: \"numer PESEL\""));
    // Both flags start false, so the marks start disabled; UstawFlage enables them once both kinds
    // are allowed.
    SkreslenieNIP->SetEnabled(false);
    SkresleniePESEL->SetEnabled(false);
}

QString TCustomNumerIdenyfikacyjnyOsobyFizycznej::GetCaption() {
    QString c = TFormNode::GetCaption();
    // A caption already on the node wins over the flags; with neither flag set the result stays
    // empty.
    if (!c.isEmpty()) return c;
    if (FNIPEnabled && FPESELEnabled) return QStringLiteral("Numer podatkowy NIP / numer PESEL");
    if (FNIPEnabled) return QStringLiteral("Numer podatkowy NIP");
    if (FPESELEnabled) return QStringLiteral("Numer PESEL");
    return c;
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::NIPEnabled() {
    // BeforeRead is called on each outside read except while data is loading; methods here that
    // use the field directly skip it.
    if (!GlobalSettings()->LoadingData()) BeforeRead();
    return FNIPEnabled;
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::PESELEnabled() {
    if (!GlobalSettings()->LoadingData()) BeforeRead();
    return FPESELEnabled;
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::UstawFlage(bool& pFlag, bool v) {
    // A check pass must not change what the calculation saw.
    if (!GlobalSettings()->StackEmpty() && !GlobalSettings()->Calculation()) return;
    // The comparison must come before the assignment, or BeforeWrite would be told that nothing
    // changed.
    const bool changed = pFlag != v;
    pFlag = v;
    BeforeWrite(changed, 0);
    // A mark is needed only when two kinds compete. With NIP already on, switching PESEL on
    // enables both marks; switching either off disables both.
    const bool both = FNIPEnabled && FPESELEnabled;
    SkreslenieNIP->SetEnabled(both);
    SkresleniePESEL->SetEnabled(both);
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetNIPEnabled(bool v) {
    UstawFlage(FNIPEnabled, v);
}
void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetPESELEnabled(bool v) {
    UstawFlage(FPESELEnabled, v);
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::IsNIP() {
    if (!GlobalSettings()->LoadingData()) BeforeRead();
    // Kind 2 is taken as NIP here and kind 3 as PESEL in IsPESEL, so one number cannot be both.
    return RecognizeIdentifierKind(NumerIdentyfikacyjnyOsobyFizycznej->GetValue()) == 2;
}

bool TCustomNumerIdenyfikacyjnyOsobyFizycznej::IsPESEL() {
    if (!GlobalSettings()->LoadingData()) BeforeRead();
    return RecognizeIdentifierKind(NumerIdentyfikacyjnyOsobyFizycznej->GetValue()) == 3;
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::SetDefaultSkreslenia() {
    const QString nr = NumerIdentyfikacyjnyOsobyFizycznej->GetValue();
    const bool nip = IsNIPFormat(nr);
    const bool pesel = IsElevenDigitNumber(nr);
    // The mark crosses out the other kind, so a number shaped like a NIP strikes PESEL. An empty
    // box or a single allowed kind sets no mark.
    if (FNIPEnabled && FPESELEnabled && !nr.isEmpty()) {
        if (nip)
            SkresleniePESEL->SetValue(true);
        else if (pesel)
            SkreslenieNIP->SetValue(true);
    }
    // A mark left from an earlier number is dropped once the shape no longer supports it: when a
    // PESEL replaces a NIP, the NIP mark is set above and the PESEL mark cleared here.
    if (!nip && SkresleniePESEL->GetValue()) SkresleniePESEL->SetValue(false);
    if (!pesel && SkreslenieNIP->GetValue()) SkreslenieNIP->SetValue(false);
    SkreslenieNIP->SetIsResultField(false);
    SkresleniePESEL->SetIsResultField(false);
}

void TCustomNumerIdenyfikacyjnyOsobyFizycznej::CheckNumerIdentyfikacyjny() {
    TNumerIdentyfikacyjny* box = NumerIdentyfikacyjnyOsobyFizycznej;
    const QString nr = box->GetValue();
    const bool sn = SkreslenieNIP->GetValue();
    const bool sp = SkresleniePESEL->GetValue();
    auto mid = [box](const QString& t, const QVariantList& a = {}) { box->AddErr(errMid, Komunikat(t), a); };
    const QString bladNIP = QStringLiteral("Wpisano błędny NIP.");
    const QString bladPESEL = QStringLiteral("Wpisano błędny numer PESEL.");
    // This gates only the messages about an empty box; a number that is present is checked either
    // way.
    const bool checkAll = TrybWszystkichBledow(this) && KomunikatyIdentyfikacyjne(this);
    if (FNIPEnabled && FPESELEnabled) {
        if (nr.isEmpty()) {
            if (checkAll && !FormaS(this))
                box->AddErr(errLow, Komunikat(QStringLiteral(
                                        "Nie podano identyfikatora podatkowego NIP / numer PESEL.")));
            return;
        }
        if (IsNIPFormat(nr)) {
            // A mark that contradicts the shape is reported first, and CheckNIP runs only when the
            // NIP mark is not set, so one number gives at most one message.
            if (sn)
                mid(QStringLiteral("Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."),
                    {box->NumerPola()});
            else if (!CheckNIP(nr))
                mid(bladNIP);
        } else if (IsElevenDigitNumber(nr)) {
            if (sp)
                mid(QStringLiteral(
                        "Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL."),
                    {box->NumerPola()});
            else if (!CheckPESEL(nr))
                mid(bladPESEL);
        } else if (!sn && !sp) {
            mid(QStringLiteral(
                "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL."));
        } else if (sn && sp) {
            mid(QStringLiteral(
                "Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer PESEL\"."));
        } else {
            // Exactly one kind is struck here, so the other names the message: with NIP struck,
            // the text is reported as a wrong PESEL.
            mid(sn ? bladPESEL : bladNIP);
        }
        return;
    }
    if (FNIPEnabled) {
        if (!nr.isEmpty()) {
            // A box that follows the person's identifier takes the return's PESEL as it stands.
            if (box->Synchronization() && IsElevenDigitNumber(nr)) {
                if (!CheckPESEL(nr)) mid(bladPESEL);
            } else if (!CheckNIP(nr)) {
                mid(bladNIP);
            }
        } else if (checkAll && !(FormaKlasy(this, QStringLiteral("TPIT28")) && !FormaS(this))) {
            // An empty box stays silent on a TPIT28 form for which FormaS is false; elsewhere
            // checkAll alone decides.
            box->AddErr(errLow, Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP.")));
        }
        return;
    }
    if (FPESELEnabled) {
        if (!nr.isEmpty()) {
            if (!CheckPESEL(nr)) mid(bladPESEL);
        } else if (checkAll) {
            box->AddErr(errLow,
                        Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego numer PESEL.")));
        }
    }
}

void TNIP::InitializeChilds() {
    TPFTekst240::InitializeChilds();
    // Only an empty caption is filled, so one given earlier is kept.
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Identyfikator podatkowy NIP");
}

void TPesel::InitializeChilds() {
    TPFTekst240::InitializeChilds();
    if (FCaption.isEmpty()) FCaption = QStringLiteral("numer PESEL");
}

void TNrKRS::InitializeChilds() {
    TPFTekst240::InitializeChilds();
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Numer KRS");
}

void TNrKRS::SetValue(const QString& v) {
    QString t = v;
    TrimSpaces(t);
    // When trimming leaves nothing, the text is passed on as it was given.
    TPFTekst240::SetValue(t.isEmpty() ? v : t);
}

} // namespace Ex2022::UPITClasses

namespace Ex2022::UPITClasses {

namespace identification_number_cpp {
// On a PIT/O the annex's switch decides whether the mark calculates.
bool LiczySkreslenie(TFormNode* pMark) {
    TFormularz* form = pMark->GetContextForm();
    if (!form || !MaKlase(form, QStringLiteral("TPITO"))) return true;
    auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(form);
    // A TPITO form that does not implement IZalacznikIdentyfikacja lets its marks calculate, as
    // other forms do.
    return !annex || annex->CzyWykonacObliczenia(pMark);
}
} // namespace identification_number_cpp

void TSkreslenieNIP::DoCalculate() {
    if (identification_number_cpp::LiczySkreslenie(this)) TPFLogiczne::DoCalculate();
}

QString TSkreslenieNIP::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TSkresleniePESEL::DoCalculate() {
    if (identification_number_cpp::LiczySkreslenie(this)) TPFLogiczne::DoCalculate();
}

QString TSkresleniePESEL::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

} // namespace Ex2022::UPITClasses
