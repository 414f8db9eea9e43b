/*
 * Splits three kinds of amounts reported on a person's information forms, namely refunds with
 * trade-union fees, social contributions and health contributions, into shares for the separate
 * returns. Each group node owns a total, its shares and a switch: with the switch on, the whole
 * total goes to the PIT-36/37 share and the others are emptied; with it off, typed shares stay and
 * computed ones are cleared. Totals must be set before the split, because the split copies them.
 * The error pass then compares shares with totals and reports amounts that a return or its PIT/O
 * annex did not take in full.
 */
#include "calc/y2022/taxpayers/split_groups.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/application_type.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/taxpayers/contribution_totals.h"
#include "calc/y2022/taxpayers/person_boxes.h"
#include "calc/y2022/taxpayers/podatnicy.h"

namespace Ex2022::uPodatnicy {

namespace split_groups_cpp {

// The person is found through the node's context, not its direct parent. The result can be null
// and the callers test it before asking for returns.
TCalcPodatnik* OsobaPodzialu(const TFormNode* pNode) {
    return pNode->GetContextClass<TCalcPodatnik>();
}
bool ProgramPIT() {
    return GetApplicationType() == atPIT;
}
// False both for a missing return and for one whose GetSTypeFormul is set, so a negative answer
// does not mean that an S-type return exists.
bool NieS(TFormNode* pForm) {
    return pForm && !pForm->GetSTypeFormul();
}
// First means first in the annex list, whatever number the annex carries. S-type returns give
// nullptr even if they hold annexes.
TFormNode* PierwszyZalacznik(TFormNode* pZeznanie) {
    if (!NieS(pZeznanie)) return nullptr;
    QList<TPITO*> l = ZalacznikiPITOZeznania(pZeznanie);
    return l.isEmpty() ? nullptr : l.first();
}
// Looks at the first annex alone, unlike ZeznanieMaPITONr1, which searches the list. With annexes
// numbered 2 and 1 in that order, this answers false and ZeznanieMaPITONr1 answers true.
bool PierwszyMaNr1(TFormNode* pZeznanie) {
    auto* a = NodeCast<TPITO>(PierwszyZalacznik(pZeznanie));
    return a && a->NumerZalacznika() == 1;
}
// A PIT-36/37 of the person, or any in a joint settlement, or (pPIT28) a PIT-28 of the person with a
// PIT/O annex.
bool ZwrotMaZalacznik(TCalcPodatnik* p, bool pPIT28) {
    TZestawFormularzy* z = p->Zestaw();
    const bool razem = z && z->_RodzajRozliczenia() == rroMalzonkowRazem;
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == p->GetKogoDane();
        // A joint settlement widens the search only for PIT-36/37, where a spouse's return counts
        // too. For PIT-28 the return must be the person's own whatever the settlement.
        const bool pasuje =
            pPIT28 ? (swoj && MaKlase(f, QStringLiteral("TPIT28"))) : (JestPITSkala(f) && (swoj || razem));
        if (pasuje && !ZalacznikiPITOZeznania(f).isEmpty()) return true;
    }
    return false;
}
QString DopelniaczPodzialu(TCalcPodatnik* p) {
    return p->PodatnikCaption(dekDopKogoCzego);
}

// The box a split check reports on: the first share that is not empty.
TPFKwotowe* PierwszyNiepusty(std::initializer_list<TPFKwotowe*> pPola) {
    // The order of the arguments decides which box carries the error when several shares are
    // filled. The pointers are dereferenced without a test, so they must not be null.
    for (TPFKwotowe* p : pPola)
        if (!p->GetEmpty()) return p;
    return nullptr;
}
Currency SumaUdzialow(std::initializer_list<TPFKwotowe*> pPola) {
    Currency s;
    for (TPFKwotowe* p : pPola)
        s += WartoscNiePustego(p);
    return s;
}

// ---------------------------------------------------------------- refunds and trade-union fees

class TRazemKwOdliczenOdDochPrzychPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    void SetEmpty(bool v) override { TPFKwotowe::SetEmpty(v); }

protected:
    void DoCalculate() override {
        TPFKwotowe::DoCalculate();
        TCalcPodatnik* p = OsobaPodzialu(this);
        // Three outcomes, tested in order: an amount is written even if release is also set; with
        // neither amount nor release the box is emptied, typed value included; with release alone
        // only a value written by the program is removed. Passing false asks for the calculation
        // variant of the decision, while the check pass asks with true.
        const TDecyzjaZwrotow d = DecyzjaZwrotow(p, false);
        if (d.Kwota)
            SetValue(*d.Kwota);
        else if (!d.Zwolnij)
            SetEmpty(true);
        else if (OdProgramuPole(this)) {
            // Released: a computed value goes, a typed one stays.
            SetEmpty(true);
            // Dropping the result flag hands the box back for typing.
            SetIsResultField(false);
        }
        // The notices use the same decision that has just set the box, so text and amount cannot
        // disagree. Without a person there is nobody to report on.
        if (p) KomunikatyZwrotow(p, d);
    }
};

// A refund share (rows 2 and 3): a result field exactly while the split is automatic.
class TUdzialZwrotow : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    // The argument is ignored: true and false both end in the state of the switch. That is why
    // AfterCalculate can pass true merely to bring the flag back in line.
    void SetIsResultField(bool) override { TPFKwotowe::SetIsResultField(NiePuste(Przelacznik())); }

protected:
    virtual bool NaPIT28() const = 0;
    // Looked up through the parent at each call and not cached, since the group creates its switch
    // after the refund shares. Gives nullptr when the parent is not the refunds group.
    TPFLogiczne* Przelacznik() const {
        auto* g = NodeCast<TPodzialOdliczOdDochPrzychRazemPITWejsc>(Parent());
        return g ? g->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto : nullptr;
    }
    TFormNode* Zeznanie() const {
        TCalcPodatnik* p = OsobaPodzialu(this);
        return !p ? nullptr : NaPIT28() ? p->PIT28() : p->PITSkala();
    }
    void DoCalculate() override {
        TPFKwotowe::DoCalculate();
        const bool auto_ = NiePuste(Przelacznik());
        SetIsResultField(auto_);
        TCalcPodatnik* p = OsobaPodzialu(this);
        if (!p) return;
        // With the switch on this never empties the share. With it off, even a typed share goes in
        // two cases: the person has neither a PIT-11 nor a PIT-40A/11A, or the PIT program runs
        // and the first annex of the target return is not number 1. For example, a typed 300 is
        // removed there when the only annex is number 2.
        if ((!p->PIT11Exists() && !p->PIT40A11AExists() && !auto_) ||
            (ProgramPIT() && !auto_ && !PierwszyMaNr1(Zeznanie())))
            SetEmpty(true);
        // Manual entry opens up once a fitting return has an annex; for PIT-36/37 in a joint
        // settlement, the spouse's return is enough.
        SetEnabled(auto_ || ZwrotMaZalacznik(p, NaPIT28()));
    }
    void AfterCalculate() override {
        TPFKwotowe::AfterCalculate();
        SetIsResultField(true);
        // In the PIT program this replaces the enabled state set by DoCalculate with a stricter
        // rule: a manual share is open only if the person's own target return starts with annex
        // number 1. Other programs keep the earlier state.
        if (ProgramPIT()) SetEnabled(GetIsResultField() || PierwszyMaNr1(Zeznanie()));
    }
};
class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 : public TUdzialZwrotow {
public:
    using TUdzialZwrotow::TUdzialZwrotow;

protected:
    bool NaPIT28() const override { return false; }
};
class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 : public TUdzialZwrotow {
public:
    using TUdzialZwrotow::TUdzialZwrotow;

protected:
    bool NaPIT28() const override { return true; }
};

class TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;

protected:
    // The total is built from PIT-11 forms, so it depends on neither the shares nor the switch for
    // its amount.
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Notices of amounts the returns could not take over in full (only while the switch is on).
class TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
class TPodzialKwSkladekZUSPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
class TPodzialKwSkladekZdrowotnychPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};

// A trade-union-fee share with its carry-over mark for PIT/O no. 1 of the share's return.
class TPodzialSkladekCzlonkowskich : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    // Null until InitializeChilds has run. It tells whether this share is to be carried to annex
    // no. 1, and is kept apart from the amount because a share can hold money without being
    // carried over.
    TPFLogiczne* CzyPrzenosic = nullptr;
    void SetValue(Currency v) override { TPFKwotowe::SetValue(v); }

protected:
    // The one point where the two fee shares differ; amount, mark and enabled state below all
    // follow from it.
    virtual bool NaPIT28() const = 0;
    void InitializeChilds() override {
        TPFKwotowe::InitializeChilds();
        CzyPrzenosic = CreateObj<TPFLogiczne>(this);
    }
    void DoCalculate() override {
        TPFKwotowe::DoCalculate();
        auto* g = NodeCast<TPodzialOdliczOdDochPrzychRazemPITWejsc>(Parent());
        TCalcPodatnik* p = OsobaPodzialu(this);
        if (!g || !p) return;
        const bool auto_ = NiePuste(g->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto);
        // Starts as false and is written to CzyPrzenosic at the end, so a mark left from an
        // earlier run disappears whenever no branch sets it again.
        bool przenies = false;
        if (NiePuste(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc)) {
            // n1 concerns the share's own return, while the condition below also accepts annex no.
            // 1 on the other return. Example: total 200, switch on, annex no. 1 only at PIT-28.
            // The PIT-36/37 share then shows 200 but is not marked, and the PIT-28 share is empty
            // and not marked.
            const bool n1 = ZeznanieMaPITONr1(NaPIT28() ? p->PIT28() : p->PITSkala());
            // Automatic with annex no. 1 on either return: the whole total on the PIT-36/37 share, none on
            // the PIT-28 one. Each share writes only itself: two shares writing each other are each other's
            // writers, and the calculation would run them in turn without end.
            if (auto_ && (n1 || ZeznanieMaPITONr1(NaPIT28() ? p->PITSkala() : p->PIT28()))) {
                if (NaPIT28())
                    SetEmpty(true);
                else
                    SetAsVariant(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc->GetAsVariant());
                // Only the PIT-36/37 share is carried over automatically, and only to its own annex no. 1.
                przenies = n1 && !NaPIT28();
            } else {
                // Reached with the switch off, or with no annex no. 1 on either return. A computed
                // share is cleared, a typed one stays and is carried over only if its own return
                // has annex no. 1. The clearing comes first, so the mark is judged on what is left
                // in the box.
                if (OdProgramuPole(this)) SetEmpty(true);
                przenies = n1 && OdUzytkownikaPole(this) && !GetEmpty();
            }
        } else if (OdUzytkownikaPole(this)) {
            // Without a total there is nothing to split. A typed share is removed only when the
            // switch is on; with it off it remains, so that the error check of the total can point
            // at a share that has no total.
            if (auto_) SetEmpty(true);
        } else if (OdProgramuPole(this))
            SetEmpty(true);
        CzyPrzenosic->SetValue(przenies);
        // Runs in every branch above, because the flag follows the switch and not the amount.
        TPFKwotowe::SetIsResultField(auto_);
        if (auto_)
            SetEnabled(true);
        else
            SetEnabled(ZwrotMaZalacznik(p, NaPIT28()));
    }
};
class TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 : public TPodzialSkladekCzlonkowskich {
public:
    using TPodzialSkladekCzlonkowskich::TPodzialSkladekCzlonkowskich;

protected:
    bool NaPIT28() const override { return false; }
};
class TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 : public TPodzialSkladekCzlonkowskich {
public:
    using TPodzialSkladekCzlonkowskich::TPodzialSkladekCzlonkowskich;

protected:
    bool NaPIT28() const override { return true; }
};

// ---------------------------------------------------------------- ZUS and health

class TRazemKwSkladekZUSPITWejsc : public TSumaSkladekZwolnionych {
public:
    using TSumaSkladekZwolnionych::TSumaSkladekZwolnionych;
    void SetEmpty(bool v) override { TSumaSkladekZwolnionych::SetEmpty(v); }
    void SetValue(Currency v) override { TSumaSkladekZwolnionych::SetValue(v); }
    void SetAsVariant(const QVariant& v) override { TSumaSkladekZwolnionych::SetAsVariant(v); }
};
class TRazemKwSkladekZdrowotnychPITWejsc : public TSumaSkladekZwolnionych {
public:
    using TSumaSkladekZwolnionych::TSumaSkladekZwolnionych;

protected:
    // Turns the rule on for the health total; the social total above leaves the base setting as it
    // is.
    bool RegulaMlodych() const override { return true; }
};

// A contribution share: a result field exactly while its group's switch is on.
class TUdzialSkladek : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    // Here too the argument is ignored in favour of the switch. The old flag must be read before
    // the base call overwrites it, because emptying belongs to the change from automatic to
    // manual. Example: a computed 500 is emptied when the switch goes off; a 200 typed afterwards
    // survives later calls, since the flag was already false.
    void SetIsResultField(bool) override {
        const bool byl = GetIsResultField();
        const bool wynik = NiePuste(Przelacznik());
        TPFKwotowe::SetIsResultField(wynik);
        if (byl && !wynik && OproznijPoZwolnieniu() && !GetEmpty()) SetEmpty(true);
    }

