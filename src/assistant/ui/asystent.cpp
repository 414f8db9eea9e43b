/*
 * Runs the assistant page of the main window: it takes the open document's data set over into the
 * calculation engine, shows the engine's collections as topic objects, and builds a document from
 * the set again on leaving. Tables pair a topic's class name with an engine getter, and a registry
 * of makers turns that pair into an object for a person and a country side. OpenAsystentPage must
 * load the set into the engine before it frees the document, and CloseAsystentPage must rebuild
 * the document before the engine goes. In between, UpdateControls is the central refresh, held
 * back by LockUpdateControls while collections or the engine change.
 */
#include "assistant/ui/asystent.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent_dialogs_impl.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "settlement/rozliczenie_2022.h"
#include "summary/podzial_kwot_form.h"
#include "summary/summary_controls.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QScopeGuard>

#include <map>

namespace asystent_cpp {

// The map is a local static, built on the first call, so a class can be registered during program
// start whatever the order of initialisation. Callers get a reference and change the registry
// through it.
std::map<QString, TAsystentCollectionMaker>& Makers() {
    static std::map<QString, TAsystentCollectionMaker> m;
    return m;
}

using TGetCol = TIntfPtr<IAsyCollection> (*)(IAsystent*);
// Upcasts a typed engine collection to the common interface so that topics of different types fit
// one table. A null pointer stays null through the cast, and MakeCollection later turns it into no
// topic at all.
template <class T> TIntfPtr<IAsyCollection> Col(const TIntfPtr<T>& p) {
    return TIntfPtr<IAsyCollection>(static_cast<IAsyCollection*>(p.Get()));
}

enum TGroup { gPolska, gZagranica, gOdliczenia, gZaliczki, gSkladki, gPodatki, gZwolnienia, gDane };

// One topic of the creation table: its class, its engine collection, whether it is made per person and
// per country side.
struct TTopic {
    // The key looked up in Makers and the name MakeCollection stores on the object; FindOrCreate
    // recognises an existing topic by it. It has to match the registered name exactly.
    const char* ClassName;
    // Called afresh on each build or refresh, so the static tables hold no pointer into an engine
    // that may since have been released.
    TGetCol Get;
    // True gives one object for kdPod and one for kdMal, false a single object with kdUndef. The
    // flag is read for the deduction table; the loops over the other topics fix their persons
    // themselves.
    bool PerPerson;
};

// This and the adapters below are plain functions rather than member pointers because the engine's
// getters return different interface types, while the tables need one signature.
TIntfPtr<IAsyCollection> gPrzychodyZwolnione(IAsystent* a) {
    return Col(a->GetPrzychodyZwolnioneOdPodatku());
}
TIntfPtr<IAsyCollection> gStosunekPracy(IAsystent* a) {
    return Col(a->GetStosunekPracy());
}
TIntfPtr<IAsyCollection> gDGZasadyOgolne(IAsystent* a) {
    return Col(a->GetDGZasadyOgolne());
}
TIntfPtr<IAsyCollection> gDGRyczalt(IAsystent* a) {
    return Col(a->GetDGRyczalt());
}
TIntfPtr<IAsyCollection> gDzialalnoscOsobista(IAsystent* a) {
    return Col(a->GetDzialalnoscOsobista());
}
TIntfPtr<IAsyCollection> gEmerytura(IAsystent* a) {
    return Col(a->GetEmerytura());
}
TIntfPtr<IAsyCollection> gPrawaAutorskie(IAsystent* a) {
    return Col(a->GetPrawaAutorskie());
}
TIntfPtr<IAsyCollection> gOdplatneZbycie(IAsystent* a) {
    return Col(a->GetOdplatneZbycieRzeczyArt10());
}
TIntfPtr<IAsyCollection> gDSPRBezKsiag(IAsystent* a) {
    return Col(a->GetDzialySpecjalneProdukcjiRolnejBezKsiag());
}
TIntfPtr<IAsyCollection> gDSPR(IAsystent* a) {
    return Col(a->GetDzialySpecjalneProdukcjiRolnej());
}
TIntfPtr<IAsyCollection> gInneZrodla(IAsystent* a) {
    return Col(a->GetInneZrodla());
}
TIntfPtr<IAsyCollection> gNierejestrowana(IAsystent* a) {
    return Col(a->GetDzialalnoscNierejestrowana());
}
TIntfPtr<IAsyCollection> gPrzetworstwo(IAsystent* a) {
    return Col(a->GetPrzetworstwoRoslinIZwierzat());
}
TIntfPtr<IAsyCollection> gNajemSkala(IAsystent* a) {
    return Col(a->GetNajemSkala());
}
TIntfPtr<IAsyCollection> gNajemRyczalt(IAsystent* a) {
    return Col(a->GetNajemRyczalt());
}
TIntfPtr<IAsyCollection> gSprzPrzet(IAsystent* a) {
    return Col(a->GetSprzPrzetProdRosZwierzRyczal());
}
TIntfPtr<IAsyCollection> gPIT38(IAsystent* a) {
    return Col(a->GetZrodlaPIT38());
}
TIntfPtr<IAsyCollection> gWaluty(IAsystent* a) {
    return Col(a->GetWalutyWirtualne());
}
TIntfPtr<IAsyCollection> gPIT39(IAsystent* a) {
    return Col(a->GetZrodlaPIT39());
}
TIntfPtr<IAsyCollection> gUlgaNaDzieci(IAsystent* a) {
    return Col(a->GetUlgaNaDzieci());
}
TIntfPtr<IAsyCollection> gDarowizny(IAsystent* a) {
    return Col(a->GetDarowizny());
}
TIntfPtr<IAsyCollection> gRehabilitacja(IAsystent* a) {
    return Col(a->GetRehabilitacja());
}
TIntfPtr<IAsyCollection> gZwrot(IAsystent* a) {
    return Col(a->GetZwrotNienalezniePobranychSwiadczen());
}
TIntfPtr<IAsyCollection> gInternet(IAsystent* a) {
    return Col(a->GetInternet());
}
TIntfPtr<IAsyCollection> gTermo(IAsystent* a) {
    return Col(a->GetTermomodernizacja());
}
TIntfPtr<IAsyCollection> gIKZE(IAsystent* a) {
    return Col(a->GetIKZE());
}
TIntfPtr<IAsyCollection> gWyszkol(IAsystent* a) {
    return Col(a->GetWyszkolUczniow());
}
TIntfPtr<IAsyCollection> gSkladkiSpol(IAsystent* a) {
    return Col(a->GetSkladkiSpolGosp());
}
TIntfPtr<IAsyCollection> gAbolicyjna(IAsystent* a) {
    return Col(a->GetUlgaAbolicyjna());
}
TIntfPtr<IAsyCollection> gOdDochodu(IAsystent* a) {
    return Col(a->GetInneOdliczeniaOdDochodu());
}
TIntfPtr<IAsyCollection> gOdPodatku(IAsystent* a) {
    return Col(a->GetInneOdliczeniaOdPodatku());
}
TIntfPtr<IAsyCollection> gZalSkala(IAsystent* a) {
    return Col(a->GetZaliczkiSkala());
}
TIntfPtr<IAsyCollection> gZal36L(IAsystent* a) {
    return Col(a->GetZaliczkiPIT36L());
}
TIntfPtr<IAsyCollection> gZal38(IAsystent* a) {
    return Col(a->GetZaliczkiPIT38());
}
TIntfPtr<IAsyCollection> gZal39(IAsystent* a) {
    return Col(a->GetZaliczkiPIT39());
}
TIntfPtr<IAsyCollection> gZal28(IAsystent* a) {
    return Col(a->GetZaliczkiPIT28());
}
TIntfPtr<IAsyCollection> gSkladkiZus(IAsystent* a) {
    return Col(a->GetSkladkiZus());
}
TIntfPtr<IAsyCollection> gPodatekZagranica(IAsystent* a) {
    return Col(a->GetPodatekZaplaconyZaGranica());
}
TIntfPtr<IAsyCollection> gZwolnienieRyczalt(IAsystent* a) {
    return Col(a->GetZwolnienieRyczalt());
}
TIntfPtr<IAsyCollection> gDaneIdentyfikacyjne(IAsystent* a) {
    return Col(a->GetDaneIdentyfikacyjne());
}

// Must stay equal to the name in the income table: UpdateControls finds the collections it may
// have to reload by comparing with it.
const QString kPrzychodyZwolnione = QStringLiteral("TAsystentPrzychodyZwolnioneOdPodatkuCollection");
// Also compared by value with the table's name; it sends both country sides of this topic to
// PrzychodyPolska in CreateCollections.
const QString kSprzPrzet = QStringLiteral("TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection");

// The order of the rows is the order in which the objects are created and appended to their group.
// CreateCollections walks the table twice, for the Polish side and then for the foreign one.
const std::vector<TTopic>& IncomeTopics() {
    static const std::vector<TTopic> t = {
        {"TAsystentPrzychodyZwolnioneOdPodatkuCollection", gPrzychodyZwolnione, true},
        {"TAsystentStosunekPracyCollection", gStosunekPracy, true},
        {"TDGZasadyOgolneAsystentCollection", gDGZasadyOgolne, true},
        {"TDGRyczaltAsystentCollection", gDGRyczalt, true},
        {"TAsystentDzialalnoscOsobistaCollection", gDzialalnoscOsobista, true},
        {"TAsystentEmeryturaCollection", gEmerytura, true},
        {"TAsystentPrawaAutorskieCollection", gPrawaAutorskie, true},
        {"TAsystentOdplatneZbycieRzeczyCollection", gOdplatneZbycie, true},
        {"TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection", gDSPRBezKsiag, true},
        {"TAsystentDzialySpecjalneProdukcjiRolnejCollection", gDSPR, true},
        {"TAsystentInneZrodlaCollection", gInneZrodla, true},
        {"TAsystentDzialalnoscNierejestrowanaCollection", gNierejestrowana, true},
        {"TAsystentPrzetworstwoRoslinIZwierzatCollection", gPrzetworstwo, true},
        {"TAsystentNajemSkalaCollection", gNajemSkala, true},
        {"TAsystentNajemRyczaltCollection", gNajemRyczalt, true},
        {"TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection", gSprzPrzet, true},
        {"TAsystentZrodloPIT38Collection", gPIT38, true},
        {"TAsystentWalutyWirtualneCollection", gWaluty, true},
        {"TAsystentZrodloPIT39Collection", gPIT39, true},
    };
    return t;
}

// Deductions have no country side, so their objects get -1 for it. With a maker and an engine
// collection for each row, the 12 rows give 22 objects: 2 shared ones and 10 pairs.
const std::vector<TTopic>& DeductionTopics() {
    static const std::vector<TTopic> t = {
        {"TUlgaNaDzieciAsystentCollection", gUlgaNaDzieci, false},
        {"TDarowiznaAsystentCollection", gDarowizny, false},
        {"TRehabilitacjaAsystentCollection", gRehabilitacja, true},
        {"TZwrotNienalezniePobranychSwiadczenAsystentCollection", gZwrot, true},
        {"TInternetAsystentCollection", gInternet, true},
        {"TTermomodernizacjaAsystentCollection", gTermo, true},
        {"TIKZEAsystentCollection", gIKZE, true},
        {"TWyszkolenieUczniowAsystentCollection", gWyszkol, true},
        {"TSkladkiSpolGospAsystentCollection", gSkladkiSpol, true},
        {"TUlgaAbolicyjnaAsystentCollection", gAbolicyjna, true},
        {"TInneOdliczeniaOdDochoduAsystentCollection", gOdDochodu, true},
        {"TInneOdliczeniaOdPodatkuAsystentCollection", gOdPodatku, true},
    };
    return t;
}

// Kept apart from the deductions because UpdateControls goes over these rows again after the
// engine has generated the advances, through FindOrCreateAll.
const std::vector<TTopic>& AdvanceTopics() {
    static const std::vector<TTopic> t = {
        {"TAsystentZaliczkiSkalaCollection", gZalSkala, true},
        {"TAsystentZaliczkiPIT36LCollection", gZal36L, true},
        {"TAsystentZaliczkiPIT38Collection", gZal38, true},
        {"TAsystentZaliczkiPIT39Collection", gZal39, true},
        {"TAsystentZaliczkiPIT28Collection", gZal28, true},
    };
    return t;
}

// The contributions are one topic for both persons, so FindOrCreateAll looks them up with kdUndef
// instead of looping over the two.
const TTopic kSkladkiZus{"TAsystentSkladkiZUSCollection", gSkladkiZus, false};
const TTopic kPodatekZagranica{"TAsystentPodatekZaplaconyZaGranicaCollection", gPodatekZagranica, true};
const TTopic kZwolnienieRyczalt{"TAsystentZwolnienieRyczaltCollection", gZwolnienieRyczalt, true};
// Made directly in CreateCollections and not through FindOrCreateAll, so a refresh does not look
// for it again.
const TTopic kDaneIdentyfikacyjne{"TAsystentDaneIdentyfikacyjneCollection", gDaneIdentyfikacyjne, true};

// Tells whether loading a topic would have something to show for the person. A null or empty
// collection gives false. With one item of kdPod, the answer is true for kdPod and for kdUndef,
// and false for kdMal.
bool HasItemOfPerson(IAsyCollection* Col, TKogoDane Kogo) {
    if (!Col) return false;
    for (int i = 0; i < Col->GetItemCount(); ++i) {
        TIntfPtr<IAsyNode> n = Col->GetItem(i);
        auto* k = dynamic_cast<TKogoNode*>(n.Get());
        // An item that is not a TKogoNode carries no person to compare, so it counts for whoever
        // is asked about.
        if (!k || Kogo == kdUndef || k->Kogo() == Kogo) return true;
    }
    return false;
}

// The identification item of a person in the engine (none without one).
TIntfPtr<IDaneIdentyfikacyjne> DaneOsoby(IAsystent* A, TKogoDane Kogo) {
    TIntfPtr<IDaneIdentyfikacyjneCol> col = A ? A->GetDaneIdentyfikacyjne() : nullptr;
    // The condition on col covers both a missing engine and a missing collection. Items that do
    // not offer the identification interface are passed over, and the first match wins.
    for (int i = 0; col && i < col->GetItemCount(); ++i)
        if (TIntfPtr<IDaneIdentyfikacyjne> d = AsystentQuery<IDaneIdentyfikacyjne>(col->GetItem(i).Get());
            d && d->GetKogo() == Kogo)
            return d;
    return {};
}

// Stored as UTF-8 bytes, so it has to be read with fromUtf8 to keep the Polish letters. The year
// tag occurs twice and is filled in by DeceasedSpouseRefusal, which also replaces the module name
// in the endings added to this text.
const char* const kZmarlPoczatek =
    "Określono, że małżonek zmarł w trakcie <rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. lub "
    "po upływie "
    "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. przed złożeniem zeznania podatkowego i "
    "próbowano ";

// The controller as the summary's posts and the split window see it.
class TPodsumowanieAsystent final : public IPodsumowanieAsystent {
public:
    // Keeps a plain pointer back to the controller. The controller holds this object in a
    // unique_ptr, so the adapter goes together with it.
    explicit TPodsumowanieAsystent(uAsystent::TAsystent* A) : FA(A) {}
    IDataTransferSet* Zestaw() override {
        if (!FA->AsystentIntf()) return nullptr;
        // The engine holds the set for as long as the page is open.
        return FA->AsystentIntf()->GetZestaw().Get();
    }
    void Update() override {
        if (FA->AsystentIntf()) FA->AsystentIntf()->Update();
    }
    // While an input form is shown the controller answers true here; the flag is read straight
    // from it, so nothing has to be kept in step.
    bool IsFormulVisible() override { return FA->FormulVisible; }
    void UpdateControls() override { FA->UpdateControls(); }
    // Translates the data set's person code to the engine's. Any code other than kogo_malzonka is
    // taken as the taxpayer.
    QString ImieNazwisko(TKogoDanePIT Kogo, int MaxLength) override {
        return FA->ImieNazwisko0005710(Kogo == kogo_malzonka ? kdMal : kdPod, MaxLength);
    }

private:
    uAsystent::TAsystent* FA;
};

} // namespace asystent_cpp

