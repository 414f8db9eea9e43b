/*
 * Builds the 2022 PIT-11 form: its boxes and sections, the sums between them, the cross-checks and
 * the restoring of attached PIT-R forms. Box classes reach their neighbours through Forma, which
 * finds the enclosing TPIT11, so their sums and checks work only inside such a form.
 * TPIT11::InitializeChilds reads the layout version and creates the tree; that version then
 * decides which boxes enter the totals, the limits and the messages. Totals are set in
 * DoCalculate, mostly through UstawSume, while the DoCheckErrors methods compare filled boxes with
 * each other, with limits from the global settings and with the person's totals.
 */
#include "calc/y2022/info-pit36l/pit11.h"

#include "base/xml_attr.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/annex_reload.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/info_split_switch.h"
#include "calc/y2022/info-pit36l/pit11_common.h"
#include "calc/y2022/info-pit36l/pitr.h"

#include <cstring>

namespace Ex2022::uPIT11 {

namespace pit11_form_cpp {

// Looked up through the context at every call, so a box keeps no pointer to its form. The result
// may be null, and the callers below test it before they touch a neighbouring box.
TPIT11* Forma(TFormNode* p) {
    return p ? p->GetContextClass<TPIT11>() : nullptr;
}
// Holds back some low-weight messages until the settings ask for all errors. The tests of limit
// kinds 57 to 61 do not consult it.
bool TrybSprawdzania(TFormNode* p) {
    return p->GlobalSettings()->CheckAllErrors();
}
// The year is fixed at 2022 and does not follow the form's own Rok box. pRodzaj is a key of the
// settings; the kinds used here are 35 and 57 to 61.
Currency Limit(TFormNode* p, int pRodzaj) {
    return p->GlobalSettings()->LimitPodatkowy(pRodzaj, 2022);
}
// The same limit as text for a %s in a message. Pass the kind that was given to Limit, or the
// message quotes another limit than the one tested.
QString LimitTekst(TFormNode* p, int pRodzaj) {
    return p->GlobalSettings()->LimitPodatkowyAsText(pRodzaj, 2022);
}

// Goes from the form up to its form set and from there to the taxpayers, seen through the
// IPodatnicy interface. A missing step makes the result null, and BramkaWiersza turns a null
// person into false.
ICalcPodatnik* Podatnik(TFormNode* pForma, TKogoDane pKogo) {
    auto* zestaw = pForma ? pForma->GetContextClass<TZestawFormularzy>() : nullptr;
    auto* podatnicy = zestaw ? NodeCast<IPodatnicy>(zestaw->Podatnicy) : nullptr;
    return podatnicy ? podatnicy->GetPodatnik(pKogo) : nullptr;
}

// The gate of the rows of exempt 50 %-cost revenue that turned taxable.
bool BramkaWiersza(ICalcPodatnik* p) {
    // A null person, a failed Check1 or the lack of both PIT-36 and PIT-37 closes the gate before
    // any flag below is read. A true result therefore also proves that the pointer is not null,
    // and both row checks rely on that.
    if (!p || !p->Check1() || !(p->PIT36Istnieje() || p->PIT37Istnieje())) return false;
    // Both alternatives need the first flag set and the second clear, then part on the third: a
    // needs it set, b needs it clear. At most one of them can be true. When the third is set one
    // further flag decides, otherwise two others do.
    const bool a = p->F_20CA764C_8F2B_4e21_93D4_D5B06427053A() &&
                   !p->F_E43EE675_6DCB_449e_A877_78D218D97B15() &&
                   p->F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() && p->F_816908C9_0C32_4313_BEA7_41D8D07DCA2B();
    const bool b =
        p->F_20CA764C_8F2B_4e21_93D4_D5B06427053A() && !p->F_E43EE675_6DCB_449e_A877_78D218D97B15() &&
        !p->F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() && !p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() &&
        p->F_1F7C5313_783B_441b_A80D_9A7F0980E05A();
    return a || b;
}

// The first box above 0 in order, else the last one.
TPoleFormularza* PierwszyDodatni(std::initializer_list<TPFKwotowe*> pPola) {
    // Picks the box that carries a limit error. Amounts 0, 500 and 20 give the box with 500;
    // amounts 0 and 0 give the last box. An empty list would give null, and the callers use the
    // result without a test, so pass at least one box.
    TPFKwotowe* ostatni = nullptr;
    for (TPFKwotowe* p : pPola) {
        if (WartoscNiePustego(p) > Currency()) return p;
        ostatni = p;
    }
    return ostatni;
}

// This class and those after it, down to TPIT11_NrInformacji, add no behaviour to their base; each
// only gives a box its own type, which an InitializeChilds names in Pole<>. Rules about their
// contents sit elsewhere: in the total boxes, the sections and the form.
class TSkladkaZdrowotna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodZagrArt21Ust1Pkt74 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodPomocZagrArt21Pkt46 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Enters the 148 total through the subtotal TPIT11_WTymPrzychodSPArt21Ust1Pkt148, together with
// its 50Proc counterpart. Limit messages still name the two boxes separately.
class TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WynUmPomocPrzyZbior : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Used once in each of the three TPIT11_InforPrzychodArt20Ust1 sections; all three amounts go into
// TPIT11_RazemPrzychodArt20Ust1.
class TPIT11_KwPrzychodArt20Ust1 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Counts towards the 148 total and its limit in layout version 29 only; version 28 leaves it out
// of both.
class TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_SkladkaCzlonkowskaZwiazkiZawodowe : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_pp1SkladkaZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The Pkt152, Pkt153 and Pkt154 variants of a box are reached through arrays of the form, at index
// 0, 1 and 2. The tick boxes of the three points and the limit kinds 58, 59 and 60 follow the same
// order.
class TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Belongs with the amount in the same section: in check-all mode one filled without the other is
// reported on the empty one.
class TPIT11_RodzajPrzychod : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// The tick has to agree with the amounts entered for the same point.
// TPIT11_RodzajPrzychoduZwolnionego tests both directions and puts the message on the tick box.
class TPIT11_PrzychodZwolnionyArt21Ust1Pkt152 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPIT11_PrzychodZwolnionyArt21Ust1Pkt153 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPIT11_PrzychodZwolnionyArt21Ust1Pkt154 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPIT11_NrInformacji : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
};

// Sum of the pp1 and pp2 parts. With 120.00 in pp1 and pp2 empty it holds 120.00; with both empty
// it is emptied, not set to zero.
class TPIT11_SkladkaZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The sum is set after the base calculation, so it replaces whatever that step leaves in the
    // box. The other total boxes keep this order too.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this)) UstawSume(this, {f->PIT11_pp1SkladkaZUS, f->PIT11_pp2SkladkaZUS});
    }
};

// Second pair of contribution parts. Each part checks itself against its own group of revenue
// boxes, so missing revenue is reported at the part and not at this total.
class TPIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami,
                             f->PIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami});
    }
};