protected:
    virtual TPFLogiczne* Przelacznik() const = 0;
    // Lets a share keep its amount when it is released to manual entry; the default is to empty
    // it.
    virtual bool OproznijPoZwolnieniu() const { return true; }
};
class TUdzialSkladekZUS : public TUdzialSkladek {
public:
    using TUdzialSkladek::TUdzialSkladek;

protected:
    TPFLogiczne* Przelacznik() const override {
        auto* g = NodeCast<TPodzialSkladekZUSRazemPITWejsc>(Parent());
        return g ? g->PodzialKwSkladekZUSPITWejscObliczAuto : nullptr;
    }
};
class TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 : public TUdzialSkladekZUS {
public:
    using TUdzialSkladekZUS::TUdzialSkladekZUS;

protected:
    // While a form set is being converted, releasing this share must not wipe its amount, so the
    // emptying is suspended; the flag is not refreshed after calculation either.
    bool OproznijPoZwolnieniu() const override { return !GlobalSettings()->KonwersjaZestawu(); }
    void DoCalculate() override {
        TUdzialSkladekZUS::DoCalculate();
        if (!GlobalSettings()->KonwersjaZestawu()) SetIsResultField(true);
    }
};
class TKwSkladekZUSPITWejscZTegoOdliczNaPIT28 : public TUdzialSkladekZUS {
public:
    using TUdzialSkladekZUS::TUdzialSkladekZUS;

protected:
    void DoCalculate() override {
        TUdzialSkladekZUS::DoCalculate();
        // Brings the flag in line with the switch after the calculation. There is no exception for
        // conversion here, so the change to manual empties the PIT-28 share even then.
        SetIsResultField(true);
    }
};
class TUdzialSkladekZdrowotnych : public TUdzialSkladek {
public:
    using TUdzialSkladek::TUdzialSkladek;

protected:
    TPFLogiczne* Przelacznik() const override {
        auto* g = NodeCast<TPodzialSkladekZdrowotnychRazemPITWejsc>(Parent());
        return g ? g->PodzialKwSkladekZdrowotnychPITWejscObliczAuto : nullptr;
    }
    void DoCalculate() override {
        TUdzialSkladek::DoCalculate();
        TCalcPodatnik* p = OsobaPodzialu(this);
        // Manual split with no source form: the share is emptied, typed or not. The flag is then
        // cleared through the base class directly, bypassing the override that would look at the
        // switch and could empty the box itself.
        if (p && !p->PIT11Exists() && !p->PIT40A11AExists() && !NiePuste(Przelacznik())) {
            SetEmpty(true);
            TPFKwotowe::SetIsResultField(false);
        }
    }
    void AfterCalculate() override {
        TUdzialSkladek::AfterCalculate();
        // Passing true does not force a result field; the override replaces it with the state of
        // the switch.
        SetIsResultField(true);
    }
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 : public TUdzialSkladekZdrowotnych {
public:
    using TUdzialSkladekZdrowotnych::TUdzialSkladekZdrowotnych;

protected:
    // Turning the switch off leaves the amount in this box as far as the setter is concerned. The
    // other two health shares keep the default and are emptied at that moment.
    bool OproznijPoZwolnieniu() const override { return false; }
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L : public TUdzialSkladekZdrowotnych {
public:
    using TUdzialSkladekZdrowotnych::TUdzialSkladekZdrowotnych;
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 : public TUdzialSkladekZdrowotnych {
public:
    using TUdzialSkladekZdrowotnych::TUdzialSkladekZdrowotnych;
};

} // namespace split_groups_cpp

using namespace split_groups_cpp;

// The base call comes first, then the boxes are created with the group as their parent. The
// classes made here matter: the shares and switches find each other by casting Parent() to the
// group type, so a box moved to another parent would lose its switch.
void TPodzialOdliczOdDochPrzychRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwOdliczenOdDochPrzychPITWejsc = CreateObj<TRazemKwOdliczenOdDochPrzychPITWejsc>(
        this,
        QStringLiteral("Łączna kwota odliczeń od dochodu / przychodu  do odliczenia (wykazanych na form. "
                       "wejściowych np. PIT-40A)"));
    KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 =
        CreateObj<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>(
            this,
            QStringLiteral("z tego kwota odliczana: od dochodu na PIT/O dołączonym do PIT-36 / PIT-37"));
    KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 =
        CreateObj<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>(
            this, QStringLiteral("z tego kwota odliczana: od przychodu na PIT/O dołączonym do PIT-28"));
    PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto =
        CreateObj<TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>(
            this, QStringLiteral("Łączną kwotę odliczeń podziel na kwoty \"z tego\" automatycznie"));
    // The trade-union-fee boxes have no switch of their own. They follow the refunds switch
    // created just above, so one tick changes the way both amounts are split.
    RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc = CreateObj<TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc>(
        this, QStringLiteral("Łączna kwota składek członkowskich na rzecz związków zawodowych (wykazanych na "
                             "PIT-ach od płatnika np. PIT-11)"));
    KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 =
        CreateObj<TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37>(
            this,
            QStringLiteral("z tego kwota odliczana:\r\nod dochodu na PIT/O dołączonym do PIT-36 / PIT-37"));
    KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 =
        CreateObj<TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28>(
            this, QStringLiteral("z tego kwota odliczana:\r\nod przychodu na PIT/O dołączonym do PIT-28"));
}

void TPodzialSkladekZUSRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwSkladekZUSPITWejsc = CreateObj<TRazemKwSkladekZUSPITWejsc>(
        this,
        QStringLiteral("Łączna kwota składek na ubezpieczenie społeczne do odliczenia (wykazanych na PIT-ach "
                       "od płatnika np. PIT-11)"));
    KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 = CreateObj<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(
        this,
        QStringLiteral(
            "z tego kwota składki na ubezpieczenie społeczne odliczana: od dochodu na PIT-36 / PIT-37"));
    KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = CreateObj<TKwSkladekZUSPITWejscZTegoOdliczNaPIT28>(
        this,
        QStringLiteral("z tego kwota składki na ubezpieczenie społeczne odliczana: od przychodu na PIT-28"));
    // Created last; the shares ask the group for it whenever they need it, so they can exist
    // before it does.
    PodzialKwSkladekZUSPITWejscObliczAuto = CreateObj<TPodzialKwSkladekZUSPITWejscObliczAuto>(
        this, QStringLiteral("Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie"));
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwSkladekZdrowotnychPITWejsc = CreateObj<TRazemKwSkladekZdrowotnychPITWejsc>(
        this,
        QStringLiteral("Łączna kwota składek na ubezpieczenie zdrowotne do odliczenia (wykazanych na PIT-ach "
                       "od płatnika np. PIT-11, PIT-40A/11A)"));
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 =
        CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>(
            this,
            QStringLiteral(
                "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36 / PIT-37"));
    // Health is the only one of the three groups with a PIT-36L share, and its split and checks
    // therefore work on three boxes instead of two.
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L =
        CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>(
            this, QStringLiteral(
                      "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36L"));
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
        CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>(
            this, QStringLiteral(
                      "z tego kwota składki na ubezpieczenie zdrowotne odliczana: od ryczałtu na PIT-28"));
    PodzialKwSkladekZdrowotnychPITWejscObliczAuto = CreateObj<TPodzialKwSkladekZdrowotnychPITWejscObliczAuto>(
        this, QStringLiteral("Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie"));
}

} // namespace Ex2022::uPodatnicy

