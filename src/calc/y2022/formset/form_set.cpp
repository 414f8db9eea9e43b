/*
 * Keeps the forms of one settlement: it builds the fixed child nodes, admits forms under the rules
 * of the settlement kind, answers queries about them and restores them from XML. Fixed children
 * come from a table of factories keyed by class name, which has to be filled before a set asks for
 * them. Forms enter through AddForm, which LoadFromNode also calls for the stored form elements.
 * Queries walk the resulting list and match class and person, and several of them let one scale
 * form stand for both spouses when the kind is rroMalzonkowRazem. Calculation then enables or
 * disables forms by the same kind, because it may change after a form was added.
 */
#include "calc/y2022/formset/form_set.h"

#include "calc/y2022/formset/identification_registration.h"

#include <mutex>

#include "base/exception.h"
#include "base/xml_attr.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_xml.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/pit11_synchro.h"
#include "calc/y2022/formset/pit_global_settings.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace form_set_cpp {

// Guards gWezly; the functions here that read or change the table take this lock first.
QMutex gRejestrLock;
QHash<QString, TFabrykaWezla> gWezly;

// Element names that LoadFromNode passes to AddForm. An element with another name is skipped there
// without an entry in FOdrzucone, so a new form class that should be read back needs its name
// here.
const char* const kKlasyWczytywane[] = {"TPIT28",  "TPITSkala",  "TPIT36L",   "TPIT38", "TPIT39",
                                        "TPIT16A", "TPITCFC",    "TPITTPNew", "TZAP3",  "TNIP7",
                                        "TPIT11",  "TPIT40A11A", "TPIT8C",    "TPITR",  "TPITRB",
                                        "TPITCSR", "TAPAP",      "TPITOP",    "TPITDZ", "TDSF1"};
// Classes that AddForm accepts repeatedly for the same person. TPITSkala is judged earlier, by a
// stricter rule of its own.
const char* const kKlasyWielokrotne[] = {"TPITSkala", "TPITCFC", "TPIT11",    "TPIT40A11A",
                                         "TPITR",     "TPIT8C",  "TPITTPNew", "TPITDZ"};

// The array length is deduced, so the lists can grow without a count to maintain. Names must match
// exactly, including case.
template <size_t N> bool NaLiscie(const char* const (&pNames)[N], const QString& pName) {
    for (const char* n : pNames)
        if (pName == QLatin1String(n)) return true;
    return false;
}

// A fixed child whose class no library has registered yet: keeps the place of the child in the order.
class TWezelZestawu : public TFormNode {
public:
    using TFormNode::TFormNode;
};

// The settlement-kind box of the year: the framework's choice with its four options.
class TRodzajRozliczenia : public TCustomRodzajRozliczenia {
public:
    using TCustomRodzajRozliczenia::TCustomRodzajRozliczenia;
    // Clearing the whole set never clears the settlement kind.
    void SetDeepEmpty(bool) override {}

protected:
    // The base call has to come first: the captions are set through pointers to the four options,
    // which must exist by then.
    void InitializeChilds() override {
        TCustomRodzajRozliczenia::InitializeChilds();
        RozliczeniePodatnika->SetCaption(QStringLiteral("RozliczeniePodatnika"));
        RozliczenieOsobySamotnieWychowujacejDziecko->SetCaption(
            QStringLiteral("RozliczenieOsobySamotnieWychowujacejDziecko"));
        RozliczenieMalzonkowRazem->SetCaption(QStringLiteral("RozliczenieMalzonkowRazem"));
        RozliczenieMalzonkowOsobno->SetCaption(QStringLiteral("RozliczenieMalzonkowOsobno"));
    }
};

const QString kMsgOsoba = QStringLiteral("Informacja o przeznaczeniu formularza wymagana!");
const QString kMsgMalzonek =
    QStringLiteral("Niedozwolone tworzenie formularzy małżonka w rozliczeniu tego rodzaju");
const QString kMsgDuplikat =
    QStringLiteral("W rozliczeniu może istnieć tylko jeden formularz tego typu dla danego podatnika");
const QString kMsgJakoMalzonek = QStringLiteral("W rozliczeniu może istnieć tylko jeden formularz tego typu "
                                                "dla danego podatnika, podatnik ten występuje już "
                                                "jako małżonek na formularzu małżonka");
const QString kMsgRodzaj = QStringLiteral("Niedozwolone przy danym rodzaju rozliczenia");
const QString kMsgNieznanaKlasa = QStringLiteral("Nieznany rodzaj formularza");
const QString kMsgZlaOsoba = QStringLiteral("Nierozpoznana osoba, której dotyczy formularz");
const QString kMsgUszkodzony = QStringLiteral("Uszkodzone dane formularza: %1");

} // namespace form_set_cpp

using namespace form_set_cpp;

// Registering a class name again replaces its factory. Nodes already built stay as they are; the
// new factory serves later calls of UtworzWezel.
void RejestrujWezelZestawu(const QString& pKlasa, TFabrykaWezla pFabryka) {
    QMutexLocker lock(&gRejestrLock);
    gWezly.insert(pKlasa, std::move(pFabryka));
}

