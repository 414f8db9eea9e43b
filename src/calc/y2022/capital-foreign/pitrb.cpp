// PIT/RB: its tree, the relief computed from the qualified costs and the business income, the heading
// marks and their checks, and the address that returns to synchronisation when the estate mark goes.

#include "calc/y2022/capital-foreign/pitrb.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

using Ex2022::kPodpisPapierowyPodatnika;

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TPoleLogiczneTakNie;

// Finds one person's business income in the form set: the scale returns and the TPIT36L ones are
// gathered apart, then added. The result tells whether a suitable return was found, so a true with
// 0 means a return without income, while a false means nothing to take it from. For example, 1000
// from a scale return and 500 from a linear one give 1500.
bool DochodDGOsobyZRozliczenia(TFormNode* pNode, TKogoDane pKogo, bool pTylkoPIT36, bool pSumujWszystkie,
                               Currency& pDochod) {
    // Cleared before the first exit, so the caller gets 0 and not an old amount when there is no
    // form set.
    pDochod = Currency();
    TZestawFormularzy* z = pNode ? pNode->GetContextClass<TZestawFormularzy>() : nullptr;
    if (!z) return false;
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    bool jestSkala = false, jestL = false;
    Currency skala, liniowy;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (auto* r = dynamic_cast<TPITSkala*>(f)) {
            // In a joint settlement the spouses share a scale return, which may be filed under the
            // other spouse, so the owner is not compared then. The person's own part is still
            // picked by DochodyOsoby(pKogo).
            if (f->GetKogoDane() != pKogo && !razem) continue;
            // This filter concerns the scale returns alone; a linear return is counted whatever
            // the flag says.
            if (pTylkoPIT36 && !r->PITSkala_CzymJestem->JestemPIT36->GetValue()) continue;
            TPIT36_DG* dg = r->DochodyDG ? r->DochodyDG->DochodyOsoby(pKogo) : nullptr;
            const Currency v = dg && dg->PIT36_DochodDG ? dg->PIT36_DochodDG->GetValue() : Currency();
            // Without summing, a later return of the same kind replaces the earlier amount. Two
            // scale returns of 1000 and 1200 with no linear one give 1200, or 2200 when summing.
            skala = pSumujWszystkie ? skala + v : v;
            // Set even when the return has no income block for the person, so the amount is 0 but
            // the return counts as found.
            jestSkala = true;
        } else if (JestKlasy(f, QStringLiteral("TPIT36L")) && f->GetKogoDane() == pKogo) {
            // The income box is looked up by class name among the descendants, so renaming that
            // class would silently turn the linear income into 0.
            auto* box = dynamic_cast<TPFKwotowe*>(
                Ex2022::PierwszyPotomekKlasy(f, QStringLiteral("TPIT36L_DochodDG")));
            const Currency v = box ? box->GetValue() : Currency();
            liniowy = pSumujWszystkie ? liniowy + v : v;
            jestL = true;
        }
        // Without summing, one return of each kind is enough. The search goes on while one kind is
        // lacking, since the forms may stand in any order.
        if (!pSumujWszystkie && jestSkala && jestL) break;
    }
    pDochod = skala + liniowy;
    return jestSkala || jestL;
}

namespace pitrb_cpp {

TPITRB* FormRB(const TFormNode* p) {
    return p->GetContextClass<TPITRB>();
}

// True just for a marked yes. An unanswered question gives false here and in Nie, so the callers
// can tell three states apart; a null question counts as unanswered.
bool Tak(TPoleLogiczneTakNie* p) {
    return p && p->Tak->GetValue();
}
bool Nie(TPoleLogiczneTakNie* p) {
    return p && p->Nie->GetValue();
}

// Adds an information that does not block anything by itself; with the last argument set it
// appears in a full check alone, which keeps routine recalculation quiet.
void Info(TPoleFormularza* p, const QString& t, bool pTylkoSprawdzWszystko = false) {
    if (pTylkoSprawdzWszystko && !p->GetIsCheckAllErrors()) return;
    p->AddErr(errInfo, Komunikat(t));
}

} // namespace pitrb_cpp

using pitrb_cpp::FormRB;
using pitrb_cpp::Info;
using pitrb_cpp::Nie;
using pitrb_cpp::Tak;

// ---------------------------------------------------------------- boxes

