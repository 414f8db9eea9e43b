#pragma once
// The engine root: owns the topic collections, the holder tree over the form set and the question
// interface, and runs the update cycle after every accepted change.

#include "assistant/engine/engine_nodes.h"
#include "assistant/engine/topics_business.h"
#include "assistant/engine/topics_deductions.h"
#include "assistant/engine/topics_income.h"
#include "assistant/engine/topics_income_flat.h"
#include "transfer/year/data_transfer_set.h"

#include <array>
#include <vector>

class THolder;

// The questions the engine asks its user (the window, or the JSON caller).
class IAsystentDialogs : public virtual IInterface {
public:
    virtual bool ShowCreateSkalaRyczaltDialogResult() = 0;
    virtual uint8_t ShowConvertRozliczenieDialog(const QString& Text, bool OsobneEnabled,
                                                 bool WspolneEnabled) = 0;
    virtual bool ShowAcceptKraj(const QString& Text) = 0;
    virtual uint8_t ShowDialogMantis0005234(const QString& Text) = 0;
    virtual void ShowOKDialog(const QString& Text) = 0;
    virtual bool ShowDialogMantis0005063(const QString& Text, TKogoDane Kogo) = 0;
    virtual uint8_t ShowDialogMantis0005928(bool OsobnoEnabled) = 0;
    virtual uint8_t ShowDialogMantis0006357(const QString& Text) = 0;

protected:
    ~IAsystentDialogs() = default;
};