// Registering a name again replaces its maker, and an empty maker removes the name. Objects
// already made are not touched; the change shows at the next MakeCollection.
void RegisterAsystentCollectionClass(const QString& ClassName, TAsystentCollectionMaker Maker) {
    if (Maker)
        asystent_cpp::Makers()[ClassName] = std::move(Maker);
    else
        asystent_cpp::Makers().erase(ClassName);
}

// With no makers left, MakeCollection returns null for every name, so a page opened afterwards has
// no topics until classes are registered again.
void ClearAsystentCollectionClasses() {
    asystent_cpp::Makers().clear();
}

bool IsAsystentCollectionClassRegistered(const QString& ClassName) {
    return asystent_cpp::Makers().count(ClassName) > 0;
}

// Gives null when the window is not the real main form or no assistant page is open. The result
// belongs to the controller and dies with the page, so callers should ask again rather than keep
// it.
IPodsumowanieAsystent* AsystentPodsumowanie(TMainFormBase* MainForm) {
    auto* m = dynamic_cast<uMainForm::TMainForm*>(MainForm);
    uAsystent::TAsystent* a = m ? uAsystent::TAsystent::Of(m) : nullptr;
    return a ? a->PodsumowanieAsystent() : nullptr;
}

namespace uAsystent {

// The base gets no owner because this object is the root; FOwnerAsystent is therefore pointed at
// itself below.
TAsystent::TAsystent(uMainForm::TMainForm* AMainForm)
    : TAsystentBaseItem(nullptr, nullptr), FMainForm(AMainForm) {
    using namespace asystent_cpp;
    FOwnerAsystent = this;
    // Builds a one-shot timer of 1 ms, which puts the handler off until control is back in the
    // event loop. The lambda captures this, while the timer belongs to the window, so the
    // destructor has to delete the timers before the controller is gone.
    auto timer = [this](void (TAsystent::*Handler)()) {
        auto* t = new uTimerInternal::TTimer(FMainForm);
        t->setInterval(1);
        t->setSingleShot(true);
        // The timer is also the context object of the connection, so the connection ends when the
        // timer is deleted.
        QObject::connect(t, &QTimer::timeout, t, [this, Handler] { (this->*Handler)(); });
        return t;
    };
    FReloadZaliczkiTimer = timer(&TAsystent::ReloadZaliczkiInternal);
    FUndoTimer = timer(&TAsystent::UndoInternal);
    FSaveRedoUndoTimer = timer(&TAsystent::SaveUndoRedo);
    FOpenPodatekZaplaconyZaGranicaTimer = timer(&TAsystent::OpenPodatekZaplaconyZaGranicaTimerTick);
    // The order counts: DisableTimers stops the first three entries by index, and the timer
    // opening the foreign tax topic is deliberately a separate, fourth entry. A timer inserted
    // before it would shift that boundary.
    for (QTimer* t : {static_cast<QTimer*>(FReloadZaliczkiTimer), static_cast<QTimer*>(FUndoTimer),
                      static_cast<QTimer*>(FSaveRedoUndoTimer),
                      static_cast<QTimer*>(FOpenPodatekZaplaconyZaGranicaTimer)})
        FTimers.emplace_back(t);
    // The same object is kept twice: as a raw pointer for calls on the implementation, and as an
    // interface pointer that is handed to the engine.
    FAsystentDialogsImpl = new TAsystentDialogsImpl(this);
    FAsystentDialogs = FAsystentDialogsImpl;
    FPodsumowanieAsystent = std::make_unique<TPodsumowanieAsystent>(this);
}

TAsystent::~TAsystent() {
    // Set before anything is torn down, because UpdateControls returns at once in this state and
    // DisableTimers acts only in acsIdle.
    FClassState = acsDestroy;
    // A second barrier against refreshes set off while collections and fields are being destroyed.
    LockUpdateControls = true;
    // The window owns the timers; those it has not freed yet go with the controller.
    for (const QPointer<QTimer>& t : FTimers)
        delete t.data();
    // The qualified call names this class's version outright, since virtual dispatch in a
    // destructor would not reach a derived class anyway.
    TAsystent::DestroyCollections();
    DestroyFields();
    FRedoUndoXMLList.clear();
    // The engine's dialogs are cleared only if they are still this controller's, so a handler set
    // by someone else stays in place.
    if (FAsystent && FAsystent->GetAsystentDialogs().Get() == FAsystentDialogs.Get())
        FAsystent->SetAsystentDialogs(nullptr);
    // Must come before the Reset below: the raw pointer may no longer be valid once the interface
    // reference has been dropped, and dialogs still held elsewhere must not call back into this
    // controller.
    FAsystentDialogsImpl->ForgetAsystent();
    FAsystentDialogs.Reset();
    ModalFormList.clear();
    AsystentFrameList.clear();
    MainControlList.clear();
    ModalControlList.clear();
    FAsystent.Reset();
    FAsyNode.Reset();
}

IAsystentDialogs* TAsystent::AsystentDialogs() const {
    return FAsystentDialogs.Get();
}

// The way to the open controller from a window: it lives in the settlement core and not in the
// form. Null means there is no window, no core or no assistant page, and the page functions below
// use that as their test.
TAsystent* TAsystent::Of(uMainForm::TMainForm* MainForm) {
    if (!MainForm || !MainForm->RozliczenieCore()) return nullptr;
    return dynamic_cast<TAsystent*>(MainForm->RozliczenieCore()->Asystent());
}

// ---------------------------------------------------------------- life cycle

void TAsystent::Refresh(bool Update) {
    // Allows the timers again after an earlier DisableTimers.
    FIsTimersEnabled = true;
    // Old topic objects go first, since they refer to nodes of the engine that is about to be
    // refreshed.
    DestroyCollections();
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    // An engine that already exists is kept. Adopt takes over the reference CreateAsystent returns
    // instead of adding another.
    if (!FAsystent && core && core->ActiveCalcModuleNG())
        FAsystent =
            TIntfPtr<IAsystent>::Adopt(static_cast<IAsystent*>(core->ActiveCalcModuleNG()->CreateAsystent()));
    // Without a calculation module the controller stays empty: the collections are already gone
    // and none are made.
    if (!FAsystent) return;
    // The dialogs and the data set have to be in place before Update, which may need both.
    FAsystent->SetAsystentDialogs(FAsystentDialogs.Get());
    if (core && core->Rozliczenie()) FAsystent->SetZestaw(core->Rozliczenie()->CustomDataTransferSet());
    if (TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw()) set->SetAsystentAktywny(true);
    // OpenAsystentPage passes false, because it frees the document between connecting the set and
    // the first calculation, and then updates and creates the topics itself.
    if (Update) FAsystent->Update();
    FAsyNode = FAsystent.Get();
    if (Update) CreateCollections();
}

// The single place where topic objects are made. It returns null for a name without a maker, for a
// missing engine collection, and when the maker declines; callers may ignore that, and the topic
// is then simply absent from the group.
TAsystentCollection* TAsystent::MakeCollection(TAsystentCollections& Group, const QString& ClassName,
                                               int Polska, TKogoDane Kogo, IAsyCollection* Col) {
    using namespace asystent_cpp;
    const auto it = Makers().find(ClassName);
    if (it == Makers().end() || !Col) return nullptr;
    TAsystentCollection* c = it->second(this, Polska, Kogo, Col);
    if (!c) return nullptr;
    // Needed for later lookups: without the name FindOrCreate would not recognise the object and
    // would add a second one at the next refresh.
    c->SetClassName(ClassName);
    Group.push_back(c);
    return c;
}

// Fills the groups without emptying them first, so DestroyCollections must have run before; a
// second call on filled groups would double the income and deduction topics.
void TAsystent::CreateCollections() {
    using namespace asystent_cpp;
    if (!FAsystent) return;
    // Keeps UpdateControls from running over half-filled groups while the objects are made.
    TLockUpdateControls lock(this);
    IAsystent* a = FAsystent.Get();
    // The Polish side comes first, which also fixes the order in PrzychodyPolska, where one
    // foreign topic is appended later.
    for (int polska : {1, 0})
        for (const TTopic& t : IncomeTopics()) {
            const QString name = QString::fromLatin1(t.ClassName);
            // The two special agricultural topics exist on the Polish side only.
            if (polska == 0 && (name == u"TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection" ||
                                name == u"TAsystentDzialySpecjalneProdukcjiRolnejCollection"))
                continue;
            // The foreign kSprzPrzet objects join the Polish group. With all 19 topics available,
            // the first pass makes 38 objects and the second 34, of which 2 go to PrzychodyPolska:
            // 40 Polish and 32 foreign in the end.
            TAsystentCollections& group =
                polska == 1 || name == kSprzPrzet ? PrzychodyPolska : PrzychodyZagranica;
            // Held for the whole inner loop, so both persons' objects are made from the same
            // engine collection.
            const TIntfPtr<IAsyCollection> col = t.Get(a);
            for (TKogoDane k : {kdPod, kdMal})
                MakeCollection(group, name, polska, k, col.Get());
        }
    for (const TTopic& t : DeductionTopics()) {
        const QString name = QString::fromLatin1(t.ClassName);
        const TIntfPtr<IAsyCollection> col = t.Get(a);
        if (!t.PerPerson)
            MakeCollection(Odliczenia, name, -1, kdUndef, col.Get());
        else
            for (TKogoDane k : {kdPod, kdMal})
                MakeCollection(Odliczenia, name, -1, k, col.Get());
    }
    // Shares its code with the refresh, so topics made here are found, not made again, when
    // UpdateControls runs.
    FindOrCreateAll();
    const TIntfPtr<IAsyCollection> dane = kDaneIdentyfikacyjne.Get(a);
    for (TKogoDane k : {kdPod, kdMal})
        MakeCollection(DaneIdentyfikacyjne, QString::fromLatin1(kDaneIdentyfikacyjne.ClassName), -1, k,
                       dane.Get());
}

// Makes sure a topic exists and is loaded, and can be called repeatedly. It matches the class name
// and the person but not the country side, so it suits groups where a person has one object per
// class; in an income group it could take the foreign object for the Polish one.
void TAsystent::FindOrCreate(TAsystentCollections& Group, const QString& ClassName, TKogoDane Kogo,
                             IAsyCollection* Col, int Polska) {
    using namespace asystent_cpp;
    TAsystentCollection* found = nullptr;
    for (TAsystentCollection* c : Group)
        if (c->ClassName() == ClassName && c->MenuKogo() == Kogo) {
            found = c;
            break;
        }
    if (!found) {
        // Locks just for the making, so that the new object does not set off a refresh from within
        // a refresh.
        TLockUpdateControls lock(this);
        found = MakeCollection(Group, ClassName, Polska, Kogo, Col);
    }
    // Loads only an empty topic, and only when the engine has something for the person. A topic
    // that already shows items is left alone, so their state survives a refresh.
    if (found && found->Count() == 0 && HasItemOfPerson(Col, Kogo)) found->Load();
}

// Covers the topics that may gain items during a calculation. With all makers registered it looks
// after 15 objects: 10 for the advances, 1 for the contributions, 2 for the foreign tax and 2 for
// the flat-rate exemption.
void TAsystent::FindOrCreateAll() {
    using namespace asystent_cpp;
    IAsystent* a = FAsystent.Get();
    if (!a) return;
    for (const TTopic& t : AdvanceTopics()) {
        const TIntfPtr<IAsyCollection> col = t.Get(a);
        for (TKogoDane k : {kdPod, kdMal})
            FindOrCreate(Zaliczki, QString::fromLatin1(t.ClassName), k, col.Get(), -1);
    }
    const TIntfPtr<IAsyCollection> zus = kSkladkiZus.Get(a);
    FindOrCreate(SkladkiZUS, QString::fromLatin1(kSkladkiZus.ClassName), kdUndef, zus.Get(), -1);
    const TIntfPtr<IAsyCollection> podatek = kPodatekZagranica.Get(a);
    for (TKogoDane k : {kdPod, kdMal})
        FindOrCreate(PodatkiZaplaconeZagranica, QString::fromLatin1(kPodatekZagranica.ClassName), k,
                     podatek.Get(), -1);
    const TIntfPtr<IAsyCollection> zwolnienie = kZwolnienieRyczalt.Get(a);
    for (TKogoDane k : {kdPod, kdMal})
        FindOrCreate(FZwolnieniaRyczalt, QString::fromLatin1(kZwolnienieRyczalt.ClassName), k,
                     zwolnienie.Get(), -1);
}

// Leaves the engine and its data alone and removes just the objects shown for it, so
// CreateCollections can follow at once.
void TAsystent::DestroyCollections() {
    if (MessagesPanel) MessagesPanel->BeginUpdate();
    // The guard ends the panel's update on each way out, keeping it paired with BeginUpdate. It is
    // declared before the lock, so the lock is released first.
    auto end = qScopeGuard([this] {
        if (MessagesPanel) MessagesPanel->EndUpdate();
    });
    TLockUpdateControls lock(this);
    // The groups hold raw pointers and are emptied before the base class deals with the
    // collections, so no group is left with pointers to freed objects.
    for (TAsystentCollections* g : Groups())
        g->clear();
    TAsystentBaseItem::DestroyCollections();
}

// A new group has to be added here, and the array size raised in step; otherwise
// DestroyCollections would leave its old pointers behind.
std::array<TAsystentCollections*, 8> TAsystent::Groups() {
    return {&PrzychodyPolska, &PrzychodyZagranica,        &Odliczenia,         &Zaliczki,
            &SkladkiZUS,      &PodatkiZaplaconeZagranica, &FZwolnieniaRyczalt, &DaneIdentyfikacyjne};
}

// Binds existing topic objects to another engine root instead of making new ones. A node that is
// not an assistant root changes nothing.
void TAsystent::AssignIntf(IAsyNode* AAsyNode) {
    TIntfPtr<IAsystent> root = AsystentQuery<IAsystent>(AAsyNode);
    if (!root) return;
    TLockUpdateControls lock(this);
    FAsystent = root;
    FAsyNode = AAsyNode;
    FAsystent->SetAsystentDialogs(FAsystentDialogs.Get());
    for (int i = 0; i < FAsystent->GetChildCount(); ++i) {
        TIntfPtr<IAsyCollection> col = AsystentQuery<IAsyCollection>(FAsystent->GetChild(i).Get());
        if (!col) continue;
        // Works on a copy, since assigning an interface may add or remove collections in the live
        // list.
        const std::vector<TAsystentCollection*> cols = FAsystentCollections;
        // A topic that already has a node is skipped, so the first child collection it accepts
        // stays with it.
        for (TAsystentCollection* c : cols)
            if (!c->AsyNode()) c->AssignIntf(col.Get());
    }
}

// The base lets go of its nodes while the engine is still held; the data set is released next, and
// the engine reference last.
void TAsystent::RemoveIntf() {
    TAsystentBaseItem::RemoveIntf();
    if (FAsystent) FAsystent->ReleseZestaw();
    FAsystent.Reset();
}

// Ends the engine's session and hands its data back. The steps depend on each other:
// UpdateRozliczenie reads the set from the engine, so it runs before the set and the engine are
// dropped, and the topics go before the nodes they show.
void TAsystent::FreeAsystent() {
    LockUpdateControls = true;
    auto unlock = qScopeGuard([this] { LockUpdateControls = false; });
    // Takes the focus from the field being edited before the data is read back, while the field
    // and its topic still exist.
    KillFocusControl();
    DisableTimers();
    if (FAsystent)
        if (TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw()) set->SetAsystentAktywny(false);
    // Until here the set exists only in the engine, as the document was freed when the page
    // opened; without this call the user's entries would be lost.
    UpdateRozliczenie();
    DestroyCollections();
    if (FAsystent) {
        // The engine may outlive this reference elsewhere, so it is parted from the dialogs and
        // the set before being let go.
        FAsystent->SetAsystentDialogs(nullptr);
        FAsystent->SetZestaw(nullptr);
    }
    FAsyNode.Reset();
    FAsystent.Reset();
    // The assistant's undo states belong to this session; the window is told afterwards so its
    // undo and redo items match the empty list.
    FRedoUndoIndex = 0;
    FRedoUndoXMLList.clear();
    if (FMainForm) FMainForm->UpdateUndoRedoItems();
}

// Replaces the core's document with one built from the engine's set. Without a core, an engine or
// a set it returns and leaves the current document as it is.
void TAsystent::UpdateRozliczenie() {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (!core || !FAsystent) return;
    TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw();
    if (!set) return;
    TRozliczenie* old = core->Rozliczenie();
    // A document still present stores its modified state and undo history, which
    // LoadModifiedAndRedoUndo picks up on the new one below. After OpenAsystentPage there is
    // normally none, hence the test.
    if (old) old->SaveModifiedAndRedoUndo();
    // Built while the old document still exists, and freed of it only in the next step, so the
    // core is without a document just for the exchange.
    std::unique_ptr<TRozliczenie> fresh = TRozliczenie_2022::Recreate(core, set.Get());
    core->FreeAndNilRozliczenie();
    core->SetRozliczenie(std::move(fresh));
    TRozliczenie* r = core->Rozliczenie();
    r->LoadModifiedAndRedoUndo();
    r->SaveUndoRedoState(true, QString());
    // The callback captures the window and not this controller: the document lives on after the
    // page has closed and the controller is freed.
    uMainForm::TMainForm* m = FMainForm;
    r->SetOnUndoRedoSave([m](TRozliczenie*) { m->UpdateUndoRedoItems(); });
    r->SetIsNotNewFormuls();
    FAsystent->ReleseZestaw();
}

void TAsystent::CloseTab() {
    if (FAsystent) FAsystent->DoOnChangeBookmark();
}

// Stops the three timers that reload advances or handle undo; the one opening the foreign tax
// topic is outside the loop. Nothing happens while the controller is busy or being destroyed, and
// a timer already freed by the window reads as null.
void TAsystent::DisableTimers() {
    if (FClassState != acsIdle) return;
    FIsTimersEnabled = false;
    for (size_t i = 0; i < 3 && i < FTimers.size(); ++i)
        if (FTimers[i]) FTimers[i]->stop();
}

// ---------------------------------------------------------------- the page

TAsystent* TAsystent::OpenAsystentPage(uMainForm::TMainForm* MainForm, QWidget* OwnerComponent,
                                       TAsystentTree* Tree, IAsystentMessagesPanel* Panel) {
    // Opening twice gives back the controller that is already there, and no window gives null.
    if (!MainForm || Of(MainForm)) return Of(MainForm);
    TRozliczenieCore* core = MainForm->RozliczenieCore();
    // Paired with LoadUpperCaseSettings, which both CloseAsystentPage and WindowDestroying call.
    core->SaveUpperCaseSettings();
    TAsystent* a = NewAsystentObject<TAsystent>(MainForm);
    // Registered with the core before anything is built, so code reached from here on finds the
    // controller through Of.
    core->SetAsystent(a);
    // Locked for the whole set-up, together with the tree, so the page is drawn once at the end
    // instead of after each step.
    a->LockUpdateControls = true;
    if (Tree) Tree->SetLockUpdate(true);
    a->AsystentTree = Tree;
    a->MessagesPanel = Panel;
    // Connects the engine to the document's data set while the document still exists; the
    // calculation waits until the document has been freed.
    a->Refresh(false);
    a->OwnerComponent = OwnerComponent;
    if (TRozliczenie* r = core->Rozliczenie()) {
        // Kept because the document holding it is freed here; CloseAsystentPage gives it to the
        // rebuilt document.
        a->FModifiedXML = r->ModifiedXML();
        // The forms' views and the summary are bound to the document's instances: they go first.
        MainForm->ClearFormulTab();
        MainForm->FormulTreeClear();
        MainForm->ClearPodsumowanieFrames();
        // Detached first, so that freeing the document cannot call into the window.
        r->SetOnUndoRedoSave(nullptr);
        core->FreeAndNilRozliczenie();
    }
    if (a->FAsystent) {
        a->FAsystent->Update();
        a->CreateCollections2();
    }
    // Records the starting state, so the user's first change can be undone.
    a->SaveUndoRedo();
    // The order matters: UpdateControls would return at once with the lock still set.
    a->LockUpdateControls = false;
    if (Tree) Tree->SetLockUpdate(false);
    a->UpdateControls();
    MainForm->SetAsystentMessagesVisible(true);
    return a;
}

// Returns true when the page is closed or was not open, and false when the user has to stay. Up to
// the CheckDialog test nothing has been given up, so a refusal leaves a working page; after it,
// closing runs to the end.
bool TAsystent::CloseAsystentPage(uMainForm::TMainForm* MainForm) {
    TAsystent* a = Of(MainForm);
    if (!a) return true;
    // The main frame's timers stop first; an input form still shown is accepted (the page stays while
    // the form's errors refuse it).
    if (TAsystentMainFrame* f = TAsystentMainFrame::Of(MainForm)) {
        f->DisableTimers();
        if (a->FormulVisible) f->OnAcceptClick(nullptr);
        // The form is still visible, so accepting it failed and its errors must be dealt with
        // first.
        if (a->FormulVisible) return false;
    }
    a->DisableTimers();
    a->LockUpdateControls = true;
    a->KillFocusControl();
    // The refusal has to undo the lock set above, or the page would stop refreshing. With an input
    // form now open the refresh is left out.
    if (!a->CheckDialog()) {
        a->LockUpdateControls = false;
        if (!a->FormulVisible) a->UpdateControls();
        return false;
    }
    MainForm->SetAsystentMessagesVisible(false);
    // Needs the engine, so it comes before FreeAsystent.
    a->CloseTab();
    // The data goes back on every leave: the document was freed when the page opened.
    a->LockAsystentControlUpdate = true;
    a->FreeAsystent();
    TRozliczenieCore* core = MainForm->RozliczenieCore();
    // FreeAsystent has put a new document into the core; it gets the value remembered at opening,
    // so the page does not alter it.
    if (TRozliczenie* r = core->Rozliczenie()) r->SetModifiedXML(a->FModifiedXML);
    a->LockAsystentControlUpdate = false;
    // The core forgets the controller before it is freed, so the window updates below, which may
    // ask Of, find none.
    core->SetAsystent(nullptr);
    a->Free();
    core->LoadUpperCaseSettings();
    MainForm->FormulTreeUpdate();
    MainForm->UpdateTabItems();
    MainForm->UpdateUndoRedoItems();
    return true;
}

// The short way out when the window itself goes: no questions, no form accepted, no document
// rebuilt and no window updates. Free comes last because nothing of the controller may be used
// after it.
void TAsystent::WindowDestroying() {
    DisableTimers();
    LockUpdateControls = true;
    if (TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr) {
        core->SetAsystent(nullptr);
        core->LoadUpperCaseSettings();
    }
    Free();
}

// ---------------------------------------------------------------- refresh

void TAsystent::UpdateControls() {
    using namespace asystent_cpp;
    // Set even when the refresh is held back by the lock, so a caller can tell that one was asked
    // for.
    Updated = true;
    if (LockUpdateControls || FClassState == acsDestroy) return;
    // One tree rebuild per refresh, at its end; a caller holding the tree's lock rebuilds it itself.
    const bool treeLocked = AsystentTree && AsystentTree->LockUpdate();
    if (AsystentTree) AsystentTree->SetLockUpdate(true);
    if (MessagesPanel) MessagesPanel->BeginUpdate();
    {
        // Runs when the inner block ends, so the panel's update is closed before the panel is
        // refreshed at the bottom of the method.
        auto end = qScopeGuard([this, treeLocked] {
            if (MessagesPanel) MessagesPanel->EndUpdate();
            if (AsystentTree) {
                AsystentTree->SetLockUpdate(treeLocked);
                AsystentTree->UpdateTree();
            }
        });
        if (FAsystent) {
            {
                // Clear and Load below may ask for a refresh themselves; the lock turns such
                // nested calls into no more than a mark in Updated.
                TLockUpdateControls lock(this);
                // Both sides of the exempt income read the same engine collection, and an item's
                // side is a value in its data. After a change a collection may therefore hold an
                // item of the other side.
                for (TAsystentCollections* g : {&PrzychodyPolska, &PrzychodyZagranica}) {
                    // Iterates over a copy, so reloading cannot upset the loop.
                    const TAsystentCollections group = *g;
                    for (TAsystentCollection* c : group) {
                        if (c->ClassName() != kPrzychodyZwolnione) continue;
                        // An empty collection is loaded again too, because an item may have come
                        // over to its side. For example, a Polish collection whose one item now
                        // answers false to GetPolska is reloaded, while one whose items all answer
                        // true is kept.
                        bool other = c->Count() == 0;
                        const bool polska = g == &PrzychodyPolska;
                        for (TAsystentItem* i : c->AsystentItems())
                            if (auto p = AsystentQuery<IPrzychodyZwolnioneOdPodatku>(i->AsyNode());
                                p && p->GetPolska() != polska)
                                other = true;
                        if (other) {
                            // Emptied first, so that Load starts from nothing and does not add to
                            // the items already shown.
                            c->Clear();
                            c->Load();
                        }
                    }
                }
            }
            // Comes before FindOrCreateAll, which then loads the advances generated here; the
            // other way round they would appear one refresh late.
            FAsystent->WygenerujZaliczki();
            FindOrCreateAll();
        }
        TAsystentBaseItem::UpdateControls();
        // Checked again because the base refresh runs a lot of code and the controller may have
        // entered its destruction meanwhile.
        if (FAsystent && FClassState != acsDestroy)
            if (TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw()) {
                const TDataTransfer_RodzajRozliczenia kind = set->GetRodzajRozliczenia();
                if (FMainForm) {
                    FMainForm->UpdateTabItems();
                    FMainForm->SetCheckBoxRodzajRozliczenia(int(kind));
                }
                // Remembered on the controller after the window has been told, so the page, the
                // tab items and the tree's menu follow the same kind of settlement.
                RodzajRozliczenia = kind;
                if (AsystentTree && AsystentTree->Menu())
                    AsystentTree->Menu()->UpdateMenuToRodzajRozliczenia(kind);
            }
    }
    if (MessagesPanel) MessagesPanel->Update();
}

// The base collects the page's own messages first and these are appended. With an input form open
// the list stays limited to what the base collected.
void TAsystent::UpdateUserMessages() {
    TAsystentBaseItem::UpdateUserMessages();
    if (FormulVisible || !FAsystent) return;
    TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw();
    if (!set) return;
    AddOtherFormulMessages(set.Get());
}

// Gathers errors from two sources: the forms in the set, reduced to one record per form, and the
// totals of the split of amounts, one record per error with its text. They are turned into
// messages at the end, in the order found.
void TAsystent::AddOtherFormulMessages(IDataTransferSet* Set) {
    std::vector<TAsystentMessagesOtherFormul*> records;
    // Adds the errors of one form. The parent values say which form it hangs under, so a PIT/R
    // inside a PIT-11 stays distinct from a separate PIT/R with the same index and person.
    auto add = [&](IDataTransfer* Form, uAsystentClasses::TFormularzWejsciowyType ParentType, int ParentIndex,
                   int ParentKogo, uAsystentClasses::TFormularzWejsciowyType Type, int Index, int Kogo) {
        auto* form = dynamic_cast<IDataTransferForm*>(Form);
        if (!form) return;
        for (int i = 0; i < form->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> item = form->GetItem(i);
            for (int e = 0; item && e < item->ErrorCount(); ++e) {
                TIntfPtr<IDataTransferError> err = item->GetError(e);
                if (!err) continue;
                const int w = int(err->GetWeight());
                TAsystentMessagesOtherFormul* r = nullptr;
                // Looks for a record of the same form and person. Two errors of weights 1 and 3 on
                // one form thus give a single record of weight 3, and a form without errors gives
                // none.
                for (TAsystentMessagesOtherFormul* x : records)
                    if (x->ParentFormularzWejsciowyType == ParentType && x->ParentIndex == ParentIndex &&
                        x->ParentKogo == ParentKogo && x->FormularzWejsciowyType == Type &&
                        x->Index == Index && x->Kogo == Kogo && x->OthersErrors == oeUndef)
                        r = x;
                if (r)
                    r->ErrorWeight = std::max(r->ErrorWeight, w);
                else
                    records.push_back(new TAsystentMessagesOtherFormul(
                        w, ParentType, ParentIndex, ParentKogo, Type, Index, Kogo, QString(), oeUndef));
            }
        }
    };
    for (int kind = 0; kind < 4; ++kind)
        for (int kogo : {0, 1}) {
            const TKogoDanePIT k = kogo == 0 ? kogo_podatnika : kogo_malzonka;
            // Has no upper bound: it ends at the first index for which the set returns no form, so
            // the forms of one kind must be numbered without gaps.
            for (int n = 0;; ++n) {
                TIntfPtr<IDataTransferForm> form;
                uAsystentClasses::TFormularzWejsciowyType type = uAsystentClasses::fwtNull;
                TIntfPtr<IDataTransferPIT11> pit11;
                // Sets the form and its type together; pit11 is filled for the first kind alone,
                // so the attachment step below is skipped for the others.
                switch (kind) {
                case 0:
                    pit11 = Set->GetPIT11_29(k, n, false);
                    form = pit11;
                    type = uAsystentClasses::fwtPIT11_29;
                    break;
                case 1:
                    form = Set->GetPITR_21(k, n, false);
                    type = uAsystentClasses::fwtPITR;
                    break;
                case 2:
                    form = Set->GetPIT40A11A(k, n, false);
                    type = uAsystentClasses::fwtPIT40;
                    break;
                default:
                    form = Set->GetPIT8C(k, n, false);
                    type = uAsystentClasses::fwtPIT8C;
                    break;
                }
                if (!form) break;
                add(form.Get(), uAsystentClasses::fwtNull, n, kogo, type, n, kogo);
                // Looks at the first PIT/R of a PIT-11 and records it under its parent: the PIT-11
                // with index 2 gives parent index 2 and own index 0.
                if (pit11 && pit11->PITRCount() > 0)
                    if (TIntfPtr<IDataTransferPITR> r = pit11->GetDataTransferPITR(0, false))
                        add(r.Get(), uAsystentClasses::fwtPIT11_29, n, kogo, uAsystentClasses::fwtPITR, 0,
                            kogo);
            }
        }
    // The totals the split of amounts shows (codes 4 and 8 to 16, their spouse's counterparts).
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    // Without a core the list is empty and the loops below add nothing.
    const TPodzialKwotItemArray totals =
        core ? GetPodzialKwotItems(core->PodzialKwotFormClass(), FMainForm) : TPodzialKwotItemArray();
    // The spouse's codes are the taxpayer's plus 16, so 4 becomes 20 and 16 becomes 32. That is
    // why a code above 16 is recorded for person 1. The outer loop also orders the messages by
    // code and not by their place in the totals.
    for (int code : {4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32})
        for (const TPodzialKwotItem& t : totals) {
            if (t.OthersErrors != code || !t.DataTransferItem) continue;
            for (int e = 0; e < t.DataTransferItem->ErrorCount(); ++e)
                if (TIntfPtr<IDataTransferError> err = t.DataTransferItem->GetError(e))
                    records.push_back(new TAsystentMessagesOtherFormul(
                        int(err->GetWeight()), uAsystentClasses::fwtNull, 0, code > 16 ? 1 : 0,
                        uAsystentClasses::fwtNull, 0, code > 16 ? 1 : 0, err->GetText(), code));
        }
    for (TAsystentMessagesOtherFormul* r : records)
        FUserMessages.push_back(new TAsystentMessage(r));
}

// Changes how strictly the set is checked and recalculates. The flag must be set before Update,
// whose results UpdateControls then shows.
void TAsystent::SetAllErrors(bool Value) {
    if (!FAsystent) return;
    if (TIntfPtr<IDataTransferSet> set = FAsystent->GetZestaw()) {
        set->SetCheckAllErrors(Value);
        // The same set is handed to the engine again, so that it takes note of the changed flag.
        FAsystent->SetZestaw(set.Get());
    }
    FAsystent->Update();
    UpdateControls();
}

// Asks the controls themselves instead of keeping a record of the focus. A field may have no
// control, or a control without a widget, so both are tested; null means the focus is elsewhere.
TAsystentField* TAsystent::FocusedField() {
    for (TAsystentBaseClass* o : FAsystentObjectList)
        if (auto* f = dynamic_cast<TAsystentField*>(o))
            if (f->AsystentControl() && f->AsystentControl()->Control() &&
                f->AsystentControl()->Control()->hasFocus())
                return f;
    return nullptr;
}

// Opens the first foreign tax item of the person stored when the timer was started. It runs from
// the event loop, after the action that asked for it has finished; if that person has no item by
// then, nothing opens.
void TAsystent::OpenPodatekZaplaconyZaGranicaTimerTick() {
    FOpenPodatekZaplaconyZaGranicaTimer->stop();
    // A copy, because creating a frame may refresh the page and change the group.
    const TAsystentCollections group = PodatkiZaplaconeZagranica;
    for (TAsystentCollection* c : group)
        if (c->MenuKogo() == FOpenPodatekZaplaconyZaGranicaTimerKogo && c->Count() > 0)
            c->Item(0)->CreateFrame(nullptr);
}

// ---------------------------------------------------------------- questions about the spouse

bool TAsystent::ShowDialogMantis0005674() {
    using namespace asystent_cpp;
    // Returns true when the spouse's data may be opened. The question is asked only if the
    // taxpayer's item has the no-spouse option ticked; a missing engine, item or option is no
    // obstacle.
    TIntfPtr<IDaneIdentyfikacyjne> d = DaneOsoby(FAsystent.Get(), kdPod);
    TIntfPtr<IAsyBoolean> bez = d ? d->GetPodatnikBezMalzonek() : nullptr;
    if (!bez || !bez->GetValue()) return true;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    // Falls back to 2022 when no calculation module is active, so the text has a year in any case.
    const QString y = QString::number(
        core && core->ActiveCalcModuleNG() ? core->ActiveCalcModuleNG()->GetRokPodatkowy() : 2022);
    const QString text =
        QStringLiteral("Zaznaczono \"przez cały ") + y +
        QStringLiteral(" rok podatnik nie miał małżonka ...\" i jednocześnie próbowano otworzyć moduł / "
                       "dodać dane małżonka.\r\nCzy kontynuować?\r\n\r\nUwaga: jeśli wybierzesz \"Tak\", "
                       "przełącznik \"przez cały ") +
        y + QStringLiteral(" rok podatnik nie miał małżonka ...\" zostanie odznaczony.");
    const QString r = TMessageBoxForm::Show(
        FMainForm, Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString(),
        text, KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)});
    // Anything but an explicit yes counts as a refusal, including a window closed without a
    // choice, and the option then stays ticked.
    if (r != QLatin1String("Tak")) return false;
    // Unticked before the refresh, so the page shows the new state and the question does not come
    // up again on the next attempt.
    bez->SetValue(false);
    UpdateControls();
    return true;
}

