/*
 * Runs the working-costs guide as a modal form and copies its outcome into a plain result. Source,
 * person and default ticket amount are set before exec.
 */
#include "assistant/ui/asystent_koszty_pracy_guide.h"

#include "ui/guides/obliczenie_kosztow_pracy.h"

namespace uAsystentKosztyPracyGuide {

TKosztyPracyGuideResult RunKosztyPracyGuide(QObject* Owner, bool Zagranica, int Kogo,
                                            Currency KwotaBiletow_Def) {
    TKosztyPracyGuideResult r;
    TObliczenieKosztowPracySP_Form guide(Owner);
    guide.CreateFirstFrame();
    guide.SetZrodlo(Zagranica ? zrodlo_Zagranica : zrodlo_Polska);
    if (Kogo == 0)
        guide.SetKogoPrzewodnik(pr_podatnika);
    else if (Kogo == 1)
        guide.SetKogoPrzewodnik(pr_malzonka);
    guide.SetKwotaBiletow_Def(KwotaBiletow_Def);
    // With a result other than 1 the caller gets the untouched defaults: Accepted false and both
    // flags false.
    if (guide.exec() != 1) return r;
    r.Accepted = true;
    guide.GetObliczenia(r.KwotaBiletow, r.ObliczonoKoszty, r.PrzyslugujacaKwotaKosztow, r.JestDojazd,
                        r.JestWieleEtatow);
    // "Differs" is told against what the form was given.
    if (r.KwotaBiletow.Raw == guide.KwotaBiletow_Def().Raw) r.KwotaBiletow = guide.KwotaBiletow_Def();
    return r;
}

} // namespace uAsystentKosztyPracyGuide
