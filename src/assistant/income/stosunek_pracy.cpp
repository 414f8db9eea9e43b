#include "assistant/income/stosunek_pracy.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace stosunek_pracy_cpp {
TDochodyStosunekPracy* Osoba(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) {
    if (!pSkala->DochodyStosunekPracy) return nullptr;
    return pPozycja ? pSkala->DochodyStosunekPracy->GetDochody(pKogo)
                    : pSkala->DochodyStosunekPracy->DochodyOsoby(pKogo);
}
TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* DodatkInf(TDochodyStosunekPracy* d) {
    return d->PIT36PIT37_KosztySP ? d->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf
                                  : nullptr;
}
TPITZG_StosunekPracy* ZG(TPITZG* pZG) {
    return pZG && pZG->PIT36 ? pZG->PIT36->StosunekPracy : nullptr;
}

// One column of the annex's employment part (progression or proportional).
struct TKolumna {
    TPITZG_SPBezAutors50Proc* Bez = nullptr;
    TPITZG_SPZAutors50Proc* Z = nullptr;
    TPITZG_KosztySPDodatkInf* Inf = nullptr;
    TFormNode* Czesc = nullptr;
    QList<TFormNode*> Kwoty() const {
        QList<TFormNode*> r;
        if (Bez) r << Bez->PrzychSP << Bez->KosztySPKw << Bez->KosztySPBilety << Bez->KosztySPAutorskie;
        if (Z) r << Z->PrzychSP50ProcKoszty << Z->KosztySP50Proc;
        return r;
    }
};
TKolumna Kolumna(TPITZG* pZG, bool pProgresja) {
    TKolumna k;
    TPITZG_StosunekPracy* sp = ZG(pZG);
    if (!sp) return k;
    if (pProgresja && sp->PITZG_ADochodSP) {
        k.Czesc = sp->PITZG_ADochodSP;
        k.Bez = sp->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
        k.Z = sp->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc;
        if (auto* b = sp->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc)
            k.Inf = b->PITZG_ppAKosztySPBezAutorskDodatkInf ? b->PITZG_ppAKosztySPBezAutorskDodatkInf
                                                            : b->DodatkInf;
    } else if (!pProgresja && sp->PITZG_BDochodSP) {
        k.Czesc = sp->PITZG_BDochodSP;
        k.Bez = sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
        k.Z = sp->PITZG_BDochodSP->PITZG_ppBSPZAutors50Proc;
        if (auto* b = sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc)
            k.Inf = b->PITZG_ppBKosztySPBezAutorskDodatkInf ? b->PITZG_ppBKosztySPBezAutorskDodatkInf
                                                            : b->DodatkInf;
    }
    return k;
}
} // namespace stosunek_pracy_cpp