class TSkresleniePITRB : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    // Acts on the change from marked to cleared, so the old value has to be read before the base
    // overwrites it. Clearing a mark that is already clear does nothing. Changes made while data
    // is loaded or a set is converted are left out, because they are not the user's decision.
    void SetValue(bool v) override {
        const bool bylo = GetValue();
        TPFLogiczne::SetValue(v);
        TGlobalSettings* gs = GlobalSettings();
        // The estate mark cleared: the address takes part in synchronisation again and is refilled from
        // the person's address, so an empty estate address never blanks the person's other forms.
        if (bylo && !v && gs && !gs->LoadingData() && !gs->Loading() && !gs->KonwersjaZestawu() &&
            gs->StackEmpty())
            if (auto* z = GetContextClass<TZestawFormularzy>()) z->ZaznaczDodanieFormularza();
    }
    // The check of the two heading marks is started from this mark; the class of the other mark
    // adds no check, so the pair is not examined twice.
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        if (TPITRB* f = FormRB(this)) f->SprawdzSkreslenia(this, QStringLiteral("PIT-RB"));
    }
};
class TSkresleniePITRBS : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPITRB_RokPodatkowy : public Ex2022::UPITClasses::TRok_NowaAnaliza {
public:
    using Ex2022::UPITClasses::TRok_NowaAnaliza::TRok_NowaAnaliza;
};
class TPITRB_UrzadSkarbowy : public Ex2022::UPITClasses::TUrzadSkarbowy {
public:
    using Ex2022::UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        Ex2022::UPITClasses::TUrzadSkarbowy::DoCheckErrors();
        ErrIfNumerOnList0010978(this);
    }
};
class TPITRB_CelZlozInform : public Ex2022::UPITClasses::TCelZlozeniaFormularza {
public:
    using Ex2022::UPITClasses::TCelZlozeniaFormularza::TCelZlozeniaFormularza;
};
class TPITRB_RodzajKorekty : public Ex2022::UPITClasses::TRodzajKorekty {
public:
    using Ex2022::UPITClasses::TRodzajKorekty::TRodzajKorekty;
};
class TMikro : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TMaly : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TSredni : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZadenZPowyzszych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITRB_WielkoscPodatnArt7PrawoPrzeds : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TMikro>()->SetCaption(QStringLiteral("mikro"));
        AddEnum<TMaly>()->SetCaption(QStringLiteral("mały"));
        AddEnum<TSredni>()->SetCaption(QStringLiteral("średni"));
        AddEnum<TZadenZPowyzszych>()->SetCaption(QStringLiteral("żaden z powyższych"));
    }
    // The finding is put on the options and not on the group, so it shows at each place where the
    // user can make the choice.
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (!GetIsCheckAllErrors() || !GetEmpty()) return;
        for (int i = 0; i < EnumCount(); ++i)
            GetItems(i)->AddErr(errLow,
                                Komunikat(QStringLiteral(
                                    "Nie określono wielkości podatnika w rozumieniu art. 7 ustawy z dnia 6 "
                                    "marca 2018 r. - Prawo przedsiębiorców.")));
    }
};
class TPITRB_KosztKwalifArt52jbUst2Pkt1Lita : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt1Litb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt1Litc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt1Litd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt1Lite : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt3 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_KosztKwalifArt52jbUst2Pkt4 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITRB_RazemKosztKwalif : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Adds the filled cost boxes and keeps "nothing entered" apart from "zero entered". Costs of
    // 100.00 and 250.50 give 350.50, a single 0.00 gives 0.00, and no filled box leaves the total
    // empty. The boxes that follow depend on this emptiness to stay empty themselves.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITRB* f = FormRB(this);
        bool jest = false;
        Currency s;
        for (TKwota2Nieujemna* k : f->PITRB_KosztKwalif)
            if (!k->GetEmpty()) {
                jest = true;
                s = s + k->GetValue();
            }
        if (jest)
            SetValue(s);
        else
            SetEmpty(true);
    }
};

class TPITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    // Half of the total cost, rounded to the nearest 0.01: 350.50 gives 175.25. An empty total
    // passes its emptiness on, so the relief is not shown as 0 on an untouched form.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TKwota2Nieujemna* razem = FormRB(this)->PITRB_RazemKosztKwalif;
        if (razem->GetEmpty())
            SetEmpty(true);
        else
            SetValue(RoundToDigitCurr(rtNearest, 0.01, razem->GetValue().ToLongDouble() * 0.5L));
    }
};

