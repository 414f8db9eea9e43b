/*
 * Computes the solidarity levy declaration DSF-1 of one person from the other returns in the same
 * form set. Two yes/no questions decide whether the income and contribution parts are read from
 * those returns or typed by the user. The parts are summed into total income and total deductions,
 * and the chain goes on through income after deductions, the base above one million and the 4
 * percent levy to the amount due after foreign tax. Each box finds its neighbours through the
 * enclosing form, whose InitializeChilds creates them and fills the pointers they share. Boxes
 * tolerate a missing form or set by leaving early or finding no source.
 */
#include "calc/y2022/capital-foreign/dsf1.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace Ex2022::UDSF1 {

namespace dsf1_cpp {

// These two numbers are keys for LimitPodatkowy, not amounts. The first selects the yearly cap on
// health contributions, the second the income up to which no DSF-1 is due; both are read for 2022.
constexpr int kLimitZdrowotne = 69;
constexpr int kLimitDaniny = 65;

// Climbs from a box to the declaration it belongs to. The result may be null, so callers test it
// before reading a sibling box.
TDSF1* Forma(const TFormNode* n) {
    return n->GetContextClass<TDSF1>();
}
// An absent question counts as not answered with yes, so the boxes depending on it stay open for
// typing.
bool Tak(UPITClasses::TPoleLogiczneTakNie* p) {
    return p && p->Tak && p->Tak->GetValue();
}
TZestawFormularzy* Zestaw(const TFormNode* n) {
    TZestawFormularzy* z = n->GetContextClass<TZestawFormularzy>();
    if (z) z->Count(); // a form added or removed recalculates the reader
    return z;
}
// The person's scale-rate return: the PIT-37, else the PIT-36.
TPITSkala* Skala(TDSF1* f) {
    // The PIT-37 wins when the person has both. If the form found is not a TPITSkala the cast
    // gives null, and callers then treat it as no scale-rate return at all.
    TZestawFormularzy* z = Zestaw(f);
    if (!z) return nullptr;
    TFormularzKogoData* r = z->GetPIT37(f->GetKogoDane());
    if (!r) r = z->GetPIT36(f->GetKogoDane());
    return dynamic_cast<TPITSkala*>(r);
}

// A part taken from another return on "Tak"; on "Nie" the user types it.
class TCzescZInnychZeznan : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Template for the parts that can be fetched: the derived class supplies the question and the
    // source, while this method decides who owns the value. There are three outcomes: without a
    // yes the box is open and its value untouched; with a yes but no source return it is open and
    // cleared of computed values; with a source it is a result field.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TDSF1* f = Forma(this);
        if (!f) return;
        if (!Tak(Pytanie(f))) {
            SetIsResultField(false);
            return;
        }
        // Kept apart from the amount because a return may exist while its box is empty. In that
        // case the flag is true and v has no value, so the box is still a computed one and a typed
        // amount does not survive.
        bool jestZrodlo = false;
        const std::optional<Currency> v = Zrodlo(f, jestZrodlo);
        if (!jestZrodlo) {
            // a typed value stays
            if (GetLastUpdateBy() != lubExternal) SetEmpty(true);
            // With no return to read from, the user must be able to enter the amount even though
            // the answer was yes.
            SetIsResultField(false);
            return;
        }
        // From here the amount belongs to the program, so the box is marked as a result before it
        // is filled.
        SetIsResultField(true);
        UstawLubOproznij(this, v);
    }

protected:
    // Picks the yes/no box that governs this part; null is allowed and counts as no.
    virtual UPITClasses::TPoleLogiczneTakNie* Pytanie(TDSF1* f) const = 0;
    // Implementations set pJest to true as soon as the source return is found, and leave it alone
    // otherwise, since the caller passes it in as false. An empty result with pJest true means
    // that the return is there but gives no amount.
    virtual std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const = 0;
};

