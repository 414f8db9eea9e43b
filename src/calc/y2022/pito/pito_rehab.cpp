/*
 * Works out what a person deducts for rehabilitation on a PIT/O, from the expense boxes up to the
 * annex row. Expenses in TPITO_pp1Rehabilitacyjne feed deduction boxes, one for each month of
 * medicines and one for each kind with a limit. The entry adds these to the expenses that have no
 * deduction box, and TPITO_Rehabilitacyjne passes the sum through the remaining-income rule.
 * Amounts are worked out on annex no. 1 only, but the limits are checked against the person's
 * deductions on all annexes of the form set. Each calculation first asks CzyWykonacObliczenia
 * whether to run.
 */
#include "calc/y2022/pito/pito_rehab.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

#include <optional>

namespace pito_rehab_cpp {

using namespace Ex2022::PITOClasses;

// The year handed to every LimitPodatkowy lookup here, for the amount and for its text form alike,
// so that the cut and the message quote the same limit.
constexpr int kRokRehab = 2022;

// Gives the person in the genitive, ready to be set into a Polish caption. A null node, or one
// outside any TFormulKogoData, falls to the spouse's word, so callers have to pass a node that
// really lies under the person's group.
QString SlowoRehab(const TFormNode* p) {
    auto* g = p ? p->GetContextClass<TFormulKogoData>() : nullptr;
    return g && g->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// A typed box of the entry: its check asks the switch about boxes that must stay empty.
using TWydatekRehab = TWpisPITO;

// Finds the entry that a box belongs to. The result can be null and the callers test it, but p
// itself is dereferenced and must not be.
TPITO_pp1Rehabilitacyjne* Wpis(const TFormNode* p) {
    return p->GetContextClass<TPITO_pp1Rehabilitacyjne>();
}

// The medicine deduction of one month.
class TLekiDoOdliczenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Month number counted from 1, while the expense array counts from 0.
    virtual int Miesiac() const = 0;
    void DoCalculate() override {
        TPITO* o = PITOPola(this);
        // The question comes before the base calculation, so a refused run leaves the box exactly
        // as it was. A box outside any annex still gets its base calculation and stops further
        // down.
        if (o && !o->CzyWykonacObliczenia(this)) return;
        TKwota2Nieujemna::DoCalculate();
        TPITO_pp1Rehabilitacyjne* w = Wpis(this);
        // On annexes other than no. 1 the box keeps whatever the base calculation left in it.
        if (!o || !w || o->NumerZalacznika() != 1) return;
        const int m = Miesiac();
        // The box passes itself as the target, next to the month's expense, the switch against
        // automatic calculation and limit number 12. For March, m is 3 and the expense is
        // PITO_ppLeki[2]. The flag in the middle is true only while all errors are being checked
        // and GlobalSettings()->Calculation() is off.
        ObliczLekiDoOdliczenia(w->PITO_ppLeki[m - 1], this, w->PITO_ppRehabNieObliczajAutomatem,
                               o->MainForm(), m, GetIsCheckAllErrors() && !GlobalSettings()->Calculation(),
                               GetContextClass<TZestawFormularzy>(), GetKogoDane(),
                               GlobalSettings()->LimitPodatkowy(12, kRokRehab));
    }
};

// The deductible amount of a yearly-limited item, with the total check over all the person's annexes.
class TDoOdliczeniaZLimitem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    // The expense box in the given entry that this deduction is worked out from; messages are
    // attached to it as well, so it must not be null.
    virtual TKwota2Nieujemna* Wydatek(TPITO_pp1Rehabilitacyjne* w) const = 0;
    // The number under which the limit is looked up, not an amount in zlotys.
    virtual int Limit() const = 0;
    // Names the kind of expense inside both messages. It follows the word "dotyczące", so it has
    // to be in the genitive.
    virtual QString Dotyczy() const = 0;
    // Runs in two steps: annex no. 1 first sets its own deduction to the expense cut at the limit,
    // then every annex compares the person's total with that same limit. The order matters,
    // because the total reads this box too and would otherwise add a stale amount.
    void DoCalculate() override {
        TPITO* o = PITOPola(this);
        if (o && !o->CzyWykonacObliczenia(this)) return;
        TKwota2Nieujemna::DoCalculate();
        TPITO_pp1Rehabilitacyjne* w = Wpis(this);
        if (!o || !w) return;
        // The expense comes from this box's own entry, while the total below is collected from all
        // entries of the person.
        TKwota2Nieujemna* x = Wydatek(w);
        const Currency y = GlobalSettings()->LimitPodatkowy(Limit(), kRokRehab);
        const QString limit = GlobalSettings()->LimitPodatkowyAsText(Limit(), kRokRehab);
        const TKogoDane kto = GetKogoDane();
        if (o->NumerZalacznika() == 1) {
            // No expense on annex no. 1 empties the deduction and also ends the method, so the
            // total is not checked from here. Other annexes go on to the total even when their
            // expense is blank.
            if (!NiePuste(x)) {
                SetEmpty(true);
                return;
            }
            // The limit itself is still allowed. If the limit were 1000, an expense of 1000 would
            // pass whole and without a message, while 1400 would give a deduction of 1000 and a
            // note on the expense box.
            if (x->GetValue() <= y)
                SetValue(x->GetValue());
            else {
                SetValue(y);
                // The arguments follow the order of the %s marks: first the person, then the
                // limit. The message for the total below takes them the other way round.
                x->AddInfo(
                    Ex2022::Komunikat(QStringLiteral("Skorygowano odliczenia rehabilitacyjne %s dotyczące ") +
                                      Dotyczy() + QStringLiteral(" do limitu %s zł.")),
                    {kto == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka"), limit});
            }
        }
        // The limit binds the person once, over every annex of every return.
        Currency suma;
        // Without a form set the loop does not start, the sum stays zero and no excess is
        // reported.
        TZestawFormularzy* z = GetContextClass<TZestawFormularzy>();
        for (int i = 0; z && i < z->FormCount(); ++i) {
            // A form without PIT/O annexes may give no list, and the inner loop then skips it.
            TFormulDataList* lista = ListaZalacznikowPITO(z->FormAt(i));
            for (int j = 0; lista && j < lista->Count(); ++j) {
                auto* a = dynamic_cast<TPITO*>(lista->GetItem(j));
                // Takes the group of the same person on the other annex, so the spouses'
                // deductions are never added together.
                TOdliczeniaOdDochodu* g = a ? a->OdliczeniaOdDochoduOsoby(kto) : nullptr;
                auto* r = g ? dynamic_cast<TPITO_Rehabilitacyjne*>(g->PITO_Rehabilitacyjne) : nullptr;
                // An annex without this person's group, or without a rehabilitation row in it,
                // adds nothing.
                if (!r) continue;
                // Adds the deductions and not the expenses, since an expense above the limit has
                // already been cut on annex no. 1.
                TKwota2Nieujemna* d = Odpowiednik(r->PITO_pp1Rehabilitacyjne);
                if (NiePuste(d)) suma += d->GetValue();
            }
        }
        // Only a sum strictly above the limit is an error. With a limit of 1000, deductions of
        // 1000 and 300 on two annexes make 1300 and are reported, while 600 and 400 pass. The
        // error lands on the expense box of the annex being calculated.
        if (y < suma)
            x->AddErr(errMid,
                      Ex2022::Komunikat(
                          QStringLiteral("Odliczenia rehabilitacyjne dotyczące ") + Dotyczy() +
                          QStringLiteral(" przekraczają %s zł - z wprowadzonych danych wynika, że łącznie "
                                         "na wszystkich PIT/O %s chce odliczyć więcej niż limit.")),
                      {limit, kto == kdPod ? QStringLiteral("podatnik") : QStringLiteral("małżonek")});
    }
    // The deduction box of the same kind in any given entry, used to gather the total across
    // annexes. It must name the kind that Wydatek names, or the limit would be compared with the
    // sum of another expense.
    virtual TKwota2Nieujemna* Odpowiednik(TPITO_pp1Rehabilitacyjne* w) const = 0;
};

// The twelve monthly expense boxes differ only in class and take all behaviour from TWpisPITO.
// Which month a box stands for is settled by the array slot it is created in.
class TPITO_ppLeki01 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki02 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki03 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki04 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki05 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki06 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki07 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki08 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki09 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki10 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki11 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_ppLeki12 : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
// The twelve monthly deductions share one calculation and supply only their month. That number has
// to agree with the slot the class is created in, or a deduction would be worked out from another
// month's expense.
class TPITO_ppLeki01DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;
    void SetValue(Currency v) override { TLekiDoOdliczenia::SetValue(v); }
    void SetEmpty(bool v) override { TLekiDoOdliczenia::SetEmpty(v); }

protected:
    // Month 1 reads PITO_ppLeki[0].
    int Miesiac() const override { return 1; }
};
class TPITO_ppLeki02DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 2; }
};
class TPITO_ppLeki03DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 3; }
};
class TPITO_ppLeki04DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 4; }
};
class TPITO_ppLeki05DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 5; }
};
class TPITO_ppLeki06DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 6; }
};
class TPITO_ppLeki07DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 7; }
};
class TPITO_ppLeki08DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 8; }
};
class TPITO_ppLeki09DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 9; }
};
class TPITO_ppLeki10DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 10; }
};
class TPITO_ppLeki11DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    int Miesiac() const override { return 11; }
};
class TPITO_ppLeki12DoOdliczenia : public TLekiDoOdliczenia {
public:
    using TLekiDoOdliczenia::TLekiDoOdliczenia;

protected:
    // The highest month allowed: it reads slot 11, the last one that is filled.
    int Miesiac() const override { return 12; }
};
// Expense for the assistance dog; its cut at the limit is done by
// TPITO_PiesAsystujacyDoOdliczenia, not here.
class TPITO_PiesAsystujacy : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_SamochodOsobowy : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_Przewodnik : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
// Has no deduction box beside it: the entry adds this expense to its sum as typed, with no cut at
// a limit.
class TPITO_OdliczeniaRehabilitacyjneBezLimitu : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
class TPITO_PieluchomajtkiPodklady : public TWydatekRehab {
public:
    using TWydatekRehab::TWydatekRehab;
};
// This and the next three classes only bind an expense box to its deduction box, a limit number
// and a wording. The cut and the check of the total are inherited.
class TPITO_PiesAsystujacyDoOdliczenia : public TDoOdliczeniaZLimitem {
public:
    using TDoOdliczeniaZLimitem::TDoOdliczeniaZLimitem;

protected:
    TKwota2Nieujemna* Wydatek(TPITO_pp1Rehabilitacyjne* w) const override { return w->PITO_PiesAsystujacy; }
    TKwota2Nieujemna* Odpowiednik(TPITO_pp1Rehabilitacyjne* w) const override {
        return w->PITO_PiesAsystujacyDoOdliczenia;
    }
    int Limit() const override { return 14; }
    QString Dotyczy() const override { return QStringLiteral("psa asystującego"); }
};
class TPITO_SamochodOsobowyDoOdliczenia : public TDoOdliczeniaZLimitem {
public:
    using TDoOdliczeniaZLimitem::TDoOdliczeniaZLimitem;

protected:
    TKwota2Nieujemna* Wydatek(TPITO_pp1Rehabilitacyjne* w) const override { return w->PITO_SamochodOsobowy; }
    TKwota2Nieujemna* Odpowiednik(TPITO_pp1Rehabilitacyjne* w) const override {
        return w->PITO_SamochodOsobowyDoOdliczenia;
    }
    int Limit() const override { return 15; }
    QString Dotyczy() const override { return QStringLiteral("samochodu osobowego"); }
};
class TPITO_PrzewodnikDoOdliczenia : public TDoOdliczeniaZLimitem {
public:
    using TDoOdliczeniaZLimitem::TDoOdliczeniaZLimitem;

protected:
    TKwota2Nieujemna* Wydatek(TPITO_pp1Rehabilitacyjne* w) const override { return w->PITO_Przewodnik; }
    TKwota2Nieujemna* Odpowiednik(TPITO_pp1Rehabilitacyjne* w) const override {
        return w->PITO_PrzewodnikDoOdliczenia;
    }
    int Limit() const override { return 16; }
    QString Dotyczy() const override { return QStringLiteral("przewodnika"); }
};
// Takes its limit by number 13, apart from the 14 to 16 of the other three kinds.
class TPITO_PieluchomajtkiPodkladyDoOdliczenia : public TDoOdliczeniaZLimitem {
public:
    using TDoOdliczeniaZLimitem::TDoOdliczeniaZLimitem;

protected:
    TKwota2Nieujemna* Wydatek(TPITO_pp1Rehabilitacyjne* w) const override {
        return w->PITO_PieluchomajtkiPodklady;
    }
    TKwota2Nieujemna* Odpowiednik(TPITO_pp1Rehabilitacyjne* w) const override {
        return w->PITO_PieluchomajtkiPodkladyDoOdliczenia;
    }
    int Limit() const override { return 13; }
    QString Dotyczy() const override {
        return QStringLiteral(
            "wydatków na pieluchomajtki, pieluchy anatomiczne, chłonne majtki, podkłady, wkłady "
            "anatomiczne");
    }
};
// One switch for the whole entry: all twelve monthly medicine deductions hand this same box to
// their calculation, while the deductions with a yearly limit do not read it.
class TPITO_ppRehabNieObliczajAutomatem : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void SetValue(bool v) override { TPFLogiczne::SetValue(v); }
    void SetEmpty(bool v) override { TPFLogiczne::SetEmpty(v); }
};

} // namespace pito_rehab_cpp

