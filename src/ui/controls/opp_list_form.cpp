/*
 * Shows public benefit organisations as a scrolling column of cards and lets the user search them,
 * draw one at random, set a default or choose one. TOPPFrame::Fill rebuilds the cards from the
 * module's items whenever the search or the mode changes, while a change reported by the module
 * only refreshes the default marks through MarkDefault. A choice goes from a card, or from Return
 * in the search field, to TOPPFrame::Select, which stores the result before OnSelect closes the
 * window. ShowOPPListForm reads that result once exec has returned. The cards and the frame use
 * the module's items by pointer and do not delete them.
 */
#include "ui/controls/opp_list_form.h"

#include "app/opp_module.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace opp_list_form_cpp {
using uComponents::TLabel;

// A blue, bold link of a card: hand cursor, underlined under the mouse.
class TCardLink : public TLabel {
public:
    // The label takes over the callback by move; an empty one is allowed and makes the click do
    // nothing.
    TCardLink(QWidget* AOwner, const QString& Caption, std::function<void()> Click)
        : TLabel(AOwner), FClick(std::move(Click)) {
        SetIsLink(true);
        SetBold(true);
        SetText(Caption);
        setMinimumHeight(18);
    }

protected:
    void enterEvent(QEnterEvent* Event) override {
        TLabel::enterEvent(Event);
        // font() gives read-only access, so a copy is changed and set back. Starting from the
        // current font keeps its size and boldness.
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }
    void leaveEvent(QEvent* Event) override {
        TLabel::leaveEvent(Event);
        QFont f = font();
        f.setUnderline(false);
        setFont(f);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        TLabel::mouseReleaseEvent(Event);
        // The click counts on release, and only inside the label, so pressing and then dragging
        // away cancels it. The callback comes last, so no member is used after it returns.
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && FClick)
            FClick();
    }

private:
    std::function<void()> FClick;
};

// The list's web addresses may come without a scheme.
QString WebTarget(const QString& Address) {
    const QString a = Address.trimmed();
    return QUrl(a).scheme().isEmpty() ? QStringLiteral("http://") + a : a;
}

QString WithoutHttp(const QString& Address) {
    // The 7 is the length of the prefix. An https address does not match and is shown in full.
    // Only the caption is shortened; the link opens the original address.
    return Address.startsWith(QLatin1String("HTTP://"), Qt::CaseInsensitive) ? Address.mid(7) : Address;
}

QImage DecodeBanner(const QByteArray& Data) {
    // Empty data and data that cannot be decoded both end as a null image, which UpdatePicture
    // tests for.
    if (Data.isEmpty()) return {};
    QBuffer buffer;
    // The data must be set before open, since QBuffer does not accept new data while it is open.
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

TOPPModule* CoreOPPModule() {
    return ControlsHost() ? ControlsHost()->OPPModule() : nullptr;
}
} // namespace opp_list_form_cpp

using namespace opp_list_form_cpp;

// ----- card -----

