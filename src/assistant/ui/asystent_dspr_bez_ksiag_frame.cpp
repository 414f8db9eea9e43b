/*
 * Shows one person's revenue from farming branches run without books as a single edit with two
 * buttons, one for contributions and one for advances. The collection picks its captions and
 * identifier by whose data it holds, the item wraps the engine's revenue answer in a field, and
 * the frame binds that field to the edit. The frame's constructor creates the controls under fixed
 * names, and the later methods find them again by those names, so a control renamed in one place
 * must be renamed in the others.
 */
#include "assistant/ui/asystent_dspr_bez_ksiag_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;

void TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Without a topic the field is null, and UpdateFrame passes that null on to Bind.
    Przychod = FTopic ? AddField(FTopic->GetPrzychod()) : nullptr;
}

TAsystentFrameClass TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame>();
}

QString TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection::Caption() {
    return PerKogo(FKogo,
                   QStringLiteral("Działy specjalne produkcji rolnej bez ksiąg skala podatkowa podatnika "),
                   QStringLiteral("Działy specjalne produkcji rolnej bez ksiąg skala podatkowa małżonka "));
}

QString TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection::ItemCaption() {
    // Builds on GetTreeCaption because Caption ends in a space: here the result of NameSuffix
    // follows the last word directly.
    return GetTreeCaption() + NameSuffix();
}

QString TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection::GetTreeCaption() {
    return PerKogo(FKogo,
                   QStringLiteral("Działy specjalne produkcji rolnej bez ksiąg skala podatkowa podatnika"),
                   QStringLiteral("Działy specjalne produkcji rolnej bez ksiąg skala podatkowa małżonka"));
}

QString TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection::GUID() {
    // The order is the same as in the captions, the taxpayer's value first and the spouse's
    // second, so each person's collection has its own identifier.
    return PerKogo(FKogo, QStringLiteral("DDC42F798CA246D7AB477A7B1D2ECBD3"),
                   QStringLiteral("6A5E58BC7D7040698064A460C2C78E22"));
}

TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame(
    QWidget* AOwner)
    : TAsystentPrzychodyFrame(AOwner) {
    auto* main = new QVBoxLayout(ClientArea());
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    QWidget* top = NewBlock(main, "LayoutTopText");
    QLabel* l1 = NewLabel(top, QStringLiteral("Działy specjalne produkcji rolnej"), "Label1");
    QFont f = l1->font();
    f.setBold(true);
    l1->setFont(f);
    NewRow(top)->addWidget(l1);
    QWidget* layout1 = NewBlock(main, "Layout1");
    {
        QHBoxLayout* r = NewRow(layout1);
        r->setSpacing(12);
        auto* c = new QVBoxLayout;
        c->setSpacing(1);
        // The %s is a placeholder for the person, which UpdateFrame replaces.
        QLabel* l2 = NewLabel(layout1, QStringLiteral("Przychód %s nieprowadzącego ksiąg"), "Label2");
        l2->setWordWrap(false);
        c->addWidget(l2);
        c->addWidget(NewEdit(layout1, "Przychod", 0));
        r->addLayout(c);
        r->addStretch(1);
        r->addWidget(NewRectangleButton(layout1, "RectangleZaliczkiSkala", "SpeedButton2",
                                        QStringLiteral("Zaliczki"), 1),
                     0, Qt::AlignTop);
        r->addWidget(NewSkladkiButton(layout1, "RectangleSkladki", "SpeedButton1", 2), 0, Qt::AlignTop);
    }
    main->addStretch(1);
    // The template is saved before the first replacement: once UpdateFrame has written a person
    // into the label, its text has no %s left to replace.
    FLabel2Text = Label2()->text();
    // SpeedButton1 opens the contributions here, while in the frame for branches with books the
    // same name belongs to the scale advances.
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton1")), &QAbstractButton::clicked, this,
            [this] { SpeedButton1Click(); });
    connect(Control<QAbstractButton>(QStringLiteral("SpeedButton2")), &QAbstractButton::clicked, this,
            [this] { SpeedButton2Click(); });
}

std::vector<QWidget*> TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::HeightBlocks() const {
    // These are the names given to NewBlock in the constructor.
    return {Control(QStringLiteral("LayoutTopText")), Control(QStringLiteral("Layout1"))};
}

std::vector<QWidget*> TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::ButtonRectangles() const {
    return {Control(QStringLiteral("RectangleSkladki")), Control(QStringLiteral("RectangleZaliczkiSkala"))};
}

void TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    auto* i = dynamic_cast<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagItem*>(AsystentItem());
    // With no item of this type the label and the edit stay as they were.
    if (!i) return;
    Bind(Edit(QStringLiteral("Przychod")), i->Przychod);
    // Works on a copy, since QString::replace changes the string it is called on. For kdMal the
    // label becomes "Przychód małżonka nieprowadzącego ksiąg", and for any other value "Przychód
    // podatnika nieprowadzącego ksiąg".
    QString text = FLabel2Text;
    Label2()->setText(text.replace(QStringLiteral("%s"), ItemKogo() == kdMal ? QStringLiteral("małżonka")
                                                                             : QStringLiteral("podatnika")));
    UpdateHeight();
}

void TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::FillControlList() {
    TAsystentPrzychodyFrame::FillControlList();
    // The buttons follow whatever the base class has put in the list.
    for (const char* name : {"SpeedButton1", "SpeedButton2"})
        ControlList().push_back(Control(QLatin1String(name)));
}

void TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::SpeedButton1Click() {
    ShowSkladki();
}

void TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::SpeedButton2Click() {
    // Asks for the DSPR kind alone; the frame for branches with books adds ZaliczkiArt44ust1.
    ShowZaliczki({TZaliczkiSkalaShowModalType::DSPR});
}

void RegisterDzialySpecjalneProdukcjiRolnejBezKsiagTopic() {
    // The name is a plain string, so renaming the class does not change it.
    RegisterTopicCollection<TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection,
                            IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>(
        QStringLiteral("TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection"));
}

} // namespace uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame
