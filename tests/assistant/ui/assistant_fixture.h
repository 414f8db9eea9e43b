#pragma once
// A real main window of a new settlement of one taxpayer with its assistant page: the assistant's main frame
// made in a page of the window and the page opened by the main frame's own routine; Host is the main
// frame's content, where the topic frames stand. The test topic
// is the engine's internet relief: a collection wrapper per person and an item with its three answers,
// shown in a small frame of plain edits bound to the field wrappers (the frame class can be replaced).

#include "../../ui/main/main_form_fixture.h"

#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_main_frame.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace assistant_fixture {

// The help GUID the test topic answers to.
inline const QString kInternetGUID = QStringLiteral("{5A7C1C2E-3B3D-4E0B-9D0E-7F1A2B3C4D5E}");

// A plain edit or check box bound to a field wrapper: commits on Enter or leaving, shows the formatted text.
class TTestBinding : public QObject, public TAsystentFieldControlLink {
public:
    TTestBinding(QWidget* Control, TAsystentField* Field);
    ~TTestBinding() override;
    QWidget* Control() const override { return FControl; }
    TAsystentField* Field() const { return FField; }
    void Refresh();

private:
    QWidget* FControl;
    TAsystentField* FField;
    std::weak_ptr<int> FFieldAlive;
};

// The test topic's frame: one control per field and an accept and cancel bar.
class TTestTopicFrame : public QFrame, public IAsystentFrame {
public:
    explicit TTestTopicFrame(QWidget* Host);
    ~TTestTopicFrame() override;
    QWidget* FrameWidget() override { return this; }
    void SetAsystentItem(TAsystentItem* Value) override;
    TAsystentItem* AsystentItem() const override { return FItem; }
    bool AcceptCancelContentVisible() const override { return FBarVisible; }
    void SetAcceptCancelContentVisible(bool Value) override;
    void CheckIsModifiedPanel() override;
    bool IsControlModified() override { return false; }
    void SetFocusFirstControl() override;
    void Accept() override;
    void Cancel() override;
    bool Accepted() const override { return FAccepted; }

    QWidget* ControlOf(int FieldIndex) const;
    QWidget* Bar() const { return FBar; }

private:
    TAsystentItem* FItem = nullptr;
    uAsystent::TAsystent* FAsystent = nullptr;
    std::vector<QWidget*> FControls;
    QWidget* FBar = nullptr;
    bool FBarVisible = false;
    bool FAccepted = false;
};

class TTestInternetItem : public TAsystentItem {
public:
    using TAsystentItem::TAsystentItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    void AssignIntf(IAsyNode* AAsyNode) override;
    // The frame class of every test item (the test frame unless a test puts another in).
    static TAsystentFrameClass& FrameClass();
    TAsystentField* KorzystalRokPoprzedni() const {
        return FAsystentFields.size() > 0 ? FAsystentFields[0] : nullptr;
    }
    TAsystentField* Skala() const { return FAsystentFields.size() > 1 ? FAsystentFields[1] : nullptr; }
    TAsystentField* Ryczalt() const { return FAsystentFields.size() > 2 ? FAsystentFields[2] : nullptr; }
};

class TTestInternetCollection : public TAsystentCollection {
public:
    TTestInternetCollection(TAsystentBaseClass* AOwner, TKogoDane AKogo, IAsyCollection* ACol)
        : TAsystentCollection(AOwner, ACol), FKogo(AKogo) {}
    TAsystentItem* CreateNewItem() override;
    void CreateItemForNode(IAsyNode* Node) override;
    QString Caption() override { return QStringLiteral("Ulga internetowa"); }
    QString ItemCaption() override { return QStringLiteral("Ulga internetowa"); }
    QString GetTreeCaption() override { return QStringLiteral("Internet"); }
    int MaxCount() override { return FMaxCount; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_internet; }
    TKogoDane MenuKogo() override { return FKogo; }
    QString GUID() override { return kInternetGUID; }
    void AssignIntf(IAsyNode* AAsyNode) override;
    int FMaxCount = 1;

private:
    TKogoDane FKogo;
};

// Registers the test topic as the creation table's internet relief.
void RegisterTestTopic();

struct AssistantFixture : MainFormTest {
    void SetUp() override;
    void TearDown() override;
    // Opens the page again (after a test closed it).
    uAsystent::TAsystent* Open();
    // Leaves the page, puts a new settlement of the kind into the window and opens the page over it.
    uAsystent::TAsystent* Reopen(TDataTransfer_RodzajRozliczenia Kind);
    TTestInternetCollection* Internet(TKogoDane Kogo) const;
    // The item of the person, added when there is none.
    TTestInternetItem* InternetItem(TKogoDane Kogo);
    TTestTopicFrame* FrameOf(TAsystentItem* Item) const;
    IAsystent* Engine() const { return A ? A->AsystentIntf() : nullptr; }
    TDataTransfer_RodzajRozliczenia Kind() const;
    // A picture of the window for a reader of the test run, in <build>/test-output/<Folder>.
    void Picture(const QString& Name, const QString& Folder = QStringLiteral("assistant-core"));

    uMainForm::TMainForm* W = nullptr;
    // The window's assistant page and the main frame in it.
    QPointer<QWidget> Page;
    QPointer<TAsystentMainFrame> MainFrame;
    QPointer<QWidget> Host;
    uAsystent::TAsystent* A = nullptr;
};

} // namespace assistant_fixture