class TPITRB_CzyObliczDochodPozarolnDG : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    // The form decides whether the missing answer matters, judging by the total cost and the
    // income box handed to it.
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        if (TPITRB* f = FormRB(this))
            f->BrakOdpowiedziCzyObliczyc(this, f->PITRB_RazemKosztKwalif, f->PITRB_DochodPozarolnDG);
    }
};

// The business income, taken from the returns on request.
class TPITRB_DochodPozarolnDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPITRB* f = FormRB(this))
            f->ObliczDochodDG(this, f->PITRB_CzyObliczDochodPozarolnDG, false, false);
    }
    // The income is needed just as the limit of the relief, so it is asked for once the total cost
    // is filled. An entered 0.00 counts as given.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty() && !FormRB(this)->PITRB_RazemKosztKwalif->GetEmpty())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Nie podano dochodu uzyskanego przez podatnika w roku "
                                            "podatkowym z pozarolniczej działalności gospodarczej.")));
    }
};

class TPITRB_LaczneKosztKwalifArt52jbUst1I2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The relief for the year: the smaller of half the costs and the business income. With a half
    // of 175.25, an income of 100 gives 100.00 and the information on the correction, while 200
    // gives 175.25 without it. It reads the half and the income held in its own subordinate boxes,
    // so they have to be calculated first.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITRB* f = FormRB(this);
        TKwota2Nieujemna* pol = f->PITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc;
        if (pol->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        // A missing income caps the relief at 0 as a smaller one does.
        const Currency dochod = WartoscNiePustego(f->PITRB_DochodPozarolnDG);
        // The test for emptiness is separate because a half of 0.00 is not above a missing income:
        // without it that case would pass without the information. An income equal to the half is
        // no correction.
        if (f->PITRB_DochodPozarolnDG->GetEmpty() || dochod < pol->GetValue()) {
            SetValue(dochod);
            Info(this,
                 QStringLiteral("Skorygowano łączne koszty kwalifikowane podlegające odliczeniu w roku "
                                "podatkowym na podstawie art. 52jb ust. 1 i 2 ustawy do wysokości dochodu "
                                "uzyskanego w roku podatkowym z pozarolniczej działalności gospodarczej."));
        } else {
            SetValue(pol->GetValue());
        }
    }
};

class TPITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPITRB_KosztKwalifDoOdliczWRokPodatkArt52jbWyliczSuma : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    // This year's relief plus the costs not deducted in earlier years. One filled box is enough,
    // the other then counts as 0: an empty relief and 50.00 from earlier years give 50.00.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITRB* f = FormRB(this);
        TKwota2Nieujemna* a = f->PITRB_LaczneKosztKwalifArt52jbUst1I2;
        TKwota2Nieujemna* b = f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8;
        if (a->GetEmpty() && b->GetEmpty())
            SetEmpty(true);
        else
            SetValue(WartoscNiePustego(a) + WartoscNiePustego(b));
    }
};

class TPITRB_KosztKwalifDoOdliczWRokPodatkArt52jb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Limits the sum to the income a second time, because the relief was limited alone, before the
    // earlier years were added. With an income of 120, a relief of 100 passes the first limit, but
    // together with 50 from earlier years it makes 150, so 120 is deducted and 30 is left for
    // later years.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITRB* f = FormRB(this);
        TKwota2Nieujemna* suma = f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jbWyliczSuma;
        if (suma->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        const Currency dochod = WartoscNiePustego(f->PITRB_DochodPozarolnDG);
        if (f->PITRB_DochodPozarolnDG->GetEmpty() || dochod < suma->GetValue()) {
            SetValue(dochod);
            Info(this, QStringLiteral("Skorygowano koszty kwalifikowane do odliczenia w roku podatkowym na "
                                      "podstawie art. 52jb ustawy do wysokości dochodu uzyskanego w roku "
                                      "podatkowym z pozarolniczej działalności gospodarczej."));
        } else {
            SetValue(suma->GetValue());
        }
    }
};

class TPITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    // Defined after the next class, since its body needs Roznica, which is declared there.
    void DoCheckErrors() override;
};

