/*
 * Supplies the UI tests with a small stand-alone topic for the assistant and a fixture that opens
 * the assistant page in a real window. An item publishes engine fields, the frame makes one
 * control for each of them, and a binding carries values between control and field in both
 * directions. The frame also enters itself in the assistant's frame list and must leave it when
 * its item changes or it is destroyed. Topics are registered before the page opens and cleared
 * after it closes.
 */
#include "assistant_fixture.h"
#include "kit/window_kit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace assistant_fixture {

// ---------------------------------------------------------------- binding

TTestBinding::TTestBinding(QWidget* AControl, TAsystentField* AField)
    : QObject(AControl), FControl(AControl), FField(AField), FFieldAlive(AField->AliveToken()) {
    // The binding is a child of its control and dies with it, while the field may go earlier. The
    // token tells which fields are still alive, and every later use of FField checks it first.
    AField->SetAsystentControl(this);
    // Passing this as the key lets the destructor remove exactly this handler.
    AField->OnUpdateList().Add([this](void*) { Refresh(); }, this);
    if (auto* e = qobject_cast<QLineEdit*>(AControl)) {
        QObject::connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // editingFinished can come without any typing, for example on loss of focus. The
            // modified flag is set by user edits and reset by setText, so a plain refresh is not
            // written back to the field.
            if (FFieldAlive.expired() || !e->isModified()) return;
            // Cleared before the write: SetAsText may lead to Refresh, which skips a focused
            // control still marked as modified and would then not show the formatted text.
            e->setModified(false);
            FField->SetAsText(e->text());
        });
    } else if (auto* c = qobject_cast<QCheckBox*>(AControl)) {
        // clicked, unlike toggled, is not emitted by setChecked, so Refresh cannot come back here.
        // The field's text for true is "-1", the same value Refresh compares with.
        QObject::connect(c, &QCheckBox::clicked, this, [this](bool On) {
            if (!FFieldAlive.expired()) FField->SetAsText(On ? QStringLiteral("-1") : QStringLiteral("0"));
        });
    }
    Refresh();
}

TTestBinding::~TTestBinding() {
    // The update list belongs to the field, so it may be touched only while the field lives.
    if (!FFieldAlive.expired()) FField->OnUpdateList().Remove(this);
}

void TTestBinding::Refresh() {
    if (FFieldAlive.expired()) return;
    if (auto* e = qobject_cast<QLineEdit*>(FControl)) {
        // Text the user is still typing is kept; it reaches the field on editingFinished.
        if (!(e->hasFocus() && e->isModified())) {
            e->setText(FField->AsFormatText());
            e->setModified(false);
        }
        e->setReadOnly(FField->ReadOnly() || FField->IsResultField());
    } else if (auto* c = qobject_cast<QCheckBox*>(FControl)) {
        // setChecked emits toggled, and the blocker keeps this change from looking like a user
        // action to listeners.
        const QSignalBlocker block(c);
        c->setChecked(FField->AsText() == u"-1");
    }
}

// ---------------------------------------------------------------- frame

TTestTopicFrame::TTestTopicFrame(QWidget* Host) : QFrame(Host) {
    setObjectName(QStringLiteral("TestTopicFrame"));
    setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(this);
    FBar = new QWidget(this);
    auto* b = new QHBoxLayout(FBar);
    auto* accept = new QPushButton(QStringLiteral("Akceptuj"), FBar);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), FBar);
    accept->setObjectName(QStringLiteral("Akceptuj"));
    cancel->setObjectName(QStringLiteral("Anuluj"));
    b->addWidget(accept);
    b->addWidget(cancel);
    QObject::connect(accept, &QPushButton::clicked, this, [this] { Accept(); });
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
    l->addWidget(FBar);
    // The bar starts hidden and is shown by CheckIsModifiedPanel once the item has changes.
    FBar->hide();
}

TTestTopicFrame::~TTestTopicFrame() {
    // The assistant's list holds plain pointers, so the frame has to take itself out before it is
    // gone. OnFrameDestroy is called after that, with a frame that is no longer listed.
    if (FAsystent) {
        auto& list = FAsystent->AsystentFrameList;
        list.erase(std::remove(list.begin(), list.end(), static_cast<IAsystentFrame*>(this)), list.end());
    }
    if (OnFrameDestroy) OnFrameDestroy(this);
}