// Contributions on exempt revenue call for some exempt revenue. The box is compared with the
// totals of the 148 group and of the 152 to 154 group, and either one filled silences the message.
class TPIT11_SkladkaZUSPrzychodZwolniony : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        // Both revenue boxes are calculated totals, so the outcome rests on their DoCalculate.
        // Outside versions 28 and 29 the 148 total is emptied, which leaves only the other one to
        // silence the message.
        if (f && TrybSprawdzania(this) && NiePuste(this) &&
            !NiePuste(f->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148) &&
            !NiePuste(f->PIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154))
            AddErr(Komunikat(
                       TUserMsgWeight::Low, true,
                       QStringLiteral("Nie wykazano przychodu w poz. %s lub/i w poz. %s pomimo podania kwoty "
                                      "składek na ubezpieczenia społeczne.")),
                   {f->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->NumerPola(),
                    f->PIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154->NumerPola()});
    }
};

// Here and in the two pp checks that follow, the rule runs one way: contributions without revenue
// in the listed boxes raise a message, revenue without contributions does not.
class TPIT11_pp2SkladkaZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f || !NiePuste(this)) return;
        TPIT11_SPKraj* k = f->SPKraj;
        TPIT11_UmowaZlecPonad26Lat* u = f->PIT11_UmowaZlecPonad26Lat;
        // One filled box of the six is enough. The message names the same six in the same order,
        // so a box added to this test also needs its own %s and argument there.
        if (JakiesWyp({k->PIT11_PrzychodSPKrajRodzina4Plus, k->PIT11_PrzychodSPKrajPowrotZZagr,
                       k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus,
                       k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr,
                       u->PIT11_PrzychodUmowaZlecKrajRodzina4Plus,
                       u->PIT11_PrzychodUmowaZlecKrajPowrotZZagr}))
            return;
        AddErr(Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Nie wykazano przychodu w poz. %s lub/i poz. %s lub/i poz. %s lub/i w poz. "
                                  "%s lub/i w poz. %s lub/i w poz. %s pomimo podania kwoty składek na "
                                  "ubezpieczenia społeczne.")),
               {k->PIT11_PrzychodSPKrajRodzina4Plus->NumerPola(),
                k->PIT11_PrzychodSPKrajPowrotZZagr->NumerPola(),
                k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus->NumerPola(),
                k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr->NumerPola(),
                u->PIT11_PrzychodUmowaZlecKrajRodzina4Plus->NumerPola(),
                u->PIT11_PrzychodUmowaZlecKrajPowrotZZagr->NumerPola()});
    }
};

// The pp1 part answers to the three Opodatkowne and Opodatkowane boxes of the two WiekEmerytalny
// sections. The other revenue boxes of those sections belong to the pp2 part below.
class TPIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f || !NiePuste(this)) return;
        TPIT11_SPWiekEmerytalnyKraj* k = f->PIT11_SPWiekEmerytalnyKraj;
        TPIT11_UmowaZlecWiekEmerytalny* u = f->PIT11_UmowaZlecWiekEmerytalny;
        if (JakiesWyp({k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne,
                       k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne,
                       u->PIT11_PrzychodUmowaZlecKrajOpodatkowane}))
            return;
        AddErr(Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Nie wykazano przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s pomimo "
                                  "podania kwoty składek na ubezpieczenia społeczne.")),
               {k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                u->PIT11_PrzychodUmowaZlecKrajOpodatkowane->NumerPola()});
    }
};

// Covers the under-26 sections, the practice section and the remaining WiekEmerytalny revenue. One
// filled box among the seven tested is enough: contributions of 300.00 with only the under-26
// contract revenue filled raise no message.
class TPIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f || !NiePuste(this)) return;
        TPIT11_SPDo26Lat* d = f->PIT11_SPDo26Lat;
        TPIT11_SPDo26LatKraj* dk = f->PIT11_SPDo26LatKraj;
        TPIT11_SPWiekEmerytalnyKraj* w = f->PIT11_SPWiekEmerytalnyKraj;
        TPIT11_UmowaZlecDo26Lat* ud = f->PIT11_UmowaZlecDo26Lat;
        TPIT11_UmowaZlecWiekEmerytalny* uw = f->PIT11_UmowaZlecWiekEmerytalny;
        TPIT11_PrakAbsStazUcznDo26Lat* pr = f->PIT11_PrakAbsStazUcznDo26Lat;
        if (JakiesWyp({d->PIT11_PrzychodSPDo26Lat, d->PIT11_Przychod50ProcKosztySPDo26Lat,
                       ud->PIT11_PrzychodUmowaZlecKraj, pr->Przychod, w->PIT11_PrzychodSPWiekEmerytalnyKraj,
                       w->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj, uw->PIT11_PrzychodUmowaZlecKraj}))
            return;
        AddErr(Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Nie wykazano przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s lub/i w "
                                  "poz. %s lub/i w poz. %s lub/i w poz. %s lub/i w poz. %s pomimo podania "
                                  "kwoty składek na ubezpieczenia społeczne.")),
               {dk->PIT11_PrzychodSPDo26LatKraj->NumerPola(),
                dk->PIT11_Przychod50ProcKosztySPDo26LatKraj->NumerPola(),
                w->PIT11_PrzychodSPWiekEmerytalnyKraj->NumerPola(),
                w->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj->NumerPola(),
                ud->PIT11_PrzychodUmowaZlecKraj->NumerPola(), uw->PIT11_PrzychodUmowaZlecKraj->NumerPola(),
                pr->Przychod->NumerPola()});
    }
};

class TPIT11_PrzychStypendiumArt21Ust1Pkt40b : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // An amount equal to the limit passes; one grosz more is reported, in check-all mode only.
        // The limit goes to %m as a Currency inside a QVariant, not as the ready text that the %s
        // messages take from LimitTekst.
        if (TrybSprawdzania(this) && NiePuste(this) && GetValue() > Limit(this, 35))
            AddErr(Komunikat(TUserMsgWeight::Low, true,
                             QStringLiteral("Kwota stypendium przekracza limit %m zł.")),
                   {QVariant::fromValue(Limit(this, 35))});
    }
};

// The yes/no answer about PIT-R attachments is derived from the attachments themselves: yes as
// soon as the form has a first PIT-R, otherwise no.
class TInformODolaczeniuPITR : public TInformODolaczForm {
public:
    using TInformODolaczForm::TInformODolaczForm;
    void DoCalculate() override {
        TInformODolaczForm::DoCalculate();
        TPIT11* f = Forma(this);
        // A short-locked choice is left as it stands. It can then disagree with the attachments,
        // which is a case the checks below still catch.
        if (!f || ShortLockWyboru(this)) return;
        (f->PierwszyPITR() ? Tak : Nie)->SetValue(true);
    }
    // The three conditions exclude one another: only yes ticked, neither ticked, only no ticked.
    // If both are ticked, none of these messages appears.
    void DoCheckErrors() override {
        TInformODolaczForm::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f) return;
        const bool sa = f->PierwszyPITR() != nullptr;
        if (Wybrane(Tak) && !Wybrane(Nie) && !sa)
            AddErr(errMid,
                   Komunikat(TUserMsgWeight::Mid, false,
                             QStringLiteral("Zaznaczono \"tak\" w poz. %s, a faktycznie nie dołączono "
                                            "załącznika PIT-R.")),
                   {NumerPola()});
        // An unanswered question is a low-weight matter of check-all mode, while an answer that
        // contradicts the attachments is reported in either mode.
        if (TrybSprawdzania(this) && !Wybrane(Tak) && !Wybrane(Nie))
            AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, false, QStringLiteral("Nie określono zaznaczenia w poz. %s.")),
                {NumerPola()});
        if (!Wybrane(Tak) && Wybrane(Nie) && sa)
            AddErr(errMid,
                   Komunikat(TUserMsgWeight::Mid, false,
                             QStringLiteral("Zaznaczono \"nie\" w poz. %s, a faktycznie dołączono załącznik "
                                            "PIT-R.")),
                   {NumerPola()});
    }
};