namespace Ex2022::uPodatnicy {

using namespace split_groups_cpp;

// ---------------------------------------------------------------- annexes of a return

QList<TPITO*> ZalacznikiPITOZeznania(TFormNode* pZeznanie) {
    // Gathers the annexes from the first child list whose class name ends in RycoO. The match is
    // on text, so renaming that list class would make returns look as if they had no annexes.
    // Items that are not TPITO are skipped, and a null return gives an empty list.
    QList<TPITO*> out;
    for (int i = 0; pZeznanie && i < pZeznanie->ChildCount(); ++i) {
        auto* lista = NodeCast<TFormulDataList>(pZeznanie->GetChilds(i));
        if (!lista || !lista->ClassName().endsWith(QStringLiteral("RycoO"))) continue;
        for (int j = 0; j < lista->Count(); ++j)
            if (auto* a = NodeCast<TPITO>(lista->GetItem(j))) out.append(a);
        // Stops after the first matching list, even if it held no annex.
        break;
    }
    return out;
}

// Searches the list for number 1, so the order of annexes does not matter. Null and S-type returns
// answer false.
bool ZeznanieMaPITONr1(TFormNode* pZeznanie) {
    if (!NieS(pZeznanie)) return false;
    for (TPITO* a : ZalacznikiPITOZeznania(pZeznanie))
        if (a->NumerZalacznika() == 1) return true;
    return false;
}

bool ZeznanieMaPITO(TFormNode* pZeznanie) {
    return NieS(pZeznanie) && !ZalacznikiPITOZeznania(pZeznanie).isEmpty();
}

// ---------------------------------------------------------------- refunds group

void TPodzialOdliczOdDochPrzychRazemPITWejsc::DoCalculate() {
    TFormNode::DoCalculate();
    // Outside a calculation run the group writes nothing to its shares.
    if (!GlobalSettings()->Calculation()) return;
    // With true this call returns at once, since the total box has written its own amount; the
    // split below reads that amount.
    UstalKwoteRazem(true);
    PodzielKwoty(true);
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPFKwotowe* T = RazemKwOdliczenOdDochPrzychPITWejsc;
    TPFKwotowe* P = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
    TPFKwotowe* cel = PierwszyNiepusty({P, R});
    // The three complaints exclude one another. With a total of 1000 and shares of 700 and 400,
    // the sum 1100 is too high and the error lands on the PIT-36/37 share, the first filled one.
    // Shares of 700 and 200 pass, as leaving part of the total unassigned is allowed. A missing
    // split is mentioned only in a full check with the switch off.
    if (T->GetEmpty() && cel)
        cel->AddErr(errHigh, Komunikat(QStringLiteral(
                                 "Podano kwotę zwrotów (potrąceń), o których mowa w art. 34 ust. 10-10b "
                                 "ustawy odliczaną od dochodu na PIT-36/PIT-37 lub/i od przychodu na "
                                 "PIT-28 pomimo braku kwoty do podziału w polu \"Łączna kwota zwrotów "
                                 "(potrąceń), ...\".")));
    else if (!T->GetEmpty() && cel && WartoscNiePustego(T) < SumaUdzialow({P, R}))
        cel->AddErr(errHigh, Komunikat(QStringLiteral(
                                 "Suma kwot \"z tego\" zwrotów (potrąceń), o których mowa w art. 34 ust. "
                                 "10-10b ustawy odliczanych od dochodu na PIT-36/PIT-37 lub/i od przychodu "
                                 "na PIT-28 przekracza łączną kwotę zwrotów (potrąceń).")));
    else if (!T->GetEmpty() && !cel && GetIsCheckAllErrors() &&
             !NiePuste(PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto))
        P->AddErr(
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Nie podano podziału łącznej kwoty zwrotów (potrąceń), o których mowa w "
                                     "art. 34 ust. 10-10b ustawy.")));
    // Repeats the two calculation steps in report mode: with false they write no amounts and only
    // issue notices.
    UstalKwoteRazem(false);
    PodzielKwoty(false);
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::UstalKwoteRazem(bool pObliczenia) {
    // The total box writes the total; the group's own evaluation only reports in the check pass.
    if (pObliczenia) return;
    // Asks for the decision again, this time with true for the check variant, instead of keeping
    // the one made during calculation.
    if (TCalcPodatnik* p = OsobaPodzialu(this)) KomunikatyZwrotow(p, DecyzjaZwrotow(p, true));
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::PodzielAutomatycznie() {
    TCalcPodatnik* p = OsobaPodzialu(this);
    TPFKwotowe* P = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
    // There is no proportional division. A total of 1200 goes whole to PIT-36/37 when the person
    // has either return; with only a PIT-28 both shares end up empty and the user has to split by
    // hand. The total is copied as a variant, not through a Currency.
    if (p && (p->PIT36Istnieje() || p->PIT37Istnieje()))
        P->SetAsVariant(RazemKwOdliczenOdDochPrzychPITWejsc->GetAsVariant());
    else
        P->SetEmpty(true);
    R->SetEmpty(true);
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::PodzielKwoty(bool pObliczenia) {
    TCalcPodatnik* p = OsobaPodzialu(this);
    if (!p) return;
    TPFKwotowe* T = RazemKwOdliczenOdDochPrzychPITWejsc;
    TPFKwotowe* P = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
    const bool auto_ = NiePuste(PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto);
    // Taken before anything is written, because the branches below may empty the boxes and the
    // origin of their values would then be lost.
    const bool wpisane = OdUzytkownikaPole(P) || OdUzytkownikaPole(R);
    // No total. Typed shares are removed only in automatic mode during calculation; in manual mode
    // they stay, and the group's error check reports them as shares without a total.
    if (T->GetEmpty()) {
        if (wpisane) {
            if (auto_ && pObliczenia) {
                P->SetEmpty(true);
                R->SetEmpty(true);
            }
        } else if (pObliczenia)
            WyczyscObliczonePola({P, R});
        return;
    }
    TFormNode* skala = p->PITSkala();
    TFormNode* pit28 = p->PIT28();
    // Is there a return the amount could go to at all? A PIT-36 or PIT-37 counts even without an
    // annex, as does a PIT-28 that is not S-type; the notices about a missing annex come later.
    const bool miejsce = ZeznanieMaPITO(skala) || ZeznanieMaPITO(pit28) || p->PIT37Istnieje() ||
                         p->PIT36Istnieje() || NieS(pit28);
    if (!miejsce) {
        if (pObliczenia) WyczyscObliczonePola({P, R});
        return;
    }
    if (auto_) {
        // The split has to precede the annex step, which compares the PIT-36/37 share with what
        // the annex already holds.
        if (pObliczenia) PodzielAutomatycznie();
        SprawdzZalacznikiPITO(pObliczenia);
    } else {
        if (pObliczenia) WyczyscObliczonePola({P, R});
        // In manual mode the annex is looked at only if a share was typed, as computed ones have
        // just been cleared.
        if (wpisane) SprawdzZalacznikiPITO(pObliczenia);
    }
}

void TPodzialOdliczOdDochPrzychRazemPITWejsc::SprawdzZalacznikiPITO(bool pObliczenia) {
    TCalcPodatnik* p = OsobaPodzialu(this);
    if (!p) return;
    TZestawFormularzy* z = p->Zestaw();
    const bool auto_ = NiePuste(PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto);
    TPFKwotowe* P = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
    auto* a = NodeCast<TPITO>(PierwszyZalacznik(p->PITSkala()));
    if (a && pObliczenia) {
        // The refund box is sought by class inside this person's section of the annex, so in a
        // joint return the spouse's section is not touched.
        auto* wpis = NodeCast<TPoleFormularza>(PierwszyPotomekKlasy(
            a->OdliczeniaOdDochoduOsoby(p->GetKogoDane()), QStringLiteral("TPITO_pp1ZwrotSwiadczen")));
        // Only annex no. 1, where its switch lets the box calculate, takes the share over: any other would be
        // marked again after every calculation of the box, and the calculation would never end.
        if (wpis && wpis->Sumator() && a->NumerZalacznika() == 1 && a->CzyWykonacObliczenia(wpis)) {
            // Reads the part of the box's sum recorded under this description. The text is the
            // key, so it has to match the wording used when the amount was recorded.
            const QVariant przejete =
                wpis->Sumator()->SumCalculatedByDescription(QStringLiteral("Dane z PIT-40A/11A"));
            const Currency stare = przejete.isValid() ? przejete.value<Currency>() : Currency();
            // Marks the box only on a real difference, so the calculation can settle. Recorded 500
            // against a share of 700 marks it; once 700 is recorded, nothing more happens. The
            // second test catches a recorded zero against an empty share, where the amounts are
            // equal but the presence is not.
            if (stare != WartoscNiePustego(P) || przejete.isValid() != !P->GetEmpty())
                wpis->SetToCalculate(true);
        }
    }
    // From here on only notices, and only in the check pass of the PIT program with the switch on.
    // With a manual split the user has chosen the place, so no annex is asked for.
    if (pObliczenia || !z || !ProgramPIT() || !auto_) return;
    // A share assigned to a return that has no annex could not be deducted. The notice goes to the
    // form set, not to a box, and names the person in place of %s.
    if (!a && WartoscNiePustego(P) != Currency())
        z->AddErr(
            errMid,
            Komunikat(QStringLiteral("Na formularzu(-ach) PIT-40A/11A %s podano kwotę zwrotu (potrącenia) do "
                                     "odliczenia od dochodu/przychodu, którą program w całości/części "
                                     "przypisał do odliczenia na PIT/O do PIT-36/PIT-37. Dołącz załącznik "
                                     "PIT/O do PIT-36/PIT-37!")),
            {DopelniaczPodzialu(p)});
    if (!PierwszyZalacznik(p->PIT28()) && WartoscNiePustego(R) != Currency())
        z->AddErr(
            errMid,
            Komunikat(QStringLiteral("Na formularzu(-ach) PIT-40A/11A %s podano kwotę zwrotu (potrącenia) do "
                                     "odliczenia od dochodu/przychodu, którą program w całości/części "
                                     "przypisał do odliczenia na PIT/O do PIT-28. Dołącz załącznik PIT/O do "
                                     "PIT-28!")),
            {DopelniaczPodzialu(p)});
}

namespace split_groups_cpp {

void TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc::DoCalculate() {
    TPFKwotowe::DoCalculate();
    TCalcPodatnik* p = OsobaPodzialu(this);
    // Stays without a value until some PIT-11 supplies an amount, so finding none is distinct from
    // adding up to zero.
    std::optional<Currency> s;
    QList<TFormNode*> pit11;
    if (p && p->PIT11Exists(&pit11))
        for (TFormNode* f : pit11)
            DodajKwote(s, KwotaNiePustego(
                              PoleKlasyOsoby(f, QStringLiteral("TPIT11_SkladkaCzlonkowskaZwiazkiZawodowe"))));
    // Both no amount and a sum of zero or less empty the box. A missing person also ends here,
    // since without one nothing is added; below this point p is therefore not null. Two forms with
    // 120 and 80 get past it and give 200.
    if (!s || *s <= Currency()) {
        SetEmpty(true);
        return;
    }
    SetValue(*s);
    // The cast is unchecked, so this box must be a child of the refunds group.
    auto* g = static_cast<TPodzialOdliczOdDochPrzychRazemPITWejsc*>(Parent());
    // Asks for an annex only when the switch is on and neither return has annex no. 1. An annex
    // no. 1 at one return silences it for both.
    if (!ZeznanieMaPITONr1(p->PITSkala()) && !ZeznanieMaPITONr1(p->PIT28()) &&
        NiePuste(g->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto))
        if (TZestawFormularzy* z = p->Zestaw())
            z->AddErr(errMid,
                      Komunikat(QStringLiteral(
                          "Na formularzu(-ach) PIT-11 %s podano kwotę składek członkowskich na "
                          "rzecz związków zawodowych podlegających odliczeniu od "
                          "dochodu/przychodu, a nie utworzono załącznika(-ów) PIT/O. Dołącz "
                          "załącznik PIT/O do PIT-36/PIT-37 lub/i do PIT-28!")),
                      {DopelniaczPodzialu(p)});
}

void TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc::DoCheckErrors() {
    TPFKwotowe::DoCheckErrors();
    auto* g = static_cast<TPodzialOdliczOdDochPrzychRazemPITWejsc*>(Parent());
    TPFKwotowe* P = g->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = g->KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28;
    // Falls back to the PIT-28 share even if that one is empty, which does no harm because cel is
    // used only when udzial is true.
    TPFKwotowe* cel = NiePuste(P) ? P : R;
    const bool udzial = NiePuste(P) || NiePuste(R);
    // Shares without a total, shares above the total and a total without shares, in that order. A
    // sum equal to the total passes: for a total of 200, shares of 150 and 50 are fine, while 150
    // and 100 put the error on the PIT-36/37 share.
    if (GetEmpty() && udzial)
        cel->AddErr(
            Komunikat(TUserMsgWeight::High, true,
                      QStringLiteral("Podano kwotę składek członkowskich na rzecz związków zawodowych "
                                     "odliczaną od dochodu na PIT-36/PIT-37 lub/i od przychodu na PIT-28 "
                                     "pomimo braku kwoty do podziału w polu \"Łączna kwota składek "
                                     "członkowskich, ...\".")));
    else if (!GetEmpty() && udzial && SumaUdzialow({P, R}) > WartoscNiePustego(this))
        cel->AddErr(
            Komunikat(TUserMsgWeight::High, true,
                      QStringLiteral("Suma kwot \"z tego\" składek członkowskich na rzecz związków "
                                     "zawodowych odliczanych od dochodu na PIT-36/PIT-37 lub/i od przychodu "
                                     "na PIT-28 przekracza łączną kwotę składek.")));
    else if (!GetEmpty() && !udzial && !NiePuste(g->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto))
        P->AddErr(Komunikat(TUserMsgWeight::Low, true,
                            QStringLiteral("Nie podano podziału łącznej kwoty składek członkowskich na rzecz "
                                           "związków zawodowych.")));
}

// "PIT/O do PIT-3x" of every return of the person whose annexes took a summand above their row.
QString NiepelneZalaczniki(TCalcPodatnik* p, const QString& pSkladnik, const QString& pWiersz) {
    QStringList l;
    TZestawFormularzy* z = p->Zestaw();
    const bool razem = z && z->_RodzajRozliczenia() == rroMalzonkowRazem;
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == p->GetKogoDane();
        QString symbol;
        // In a joint settlement the spouse's PIT-36/37 is searched too, because this person's
        // deductions may sit in its annex. A PIT-28 counts only when it is the person's own.
        if (JestPITSkala(f) && (swoj || razem)) {
            auto* s = NodeCast<IPITSkala>(f);
            symbol =
                s && s->CzyPIT36() ? QStringLiteral("PIT/O do PIT-36") : QStringLiteral("PIT/O do PIT-37");
        } else if (swoj && MaKlase(f, QStringLiteral("TPIT28")))
            symbol = QStringLiteral("PIT/O do PIT-28");
        else
            continue;
        for (TPITO* a : ZalacznikiPITOZeznania(f)) {
            TFormNode* g = a->OdliczeniaOdDochoduOsoby(p->GetKogoDane());
            // The summand is what could be deducted, the row is what was. A summand of 500 with a
            // row of 300 leaves 200 unused, so the return is listed. Comparing inside the person's
            // own section keeps the spouse's shortfall out of the list.
            if (WartoscPolaKlasy(g, pSkladnik) > WartoscPolaKlasy(g, pWiersz)) {
                l << symbol;
                // One annex that fell short is enough, so a return appears once however many
                // annexes it has.
                break;
            }
        }
    }
    return l.join(QStringLiteral(", "));
}

void TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TCalcPodatnik* p = OsobaPodzialu(this);
    auto* g = NodeCast<TPodzialOdliczOdDochPrzychRazemPITWejsc>(Parent());
    // Needs the switch on and a full check, since the notice advises turning the switch off.
    if (!p || !g || !NiePuste(this) || !GetIsCheckAllErrors()) return;
    const QString skladki =
        NiepelneZalaczniki(p, QStringLiteral("TPITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe"),
                           QStringLiteral("TPITO_SkladkiCzlonkowskieZwiazkiZawodowe"));
    // The shortfall alone is not enough: the group's total must be positive too, so that annex
    // amounts from elsewhere do not raise a notice about a split. The text has two %s places,
    // hence the list is passed twice.
    if (!skladki.isEmpty() && WartoscNiePustego(g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc) > Currency())
        g->RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc->AddErr(
            errInfo,
            Komunikat(QStringLiteral("Z wprowadzonych danych wynika, że na %s nie odliczono w całości "
                                     "możliwych do odliczenia składek "
                                     "członkowskich na rzecz związków zawodowych - jeśli chcesz zastosować "
                                     "inny podział kwot (np. gdy "
                                     "masz kilka zeznań lub wypełniałeś jakieś zeznanie np. poza tym "
                                     "programem/rozliczeniem), to odznacz "
                                     "\"Podział kwot \"z tego\" oblicz automatycznie\" w części \"Odliczenia "
                                     "od dochodu (przychodu)\" i "
                                     "samodzielnie wpisz kwoty po podziale. Uwaga: w przypadku odznaczenia "
                                     "kwadratu \"Podział kwot \"z "
                                     "tego\" oblicz automatycznie\" samodzielnego podziału należy również "
                                     "dokonać dla kwoty \"Łączna kwota "
                                     "zwrotów (potrąceń), %s\" (jeśli ta kwota wystąpiła).")),
            {skladki, skladki});
    const QString zwroty = NiepelneZalaczniki(p, QStringLiteral("TPITO_pp1ZwrotSwiadczen"),
                                              QStringLiteral("TPITO_ZwrotSwiadczen"));
    // The same test for refunds, made independently, so one check can raise both notices. Each
    // hangs on its own total, not on the switch.
    if (!zwroty.isEmpty() && WartoscNiePustego(g->RazemKwOdliczenOdDochPrzychPITWejsc) > Currency())
        g->RazemKwOdliczenOdDochPrzychPITWejsc->AddErr(
            errInfo,
            Komunikat(QStringLiteral("Z wprowadzonych danych wynika, że na %s nie odliczono w całości "
                                     "możliwych do odliczenia zwrotów "
                                     "(potrąceń) - jeśli chcesz zastosować inny podział kwot (np. gdy masz "
                                     "kilka zeznań lub wypełniałeś "
                                     "jakieś zeznanie np. poza tym programem/rozliczeniem), to odznacz "
                                     "\"Podział kwot \"z tego\" oblicz "
                                     "automatycznie\" w części \"Odliczenia od dochodu (przychodu)\" i "
                                     "samodzielnie wpisz kwoty po "
                                     "podziale. Uwaga: w przypadku odznaczenia kwadratu \"Podział kwot \"z "
                                     "tego\" oblicz automatycznie\" "
                                     "samodzielnego podziału należy również dokonać dla kwoty \"Łączna kwota "
                                     "składek członkowskich na "
                                     "rzecz związków zawodowych %s\" (jeśli ta kwota wystąpiła).")),
            {zwroty, zwroty});
}

// The person's section of a per-person pair of a return, found by the pair's class.
TFormNode* CzescParyPodzialu(TFormNode* pZeznanie, const QString& pKlasaPary, TKogoDane pKogo) {
    TFormNode* para = PierwszyPotomekKlasy(pZeznanie, pKlasaPary);
    // Matches on whose data the section holds and not on its place in the pair. A missing pair or
    // an absent person gives nullptr.
    for (int i = 0; para && i < para->ChildCount(); ++i)
        if (auto* c = NodeCast<TFormulKogoData>(para->GetChilds(i)); c && c->GetKogoDane() == pKogo) return c;
    return nullptr;
}

// Anything not recognised as a PIT-37, including a node without the IPITSkala interface, is named
// PIT-36.
QString SymbolSkali(TFormNode* pSkala) {
    auto* s = NodeCast<IPITSkala>(pSkala);
    return s && s->CzyPIT37() ? QStringLiteral("PIT-37") : QStringLiteral("PIT-36");
}

void TPodzialKwSkladekZUSPITWejscObliczAuto::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TCalcPodatnik* p = OsobaPodzialu(this);
    auto* g = NodeCast<TPodzialSkladekZUSRazemPITWejsc>(Parent());
    if (!p || !g || !NiePuste(this)) return;
    QStringList l;
    if (TFormNode* skala = p->PITSkala()) {
        // The row exists once per spouse in the return, so the person's own section is picked
        // before the amounts are compared.
        TFormNode* czesc =
            CzescParyPodzialu(skala, QStringLiteral("TOdliczeniaOdDochoduStratMalzonkow"), p->GetKogoDane());
        // The same idea as in the annexes: a summand of 8000 against a row of 6500 means 1500 did
        // not fit, and the return's symbol joins the list. Here the row sits in the return itself
        // and no annex is involved.
        if (WartoscPolaKlasy(czesc, QStringLiteral("TPIT36PIT37_ppSkladkaZUS")) >
            WartoscPolaKlasy(czesc, QStringLiteral("TPIT36PIT37_SkladkaZUS")))
            l << SymbolSkali(skala);
    }
    // PIT-28 is compared as a whole, without choosing a section. Both returns can be short at
    // once; the notice then names them together, as in "PIT-37, PIT-28".
    if (TFormNode* pit28 = p->PIT28())
        if (WartoscPolaKlasy(pit28, QStringLiteral("TPIT28_ppSkladkiZUS")) >
            WartoscPolaKlasy(pit28, QStringLiteral("TPIT28_SkladkiZUS")))
            l << QStringLiteral("PIT-28");
    if (!l.isEmpty() && WartoscNiePustego(g->RazemKwSkladekZUSPITWejsc) > Currency())
        g->RazemKwSkladekZUSPITWejsc->AddErr(
            errInfo,
            Komunikat(QStringLiteral(
                "Z wprowadzonych danych wynika, że na %s nie odliczono w całości możliwych do odliczenia "
                "składek na "
                "ubezpieczenia społeczne - jeśli chcesz zastosować inny podział kwot (np. gdy masz kilka "
                "zeznań lub "
                "wypełniałeś jakieś zeznanie np. poza tym programem/rozliczeniem), to odznacz \"Łączną kwotę "
                "składek "
                "podziel na kwoty \"z tego\" automatycznie\" i samodzielnie wpisz kwoty po podziale.")),
            {l.join(QStringLiteral(", "))});
}