void TStosunekPracy::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FPrzychod50Proc = Cur(QStringLiteral("Przychod50Proc"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    FKoszty50Proc = Cur(QStringLiteral("Koszty50Proc"));
    FIloscSPJeden = Bool(QStringLiteral("IloscSPJeden"));
    FIloscSPWiele = Bool(QStringLiteral("IloscSPWiele"));
    FInfoDojazdZDojazdem = Bool(QStringLiteral("InfoDojazdZDojazdem"));
    FInfoDojazdBezDojazdu = Bool(QStringLiteral("InfoDojazdBezDojazdu"));
    FDodatekZaRozlakeByl = Bool(QStringLiteral("DodatekZaRozlakeByl"));
    FDodatekZaRozlakeNieByl = Bool(QStringLiteral("DodatekZaRozlakeNieByl"));
    FKosztyBilety = Cur(QStringLiteral("KosztyBilety"));
    FKosztyFaktyczne = Cur(QStringLiteral("KosztyFaktyczne"));
    FDochod = Cur(QStringLiteral("Dochod"));
    FStrata = Cur(QStringLiteral("Strata"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
}

void* TStosunekPracy::QueryIntf(const QUuid& IID) {
    if (IID == IStosunekPracy::IID) return static_cast<IStosunekPracy*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TStosunekPracy::ChangedPairs(TSysNode* Node) {
    const std::pair<TAsyBoolean*, TAsyBoolean*> pairs[] = {{FIloscSPJeden, FIloscSPWiele},
                                                           {FInfoDojazdZDojazdem, FInfoDojazdBezDojazdu},
                                                           {FDodatekZaRozlakeByl, FDodatekZaRozlakeNieByl}};
    for (auto [a, b] : pairs) {
        if (Node == a && a->GetValue())
            b->SetValue(false);
        else if (Node == b && b->GetValue())
            a->SetValue(false);
    }
}

void TStosunekPracyZagranica::InitNode() {
    TStosunekPracy::InitNode();
    InitKraj();
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FPodatek = Cur(QStringLiteral("Podatek"));
    // No advance abroad: the answer stays out of the JSON.
    FZaliczka->SetJSONTag(QString());
    FIloscSPJeden->SetValue(true);
    FInfoDojazdBezDojazdu->SetValue(true);
    FDodatekZaRozlakeNieByl->SetValue(true);
}

void* TStosunekPracyZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IStosunekPracyZagranica::IID) return static_cast<IStosunekPracyZagranica*>(this);
    return TStosunekPracy::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

void* TStosunekPracyCol::QueryIntf(const QUuid& IID) {
    if (IID == IStosunekPracyCol::IID) return static_cast<IStosunekPracyCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

TIncomeItem* TStosunekPracyCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TStosunekPracy>(this, pKogo);
    return NewAsyNode<TStosunekPracyZagranica>(this, pKogo);
}

TIntfPtr<IStosunekPracy> TStosunekPracyCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TStosunekPracy*>(AddItem(true, pKogo));
}

TIntfPtr<IStosunekPracyZagranica> TStosunekPracyCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TStosunekPracyZagranica*>(AddItem(false, pKogo));
}

void TStosunekPracyCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    using namespace stosunek_pracy_cpp;
    auto* i = static_cast<TStosunekPracy*>(pItem);
    TDochodyStosunekPracy* d = Osoba(pSkala, pKogo, false);
    if (!d) return;
    if (d->PIT36PIT37_PrzychSP) Write(i->FPrzychod, d->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj);
    if (d->PIT36PIT37_PrzychSP50ProcKoszty)
        Write(i->FPrzychod50Proc, d->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj);
    TPIT36PIT37_KosztySP* k = d->PIT36PIT37_KosztySP;
    if (k && k->PIT36PIT37_ppKosztySPKw)
        Write(i->FKoszty, k->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj);
    if (TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf = DodatkInf(d)) {
        if (auto* c = inf->PIT36PIT37_ppKosztySPIloscSP)
            WritePair(i->FIloscSPJeden, c->ZJednegoSP, i->FIloscSPWiele, c->ZWieluSP,
                      i->FIloscSPJeden->Initialized());
        if (auto* c = inf->PIT36PIT37_ppKosztySPInfoDojazd)
            WritePair(i->FInfoDojazdZDojazdem, c->ZDojazdem, i->FInfoDojazdBezDojazdu, c->BezDojazdu,
                      i->FInfoDojazdBezDojazdu->Initialized());
        if (auto* c = inf->PIT36PIT37_ppKosztySPDodatekZaRozlake) {
            i->FDodatekZaRozlakeByl->UpdateField(c->BylWyplDodatekZaRozlake, false, false);
            i->FDodatekZaRozlakeNieByl->UpdateField(c->NieBylWyplDodatekZaRozlake, false, false);
        }
    }
    if (k && k->PIT36PIT37_ppKosztySPBilety)
        Write(i->FKosztyBilety, k->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety);
    if (k && k->PIT36PIT37_ppKosztySPAutorskie)
        Write(i->FKosztyFaktyczne, k->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj);
    if (d->PIT36PIT37_KosztySP50Proc)
        Write(i->FKoszty50Proc, d->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj);
    Write(i->FDochod, d->PIT36PIT37_DochodSP);
    Write(i->FStrata, d->PIT36PIT37_StrataSP);
    Write(i->FZaliczka, d->PIT36PIT37_ZalSP);
}

void TStosunekPracyCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace stosunek_pracy_cpp;
    auto* i = static_cast<TStosunekPracyZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        TPITZG_StosunekPracy* sp = ZG(z);
        if (progresja) return sp && NoUserData(sp->PITZG_ADochodSP);
        return proporcja && sp && NoUserData(sp->PITZG_BDochodSP);
    });
    if (!zg) return;
    WriteKraj(i, zg);
    if (!progresja && !proporcja) return;
    const TKolumna k = Kolumna(zg, progresja);
    if (k.Bez) {
        Write(i->FPrzychod, k.Bez->PrzychSP);
        Write(i->FKoszty, k.Bez->KosztySPKw);
    }
    if (k.Z) Write(i->FPrzychod50Proc, k.Z->PrzychSP50ProcKoszty);
    if (k.Inf) {
        WritePair(i->FIloscSPJeden, k.Inf->ZJednegoSP, i->FIloscSPWiele, k.Inf->ZWieluSP,
                  i->FIloscSPWiele->Initialized());
        WritePair(i->FInfoDojazdZDojazdem, k.Inf->ZDojazdem, i->FInfoDojazdBezDojazdu, k.Inf->BezDojazdu,
                  progresja || i->FInfoDojazdBezDojazdu->Initialized());
        WritePair(i->FDodatekZaRozlakeByl, k.Inf->BylWyplDodatekZaRozlake, i->FDodatekZaRozlakeNieByl,
                  k.Inf->NieBylWyplDodatekZaRozlake, i->FDodatekZaRozlakeNieByl->Initialized());
    }
    if (k.Bez) {
        Write(i->FKosztyBilety, k.Bez->KosztySPBilety);
        Write(i->FKosztyFaktyczne, k.Bez->KosztySPAutorskie);
    }
    if (k.Z) Write(i->FKoszty50Proc, k.Z->KosztySP50Proc);
    if (!progresja)
        if (TPITZG_StosunekPracy* sp = ZG(zg)) Write(i->FPodatek, sp->PITZG_PodatekSP);
}

void TStosunekPracyCol::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        using namespace stosunek_pracy_cpp;
        for (TKogoDane p : {kdPod, kdMal}) {
            if (TDochodyStosunekPracy* d = Osoba(s, p, false)) {
                DeepEmptyBox(d->PIT36PIT37_PrzychSP);
                DeepEmptyBox(d->PIT36PIT37_PrzychSP50ProcKoszty);
                if (TPIT36PIT37_KosztySP* k = d->PIT36PIT37_KosztySP) {
                    DeepEmptyBox(k->PIT36PIT37_ppKosztySPAutorskie);
                    DeepEmptyBox(k->PIT36PIT37_ppKosztySPBilety);
                    DeepEmptyBox(k->PIT36PIT37_ppKosztySPKw);
                    DeepEmptyBox(k->PIT36PIT37_ppKosztySPKwPoLimicie);
                    // A deleted item's choices go too; every pass writes the kept ones again.
                    if (auto* inf = k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf) {
                        EmptyBox(inf->PIT36PIT37_ppKosztySPIloscSP);
                        EmptyBox(inf->PIT36PIT37_ppKosztySPInfoDojazd);
                        EmptyBox(inf->PIT36PIT37_ppKosztySPDodatekZaRozlake);
                    }
                    EmptyBox(k);
                }
                DeepEmptyBox(d->PIT36PIT37_KosztySP50Proc);
                DeepEmptyBox(d->PIT36PIT37_ZalSP);
                EmptyBox(d->PIT36PIT37_DochodSP);
                EmptyBox(d->PIT36PIT37_StrataSP);
            }
            for (TPITZG* zg : ZalacznikiZG(s, p)) {
                EmptyBox(zg->Panstwo);
                DeepEmptyBox(ZG(zg));
            }
        }
    });
}

void TStosunekPracyCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace stosunek_pracy_cpp;
    TDochodyStosunekPracy* d = Osoba(pSkala, pPozycja, true);
    if (!d || !d->PIT36PIT37_PrzychSP || !d->PIT36PIT37_PrzychSP50ProcKoszty || !d->PIT36PIT37_KosztySP ||
        !d->PIT36PIT37_KosztySP50Proc)
        return;
    TPIT36PIT37_KosztySP* k = d->PIT36PIT37_KosztySP;
    TFormNode* przych = d->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
    TFormNode* przych50 = d->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj;
    TFormNode* faktyczne = k->PIT36PIT37_ppKosztySPAutorskie
                               ? k->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj
                               : nullptr;
    TFormNode* bilety = k->PIT36PIT37_ppKosztySPBilety
                            ? k->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety
                            : nullptr;
    TFormNode* koszty =
        k->PIT36PIT37_ppKosztySPKw ? k->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj : nullptr;
    TFormNode* koszty50 = d->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj;
    if (EmptyForAsy(przych) && EmptyForAsy(przych50) && EmptyForAsy(faktyczne) && EmptyForAsy(bilety) &&
        EmptyForAsy(koszty) && EmptyForAsy(koszty50))
        return;
    auto* i = dynamic_cast<TStosunekPracy*>(AddItem(true, pKogo));
    if (!i) return;
    Read(i->FPrzychod, przych);
    Read(i->FPrzychod50Proc, przych50);
    Read(i->FKoszty, koszty);
    Read(i->FKosztyBilety, bilety);
    Read(i->FKosztyFaktyczne, faktyczne);
    Read(i->FKoszty50Proc, koszty50);
    if (TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf = DodatkInf(d)) {
        if (auto* c = inf->PIT36PIT37_ppKosztySPIloscSP) {
            Read(i->FIloscSPJeden, c->ZJednegoSP);
            Read(i->FIloscSPWiele, c->ZWieluSP);
        }
        if (auto* c = inf->PIT36PIT37_ppKosztySPInfoDojazd) {
            Read(i->FInfoDojazdZDojazdem, c->ZDojazdem);
            Read(i->FInfoDojazdBezDojazdu, c->BezDojazdu);
        }
        if (auto* c = inf->PIT36PIT37_ppKosztySPDodatekZaRozlake) {
            Read(i->FDodatekZaRozlakeByl, c->BylWyplDodatekZaRozlake);
            Read(i->FDodatekZaRozlakeNieByl, c->NieBylWyplDodatekZaRozlake);
        }
    }
    Read(i->FDochod, d->PIT36PIT37_DochodSP);
    Read(i->FStrata, d->PIT36PIT37_StrataSP);
    Read(i->FZaliczka, d->PIT36PIT37_ZalSP);
}

void TStosunekPracyCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace stosunek_pracy_cpp;
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja)) {
        for (bool progresja : {true, false}) {
            const TKolumna k = Kolumna(zg, progresja);
            bool any = false;
            for (TFormNode* n : k.Kwoty())
                any = any || !EmptyForAsy(n);
            TPITZG_StosunekPracy* sp = ZG(zg);
            if (!progresja && sp) any = any || !EmptyForAsy(sp->PITZG_PodatekSP);
            if (!any) continue;
            auto* i = static_cast<TStosunekPracyZagranica*>(AddZagranicaFromZG(zg, pKogo, progresja));
            if (!i) continue;
            if (k.Bez) {
                Read(i->FPrzychod, k.Bez->PrzychSP);
                Read(i->FKoszty, k.Bez->KosztySPKw);
                Read(i->FKosztyBilety, k.Bez->KosztySPBilety);
                Read(i->FKosztyFaktyczne, k.Bez->KosztySPAutorskie);
            }
            if (k.Z) {
                Read(i->FPrzychod50Proc, k.Z->PrzychSP50ProcKoszty);
                Read(i->FKoszty50Proc, k.Z->KosztySP50Proc);
            }
            if (k.Inf) {
                Read(i->FIloscSPJeden, k.Inf->ZJednegoSP);
                Read(i->FIloscSPWiele, k.Inf->ZWieluSP);
                Read(i->FInfoDojazdZDojazdem, k.Inf->ZDojazdem);
                Read(i->FInfoDojazdBezDojazdu, k.Inf->BezDojazdu);
                Read(i->FDodatekZaRozlakeByl, k.Inf->BylWyplDodatekZaRozlake);
                Read(i->FDodatekZaRozlakeNieByl, k.Inf->NieBylWyplDodatekZaRozlake);
            }
            if (!progresja && sp) Read(i->FPodatek, sp->PITZG_PodatekSP);
        }
    }
}

void TStosunekPracyCol::ItemRemoved(TIncomeItem* pItem) {
    ClearAdvanceUnlessKept(pItem->Kogo(), TZaliczkiSkalaZrodlo::StosunekPracy);
}

TAsyCollection* MakeStosunekPracyCol(TSysNode* pRoot) {
    return NewAsyNode<TStosunekPracyCol>(pRoot);
}