// Subtotal of the two employment boxes of the 148 group. The group total adds this box in place of
// the two, so each amount counts once.
class TPIT11_WTymPrzychodSPArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148,
                             f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148});
    }
};

// Total of the 148 group, held to two limits at different moments: its own limit, kind 57, during
// calculation, and the joint limit with the 152 to 154 group, kind 61, during the error check.
class TPIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT11* f = Forma(this);
        if (!f) return;
        TKwota2Nieujemna *ryczalt = f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148,
                         *proc50 = f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148,
                         *zlecenie = f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148,
                         *praktyki = f->PIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148,
                         *zasilek = f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148;
        // The subtotal already contains ryczalt and proc50, so they must not be added again. With
        // 30,000 and 20,000 in them the subtotal is 50,000, and 10,000 in zlecenie makes 60,000
        // here. The message lists the separate boxes, not the subtotal.
        if (f->Wersja28()) {
            UstawSume(this, {f->PIT11_WTymPrzychodSPArt21Ust1Pkt148, zlecenie, praktyki});
            // The error is raised during calculation and lands on a source box, not on this total.
            // With ryczalt at 0 and a proc50 amount that breaks the limit alone, it appears on
            // proc50.
            if (NiePuste(this) && GetValue() > Limit(this, 57))
                PierwszyDodatni({ryczalt, proc50, zlecenie, praktyki})
                    ->AddErr(errHigh,
                             Komunikat(TUserMsgWeight::High, false,
                                       QStringLiteral(
                                           "Suma kwot z poz. %s, poz. %s, poz. %s i poz. %s przekracza limit "
                                           "%s zł. Popraw dane!")),
                             {ryczalt->NumerPola(), proc50->NumerPola(), zlecenie->NumerPola(),
                              praktyki->NumerPola(), LimitTekst(this, 57)});
        } else if (f->Wersja29()) {
            // Version 29 takes the maternity benefit into the sum, into the choice of the box that
            // carries the error and into the message. The three lists have to change together.
            UstawSume(this, {f->PIT11_WTymPrzychodSPArt21Ust1Pkt148, zlecenie, praktyki, zasilek});
            if (NiePuste(this) && GetValue() > Limit(this, 57))
                PierwszyDodatni({ryczalt, proc50, zlecenie, praktyki, zasilek})
                    ->AddErr(
                        errHigh,
                        Komunikat(TUserMsgWeight::High, false,
                                  QStringLiteral("Suma kwot z poz. %s, poz. %s, poz. %s, poz. %s i poz. %s "
                                                 "przekracza limit %s zł. Popraw dane!")),
                        {ryczalt->NumerPola(), proc50->NumerPola(), zlecenie->NumerPola(),
                         praktyki->NumerPola(), zasilek->NumerPola(), LimitTekst(this, 57)});
        } else {
            // Any other layout version leaves the total empty and tests no limit.
            SetEmpty(true);
        }
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f) return;
        TKwota2Nieujemna* inne = f->PIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154;
        // Each total can keep to its own limit and still break the joint one: if that were 85,000,
        // then 50,000 here and 40,000 in inne make 90,000 and raise the error. It goes on this box
        // when it is filled, otherwise on inne. The layout version plays no part in this test.
        if ((NiePuste(this) || NiePuste(inne)) &&
            WartoscNiePustego(this) + WartoscNiePustego(inne) > Limit(this, 61))
            (NiePuste(this) ? static_cast<TPoleFormularza*>(this) : inne)
                ->AddErr(errHigh,
                         Komunikat(TUserMsgWeight::High, false,
                                   QStringLiteral(
                                       "Suma kwot z poz. %s i poz. %s przekracza limit %s zł. Popraw dane!")),
                         {NumerPola(), inne->NumerPola(), LimitTekst(this, 61)});
    }
};

// Six boxes in one subtotal: the two employment arrays over the three points. As it mixes the
// points, the limit of a single point cannot be tested on it; the group total goes back to the
// separate boxes for that.
class TPIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[0],
                             f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[1],
                             f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[2],
                             f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[0],
                             f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[1],
                             f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[2]});
    }
};
class TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[0],
                             f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[1],
                             f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[2]});
    }
};
// Calculated without regard to the layout version, but the group total takes it in for version 29
// only.
class TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152Pkt153Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[0],
                             f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[1],
                             f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[2]});
    }
};

// Total of the 152 to 154 group. Calculation adds the subtotals across the points, while the error
// check ignores them and tests each point on its own boxes.
class TPIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT11* f = Forma(this);
        if (!f) return;
        // The branches differ only in the maternity subtotal. For any other version nothing is
        // written after the base calculation.
        if (f->Wersja28())
            UstawSume(this, {f->PIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154,
                             f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154});
        else if (f->Wersja29())
            UstawSume(this, {f->PIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154,
                             f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154,
                             f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152Pkt153Pkt154});
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT11* f = Forma(this);
        if (!f || (!f->Wersja28() && !f->Wersja29())) return;
        // One pass per point: i = 0, 1 and 2 stand for points 152, 153 and 154 with limit kinds
        // 58, 59 and 60. That holds only while InitializeChilds fills the four arrays in this
        // order and the three kinds stay consecutive.
        for (int i = 0; i < 3; ++i) {
            TKwota2Nieujemna *ryczalt = f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[i],
                             *proc50 = f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[i],
                             *zlecenie = f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[i],
                             *zasilek = f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[i];
            const Currency limit = Limit(this, 58 + i);
            if (f->Wersja28()) {
                // The sum runs across the kinds of revenue within one point. An amount of 40,000
                // under point 152 and another under point 153 are thus tested apart, each against
                // its own limit; they meet only in the group total and in the joint limit.
                if (WartoscNiePustego(ryczalt) + WartoscNiePustego(proc50) + WartoscNiePustego(zlecenie) >
                    limit)
                    PierwszyDodatni({ryczalt, proc50, zlecenie})
                        ->AddErr(
                            errHigh,
                            Komunikat(TUserMsgWeight::High, false,
                                      QStringLiteral(
                                          "Suma kwot z poz. %s, poz. %s i poz. %s przekracza limit %s zł. "
                                          "Popraw dane!")),
                            {ryczalt->NumerPola(), proc50->NumerPola(), zlecenie->NumerPola(),
                             LimitTekst(this, 58 + i)});
            } else if (WartoscNiePustego(ryczalt) + WartoscNiePustego(proc50) + WartoscNiePustego(zlecenie) +
                           WartoscNiePustego(zasilek) >
                       limit) {
                // Reached for version 29 only, as the method has already returned for anything
                // other than 28 and 29. The error again goes to the first positive box, here with
                // the maternity benefit as the last candidate.
                PierwszyDodatni({ryczalt, proc50, zlecenie, zasilek})
                    ->AddErr(errHigh,
                             Komunikat(TUserMsgWeight::High, false,
                                       QStringLiteral(
                                           "Suma kwot z poz. %s, poz. %s, poz. %s i poz. %s przekracza limit "
                                           "%s zł. Popraw dane!")),
                             {ryczalt->NumerPola(), proc50->NumerPola(), zlecenie->NumerPola(),
                              zasilek->NumerPola(), LimitTekst(this, 58 + i)});
            }
        }
    }
};

