/*
 * These classes let controller tests run with no widgets and no real database. Overrides answer
 * from public fields that a test sets beforehand, or leave a trace in fields that it reads
 * afterwards. The window holds its panel by value and hands it out by pointer, and windows it
 * opens become its children. The database double is both the module and its document list, so both
 * interfaces move one cursor over one vector of records. Forms are borrowed pointers and must
 * outlive the controls and views that name them.
 */
#pragma once
// Test doubles of a main window, its message panel, field controls and page views, and of the database.

#include "app/core.h"
#include "app/db_module_intf.h"
#include "app/main_form_base.h"
#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "transfer/data_transfer_base.h"
#include "transfer/data_transfer_item.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>

namespace app_doubles {
// Creates the application on first use and is never paired with a delete, so it lasts until the
// process ends. An instance made elsewhere is reused, because Qt allows one per process.
inline QCoreApplication& App() {
    // QCoreApplication keeps a reference to argc and the argv pointer, so these must be static:
    // locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}
} // namespace app_doubles

// Messages stay in the order they were added, so Texts() shows the order the controller chose.
class TTestPanel : public TMessagePanel {
public:
    // A silent clear counts in Clears alone, one with its event in both counters; Clears minus
    // FiredClears gives the silent ones.
    void Clear(bool WithoutEvent) override {
        Items.clear();
        ++Clears;
        if (!WithoutEvent) ++FiredClears;
    }
    void Add(std::unique_ptr<TFormulMessage> Message) override { Items.push_back(std::move(Message)); }
    void UpdatePanel() override { ++Updates; }
    int CountAll() const override { return int(Items.size()); }
    QStringList Texts() const {
        QStringList r;
        for (const auto& m : Items)
            r << m->Text;
        return r;
    }
    // Owns the messages, so a pointer taken from here is dead after the next Clear().
    std::vector<std::unique_ptr<TFormulMessage>> Items;
    int Clears = 0, FiredClears = 0, Updates = 0;
};

class TTestWindow : public TMainFormBase {
public:
    // The controller has to be made before the registration, which goes through Core and is
    // skipped while Core is null.
    explicit TTestWindow(bool Register = false, bool WithController = false) : FRegister(Register) {
        if (WithController) ::CreateRozliczenieCore(*this);
        if (Register && Core) Core->RegisterMainForm(this);
    }
    // Undoes the registration of the constructor. Core belongs to the base class, so it can still
    // be read here.
    ~TTestWindow() override {
        if (FRegister && Core) Core->UnRegisterMainForm(this);
    }
    bool RozliczenieVisible() const override { return FVisible; }
    bool SetRozliczenieVisible(bool Value) override {
        FVisible = Value;
        return true;
    }
    // The child copies this window's registration choice and gets a controller in any case. The
    // returned pointer is borrowed; it survives growth of Children, which moves the unique_ptrs
    // and not the windows.
    TMainFormBase* NoweOkno() override {
        Children.push_back(std::make_unique<TTestWindow>(FRegister, true));
        return Children.back().get();
    }
    void NoweRozliczeniePodatnika() override {
        ++NewSettlements;
        FVisible = true;
    }
    bool AsystentVisible() const override { return FAsystent; }
    // With AsystentAvailable false a request to show is ignored: SetAsystentVisible(true) leaves
    // FAsystent false.
    void SetAsystentVisible(bool Value) override { FAsystent = Value && AsystentAvailable; }
    // Frames and forms go into one list, told apart by prefix, so a test can also check the order
    // in which they were opened.
    bool AsystentCreateFrameByGUID(const QString& GUID) override {
        Opened << u"frame:"_qs + GUID;
        return true;
    }
    bool AsystentCreateFormulByGUID(const QString& GUID) override {
        Opened << u"form:"_qs + GUID;
        return true;
    }
    bool FAsystent = false, AsystentAvailable = true;
    QStringList Opened;
    bool OpenRozliczenieFromXML(const QString&) override { return false; }
    // Only the request is noted, the file is not touched: "a.xml" with DeleteAfter is kept as
    // "a.xml|delete".
    bool OpenRozliczenieFromXMLFile(const QString& FileName, bool DeleteAfter) override {
        OpenedFiles << FileName + (DeleteAfter ? QStringLiteral("|delete") : QString());
        return true;
    }
    void Close() override { Closed = true; }
    // Answers are used up from the front, one per box. With {6, 7} queued, three boxes return 6, 7
    // and then 0, the result for an empty queue.
    int MessageBox(const QString& Text, const QString& Caption, int Icon,
                   const QStringList& Buttons) override {
        Boxes << Text;
        return Answers.isEmpty() ? 0 : Answers.takeFirst();
    }
    // Shares its counter and its answer with the question below, so Questions tells how many were
    // asked, not which.
    bool Mantis0005675(int, TRozliczenie*) override {
        ++Questions;
        return AgreeKindChange;
    }
    bool Mantis0005656(int) override {
        ++Questions;
        return AgreeKindChange;
    }
    // The reference arguments are left as they came in, so the caller goes on with the values it
    // passed.
    bool ShowDBSaveDialog(IDocumentList*, bool&, QString&) override {
        ++SaveDialogs;
        return AcceptSaveDialog;
    }
    TMessagePanel* MessagePanel() override { return HasPanel ? &Panel : nullptr; }
    // Tabs, tree, selection and locking write to the one Calls list, which lets a test compare
    // their whole sequence at once.
    void ClearFormulTab() override { Calls << QStringLiteral("tabs"); }
    void FormulTreeUpdate() override { Calls << QStringLiteral("tree"); }
    // Formul is dereferenced, so it must not be null.
    void FormulTreeSelect(TPITFormul* Formul) override { Calls << u"select:"_qs + Formul->InternalID(); }
    void ShowTworzKorekteForm(bool CheckModified) override {
        Calls << u"korekta:"_qs + QString::number(CheckModified);
    }
    void LockInterface() override { Calls << QStringLiteral("lock"); }
    void UnlockInterface() override { Calls << QStringLiteral("unlock"); }
    void ImportOldSlowniki(int Year, const QString& Library) override {
        OldDictionaries << QString::number(Year) + u'|' + Library;
    }
    QStringList Calls, OldDictionaries;
    bool PodsumowanieVisible() const override { return false; }