// Returns a copy, so later registrations do not alter it and it can be handed back to
// PrzywrocWezlyZestawu to restore the table as it was.
QHash<QString, TFabrykaWezla> ZarejestrowaneWezlyZestawu() {
    QMutexLocker lock(&gRejestrLock);
    return gWezly;
}

// Replaces the whole table instead of merging: classes registered since the copy was taken are
// gone afterwards.
void PrzywrocWezlyZestawu(QHash<QString, TFabrykaWezla> pWezly) {
    QMutexLocker lock(&gRejestrLock);
    gWezly = std::move(pWezly);
}

// ---------------------------------------------------------------- construction

TZestawFormularzy::TZestawFormularzy(TEnumRodzajRozliczenia ARodzaj, bool AEnabled, const QString& ACaption)
    : TCustomZestawFormularzy(new TPITGlobalSettings(nullptr), ACaption),
      FRodzajRozliczeniaStartowy(ARodzaj) {
    // The fixed children this library builds itself are always known; forms of other libraries register
    // through their own registration functions.
    static std::once_flag ownNodes;
    // Runs once per process, and sets being built on other threads wait for it to finish. It does
    // not run again for a later set, so a table replaced through PrzywrocWezlyZestawu has to
    // contain these classes itself.
    std::call_once(ownNodes, Ex2022::UPITClasses::RejestrujWezlyIdentyfikacji);
    // The settings were created with a null parent because they are an argument of the base
    // constructor, before this object was complete; the link to the set is made here.
    GlobalSettings()->SetParent(this);
    SetHasRegisterChanges(true);
    SetEnabled(AEnabled);
}

TZestawFormularzy* TZestawFormularzy::Create(TEnumRodzajRozliczenia ARodzaj, bool AEnabled,
                                             const QString& ACaption) {
    return CreateObj<TZestawFormularzy>(ARodzaj, AEnabled, ACaption);
}

// Builds the set step by step because AfterConstruction reads the file: the name must be stored
// before that call, or the load would be skipped, and calculation must be off before it starts.
// This function does not turn calculation on again before returning the set.
TZestawFormularzy* TZestawFormularzy::Recreate(TEnumRodzajRozliczenia ARodzaj, bool AEnabled,
                                               const QString& ACaption, const QString& AFileName) {
    auto* set = new TZestawFormularzy(ARodzaj, AEnabled, ACaption);
    set->GlobalSettings()->SetCalcEnabledFlag(false);
    set->FFileName = AFileName;
    set->AfterConstruction();
    return set;
}

void TZestawFormularzy::AfterConstruction() {
    FListaDanychAdresowych.clear();
    FDodananoFormularz = false;
    // The base class finishes its part first, and the file is read last, onto a set that is
    // otherwise complete.
    TCustomZestawFormularzy::AfterConstruction();
    Mirror_UlgaAbolicyjna = false;
    // With an empty name, a missing file or a document that pugixml cannot parse, LoadFromNode is
    // not called and the set stays as built.
    if (!FFileName.isEmpty() && QFile::exists(FFileName)) {
        pugi::xml_document doc;
        if (doc.load_file(FFileName.toStdString().c_str())) LoadFromNode(doc.document_element());
    }
}

namespace form_set_cpp {
// Visits a node before its children. The interface is looked up by dynamic_cast on each node, and
// nodes without it are simply passed through to their children.
void ForgetSumsWithoutDescription(TFormNode* pNode) {
    if (auto* s = dynamic_cast<ISumWithoutDescription*>(pNode)) s->ForgetSumWithoutDescription();
    for (int i = 0; i < pNode->ChildCount(); ++i)
        ForgetSumsWithoutDescription(pNode->GetChilds(i));
}
} // namespace form_set_cpp

void TZestawFormularzy::ForgetSumsWithoutDescription() {
    // The qualified name is needed: inside the class a plain call would find this member, which
    // takes no argument, and not the recursive helper.
    form_set_cpp::ForgetSumsWithoutDescription(this);
}

// The unchecked cast holds because the constructor hands a TPITGlobalSettings to the base class.
TPITGlobalSettings* TZestawFormularzy::PITSettings() const {
    return static_cast<TPITGlobalSettings*>(GlobalSettings());
}

// Gives a usable node in each case: a class without a factory, or a factory that returns null,
// yields a TWezelZestawu. Callers may therefore use the result without a null check, but a
// placeholder lacks the interface of the real class, which is why Podatnicy is tested with
// NodeCast before use.
TFormNode* TZestawFormularzy::UtworzWezel(const QString& pKlasa) {
    TFabrykaWezla factory;
    {
        // The factory is copied under the lock and run after its release. QMutex is not recursive
        // by default, so a factory that itself used the table would otherwise block forever.
        QMutexLocker lock(&gRejestrLock);
        factory = gWezly.value(pKlasa);
    }
    TFormNode* node = factory ? factory(this) : nullptr;
    return node ? node : CreateObj<TWezelZestawu>(this);
}