// Harvest-help pay plus the amounts of the three revenue sections. A fourth section would have to
// be added here by hand, since the sections are separate fields and not an array.
class TPIT11_RazemPrzychodArt20Ust1 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT11* f = Forma(this))
            UstawSume(this, {f->PIT11_WynUmPomocPrzyZbior,
                             f->PIT11_InforPrzychodArt20Ust1_1->PIT11_KwPrzychodArt20Ust1,
                             f->PIT11_InforPrzychodArt20Ust1_2->PIT11_KwPrzychodArt20Ust1,
                             f->PIT11_InforPrzychodArt20Ust1_3->PIT11_KwPrzychodArt20Ust1});
    }
};

// Synchronisation key of the 148 row choice. PrzekazWyborUzytkownika collects the partners by this
// text, so choices meant to stay equal must return the same key and an unrelated choice must not
// reuse it.
const QString kTypWiersza148 = QStringLiteral("{5B532B85-5656-4D51-8662-3B924F1829AB}");

// Row choice kept equal over the PIT-11 forms of one person. The base template supplies the person
// context and passes a choice on; this class adds the key and turns synchronisation on. The error
// check spans the forms of that person as well.
class TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148 : public TWyborOsobyPIT11<TWierszNaFormKosztFakt> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return kTypWiersza148; }
    void DoCheckErrors() override {
        TWyborOsobyPIT11::DoCheckErrors();
        TPIT11* f = Forma(this);
        // The person whose data the form holds. Without a form p stays null and the gate closes,
        // so f is known to be set after the next test.
        ICalcPodatnik* p = f ? Podatnik(f, f->GetKogoDane()) : nullptr;
        // The gate comes first because it also rules out a null p before the total is read. A
        // person total of 0 or less ends the check.
        if (!BramkaWiersza(p) ||
            p->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych() <= Currency())
            return;
        auto* zestaw = f->GetContextClass<TZestawFormularzy>();
        bool brak = false;
        // Searches the set until one PIT-11 of the same person has the 50 % amount filled and no
        // row chosen. Other form classes drop out at the cast, another person's forms at the
        // comparison. The error is put on this form's row and names this form's boxes, even when
        // the incomplete form is a different one.
        for (int i = 0; zestaw && i < zestaw->FormCount() && !brak; ++i)
            if (auto* inny = NodeCast<TPIT11>(zestaw->FormAt(i));
                inny && inny->GetKogoDane() == f->GetKogoDane())
                brak = NiePuste(inny->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148) &&
                       inny->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->GetEmpty();
        if (brak)
            AddErr(errMid,
                   Komunikat(TUserMsgWeight::Mid, false,
                             QStringLiteral(
                                 "Całość / część kwoty wykazanej w poz. %s podlega opodatkowaniu, zaznacz "
                                 "kwadrat w poz. %s.")),
                   {f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148->NumerPola(), NumerPola()});
    }

protected:
    // Without synchronisation turned on, PrzekazWyborUzytkownika returns early and a choice made
    // here would stay on this form alone.
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};

// The matching row choice for points 152 to 154. It does not use TWyborOsobyPIT11, so the choice
// belongs to this one form and the check reads the amounts of this form only.
class TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154 : public TWierszNaFormKosztFakt {
public:
    using TWierszNaFormKosztFakt::TWierszNaFormKosztFakt;
    void DoCheckErrors() override {
        TWierszNaFormKosztFakt::DoCheckErrors();
        TPIT11* f = Forma(this);
        ICalcPodatnik* p = f ? Podatnik(f, f->GetKogoDane()) : nullptr;
        if (!BramkaWiersza(p)) return;
        // One positive person total of the three is enough to go on; the check ends only when none
        // is above 0.
        if (p->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() <= Currency() &&
            p->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr() <= Currency() &&
            p->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus() <= Currency())
            return;
        // The open gate proves p, and with it f, not null. One filled amount of the three together
        // with an empty row choice raises the error, and the message names all three boxes
        // whichever of them is filled.
        TKwota2Nieujemna* const* proc50 = f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt;
        if (JakiesWyp({proc50[0], proc50[1], proc50[2]}) && GetEmpty())
            AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral("Całość / część kwoty wykazanej w poz. %s lub/i %s lub/i %s podlega "
                                         "opodatkowaniu, zaznacz kwadrat w poz. %s.")),
                {proc50[0]->NumerPola(), proc50[1]->NumerPola(), proc50[2]->NumerPola(), NumerPola()});
    }
};

// Keeps the payer's description of the form and of its first PIT-R equal.
class TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Runs with the calculation, not with the edit, and concerns the first PIT-R only;
    // descriptions on further PIT-R forms are not touched.
    void DoCalculate() override {
        TFormNode::DoCalculate();
        TPIT11* f = Forma(this);
        if (!GlobalSettings()->Calculation() || !f) return;
        uPITR::TPITR* r = f->PierwszyPITR();
        if (!r) return;
        TPFTekst *naPIT11 = f->NazwaOpisPlatnika, *naPITR = r->NazwaOpisPlatnika;
        const QString a = naPIT11->GetValue(), b = naPITR->GetValue();
        // Equal texts end the work here. This also keeps the copy from repeating, because after
        // one write both sides hold the same text.
        if (a == b) return;
        // The PIT-11 text wins unless the PIT-R box is short-locked. With "A" on the PIT-11 and
        // "B" on the PIT-R both become "A"; with the PIT-R box locked both become "B".
        TPFTekst* cel = naPITR->ShortLock() ? naPIT11 : naPITR;
        cel->SetValue(naPITR->ShortLock() ? b : a);
        // The copy stays editable and is kept as the user's own text, so a reloaded settlement saves alike.
        cel->SetIsResultField(false);
        cel->SetLastUpdateBy(lubExternal);
    }
};

} // namespace pit11_form_cpp

using Ex2022::Komunikat;
using namespace pit11_form_cpp;

// ---------------------------------------------------------------- sections of the form

void TPIT11Sekcja::AfterConstruction() {
    // Set before the base call, so anything that call runs in a section already finds its form.
    // The pointer is null when the section stands outside a PIT-11, and the methods that read it
    // test for that.
    PIT11 = GetContextClass<TPIT11>();
    TFormNode::AfterConstruction();
}

// The scope box may not exist yet while the form is still creating its children; a missing form or
// scope counts as not simplified.
bool TPIT11Sekcja::Uproszczony() {
    return PIT11 && PIT11->Zakres && PIT11->Zakres->Uproszczony->GetValue();
}

bool TPIT11Sekcja::Sprawdz() {
    return GlobalSettings()->CheckAllErrors();
}

void TPIT11_InforPrzychodArt20Ust1::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    PIT11_RodzajPrzychod = Pole<TPIT11_RodzajPrzychod>(this, QStringLiteral("Rodzaj przychodu (wymienić):"));
    PIT11_KwPrzychodArt20Ust1 = Pole<TPIT11_KwPrzychodArt20Ust1>(this, QStringLiteral("Przychód"));
}

