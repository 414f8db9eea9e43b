// Deductions from income, the additional reduction and the exempt special-zone income.

#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_income_after.h"
#include "calc/y2022/pit36-37/road_variant_generator.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

#define RYCO_TB_PLAIN(Klasa)                                                                                   \
    class Klasa : public TKwota2Nieujemna {                                                                    \
    public:                                                                                                    \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                              \
    };
RYCO_TB_PLAIN(TPIT36PIT37_OdliczeniaOdDochodu)
RYCO_TB_PLAIN(TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj)
RYCO_TB_PLAIN(TPIT36_ppDodatkowaObnizkaDochod)
RYCO_TB_PLAIN(TPIT36_ppDochodZwolnionyOdPodatku)
RYCO_TB_PLAIN(TPIT36_ppOdsetkiOdKredytu)
RYCO_TB_PLAIN(TPIT36_ppWydatkiMieszkDoOdliczOdDochodu)
// Supplied by the PIT/D annex.
class TPIT36PIT37_OdsetkiOdKredytu : public TPITSkala_GeneratorCalcs {
public:
    using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;
};
RYCO_TB_PLAIN(TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu)
RYCO_TB_PLAIN(TPIT36_OdliczZTytKosztProdProbnArt26ga)
RYCO_TB_PLAIN(TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb)
RYCO_TB_PLAIN(TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha)
RYCO_TB_PLAIN(TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd)
RYCO_TB_PLAIN(TPIT36_OdliczZTytKUPRobotyzacArt52jb)
#undef RYCO_TB_PLAIN

// Typed by the user; the limit beside it is the income left after the other deductions.
class TPIT36_DodatkowaObnizkaDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    TOdliczeniaOdDochoduOsoby* O() const { return GetContextClass<TOdliczeniaOdDochoduOsoby>(); }
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        O()->PIT36_ppDodatkowaObnizkaDochod = CreateObj<TPIT36_ppDodatkowaObnizkaDochod>(
            this, QStringLiteral("Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia "
                                 "1995 r. (Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia "
                                 "21 listopada 1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - ") +
                      TbSlowoOsoby(this));
    }
    TPFKwotowe* CzescDochodu() const {
        TPITSkala* r = TbZeznanie(this);
        auto* s = r ? r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(TbOsoba(this)) : nullptr;
        return s ? s->PIT36_DochodPoOdliczenCzesc : nullptr;
    }
    QList<TKwota2Nieujemna*> Odliczenia() const {
        TOdliczeniaOdDochoduOsoby* o = O();
        return {o->PIT36PIT37_OdliczeniaOdDochodu,
                o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                o->PIT36_OdliczZTytKosztProdProbnArt26ga,
                o->PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb,
                o->PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha,
                o->PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd,
                o->PIT36_OdliczZTytKUPRobotyzacArt52jb,
                o->PIT36PIT37_OdsetkiOdKredytu};
    }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (!TbPIT36Wlasciwy(this) || GetEmpty())
            return;
        Currency l = TbW(CzescDochodu());
        for (TKwota2Nieujemna* p : Odliczenia())
            l -= TbW(p);
        TPFKwotowe* limit = O()->PIT36_ppDodatkowaObnizkaDochod;
        limit->SetValue(TbNieujemna(l));
        if (InCheckPass() && GetValue() > limit->GetValue()) {
            QVariantList args{NumerPola(), CzescDochodu() ? CzescDochodu()->NumerPola() : QString()};
            for (TKwota2Nieujemna* p : Odliczenia())
                args << p->NumerPola();
            args << TbKw(limit->GetValue());
            AddErr(errMid,
                   TbMsg(TUserMsgWeight::Mid, false,
                         QStringLiteral("Kwota obniżki z poz. %s jest większa od kwoty dochodu z poz. %s po odliczeniu "
                                        "sumy kwot z poz. %s, %s, %s, %s, %s, %s, %s i %s. Należy pomniejszyć obniżkę "
                                        "do kwoty %m zł!")),
                   args);
        }
    }
};

class TPIT36_DochodZwolnionyOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    TOdliczeniaOdDochoduOsoby* O() const { return GetContextClass<TOdliczeniaOdDochoduOsoby>(); }
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        O()->PIT36_ppDochodZwolnionyOdPodatku = CreateObj<TPIT36_ppDochodZwolnionyOdPodatku>(
            this, QStringLiteral("Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
                                 "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2020 r. poz. "
                                 "1670) ") +
                      TbSlowoOsoby(this));
    }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (!TbOsobaDozwolona(this) || !TbPIT36(this))
            return;
        TOdliczeniaOdDochoduOsoby* o = O();
        if (!GetEmpty() && !TbPusty(o->PIT36_DodatkowaObnizkaDochod))
            AddErr(errMid,
                   TbMsg(TUserMsgWeight::Mid, false,
                         QStringLiteral("Jednocześnie wpisano kwoty w poz. %s oraz %s. Nie można jednocześnie korzystać "
                                        "z odliczenia dochodu zwolnionego i dodatkowej obniżki.")),
                   {NumerPola(), o->PIT36_DodatkowaObnizkaDochod->NumerPola()});
        TPFKwotowe* limit = o->PIT36_ppDochodZwolnionyOdPodatku;
        limit->SetValue(
            TbNieujemna(TbW(o->PIT36PIT37_DochodPoOdliczeniach) - TbW(o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu)));
        if (Wypelniono() && GetValue() > limit->GetValue())
            AddErr(errMid,
                   TbMsg(TUserMsgWeight::Mid, false,
                         QStringLiteral("Kwota dochodu zwolnionego od podatku z poz. %s jest większa od kwoty dochodu po "
                                        "odliczeniach z poz. %s po odliczeniu kwoty z poz. %s. Należy pomniejszyć kwotę "
                                        "dochodu zwolnionego do kwoty %m zł!")),
                   {NumerPola(), o->PIT36PIT37_DochodPoOdliczeniach->NumerPola(),
                    o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu->NumerPola(), TbKw(limit->GetValue())});
    }
};

void TOdliczeniaOdDochoduOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    const QString w = TbSlowoOsoby(this);
    PIT36PIT37_OdliczeniaOdDochodu = CreateObj<TPIT36PIT37_OdliczeniaOdDochodu>(
        this, QStringLiteral("Odliczenia - wykazane w części: odliczenia od dochodu (przychodu) załącznika PIT/O"));
    PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj = CreateObj<TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(
        this, QStringLiteral("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym"));
    PIT36_DodatkowaObnizkaDochod = CreateObj<TPIT36_DodatkowaObnizkaDochod>(
        this, QStringLiteral("Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r. "
                             "(Dz. U. Nr 14, poz. 63, z późn. zm.) - zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada "
                             "1996 r. (Dz. U. Nr 137, poz. 638, z późn. zm.) - ") +
                  w + QStringLiteral(" - w wysokości nieprzekraczającej limitu"));
    PIT36_DochodZwolnionyOdPodatku = CreateObj<TPIT36_DochodZwolnionyOdPodatku>(
        this, QStringLiteral("Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
                             "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2020 r. poz. 1670) - ") +
                  w + QStringLiteral(" - w wysokości nieprzekraczającej limitu"));
    PIT36_ppOdsetkiOdKredytu = CreateObj<TPIT36_ppOdsetkiOdKredytu>(
        this, QStringLiteral("Odsetki od kredytu (pożyczki) mieszkaniowego przypadające na ") + w);
    PIT36_ppWydatkiMieszkDoOdliczOdDochodu = CreateObj<TPIT36_ppWydatkiMieszkDoOdliczOdDochodu>(
        this, QStringLiteral("Wydatki mieszkaniowe przypadające na ") + w +
                  QStringLiteral(" do odliczenia w roku podatkowym"));
    PIT36PIT37_OdsetkiOdKredytu = CreateObj<TPIT36PIT37_OdsetkiOdKredytu>(
        this, QStringLiteral("Ulga odsetkowa - wykazana w części: ulga odsetkowa z tytułu spłaty odsetek od kredytu "
                             "(pożyczki) zaciągniętego na cele mieszkaniowe załącznika PIT/D"));
    PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu = CreateObj<TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu>(
        this, QStringLiteral("Odliczenia od dochodu wydatków mieszkaniowych wykazane w części: \"kwota przypadająca do "
                             "odliczenia od dochodu (przychodu) w roku podatkowym\" załącznika PIT/D - kwota odliczana "
                             "w tym roku podatkowym"));
    PIT36PIT37_DochodPoOdliczeniach =
        CreateObj<TPIT36PIT37_DochodPoOdliczeniach>(this, QStringLiteral("Dochód po odliczeniach"));
    PIT36_OdliczZTytKosztProdProbnArt26ga = CreateObj<TPIT36_OdliczZTytKosztProdProbnArt26ga>(this);
    PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb = CreateObj<TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb>(this);
    PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha = CreateObj<TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha>(this);
    PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd = CreateObj<TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd>(this);
    PIT36_OdliczZTytKUPRobotyzacArt52jb = CreateObj<TPIT36_OdliczZTytKUPRobotyzacArt52jb>(this);
}