void TZestawFormularzy::InitializeChilds() {
    // The order of the calls below sets the order of the fixed children, and placeholders keep it
    // stable when a class is not registered. Inserting or moving a line shifts the children after
    // it.
    TCustomZestawFormularzy::InitializeChilds();
    FMiniGenerator = UtworzWezel(QStringLiteral("TMiniGenerator"));
    FMiniGenerator->SetSysObject(true);
    FMiniGenerator2 = UtworzWezel(QStringLiteral("TMiniGenerator2"));
    FMiniGenerator2->SetSysObject(true);
    // The switches are set directly instead of through their setters, which would compare with the
    // old value and invalidate or synchronise nodes that are still being built.
    FBuforDanychIdentyfikacyjnychAktywny = false;
    FKomunikatyDanychIdentyfikacyjnychAktywne = true;
    FKomunikatyNaZakladcePodsumowaniaAktywne = false;
    FAsystentAktywny = false;
    UlgaNaZabytkiKwDoPodzialu_pp1a = UtworzWezel(QStringLiteral("TUlgaNaZabytkiKwDoPodzialu_pp1a"));
    UlgaNaZabytkiKwDoPodzialu_pp2a = UtworzWezel(QStringLiteral("TUlgaNaZabytkiKwDoPodzialu_pp2a"));
    UlgaNaZabytkiKwDoPodzialu_pp3a = UtworzWezel(QStringLiteral("TUlgaNaZabytkiKwDoPodzialu_pp3a"));
    UlgaNaZabytkiKwDoPodzialu_pp4a = UtworzWezel(QStringLiteral("TUlgaNaZabytkiKwDoPodzialu_pp4a"));
    FRodzajRozliczenia = CreateObj<TRodzajRozliczenia>(this, QStringLiteral("Rodzaj rozliczenia"));
    FRozliczCzyje = UtworzWezel(QStringLiteral("TRozliczCzyje"));
    WplatyNaIKZEOgolem = UtworzWezel(QStringLiteral("TWplatyNaIKZEOgolemMalzonkow"));
    TermomodernizacjaWydatkiOgolemMalzonkow =
        UtworzWezel(QStringLiteral("TTermomodernizacjaWydatkiOgolemMalzonkow"));
    UlgaInternetowaDoOdliczeniaOgolemMalzonkow =
        UtworzWezel(QStringLiteral("TUlgaInternetowaDoOdliczeniaOgolemMalzonkow"));
    PITO_KwWspolnaUlgaNaDzieci = UtworzWezel(QStringLiteral("TPITO_KwWspolnaUlgaNaDzieci"));
    IndywidualnaKwUlgiNaDzieci = UtworzWezel(QStringLiteral("TIndywidualnaKwUlgiNaDzieciMalzonkow"));
    // Must follow the creation of the box. With rroUndefined the box keeps its own initial state;
    // the comparison relies on the four real kinds standing before rroUndefined in the enum.
    if (FRodzajRozliczeniaStartowy < rroUndefined) FRodzajRozliczenia->SetValue(FRodzajRozliczeniaStartowy);
    SynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym =
        UtworzWezel(QStringLiteral("TSynchronizacjaSposobuObliczaniaUlgiNaDzieciPrzyRozliczeniuOsobnym"));
    SynchronizacjaPITO_pp2UlgaNaDzieci = UtworzWezel(QStringLiteral("TSynchronizacjaPITO_pp2UlgaNaDzieci"));
    SynchroContainer = CreateObj<TSynchroContainer>(this);
    OPP_DefaultKRS = CreateObj<TPFTekst>(this);
    OPP_DefaultName = CreateObj<TPFTekst>(this);
    OPP_DefaultCel = CreateObj<TPFTekst>(this);
    Podatnicy = UtworzWezel(QStringLiteral("TPodatnicy"));
    PodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow =
        UtworzWezel(QStringLiteral("TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow"));
    FKrajSynchro = UtworzWezel(QStringLiteral("TKrajSynchro"));
    FWojewodztwoSynchro = UtworzWezel(QStringLiteral("TWojewodztwoSynchro"));
    FPowiatSynchro = UtworzWezel(QStringLiteral("TPowiatSynchro"));
    FGminaSynchro = UtworzWezel(QStringLiteral("TGminaSynchro"));
    FUlicaSynchro = UtworzWezel(QStringLiteral("TUlicaSynchro"));
    FNrDomuSynchro = UtworzWezel(QStringLiteral("TNrDomuSynchro"));
    FNrLokaluSynchro = UtworzWezel(QStringLiteral("TNrLokaluSynchro"));
    FMiejscowoscSynchro = UtworzWezel(QStringLiteral("TMiejscowoscSynchro"));
    FKodPocztowySynchro = UtworzWezel(QStringLiteral("TKodPocztowySynchro"));
    FPocztaSynchro = UtworzWezel(QStringLiteral("TPocztaSynchro"));
    FAdresSynchro = UtworzWezel(QStringLiteral("TAdresSynchro"));
    FPITO_UlgaNaZabytki_PodzialKwot = UtworzWezel(QStringLiteral("TPITO_UlgaNaZabytki_PodzialKwot"));
}