class IAsystent : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{620D46E5-C265-4C33-BA0F-85DF356D4280}");
    virtual TIntfPtr<IDataTransferSet> GetZestaw() = 0;
    virtual void SetZestaw(IDataTransferSet* Value) = 0;
    // Form commands: the person is the set's code; a removal takes the form's position.
    virtual bool DodajPIT11(TKogoDanePIT Kogo) = 0;
    virtual void UsunPIT11(TKogoDanePIT Kogo, int Index) = 0;
    virtual bool DodajPITR(TKogoDanePIT Kogo) = 0;
    virtual void UsunPITR(TKogoDanePIT Kogo, int Index) = 0;
    virtual bool DodajPITRdoPIT11(TKogoDanePIT Kogo, int Index) = 0;
    virtual void UsunPITRzPIT11(TKogoDanePIT Kogo, int Index) = 0;
    virtual bool DodajPIT40A11A(TKogoDanePIT Kogo) = 0;
    virtual void UsunPIT40A11A(TKogoDanePIT Kogo, int Index) = 0;
    virtual bool DodajPIT8C(TKogoDanePIT Kogo) = 0;
    virtual void UsunPIT8C(TKogoDanePIT Kogo, int Index) = 0;
    virtual void CreateWebServiceAsystentDialogs() = 0;
    virtual void SetAsystentDialogs(IAsystentDialogs* Value) = 0;
    virtual TIntfPtr<IAsystentDialogs> GetAsystentDialogs() = 0;
    virtual void Update() = 0;
    virtual void ReleseZestaw() = 0;
    virtual void WygenerujSkladkiZUS() = 0;
    // The debug window of the answer tree: nothing in this program.
    virtual void ShowDebugWindow() {}
    // The page changed: asks whether income shown only on a PIT-40A makes a PIT-37 or a PIT-OP.
    virtual void DoOnChangeBookmark() = 0;
    virtual void SetJSONOutputDetails(bool Value) = 0;
    virtual bool GetJSONOutputDetails() = 0;
    virtual void SetJSONOutputEmptyFields(bool Value) = 0;
    virtual bool GetJSONOutputEmptyFields() = 0;
    virtual void SetJSONOutputResultFieldsOnly(bool Value) = 0;
    virtual bool GetJSONOutputResultFieldsOnly() = 0;
    // Deduction topics: the collection of each row as its topic interface (none when the row is missing).
    virtual TIntfPtr<IUlgaNaDzieciCol> GetUlgaNaDzieci() = 0;
    virtual TIntfPtr<IDarowiznaCol> GetDarowizny() = 0;
    virtual TIntfPtr<IRehabilitacjaCol> GetRehabilitacja() = 0;
    virtual TIntfPtr<IZwrotNienalezniePobranychSwiadczenCol> GetZwrotNienalezniePobranychSwiadczen() = 0;
    virtual TIntfPtr<IInternetCol> GetInternet() = 0;
    virtual TIntfPtr<ITermomodernizacjaCol> GetTermomodernizacja() = 0;
    virtual TIntfPtr<IIKZECol> GetIKZE() = 0;
    virtual TIntfPtr<IWyszkolUczniowCol> GetWyszkolUczniow() = 0;
    virtual TIntfPtr<ISkladkiSpolGospCol> GetSkladkiSpolGosp() = 0;
    virtual TIntfPtr<IUlgaAbolicyjnaCol> GetUlgaAbolicyjna() = 0;
    virtual TIntfPtr<IInneOdliczeniaOdDochoduCol> GetInneOdliczeniaOdDochodu() = 0;
    virtual TIntfPtr<IInneOdliczeniaOdPodatkuCol> GetInneOdliczeniaOdPodatku() = 0;
    // (end of the deduction topics)

    // Income topics, identification data and scale advances (topics_income.h); none while not installed.
    virtual TIntfPtr<IDaneIdentyfikacyjneCol> GetDaneIdentyfikacyjne() { return {}; }
    virtual TIntfPtr<IStosunekPracyCol> GetStosunekPracy() { return {}; }
    virtual TIntfPtr<IEmeryturaCol> GetEmerytura() { return {}; }
    virtual TIntfPtr<IDzialalnoscOsobistaCol> GetDzialalnoscOsobista() { return {}; }
    virtual TIntfPtr<IPrawaAutorskieCol> GetPrawaAutorskie() { return {}; }
    virtual TIntfPtr<IOdplatneZbycieRzeczyArt10Col> GetOdplatneZbycieRzeczyArt10() { return {}; }
    virtual TIntfPtr<IInneZrodlaCol> GetInneZrodla() { return {}; }
    virtual TIntfPtr<IZaliczkiSkalaCol> GetZaliczkiSkala() { return {}; }
    virtual TIntfPtr<IPrzychodyZwolnioneOdPodatkuCol> GetPrzychodyZwolnioneOdPodatku() { return {}; }
    virtual TIntfPtr<IDzialGospZasadyOgolneCol> GetDGZasadyOgolne() { return {}; }
    virtual TIntfPtr<IDzialySpecjalneProdukcjiRolnejCol> GetDzialySpecjalneProdukcjiRolnej() { return {}; }
    virtual TIntfPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>
    GetDzialySpecjalneProdukcjiRolnejBezKsiag() {
        return {};
    }
    virtual TIntfPtr<IDzialalnoscNierejestrowanaCol> GetDzialalnoscNierejestrowana() { return {}; }
    virtual TIntfPtr<IPrzetworstwoRoslinIZwierzatCol> GetPrzetworstwoRoslinIZwierzat() { return {}; }
    virtual TIntfPtr<IPodatekZaplaconyZaGranicaCol> GetPodatekZaplaconyZaGranica() { return {}; }
    virtual TIntfPtr<IZaliczkiPIT36LCol> GetZaliczkiPIT36L() { return {}; }
    // Flat-rate, rental, capital, lump-sum and capital advances and contributions topics
    // (topics_income_flat.h); none while not installed.
    virtual TIntfPtr<IDzialGospRyczaltCol> GetDGRyczalt() { return {}; }
    virtual TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> GetZwolnienieRyczalt() { return {}; }
    virtual TIntfPtr<INajemSkalaCol> GetNajemSkala() { return {}; }
    virtual TIntfPtr<INajemRyczaltCol> GetNajemRyczalt() { return {}; }
    virtual TIntfPtr<ISprzPrzetProdRosZwierzRyczaltCol> GetSprzPrzetProdRosZwierzRyczal() { return {}; }
    virtual TIntfPtr<IZrodloPIT38Col> GetZrodlaPIT38() { return {}; }
    virtual TIntfPtr<IWalutyWirtualneCol> GetWalutyWirtualne() { return {}; }
    virtual TIntfPtr<IZrodloPIT39Col> GetZrodlaPIT39() { return {}; }
    virtual TIntfPtr<IZaliczkiPIT38Col> GetZaliczkiPIT38() { return {}; }
    virtual TIntfPtr<IZaliczkiPIT39Col> GetZaliczkiPIT39() { return {}; }
    virtual TIntfPtr<IZaliczkiPIT28Col> GetZaliczkiPIT28() { return {}; }
    virtual TIntfPtr<ISkladkiZusCol> GetSkladkiZus() { return {}; }
    // Adds the advances items the persons' income calls for.
    virtual void WygenerujZaliczki() {}

protected:
    ~IAsystent() = default;
};

class TAsystentJSONDialogs;

// The root's children by their row of the creation table: the child order is the JSON order, and the
// update cycle visits them in its own fixed order (AsystentTopicUpdateOrder). Rows 42 and 44 are the
// root's built-in nodes; the topic libraries install the other rows at start-up, before any root exists.
enum class TAsyTopicRow : int {
    DaneIdentyfikacyjne = 3,
    DGZasadyOgolne,
    DGRyczalt,
    ZwolnienieRyczalt,
    PrzychodyZwolnioneOdPodatku,
    StosunekPracy,
    Emerytura,
    DzialalnoscOsobista,
    PrawaAutorskie,
    DzialySpecjalneProdukcjiRolnej,
    DzialySpecjalneProdukcjiRolnejBezKsiag,
    OdplatneZbycieRzeczyArt10,
    InneZrodla,
    DzialalnoscNierejestrowana,
    PrzetworstwoRoslinIZwierzat,
    NajemSkala,
    NajemRyczalt,
    SprzPrzetProdRosZwierzRyczal,
    ZrodlaPIT38,
    WalutyWirtualne,
    ZrodlaPIT39,
    ZaliczkiSkala,
    ZaliczkiPIT36L,
    ZaliczkiPIT38,
    ZaliczkiPIT39,
    ZaliczkiPIT28,
    PodatekZaplaconyZaGranica,
    SkladkiZus,
    UlgaNaDzieci,
    Darowizny,
    Rehabilitacja,
    Internet,
    Termomodernizacja,
    IKZE,
    WyszkolUczniow,
    SkladkiSpolGosp,
    UlgaAbolicyjna,
    InneOdliczeniaOdDochodu,
    InneOdliczeniaOdPodatku,
    ObslugatorFormularzyWejsciowych,
    ZwrotNienalezniePobranychSwiadczen,
    PodzialKwot
};
constexpr int AsyTopicRowCount = static_cast<int>(TAsyTopicRow::PodzialKwot) + 1;
const std::vector<TAsyTopicRow>& AsystentTopicUpdateOrder();

using TAsyTopicMaker = TAsyCollection* (*)(TSysNode* Root);
// Installs (or with nullptr removes) the maker of one topic row.
void SetAsystentTopicMaker(TAsyTopicRow Row, TAsyTopicMaker Maker);
// Removes every installed topic row (tests).
void ClearAsystentTopicMakers();

namespace uAstSystem {
class TAsystent : public TRootNode, public virtual IAsystent {
public:
    TAsystent();