// Binds the income parts to the income question, so one answer switches all three fetched incomes
// together. The PIT-CFC part does not derive from this class and is not fetched.
class TDochodowa : public TCzescZInnychZeznan {
public:
    using TCzescZInnychZeznan::TCzescZInnychZeznan;

protected:
    UPITClasses::TPoleLogiczneTakNie* Pytanie(TDSF1* f) const override { return f->ppLacznDochod; }
};
// Binds the social insurance parts to the contributions question, which is independent of the
// income one: incomes may be fetched while contributions are typed, or the reverse.
class TSkladkowa : public TCzescZInnychZeznan {
public:
    using TCzescZInnychZeznan::TCzescZInnychZeznan;

protected:
    UPITClasses::TPoleLogiczneTakNie* Pytanie(TDSF1* f) const override { return f->ppSkladNaUbezp; }
};

} // namespace dsf1_cpp

using namespace dsf1_cpp;

// The declaration carries the year 2023, while the limits in this code are looked up for 2022.
// Moving the form to another year means changing the value set, the value checked and the years
// passed to LimitPodatkowy together.
class TDSF1_Rok : public UPITClasses::TRok_NowaAnaliza {
public:
    using UPITClasses::TRok_NowaAnaliza::TRok_NowaAnaliza;
    // Written on every calculation, so the year does not depend on what the user entered.
    void DoCalculate() override { SetValue(int32_t(2023)); }
    void DoCheckErrors() override {
        UPITClasses::TRok_NowaAnaliza::DoCheckErrors();
        if (!GetEmpty() && GetValue() != 2023)
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "W poz. %s należy podać rok kalendarzowy zgodny z przypisem 2 - popraw dane.")),
                   {NumerPola()});
    }

protected:
    // The flag is cleared after the base call so that the base cannot set it again. The base
    // class's wrong-year message gives way to the one in DoCheckErrors, which refers to the
    // calendar year.
    void InitializeChilds() override {
        UPITClasses::TRok_NowaAnaliza::InitializeChilds();
        FKomunikatNiepoprawnyRokPodatkowyActive = false;
    }
};

