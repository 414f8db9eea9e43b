#pragma once
// TZestawFormularzy: the form set of one 2022 settlement, root of all its forms. Holds the settlement
// kind, the person-bound forms (each with its annex lists), the system nodes that total across forms and
// persons, the default OPP data and the message and buffer switches.
//
// Forms are made by class name through the framework's registry of form classes (TFormRegistry), so each
// form library plugs in from its registration function without touching the set; an unknown class is
// refused. The forms are the items of the set's list (TFormulDataList) and children of the set.

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QHash>
#include <QList>
#include <functional>
#include <pugixml.hpp>

class TPFTekst;
class TPITGlobalSettings;

enum TEnumRodzajRozliczenia : uint8_t {
    rroPodatnika = 0,
    rroOsobySamotnieWychowujacejDziecko = 1,
    rroMalzonkowRazem = 2,
    rroMalzonkowOsobno = 3,
    rroUndefined = 4,
};

class TZestawFormularzy : public TCustomZestawFormularzy {
public:
    TZestawFormularzy(TEnumRodzajRozliczenia ARodzaj, bool AEnabled, const QString& ACaption);
    static TZestawFormularzy* Create(TEnumRodzajRozliczenia ARodzaj, bool AEnabled = true,
                                     const QString& ACaption = QString());
    // As Create, with calculations off; then loads the file when it exists.
    static TZestawFormularzy* Recreate(TEnumRodzajRozliczenia ARodzaj, bool AEnabled, const QString& ACaption,
                                       const QString& AFileName);
    void AfterConstruction() override;

    TPITGlobalSettings* PITSettings() const;
    // The boxes' parts not taken from information forms unassigned again, as in a set read anew: the next
    // calculation finds them as its first one does.
    void ForgetSumsWithoutDescription();

    // --- forms ---
    TFormularzKogoData* AddForm(const QString& pKlasa, TKogoDane pKogo,
                                const pugi::xml_node& pNode = pugi::xml_node());
    // The items of the list without the read hook; every item is a TFormularzKogoData.
    // A rule that walks the forms depends on the list: a form added later invalidates it.
    int FormCount() const {
        GlobalSettings()->StructureRead();
        return GetCountWithoutCalcInvok();
    }
    TFormularzKogoData* FormAt(int i) const {
        return (i >= 0 && i < FormCount()) ? static_cast<TFormularzKogoData*>(GetItem(i)) : nullptr;
    }
    TFormNode* GetForm(const QString& pKlasa, TKogoDane pKogo = kdUndef) const;
    TFormularzKogoData* FindFormKogo(const QString& pKlasa, TKogoDane pKogo) const;
    TFormularzKogoData* FormularzZDanymiOsoby(TKogoDane pKogo) const;
    TFormularzKogoData* GetPIT28(TKogoDane pKogo) const {
        return FindFormKogo(QStringLiteral("TPIT28"), pKogo);
    }
    TFormularzKogoData* GetPIT36L(TKogoDane pKogo) const {
        return FindFormKogo(QStringLiteral("TPIT36L"), pKogo);
    }
    TFormularzKogoData* GetPIT38(TKogoDane pKogo) const {
        return FindFormKogo(QStringLiteral("TPIT38"), pKogo);
    }
    TFormularzKogoData* GetPIT40A11A(TKogoDane pKogo) const {
        return FindFormKogo(QStringLiteral("TPIT40A11A"), pKogo);
    }
    TFormularzKogoData* GetPIT36(TKogoDane pKogo) const;
    TFormularzKogoData* GetPIT36S(TKogoDane pKogo) const;
    TFormularzKogoData* GetPIT37(TKogoDane pKogo) const;
    TFormularzKogoData* PITSkalaWKtorymPodatnikJestPodatnikiem(TKogoDane pKogo) const;
    TFormularzKogoData* PITSkalaWKtorymPodatnikWykazujeSwojeDane(TKogoDane pKogo) const;
    TFormNode* GetPITD() const;
    bool PIT2KExist() const;
    bool PITDExist() const;
    bool IstniejaDwaFormularzePITSkala() const;
    QList<TFormularzKogoData*> IstniejeTylkoNIP7(TKogoDane pKogo) const;
    bool ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() const;
    bool ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow() const;
    bool AdresZamieszMalzonkTakiSamJakPodatn() const;
    // A part of the spouse's address on the taxpayer's return while the spouse lives at the taxpayer's
    // address.
    bool CzescAdresuMalzonkaJakPodatnika(const TPoleFormularza* pPart) const;
    bool AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika() const;
    static TKogoDane Malzonek(TKogoDane pKogo) { return pKogo == kdPod ? kdMal : kdPod; }

    // --- settlement kind ---
    TCustomRodzajRozliczenia* RodzajRozliczeniaBox() const { return FRodzajRozliczenia; }
    TEnumRodzajRozliczenia _RodzajRozliczenia() const;
    bool _IsRodzajRozliczenia(TEnumRodzajRozliczenia pRodzaj) const {
        return _RodzajRozliczenia() == pRodzaj;
    }
    bool SynchronizationEnabled() const;
    void SetSynchronizationEnabled(bool v);