bool TZestawFormularzy::GetInitializing() {
    return FStates.Contains(s_Initialization);
}

// ---------------------------------------------------------------- settlement kind

bool TZestawFormularzy::SelectedKind(TEnumRodzajRozliczenia pKind) const {
    TCustomRodzajRozliczenia* box = FRodzajRozliczenia;
    // Without a box no kind counts as selected, so _RodzajRozliczenia answers rroUndefined.
    if (!box) return false;
    TEnumItem* item = nullptr;
    switch (pKind) {
    case rroPodatnika:
        item = box->RozliczeniePodatnika;
        break;
    case rroOsobySamotnieWychowujacejDziecko:
        item = box->RozliczenieOsobySamotnieWychowujacejDziecko;
        break;
    case rroMalzonkowRazem:
        item = box->RozliczenieMalzonkowRazem;
        break;
    case rroMalzonkowOsobno:
        item = box->RozliczenieMalzonkowOsobno;
        break;
    case rroUndefined:
        break;
    }
    // rroUndefined has no option of its own, so asking for it gives false even when nothing is
    // selected; test for that case with _RodzajRozliczenia.
    return item && item->GetValue();
}

// Asks for the kinds in this order and returns the first one selected.
TEnumRodzajRozliczenia TZestawFormularzy::_RodzajRozliczenia() const {
    for (TEnumRodzajRozliczenia kind :
         {rroPodatnika, rroOsobySamotnieWychowujacejDziecko, rroMalzonkowRazem, rroMalzonkowOsobno})
        if (SelectedKind(kind)) return kind;
    return rroUndefined;
}

// The list is a copy of pointers, not of forms. Forms added or removed later do not show in it, so
// fetch it again after a change.
QList<TFormularzKogoData*> TZestawFormularzy::Formy() const {
    QList<TFormularzKogoData*> list;
    for (int i = 0; i < FormCount(); ++i)
        list.append(FormAt(i));
    return list;
}

bool TZestawFormularzy::SynchronizationEnabled() const {
    return GlobalSettings()->SynchronizationEnabled();
}

void TZestawFormularzy::SetSynchronizationEnabled(bool v) {
    GlobalSettings()->SetSynchronizationEnabled(v);
}

// ---------------------------------------------------------------- adding forms

TFormularzKogoData* TZestawFormularzy::AddForm(const QString& pKlasa, TKogoDane pKogo,
                                               const pugi::xml_node& pNode) {
    // Clears the previous error, so that a code read after a null result belongs to this call;
    // LoadFromNode reads it that way.
    SetLastError(0, QString());
    if (pKogo == kdUndef) {
        SetLastError(1, kMsgOsoba);
        return nullptr;
    }
    // The refusal needs one of these two kinds to be selected. While no kind is selected, a
    // spouse's form passes this check.
    if (pKogo == kdMal && (SelectedKind(rroPodatnika) || SelectedKind(rroOsobySamotnieWychowujacejDziecko))) {
        SetLastError(2, kMsgMalzonek);
        return nullptr;
    }
    if (pKlasa == QLatin1String("TPITSkala")) {
        const QList<TFormularzKogoData*> skala = FormySkala();
        bool samaOsoba = false, taSamaKlasa = false;
        for (TFormularzKogoData* f : skala)
            if (f->GetKogoDane() == pKogo) {
                samaOsoba = true;
                taSamaKlasa = taSamaKlasa || f->ClassName() == pKlasa;
            }
        // A person may have one scale form, and outside rroMalzonkowOsobno the whole set may have
        // one. With a TPITSkala of kdPod present, one for kdMal is accepted under
        // rroMalzonkowOsobno; under rroMalzonkowRazem samaOsoba is false but the list is not
        // empty, so it is refused with kMsgJakoMalzonek. A second one for kdPod gets kMsgDuplikat
        // under either kind.
        if (samaOsoba || (!skala.isEmpty() && _RodzajRozliczenia() != rroMalzonkowOsobno)) {
            SetLastError(3, taSamaKlasa ? kMsgDuplikat : kMsgJakoMalzonek);
            return nullptr;
        }
    } else if (!NaLiscie(kKlasyWielokrotne, pKlasa)) {
        // The limit is per class and person: kdPod and kdMal may each have a TPIT28, but a second
        // one for kdPod is refused with code 3.
        for (TFormularzKogoData* f : Formy())
            if (f->ClassName() == pKlasa && f->GetKogoDane() == pKogo) {
                SetLastError(3, kMsgDuplikat);
                return nullptr;
            }
    }
    // The same two kinds make DoCalculate disable a TPIT16A that is already in the set; keep both
    // conditions in step.
    if (pKlasa == QLatin1String("TPIT16A") &&
        (SelectedKind(rroOsobySamotnieWychowujacejDziecko) || SelectedKind(rroMalzonkowRazem))) {
        SetLastError(2, kMsgRodzaj);
        return nullptr;
    }
    TFormularz* made = nullptr;
    // Counted before the factory runs. If it throws, made is still null and the surplus of
    // children is the only trace of the unfinished form.
    const int children = ChildCount();
    try {
        // The form gets its XML element as a raw pugixml pointer; an empty pNode gives null here.
        made = TFormRegistry::Create(pKlasa, this, pKogo, pNode.internal_object());
    } catch (...) {
        // A form whose construction failed (a damaged element) must not stay half-built in the set.
        while (ChildCount() > children) {
            // Takes the last child each time, so the children that were there before keep their
            // positions, and detaches it before freeing it.
            TFormNode* extra = GetChilds(ChildCount() - 1);
            RemoveChild(extra);
            extra->Free();
        }
        // Passed on after the clean-up, since this function has no result for it; LoadFromNode
        // turns an ERycoError into an entry of the rejected list.
        throw;
    }
    auto* form = NodeCast<TFormularzKogoData>(made);
    if (!form) {
        // Only person-bound forms are items of the set; anything else made under that name goes again.
        if (made) {
            RemoveChild(made);
            made->Free();
        }
        // One code covers two cases: the registry gave no object for the name, or gave one that is
        // not a TFormularzKogoData.
        SetLastError(kOdrzucenieBrakListy, kMsgNieznanaKlasa);
        return nullptr;
    }
    // Placed after the type check, so a refused object is not added as an item. The branch is
    // invalidated once the form has joined the set.
    AddItem(form);
    form->InvalidateBranch();
    return form;
}