TOPPVisualItem::TOPPVisualItem(TOPPFrame* Frame, TOPPItem* Item, bool Selectable, bool OnlyOneItem)
    : QFrame(Frame), FFrame(Frame), FItem(Item) {
    // Builds the whole card once; later only the picture size and the default marks change. FFrame
    // is stored separately because Fill moves the card to another parent, after which parent() is
    // no longer the frame.
    setObjectName(QStringLiteral("OPPItem_") + Item->KRS);
    setFixedHeight(200);
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    FPicture = new QLabel(this);
    FPicture->setObjectName(QStringLiteral("OPPPicture"));
    FPicture->setAlignment(Qt::AlignCenter);
    // Kept at its decoded size, so that each resize scales from the original and quality is not
    // lost step by step.
    FImage = DecodeBanner(Item->BannerBitmap);
    row->addWidget(FPicture);
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    row->addLayout(col, 1);

    FName = new TLabel(this);
    FName->setObjectName(QStringLiteral("OPPName"));
    FName->SetStyledFontSize(false);
    FName->SetFontSize(15);
    FName->SetBold(true);
    FName->SetWordWrap(true);
    FName->SetText(Item->Nazwa);
    FName->setMinimumHeight(44);
    col->addWidget(FName);
    auto* tel = new TLabel(this);
    tel->setObjectName(QStringLiteral("OPPTelefon"));
    tel->SetText(QStringLiteral("tel:.") + Item->Telefon);
    tel->setMinimumHeight(18);
    col->addWidget(tel);
    // A link is created only for an address that is more than blanks, and so for the e-mail and
    // the further information below.
    if (!Item->WWW.trimmed().isEmpty()) {
        // The callback holds its own copy of the address, so it does not read the item when
        // clicked.
        FWWW = new TCardLink(this, WithoutHttp(Item->WWW), [a = Item->WWW] { ShellOpen(WebTarget(a)); });
        FWWW->setObjectName(QStringLiteral("OPPWWW"));
        col->addWidget(FWWW);
    }
    if (!Item->Email.trimmed().isEmpty()) {
        FEmail = new TCardLink(this, Item->Email, [this, a = Item->Email] { OpenMailTo(this, a.trimmed()); });
        FEmail->setObjectName(QStringLiteral("OPPEmail"));
        col->addWidget(FEmail);
    }
    if (!Item->BazaOPP_URL.trimmed().isEmpty()) {
        FMore = new TCardLink(this, QStringLiteral("Więcej informacji... "),
                              [a = Item->BazaOPP_URL] { ShellOpen(WebTarget(a)); });
        FMore->setObjectName(QStringLiteral("OPPMore"));
        col->addWidget(FMore);
    }
    col->addStretch(1);
    // A card shown on its own gets no default, reset or select button, which is why MarkDefault
    // first checks that the default button is there.
    if (!OnlyOneItem) {
        auto* bottom = new QHBoxLayout;
        FDefaultButton = new TDefaultOPPButton(this);
        FDefaultButton->setObjectName(QStringLiteral("OPPDefaultButton"));
        FDefaultButton->setMinimumSize(130, 22);
        // Clicking the card that is already the default changes nothing. The button's look is not
        // touched here; MarkDefault sets it.
        FDefaultButton->OnClick = [this](QObject*) {
            if (!FDefaultButton->IsDefault() && FFrame->Module())
                FFrame->Module()->SetDefaultKRS(QString(), FItem->KRS, false, QString());
        };
        bottom->addWidget(FDefaultButton);
        FResetButton = new uComponents::TSpeedButton(this);
        FResetButton->setObjectName(QStringLiteral("OPPResetButton"));
        FResetButton->setToolTip(QStringLiteral("Resetuj ustawienie domyślnego OPP."));
        FResetButton->SetText(QStringLiteral("×"));
        FResetButton->setFixedSize(22, 22);
        FResetButton->OnClick = [this](QObject*) {
            if (FFrame->Module()) FFrame->Module()->ResetDefaultKRS(QString());
        };
        bottom->addWidget(FResetButton);
        bottom->addStretch(1);
        if (Selectable) {
            FSelectButton = new QPushButton(QStringLiteral("Wybierz"), this);
            FSelectButton->setObjectName(QStringLiteral("OPPSelectButton"));
            if (const QImage* ok = KitIcons().Checked) FSelectButton->setIcon(QPixmap::fromImage(*ok));
            // FFrame is read at the time of the click, so the choice goes to the frame that
            // created the card.
            QObject::connect(FSelectButton, &QPushButton::clicked, this, [this] { FFrame->Select(FItem); });
            bottom->addWidget(FSelectButton);
        }
        col->addLayout(bottom);
    }
    UpdatePicture();
}

void TOPPVisualItem::MarkDefault(const QString& DefaultKRS) {
    if (!FDefaultButton) return;
    const bool isDefault = FItem->KRS == DefaultKRS;
    // The reset button is visible only on the default card, where there is a setting to take back.
    FDefaultButton->SetIsDefault(isDefault);
    FResetButton->setVisible(isDefault);
}