// The description and the amount of the revenue go together. Both filled or both empty is
// accepted; with just one filled, the empty box gets the message and the filled one is named in
// it. This runs in check-all mode only.
void TPIT11_InforPrzychodArt20Ust1::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    if (!Sprawdz()) return;
    if (NiePuste(PIT11_RodzajPrzychod) && !NiePuste(PIT11_KwPrzychodArt20Ust1))
        PIT11_KwPrzychodArt20Ust1->AddErr(
            Komunikat(
                TUserMsgWeight::Low, false,
                QStringLiteral("Nie podano kwoty przychodu pomimo podania rodzaju przychodu w poz. %s.")),
            {PIT11_RodzajPrzychod->NumerPola()});
    if (!NiePuste(PIT11_RodzajPrzychod) && NiePuste(PIT11_KwPrzychodArt20Ust1))
        PIT11_RodzajPrzychod->AddErr(
            Komunikat(
                TUserMsgWeight::Low, false,
                QStringLiteral("Nie podano rodzaju przychodu pomimo podania kwoty przychodu w poz. %s.")),
            {PIT11_KwPrzychodArt20Ust1->NumerPola()});
}

void TPIT11_RodzajPrzychoduZwolnionego::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    PIT11_PrzychodZwolnionyArt21Ust1Pkt152 =
        Pole<TPIT11_PrzychodZwolnionyArt21Ust1Pkt152>(this, QStringLiteral("art. 21 ust. 1 pkt 152"));
    PIT11_PrzychodZwolnionyArt21Ust1Pkt153 =
        Pole<TPIT11_PrzychodZwolnionyArt21Ust1Pkt153>(this, QStringLiteral("art. 21 ust. 1 pkt 153"));
    PIT11_PrzychodZwolnionyArt21Ust1Pkt154 =
        Pole<TPIT11_PrzychodZwolnionyArt21Ust1Pkt154>(this, QStringLiteral("art. 21 ust. 1 pkt 154"));
}

// Compares each tick with the amounts of its point, in layout versions 28 and 29 only. A tick
// without amounts and amounts without a tick are both reported on the tick box.
void TPIT11_RodzajPrzychoduZwolnionego::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    if (!PIT11 || (!PIT11->Wersja28() && !PIT11->Wersja29())) return;
    const bool v29 = PIT11->Wersja29();
    // The order 152, 153, 154 has to match the indexes of the amount arrays, because the loop
    // pairs them by i.
    TPFLogiczne* pola[3] = {PIT11_PrzychodZwolnionyArt21Ust1Pkt152, PIT11_PrzychodZwolnionyArt21Ust1Pkt153,
                            PIT11_PrzychodZwolnionyArt21Ust1Pkt154};
    for (int i = 0; i < 3; ++i) {
        TPFLogiczne* B = pola[i];
        TKwota2Nieujemna *a = PIT11->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[i],
                         *b = PIT11->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[i],
                         *c = PIT11->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[i],
                         *d = PIT11->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[i];
        // In version 28 the maternity amount does not count: if it alone is filled, kwoty is
        // false, so a ticked box is reported and an unticked one is not. In version 29 the same
        // entries give the opposite result.
        const bool kwoty = v29 ? JakiesWyp({a, b, c, d}) : JakiesWyp({a, b, c});
        if (B->GetValue() && !kwoty) {
            if (v29)
                B->AddErr(Komunikat(TUserMsgWeight::Low, true,
                                    QStringLiteral(
                                        "Zaznaczono kwadrat w poz. %s a nie podano przychodu zwolnionego "
                                        "od podatku w poz. %s lub/i w poz. %s lub/i w poz. %s lub/i w "
                                        "poz. %s.")),
                          {B->NumerPola(), a->NumerPola(), b->NumerPola(), c->NumerPola(), d->NumerPola()});
            else
                B->AddErr(Komunikat(TUserMsgWeight::Low, true,
                                    QStringLiteral(
                                        "Zaznaczono kwadrat w poz. %s a nie podano przychodu zwolnionego "
                                        "od podatku w poz. %s lub/i w poz. %s lub/i w poz. %s.")),
                          {B->NumerPola(), a->NumerPola(), b->NumerPola(), c->NumerPola()});
        } else if (!B->GetValue() && kwoty) {
            // Here the amounts come first in the text and the tick box last, the reverse of the
            // messages above, so the argument list is reversed as well.
            if (v29)
                B->AddErr(
                    Komunikat(TUserMsgWeight::Low, true,
                              QStringLiteral("Podano przychód zwolniony od podatku w poz. %s lub/i w poz. %s "
                                             "lub/i w poz. %s lub/i w poz. %s a nie zaznaczono kwadratu w "
                                             "poz. %s.")),
                    {a->NumerPola(), b->NumerPola(), c->NumerPola(), d->NumerPola(), B->NumerPola()});
            else
                B->AddErr(
                    Komunikat(TUserMsgWeight::Low, true,
                              QStringLiteral("Podano przychód zwolniony od podatku w poz. %s lub/i w poz. %s "
                                             "lub/i w poz. %s a nie zaznaczono kwadratu w poz. %s.")),
                    {a->NumerPola(), b->NumerPola(), c->NumerPola(), B->NumerPola()});
        }
    }
}

// ---------------------------------------------------------------- the form