class TPITRB_KosztKwalifPozostDoOdliczWLatachNastep : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // (4) + box 22 - (6).
    static Currency Roznica(TPITRB* f) {
        return WartoscNiePustego(f->PITRB_LaczneKosztKwalifArt52jbUst1I2) +
               WartoscNiePustego(f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8) -
               WartoscNiePustego(f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb);
    }
    // Works in three ways, by the answer in the subordinate question. Yes computes the amount, no
    // leaves the user's entry and may ask for one, and no answer changes nothing here, as the
    // question's own check deals with that.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITRB* f = FormRB(this);
        TPoleLogiczneTakNie* q = f->PITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan;
        TKwota2Nieujemna* a = f->PITRB_LaczneKosztKwalifArt52jbUst1I2;
        TKwota2Nieujemna* b = f->PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8;
        TKwota2Nieujemna* c = f->PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb;
        if (Tak(q)) {
            // With no source box filled the result is empty and not 0.00, as in the other totals
            // of this form.
            if (a->GetEmpty() && b->GetEmpty() && c->GetEmpty()) {
                SetEmpty(true);
            } else if (WartoscNiePustego(a) + WartoscNiePustego(b) >= WartoscNiePustego(c)) {
                SetValue(Roznica(f));
                Info(this,
                     QStringLiteral(
                         "Program obliczył kwotę w poz. %1 jako różnicę sumy kwot z poz. %2 i %3 oraz "
                         "kwoty z poz. %4.")
                         .arg(NumerPola(), a->NumerPola(), b->NumerPola(), c->NumerPola()),
                     true);
            } else {
                // An amount from an earlier calculation must not stay when the difference would be
                // negative, so the box is emptied and the information tells why. That information
                // is given outside a full check too.
                SetEmpty(true);
                Info(this,
                     QStringLiteral("Kwota z poz. %1 jest większa od sumy kwot z poz. %2 i %3 - program nie "
                                    "obliczy kwoty w poz. %4.")
                         .arg(c->NumerPola(), a->NumerPola(), b->NumerPola(), NumerPola()));
            }
        } else if (Nie(q) && Roznica(f) > Currency() && GetEmpty() && GetIsCheckAllErrors()) {
            AddErr(
                errLow,
                Komunikat(QStringLiteral(
                    "Nie podano kosztów kwalifikowanych pozostających do odliczenia w latach następnych "
                    "na podstawie art. 52jb ust. 8 ustawy. Jeśli kwota nie będzie odliczana, wpisz 0,00.")));
        }
        // Set after the branches on each calculation, so the box stops being a result field as
        // soon as the answer is no longer yes and can hold the user's own amount.
        SetIsResultField(Tak(q));
    }
};

// Asks for the choice when something is left for later years and the box does not show it yet.
// With a difference of 30 and an empty or zero box there is a finding; with an amount already
// entered the answer is not needed.
void TPITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan::DoCheckErrors() {
    TPoleLogiczneTakNie::DoCheckErrors();
    TPITRB* f = FormRB(this);
    if (!GetIsCheckAllErrors() || !GetEmpty()) return;
    TKwota2Nieujemna* r = f->PITRB_KosztKwalifPozostDoOdliczWLatachNastep;
    if (TPITRB_KosztKwalifPozostDoOdliczWLatachNastep::Roznica(f) > Currency() &&
        (r->GetEmpty() || r->GetValue() == Currency())) {
        const QString t = QStringLiteral("Nie dokonano wyboru w poz. %1.").arg(NumerPola());
        // Inside this class Tak and Nie are the two marks of the question; the members hide the
        // helper functions of the same names. Both marks get the finding, as either would settle
        // it.
        Tak->AddErr(errLow, Komunikat(t));
        Nie->AddErr(errLow, Komunikat(t));
    }
}

class TPITRB_ZwiekszPodstawObliczPodatkuArt52jbUst6 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITRB_WRokPodatZainstalPierwRobotaPrzem : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    // Required of everyone in a full check, whatever the costs are, unlike the questions on the
    // income and on the remaining costs.
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        if (!GetIsCheckAllErrors() || !GetEmpty()) return;
        const QString t =
            QStringLiteral("Nie podano, czy w roku podatkowym, za który jest składana informacja, "
                           "podatnik zainstalował pierwszego robota przemysłowego w swojej "
                           "działalności.");
        Tak->AddErr(errLow, Komunikat(t));
        Nie->AddErr(errLow, Komunikat(t));
    }
};
class TPITRB_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITRB* f = FormRB(this);
        // With PIT-RBS struck out the form is a PIT-RB, where this box is the right place but
        // takes a handwritten signature, hence the middle finding. The opposite case, PIT-RB
        // struck out, is reported by the form's own check.
        if (f->SkresleniePITRBS->GetValue() && !GetEmpty())
            AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPITRB_ImieNazwisPodpisUprawnZaPodatn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITRB_ImieNazwisPodpisZarzadcySukcesyjn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// ---------------------------------------------------------------- identification