void TOPPVisualItem::UpdatePicture() {
    // The picture gets 40% of the card's width: a card 600 wide gives 240. The lower limit of 1
    // keeps the width positive while the card is still very narrow.
    const int w = std::max(1, int(width() / 2.5));
    FPicture->setFixedWidth(w);
    // The 12 stands for the row's top and bottom margins of 6, so a card 200 high leaves 188. The
    // image keeps its proportions and may fill only one direction.
    if (!FImage.isNull())
        FPicture->setPixmap(QPixmap::fromImage(
            FImage.scaled(w, height() - 12, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TOPPVisualItem::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    UpdatePicture();
}

// ----- frame -----

TOPPFrame::TOPPFrame(QWidget* AOwner, bool Selectable, bool OnlyOneItem, TOPPModule* Module)
    : uFrameInternal::TFrame(AOwner), FModule(Module ? Module : CoreOPPModule()), FSelectable(Selectable),
      FOnlyOneItem(OnlyOneItem) {
    // FModule falls back to the host's module and can still be null, so the methods below test it
    // before use.
    setObjectName(QStringLiteral("OPPFrame"));
    setMinimumSize(640, OnlyOneItem ? 200 : 480);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    FTopBar = new QWidget(this);
    FTopBar->setObjectName(QStringLiteral("OPPTopBar"));
    auto* bar = new QHBoxLayout(FTopBar);
    bar->setContentsMargins(6, 6, 6, 6);
    FSearchEdit = new TFlatSearchEdit(FTopBar);
    FSearchEdit->setObjectName(QStringLiteral("OPPSearchEdit"));
    FSearchEdit->setMinimumSize(240, 26);
    FSearchEdit->OnSearch = [this](QObject*) { Fill(); };
    // Lets the frame catch Return before the dialog treats it as a press of its default button.
    FSearchEdit->Edit()->installEventFilter(this);
    bar->addWidget(FSearchEdit);
    auto* hint = new QLabel(QStringLiteral("(Wpisz dowolne słowa)"), FTopBar);
    bar->addWidget(hint);
    bar->addStretch(1);
    FRandomButton = new QPushButton(QStringLiteral("Wybierz losowo"), FTopBar);
    FRandomButton->setObjectName(QStringLiteral("OPPRandomButton"));
    QObject::connect(FRandomButton, &QPushButton::clicked, this, [this] { RandomButtonClick(); });
    bar->addWidget(FRandomButton);
    col->addWidget(FTopBar);
    // In the one-item mode the bar is built but hidden, so FSearchEdit and FRandomButton exist and
    // can be used without a test.
    FTopBar->setVisible(!OnlyOneItem);

    FEmptyLabel = new QLabel(QStringLiteral("Lista organizacji pożytku publicznego jest pusta."), this);
    FEmptyLabel->setObjectName(QStringLiteral("OPPEmptyLabel"));
    FEmptyLabel->setAlignment(Qt::AlignCenter);
    col->addWidget(FEmptyLabel);
    FScrollBox = new QScrollArea(this);
    FScrollBox->setObjectName(QStringLiteral("OPPScrollBox"));
    FScrollBox->setWidgetResizable(true);
    // Created without a parent because setWidget below makes the scroll area its owner.
    FCardsHolder = new QWidget;
    FCardsLayout = new QVBoxLayout(FCardsHolder);
    FCardsLayout->setContentsMargins(4, 4, 4, 4);
    FCardsLayout->setSpacing(4);
    FCardsLayout->addStretch(1);
    FScrollBox->setWidget(FCardsHolder);
    col->addWidget(FScrollBox, 1);

    // A missing module is treated like an empty list: the notice is shown, and search and draw are
    // disabled.
    const bool empty = !FModule || FModule->Count() == 0;
    FEmptyLabel->setVisible(empty);
    FSearchEdit->setEnabled(!empty);
    FRandomButton->setEnabled(!empty);
    // Registered under this as the key, which the destructor uses to remove it.
    if (FModule) FModule->OnOPPChange().Add([this](void*) { MarkDefault(); }, this);
    Fill();
}

TOPPFrame::~TOPPFrame() {
    // Without the removal, a later change would call the handler with a destroyed frame. The
    // module therefore has to outlive the frame.
    if (FModule) FModule->OnOPPChange().Remove(this);
}

// Return in the search takes the one organisation the search leaves; it presses no button of the window
// (the dialog's default would be the draw).
bool TOPPFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FSearchEdit->Edit() && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Runs before the count is tested, so that FCards reflects the text just typed rather
            // than an earlier search.
            FSearchEdit->SearchNow();
            // In the random mode a single card is the result of a draw, not of the search, so
            // Return does not choose it.
            if (FSelectable && !FRandomMode && FCards.size() == 1) Select(FCards.front()->Item());
            return true;
        }
    }
    return uFrameInternal::TFrame::eventFilter(Watched, Event);
}

// The caller must pass the text already in upper case, as only the fields are converted here. The
// text has to occur as one piece within a single field; blank text matches every item.
bool TOPPFrame::Matches(const TOPPItem& Item, const QString& UpperText) {
    if (UpperText.trimmed().isEmpty()) return true;
    for (const QString* f :
         {&Item.KRS, &Item.Nazwa, &Item.Ulica, &Item.KodPocztowy, &Item.Poczta, &Item.Telefon, &Item.Email,
          &Item.WWW, &Item.Text, &Item.fax, &Item.nip, &Item.celWplat, &Item.BazaOPP_URL})
        if (f->toUpper().contains(UpperText)) return true;
    return false;
}