    TTestPanel Panel;
    bool HasPanel = true;
    bool FVisible = false;
    bool FRegister;
    bool Closed = false;
    bool AgreeKindChange = true;
    bool AcceptSaveDialog = true;
    int Questions = 0, NewSettlements = 0, SaveDialogs = 0;
    QStringList Boxes, OpenedFiles;
    QList<int> Answers;
    // Declared last and so destroyed first: children go while this window's other fields still
    // exist, but after its own unregistration.
    std::vector<std::unique_ptr<TTestWindow>> Children;
};

// A box with errors of its own.
class TFakeItem : public TDataTransferItem {
public:
    // FAnatytic is inherited, so it can't stand in the initializer list and is assigned in the
    // body.
    TFakeItem(const QString& UserSymbol, const QString& Analytic = {}) : FUser(UserSymbol) {
        FAnatytic = Analytic;
    }
    void AddError(const QString& Text, TDataTransferErrorWeight Weight) {
        auto* e = new TDataTransferError();
        e->SetError(Text, Weight);
        FErr.emplace_back(e);
    }
    int ErrorCount() override { return int(FErr.size()); }
    // An index out of range throws std::out_of_range; a negative one does too, as it becomes a
    // huge size_t.
    TIntfPtr<IDataTransferError> GetError(int Index) override { return FErr.at(size_t(Index)); }
    QString GetUserSymbol() override { return FUser; }
    // A non-empty FAnalyticText takes precedence over the symbol given to the constructor.
    QString GetAnalytic() override { return FAnalyticText.isEmpty() ? FAnatytic : FAnalyticText; }
    QString FUser, FAnalyticText;
    std::vector<TIntfPtr<IDataTransferError>> FErr;
};

class TFakeControl : public IFormulControl {
public:
    // The item is held by a counted pointer, so a freshly created one can be passed in; the form
    // is only borrowed.
    TFakeControl(TFakeItem* Item, TPITFormul* Formul, bool Sub = false)
        : FItem(Item), FFormul(Formul), FSub(Sub) {}
    void UpdateControl() override { ++Updates; }
    IDataTransferItem* DataTransferItem() const override { return FItem.Get(); }
    TPITFormul* PITFormul() const override { return FFormul; }
    bool IsSubFieldControl() const override { return FSub; }
    QString LayoutSymbol() const override { return FLayout; }
    TIntfPtr<TFakeItem> FItem;
    TPITFormul* FFormul;
    bool FSub;
    QString FLayout;
    int Updates = 0;
};

class TTestView : public IWidokStronFormularzy {
public:
    explicit TTestView(TPITFormul* Formul = nullptr) : FFormul(Formul) {}
    bool Active() const override { return FActive; }
    void SetActive(bool Value) override { FActive = Value; }
    TPITFormul* GetFormul() const override { return FFormul; }
    void SetZoom(int Value) override { Zoom = Value; }
    void ReleasePageBitmaps() override { ++Released; }
    bool FActive = false;
    TPITFormul* FFormul;
    // Zoom starts at a value that no test sets, which tells a view that was never given a zoom
    // from one set to 0.
    int Zoom = -1000, Released = 0;
};

// An in-memory document list.
class TFakeDataBase : public IDataBaseModule, public IDocumentList {
public:
    // An aggregate that tests fill with braces, so the field order matters. Stored comes last and
    // defaults to true, so a record listed without it counts as posted.
    struct TRec {
        QString ID, Caption, Description, Data;
        bool Temporary = false;
        int Year = 0;
        bool Stored = true; // an appended record is in the list only once it is posted
    };
    std::vector<TRec> Recs;
    // Index into Recs, -1 for no record. Accessors using at() throw std::out_of_range when it
    // points at none.
    int Cur = -1;
    bool Connected = true;
    int NextID = 100;
    QStringList Deleted;
    TNotifyEventList Refresh, Connect;