// Returns true when the action may go on and false after telling the user it may not. It reads the
// spouse's own identification item, so without that item or with the option unticked nothing is
// shown.
bool TAsystent::DeceasedSpouseRefusal(const QString& Text, const QString& NazwaModulu) {
    using namespace asystent_cpp;
    TIntfPtr<IDaneIdentyfikacyjne> d = DaneOsoby(FAsystent.Get(), kdMal);
    TIntfPtr<IAsyBoolean> zmarl = d ? d->GetMalzonekZmarl() : nullptr;
    if (!zmarl || !zmarl->GetValue()) return true;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    const int rok = core && core->ActiveCalcModuleNG() ? core->ActiveCalcModuleNG()->GetRokPodatkowy() : 2022;
    QString text = Text;
    // Replaces each occurrence, which the shared opening needs as it names the year twice. The
    // module name is filled in afterwards, so a name passed by the caller is not searched for the
    // year tag.
    text.replace(QStringLiteral("<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>"),
                 QString::number(rok), Qt::CaseInsensitive);
    text.replace(QStringLiteral("NazwaModulu"), NazwaModulu);
    TMessageBoxForm::Show(
        FMainForm, Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString(),
        text, KitIcons().Question, {TMessageBoxButton::Create(QStringLiteral("Ok"), false, false, true)});
    return false;
}

// Asks before a module is created for the spouse. It only informs: on false the caller itself has
// to leave the module uncreated, as the text promises.
bool TAsystent::ShowDialogMantis0005927a(const QString& NazwaModulu) {
    using namespace asystent_cpp;
    return DeceasedSpouseRefusal(
        QString::fromUtf8(kZmarlPoczatek) +
            QStringLiteral("utworzyć moduł \"NazwaModulu\" - za osobę zmarłą nie składa się do "
                           "urzędu skarbowego jej odrębnych zeznań. Moduł nie zostanie utworzony."),
        NazwaModulu);
}

// The same check before the flat tax option is ticked for the spouse; on false the caller must
// leave the option as it was.
bool TAsystent::ShowDialogMantis0005927b(const QString& NazwaModulu) {
    using namespace asystent_cpp;
    return DeceasedSpouseRefusal(
        QString::fromUtf8(kZmarlPoczatek) +
            QStringLiteral("zaznaczyć \"podatek liniowy\" na module \"NazwaModulu\" - za osobę "
                           "zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań. "
                           "Przełącznik nie zostanie zaznaczony."),
        NazwaModulu);
}

// Used for an amount that would end up on the spouse's separate return. On false the caller has to
// remove the amount, since nothing is changed here.
bool TAsystent::ShowDialogMantis0005927c(const QString& NazwaModulu) {
    using namespace asystent_cpp;
    return DeceasedSpouseRefusal(
        QString::fromUtf8(kZmarlPoczatek) +
            QStringLiteral("podać kwotę na module \"NazwaModulu\" trafiającą na odrębne zeznanie "
                           "małżonka zmarłego - za osobę zmarłą nie składa się do urzędu "
                           "skarbowego jej odrębnych zeznań. Kwota zostanie usunięta."),
        NazwaModulu);
}

} // namespace uAsystent