// A form counts as a scale form through the IPITSkala interface or through its class name. The
// second test can let in a form without the interface, so callers that need its methods must still
// check the cast, as FormularzZDanymiOsoby does.
QList<TFormularzKogoData*> TZestawFormularzy::FormySkala() const {
    QList<TFormularzKogoData*> list;
    for (TFormularzKogoData* f : Formy())
        if (NodeCast<IPITSkala>(f) || JestKlasy(f, QStringLiteral("TPITSkala"))) list.append(f);
    return list;
}

// ---------------------------------------------------------------- queries

TFormNode* TZestawFormularzy::GetForm(const QString& pKlasa, TKogoDane pKogo) const {
    // Here kdUndef means any person, and the first match in list order is returned.
    for (TFormularzKogoData* f : Formy())
        if (JestKlasy(f, pKlasa) && (pKogo == kdUndef || f->GetKogoDane() == pKogo)) return f;
    return nullptr;
}

TFormularzKogoData* TZestawFormularzy::FindFormKogo(const QString& pKlasa, TKogoDane pKogo) const {
    // Unlike GetForm, this compares the person literally: kdUndef is no wildcard, and AddForm
    // admits no form with it.
    for (TFormularzKogoData* f : Formy())
        if (JestKlasy(f, pKlasa) && f->GetKogoDane() == pKogo) return f;
    return nullptr;
}

TFormularzKogoData* TZestawFormularzy::FormularzZDanymiOsoby(TKogoDane pKogo) const {
    // A scale form taxed jointly wins before pKogo is even looked at. With such a form for kdPod
    // and a TPIT28 for kdMal, a query for kdMal gives the joint form, not the TPIT28.
    for (TFormularzKogoData* f : FormySkala())
        if (auto* skala = NodeCast<IPITSkala>(f); skala && skala->OpodatkowanieZMalzonkiem()) return f;
    for (TFormularzKogoData* f : Formy())
        if (f->GetKogoDane() == pKogo) return f;
    return nullptr;
}

namespace form_set_cpp {
enum class TSkala { PIT36, PIT36S, PIT37 };
// PIT36 and PIT36S share CzyPIT36 and are told apart by GetSTypeFormul, so one form cannot match
// both. A form without the IPITSkala interface matches none of the three.
bool JestSkala(TFormularzKogoData* f, TSkala k) {
    auto* s = NodeCast<IPITSkala>(f);
    if (!s) return false;
    switch (k) {
    case TSkala::PIT36:
        return s->CzyPIT36() && !f->GetSTypeFormul();
    case TSkala::PIT36S:
        return s->CzyPIT36() && f->GetSTypeFormul();
    case TSkala::PIT37:
        return s->CzyPIT37();
    }
    return false;
}
} // namespace form_set_cpp

// Under rroMalzonkowRazem the person is ignored because one scale form serves both spouses: a
// query for kdMal then returns the form held by kdPod. GetPIT36S and GetPIT37 follow the same rule
// and should change together with this one.
TFormularzKogoData* TZestawFormularzy::GetPIT36(TKogoDane pKogo) const {
    const bool razem = _RodzajRozliczenia() == rroMalzonkowRazem;
    for (TFormularzKogoData* f : Formy())
        if (JestSkala(f, TSkala::PIT36) && (razem || f->GetKogoDane() == pKogo)) return f;
    return nullptr;
}

TFormularzKogoData* TZestawFormularzy::GetPIT36S(TKogoDane pKogo) const {
    const bool razem = _RodzajRozliczenia() == rroMalzonkowRazem;
    for (TFormularzKogoData* f : Formy())
        if (JestSkala(f, TSkala::PIT36S) && (razem || f->GetKogoDane() == pKogo)) return f;
    return nullptr;
}