void TPodzialKwSkladekZdrowotnychPITWejscObliczAuto::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TCalcPodatnik* p = OsobaPodzialu(this);
    auto* g = NodeCast<TPodzialSkladekZdrowotnychRazemPITWejsc>(Parent());
    if (!p || !g || !NiePuste(this)) return;
    TFormNode* skala = p->PITSkala();
    // Only PIT-36/37 is examined for health contributions, so without such a return there is
    // nothing to report.
    if (!skala) return;
    TFormNode* czesc =
        CzescParyPodzialu(skala, QStringLiteral("TPIT36_OdliczeniaOdPodatkuMalzonkow"), p->GetKogoDane());
    // Equal amounts mean that the contribution was taken in full, so the notice needs a summand
    // strictly above the row.
    if (WartoscPolaKlasy(czesc, QStringLiteral("TPIT36PIT37_ppSkladkaZdrowotna")) <=
        WartoscPolaKlasy(czesc, QStringLiteral("TPIT36PIT37_SkladkaZdrowotna")))
        return;
    if (WartoscNiePustego(g->RazemKwSkladekZdrowotnychPITWejsc) > Currency())
        g->RazemKwSkladekZdrowotnychPITWejsc->AddErr(
            errInfo,
            Komunikat(QStringLiteral(
                "Z wprowadzonych danych wynika, że na %s nie odliczono w całości możliwych do odliczenia "
                "składek na "
                "ubezpieczenie zdrowotne - jeśli chcesz zastosować inny podział kwot (np. gdy masz kilka "
                "zeznań lub "
                "wypełniałeś jakieś zeznanie np. poza tym programem/rozliczeniem), to odznacz \"Łączną kwotę "
                "składek "
                "podziel na kwoty \"z tego\" automatycznie\" i samodzielnie wpisz kwoty po podziale.")),
            {SymbolSkali(skala)});
}

} // namespace split_groups_cpp