void TTestTopicFrame::SetAsystentItem(TAsystentItem* Value) {
    // Setting the same item again also skips SaveAsText below, so the state Cancel returns to is
    // not replaced.
    if (FItem == Value) return;
    // Deleting a control deletes its binding too, which takes its handler off the old field.
    for (QWidget* c : FControls)
        delete c;
    FControls.clear();
    if (FAsystent) {
        auto& list = FAsystent->AsystentFrameList;
        // Leaves the list of the old item's assistant, since FAsystent may point to another one,
        // or to none, a few lines below.
        list.erase(std::remove(list.begin(), list.end(), static_cast<IAsystentFrame*>(this)), list.end());
    }
    FItem = Value;
    FAsystent = Value ? Value->Asystent() : nullptr;
    if (!Value) return;
    auto* l = static_cast<QVBoxLayout*>(layout());
    int at = 0;
    for (TAsystentField* f : Value->AsystentFields()) {
        QWidget* c = nullptr;
        if (f->FieldType() == uAsystentClasses::ftBoolean)
            c = new QCheckBox(QStringLiteral("Korzystał w poprzednim roku"), this);
        else
            c = new QLineEdit(this);
        // The name carries the position before the increment: Pole0, Pole1 and so on, the same
        // index that ControlOf takes.
        c->setObjectName(QStringLiteral("Pole%1").arg(at));
        // The bar was the layout's first widget, so inserting from 0 upwards pushes it down: three
        // fields take places 0 to 2 and the bar ends at 3.
        l->insertWidget(at++, c);
        new TTestBinding(c, f);
        FControls.push_back(c);
    }
    if (FAsystent) FAsystent->AsystentFrameList.push_back(this);
    // Records the starting values once the controls are bound; Cancel goes back to them with
    // LoadAsText.
    Value->SaveAsText();
}

void TTestTopicFrame::SetAcceptCancelContentVisible(bool Value) {
    // The requested state is kept apart from the widget, because isVisible is also false while a
    // parent is hidden.
    FBarVisible = Value;
    FBar->setVisible(Value);
}

void TTestTopicFrame::CheckIsModifiedPanel() {
    SetAcceptCancelContentVisible(FItem && FItem->IsModified());
}

void TTestTopicFrame::SetFocusFirstControl() {
    if (!FControls.empty()) FControls.front()->setFocus(Qt::OtherFocusReason);
}

void TTestTopicFrame::Accept() {
    FAccepted = true;
    // Accepting makes the current values the new starting point, so a later Cancel returns to
    // these.
    if (FItem) FItem->SaveAsText();
}

void TTestTopicFrame::Cancel() {
    if (FItem) FItem->LoadAsText();
    SetAcceptCancelContentVisible(false);
}

QWidget* TTestTopicFrame::ControlOf(int FieldIndex) const {
    // An index outside the built controls gives null, also when no item is set.
    return FieldIndex >= 0 && FieldIndex < int(FControls.size()) ? FControls[size_t(FieldIndex)] : nullptr;
}

// ---------------------------------------------------------------- topic

TAsystentFrameClass& TTestInternetItem::FrameClass() {
    // One static shared by all items and returned by reference, so a test can put its own frame
    // class here. TearDown resets it, or the next test would inherit it.
    static TAsystentFrameClass c;
    return c;
}

TAsystentFrameClass TTestInternetItem::GetFrameClass() {
    if (FrameClass()) return FrameClass();
    return [](QWidget* Host) -> IAsystentFrame* { return new TTestTopicFrame(Host); };
}

void TTestInternetItem::CreateFields() {
    TIntfPtr<IInternet> i = AsystentQuery<IInternet>(AsyNode());
    // A node that is not an IInternet leaves the item without fields.
    if (!i) return;
    // The order of creation sets the control index in the frame: previous-year use is 0, the scale
    // amount 1 and the flat-rate amount 2.
    NewAsystentObject<TAsystentField>(this, static_cast<IAsyField*>(i->GetKorzystalRokPoprzedni().Get()));
    NewAsystentObject<TAsystentField>(this, static_cast<IAsyField*>(i->GetSkala().Get()));
    NewAsystentObject<TAsystentField>(this, static_cast<IAsyField*>(i->GetRyczalt().Get()));
}

void TTestInternetItem::AssignIntf(IAsyNode* AAsyNode) {
    TIntfPtr<IInternet> i = AsystentQuery<IInternet>(AAsyNode);
    auto* c = dynamic_cast<TAsystentCollection*>(Owner());
    // A node of another kind or another person is ignored before anything changes, so the item
    // keeps its present node and fields.
    if (!i || !c || i->GetKogo() != c->MenuKogo()) return;
    // The base call comes first because CreateFields asks AsyNode() for the node to read from.
    TAsystentItem::AssignIntf(AAsyNode);
    DestroyFields();
    CreateFields();
}

TAsystentItem* TTestInternetCollection::CreateNewItem() {
    TIntfPtr<IInternetCol> col = AsystentQuery<IInternetCol>(AsyCollection());
    // The engine's collection creates the node for this person and the UI item just wraps it. Null
    // is returned when either step fails, and InternetItem copes with that.
    TIntfPtr<IInternet> i = col ? col->Add(FKogo) : nullptr;
    if (!i) return nullptr;
    return NewAsystentObject<TTestInternetItem>(this, static_cast<IAsyNode*>(i.Get()));
}

void TTestInternetCollection::CreateItemForNode(IAsyNode* Node) {
    TIntfPtr<IInternet> i = AsystentQuery<IInternet>(Node);
    // The engine's collection can hold nodes of both spouses; each UI collection takes only those
    // of its own person.
    if (i && i->GetKogo() == FKogo) NewAsystentObject<TTestInternetItem>(this, Node);
}