namespace Ex2022::PITOClasses {

// Creates the single entry that holds all expense and deduction boxes. The row's own calculation
// reads it without a null test, so it has to exist before the first calculation.
void TPITO_Rehabilitacyjne::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITO_pp1Rehabilitacyjne = CreateObj<TPITO_pp1Rehabilitacyjne>(
        this, QStringLiteral("Wydatki ") + pito_rehab_cpp::SlowoRehab(Parent()) +
                  QStringLiteral(
                      " na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
                      "życiowych"));
}

// Carries the entry's sum into the row of annex no. 1, after the remaining-income rule has had its
// say. It needs the person's deduction group as direct parent and a main form; lacking either, the
// row keeps its base result.
void TPITO_Rehabilitacyjne::DoCalculate() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(Parent());
    if (!o || !g || !o->MainForm() || o->NumerZalacznika() != 1) return;
    // An empty entry is passed as no value and an entry of 0 as zero, so the rule can tell
    // "nothing entered" from a zero amount.
    const TWynikWiersza w = RegulaPozostalegoDochodu(
        g, 9,
        PITO_pp1Rehabilitacyjne->GetEmpty() ? std::nullopt
                                            : std::optional<Currency>(PITO_pp1Rehabilitacyjne->GetValue()));
    // A result without a value empties the row instead of writing 0 into it.
    if (w.Wartosc)
        SetValue(*w.Wartosc);
    else
        SetEmpty(true);
    // The message is given only when the rule reports a correction because of income; other kinds
    // of correction pass without one here.
    if (w.Korekta == TKorektaWiersza::Dochod)
        KomunikatSkorygowanoOdliczenieBezTekstu(w.SaWczesniejsze, PITO_pp1Rehabilitacyjne, o->MainForm(),
                                                g->PodatnikOnForm());
}

