/*
 * Holds one PIT-36L return as a tree node with a typed pointer to each box. The private builders
 * create the children and set these pointers. After that, the box rules reach one another through
 * the form: a rule climbs from its box to the TPIT36L, reads other boxes or walks an annex list,
 * and writes its own box. The rules depend on the variant, which they ask for again at each
 * calculation. The interfaces let other code query annexes, exemptions and income boxes without
 * knowing this class.
 */
#pragma once
// TPIT36L: the flat-rate (19 %) return PIT-36L of one person and its variant PIT-36LS (an enterprise in
// inheritance). One model serves both; the variant box CzymJestem says which, and every box asks the form.
// The children keep their fixed order (node numbers and the saved order).

#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

#include <QList>
#include <QString>

// Forward declarations are enough because the form stores only pointers to these types. A source
// that dereferences a box must include the header that defines its class.
class TPoleFormularza;
class TPFKwotowe;
class TPFLogiczne;
class TPFEnum;
class TPFTekst;
class TABSLiczba;
class TOPP;
class TRycoO;
class TORDZUy;
class TUSPWy;
class TRycoZG;
class TRycoDS;
class TRycoMIT;
class TRycoNZI;
class TRycoPM;
class TRycoIP;
class TRycoSE;
class TRycoWZ;

namespace Ex2022::UPITClasses {
class TCelZlozeniaFormularza;
class TRodzajKorekty;
class TIdDaneDoStopk;
class TDaneIdentyfikacyjneOsobyFizycznej;
} // namespace Ex2022::UPITClasses

namespace Ex2022::uPIT36L {

// These five are defined in pit36l_boxes.h, so code that merely holds a form can include this
// header without pulling in the box classes.
class TPIT36L_CzymJestem;
class TPIT36L_RycoB;
class TPIT36L_RycoZ;
class TPIT36L_RycoBR;
class TKwotaCNieujemnaMonthArray;

// Besides its framework base the class has eight query interfaces. With multiple bases, converting
// to one of them can change the address, so use static_cast or dynamic_cast and never reinterpret
// the pointer. Each box pointer starts as nullptr, so a rule that dereferences one needs the tree
// to be built first.
class TPIT36L : public TFormularzKogoData,
                public Ex2022::IZalacznikiPITOPITD,
                public Ex2022::IORDZUy,
                public Ex2022::UPITClasses::IUlgaDlaRodzin4Plus,
                public Ex2022::UPITClasses::IPrzychodyDG,
                public Ex2022::UPITClasses::IDaneIdentyfikacyjneFormy,
                public IPodstawaOdliczenia6Proc,
                public IPIT36LZalaczniki,
                public IWypelnionePolaZeznania {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // Declared without a body: at this point the box types are still incomplete.
    ~TPIT36L() override;

    // True for the PIT-36LS. The rules ask again each time they run and keep no copy of the
    // answer.
    bool GetSTypeFormul() override;
    QString GetCaption() override;
    // Both variants answer with the same symbol, so code that must tell a PIT-36LS apart has to
    // ask GetSTypeFormul.
    QString SymbolFormularza() override { return QStringLiteral("PIT-36L"); }
    bool IsKorekta() override;
    void RecreateZalaczniki() override;
    // The form carries amounts (the taxpayer aggregation and the kind converter ask).
    bool CzyWypelnionePola() override;
    // Forwards through the virtual call, so an override of CzyWypelnionePola changes both answers.
    bool CzyWypelnionePolaKonwersja() { return CzyWypelnionePola(); }

    // The PIT/O rules test this list for emptiness to choose between "attach the annex" and "fill
    // it in", and TPolitykaPIT36L takes its size.
    QList<TFormNode*> ZalacznikiPITO() override;
    // The form has no PIT/D list, so callers get an empty list and loop zero times.
    QList<TFormNode*> ZalacznikiPITD() override { return {}; }
    int LiczbaORDZU() override;
    TPoleFormularza* UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) override;
    bool PrzychodyDGWypelnione(TKogoDane pKogo) override;
    TFormNode* DaneIdentyfikacyjneFormy() override;
    // The boxes of the 6 % base: business income and, outside the S variant, special-branch income.
    QStringList NumeryPolPodstawy6Proc(TKogoDane pKogo) override;
    TFormNode* ListaZalacznikow(const QString& pKlasaZalacznika) override;
    TPoleFormularza* Pole5LatZwolnienie() override;
    TPoleFormularza* PoleRokZwolnienia() override;