// Has no logic of its own; the separate type gives the question its own class, and TDochodowa
// reads the answer.
class TDSF1_ppLacznDochod : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
};
// Scale-rate income. The PIT-37 or PIT-36 comes first, and the PIT-40A/11A is consulted only when
// neither is found, so income from the two sources is not added together here.
class TDSF1_ppLacznDochodSkala : public TDochodowa {
public:
    using TDochodowa::TDochodowa;

protected:
    std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const override {
        if (TPITSkala* r = Skala(f)) {
            pJest = true;
            // A return may cover both spouses, so only the column of the person filing this
            // declaration is taken. With no such column the source still counts as found, but
            // without an amount.
            auto* o =
                r->RazemDochodyMalzonkow ? r->RazemDochodyMalzonkow->DochodyOsoby(f->GetKogoDane()) : nullptr;
            return o ? KwotaNiePustego(o->PIT36PIT37_RazemDochod) : std::nullopt;
        }
        TZestawFormularzy* z = Zestaw(f);
        if (TFormularzKogoData* p = z ? z->GetPIT40A11A(f->GetKogoDane()) : nullptr) {
            pJest = true;
            // The box is looked up by its class name as text, so the compiler will not notice if
            // that class is renamed.
            return KwotaNiePustego(UPIT38::KwotaKlasy(p, QStringLiteral("TPrzychodEmerytKraj")));
        }
        return std::nullopt;
    }
};
// Takes two incomes from the person's PIT-38: the total income box and the income from virtual
// currencies. Other PIT-38 boxes do not enter the levy here.
class TDSF1_ppLacznDochodPapiery : public TDochodowa {
public:
    using TDochodowa::TDochodowa;

protected:
    std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const override {
        TZestawFormularzy* z = Zestaw(f);
        auto* p = dynamic_cast<UPIT38::TPIT38*>(z ? z->GetPIT38(f->GetKogoDane()) : nullptr);
        if (!p) return std::nullopt;
        pJest = true;
        return SumaWlaczonychNiePustych({p->RazemDochod, p->DochodWalutWirtual});
    }
};
// Adds the two PIT-36L incomes, both found by class name. A PIT-36L without amounts still counts
// as a source and makes the box computed.
class TDSF1_ppLacznDochodLiniowka : public TDochodowa {
public:
    using TDochodowa::TDochodowa;

protected:
    std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const override {
        TZestawFormularzy* z = Zestaw(f);
        TFormularzKogoData* p = z ? z->GetPIT36L(f->GetKogoDane()) : nullptr;
        if (!p) return std::nullopt;
        pJest = true;
        return SumaWlaczonychNiePustych({UPIT38::KwotaKlasy(p, QStringLiteral("TPIT36L_DochodDG")),
                                         UPIT38::KwotaKlasy(p, QStringLiteral("TPIT36L_DochodDSPR"))});
    }
};
// The user fills this part even when the income question is answered yes, because the PIT-CFC has
// its own filing deadline. The class only adds a reminder and does not calculate.
class TDSF1_ppLacznDochodZagrJednKontr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TDSF1* f = Forma(this);
        TZestawFormularzy* z = Zestaw(this);
        // The reminder needs a full check, an empty box and a yes to the income question. Once an
        // amount is typed, even zero, the box is no longer empty and the reminder goes away.
        if (!f || !z || !GlobalSettings()->CheckAllErrors() || !GetEmpty() || !Tak(f->ppLacznDochod)) return;
        for (int i = 0; i < z->FormCount(); ++i)
            if (TFormularzKogoData* p = z->FormAt(i);
                JestKlasy(p, QStringLiteral("TPITCFC")) && p->GetKogoDane() == f->GetKogoDane()) {
                AddErr(
                    errMid,
                    Komunikat(QStringLiteral(
                        "Poz. %s podatnik wypełnia samodzielnie na podstawie przypisu 2 (tj. nie oblicza jej "
                        "program na podstawie załączonego PIT-CFC na tym rozliczeniu) ze względu na "
                        "wymieniony w tym przypisie termin składania.")),
                    {NumerPola()});
                // One PIT-CFC of this person is enough; leaving here keeps several of them from
                // repeating the message.
                return;
            }
    }
};
// Sums the fetched or typed parts, whichever each box holds at the moment, so the total does not
// depend on how the income question was answered.
class TDSF1_LacznDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TDSF1* f = Forma(this))
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({f->ppLacznDochodSkala, f->ppLacznDochodPapiery,
                                                f->ppLacznDochodLiniowka, f->ppLacznDochodZagrJednKontr}));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // An empty total is not compared with the limit, so a declaration not yet filled in does
        // not raise the message.
        if (!GlobalSettings()->CheckAllErrors() || GetEmpty()) return;
        const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitDaniny, 2022);
        // Equality is included: income exactly at the limit gives no duty to file, and only an
        // amount above it passes without the message.
        if (GetValue() <= limit)
            AddErr(
                errHigh,
                Komunikat(QStringLiteral("Obowiązek składania DSF-1 nie dotyczy osób fizycznych, dla których "
                                         "kwota w poz. %s jest mniejsza lub równa %m zł.")),
                {NumerPola(), limit.ToDouble()});
    }
};