TFormularzKogoData* TZestawFormularzy::GetPIT37(TKogoDane pKogo) const {
    const bool razem = _RodzajRozliczenia() == rroMalzonkowRazem;
    for (TFormularzKogoData* f : Formy())
        if (JestSkala(f, TSkala::PIT37) && (razem || f->GetKogoDane() == pKogo)) return f;
    return nullptr;
}

// Looks strictly for the form's own person, whatever the settlement kind; for a spouse who is only
// included in the other's joint form the result is null.
TFormularzKogoData* TZestawFormularzy::PITSkalaWKtorymPodatnikJestPodatnikiem(TKogoDane pKogo) const {
    for (TFormularzKogoData* f : FormySkala())
        if (f->GetKogoDane() == pKogo) return f;
    return nullptr;
}

// Prefers the person's own scale form and falls back to the first one under rroMalzonkowRazem.
// With a single joint form for kdPod, a query for kdMal returns that form here and null from
// PITSkalaWKtorymPodatnikJestPodatnikiem.
TFormularzKogoData* TZestawFormularzy::PITSkalaWKtorymPodatnikWykazujeSwojeDane(TKogoDane pKogo) const {
    const QList<TFormularzKogoData*> skala = FormySkala();
    for (TFormularzKogoData* f : skala)
        if (f->GetKogoDane() == pKogo) return f;
    if (_RodzajRozliczenia() == rroMalzonkowRazem && !skala.isEmpty()) return skala.first();
    return nullptr;
}

namespace form_set_cpp {
TFormNode* ZnajdzPotomka(TFormNode* pNode, const QString& pKlasa) {
    return pNode->FirstDescendantOfClass(pKlasa);
}
// Limits the searches for TPITD and TPIT2K to scale forms and TPIT28; such a node under another
// form is not reported.
bool ZPITD(TFormularzKogoData* f) {
    return NodeCast<IPITSkala>(f) || JestKlasy(f, QStringLiteral("TPITSkala")) ||
           JestKlasy(f, QStringLiteral("TPIT28"));
}
} // namespace form_set_cpp

TFormNode* TZestawFormularzy::GetPITD() const {
    // A form without a TPITD does not end the search; the first one found in list order is
    // returned.
    for (TFormularzKogoData* f : Formy())
        if (ZPITD(f))
            if (TFormNode* d = ZnajdzPotomka(f, QStringLiteral("TPITD"))) return d;
    return nullptr;
}

bool TZestawFormularzy::PIT2KExist() const {
    for (TFormularzKogoData* f : Formy())
        if (ZPITD(f) && ZnajdzPotomka(f, QStringLiteral("TPIT2K"))) return true;
    return false;
}

bool TZestawFormularzy::PITDExist() const {
    return GetPITD() != nullptr;
}

bool TZestawFormularzy::IstniejaDwaFormularzePITSkala() const {
    return FormySkala().size() > 1;
}

// The list is filled only if all forms concerning the person are TNIP7; a single other form
// empties it. An empty result also covers a person without forms. Under rroMalzonkowRazem any
// scale form concerns both spouses: with a TPITSkala for kdPod and a TNIP7 for kdMal, a query for
// kdMal returns nothing, while under rroMalzonkowOsobno it returns the TNIP7.
QList<TFormularzKogoData*> TZestawFormularzy::IstniejeTylkoNIP7(TKogoDane pKogo) const {
    QList<TFormularzKogoData*> list;
    const bool razem = _RodzajRozliczenia() == rroMalzonkowRazem;
    for (TFormularzKogoData* f : Formy()) {
        const bool skala = NodeCast<IPITSkala>(f) || JestKlasy(f, QStringLiteral("TPITSkala"));
        if (f->GetKogoDane() != pKogo && !(razem && skala)) continue;
        if (!JestKlasy(f, QStringLiteral("TNIP7"))) return {};
        list.append(f);
    }
    return list;
}

bool TZestawFormularzy::ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() const {
    bool pod = false, mal = false;
    for (TFormularzKogoData* f : FormySkala())
        if (ZnajdzPotomka(f, QStringLiteral("TPITO"))) (f->GetKogoDane() == kdPod ? pod : mal) = true;
    // True when exactly one side has a TPITO in a scale form; both or neither give false.
    return pod != mal;
}

bool TZestawFormularzy::ZdefiniowanoTykoFormularzePITODlaJednegoZPodatnikow() const {
    // A TPITO inside any TPIT28 settles the answer as false, whoever the form belongs to.
    // Otherwise the scale forms decide.
    for (TFormularzKogoData* f : Formy())
        if (JestKlasy(f, QStringLiteral("TPIT28")) && ZnajdzPotomka(f, QStringLiteral("TPITO"))) return false;
    return ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow();
}