void TTestInternetCollection::AssignIntf(IAsyNode* AAsyNode) {
    // The query serves as a type test, so other kinds of nodes do not reach the base class.
    if (AsystentQuery<IInternetCol>(AAsyNode)) TAsystentCollection::AssignIntf(AAsyNode);
}

void RegisterTestTopic() {
    RegisterAsystentCollectionClass(
        QStringLiteral("TInternetAsystentCollection"),
        [](uAsystent::TAsystent* Owner, int, TKogoDane Kogo, IAsyCollection* Col) -> TAsystentCollection* {
            return NewAsystentObject<TTestInternetCollection>(Owner, Kogo, Col);
        });
}

// ---------------------------------------------------------------- fixture

void AssistantFixture::SetUp() {
    MainFormTest::SetUp();
    // Topics, exports and the converter are registered before the core starts and the page opens
    // further down.
    RejestrujTematyOdliczen();
    RejestrujTematyDochodow();
    RejestrujEksportyAsystenta();
    RejestrujKonwerterZestawu();
    RegisterTestTopic();
    StartCore();
    W = NewWindow();
    OpenNew(W);
    Page = new QWidget(W);
    Page->setObjectName(QStringLiteral("AsystentPage"));
    // At least 1000 by 760. The page leaves the top 120 pixels free, so at the minimum height it
    // is 640 high.
    W->resize(std::max(W->width(), 1000), std::max(W->height(), 760));
    Page->setGeometry(0, 120, W->width(), W->height() - 120);
    Page->setAutoFillBackground(true);
    Page->show();
    Page->raise();
    MainFrame = CreateAsystentMainFrame(W, Page);
    // A fatal failure leaves SetUp at once and skips the test body, but TearDown still runs, which
    // is why it checks W and MainFrame before using them.
    ASSERT_NE(MainFrame.data(), nullptr);
    Host = MainFrame->AsystentScrollContent();
    A = MainFrame->OpenAsystentPage();
    ASSERT_NE(A, nullptr);
}

void AssistantFixture::TearDown() {
    // The page is closed while the topic classes are still registered and the window still exists;
    // the base TearDown runs last.
    if (W && uAsystent::TAsystent::Of(W)) {
        if (MainFrame)
            MainFrame->CloseAsystentPage();
        else
            uAsystent::TAsystent::CloseAsystentPage(W);
    }
    A = nullptr;
    // These registrations are global to the process, so each one is taken back to keep tests
    // independent of their order.
    TTestInternetItem::FrameClass() = nullptr;
    ClearAsystentCollectionClasses();
    ClearAsystentTopicMakers();
    SetKonwerterZestawuFactory(nullptr);
    MainFormTest::TearDown();
}

uAsystent::TAsystent* AssistantFixture::Open() {
    A = MainFrame ? MainFrame->OpenAsystentPage() : uAsystent::TAsystent::OpenAsystentPage(W, Host);
    return A;
}

uAsystent::TAsystent* AssistantFixture::Reopen(TDataTransfer_RodzajRozliczenia Kind) {
    if (MainFrame) MainFrame->CloseAsystentPage();
    // The old page is closed before its settlement is replaced, and A is cleared so that it does
    // not point to it in between.
    A = nullptr;
    TRozliczenieCore* core = W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, Kind));
    W->SetRozliczenieVisible(true);
    return Open();
}

TTestInternetCollection* AssistantFixture::Internet(TKogoDane Kogo) const {
    if (!A) return nullptr;
    // Searches just the deductions list, where the test topic is found once per person.
    for (TAsystentCollection* c : A->Odliczenia)
        if (auto* t = dynamic_cast<TTestInternetCollection*>(c); t && t->MenuKogo() == Kogo) return t;
    return nullptr;
}

TTestInternetItem* AssistantFixture::InternetItem(TKogoDane Kogo) {
    TTestInternetCollection* c = Internet(Kogo);
    if (!c) return nullptr;
    if (c->Count() == 0) c->AddItem();
    // Counted again because AddItem may have added nothing, and Item(0) needs an item.
    return c->Count() > 0 ? dynamic_cast<TTestInternetItem*>(c->Item(0)) : nullptr;
}

TTestTopicFrame* AssistantFixture::FrameOf(TAsystentItem* Item) const {
    return Item ? dynamic_cast<TTestTopicFrame*>(Item->AsystentFrame()) : nullptr;
}

TDataTransfer_RodzajRozliczenia AssistantFixture::Kind() const {
    // Without an engine or a data set the answer is rrUndefined, so a test can ask before the page
    // is open.
    IAsystent* e = Engine();
    TIntfPtr<IDataTransferSet> s = e ? e->GetZestaw() : nullptr;
    return s ? s->GetRodzajRozliczenia() : rrUndefined;
}

void AssistantFixture::Picture(const QString& Name, const QString& Folder) {
    // Layouts settle on the next turns of the loop.
    QTest::qWait(30);
    kit::Picture(W, Folder, Name);
}

} // namespace assistant_fixture