// The answer steers the two social insurance parts through TSkladkowa, and the health part, which
// reads it directly.
class TDSF1_ppSkladNaUbezpArt26Ust1Pkt2i2aIArt30cUst2Pkt2 : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
};
// Looks for its source in the same order as the scale-rate income, so that income and
// contributions come from the same return.
class TDSF1_ppSkladNaUbezpSpoleczArt26Ust1Pkt2i2aSkala : public TSkladkowa {
public:
    using TSkladkowa::TSkladkowa;

protected:
    std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const override {
        if (TPITSkala* r = Skala(f)) {
            pJest = true;
            auto* o = r->OdliczeniaOdDochoduStratMalzonkow
                          ? r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(f->GetKogoDane())
                          : nullptr;
            // A missing column or a missing contributions group gives no amount, yet pJest is
            // already true, so the box stays a computed one.
            if (!o || !o->PIT36PIT37_SkladkaZUS) return std::nullopt;
            return KwotaNiePustego(o->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS);
        }
        TZestawFormularzy* z = Zestaw(f);
        if (z && z->GetPIT40A11A(f->GetKogoDane())) {
            pJest = true;
            // A PIT-40A/11A counts as a source with a contribution of zero. Returning a value
            // instead of nullopt lets the box show zero rather than be emptied.
            return Currency();
        }
        return std::nullopt;
    }
};
// Reads the social contributions from the same PIT-36L that supplies the flat-rate income. Without
// that return the part is left to the user.
class TDSF1_ppSkladNaUbezpSpoleczArt26Ust1Pkt2i2aLiniowka : public TSkladkowa {
public:
    using TSkladkowa::TSkladkowa;

protected:
    std::optional<Currency> Zrodlo(TDSF1* f, bool& pJest) const override {
        TZestawFormularzy* z = Zestaw(f);
        TFormularzKogoData* p = z ? z->GetPIT36L(f->GetKogoDane()) : nullptr;
        if (!p) return std::nullopt;
        pJest = true;
        return KwotaNiePustego(UPIT38::KwotaKlasy(p, QStringLiteral("TPIT36L_pp1SkladkiZUS")));
    }
};
// Does not use the shared template because the fetched amount must be capped. It has a single
// source, the PIT-36L, and is a result field only when the answer is yes and that return exists.
class TDSF1_ppSkladNaUbezpZdrowotArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TDSF1* f = Forma(this);
        if (!f) return;
        const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitZdrowotne, 2022);
        // The same limit as text, used to fill the messages; comparisons use the Currency value.
        const QString limitTekst = GlobalSettings()->LimitPodatkowyAsText(kLimitZdrowotne, 2022);
        TZestawFormularzy* z = Zestaw(f);
        TFormularzKogoData* p = Tak(f->ppSkladNaUbezp) && z ? z->GetPIT36L(f->GetKogoDane()) : nullptr;
        if (!p) {
            SetIsResultField(false);
        } else {
            SetIsResultField(true);
            const std::optional<Currency> h = KwotaNiePustego(
                UPIT38::KwotaKlasy(p, QStringLiteral("TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2")));
            // Only an amount strictly above the cap is cut and reported. With a cap of 100, used
            // here just as an example, 130 becomes 100 with an information message, while 100
            // itself passes unchanged and silently.
            if (h && *h > limit) {
                SetValue(limit);
                TUserMsg m = Komunikat(
                    TUserMsgWeight::Info, false,
                    QStringLiteral(
                        "Skorygowano kwotę w poz. %s do wysokości limitu %s zł - łączna wysokość składek na "
                        "ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy, zaliczonych "
                        "do "
                        "kosztów uzyskania przychodów lub odliczonych od dochodu nie może przekroczyć w roku "
                        "podatkowym %s zł."));
                AddErr(m, {NumerPola(), limitTekst, limitTekst});
            } else {
                UstawLubOproznij(this, h);
            }
        }
        // Meant for typed amounts, which are reported but not changed. An amount fetched above has
        // already been cut to the cap, so it does not trigger this second message.
        if (!GetEmpty() && GetValue() > limit) {
            TUserMsg m = Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral(
                    "Łączna wysokość składek na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 "
                    "pkt 2 "
                    "ustawy, zaliczonych do kosztów uzyskania przychodów lub odliczonych od dochodu nie może "
                    "przekroczyć w roku podatkowym %s zł."));
            AddErr(m, {limitTekst});
        }
    }
};
// Total of the two social insurance parts and the health part. It is the parent of those boxes and
// the second of the two deductions taken from income.
class TDSF1_SkladNaUbezpArt26Ust1Pkt2i2aIArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TDSF1* f = Forma(this))
            UstawLubOproznij(
                this, SumaWlaczonychNiePustych({f->ppSkladSkala, f->ppSkladLiniowka, f->ppSkladZdrowot}));
    }
};