namespace form_set_cpp {
// Returns null unless the kind is rroMalzonkowRazem and the whole chain resolves: Podatnicy offers
// IPodatnicy, it knows kdPod, and that person has a scale form. The three address queries below
// turn this null into false, so they can be true only in a joint settlement.
IPITSkala* SkalaPodatnika(const TZestawFormularzy* pSet) {
    if (pSet->_RodzajRozliczenia() != rroMalzonkowRazem) return nullptr;
    auto* podatnicy = NodeCast<IPodatnicy>(pSet->Podatnicy);
    ICalcPodatnik* podatnik = podatnicy ? podatnicy->GetPodatnik(kdPod) : nullptr;
    return podatnik ? NodeCast<IPITSkala>(podatnik->PITSkala()) : nullptr;
}
} // namespace form_set_cpp

bool TZestawFormularzy::AdresZamieszMalzonkTakiSamJakPodatn() const {
    IPITSkala* skala = SkalaPodatnika(this);
    TPoleFormularza* box = skala ? skala->AdresZamieszMalzonkTakiSamJakPodatn() : nullptr;
    return box && box->GetAsVariant().toBool();
}

bool TZestawFormularzy::CzescAdresuMalzonkaJakPodatnika(const TPoleFormularza* pPart) const {
    IPITSkala* skala = SkalaPodatnika(this);
    if (!pPart || !skala || !AdresZamieszMalzonkTakiSamJakPodatn()) return false;
    // Compares box identity, not content: pPart must be one of the very boxes the scale form lists
    // for kdMal. Another box with the same text does not match.
    for (const TPoleFormularza* p : skala->AdresZamieszkania(kdMal))
        if (p == pPart) return true;
    return false;
}

bool TZestawFormularzy::AdresZamieszMalzonkZawieraDaneIJestInnyOdAdresuPodatnika() const {
    IPITSkala* skala = SkalaPodatnika(this);
    if (!skala) return false;
    const QList<TPoleFormularza*> pod = skala->AdresZamieszkania(kdPod);
    const QList<TPoleFormularza*> mal = skala->AdresZamieszkania(kdMal);
    bool filled = false, differs = false;
    // Parts are paired by index, so both lists must name them in the same order; a missing box
    // reads as empty text. Both flags are collected over all parts. If the spouse's boxes are all
    // empty and the taxpayer's town is filled, differs is true but filled is false, and the answer
    // is false.
    for (int i = 0; i < mal.size(); ++i) {
        if (NiePuste(mal[i])) filled = true;
        const QString a = (i < pod.size() && pod[i]) ? pod[i]->GetAsVariant().toString() : QString();
        const QString b = mal[i] ? mal[i]->GetAsVariant().toString() : QString();
        if (a != b) differs = true;
    }
    return filled && differs;
}

// ---------------------------------------------------------------- switches

void TZestawFormularzy::SetAsystentAktywny(bool v) {
    // Setting the same value again must leave FDodananoFormularz alone; a real change, on or off,
    // clears it.
    if (v == FAsystentAktywny) return;
    FAsystentAktywny = v;
    GlobalSettings()->SetAsystentAktywny(v);
    FDodananoFormularz = false;
}

void TZestawFormularzy::SetBuforDanychIdentyfikacyjnychAktywny(bool v) {
    if (v == FBuforDanychIdentyfikacyjnychAktywny) return;
    // Stored before Podatnicy is examined, so the switch keeps its value even when that child is a
    // placeholder and there are no buffer boxes to synchronise.
    FBuforDanychIdentyfikacyjnychAktywny = v;
    auto* podatnicy = NodeCast<IPodatnicy>(Podatnicy);
    if (!podatnicy) return;
    for (TKogoDane kogo : {kdPod, kdMal})
        if (ICalcPodatnik* p = podatnicy->GetPodatnik(kogo))
            for (TFormNode* box : p->PolaBuforuDanychIdentyfikacyjnych())
                if (box) box->SetSynchronization(v);
}

void TZestawFormularzy::SetKomunikatyDanychIdentyfikacyjnychAktywne(bool v) {
    // Without this test a repeated call with the same value would invalidate the whole set for
    // nothing.
    if (v == FKomunikatyDanychIdentyfikacyjnychAktywne) return;
    FKomunikatyDanychIdentyfikacyjnychAktywne = v;
    InvalidateBranch();
}

void TZestawFormularzy::SetKomunikatyNaZakladcePodsumowaniaAktywne(bool v) {
    if (v == FKomunikatyNaZakladcePodsumowaniaAktywne) return;
    FKomunikatyNaZakladcePodsumowaniaAktywne = v;
    InvalidateBranch();
}

void TZestawFormularzy::ZaznaczDodanieFormularza(TFormNode* pForm) {
    // Set on each path, including while loading; SetAsystentAktywny clears it again.
    FDodananoFormularz = true;
    TGlobalSettings* gs = GlobalSettings();
    // While a document is read everything is calculated afresh anyway.
    if (gs->LoadingData()) {
        if (FAdresSynchro) FAdresSynchro->InvalidateBranch();
        return;
    }
    // The totals that walk the list of forms read no box of a form added later: the engine does not tell
    // them of it. A form of the set invalidates what walked the list; anything else invalidates the set.
    if (!pForm || pForm->Parent() != this) {
        InvalidateBranch();
        return;
    }
    // The narrow path for a direct child of the set: it reaches what walked the list of forms, the
    // address synchronisation and the new form, and spares the other forms a recalculation.
    NotifyProviderInvalidation(nullptr, true);
    gs->InvalidateStructureReaders();
    if (FAdresSynchro) FAdresSynchro->InvalidateBranch();
    pForm->InvalidateBranch();
}