    // --- switches ---
    bool GetAsystentAktywny() override { return FAsystentAktywny; }
    bool GetBuforDanychIdentyfikacyjnychAktywny() override { return FBuforDanychIdentyfikacyjnychAktywny; }
    bool GetKomunikatyDanychIdentyfikacyjnychAktywne() override {
        return FKomunikatyDanychIdentyfikacyjnychAktywne;
    }
    bool GetKomunikatyNaZakladcePodsumowaniaAktywne() override {
        return FKomunikatyNaZakladcePodsumowaniaAktywne;
    }
    void SetBuforDanychIdentyfikacyjnychAktywny(bool v) override;
    void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool v) override;
    void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool v) override;
    void SetAsystentAktywny(bool v) override;
    bool DodananoFormularz() const { return FDodananoFormularz; }
    void SetDodananoFormularz(bool v) { FDodananoFormularz = v; }
    // Called by every person-bound form and annex once it is built.
    // pForm: the form or annex just made (none: something else asks the address synchroniser to run).
    void ZaznaczDodanieFormularza(TFormNode* pForm = nullptr);

    bool Mirror_UlgaAbolicyjna = false;
    bool Mirror_Kalkulator_HPN = false;

    // --- node XML ---
    // Loads the fixed children from the set's element, then adds the forms of its form elements. Called
    // outside a load, it runs as a whole snapshot load (loading flags set, loaded values replayed after).
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;
    // The set with all its forms as the document element of pDocument.
    void SaveToDocument(pugi::xml_document& pDocument);
    // What the last load refused, so the settlement can tell the user: the forms the set refused (cleared
    // when a load starts), then what each form refused of its own annexes and nested forms.
    QList<TOdrzuconyElement> OdrzuconeFormularze() const;

    // --- address boxes that register themselves (not owned) ---
    QList<TFormNode*>& ListaDanychAdresowych() { return FListaDanychAdresowych; }

    // --- fixed children, in creation order ---
    TFormNode* FMiniGenerator = nullptr;
    TFormNode* FMiniGenerator2 = nullptr;
    TFormNode* UlgaNaZabytkiKwDoPodzialu_pp1a = nullptr;
    TFormNode* UlgaNaZabytkiKwDoPodzialu_pp2a = nullptr;
    TFormNode* UlgaNaZabytkiKwDoPodzialu_pp3a = nullptr;
    TFormNode* UlgaNaZabytkiKwDoPodzialu_pp4a = nullptr;
    TFormNode* FRozliczCzyje = nullptr;
    TFormNode* WplatyNaIKZEOgolem = nullptr;
    TFormNode* TermomodernizacjaWydatkiOgolemMalzonkow = nullptr;
    TFormNode* UlgaInternetowaDoOdliczeniaOgolemMalzonkow = nullptr;
    TFormNode* PITO_KwWspolnaUlgaNaDzieci = nullptr;
    TFormNode* IndywidualnaKwUlgiNaDzieci = nullptr;
    TFormNode* SynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym = nullptr;
    TFormNode* SynchronizacjaPITO_pp2UlgaNaDzieci = nullptr;
    TFormNode* SynchroContainer = nullptr;
    TPFTekst* OPP_DefaultKRS = nullptr;
    TPFTekst* OPP_DefaultName = nullptr;
    TPFTekst* OPP_DefaultCel = nullptr;
    TFormNode* Podatnicy = nullptr;
    TFormNode* PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow = nullptr;
    TFormNode* FKrajSynchro = nullptr;
    TFormNode* FWojewodztwoSynchro = nullptr;
    TFormNode* FPowiatSynchro = nullptr;
    TFormNode* FGminaSynchro = nullptr;
    TFormNode* FUlicaSynchro = nullptr;
    TFormNode* FNrDomuSynchro = nullptr;
    TFormNode* FNrLokaluSynchro = nullptr;
    TFormNode* FMiejscowoscSynchro = nullptr;
    TFormNode* FKodPocztowySynchro = nullptr;
    TFormNode* FPocztaSynchro = nullptr;
    TFormNode* FAdresSynchro = nullptr;
    TFormNode* FPITO_UlgaNaZabytki_PodzialKwot = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
    bool GetInitializing() override;

private:
    TFormNode* UtworzWezel(const QString& pKlasa);
    bool SelectedKind(TEnumRodzajRozliczenia pKind) const;
    QList<TFormularzKogoData*> FormySkala() const;
    QList<TFormularzKogoData*> Formy() const;

    // The kind given at construction (the base's FRodzajRozliczenia is the kind box).
    TEnumRodzajRozliczenia FRodzajRozliczeniaStartowy;
    QString FFileName;
    friend void ZglosOdrzucenie(TFormNode* pGdzie, const TOdrzuconyElement& pOdrzucony);
    QList<TOdrzuconyElement> FOdrzucone;
    QList<TFormNode*> FListaDanychAdresowych;
    bool FBuforDanychIdentyfikacyjnychAktywny = false;
    bool FKomunikatyDanychIdentyfikacyjnychAktywne = true;
    bool FKomunikatyNaZakladcePodsumowaniaAktywne = false;
    bool FAsystentAktywny = false;
    bool FDodananoFormularz = false;
};

// The fixed system children of the set that other libraries build (aggregates, synchronisers, totals)
// are not forms, so the registry of form classes cannot make them: each library registers them here by
// class name from its own registration function at start-up; a class not registered keeps its place in
// the child order as a plain node. Read under a lock afterwards.
using TFabrykaWezla = std::function<TFormNode*(TFormNode* pParent)>;
void RejestrujWezelZestawu(const QString& pKlasa, TFabrykaWezla pFabryka);
// Every registered factory, and putting them all back, for a caller that gives back what it found.
QHash<QString, TFabrykaWezla> ZarejestrowaneWezlyZestawu();
void PrzywrocWezlyZestawu(QHash<QString, TFabrykaWezla> pWezly);