    // IAsyNode / IAsystent
    QString GetAsJSON() override { return TAsyNode::GetAsJSON(); }
    void SetAsJSON(const QString& Value) override;
    TIntfPtr<IDataTransferSet> GetZestaw() override;
    void SetZestaw(IDataTransferSet* Value) override;
    bool DodajPIT11(TKogoDanePIT Kogo) override { return DodajFormularz(THolderClass::THPIT11, Kogo); }
    void UsunPIT11(TKogoDanePIT Kogo, int Index) override {
        UsunFormularz(THolderClass::THPIT11, Kogo, Index);
    }
    bool DodajPITR(TKogoDanePIT Kogo) override { return DodajFormularz(THolderClass::THPITR, Kogo); }
    void UsunPITR(TKogoDanePIT Kogo, int Index) override { UsunFormularz(THolderClass::THPITR, Kogo, Index); }
    bool DodajPITRdoPIT11(TKogoDanePIT Kogo, int Index) override;
    void UsunPITRzPIT11(TKogoDanePIT Kogo, int Index) override;
    bool DodajPIT40A11A(TKogoDanePIT Kogo) override {
        return DodajFormularz(THolderClass::THPIT40A11A, Kogo);
    }
    void UsunPIT40A11A(TKogoDanePIT Kogo, int Index) override {
        UsunFormularz(THolderClass::THPIT40A11A, Kogo, Index);
    }
    bool DodajPIT8C(TKogoDanePIT Kogo) override { return DodajFormularz(THolderClass::THPIT8C, Kogo); }
    void UsunPIT8C(TKogoDanePIT Kogo, int Index) override {
        UsunFormularz(THolderClass::THPIT8C, Kogo, Index);
    }
    bool DodajPITOP(TKogoDanePIT Kogo) { return DodajFormularz(THolderClass::THPITOP, Kogo); }
    bool CheckRequiredConversionForMalzonek();
    void CreateWebServiceAsystentDialogs() override;
    void SetAsystentDialogs(IAsystentDialogs* Value) override { FAsystentDialogsIntf = Value; }
    TIntfPtr<IAsystentDialogs> GetAsystentDialogs() override { return FAsystentDialogsIntf; }
    void Update() override;
    void ReleseZestaw() override;
    void WygenerujSkladkiZUS() override;
    void SetJSONOutputDetails(bool Value) override { FJSONOutputDetails = Value; }
    bool GetJSONOutputDetails() override { return FJSONOutputDetails; }
    void SetJSONOutputEmptyFields(bool Value) override { FJSONOutputEmptyFields = Value; }
    bool GetJSONOutputEmptyFields() override { return FJSONOutputEmptyFields; }
    void SetJSONOutputResultFieldsOnly(bool Value) override { FJSONOutputResultFieldsOnly = Value; }
    bool GetJSONOutputResultFieldsOnly() override { return FJSONOutputResultFieldsOnly; }
    // Deduction topics (see IAsystent).
    TIntfPtr<IUlgaNaDzieciCol> GetUlgaNaDzieci() override {
        return TopicIntf<IUlgaNaDzieciCol>(TAsyTopicRow::UlgaNaDzieci);
    }
    TIntfPtr<IDarowiznaCol> GetDarowizny() override {
        return TopicIntf<IDarowiznaCol>(TAsyTopicRow::Darowizny);
    }
    TIntfPtr<IRehabilitacjaCol> GetRehabilitacja() override {
        return TopicIntf<IRehabilitacjaCol>(TAsyTopicRow::Rehabilitacja);
    }
    TIntfPtr<IZwrotNienalezniePobranychSwiadczenCol> GetZwrotNienalezniePobranychSwiadczen() override {
        return TopicIntf<IZwrotNienalezniePobranychSwiadczenCol>(
            TAsyTopicRow::ZwrotNienalezniePobranychSwiadczen);
    }
    TIntfPtr<IInternetCol> GetInternet() override { return TopicIntf<IInternetCol>(TAsyTopicRow::Internet); }
    TIntfPtr<ITermomodernizacjaCol> GetTermomodernizacja() override {
        return TopicIntf<ITermomodernizacjaCol>(TAsyTopicRow::Termomodernizacja);
    }
    TIntfPtr<IIKZECol> GetIKZE() override { return TopicIntf<IIKZECol>(TAsyTopicRow::IKZE); }
    TIntfPtr<IWyszkolUczniowCol> GetWyszkolUczniow() override {
        return TopicIntf<IWyszkolUczniowCol>(TAsyTopicRow::WyszkolUczniow);
    }
    TIntfPtr<ISkladkiSpolGospCol> GetSkladkiSpolGosp() override {
        return TopicIntf<ISkladkiSpolGospCol>(TAsyTopicRow::SkladkiSpolGosp);
    }
    TIntfPtr<IUlgaAbolicyjnaCol> GetUlgaAbolicyjna() override {
        return TopicIntf<IUlgaAbolicyjnaCol>(TAsyTopicRow::UlgaAbolicyjna);
    }
    TIntfPtr<IInneOdliczeniaOdDochoduCol> GetInneOdliczeniaOdDochodu() override {
        return TopicIntf<IInneOdliczeniaOdDochoduCol>(TAsyTopicRow::InneOdliczeniaOdDochodu);
    }
    TIntfPtr<IInneOdliczeniaOdPodatkuCol> GetInneOdliczeniaOdPodatku() override {
        return TopicIntf<IInneOdliczeniaOdPodatkuCol>(TAsyTopicRow::InneOdliczeniaOdPodatku);
    }
    // (end of the deduction topics)