// Chooses the items for the current mode, then creates a card for each. The old cards go first,
// even without a module, so no card of an earlier state remains.
void TOPPFrame::Fill() {
    for (TOPPVisualItem* c : FCards)
        delete c;
    FCards.clear();
    if (!FModule) return;
    TOPPRecord def;
    FModule->GetDefaultOPPRecord(QString(), false, def);
    std::vector<TOPPItem*> items;
    // KRS and Nazwa must both match for an item to count as the default.
    const auto isDefault = [&](const TOPPItem* i) { return i->KRS == def.KRS && i->Nazwa == def.Nazwa; };
    if (FOnlyOneItem) {
        // With no item that matches the default, the list stays empty.
        for (int i = 0; i < FModule->Count(); ++i)
            if (isDefault(FModule->GetItem(i))) items.push_back(FModule->GetItem(i));
    } else if (FRandomMode) {
        // The previous draw is handed back to the module and survives leaving the random mode. A
        // null result shows no card.
        FLastDrawn = FModule->GetRandomRecord(FLastDrawn);
        if (FLastDrawn) items.push_back(FLastDrawn);
    } else {
        const QString text = FSearchEdit->Edit()->text().toUpper();
        // The first pass takes the default and the second the rest, each in the module's order.
        // With items A, B and C and B as the default, the cards come as B, A, C. The search
        // applies to the default too.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < FModule->Count(); ++i) {
                TOPPItem* item = FModule->GetItem(i);
                if (isDefault(item) == (pass == 0) && Matches(*item, text)) items.push_back(item);
            }
    }
    // The layout ends with its stretch; cards go before it.
    for (TOPPItem* item : items) {
        auto* card = new TOPPVisualItem(this, item, FSelectable, FOnlyOneItem);
        card->setParent(FCardsHolder);
        // With only the stretch in the layout, count() is 1 and the first card goes to index 0;
        // the next goes to index 1, below it.
        FCardsLayout->insertWidget(FCardsLayout->count() - 1, card);
        FCards.push_back(card);
    }
    // New cards carry no mark yet, so it is set on each rebuild.
    MarkDefault();
}

void TOPPFrame::MarkDefault() {
    // Cards of the one-item mode have no buttons to mark.
    if (FOnlyOneItem || !FModule) return;
    TOPPRecord def;
    FModule->GetDefaultOPPRecord(QString(), false, def);
    for (TOPPVisualItem* c : FCards)
        c->MarkDefault(def.KRS);
}

void TOPPFrame::RandomButtonClick() {
    FRandomMode = !FRandomMode;
    // The caption names what the next click does, not the current mode. A new draw therefore takes
    // two clicks: back to the full list, then again into the random mode.
    FRandomButton->setText(FRandomMode ? QStringLiteral("Pokaż wszystkie")
                                       : QStringLiteral("Wybierz losowo"));
    Fill();
}

void TOPPFrame::Select(TOPPItem* Item) {
    // Starts from an empty record, so nothing of an earlier choice remains, then copies just two
    // fields. It must be complete before OnSelect, whose handler closes the window.
    FResult = TOPPRecord();
    FResult.KRS = Item->KRS;
    FResult.Nazwa = Item->Nazwa;
    if (OnSelect) OnSelect();
}

// ----- window -----

TFormulTooltipOPPListForm::TFormulTooltipOPPListForm(QObject* AOwner, bool OnlyOneItem, bool Selectable,
                                                     TOPPModule* Module)
    : TFormInternal(AOwner) {
    setObjectName(QStringLiteral("FormulTooltipOPPListForm"));
    setWindowTitle(QStringLiteral("Wybór OPP dla 1,5% podatku"));
    SetEscapeCloses(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    FFrame = new TOPPFrame(this, Selectable, OnlyOneItem, Module);
    // Connects the choice to the end of exec; the chosen record stays in the frame.
    FFrame->OnSelect = [this] { accept(); };
    col->addWidget(FFrame, 1);
    // Leaving without a choice, also with an empty list.
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(6, 4, 6, 6);
    footer->addStretch(1);
    FCloseButton = new QPushButton(QStringLiteral("Zamknij"), this);
    FCloseButton->setObjectName(QStringLiteral("OPPCloseButton"));
    // A push button in a dialog is an automatic default otherwise, and Return could press it and
    // close the window.
    FCloseButton->setAutoDefault(false);
    QObject::connect(FCloseButton, &QPushButton::clicked, this, [this] { reject(); });
    footer->addWidget(FCloseButton);
    col->addLayout(footer);
    resize(680, OnlyOneItem ? 240 : 600);
}

bool ShowOPPListForm(QObject* AOwner, bool Selectable, bool OnlyOneItem, TOPPRecord& Record) {
    // Cleared first, so the caller's old content is gone before the window opens.
    Record = TOPPRecord();
    TFormulTooltipOPPListForm form(AOwner, OnlyOneItem, Selectable);
    form.exec();
    // The return value of exec is not needed: without a call to Select the record is still empty,
    // so closing the window gives false. The copy is taken while the form, which owns the frame,
    // still exists.
    Record = form.Frame()->Result();
    return !Record.IsEmpty();
}