// Typed by the user and not computed here; it is the other deduction used by the income after
// deductions.
class TDSF1_KwotArt30fUst5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Subtracts both deductions from total income and stops at zero, because the box may not be
// negative. Income of 1,200,000 with deductions of 50,000 gives 1,150,000; with deductions of
// 1,300,000 it gives zero. A value is set even when the inputs are empty.
class TDSF1_DochodPoPomniejszen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TDSF1* f = Forma(this);
        if (!f) return;
        const Currency pomn = WartoscNiePustego(f->KwotArt30fUst5) + WartoscNiePustego(f->SkladNaUbezp);
        SetValue(pomn > WartoscNiePustego(f->LacznDochod) ? Currency()
                                                          : WartoscNiePustego(f->LacznDochod) - pomn);
    }
};
// Only the part of the income above one million is charged. An income after deductions of
// 1,150,000 gives a base of 150,000, while exactly 1,000,000 or less gives zero. The excess is
// rounded to whole zlotys before the rate is applied.
class TDSF1_PodstObliczDaninSolidarn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TDSF1* f = Forma(this);
        if (!f) return;
        const Currency prog = Currency::FromDouble(1000000);
        const Currency d = WartoscNiePustego(f->DochodPoPomniejszen);
        SetValue(d >= prog ? DoZlotych(d - prog) : Currency());
    }
};
// The levy is 4 percent of the base: a base of 150,000 gives 6,000. The raw amount is multiplied
// before it is divided, so no precision is lost ahead of the final rounding to grosze.
class TDSF1_DaninaSolidarnosciow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TDSF1* f = Forma(this))
            SetValue(
                DoGroszy(Currency::FromRaw(WartoscNiePustego(f->PodstObliczDaninSolidarn).Raw * 4 / 100)));
    }
};
// Typed by the user in zlotys already; no currency conversion takes place here. It only reduces
// the amount due.
class TDSF1_PodatZaplacZaGranic : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Takes the foreign tax off the levy and rounds the rest to whole zlotys. A levy of 6,000 with
// foreign tax of 1,234.56 leaves 4,765.44 and gives 4,765. Foreign tax above the levy gives zero,
// not a refund.
class TDSF1_NaleznDaninSolidarnDoZaplat : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TDSF1* f = Forma(this);
        if (!f) return;
        const Currency d = WartoscNiePustego(f->DaninaSolidarnosciow),
                       z = WartoscNiePustego(f->PodatZaplacZaGranic);
        SetValue(z <= d ? DoZlotych(d - z) : Currency());
    }
};
class TDSF1_PodpisSklad : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // Here it is the filled box that raises a message; an empty signature passes.
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};

// The options of the correction kind are separate types because AddEnum creates each one from its
// class; the type is what tells them apart.
class TKorektaDeklArt81OrdPod : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TKorektaDeklArt81bPar1aOrdPod : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// The checks are those of the return's correction kind; only the options name a declaration.
class TDSF1_RodzajKorekty : public UPITClasses::TRodzajKorekty {
public:
    using UPITClasses::TRodzajKorekty::TRodzajKorekty;

protected:
    // Calls the TPFEnum version and deliberately skips the direct base, whose own options would
    // otherwise be built as well. The list then holds just the two declaration options added here.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        SetCaption(QStringLiteral("Rodzaj korekty"));
        AddEnum<TKorektaDeklArt81OrdPod>()->SetCaption(
            QStringLiteral("korekta deklaracji, o której mowa w art. 81 Ordynacji podatkowej"));
        AddEnum<TKorektaDeklArt81bPar1aOrdPod>()->SetCaption(
            QStringLiteral("korekta deklaracji, o której mowa w art. 81b § 1a Ordynacji podatkowej"));
    }
};
class TDSF1_CelZlozenia : public UPITClasses::TCelZlozeniaFormularza {
public:
    using UPITClasses::TCelZlozeniaFormularza::TCelZlozeniaFormularza;
    void DoCalculate() override {
        UPITClasses::TCelZlozeniaFormularza::DoCalculate();
        TDSF1* f = Forma(this);
        const bool ordzu = f && f->LiczbaORDZU() > 0;
        // An attached ORD-ZU explains a correction, so the purpose is switched to correction on
        // each calculation while one is attached. This comes before the empty test, which then
        // sees the purpose just set.
        if (ordzu) KorektaZeznania->SetValue(true);
        if (GetEmpty()) {
            TUserMsg m =
                Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano celu złożenia formularza."));
            AddErr(m);
        } else if (!KorektaZeznania->GetValue() && ZlozenieZeznania->GetValue() && ordzu) {
            TUserMsg m = Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral("Załączono ORD-ZU, a nie określono korekty jako celu złożenia formularza."));
            AddErr(m);
        }
    }
};