TPIT11::TPIT11(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {
    // Before the tree exists and before the set lists the form: the new form never counts itself.
    WlaczPodzialAutomatyczny(AParent, AKogoDane);
}

// Called from the constructor, before the children are created, so nothing here may read a box of
// this form. All it has to work with is the parent and the person.
void TPIT11::WlaczPodzialAutomatyczny(TFormNode* AParent, TKogoDane AKogoDane) {
    WlaczPodzialAutomatycznyOsoby(AParent, AKogoDane);
}

// Creation order matters in places: a box whose number or state is used here must have been
// created by an earlier line. Sums and checks reach their neighbours only later, through the form,
// so for them the order within this method is free.
void TPIT11::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-11"));
    // The default for a form without a saved element. With "0", RegulaDo26Lat never builds its
    // list of boxes.
    FVersion = QStringLiteral("0");
    // The layout version travels with the form's element; any other text leaves "0".
    if (const pugi::xml_node el = WezelXML()) {
        // Only the exact texts "28" and "29" are taken over. A value such as "30", or one with
        // extra characters, leaves "0".
        const QString w = XmlAttr(el, "wersja");
        if (w == QLatin1String("28") || w == QLatin1String("29")) FVersion = w;
    }
    PIT11_NrInformacji = Pole<TPIT11_NrInformacji>(this, QStringLiteral("Nr informacji"));
    // Has to exist before its simplified option is ticked further down. The sections also read it
    // through TPIT11Sekcja::Uproszczony.
    Zakres = Pole<TZakresPIT>(this);
    Rok = Pole<UPITClassesNew::TRokPodatkowy>(
        this,
        QStringLiteral("Aktualny rok podatkowy, za który powinna być sporządzana informacja / rozliczenie."));
    NazwaOpisPlatnika = Pole<UPITClassesNew::TNazwaOpisPlatnika>(
        this, QStringLiteral(
                  "Dane skrótowe (opis) płatnika (np. nazwa pełna, REGON / nazwisko, pierwsze imię, data "
                  "urodzenia)"));
    DaneIdentOsFiz = Pole<UPITClassesNew::TDaneIdentOsFiz>(this);
    SP = Pole<TSP>(this,
                   QStringLiteral("Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy "
                                  "nakładczej, wypłacone przez zakład pracy, o którym mowa w art. 31 ustawy, "
                                  "oraz płatników, o których mowa w art. 42e ust. 1 ustawy, z wyjątkiem "
                                  "należności wykazanych w wierszu 2"));
    SPKraj = Pole<TPIT11_SPKraj>(
        this, QStringLiteral("Informacje dot. przychodów od danego płatnika - uzyskanych na "
                             "terytorium RP"));
    PIT11_SPDo26Lat =
        Pole<TPIT11_SPDo26Lat>(this, QStringLiteral("Należności z tytułów wymienionych w wierszu 1, "
                                                    "otrzymane przez podatników do ukończenia 26. roku "
                                                    "życia"));
    PIT11_SPDo26LatKraj = Pole<TPIT11_SPDo26LatKraj>(
        this, QStringLiteral("Informacje dot. przychodów od danego płatnika - uzyskanych na terytorium RP\r\n"
                             "Należności z tytułów wymienionych w wierszu 1, otrzymane przez podatników do "
                             "ukończenia 26. roku życia"));
    NalSpoldzielnia = Pole<TNalSpoldzielnia>(
        this,
        QStringLiteral("Należności z tytułu członkostwa w rolniczej spółdzielni produkcyjnej zajmującej się "
                       "produkcją rolną oraz zasiłki pieniężne z ubezpieczenia społecznego"));
    EmeryturaRentaZagr = Pole<TEmeryturaRentaZagr>(this, QStringLiteral("Emerytury - renty zagraniczne"));
    NalAreszt =
        Pole<TNalAreszt>(this, QStringLiteral("Należności za pracę przypadające tymczasowo aresztowanym lub "
                                              "skazanym"));
    SwZFunduszow = Pole<TSwZFunduszow>(this, QStringLiteral("Świadczenia wypłacone z Funduszów: Pracy i "
                                                            "Gwarantowanych Świadczeń Pracowniczych"));
    DzialOs = Pole<TDzialOs>(
        this, QStringLiteral(
                  "Działalność wykonywana osobiście, o której mowa w art.13 pkt 2, 4-9 ustawy, w tym umowy "
                  "o dzieło oraz czynności związane z pełnieniem obowiązków społecznych lub obywatelskich, "
                  "z wyjątkiem należności wykazanych w wierszach 5 i 6"));
    PrAutor =
        Pole<TPrAutor>(this, QStringLiteral("Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy"));
    InneZrodla = Pole<TInneZrodla>(this, QStringLiteral("Inne źródła"));
    PIT11_UmowaZlecPonad26Lat = Pole<TPIT11_UmowaZlecPonad26Lat>(this);
    PIT11_UmowaZlecDo26Lat = Pole<TPIT11_UmowaZlecDo26Lat>(this);
    PIT11_UmowaZlecWiekEmerytalny = Pole<TPIT11_UmowaZlecWiekEmerytalny>(this);
    PIT11_SkladkaZUS = Pole<TPIT11_SkladkaZUS>(
        this,
        QStringLiteral("Składki na ubezpieczenia społeczne, o których mowa w przepisach ustawy, podlegające "
                       "odliczeniu od dochodu, w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a "
                       "ustawy, z wyjątkiem wykazanych w poz. "
                       "PIT11.PIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami"));
    SkladkaZdrowotna = Pole<TSkladkaZdrowotna>(
        this,
        QStringLiteral(
            "Składki na ubezpieczenie zdrowotne, o których mowa w przepisach ustawy, podlegające "
            "odliczeniu od podatku, w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy, "
            "z wyjątkiem wykazanych w poz. PIT11.PIT11_SkladkaZdrowotnaDo26RokuZyciaPrzychodNieZwolniony"));
    PrzychodZagrArt21Ust1Pkt74 = Pole<TPrzychodZagrArt21Ust1Pkt74>(
        this, QStringLiteral(
                  "Przychody otrzymywane z zagranicy, o których mowa w art. 21 ust. 1 pkt 74 ustawy, między "
                  "innymi renty inwalidzkie z tytułu inwalidztwa wojennego"));
    PrzychodPomocZagrArt21Pkt46 = Pole<TPrzychodPomocZagrArt21Pkt46>(
        this, QStringLiteral(
                  "Przychody pochodzące ze środków bezzwrotnej pomocy zagranicznej, o których mowa w art. "
                  "21 ust. 1 pkt 46 ustawy"));
    InformODolaczeniuPITR = Pole<TInformODolaczeniuPITR>(this);
    PIT11_PrzychStypendiumArt21Ust1Pkt40b = Pole<TPIT11_PrzychStypendiumArt21Ust1Pkt40b>(
        this, QStringLiteral(
                  "Przychody z tytułu stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy\r\nNależy "
                  "wykazać kwotę stypendium, do wysokości limitu zwolnienia."));
    // Must be created before PIT11_SkladkaZUSPrzychodZwolniony, whose caption contains the number
    // of this box.
    PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148 = Pole<TPIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148>(
        this, QStringLiteral(
                  "Przychody ze stosunku pracy i stosunków pokrewnych, z umów zlecenia oraz praktyk "
                  "absolwenckich lub staży uczniowskich, o których mowa w art. 21 ust. 1 pkt 148 ustawy"));
    PIT11_WTymPrzychodSPArt21Ust1Pkt148 = Pole<TPIT11_WTymPrzychodSPArt21Ust1Pkt148>(
        this, QStringLiteral("W tym przychody ze stosunku pracy i stosunków pokrewnych"));
    PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148 = Pole<TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148>(
        this, QStringLiteral(
                  "W tym należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, "
                  "wypłacone przez zakład pracy, o którym mowa w art. 31 ustawy, oraz płatników, o których "
                  "mowa w art. 42e ust. 1 ustawy"));
    PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148 = Pole<TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148>(
        this, QStringLiteral(
                  "W tym przychody z tytułu korzystania przez twórców z praw autorskich i artystów "
                  "wykonawców z praw pokrewnych, w rozumieniu odrębnych przepisów, lub rozporządzania przez "
                  "nich tymi prawami"));
    // This row choice turns its own synchronisation on while it is being built, so it can take the
    // value of the person's other PIT-11 forms.
    PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148 =
        Pole<TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148>(this);
    PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148 = Pole<TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt148>(
        this, QStringLiteral("W tym przychody z umów zlecenia"));
    PIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148 = Pole<TPIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148>(
        this, QStringLiteral("W tym przychody z tytułu praktyk absolwenckich lub staży uczniowskich"));
    PIT11_WynUmPomocPrzyZbior = Pole<TPIT11_WynUmPomocPrzyZbior>(
        this, QStringLiteral("Wynagrodzenie z tytułu umowy o pomocy przy zbiorach"));
    // Three instances of one section class, each with its own pair of boxes and its own pair
    // check. The total created next adds their amounts.
    PIT11_InforPrzychodArt20Ust1_1 = Pole<TPIT11_InforPrzychodArt20Ust1>(this);
    PIT11_InforPrzychodArt20Ust1_2 = Pole<TPIT11_InforPrzychodArt20Ust1>(this);
    PIT11_InforPrzychodArt20Ust1_3 = Pole<TPIT11_InforPrzychodArt20Ust1>(this);
    PIT11_RazemPrzychodArt20Ust1 = Pole<TPIT11_RazemPrzychodArt20Ust1>(this, QStringLiteral("Razem"));
    PIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami =
        Pole<TPIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami>(
            this, QStringLiteral(
                      "Składki na ubezpieczenia społeczne, o których mowa w przepisach ustawy, w tym "
                      "zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy, których podstawę stanowi "
                      "przychód wymieniony w wierszach 2, 6 i 9 części E"));
    // NumerPola is called once, here, and its result becomes part of the caption text, so the
    // caption keeps the number the revenue box has at this moment.
    PIT11_SkladkaZUSPrzychodZwolniony = Pole<TPIT11_SkladkaZUSPrzychodZwolniony>(
        this, QStringLiteral(
                  "Składki na ubezpieczenia społeczne, o których mowa w przepisach ustawy, których "
                  "podstawę wymiaru stanowi przychód zwolniony na podstawie art. 21 ust. 1 pkt 148 ustawy, "
                  "wykazany w poz. ") +
                  PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->NumerPola());
    PIT11_PrakAbsStazUcznPonad26Lat = Pole<TPIT11_PrakAbsStazUcznPonad26Lat>(
        this, QStringLiteral("Należności z tytułu praktyk absolwenckich lub staży uczniowskich, z wyjątkiem "
                             "należności wykazanych w wierszu 9"));
    PIT11_PrakAbsStazUcznDo26Lat = Pole<TPIT11_PrakAbsStazUcznDo26Lat>(
        this, QStringLiteral(
                  "Należności z tytułu wymienionego w wierszu 8, otrzymane przez podatników do ukończenia "
                  "26. roku życia"));
    PIT11_SPWiekEmerytalny = Pole<TPIT11_SPWiekEmerytalny>(this);
    PIT11_SPWiekEmerytalnyKraj = Pole<TPIT11_SPWiekEmerytalnyKraj>(this);
    PIT11_ZasilkiMacierzynskie = Pole<TPIT11_ZasilkiMacierzynskie>(this);
    PIT11_ZasilkiMacierzynskieDo26Lat = Pole<TPIT11_ZasilkiMacierzynskieDo26Lat>(this);
    PIT11_ZasilkiMacierzynskieWiekEmerytalny = Pole<TPIT11_ZasilkiMacierzynskieWiekEmerytalny>(this);
    PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148 =
        Pole<TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148>(this);
    PIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154 =
        Pole<TPIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154>(this);
    PIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154 =
        Pole<TPIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154>(this);
    PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154 =
        Pole<TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154>(this);
    PIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154 =
        Pole<TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154>(this);
    PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152Pkt153Pkt154 =
        Pole<TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152Pkt153Pkt154>(this);
    PIT11_RodzajPrzychoduZwolnionego = Pole<TPIT11_RodzajPrzychoduZwolnionego>(this);
    PIT11_SkladkaCzlonkowskaZwiazkiZawodowe = Pole<TPIT11_SkladkaCzlonkowskaZwiazkiZawodowe>(this);
    PIT11_pp1SkladkaZUS = Pole<TPIT11_pp1SkladkaZUS>(this);
    PIT11_pp2SkladkaZUS = Pole<TPIT11_pp2SkladkaZUS>(this);
    // The index stands for the point: 0 for 152, 1 for 153 and 2 for 154, in all four arrays. The
    // limit loop derives kinds 58 to 60 from the same index, so swapping two lines would test
    // amounts against the wrong limit without any compile error.
    PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[0] = Pole<TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt152>(this);
    PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[1] = Pole<TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt153>(this);
    PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[2] = Pole<TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt154>(this);
    PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[0] = Pole<TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt152>(this);
    PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[1] = Pole<TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt153>(this);
    PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[2] = Pole<TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt154>(this);
    PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[0] = Pole<TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt152>(this);
    PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[1] = Pole<TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt153>(this);
    PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[2] = Pole<TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt154>(this);
    PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[0] =
        Pole<TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152>(this);
    PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[1] =
        Pole<TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt153>(this);
    PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[2] =
        Pole<TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt154>(this);
    // Holds the attached PIT-R forms. RecreateZalaczniki restores into it and PierwszyPITR reads
    // from it.
    RycoR = CreateObj<uPITR::TRycoR>(this, QString(), true);
    // The simplified scope is the starting state, so RegulyZakresuUproszczonego applies to a new
    // form until the scope is changed.
    Zakres->Uproszczony->Check();
    // Needs no field: the node is a child of the form, finds the form through its context and does
    // its work in DoCalculate.
    CreateObj<TSynchro_PIT11_NazwaOpisPlatnika_PITR_NazwaOpisPlatnika>(this);
    // The list holds plain pointers to boxes of this form. Emptying it makes RegulaDo26Lat collect
    // the boxes again from the children just created.
    FWiekOsAZwolnienieArt21ust1ptk148KomunikatFieldList.clear();
    PIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami =
        Pole<TPIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami>(this);
    PIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami =
        Pole<TPIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami>(this);
}