    // The boxes left empty in each variant (data of the form; the field maps and e-filing read them).
    const QList<TFormNode*>& ListaNieWypelnianychPolPIT36L() const { return FListaNieWypelnianychPolPIT36L; }
    const QList<TFormNode*>& ListaNieWypelnianychPolPIT36LS() const {
        return FListaNieWypelnianychPolPIT36LS;
    }
    // Returns a reference to a member, valid only while the form lives. It is chosen at the moment
    // of the call: a reference taken before a change of variant keeps pointing at the old list, so
    // ask again.
    const QList<TFormNode*>& ListaNIEwypenianych() {
        return GetSTypeFormul() ? FListaNieWypelnianychPolPIT36LS : FListaNieWypelnianychPolPIT36L;
    }

    // --- children and their parts, one member per box ---
    TPIT36L_CzymJestem* CzymJestem = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TABSLiczba* PIT36L_Rok = nullptr;
    TPoleFormularza* UrzadSkarbowy = nullptr;
    UPITClasses::TCelZlozeniaFormularza* CelZlozenia = nullptr;
    UPITClasses::TRodzajKorekty* RodzajKorekty = nullptr;
    UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    // Its rule ticks it while a PIT/Z is attached. The box then switches domestic business revenue
    // and costs from the PIT/B totals to those of the PIT/Z.
    TPFLogiczne* PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f = nullptr;
    TPFLogiczne* PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea = nullptr;
    // Expected exactly when PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f is ticked; the full check
    // accepts the years 2017 to 2021.
    TABSLiczba* PIT36L_RokZwolnieniaArt44Ust7a = nullptr;
    TPFLogiczne* PIT36L_ZlozylSprawozdAPAP = nullptr;
    TPFLogiczne* PIT36L_WybMetUstalDatPowstPrzychArt14Ust1j = nullptr;
    TPFLogiczne* PIT36L_WybMetUstalRoznKursArt14bUst2 = nullptr;
    // Excludes PIT36L_WybMetUstalRoznKursArt14bUst2: ticking both is reported as an error.
    TPFLogiczne* PIT36L_RezygnZeStosUstalRoznKursArt14bUst2 = nullptr;
    TPFLogiczne* PIT36L_WybProwadzKsiagRachArt24aUst5 = nullptr;
    TPFLogiczne* PIT36L_WybrKwartSposWplacZalArt44Ust3h = nullptr;
    TPFLogiczne* PIT36L_WybWplacZalFormUproszczonArt44Ust6b = nullptr;
    // Total of the three pp boxes below it. For example 100000 domestic, 2000 added back and 30000
    // foreign give 132000.
    TPFKwotowe* PIT36L_PrzychDG = nullptr;
    TPFKwotowe* PIT36L_ppPrzychDG = nullptr;
    // Part of the revenue total, and also added directly in PIT36L_DochodDG and PIT36L_StrataDG,
    // which start from the annex's income and loss instead of the revenue total.
    TPFKwotowe* PIT36L_ppPrzychDGUtrataPrawIDoliczen = nullptr;
    // Summed from the PIT/ZG annexes and, in the full check, compared with the foreign total of
    // the closing PIT/B.
    TPFKwotowe* PIT36L_ppPrzychDGZZagr = nullptr;
    TPFKwotowe* PIT36L_LacznyDochodPITZArt44Ust7F = nullptr;
    TPFKwotowe* PIT36L_KosztyDG = nullptr;
    TPFKwotowe* PIT36L_ppKosztyDG = nullptr;
    TPFKwotowe* PIT36L_ppKosztyDGZZagr = nullptr;
    TPFKwotowe* PIT36L_LacznaStrataPITZArt44Ust7F = nullptr;
    // Carried over from the income and loss of the PIT/Z or PIT/B, not computed as PIT36L_PrzychDG
    // minus PIT36L_KosztyDG.
    TPFKwotowe* PIT36L_DochodDG = nullptr;
    TPFKwotowe* PIT36L_StrataDG = nullptr;
    // A zero has to be entered explicitly: an empty box beside filled domestic revenue is
    // reported.
    TPFKwotowe* PIT36L_ZaliczkaDG = nullptr;
    // The special-branch group. The rules for earlier losses, for the reliefs and for the income
    // after deductions leave its income out on a PIT-36LS.
    TPFKwotowe* PIT36L_PrzychDSPR = nullptr;
    TPFKwotowe* PIT36L_ppPrzychDSPR = nullptr;
    TPFKwotowe* PIT36L_ppPrzychDSPRUtrataPrawIDoliczen = nullptr;
    TPFKwotowe* PIT36L_KosztyDSPR = nullptr;
    TPFKwotowe* PIT36L_DochodDSPR = nullptr;
    TPFKwotowe* PIT36L_StrataDSPR = nullptr;
    TPFKwotowe* PIT36L_ZaliczkaDSPR = nullptr;
    TPFTekst* PIT36L_StratyZLatUbieglych_zrodla = nullptr;
    // The loss actually deducted, after capping to the income. The entered amounts stay in the two
    // pp boxes below, which also receive the message about the cap.
    TPFKwotowe* PIT36L_StratyZLatUbieglych = nullptr;
    TPFKwotowe* PIT36L_ppStratyZLatUbieglychDG = nullptr;
    TPFKwotowe* PIT36L_ppStratyZLatUbieglychDSPR = nullptr;
    TPFKwotowe* PIT36L_SkladkiZUS = nullptr;
    TPFKwotowe* PIT36L_pp1SkladkiZUS = nullptr;
    TPFKwotowe* PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2 = nullptr;
    TPFKwotowe* PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2 = nullptr;
    TPFKwotowe* PIT36L_OdliczenOdDochodZPITO = nullptr;
    TPFKwotowe* PIT36L_DochodPoOdliczeniach = nullptr;
    // Reliefs come in pairs: this box holds the deducted amount and the pp box the entered one.
    // The rule finds the entered amount as child 0, so the order in the tree matters.
    TPFKwotowe* PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj = nullptr;
    TPFKwotowe* PIT36L_OdliczeniaDoKtorychUtraconoPrawo = nullptr;
    TPFKwotowe* PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG = nullptr;
    TPFKwotowe* PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR = nullptr;
    // Works together with the two Zmniejszenie boxes below: a lost deduction first reduces the
    // loss of its source, and only the rest raises the base. With 500 lost and a loss of 300, the
    // loss drops by 300 and the base grows by 200.
    TPFKwotowe* PIT36L_ZwiekszPodstObliczPodat = nullptr;
    TPFKwotowe* PIT36L_ZwiekszPodstObliczPodatDG = nullptr;
    TPFKwotowe* PIT36L_ZwiekszPodstObliczPodatDSPR = nullptr;
    TPFKwotowe* PIT36L_ZmniejszenieStratyDG = nullptr;
    TPFKwotowe* PIT36L_ZmniejszenieStratyDSPR = nullptr;
    TPFKwotowe* PIT36L_StrataDGPoZmniejszeniach = nullptr;
    TPFKwotowe* PIT36L_StrataDSPRPoZmniejszeniach = nullptr;
    TPFKwotowe* PIT36L_PodstawObliczPodatkPrzedZaokragl = nullptr;
    TPFKwotowe* PIT36L_PodstawaObliczeniaPodatku = nullptr;
    TPFKwotowe* PIT36L_ObliczonyPodatek = nullptr;
    TPFKwotowe* PIT36L_DoliczeniaDoPodatku = nullptr;
    TPFTekst* PIT36L_TytulDoliczeniaDoPodatku = nullptr;
    TPFKwotowe* PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 = nullptr;
    TPFKwotowe* PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 = nullptr;
    // A side result: it is written by the rule of PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5.
    TPFKwotowe* PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5 = nullptr;
    TPFKwotowe* PIT36L_Podatek = nullptr;
    TPFKwotowe* PIT36L_OdliczenOdPodatkuZPITO = nullptr;
    TPFKwotowe* PIT36L_PodatekPoOdliczeniu = nullptr;
    TPFKwotowe* PIT36L_PodatekNalezny = nullptr;
    TPFKwotowe* PIT36L_SumaNaleznychZaliczekZaRok = nullptr;
    TPFKwotowe* PIT36L_RoznicaPomPodatkiemNalASumaZaliczek = nullptr;
    TPFKwotowe* PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal = nullptr;
    TPFKwotowe* PIT36L_ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* PIT36L_pp1ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* PIT36L_pp2ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* PIT36L_ZryczPodObliczOdPrzychPozaRP = nullptr;
    TPFKwotowe* PIT36L_pp1ZryczPodObliczOdPrzychPozaRP = nullptr;
    TPFKwotowe* PIT36L_pp2ZryczPodObliczOdPrzychPozaRP = nullptr;
    TPFKwotowe* PIT36L_PodatekZaplZaGranicaArt30aUst9 = nullptr;
    TPFKwotowe* PIT36L_pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;
    TPFKwotowe* PIT36L_pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;
    TPFKwotowe* PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica = nullptr;
    TPFKwotowe* PIT36L_PodatekWykazWPITIP = nullptr;
    // This box and PIT36L_Nadplata show the two signs of one sum, so at most one of them is above
    // zero.
    TPFKwotowe* PIT36L_KwotaDoZaplaty = nullptr;
    TPFKwotowe* PIT36L_Nadplata = nullptr;
    TPFKwotowe* PIT36L_DochPrzychWykazNaPodstArt45Ust3c = nullptr;
    TOPP* OPP = nullptr;
    TPFTekst* PIT36L_InneInformacje = nullptr;
    // In the count boxes zero is shown as empty. PIT/Z, PIT/WZ and PIT/SE count each attached
    // annex, the other kinds only the enabled ones.
    TABSLiczba* PIT36L_IloscPITB = nullptr;
    TABSLiczba* PIT36L_IloscPITZ = nullptr;
    TABSLiczba* PIT36L_IloscPITWZ = nullptr;
    TABSLiczba* PIT36L_IloscPITSE = nullptr;
    TABSLiczba* PIT36L_IloscPITZG = nullptr;
    TABSLiczba* PIT36L_IloscPITBR = nullptr;
    TABSLiczba* PIT36L_IloscPITDS = nullptr;
    TABSLiczba* PIT36L_IloscPITMIT = nullptr;
    TABSLiczba* PIT36L_IloscPITIP = nullptr;
    TABSLiczba* PIT36L_IloscPITPM = nullptr;
    TABSLiczba* PIT36L_IloscPITO = nullptr;
    TABSLiczba* PIT36L_IloscPITNZI = nullptr;
    TPFTekst* PIT36L_PosiadaczRachunku = nullptr;
    TPFLogiczne* PIT36L_ppPosiadaczRachunkuPrzepisz = nullptr;
    TPFTekst* PIT36L_KrajSiedzibyBankuOddz = nullptr;
    TFormNode* PIT36L_PelnyNumerRach = nullptr;
    TPFTekst* PIT36L_NumerIBAN = nullptr;
    TPFTekst* PIT36L_KodSWIFT = nullptr;
    TPFTekst* PIT36L_WalutaProwadzonRachun = nullptr;
    TPFTekst* PIT36L_PodpisPodatnika = nullptr;
    TPFTekst* PIT36L_ImieINazwiskoPelnomocnika = nullptr;
    TPIT36L_RycoB* PIT36L_RycoB = nullptr;
    TPIT36L_RycoZ* PIT36L_RycoZ = nullptr;
    TRycoZG* PIT36L_RycoZG = nullptr;
    TRycoO* PIT36L_RycoO = nullptr;
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;
    TRycoDS* PIT36L_RycoDS = nullptr;
    TPIT36L_RycoBR* PIT36L_RycoBR = nullptr;
    TRycoMIT* PIT36L_RycoMIT = nullptr;
    TRycoNZI* PIT36L_RycoNZI = nullptr;
    TRycoPM* PIT36L_RycoPM = nullptr;
    TRycoIP* PIT36L_RycoIP = nullptr;
    TRycoSE* PIT36L_RycoSE = nullptr;
    TRycoWZ* PIT36L_RycoWZ = nullptr;
    // While set, foreign revenue and costs skip the PIT/ZG annexes of countries for which
    // IsPanstwoSzkodliwa answers true.
    TPFLogiczne* PIT36L_Progresja = nullptr;
    // Calculated only on a PIT-36LS; in the other variant its rule leaves the box alone.
    TPFKwotowe* PIT36L_StrataNieodliczPrzezZmarlPrzeds = nullptr;
    TPFKwotowe* PIT36L_ppStrataNieodliczPrzezZmarlPrzeds = nullptr;
    TPFEnum* PIT36L_ZaplaconPodatekArt30gCzyRowne = nullptr;
    TPFEnum* PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne = nullptr;
    TPFKwotowe* PIT36L_NaleznZalArt44Ust1Pkt1Razem = nullptr;
    TPFKwotowe* PIT36L_NaleznPodatekArt30gRazem = nullptr;
    TPFKwotowe* PIT36L_ZaplaconPodatekArt30gRazem = nullptr;
    TPFKwotowe* PIT36L_ZaplaconZalArt44Ust1Pkt1Razem = nullptr;
    TKwotaCNieujemnaMonthArray* PIT36L_ZryczPodDochArt44Ust1b = nullptr;
    TKwotaCNieujemnaMonthArray* PIT36L_OdsetkiArt22eUst1Pkt4IUst2 = nullptr;
    TPFKwotowe* PIT36L_SumaWplatDokonPrzezPodatn = nullptr;
    TPFKwotowe* PIT36L_RoznicaNalPodArt30gAPodatNalezn = nullptr;
    TPFLogiczne* PosiadaWaznKDR = nullptr;
    TPFTekst* PIT36L_ImieNazwPodpisZarzadcySukcesyj = nullptr;
    // The four PIT/WZ sums are intermediate. Each one either changes a loss or changes the tax
    // base, depending on whether the loss it meets is above zero.
    TPFKwotowe* PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L = nullptr;
    TPFKwotowe* PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L = nullptr;
    TPFKwotowe* PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L = nullptr;
    TPFKwotowe* PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L = nullptr;
    // First step of a chain. A loss of 1000 raised by 200 gives 1200; a decrease of 1500 then
    // leaves no loss, and the remaining 300 goes to PIT36L_KwDoliczenDoPodstOblPodatDG.
    TPFKwotowe* PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG = nullptr;
    TPFKwotowe* PIT36L_StrataPoZwiekszDG = nullptr;
    TPFKwotowe* PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG = nullptr;
    TPFKwotowe* PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG = nullptr;
    TPFKwotowe* PIT36L_KwDoliczenDoPodstOblPodatDG = nullptr;
    TPFKwotowe* PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR = nullptr;
    TPFKwotowe* PIT36L_StrataPoZwiekszDSPR = nullptr;
    TPFKwotowe* PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR = nullptr;
    TPFKwotowe* PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR = nullptr;
    TPFKwotowe* PIT36L_KwDoliczenDoPodstOblPodatDSPR = nullptr;
    TPFKwotowe* PIT36L_PodstawObliczPodatkCzescZwZm = nullptr;
    TPFKwotowe* PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG = nullptr;
    TPFKwotowe* PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR = nullptr;
    TPFKwotowe* PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = nullptr;
    TPFKwotowe* PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG = nullptr;
    TPFKwotowe* PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR = nullptr;
    TPFKwotowe* PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = nullptr;
    TPFKwotowe* PIT36L_PodstOblPodatPoZwiekszZmniejsz = nullptr;
    TPFKwotowe* PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TPFKwotowe* PIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TPFKwotowe* PIT36L_PodstOblPodatPoOdlicz = nullptr;
    TPFLogiczne* PIT36L_UlgaNaPowrotArt21Ust1Pkt152 = nullptr;
    TPFLogiczne* PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 = nullptr;
    TPFLogiczne* PIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154 = nullptr;
    // Sum of a domestic part (child 0) and a foreign part (child 1), unless the total itself was
    // set from outside.
    TPFKwotowe* PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152 = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr = nullptr;
    TPFKwotowe* PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153 = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr = nullptr;
    TPFKwotowe* PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154 = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj = nullptr;
    TPFKwotowe* PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr = nullptr;
    TPFLogiczne* PIT36L_KorzystZeZwolnArt21Ust1Pkt63b = nullptr;
    TPFKwotowe* PIT36L_OdliczZTytKosztProdProbnArt26ga = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytKosztProdProbnArt26ga = nullptr;
    TPFKwotowe* PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb = nullptr;
    TPFKwotowe* PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha = nullptr;
    TPFKwotowe* PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd = nullptr;
    TPFEnum* PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow = nullptr;
    TPFEnum* PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk = nullptr;
    TPFKwotowe* PIT36L_OdliczZTytKUPRobotyzacArt52jb = nullptr;
    TPFKwotowe* PIT36L_ppOdliczZTytKUPRobotyzacArt52jb = nullptr;
    // Goes straight into the amount payable, without passing through the tax base.
    TPFKwotowe* PIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c = nullptr;
    UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;
    // The four month arrays, indexed 1 to 12 (index 0 unused).
    TPFKwotowe* PIT36L_NaleznZalArt44Ust1Pkt1M[13] = {};
    // Thirteen slots let a month number serve as the index; the totals read slots 1 to 12.
    TPFKwotowe* PIT36L_NaleznPodatekArt30gM[13] = {};
    TPFKwotowe* PIT36L_ZaplaconPodatekArt30gM[13] = {};
    TPFKwotowe* PIT36L_ZaplaconZalArt44Ust1Pkt1M[13] = {};

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void UtworzDaneIdentyfikacyjne(const QString& pCaption);
    void UtworzMiesiace();
    // One builder per part of the form, called by InitializeChilds in creation order.
    void UtworzNaglowek();
    void UtworzDochody();
    void UtworzOdliczenia();
    void UtworzPodatek();
    void UtworzInformacje();
    void UtworzMiesieczneWplaty();
    void UtworzKorektyStratIPodstawy();
    void UtworzUlgiIOdliczenia();
    void UstawPodpisyZryczaltowanego();
    void UtworzListyNiewypelnianych();
    void SprawdzCzescCPITZ();
    void SprawdzZaliczki();
    void SprawdzPodatekArt30g();
    void SprawdzLimitZwolnionych();

    QList<TFormNode*> FListaNieWypelnianychPolPIT36L;
    QList<TFormNode*> FListaNieWypelnianychPolPIT36LS;
};

} // namespace Ex2022::uPIT36L

// Registers TPIT36L with the framework's registry of form classes. Call once at start-up.
void RejestrujKlasyPIT36L();