// ---------------------------------------------------------------- the form

int TDSF1::LiczbaORDZU() {
    // The filing purpose asks for this number while it calculates, so the count is taken with the
    // call that does not start a calculation. It gives zero as long as the list has not been
    // created.
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}

void TDSF1::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    // Uses the PIT-38 helper for the annexes, handing it the ORD-ZU and USPW lists of this form.
    // It runs after the base class has done its own part.
    UPIT38::OdtworzZalaczniki(this, nullptr, ORDZUy, USPWy);
}

// Builds the boxes and stores the pointers through which they read each other. A box used as a
// parent must exist before its parts: LacznDochod and SkladNaUbezp are created first and then
// passed to CreateObj as owners. A box that others read has to be assigned to its member, or they
// would see null; those created without an assignment are not read by the calculations here.
void TDSF1::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("DSF-1"));
    // The identification data are tied to the same person whose returns the boxes look up with
    // GetKogoDane.
    auto* dane = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    dane->NrIdent->SetNIPEnabled(true);
    dane->NrIdent->SetPESELEnabled(true);
    CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    Rok = CreateObj<TDSF1_Rok>(this, QStringLiteral("Rok"));
    CreateObj<UPITClasses::TUrzadSkarbowy>(this, QStringLiteral("Urząd skarbowy"));

    LacznDochod = CreateObj<TDSF1_LacznDochod>(this, QStringLiteral("Łączne dochody"));
    // The wording names the first and last box the program fills, and the PIT-CFC part lies
    // outside that range. Keep the text in step if another part becomes computed or the order
    // changes.
    ppLacznDochod = CreateObj<TDSF1_ppLacznDochod>(
        LacznDochod,
        QStringLiteral(
            "Czy program ma obliczyć wartości w podpolach od DSF1.DSF1_LacznDochod.DSF1_ppLacznDochodSkala "
            "do DSF1.DSF1_LacznDochod.DSF1_ppLacznDochodLiniowka (na podstawie utworzonych formularzy w "
            "tym rozliczeniu)?"));
    ppLacznDochodSkala = CreateObj<TDSF1_ppLacznDochodSkala>(
        LacznDochod,
        QStringLiteral(
            "Dochody wykazane w:\r\n- zeznaniu PIT-36/PIT-37, tj. dochody podlegające opodatkowaniu na "
            "zasadach określonych w art. 27 ust. 1, 9 i 9a ustawy,\r\n- rocznym obliczeniu podatku "
            "PIT-40A, uwzględniane tylko jeżeli podatek wynikający z tego rozliczenia jest podatkiem "
            "należnym, o którym mowa w art. 34 ust. 9 ustawy"));
    ppLacznDochodPapiery = CreateObj<TDSF1_ppLacznDochodPapiery>(
        LacznDochod,
        QStringLiteral("Dochody wykazane w zeznaniu PIT-38, tj. dochody podlegające opodatkowaniu na "
                       "zasadach określonych w art. 30b ustawy"));
    ppLacznDochodLiniowka = CreateObj<TDSF1_ppLacznDochodLiniowka>(
        LacznDochod,
        QStringLiteral("Dochody wykazane w zeznaniu PIT-36L, tj. dochody podlegające opodatkowaniu "
                       "na zasadach określonych w art. 30c ustawy"));
    // Created under the same total as the fetched parts, so a typed PIT-CFC income is added to
    // them.
    ppLacznDochodZagrJednKontr = CreateObj<TDSF1_ppLacznDochodZagrJednKontr>(
        LacznDochod,
        QStringLiteral("Dochody wykazane w zeznaniu PIT-CFC, tj. dochody podlegające opodatkowaniu "
                       "na zasadach określonych w art. 30f ustawy"));

    SkladNaUbezp = CreateObj<TDSF1_SkladNaUbezpArt26Ust1Pkt2i2aIArt30cUst2Pkt2>(
        this, QStringLiteral("Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a "
                             "ustawy"));
    ppSkladNaUbezp = CreateObj<TDSF1_ppSkladNaUbezpArt26Ust1Pkt2i2aIArt30cUst2Pkt2>(
        SkladNaUbezp,
        QStringLiteral(
            "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy "
            "podlegające odliczeniu od dochodów wykazanych w zeznaniu PIT-36/PIT-37 lub rocznym "
            "obliczeniu podatku PIT-40A"));
    ppSkladSkala = CreateObj<TDSF1_ppSkladNaUbezpSpoleczArt26Ust1Pkt2i2aSkala>(
        SkladNaUbezp,
        QStringLiteral(
            "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy "
            "podlegające odliczeniu od dochodów wykazanych w zeznaniu PIT-36L"));
    ppSkladLiniowka = CreateObj<TDSF1_ppSkladNaUbezpSpoleczArt26Ust1Pkt2i2aLiniowka>(
        SkladNaUbezp,
        QStringLiteral(
            "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy"));
    ppSkladZdrowot = CreateObj<TDSF1_ppSkladNaUbezpZdrowotArt30cUst2Pkt2>(
        SkladNaUbezp,
        QStringLiteral("Składki na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy"));

    KwotArt30fUst5 = CreateObj<TDSF1_KwotArt30fUst5>(
        this, QStringLiteral("Kwoty, o których mowa w art. 30f ust. 5 ustawy"));
    DochodPoPomniejszen =
        CreateObj<TDSF1_DochodPoPomniejszen>(this, QStringLiteral("Dochody po pomniejszeniach"));
    PodstObliczDaninSolidarn = CreateObj<TDSF1_PodstObliczDaninSolidarn>(
        this, QStringLiteral("Podstawa obliczenia daniny solidarnościowej"));
    DaninaSolidarnosciow =
        CreateObj<TDSF1_DaninaSolidarnosciow>(this, QStringLiteral("Danina solidarnościowa"));
    PodatZaplacZaGranic = CreateObj<TDSF1_PodatZaplacZaGranic>(
        this, QStringLiteral("Podatek zapłacony za granicą (przeliczony na złote)"));
    NaleznDaninSolidarnDoZaplat = CreateObj<TDSF1_NaleznDaninSolidarnDoZaplat>(
        this, QStringLiteral("Należna danina solidarnościowa – DO ZAPŁATY"));
    CreateObj<TDSF1_PodpisSklad>(this, QStringLiteral("Podpis składającego"));
    CreateObj<TPFTekst>(this,
                        QStringLiteral("Imię i nazwisko oraz podpis osoby reprezentującej składającego"));
    // The annex lists are created before the filing purpose, which looks at the number of ORD-ZU
    // forms when it calculates.
    ORDZUy = CreateObj<TORDZUy>(this);
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    RodzajKorekty = CreateObj<TDSF1_RodzajKorekty>(this);
    CelZlozenia = CreateObj<TDSF1_CelZlozenia>(this, QStringLiteral("Cel złożenia"));
    CreateObj<UPITClasses::TIdDaneDoStopk>(this);
}

} // namespace Ex2022::UDSF1