    // Income topics, identification data and scale advances.
    TIntfPtr<IDaneIdentyfikacyjneCol> GetDaneIdentyfikacyjne() override;
    TIntfPtr<IStosunekPracyCol> GetStosunekPracy() override;
    TIntfPtr<IEmeryturaCol> GetEmerytura() override;
    TIntfPtr<IDzialalnoscOsobistaCol> GetDzialalnoscOsobista() override;
    TIntfPtr<IPrawaAutorskieCol> GetPrawaAutorskie() override;
    TIntfPtr<IOdplatneZbycieRzeczyArt10Col> GetOdplatneZbycieRzeczyArt10() override;
    TIntfPtr<IInneZrodlaCol> GetInneZrodla() override;
    TIntfPtr<IZaliczkiSkalaCol> GetZaliczkiSkala() override;
    TIntfPtr<IPrzychodyZwolnioneOdPodatkuCol> GetPrzychodyZwolnioneOdPodatku() override;
    TIntfPtr<IDzialGospZasadyOgolneCol> GetDGZasadyOgolne() override {
        return TopicIntf<IDzialGospZasadyOgolneCol>(TAsyTopicRow::DGZasadyOgolne);
    }
    TIntfPtr<IDzialySpecjalneProdukcjiRolnejCol> GetDzialySpecjalneProdukcjiRolnej() override {
        return TopicIntf<IDzialySpecjalneProdukcjiRolnejCol>(TAsyTopicRow::DzialySpecjalneProdukcjiRolnej);
    }
    TIntfPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>
    GetDzialySpecjalneProdukcjiRolnejBezKsiag() override {
        return TopicIntf<IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>(
            TAsyTopicRow::DzialySpecjalneProdukcjiRolnejBezKsiag);
    }
    TIntfPtr<IDzialalnoscNierejestrowanaCol> GetDzialalnoscNierejestrowana() override {
        return TopicIntf<IDzialalnoscNierejestrowanaCol>(TAsyTopicRow::DzialalnoscNierejestrowana);
    }
    TIntfPtr<IPrzetworstwoRoslinIZwierzatCol> GetPrzetworstwoRoslinIZwierzat() override {
        return TopicIntf<IPrzetworstwoRoslinIZwierzatCol>(TAsyTopicRow::PrzetworstwoRoslinIZwierzat);
    }
    TIntfPtr<IPodatekZaplaconyZaGranicaCol> GetPodatekZaplaconyZaGranica() override {
        return TopicIntf<IPodatekZaplaconyZaGranicaCol>(TAsyTopicRow::PodatekZaplaconyZaGranica);
    }
    TIntfPtr<IZaliczkiPIT36LCol> GetZaliczkiPIT36L() override {
        return TopicIntf<IZaliczkiPIT36LCol>(TAsyTopicRow::ZaliczkiPIT36L);
    }
    // Flat-rate, rental, capital, lump-sum and capital advances and contributions topics.
    TIntfPtr<IDzialGospRyczaltCol> GetDGRyczalt() override {
        return TopicIntf<IDzialGospRyczaltCol>(TAsyTopicRow::DGRyczalt);
    }
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> GetZwolnienieRyczalt() override {
        return TopicIntf<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(TAsyTopicRow::ZwolnienieRyczalt);
    }
    TIntfPtr<INajemSkalaCol> GetNajemSkala() override {
        return TopicIntf<INajemSkalaCol>(TAsyTopicRow::NajemSkala);
    }
    TIntfPtr<INajemRyczaltCol> GetNajemRyczalt() override {
        return TopicIntf<INajemRyczaltCol>(TAsyTopicRow::NajemRyczalt);
    }
    TIntfPtr<ISprzPrzetProdRosZwierzRyczaltCol> GetSprzPrzetProdRosZwierzRyczal() override {
        return TopicIntf<ISprzPrzetProdRosZwierzRyczaltCol>(TAsyTopicRow::SprzPrzetProdRosZwierzRyczal);
    }
    TIntfPtr<IZrodloPIT38Col> GetZrodlaPIT38() override {
        return TopicIntf<IZrodloPIT38Col>(TAsyTopicRow::ZrodlaPIT38);
    }
    TIntfPtr<IWalutyWirtualneCol> GetWalutyWirtualne() override {
        return TopicIntf<IWalutyWirtualneCol>(TAsyTopicRow::WalutyWirtualne);
    }
    TIntfPtr<IZrodloPIT39Col> GetZrodlaPIT39() override {
        return TopicIntf<IZrodloPIT39Col>(TAsyTopicRow::ZrodlaPIT39);
    }
    TIntfPtr<IZaliczkiPIT38Col> GetZaliczkiPIT38() override {
        return TopicIntf<IZaliczkiPIT38Col>(TAsyTopicRow::ZaliczkiPIT38);
    }
    TIntfPtr<IZaliczkiPIT39Col> GetZaliczkiPIT39() override {
        return TopicIntf<IZaliczkiPIT39Col>(TAsyTopicRow::ZaliczkiPIT39);
    }
    TIntfPtr<IZaliczkiPIT28Col> GetZaliczkiPIT28() override {
        return TopicIntf<IZaliczkiPIT28Col>(TAsyTopicRow::ZaliczkiPIT28);
    }
    TIntfPtr<ISkladkiZusCol> GetSkladkiZus() override {
        return TopicIntf<ISkladkiZusCol>(TAsyTopicRow::SkladkiZus);
    }
    void WygenerujZaliczki() override;
    // Adds the art. 21 exemption item of a person with flat-rate answers who has none.
    void EnsureZwolnienieRyczaltItems();

    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void RemoveChild(TSysNode* Node) override;
    std::optional<TAsyJSONValue> BuildJSON() override;
    void CheckErrors() override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia();
    using TAsyNode::RequiredRodzajRozliczenia;
    QString ConvertErrorText(const QString& Text) override;