// ---------------------------------------------------------------- ZUS group

void TPodzialSkladekZUSRazemPITWejsc::DoCalculate() {
    TFormNode::DoCalculate();
    // The total comes first because PodzielKwoty tests and copies it; in the reverse order the
    // shares would reflect the previous total.
    ObliczKwotySkladek();
    PodzielKwoty();
}

void TPodzialSkladekZUSRazemPITWejsc::PodzielAutomatycznie() {
    TCalcPodatnik* p = OsobaPodzialu(this);
    // Same rule as for refunds: the total goes whole to PIT-36/37 or nowhere. The PIT-28 share is
    // emptied in both cases, so it can be filled only by hand.
    if (p && (p->PIT36Istnieje() || p->PIT37Istnieje()))
        KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetAsVariant(RazemKwSkladekZUSPITWejsc->GetAsVariant());
    else
        KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetEmpty(true);
    KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetEmpty(true);
}

void TPodzialSkladekZUSRazemPITWejsc::PodzielKwoty() {
    TCalcPodatnik* p = OsobaPodzialu(this);
    TZestawFormularzy* z = p ? p->Zestaw() : nullptr;
    if (!p || !z) return;
    const TEnumRodzajRozliczenia rodzaj = z->_RodzajRozliczenia();
    // The spouse's amounts matter only when the couple settles, jointly or separately. Otherwise
    // the method leaves before writing, and the spouse's shares keep what they held.
    if (p->GetKogoDane() == kdMal && rodzaj != rroMalzonkowRazem && rodzaj != rroMalzonkowOsobno) return;
    TPFKwotowe* T = RazemKwSkladekZUSPITWejsc;
    TPFKwotowe* P = KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwSkladekZUSPITWejscZTegoOdliczNaPIT28;
    const bool auto_ = NiePuste(PodzialKwSkladekZUSPITWejscObliczAuto);
    // Without a total, typed shares are removed only if the switch is on. In manual mode they stay
    // for DoCheckErrors to report.
    if (T->GetEmpty()) {
        if (OdUzytkownikaPole(P) || OdUzytkownikaPole(R)) {
            if (auto_) {
                P->SetEmpty(true);
                R->SetEmpty(true);
            }
        } else
            WyczyscObliczonePola({P, R});
        return;
    }
    // Automatic splitting needs the switch and a return. A PIT-28 alone qualifies if it is not
    // S-type, although PodzielAutomatycznie then empties both shares. Otherwise computed shares
    // are cleared.
    if ((p->PIT37Istnieje() || p->PIT36Istnieje() || NieS(p->PIT28())) && auto_)
        PodzielAutomatycznie();
    else
        WyczyscObliczonePola({P, R});
}

