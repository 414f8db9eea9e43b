// The box lists of the PIT/ZG annex that the checks walk: what stays empty on a PIT-36LS and on a PIT-36S,
// and the exempt amounts of part C.1.

#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"

// Collects pointers to boxes of the annex into three lists held by TPITZG, so that checks can walk
// them without knowing the tree. The list for PIT-36LS is taken from the PIT36L branch, while the
// other two come from the sections under PIT36. Each section is followed down to its boxes,
// usually inputs first and the total after them. No pointer on the way is tested for null, so the
// whole tree has to be built before the call. The lists hold the nodes themselves, and a box put
// in place of another later on is seen only after a new call.
void TPITZG::BudujListy() {
    // The method can run again: the first and third lists are assigned whole further down, but the
    // second is only appended to, and without clearing it a second run would enter its boxes
    // twice.
    FListaNieWypelnianychPolPITZGPIT36LS.clear();
    FListaNieWypelnianychPolPITZGPIT36S.clear();
    FListKomunikatPITZGaPIT36Zwolnion.clear();

    TPITZG_DochodDGLin* lin = PIT36L->PITZG_DochodDGLin;
    TPITZG_PodatekDGLin* linP = PIT36L->PITZG_PodatekDGLin;
    // Only the exempt revenue and the tax on it are listed for the flat-rate business, three boxes
    // each for points 152 to 154. There is no entry for point 148 here.
    FListaNieWypelnianychPolPITZGPIT36LS = {
        lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt152,  lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt153,
        lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt154,  linP->PITZG_ppPodatekDGLinArt21Ust1Pkt152,
        linP->PITZG_ppPodatekDGLinArt21Ust1Pkt153, linP->PITZG_ppPodatekDGLinArt21Ust1Pkt154};

    // This must stay a reference: with a copy, everything appended below would be lost and the
    // member list would remain empty.
    QList<TFormNode*>& s = FListaNieWypelnianychPolPITZGPIT36S;
    TPITZG_StosunekPracy* sp = PIT36->StosunekPracy;
    TPITZG_ppASPBezAutors50Proc* aBez = sp->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc;
    TPITZG_ppASPZAutors50Proc* aZ = sp->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc;
    // For each choice only one option is entered, the one for several jobs, for commuting and for
    // a paid allowance; the opposite options are left out. The limited costs box is not entered
    // either, as its amount is calculated. The income of the column closes the group.
    s << aBez->PrzychSP << aBez->KosztySPKw << aBez->DodatkInf->ZWieluSP << aBez->DodatkInf->ZDojazdem
      << aBez->DodatkInf->BylWyplDodatekZaRozlake << aBez->KosztySPBilety << aBez->KosztySPAutorskie
      << aZ->PrzychSP50ProcKoszty << aZ->KosztySP50Proc << sp->PITZG_ADochodSP;
    TPITZG_ppBSPBezAutors50Proc* bBez = sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc;
    TPITZG_ppBSPZAutors50Proc* bZ = sp->PITZG_BDochodSP->PITZG_ppBSPZAutors50Proc;
    TPITZG_PodatekSP* pSP = sp->PITZG_PodatekSP;
    // Column B repeats the set of column A and adds the exempt revenue, then the tax box and its
    // four exempt parts.
    s << bBez->PrzychSP << bBez->PITZG_ppBPrzychSPArt21Ust1Pkt148 << bBez->PITZG_ppBPrzychSPArt21Ust1Pkt152
      << bBez->PITZG_ppBPrzychSPArt21Ust1Pkt153 << bBez->PITZG_ppBPrzychSPArt21Ust1Pkt154 << bBez->KosztySPKw
      << bBez->DodatkInf->ZWieluSP << bBez->DodatkInf->ZDojazdem << bBez->DodatkInf->BylWyplDodatekZaRozlake
      << bBez->KosztySPBilety << bBez->KosztySPAutorskie << bZ->PrzychSP50ProcKoszty << bZ->KosztySP50Proc
      << sp->PITZG_BDochodSP << pSP << pSP->PITZG_ppPodatekSPArt21Ust1Pkt148
      << pSP->PITZG_ppPodatekSPArt21Ust1Pkt152 << pSP->PITZG_ppPodatekSPArt21Ust1Pkt153
      << pSP->PITZG_ppPodatekSPArt21Ust1Pkt154;

    TPITZG_BDochodDG* bdg = PIT36->DG->PITZG_BDochodDG;
    TPITZG_BPodatekDG* pdg = PIT36->DG->PITZG_BPodatekDG;
    // Of the business section only the exempt points enter this list; its other revenue, costs and
    // tax boxes are not added.
    s << bdg->PITZG_ppBPrzychDGArt21Ust1Pkt152 << bdg->PITZG_ppBPrzychDGArt21Ust1Pkt153
      << bdg->PITZG_ppBPrzychDGArt21Ust1Pkt154 << pdg->PITZG_ppBPodatekDGArt21Ust1Pkt152
      << pdg->PITZG_ppBPodatekDGArt21Ust1Pkt153 << pdg->PITZG_ppBPodatekDGArt21Ust1Pkt154;

    // Takes the item at index 1 of a choice, so that the list gets that single option and not the
    // whole choice node.
    auto kilka = [](TPFEnum* pWybor) { return pWybor->GetItems(1); };
    TPITZG_ADochodDzialOsob* ado = PIT36->DzialOsob->PITZG_ADochodDzialOsob;
    // The two choices of the number of entities go in through one option each, next to their
    // amounts. The last entry, ado, is the total of column A itself.
    s << ado->PrzychDzialOsob << ado->Art13Pkt2iOd4Do6i8Kw << kilka(ado->Art13Pkt7IloscPodm)
      << ado->Art13Pkt7Kw << kilka(ado->Art13Pkt9IloscPodm) << ado->Art13Pkt9Kw
      << ado->PrzychDzialOsobUmZlecArt13Pkt8 << ado->KosztyDzialOsobUmZlecArt13Pkt8 << ado;
    TPITZG_BDochodDzialOsob* bdo = PIT36->DzialOsob->PITZG_BDochodDzialOsob;
    TPITZG_BPodatekDzialOsob* pdo = PIT36->DzialOsob->PITZG_BPodatekDzialOsob;
    // Column B follows column A and adds the exempt points 148 and 152 to 154, once for revenue
    // and once for tax. Both bdo and pdo are entered as boxes too, besides being the way to their
    // children.
    s << bdo->PrzychDzialOsob << bdo->Art13Pkt2iOd4Do6i8Kw << kilka(bdo->Art13Pkt7IloscPodm)
      << bdo->Art13Pkt7Kw << kilka(bdo->Art13Pkt9IloscPodm) << bdo->Art13Pkt9Kw
      << bdo->PrzychDzialOsobUmZlecArt13Pkt8 << bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148
      << bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 << bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt153
      << bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 << bdo->KosztyDzialOsobUmZlecArt13Pkt8 << bdo << pdo
      << pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 << pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt152
      << pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 << pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt154;

    TPITZG_Najem* n = PIT36->Najem;
    // The rental section has no exempt points: revenue, costs and income of each column and one
    // tax box make seven entries.
    s << n->PITZG_ADochodNajem->PITZG_ppAPrzychNajem << n->PITZG_ADochodNajem->PITZG_ppAKosztyNajem
      << n->PITZG_ADochodNajem << n->PITZG_BDochodNajem->PITZG_ppBPrzychNajem
      << n->PITZG_BDochodNajem->PITZG_ppBKosztyNajem << n->PITZG_BDochodNajem << n->PITZG_BPodatekNajem;

    TPITZG_Prawa* p = PIT36->Prawa;
    TPITZG_ADochodPrawa* ap = p->PITZG_ADochodPrawa;
    TPITZG_BDochodPrawa* bp = p->PITZG_BDochodPrawa;
    // In column B each revenue and costs box has a child for the part that counts towards the
    // abolition relief, and so has the tax. These children need entries of their own, since
    // listing the parent adds only the parent.
    s << ap->PITZG_ppAPrzychPrawa << ap->PITZG_ppAKosztyPrawa << ap->PITZG_ppAPrzychPrawa50ProcKoszty
      << ap->PITZG_ppAKosztyPrawa50Proc << ap << bp->PITZG_ppBPrzychPrawa << bp->PITZG_ppBKosztyPrawa
      << bp->PITZG_ppBPrzychPrawa50ProcKoszty << bp->PITZG_ppBKosztyPrawa50Proc
      << bp->PITZG_ppBPrzychPrawa->WTymDoUlgiAbolicyjn << bp->PITZG_ppBKosztyPrawa->WTymDoUlgiAbolicyjn
      << bp->PITZG_ppBPrzychPrawa50ProcKoszty->WTymDoUlgiAbolicyjn
      << bp->PITZG_ppBKosztyPrawa50Proc->WTymDoUlgiAbolicyjn << bp << p->PITZG_BPodatekPrawa
      << p->PITZG_BPodatekPrawa->WTymDoUlgiAbolicyjn;

    TPITZG_ADochodInneZrodlaIEmer* ai = PIT36->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
    // These are the same eleven boxes that decide whether the column A income is empty, followed
    // by that income. The order differs from the calculation but the set is the same.
    s << ai->PITZG_pp1APrzychEmer << ai->PITZG_pp4AInneZrodla << ai->PITZG_pp5AInneZrodla
      << ai->PITZG_pp9AInneZrodla << ai->PITZG_pp10AInneZrodla << ai->PITZG_ppAPrzychSprzPrzetProdRoslZwierz
      << ai->PITZG_ppAKUPSprzPrzetProdRoslZwierz << ai->PITZG_pp6AInneZrodla
      << ai->PITZG_ppAInneZrodlaPrakAbsStazUczn << ai->PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns
      << ai->PITZG_pp7AInneZrodla << ai;
    TPITZG_BDochodInneZrodlaIEmer* bi = PIT36->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
    TPITZG_PodatekInneZrodlaIEmer* pi = PIT36->InneZrodla->PITZG_PodatekInneZrodlaIEmer;
    // Column B has its eleven income boxes and five exempt ones. Where InitializeChilds creates a
    // box twice, the field points to the second, so it is the replacement that gets listed.
    s << bi->PITZG_pp1BPrzychEmer << bi->PITZG_pp5BInneZrodla << bi->PITZG_pp6BInneZrodla
      << bi->PITZG_pp9BInneZrodla << bi->PITZG_pp10BInneZrodla << bi->PITZG_ppBPrzychSprzPrzetProdRoslZwierz
      << bi->PITZG_ppBKUPSprzPrzetProdRoslZwierz << bi->PITZG_pp7BInneZrodla
      << bi->PITZG_ppBInneZrodlaPrakAbsStazUczn << bi->PITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148
      << bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns
      << bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148
      << bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152
      << bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153
      << bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154 << bi->PITZG_pp8BInneZrodla << bi
      << pi->PITZG_pp1PodatekEmerytury << pi->PITZG_pp2PodatekOdplatneZbycie
      << pi->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba << pi->PITZG_pp5PodatekSprzPrzetProdRoslZwierz
      << pi->PITZG_pp3PodatekInneZrodla << pi->PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154 << pi;

    // All 28 boxes here also stand in the PIT-36S list above. An exempt box added to just one of
    // the two would make them disagree.
    FListKomunikatPITZGaPIT36Zwolnion = {
        bBez->PITZG_ppBPrzychSPArt21Ust1Pkt148,
        bBez->PITZG_ppBPrzychSPArt21Ust1Pkt152,
        bBez->PITZG_ppBPrzychSPArt21Ust1Pkt153,
        bBez->PITZG_ppBPrzychSPArt21Ust1Pkt154,
        pSP->PITZG_ppPodatekSPArt21Ust1Pkt148,
        pSP->PITZG_ppPodatekSPArt21Ust1Pkt152,
        pSP->PITZG_ppPodatekSPArt21Ust1Pkt153,
        pSP->PITZG_ppPodatekSPArt21Ust1Pkt154,
        bdg->PITZG_ppBPrzychDGArt21Ust1Pkt152,
        bdg->PITZG_ppBPrzychDGArt21Ust1Pkt153,
        bdg->PITZG_ppBPrzychDGArt21Ust1Pkt154,
        pdg->PITZG_ppBPodatekDGArt21Ust1Pkt152,
        pdg->PITZG_ppBPodatekDGArt21Ust1Pkt153,
        pdg->PITZG_ppBPodatekDGArt21Ust1Pkt154,
        bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148,
        bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152,
        bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt153,
        bdo->PITZG_ppBPrzychDzialOsobArt21Ust1Pkt154,
        pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt148,
        pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt152,
        pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt153,
        pdo->PITZG_ppBPodatekDzialOsobArt21Ust1Pkt154,
        bi->PITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148,
        bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148,
        bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152,
        bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153,
        bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154,
        pi->PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154,
    };
}