// Counterpart of the version reading in InitializeChilds: the base creates the element and the
// layout version is added to it. A "0" is written too, and reads back as "0".
pugi::xml_node TPIT11::CreateNode(pugi::xml_node& pParent) {
    pugi::xml_node el = TFormularzKogoData::CreateNode(pParent);
    // The temporary byte array lives until the end of the statement, which is long enough because
    // pugixml copies the attribute text.
    el.append_attribute("wersja") = FVersion.toUtf8().constData();
    return el;
}

namespace pit11_form_cpp {
// The PIT-R elements under a form's element in document order, without descending into them.
void ZbierzPITR(const pugi::xml_node& pNode, QList<pugi::xml_node>& pLista) {
    // Depth-first walk that skips text, comments and other non-element nodes. An empty handle has
    // no first child, so a form without saved data gives an empty list.
    for (pugi::xml_node c = pNode.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        // A match ends the descent on that branch, so an element of the same name inside a PIT-R
        // would not be listed as an attachment of this form.
        if (std::strcmp(c.name(), "TPITR") == 0)
            pLista.append(c);
        else
            ZbierzPITR(c, pLista);
    }
}
} // namespace pit11_form_cpp

// Restores each saved PIT-R into RycoR after the base has restored its own attachments. The
// elements are collected in full before the first one is restored, so the walk does not run
// alongside the restoring. Document order matters, since PierwszyPITR treats index 0 as the first
// form.
void TPIT11::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    QList<pugi::xml_node> wezly;
    ZbierzPITR(WezelXML(), wezly);
    for (const pugi::xml_node& el : wezly)
        OdtworzZalacznik(this, RycoR, el);
}

// Counting through the list makes the caller depend on it, so adding or removing a PIT-R recalculates it.
uPITR::TPITR* TPIT11::PierwszyPITR() {
    // Null when the collection does not exist yet or is empty. The yes/no choice about attachments
    // reads null as no PIT-R, and the description copy then does nothing.
    return RycoR && RycoR->Count() > 0 ? RycoR->PITR(0) : nullptr;
}

// Null while the section does not exist, so callers have to test the result. The accessor below
// behaves the same way.
TPFEnum* TPIT11::RodzajDzialWykOs() {
    return DzialOs ? DzialOs->RodzajDzialWykOs : nullptr;
}
TPFEnum* TPIT11::RodzajStosKosztDzialOsKraj() {
    return DzialOs ? DzialOs->RodzajStosKosztDzialOsKraj : nullptr;
}

// The form-wide rules follow the base check and do not depend on each other. The first looks at
// the chosen scope, the second at the date of birth and the layout version.
void TPIT11::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    RegulyZakresuUproszczonego();
    RegulaDo26Lat();
}