void TPodzialSkladekZUSRazemPITWejsc::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPFKwotowe* T = RazemKwSkladekZUSPITWejsc;
    TPFKwotowe* P = KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* R = KwSkladekZUSPITWejscZTegoOdliczNaPIT28;
    TPFKwotowe* cel = PierwszyNiepusty({P, R});
    // With a total of 5000, shares of 3000 and 2500 give 5500 and raise the error on the PIT-36/37
    // share, while 3000 and 1500 pass. The reminder that no split was given is low in weight and
    // is held back until a full check with the switch off.
    if (T->GetEmpty() && cel)
        cel->AddErr(errHigh,
                    Komunikat(QStringLiteral(
                        "Podano kwotę składek na ubezpieczenia społeczne odliczaną od dochodu na "
                        "PIT-36/PIT-37 lub/i od przychodu na PIT-28 pomimo braku łącznej kwoty składek na "
                        "ubezpieczenia społeczne.")));
    else if (!T->GetEmpty() && cel && WartoscNiePustego(T) < SumaUdzialow({P, R}))
        cel->AddErr(errHigh,
                    Komunikat(QStringLiteral(
                        "Suma kwot \"z tego\" składek na ubezpieczenia społeczne odliczanych od dochodu na "
                        "PIT-36/PIT-37 i/lub od przychodu na PIT-28 przekracza łączną kwotę składek "
                        "społecznych.")));
    else if (!T->GetEmpty() && !cel && GetIsCheckAllErrors() &&
             !NiePuste(PodzialKwSkladekZUSPITWejscObliczAuto))
        P->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie podano podziału łącznej kwoty składek na ubezpieczenia "
                                           "społeczne.")));
}