void TPITRB_DaneIdentyfikacyjne::InitializeChilds() {
    TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::InitializeChilds();
    // The first nine of the ten address parts; the tenth stays out of the estate check. The base
    // has to run first because the list is taken from AdresZamieszkania. The order matters, as the
    // finding quotes the first and last entry as a range.
    FLista = AdresZamieszkania->DziesiecCzesci().mid(0, 9);
}

// For an enterprise in an estate, which is shown by PIT-RB being struck out, the address parts
// should be empty.
void TPITRB_DaneIdentyfikacyjne::DoCheckErrors() {
    TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
    TPITRB* f = FormRB(this);
    if (!f || !f->SkresleniePITRB->GetValue()) return;
    for (TPoleFormularza* p : FLista)
        if (NiePuste(p)) {
            p->AddErr(errMid,
                      Komunikat(QStringLiteral("W przypadku przedsiębiorstwa w spadku nie wypełnia się "
                                               "poz. od %1 do %2.")
                                    .arg(FLista.first()->NumerPola(), FLista.last()->NumerPola())));
            // One finding names the whole range, so the first filled part is enough and further
            // ones would repeat the same text.
            return;
        }
}

// ---------------------------------------------------------------- form

void TPITRB::InitializeChilds() {
    SetCaption(QStringLiteral("PIT-RB/RBS"));
    TFormularzKogoData::InitializeChilds();
    UtworzListyZalacznikow();
    DaneIdentyfikacyjne = CreateObj<TPITRB_DaneIdentyfikacyjne>(this, GetKogoDane(), true, QString());
    // The form identifies the person by NIP, so this number is switched on and PESEL off.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    SkresleniePITRB = CreateObj<TSkresleniePITRB>(this, QStringLiteral("Skreśl: \"PIT-RB\""));
    SkresleniePITRBS = CreateObj<TSkresleniePITRBS>(this, QStringLiteral("Skreśl: \"PIT-RBS\""));
    RokPodatkowy = CreateObj<TPITRB_RokPodatkowy>(this, QStringLiteral("Rok"));
    UrzadSkarbowy = CreateObj<TPITRB_UrzadSkarbowy>(this, QString());
    PITRB_CelZlozInform = CreateObj<TPITRB_CelZlozInform>(this, QString());
    PITRB_RodzajKorekty = CreateObj<TPITRB_RodzajKorekty>(this, QString());
    PITRB_WielkoscPodatnArt7PrawoPrzeds = CreateObj<TPITRB_WielkoscPodatnArt7PrawoPrzeds>(this, QString());
    // The total walks through the whole array without a null test, so the eight places must be
    // filled. The order does not affect the sum, but it ties each index to its provision.
    PITRB_KosztKwalif[0] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt1Lita>(this, QString());
    PITRB_KosztKwalif[1] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt1Litb>(this, QString());
    PITRB_KosztKwalif[2] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt1Litc>(this, QString());
    PITRB_KosztKwalif[3] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt1Litd>(this, QString());
    PITRB_KosztKwalif[4] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt1Lite>(this, QString());
    PITRB_KosztKwalif[5] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt2>(this, QString());
    PITRB_KosztKwalif[6] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt3>(this, QString());
    PITRB_KosztKwalif[7] = CreateObj<TPITRB_KosztKwalifArt52jbUst2Pkt4>(this, QString());
    PITRB_RazemKosztKwalif = CreateObj<TPITRB_RazemKosztKwalif>(this, QString());
    auto* laczne = CreateObj<TPITRB_LaczneKosztKwalifArt52jbUst1I2>(this, QString());
    PITRB_LaczneKosztKwalifArt52jbUst1I2 = laczne;
    PITRB_DochodPozarolnDG = CreateObj<TPITRB_DochodPozarolnDG>(
        laczne,
        QStringLiteral("Dochód uzyskany przez podatnika w roku podatkowym z pozarolniczej działalności "
                       "gospodarczej"));
    PITRB_CzyObliczDochodPozarolnDG = CreateObj<TPITRB_CzyObliczDochodPozarolnDG>(
        laczne,
        QStringLiteral("Czy program ma obliczyć wartość w podpolu "
                       "PITRB.PITRB_LaczneKosztKwalifArt52jbUst1I2.PITRB_DochodPozarolnDG (na podstawie "
                       "PIT-36 i/lub PIT-36L / PIT-36S i/lub PIT-36LS utworzonych w tym rozliczeniu)?"));
    PITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc =
        CreateObj<TPITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc>(laczne, QString());
    PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8 =
        CreateObj<TPITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8>(this, QString());
    auto* rok = CreateObj<TPITRB_KosztKwalifDoOdliczWRokPodatkArt52jb>(this, QString());
    PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb = rok;
    PITRB_KosztKwalifDoOdliczWRokPodatkArt52jbWyliczSuma =
        CreateObj<TPITRB_KosztKwalifDoOdliczWRokPodatkArt52jbWyliczSuma>(rok, QString());
    auto* pozost = CreateObj<TPITRB_KosztKwalifPozostDoOdliczWLatachNastep>(this, QString());
    PITRB_KosztKwalifPozostDoOdliczWLatachNastep = pozost;
    PITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan =
        CreateObj<TPITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan>(
            pozost,
            QStringLiteral(
                "Czy program ma obliczyć kwotę w poz. PITRB.PITRB_KosztKwalifPozostDoOdliczWLatachNastep "
                "wg wzoru: poz. PITRB.PITRB_KosztKwalifPozostDoOdliczWLatachNastep = poz. "
                "PITRB.PITRB_LaczneKosztKwalifArt52jbUst1I2 + poz. "
                "PITRB.PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8 - poz. "
                "PITRB.PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb\r\nUwaga: zweryfikuj stan faktyczny z "
                "warunkami wymienionymi w przepisach możliwości zastosowania tego sposobu obliczeń."));
    PITRB_ZwiekszPodstawObliczPodatkuArt52jbUst6 =
        CreateObj<TPITRB_ZwiekszPodstawObliczPodatkuArt52jbUst6>(this, QString());
    PITRB_WRokPodatZainstalPierwRobotaPrzem =
        CreateObj<TPITRB_WRokPodatZainstalPierwRobotaPrzem>(this, QString());
    PITRB_PodpisPodatnika = CreateObj<TPITRB_PodpisPodatnika>(this, QString());
    PITRB_ImieNazwisPodpisUprawnZaPodatn = CreateObj<TPITRB_ImieNazwisPodpisUprawnZaPodatn>(this, QString());
    PITRB_ImieNazwisPodpisZarzadcySukcesyjn =
        CreateObj<TPITRB_ImieNazwisPodpisZarzadcySukcesyjn>(this, QString());
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString());
    // The signature boxes by variant, for the check of struck-out headings. The lists copy the
    // pointers, so they are filled after the boxes exist.
    FListRB = {PITRB_PodpisPodatnika, PITRB_ImieNazwisPodpisUprawnZaPodatn};
    FListRBS = {PITRB_ImieNazwisPodpisZarzadcySukcesyjn};
}