    void RebuildForms();
    void UpdateAllForms();
    bool CheckSettlementKind();
    TEnumRodzajRozliczenia TargetRR() const { return FTargetRR; }
    TSubNode* ObslugatorFormularzyWejsciowych() const { return FObslugatorFormularzyWejsciowych; }
    // The node of one creation-table row (none when that topic is not installed or was freed).
    TAsyNode* TopicNode(TAsyTopicRow Row) const { return FRows[static_cast<int>(Row)]; }
    // A row's node as one of its interfaces (none when missing or of another kind).
    template <class T> TIntfPtr<T> TopicIntf(TAsyTopicRow Row) const {
        void* p = nullptr;
        if (TAsyNode* n = TopicNode(Row); n && n->QueryInterface(T::IID, &p) == S_OK_INTF && p)
            return TIntfPtr<T>::Adopt(static_cast<T*>(p));
        return {};
    }
    // The JSON question interface when that is the one bound (none otherwise).
    TAsystentJSONDialogs* JSONDialogs() const;

protected:
    void* QueryIntf(const QUuid& IID) override;
    void Destroy() override;

private:
    bool DodajFormularz(THolderClass pClass, TKogoDanePIT pKogo);
    void UsunFormularz(THolderClass pClass, TKogoDanePIT pKogo, int pIndex);
    // The topic nodes in the update order (the rows that exist), then any other engine node.
    std::vector<TAsyNode*> UpdateOrder() const;

    TEnumRodzajRozliczenia FTargetRR = rroUndefined;
    TSubNode* FObslugatorFormularzyWejsciowych = nullptr;
    TSubNode* FPodzialKwot = nullptr;
    std::array<TAsyNode*, AsyTopicRowCount> FRows{};
    TIntfPtr<IAsystentDialogs> FAsystentDialogsIntf;
    QString FJSONInputData;
    // While JSON input is applied the forms are not rewritten, so each answer's cycle leaves the set as it
    // found it but for the written box: the whole-set invalidation of those cycles is made once, when the
    // input has been applied, instead of a recalculation of every box per answer.
    bool FInvalidationOwed = false;
    void InvalidateOwed();

    // --- the PIT-40A question: asked on a page change, its answers applied by the update cycle ---
public:
    void DoOnChangeBookmark() override;
    // The question was asked (for anybody, and for the spouse).
    bool PytaniePIT40AZadane() const { return FShowDialogMantis0006357_Assigned; }
    bool PytaniePIT40AMalzonkaZadane() const { return FShowDialogMantis0006357_Mal_Assigned; }
    // The person's income is shown only on one PIT-40A: the PIT-37 repeats it and holds nothing else.
    bool DochodyTylkoNaPIT40A(TKogoDane pKogo);

private:
    // The stored answer of the person: 0 PIT-37, 1 PIT-OP.
    uint8_t OdpowiedzPIT40A(TKogoDane pKogo) const;
    void ZastosujOdpowiedziPIT40A();
    bool FShowDialogMantis0006357_Assigned = false;
    bool FShowDialogMantis0006357_Mal_Assigned = false;
};
} // namespace uAstSystem