// ---------------------------------------------------------------- health group

void TPodzialSkladekZdrowotnychRazemPITWejsc::DoCalculate() {
    TFormNode::DoCalculate();
    if (!GlobalSettings()->Calculation()) return;
    // Before new amounts are set, the boxes that read this group drop what their sums hold under
    // this group's ID, so an old contribution is not left beside the new one. Clients that are not
    // form fields or have no sum are skipped.
    for (int i = 0; i < ValueClients().Count(); ++i)
        if (auto* b = NodeCast<TPoleFormularza>(ValueClients().Item(i)); b && b->Sumator())
            b->Sumator()->ClearCalculated(b, ID());
    TCalcPodatnik* p = OsobaPodzialu(this);
    if (!p) return;
    // Refreshes the social totals from within the health calculation, before the health split is
    // made. The cast is unchecked and relies on the person holding a node of exactly this group
    // type.
    static_cast<TPodzialSkladekZUSRazemPITWejsc*>(p->PodzialSkladekZUSRazemPITWejsc)->ObliczKwotySkladek();
    // The lump-sum maximum is not computed this year.
    if (!RazemKwSkladekZdrowotnychPITWejsc->GetEmpty())
        if (auto* m = PoleKlasyOsoby(p, QStringLiteral("TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc")))
            m->SetEmpty(true);
    PodzielKwoty();
    // With no source form and the switch off, the PIT-36/37 share is emptied even if typed. This
    // has to follow PodzielKwoty, which leaves typed shares alone in manual mode.
    if (!p->PIT11Exists() && !p->PIT40A11AExists() &&
        !NiePuste(PodzialKwSkladekZdrowotnychPITWejscObliczAuto)) {
        KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->SetEmpty(true);
        KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->SetIsResultField(false);
    }
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::PodzielKwoty() {
    TCalcPodatnik* p = OsobaPodzialu(this);
    if (!p) return;
    TPFKwotowe* T = RazemKwSkladekZdrowotnychPITWejsc;
    TPFKwotowe* P = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* L = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L;
    TPFKwotowe* R = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28;
    const bool auto_ = NiePuste(PodzialKwSkladekZdrowotnychPITWejscObliczAuto);
    // Clears only values written by the program and brings their result flag in line with the
    // switch. Typed boxes are passed over entirely, flag included.
    auto zeruj = [&] {
        for (TPFKwotowe* b : {P, L, R})
            if (OdProgramuPole(b)) {
                b->SetEmpty(true);
                b->SetIsResultField(auto_);
            }
    };
    // Noted before anything is emptied; one typed share is enough to count.
    const bool wpisane = OdUzytkownikaPole(P) || OdUzytkownikaPole(L) || OdUzytkownikaPole(R);
    if (T->GetEmpty()) {
        // With no total and nothing typed, computed leftovers go. If something was typed,
        // automatic mode empties the three shares together, while manual mode leaves them so that
        // the error check can point to them.
        if (!wpisane)
            zeruj();
        else if (auto_)
            for (TPFKwotowe* b : {P, L, R})
                b->SetEmpty(true);
        return;
    }
    // Three possible targets here, PIT-36L included, and S-type ones do not count. With none of
    // them, a total has nowhere to go and computed shares are cleared.
    if (!NieS(p->PITSkala()) && !NieS(p->PIT28()) && !NieS(p->PIT36L())) {
        zeruj();
        return;
    }
    if (!auto_) {
        zeruj();
        return;
    }
    // A total of 900 with a PIT-36 gives 900, empty and empty. With only a PIT-36L or a PIT-28 the
    // three shares are empty, and that amount has to be assigned by hand with the switch off.
    if (p->PIT36Istnieje() || p->PIT37Istnieje())
        P->SetAsVariant(T->GetAsVariant());
    else
        P->SetEmpty(true);
    L->SetEmpty(true);
    R->SetEmpty(true);
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPFKwotowe* T = RazemKwSkladekZdrowotnychPITWejsc;
    TPFKwotowe* P = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37;
    TPFKwotowe* L = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L;
    TPFKwotowe* R = KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28;
    // The order fixes where the error shows: PIT-36/37 first, then PIT-36L, then PIT-28.
    TPFKwotowe* cel = PierwszyNiepusty({P, L, R});
    // The sum covers three shares: 600, 300 and 200 against a total of 1000 make 1100 and are
    // reported, whereas exactly 1000 passes. A total with no share at all brings only a low
    // reminder, shown in a full check while the switch is off.
    if (T->GetEmpty() && cel)
        cel->AddErr(errHigh,
                    Komunikat(QStringLiteral(
                        "Podano kwotę składek na ubezpieczenie zdrowotne odliczaną od podatku na "
                        "PIT-36/PIT-37 lub/i od ryczałtu na PIT-28 lub/i od podatku na PIT-36L pomimo braku "
                        "łącznej kwoty składek na ubezpieczenie zdrowotne.")));
    else if (!T->GetEmpty() && cel && WartoscNiePustego(T) < SumaUdzialow({P, L, R}))
        cel->AddErr(errHigh,
                    Komunikat(QStringLiteral(
                        "Suma kwot \"z tego\" składek na ubezpieczenie zdrowotne odliczanych od podatku na "
                        "PIT-36/PIT-37 lub/i od ryczałtu na PIT-28 lub/i od podatku na PIT-36L przekracza "
                        "łączną kwotę składek zdrowotnych.")));
    else if (!T->GetEmpty() && !cel && GetIsCheckAllErrors() &&
             !NiePuste(PodzialKwSkladekZdrowotnychPITWejscObliczAuto))
        P->AddErr(errLow,
                  Komunikat(QStringLiteral("Nie podano podziału łącznej kwoty składek na ubezpieczenie "
                                           "zdrowotne.")));
}

} // namespace Ex2022::uPodatnicy