// Reports entries that the simplified scope cannot handle and does nothing when another scope is
// chosen. Message A is for foreign income exempt with progression, message B for foreign pensions.
void TPIT11::RegulyZakresuUproszczonego() {
    if (!Zakres->Uproszczony->GetValue()) return;
    const QString A = QStringLiteral("Utworzona wersja formularza PIT-11 nie obsługuje przychodów "
                                     "osiągniętych za granicą, które na podstawie umowy "
                                     "międzynarodowej są zwolnione od podatku (tzn. ma do nich zastosowanie "
                                     "metoda wyłączenia z progresją). Dane "
                                     "dotyczące takich dochodów należy wykazać samodzielnie bezpośrednio w "
                                     "składanym rozliczeniu rocznym.");
    const QString B = QStringLiteral("Utworzona wersja formularza PIT-11 nie obsługuje przychodów z tytułu "
                                     "emerytur - rent zagranicznych. Dane "
                                     "dotyczące tych przychodów należy wykazać samodzielnie bezpośrednio w "
                                     "składanym rozliczeniu rocznym.");
    // Each filled box of this list gets its own error. The exempt income of the foreign pension
    // row belongs here under message A, not to the pension loop below.
    for (TPoleFormularza* p : {static_cast<TPoleFormularza*>(EmeryturaRentaZagr->DochodZwolnionyOdPodatku),
                               static_cast<TPoleFormularza*>(InneZrodla->DochodZwolnionyOdPodatku),
                               static_cast<TPoleFormularza*>(SP->DochodZwolnionyOdPodatku)})
        if (NiePuste(p)) p->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, A));
    // Any filled box of the foreign pension row leads to the same advice, so one message is
    // enough.
    for (TPoleFormularza* p :
         {static_cast<TPoleFormularza*>(EmeryturaRentaZagr->Przychod),
          static_cast<TPoleFormularza*>(EmeryturaRentaZagr->Dochod),
          static_cast<TPoleFormularza*>(EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika)})
        if (NiePuste(p)) {
            p->AddErr(errHigh, Komunikat(TUserMsgWeight::High, false, B));
            // With revenue and income both filled only the revenue box, first in the list, is
            // marked.
            break;
        }
    // The exempt income boxes of the under-26 row and, below it, of the retirement-age row get
    // message A as well.
    if (NiePuste(PIT11_SPDo26Lat->PIT11_DochodZwolnionySPDo26Lat))
        PIT11_SPDo26Lat->PIT11_DochodZwolnionySPDo26Lat->AddErr(errHigh,
                                                                Komunikat(TUserMsgWeight::High, false, A));
    if (NiePuste(PIT11_SPWiekEmerytalny->PIT11_DochodZwolnionySPWiekEmerytalny))
        PIT11_SPWiekEmerytalny->PIT11_DochodZwolnionySPWiekEmerytalny->AddErr(
            errHigh, Komunikat(TUserMsgWeight::High, false, A));
}

// Reports boxes reserved for people under 26 when the date of birth rules that out for the whole
// year.
void TPIT11::RegulaDo26Lat() {
    TPFData* data = DaneIdentOsFiz->DataUrodzenia;
    // Someone born on 31 December 1995 turned 26 on the last day of 2021 and so was past that age
    // throughout 2022. Someone born in 1996 turned 26 during 2022 and may have had revenue before
    // the birthday, so the rule starts at 1995 and earlier. An empty or invalid date ends the
    // check.
    if (!NiePuste(data) || !data->GetDate().isValid() || data->GetDate().year() > 1995) return;
    // The boxes are collected once, at the first check that needs them, and reused until
    // InitializeChilds clears the list. For version "0" the list stays empty and no error can
    // follow.
    if (FVersion != QLatin1String("0") && FWiekOsAZwolnienieArt21ust1ptk148KomunikatFieldList.isEmpty()) {
        QList<TPoleFormularza*>& l = FWiekOsAZwolnienieArt21ust1ptk148KomunikatFieldList;
        TPIT11_SPDo26LatKraj* k = PIT11_SPDo26LatKraj;
        // The order counts: the first filled box in this list carries the error, and the numbers
        // appear in the message in the same sequence.
        l << k->PIT11_PrzychodSPDo26LatKraj << k->PIT11_KosztySPUstawoweDo26LatKraj
          << k->PIT11_KosztyImienneBiletyDo26LatKraj << PIT11_SPDo26Lat->PIT11_DochodSPDo26Lat
          << PIT11_SPDo26Lat->PIT11_ZaliczkaSPDo26Lat << k->PIT11_Przychod50ProcKosztySPDo26LatKraj
          << k->PIT11_Koszty50ProcSPDo26LatKraj << k->PIT11_KosztyFaktSPDo26LatKraj
          << PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj
          << PIT11_UmowaZlecDo26Lat->PIT11_KosztyUmowaZlecKraj
          << PIT11_UmowaZlecDo26Lat->PIT11_KosztyFaktyczneUmowaZlecKraj
          << PIT11_UmowaZlecDo26Lat->PIT11_DochodUmowaZlec << PIT11_UmowaZlecDo26Lat->PIT11_ZaliczkaUmowaZlec
          << PIT11_PrakAbsStazUcznDo26Lat->Przychod << PIT11_PrakAbsStazUcznDo26Lat->Dochod
          << PIT11_PrakAbsStazUcznDo26Lat->ZaliczkaPobranaPrzezPlatnika;
        // The under-26 maternity section and the maternity box of the 148 group join the list only
        // when the version is not 28. As version "0" has been ruled out above, the other branch
        // serves version 29.
        if (Wersja28())
            l << PIT11_WTymPrzychodSPArt21Ust1Pkt148 << PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148
              << PIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148
              << PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148;
        else
            l << PIT11_ZasilkiMacierzynskieDo26Lat->Przychod << PIT11_ZasilkiMacierzynskieDo26Lat->Dochod
              << PIT11_ZasilkiMacierzynskieDo26Lat->ZaliczkaPobranaPrzezPlatnika
              << PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148 << PIT11_WTymPrzychodSPArt21Ust1Pkt148
              << PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148 << PIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148
              << PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148;
    }
    // Gathers the numbers of all filled boxes so that one message covers them. With boxes 36 and
    // 41 filled, the error goes on box 36 and its text lists "36, 41".
    QStringList numery;
    TPoleFormularza* pierwszy = nullptr;
    for (TPoleFormularza* p : FWiekOsAZwolnienieArt21ust1ptk148KomunikatFieldList)
        if (NiePuste(p)) {
            numery << p->NumerPola();
            if (!pierwszy) pierwszy = p;
        }
    // No filled box leaves pierwszy null, and nothing is reported.
    if (pierwszy)
        pierwszy->AddErr(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Wypełniono poz. %s, pomimo że dotyczy(-ą) ona(-e) tylko danych "
                                     "podatników do ukończenia 26. roku życia - popraw dane.")),
            {numery.join(QStringLiteral(", "))});
}

} // namespace Ex2022::uPIT11

void RejestrujKlasyPIT11() {
    // Ties the class to the name "TPIT11" in the form registry; code that looks the form up there
    // depends on this exact text.
    RegisterFormClass<Ex2022::uPIT11::TPIT11>(QStringLiteral("TPIT11"));
}