    bool CheckConnectionStability(TMainFormBase*) override { return Connected; }
    // An unknown ID returns false and leaves the cursor where it was. Records not yet posted are
    // found too.
    bool SetCurrentRecord(TMainFormBase*, const QString& ID, bool, bool) override {
        for (size_t i = 0; i < Recs.size(); ++i)
            if (Recs[i].ID == ID) {
                Cur = int(i);
                return true;
            }
        return false;
    }
    bool CurrentRecordLoadData(QString& Data, bool& Packed, bool) override {
        Packed = false;
        if (Cur < 0) return false;
        Data = Recs[size_t(Cur)].Data;
        return true;
    }
    QString CurrentRecordCaption() override { return Recs.at(size_t(Cur)).Caption; }
    QString CurrentRecordDescription() override { return Recs.at(size_t(Cur)).Description; }
    bool CurrentRecordIsTemporary() override { return Recs.at(size_t(Cur)).Temporary; }
    IDocumentList* Zeznania() override { return this; }
    void CurrentRecordSaveData(const QString& XML) override { Recs.at(size_t(Cur)).Data = XML; }
    void CurrentRecordSavePITInfo(TRozliczenie*) override {}
    // The argument replaces the Temporary flag that Append() gave the record, and from here on the
    // record survives Open().
    bool Post(bool Temporary) override {
        Recs.at(size_t(Cur)).Temporary = Temporary;
        Recs.at(size_t(Cur)).Stored = true;
        return true;
    }
    void CurrentRecordSaveOsoba(TRozliczenie*, bool) override {}
    bool CanSaveFiletoExchangeFolder(const QString&, QString&) override { return true; }
    bool SaveFiletoExchangeFolder(const QString&, bool, const QString& FileName, QString&) override {
        ExchangeFiles << FileName;
        return true;
    }
    TNotifyEventList& OnRefreshDataSet() override { return Refresh; }
    TNotifyEventList& OnConnect() override { return Connect; }
    QStringList ExchangeFiles;

    // document list
    void SetEditMode(bool) override {}
    // Drops records that were appended but never posted. Erasing shifts the indices, so the cursor
    // is set anew: to the first record, or to -1 on an empty list.
    void Open() override {
        std::erase_if(Recs, [](const TRec& r) { return !r.Stored; });
        Cur = Recs.empty() ? -1 : 0;
    }
    size_t StoredCount() const {
        return size_t(std::count_if(Recs.begin(), Recs.end(), [](const TRec& r) { return r.Stored; }));
    }
    void SetKindFilter(int) override {}
    void SetIDFilter(const QString&, bool) override {}
    void ClearIDFilter() override {}
    // Also true at -1, so a loop of Open(), Eof() and Next() ends at once on an empty list.
    bool Eof() override { return Cur < 0 || Cur >= int(Recs.size()); }
    void Next() override { ++Cur; }
    bool HasCurrent() override { return Cur >= 0 && Cur < int(Recs.size()); }
    QString GetID() override { return Recs.at(size_t(Cur)).ID; }
    QString GetCaption() override { return Recs.at(size_t(Cur)).Caption; }
    void SetCaption(const QString& Value) override { Recs.at(size_t(Cur)).Caption = Value; }
    QString GetDescription() override { return Recs.at(size_t(Cur)).Description; }
    void SetDescription(const QString& Value) override { Recs.at(size_t(Cur)).Description = Value; }
    void SetYear(int Value) override { Recs.at(size_t(Cur)).Year = Value; }
    // The first call makes record "100", not stored, and puts the cursor on it, so that the
    // setters and Post() that follow work on it.
    void Append(bool Temporary) override {
        Recs.push_back({QString::number(NextID++), {}, {}, {}, Temporary, 0, false});
        Cur = int(Recs.size()) - 1;
    }
    bool AddDocument(const QString&, int, int, bool) override {
        Append(false);
        return true;
    }
    // Notes the ID even when no record has it. The cursor is cleared because the remaining indices
    // may have moved; a record must be selected again before its fields are read.
    bool Delete(const QString& ID, bool, const QString&) override {
        Deleted << ID;
        std::erase_if(Recs, [&](const TRec& r) { return r.ID == ID; });
        Cur = -1;
        return true;
    }
};