// Builds the boxes of one entry. Later code finds the months by array slot and the other kinds by
// named pointer, so each pointer must receive the box of its own kind.
void TPITO_pp1Rehabilitacyjne::InitializeChilds() {
    using namespace pito_rehab_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // The person's group is two levels up, above the row that owns this entry. The bracket opened
    // here is closed by the next piece of text, giving "Kwota (podatnika) wydana na ...".
    const QString k = QStringLiteral("Kwota (") + SlowoRehab(Parent() ? Parent()->Parent() : nullptr);
    // Starts by closing the person's bracket and ends by opening one for the month, so each
    // month's text has to bring its own closing bracket.
    const QString leki =
        QStringLiteral(") wydana na leki, o których mowa w ustawie z dnia 6 września 2001 r. - Prawo "
                       "farmaceutyczne (");
    // Slot 0 is January and slot 11 December. The monthly deductions index this array with the
    // month less one, so the order here must not change.
    PITO_ppLeki[0] = CreateObj<TPITO_ppLeki01>(this, k + leki + QStringLiteral("styczeń)"));
    PITO_ppLeki[1] = CreateObj<TPITO_ppLeki02>(this, k + leki + QStringLiteral("luty)"));
    PITO_ppLeki[2] = CreateObj<TPITO_ppLeki03>(this, k + leki + QStringLiteral("marzec)"));
    PITO_ppLeki[3] = CreateObj<TPITO_ppLeki04>(this, k + leki + QStringLiteral("kwiecień)"));
    PITO_ppLeki[4] = CreateObj<TPITO_ppLeki05>(this, k + leki + QStringLiteral("maj)"));
    PITO_ppLeki[5] = CreateObj<TPITO_ppLeki06>(this, k + leki + QStringLiteral("czerwiec)"));
    PITO_ppLeki[6] = CreateObj<TPITO_ppLeki07>(this, k + leki + QStringLiteral("lipiec)"));
    PITO_ppLeki[7] = CreateObj<TPITO_ppLeki08>(this, k + leki + QStringLiteral("sierpień)"));
    PITO_ppLeki[8] = CreateObj<TPITO_ppLeki09>(this, k + leki + QStringLiteral("wrzesień)"));
    PITO_ppLeki[9] = CreateObj<TPITO_ppLeki10>(this, k + leki + QStringLiteral("październik)"));
    PITO_ppLeki[10] = CreateObj<TPITO_ppLeki11>(this, k + leki + QStringLiteral("listopad)"));
    PITO_ppLeki[11] = CreateObj<TPITO_ppLeki12>(this, k + leki + QStringLiteral("grudzień)"));
    PITO_PiesAsystujacy = CreateObj<TPITO_PiesAsystujacy>(
        this,
        k + QStringLiteral(") wydana na utrzymanie psa asystującego, o którym mowa w ustawie o rehabilitacji "
                           "zawodowej"));
    PITO_SamochodOsobowy = CreateObj<TPITO_SamochodOsobowy>(
        this, k + QStringLiteral(
                      ") wydana na używanie samochodu osobowego, stanowiącego własność (współwłasność) osoby "
                      "niepełnosprawnej lub podatnika mającego na utrzymaniu osobę niepełnosprawną albo "
                      "dziecko niepełnosprawne, które nie ukończyło 16. roku życia"));
    PITO_Przewodnik = CreateObj<TPITO_Przewodnik>(
        this, k + QStringLiteral(
                      ") wydana na opłacenie przewodników osób niewidomych I lub II grupy inwalidztwa oraz "
                      "osób z niepełnosprawnością narządu ruchu zaliczonych do I grupy inwalidztwa"));
    const QString nl = QStringLiteral("\r\n");
    // One box for all kinds listed in its caption, so their expenses are entered as a single
    // amount. The caption puts each kind on a line of its own.
    PITO_OdliczeniaRehabilitacyjneBezLimitu = CreateObj<TPITO_OdliczeniaRehabilitacyjneBezLimitu>(
        this,
        k + QStringLiteral(") wydana na:") + nl +
            QStringLiteral(
                "- adaptację i wyposażenie mieszkań oraz budynków mieszkalnych stosownie do potrzeb "
                "wynikających z niepełnosprawności;") +
            nl +
            QStringLiteral(
                "- przystosowanie pojazdów mechanicznych do potrzeb wynikających z niepełnosprawności;") +
            nl +
            QStringLiteral(
                "- zakup, naprawę lub najem wyrobów medycznych wymienionych w wykazie wyrobów medycznych "
                "określonym w przepisach wydanych na podstawie art. 38 ust. 4 ustawy z dnia 12 maja 2011 r. "
                "o refundacji leków, środków spożywczych specjalnego przeznaczenia żywieniowego oraz wyrobów "
                "medycznych (Dz. U. z 2021 r. poz. 523, 1292, 1559 i 2054) oraz wyposażenia umożliwiającego "
                "ich używanie zgodnie z przewidzianym zastosowaniem, z wyjątkiem pieluchomajtek, pieluch "
                "anatomicznych, chłonnych majtek, podkładów i wkładów anatomicznych") +
            nl +
            QStringLiteral(
                "- zakup i naprawę indywidualnego sprzętu, urządzeń i narzędzi technicznych niezbędnych w "
                "rehabilitacji oraz ułatwiających wykonywanie czynności życiowych, stosownie do potrzeb "
                "wynikających z niepełnosprawności, z wyjątkiem sprzętu gospodarstwa domowego;") +
            nl +
            QStringLiteral(
                "- odpłatność za pobyt na leczeniu w zakładzie lecznictwa uzdrowiskowego, za pobyt w "
                "zakładzie rehabilitacji leczniczej, zakładach opiekuńczo-leczniczych i "
                "pielęgnacyjno-opiekuńczych oraz odpłatność za zabiegi rehabilitacyjne;") +
            nl +
            QStringLiteral(
                "- opiekę pielęgniarską w domu nad osobą niepełnosprawną w okresie przewlekłej choroby "
                "uniemożliwiającej poruszanie się oraz usługi opiekuńcze świadczone dla osób "
                "niepełnosprawnych zaliczonych do I grupy inwalidztwa;") +
            nl + QStringLiteral("- opłacenie tłumacza języka migowego;") + nl +
            QStringLiteral("- kolonie i obozy dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób "
                           "niepełnosprawnych, które nie ukończyły 25. roku życia;") +
            nl +
            QStringLiteral(
                "- odpłatny, konieczny przewóz na niezbędne zabiegi leczniczo-rehabilitacyjne osoby "
                "niepełnosprawnej – karetką transportu sanitarnego lub osoby niepełnosprawnej, zaliczonej "
                "do I lub II grupy inwalidztwa, oraz dzieci niepełnosprawnych do lat 16 – również innymi "
                "środkami transportu niż karetka transportu sanitarnego;") +
            nl +
            QStringLiteral(
                "- odpłatne przejazdy środkami transportu publicznego związane z pobytem: na turnusie "
                "rehabilitacyjnym, w zakładzie lecznictwa uzdrowiskowego, w zakładzie rehabilitacji "
                "leczniczej, zakładach opiekuńczo-leczniczych i pielęgnacyjno-opiekuńczych, na koloniach "
                "i obozach dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób niepełnosprawnych, "
                "które nie ukończyły 25. roku życia."));
    // Slots run as in the expense array, and the class in each slot carries the matching month:
    // slot 0 holds the class that returns 1. The sum of the entry walks this whole array, so no
    // slot may stay null.
    PITO_ppLekiDoOdliczenia[0] =
        CreateObj<TPITO_ppLeki01DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (styczeń)"));
    PITO_ppLekiDoOdliczenia[1] =
        CreateObj<TPITO_ppLeki02DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (luty)"));
    PITO_ppLekiDoOdliczenia[2] =
        CreateObj<TPITO_ppLeki03DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (marzec)"));
    PITO_ppLekiDoOdliczenia[3] =
        CreateObj<TPITO_ppLeki04DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (kwiecień)"));
    PITO_ppLekiDoOdliczenia[4] =
        CreateObj<TPITO_ppLeki05DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (maj)"));
    PITO_ppLekiDoOdliczenia[5] =
        CreateObj<TPITO_ppLeki06DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (czerwiec)"));
    PITO_ppLekiDoOdliczenia[6] =
        CreateObj<TPITO_ppLeki07DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (lipiec)"));
    PITO_ppLekiDoOdliczenia[7] =
        CreateObj<TPITO_ppLeki08DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (sierpień)"));
    PITO_ppLekiDoOdliczenia[8] =
        CreateObj<TPITO_ppLeki09DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (wrzesień)"));
    PITO_ppLekiDoOdliczenia[9] =
        CreateObj<TPITO_ppLeki10DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (październik)"));
    PITO_ppLekiDoOdliczenia[10] =
        CreateObj<TPITO_ppLeki11DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (listopad)"));
    PITO_ppLekiDoOdliczenia[11] =
        CreateObj<TPITO_ppLeki12DoOdliczenia>(this, QStringLiteral("Kwota do odliczenia (grudzień)"));
    // The caption does not name the kind of expense, so the boxes with this text are told apart
    // only by the pointer and the class.
    PITO_PiesAsystujacyDoOdliczenia =
        CreateObj<TPITO_PiesAsystujacyDoOdliczenia>(this, QStringLiteral("Do odliczenia"));
    PITO_SamochodOsobowyDoOdliczenia =
        CreateObj<TPITO_SamochodOsobowyDoOdliczenia>(this, QStringLiteral("Do odliczenia"));
    PITO_PrzewodnikDoOdliczenia =
        CreateObj<TPITO_PrzewodnikDoOdliczenia>(this, QStringLiteral("Do odliczenia"));
    // Read by the monthly deductions through the entry, not through a pointer of their own.
    PITO_ppRehabNieObliczajAutomatem =
        CreateObj<TPITO_ppRehabNieObliczajAutomatem>(this, QStringLiteral("Nie obliczaj automatycznie"));
    PITO_PieluchomajtkiPodklady = CreateObj<TPITO_PieluchomajtkiPodklady>(
        this, k + QStringLiteral(
                      ") wydana na pieluchomajtki, pieluchy anatomiczne, chłonne majtki, podkłady, wkłady "
                      "anatomiczne"));
    PITO_PieluchomajtkiPodkladyDoOdliczenia =
        CreateObj<TPITO_PieluchomajtkiPodkladyDoOdliczenia>(this, QStringLiteral("Do odliczenia"));
}