// ---------------------------------------------------------------- calculation

void TZestawFormularzy::DoCalculate() {
    TCustomZestawFormularzy::DoCalculate();
    // With calculation switched off the enabled state of the forms is left as it was.
    if (!GlobalSettings()->Calculation()) return;
    const TEnumRodzajRozliczenia kind = _RodzajRozliczenia();
    const bool malzonkowie = kind == rroMalzonkowRazem || kind == rroMalzonkowOsobno;
    // AddForm refuses these kinds at the start, but the kind can be changed once the form exists,
    // so the condition is applied again at each calculation. Forms are disabled and not removed,
    // which lets them return with their data when the kind changes back.
    const bool pit16a =
        !SelectedKind(rroMalzonkowRazem) && !SelectedKind(rroOsobySamotnieWychowujacejDziecko);
    for (TFormularzKogoData* f : Formy()) {
        if (f->GetKogoDane() == kdMal) f->SetEnabled(malzonkowie);
        if (JestKlasy(f, QStringLiteral("TPIT16A"))) f->SetEnabled(pit16a);
    }
}

// The checks that compare forms with each other run from the set, after the base class has done
// its own.
void TZestawFormularzy::DoCheckErrors() {
    TCustomZestawFormularzy::DoCheckErrors();
    Ex2022::UPITClasses::SprawdzZestawFormularzy(this);
}

// ---------------------------------------------------------------- XML

pugi::xml_node TZestawFormularzy::CreateNode(pugi::xml_node& pParent) {
    return pParent.append_child("TZestawFormularzy");
}

void TZestawFormularzy::SaveToDocument(pugi::xml_document& pDocument) {
    SaveNodeSnapshot(this, pDocument);
}

// Joins the forms refused by the set with the attachments refused inside each form that did load.
// The result is a fresh list, and FOdrzucone itself stays unchanged.
QList<TOdrzuconyElement> TZestawFormularzy::OdrzuconeFormularze() const {
    QList<TOdrzuconyElement> wynik = FOdrzucone;
    for (int i = 0; i < FormCount(); ++i)
        wynik.append(FormAt(i)->OdrzuconeZalaczniki());
    return wynik;
}

void TZestawFormularzy::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    TGlobalSettings* gs = GlobalSettings();
    // Decides between two roles of this method: a call from outside is handed to LoadNodeSnapshot,
    // and the reading below takes place only when LoadingData is already on.
    if (!gs->LoadingData()) {
        // A load of the whole set: values remembered while loading are replayed once every form exists.
        LoadNodeSnapshot(this, pNode, pOfset);
        return;
    }
    const bool wasLoading = gs->Loading();
    gs->SetLoading(true);
    // Restores the flag on each way out, including exceptions other than ERycoError, which are not
    // caught below. It puts back the earlier value instead of false, so a load nested in another
    // does not end the outer one's loading state.
    struct Restore {
        TGlobalSettings* gs;
        bool v;
        ~Restore() { gs->SetLoading(v); }
    } restore{gs, wasLoading};
    // Entries describe the latest load only; without this a second load would add to the first
    // one's list.
    FOdrzucone.clear();
    // Comes before the forms because AddForm tests the settlement kind: a kind read by this call
    // is in force when the first form is judged.
    TCustomZestawFormularzy::LoadFromNode(pNode, pOfset);
    for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const QString klasa = QString::fromUtf8(child.name());
        if (!NaLiscie(kKlasyWczytywane, klasa)) continue;
        const QString kogoText = XmlAttr(child, "kogodata");
        const TKogoDane kogo = StrToKogoDane(kogoText);
        // The raw attribute text is kept in the entry, so the report can show what the document
        // held.
        if (kogo == kdUndef) {
            // A damaged person code must not put the form in someone's list.
            FOdrzucone.append({klasa, kogoText, kOdrzucenieOsoba, kMsgZlaOsoba});
            continue;
        }
        // AddForm has already removed the unfinished form when its exception arrives here, so the
        // loop can go on with the next element.
        try {
            // Forms are added in document order, so of two TPIT28 elements for the same person the
            // first stays and the second is recorded with code 3 and kMsgDuplikat. The error is
            // read at once because the next AddForm clears it.
            if (!AddForm(klasa, kogo, child))
                FOdrzucone.append({klasa, kogoText, LastError(), LastErrorMessage()});
        } catch (const ERycoError& e) {
            // A damaged form element loses that form only; the rest of the settlement still loads.
            FOdrzucone.append({klasa, kogoText, kOdrzucenieUszkodzony, kMsgUszkodzony.arg(e.Message())});
        }
    }
}