void TPITRB::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    // The boxes that the struck-out variant does not fill: one finding naming all filled ones.
    auto zbedne = [](const QList<TPoleFormularza*>& pLista, const QString& pTekst) {
        QStringList numery;
        TPoleFormularza* pierwszy = nullptr;
        for (TPoleFormularza* p : pLista)
            if (NiePuste(p)) {
                // The first filled box carries the finding, while the text lists the numbers of
                // the others too, so the user gets one message for the whole group.
                if (!pierwszy) pierwszy = p;
                numery << p->NumerPola();
            }
        if (pierwszy) pierwszy->AddErr(errHigh, Komunikat(pTekst.arg(numery.join(QStringLiteral(", ")))));
    };
    const bool a = SkresleniePITRB->GetValue(), b = SkresleniePITRBS->GetValue();
    // Runs when exactly one heading is struck out, as just then the variant is known. With both or
    // neither struck out it is unclear which signature boxes are superfluous, and nothing is
    // reported here.
    if (a && !b) zbedne(FListRB, QStringLiteral("Skreślono \"PIT-RB\" i wypełniono poz. %1 - popraw dane."));
    if (b && !a)
        zbedne(FListRBS, QStringLiteral("Skreślono \"PIT-RBS\" i wypełniono poz. %1 - popraw dane."));
}

void RejestrujKlasyPITRB() {
    RegisterFormClass<TPITRB>(QStringLiteral("TPITRB"));
}