// Adds up what the entry allows to be deducted, on annex no. 1 only. The result is what the row
// above reads, so an empty sum here reaches the remaining-income rule as no value.
void TPITO_pp1Rehabilitacyjne::DoCalculate() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    if (!o || o->NumerZalacznika() != 1) return;
    // Stays without a value until the first filled box, which keeps "nothing entered" apart from a
    // sum of zero.
    std::optional<Currency> s;
    QList<TKwota2Nieujemna*> skladniki;
    // Takes the monthly deductions, not the medicine expenses they come from.
    for (TKwota2Nieujemna* m : PITO_ppLekiDoOdliczenia)
        skladniki << m;
    // Four kinds enter with their cut amounts and the last one with the expense itself, as it has
    // no deduction box. A new kind of expense has to be added to this list to count in the sum.
    skladniki << PITO_PieluchomajtkiPodkladyDoOdliczenia << PITO_PiesAsystujacyDoOdliczenia
              << PITO_SamochodOsobowyDoOdliczenia << PITO_PrzewodnikDoOdliczenia
              << PITO_OdliczeniaRehabilitacyjneBezLimitu;
    // Empty boxes are passed over. With 50 for March, 1000 for the car and the rest empty the sum
    // is 1050; a single box holding 0 gives 0.
    for (TKwota2Nieujemna* p : skladniki)
        if (!p->GetEmpty()) s = s.value_or(Currency()) + p->GetValue();
    // With all boxes empty the entry is emptied too, which clears a sum left from an earlier
    // calculation.
    if (s)
        SetValue(*s);
    else
        SetEmpty(true);
}

} // namespace Ex2022::PITOClasses
