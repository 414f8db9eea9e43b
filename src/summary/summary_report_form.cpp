/*
 * Shows a report given as XML in a modal window whose amounts can be copied by a click.
 * BuildRecords walks the XML and makes a TRecordLabel for a node, which picks its look by the
 * node's name and enters itself in the window's list. On a resize a row lays out its labels and
 * adapts its minimum height; a changed height starts the window's timer, whose step fits the
 * accent lines to the rows again. Clicks on amounts and legal links go back to the window, which
 * fills the clipboard or calls the help module.
 */
#include "summary/summary_report_form.h"
#include "calc/framework/text_values.h"

#include "summary/summary_click_relay.h"
#include "summary/summary_converter.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "import/year/help_file_module.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <pugixml.hpp>

#include <algorithm>

namespace summary_report_form_cpp {

// The least height of a row; a row with wrapped text grows beyond it.
constexpr int cRecordHeight = 20;
// Free space above a form's band, counted inside the row itself because the layout has no spacing.
// Such a row is at least 20 + 30 = 50 high.
constexpr int cFormulTopMargin = 30;

// The fixed name stands in while the core or its settings module does not exist.
QString RaportApplicationName() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                          : QStringLiteral("Ryco");
}

} // namespace summary_report_form_cpp
using namespace summary_report_form_cpp;

// ----- the accent shape -----

TPodsumowanieAccentShape::TPodsumowanieAccentShape(QWidget* Parent, TKind Kind)
    : QWidget(Parent), FKind(Kind), FColor(ColorManager().Color()) {
    // A bottom line covers its whole row and lies above the labels, so it must let the mouse
    // through or it would take the clicks meant for amounts and links. The attribute would also
    // shut out child widgets, and the band is the parent of a label.
    setAttribute(Qt::WA_TransparentForMouseEvents, Kind != akBand);
    // Paired with UnregisterObject in the destructor; the manager must not be left with a deleted
    // shape.
    ColorManager().SetObjectColor(this);
}

TPodsumowanieAccentShape::~TPodsumowanieAccentShape() {
    ColorManager().UnregisterObject(this);
}

void TPodsumowanieAccentShape::SetAColor(uiplatform::TAlphaColor Value) {
    FColor = Value;
    update();
}

void TPodsumowanieAccentShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor c = QColor::fromRgba(FColor);
    switch (FKind) {
    case akBottomLine:
        // Drawn on the lowest pixel row of the widget, so the widget has to be as high as the
        // record for the line to sit at its bottom.
        p.fillRect(0, height() - 1, width(), 1, c);
        break;
    case akBand:
        p.fillRect(rect(), c);
        break;
    case akEllipse:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(c, 2));
        // A pen 2 wide reaches 1 to either side of the outline; the inset of 1 keeps the stroke
        // from being cut off at the edge.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        break;
    }
}

// ----- a record -----

uComponents::TLabel* TRecordLabel::NewLabel(QWidget* Parent, bool WordWrap) {
    auto* l = new uComponents::TLabel(Parent);
    l->SetStyledFontSize(false);
    l->SetWordWrap(WordWrap);
    l->SetAutoSize(true);
    return l;
}

// A node name that matches no branch leaves an empty row of the least height, without labels; that
// is why the other methods test the label pointers. The scroll area must already have its content
// widget, which becomes the row's parent.
TRecordLabel::TRecordLabel(TPodsumowanieRaportForm* PodsumowanieRaportForm, const pugi::xml_node& XMLNode)
    : QWidget(PodsumowanieRaportForm->FRaportLabelContainer->widget()),
      FPodsumowanieRaportForm(PodsumowanieRaportForm), FNodeName(QString::fromUtf8(XMLNode.name())) {
    setMinimumHeight(cRecordHeight);
    TPodsumowanieRaportForm* form = PodsumowanieRaportForm;
    const auto legal = [this, form](THTMLLabel*, THTMLLink* Link) {
        if (Link) form->OpenPodstawaPrawna(this, Link->Href());
    };
    if (FNodeName == QLatin1String("RAPORT")) {
        FTextLabel = NewLabel(this, false);
        FTextLabel->SetFontSize(15);
        FTextLabel->SetBold(true);
        FTextLabel->SetText(XmlAttr(XMLNode, "NAME"));
        FBottomLine = new TPodsumowanieAccentShape(this, TPodsumowanieAccentShape::akBottomLine);
    } else if (FNodeName == QLatin1String("FORMUL")) {
        FBottomLine = new TPodsumowanieAccentShape(this, TPodsumowanieAccentShape::akBand);
        // The label is a child of the band, so its position is counted from the band and not from
        // the row.
        FTextLabel = NewLabel(FBottomLine, false);
        FTextLabel->SetFontSize(13);
        FTextLabel->SetBold(true);
        FTextLabel->SetFontColor(0xFFFFFFFF);
        FTextLabel->SetText(XmlAttr(XMLNode, "NAME"));
        setMinimumHeight(cRecordHeight + cFormulTopMargin);
    } else if (FNodeName == QLatin1String("MESSAGE")) {
        FTextLabel = NewLabel(this, true);
        FTextLabel->SetFontColor(0xFF0000FF);
        QFont f = FTextLabel->font();
        f.setItalic(true);
        FTextLabel->setFont(f);
        FTextLabel->SetText(XmlAttr(XMLNode, "TEXT"));
    } else if (FNodeName == QLatin1String("RECORDTEXT")) {
        FTextLabel = NewLabel(this, true);
        FTextLabel->SetHTMLEnabled(true);
        QFont f = FTextLabel->font();
        f.setBold(XmlAttr(XMLNode, "BOLD") == QLatin1String("1"));
        f.setItalic(XmlAttr(XMLNode, "ITALIC") == QLatin1String("1"));
        FTextLabel->setFont(f);
        FTextLabel->SetText(XmlAttr(XMLNode, "TEXT"));
        FTextLabel->OnLinkClick = legal;
    } else if (FNodeName == QLatin1String("RECORDCURRENCY")) {
        bool ok = false;
        // Read as a decimal number in 64 bits, so the signed and the unsigned form of a colour
        // both fit: -16776961 and 4278190335 each become 0xFF0000FF. A missing or unreadable value
        // gives opaque black.
        const qlonglong argb = XmlAttr(XMLNode, "FONTCOLOR").toLongLong(&ok);
        uiplatform::TAlphaColor color = ok ? uiplatform::TAlphaColor(uint32_t(argb)) : 0xFF000000;
        FTextLabel = NewLabel(this, true);
        FTextLabel->SetHTMLEnabled(true);
        FTextLabel->SetText(XmlAttr(XMLNode, "DESCRIPTION"));
        FTextLabel->OnLinkClick = legal;
        FCurrencyLabel = NewLabel(this, false);
        FCurrencyLabel->SetTextAlign(Qt::AlignRight);
        // A label lets the mouse through by default; the amount takes its own clicks.
        FCurrencyLabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        FCurrencyLabel->setCursor(Qt::PointingHandCursor);
        // The presence of a value decides, not what it says: IMPORTANT="0" also makes the amount
        // bold.
        FCurrencyLabel->SetBold(!XmlAttr(XMLNode, "IMPORTANT").isEmpty());
        const QString amount = XmlAttr(XMLNode, "CURRENCY");
        // The stored text is compared, not the number, and grey then replaces the colour from
        // FONTCOLOR.
        if (amount == QLatin1String("0")) color = 0xFF808080;
        Currency v;
        // Text that cannot be read as an amount is shown unchanged rather than dropped.
        FCurrencyLabel->SetText(TryReadStoredAmountText(amount.trimmed(), v) ? PodsumowanieCurrencyText(v)
                                                                             : amount);
        FTextLabel->SetFontColor(color);
        FCurrencyLabel->SetFontColor(color);
        // The label's text is read at the moment of the click, so what gets copied comes from the
        // amount as shown.
        FCurrencyLabel->installEventFilter(
            new TPodsumowanieClickRelay(this, [this, form] { form->CopyCurrency(FCurrencyLabel->Text()); }));
        FBottomLine = new TPodsumowanieAccentShape(this, TPodsumowanieAccentShape::akBottomLine);
    }
    // The height of a wrapped text depends on its width, so its resizes must reach the row;
    // single-line labels do not need this.
    if (FTextLabel && FTextLabel->WordWrap())
        FTextLabel->OnResize = [this](uComponents::TLabel*) { AdjustHeight(); };
    form->FRecordLabelList.push_back(this);
}

// Leaving the list lets the loop in the window's destructor end and keeps RealginStep away from a
// deleted row.
TRecordLabel::~TRecordLabel() {
    if (FPodsumowanieRaportForm) {
        auto& list = FPodsumowanieRaportForm->FRecordLabelList;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// The row is as high as the taller label, but at least 20: a text of 48 beside an amount of 16
// gives 48. The minimum can also shrink again when a wider window needs fewer lines.
void TRecordLabel::AdjustHeight() {
    if (!FTextLabel) return;
    int h = FTextLabel->height();
    if (FCurrencyLabel) h = std::max(h, FCurrencyLabel->height());
    h = std::max(h, cRecordHeight);
    // Without this test, setting the minimum and the resize that follows could keep calling each
    // other.
    if (h != minimumHeight()) {
        setMinimumHeight(h);
        if (FBottomLine) FPodsumowanieRaportForm->FRealginTimer->start();
    }
}

void TRecordLabel::resizeEvent(QResizeEvent*) {
    const int w = width(), h = height();
    // The band leaves the top 30 of the row free. The return also skips AdjustHeight, which would
    // replace the minimum of 50 by the label's height or 20.
    if (FNodeName == QLatin1String("FORMUL")) {
        FBottomLine->setGeometry(0, cFormulTopMargin, w, h - cFormulTopMargin);
        FTextLabel->move(4, std::max(0, (FBottomLine->height() - FTextLabel->height()) / 2));
        return;
    }
    if (FCurrencyLabel) {
        // The amount is measured first because the text gets what is left: in a row of 600 an
        // amount of 90 stands at 510 and the text is 502 wide, with a gap of 8.
        FCurrencyLabel->UpdateAutoSize();
        FCurrencyLabel->move(w - FCurrencyLabel->width(), 0);
        FTextLabel->setGeometry(0, 0, std::max(0, w - FCurrencyLabel->width() - 8), FTextLabel->height());
    } else if (FTextLabel && FTextLabel->WordWrap()) {
        FTextLabel->setGeometry(0, 0, w, FTextLabel->height());
    } else if (FTextLabel) {
        FTextLabel->move(0, 0);
    }
    // The wrapped height follows from the width just set, so it is measured after the placing and
    // before AdjustHeight reads it.
    if (FTextLabel) FTextLabel->UpdateAutoSize();
    if (FBottomLine) FBottomLine->setGeometry(0, 0, w, h);
    AdjustHeight();
}

// ----- the window -----

void TPodsumowanieRaportForm::ShowRaport(QObject* AOwner, const QString& RaportXML) {
    // A blank report opens no window.
    if (RaportXML.trimmed().isEmpty()) return;
    TPodsumowanieRaportForm form(AOwner, RaportXML);
    // Returns when the window is closed, so the form can live on the stack.
    form.exec();
}

TPodsumowanieRaportForm::TPodsumowanieRaportForm(QObject* AOwner, const QString& RaportXML)
    : TFormInternal(AOwner), FRaportXML(RaportXML) {
    setWindowTitle(RaportApplicationName());
    resize(640, 600);
    FRealginTimer = new uTimerInternal::TTimer(this);
    FRealginTimer->setInterval(1);
    // Starting a running timer again merely puts off its single shot, so many rows changing height
    // together lead to one RealginStep.
    FRealginTimer->setSingleShot(true);
    QObject::connect(FRealginTimer, &QTimer::timeout, this, [this] { RealginStep(); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FRaportLabelContainer = new QScrollArea(this);
    FRaportLabelContainer->setObjectName(QStringLiteral("RaportLabelContainer"));
    FRaportLabelContainer->setWidgetResizable(true);
    FRaportLabelContainer->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area and is never scrolled sideways; long texts
    // wrap and make their rows higher instead.
    FRaportLabelContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    FRecordsLayout = new QVBoxLayout(content);
    FRecordsLayout->setContentsMargins(10, 10, 20, 10);
    FRecordsLayout->setSpacing(0);
    FRaportLabelContainer->setWidget(content);
    root->addWidget(FRaportLabelContainer, 1);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Rectangle3"));
    bar->setFixedHeight(35);
    bar->setStyleSheet(QStringLiteral("#Rectangle3 { background: #F0F0F0; border-top: 1px solid #D3D3D3; }"));
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(10, 5, 5, 5);
    auto* hint = new QLabel(QStringLiteral("Kliknięcie na kwotę skopiuje ją do schowka."), bar);
    hint->setObjectName(QStringLiteral("Label1"));
    bl->addWidget(hint);
    bl->addStretch();
    FCloseButton = new TFlatButton(bar);
    FCloseButton->setObjectName(QStringLiteral("rRectangleButton"));
    FCloseButton->SetText(QStringLiteral("Zamknij"));
    if (const QImage* exit = KitIcons().Exit) {
        FCloseButton->CreateIcon();
        FCloseButton->Icon()->SetBitmap(*exit);
    }
    FCloseButton->SetAutoSize(true);
    FitFlatButtonToLayout(FCloseButton, 25);
    FCloseButton->OnClick = [this](QObject*) { reject(); };
    bl->addWidget(FCloseButton);
    root->addWidget(bar);

    // Needs the timer, the content widget and its layout made above, as the rows use them from
    // their constructor on.
    BuildRecords();
    // Added after the rows, the stretch takes the spare height and keeps a short report at the
    // top.
    FRecordsLayout->addStretch(1);
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        // Centred over the owner's window: with the owner's centre at 800, 500 a window of 640 x
        // 600 goes to 481, 201. An owner that is no widget leaves the position alone.
        move(r.center() - rect().center());
    }
}

// The rows are deleted here because their destructors use the list, which would be gone by the
// time the base class deletes child widgets.
TPodsumowanieRaportForm::~TPodsumowanieRaportForm() {
    FRealginTimer->stop();
    while (!FRecordLabelList.empty())
        delete FRecordLabelList.back();
}

void TPodsumowanieRaportForm::AddRecord(const pugi::xml_node& Node) {
    FRecordsLayout->addWidget(new TRecordLabel(this, Node));
}

// Rows appear in the order of the calls: the root, its messages, then child by child its own row,
// its records and its messages. A form with two records and one message thus gives four rows.
void TPodsumowanieRaportForm::BuildRecords() {
    pugi::xml_document doc;
    const QByteArray u = FRaportXML.toUtf8();
    // Text that does not parse leaves the window open without rows.
    if (!doc.load_buffer(u.constData(), size_t(u.size()))) return;
    const pugi::xml_node root = doc.document_element();
    if (!root) return;
    AddRecord(root);
    if (const pugi::xml_node m = root.child("MESSAGES"))
        for (pugi::xml_node c : m.children())
            AddRecord(c);
    for (pugi::xml_node child : root.children()) {
        AddRecord(child);
        if (const pugi::xml_node r = child.child("RECORDS"))
            for (pugi::xml_node c : r.children())
                AddRecord(c);
        if (const pugi::xml_node m = child.child("MESSAGES"))
            for (pugi::xml_node c : m.children())
                AddRecord(c);
    }
}

void TPodsumowanieRaportForm::RealginStep() {
    FRealginTimer->stop();
    // The form bands are left out because they start 30 below the top of their row; the full
    // rectangle would cover that margin.
    for (TRecordLabel* r : FRecordLabelList)
        if (r->BottomLine() && r->NodeName() != QLatin1String("FORMUL"))
            r->BottomLine()->setGeometry(r->rect());
}

// Copies the bare figure, without sign and currency: "-12,50 zł" becomes "12,50". The trim removes
// the space left in front of the currency; spaces inside the number stay.
QString TPodsumowanieRaportForm::CopyText(const QString& CurrencyText) {
    QString t = CurrencyText;
    t.remove(u'-');
    t.remove(QStringLiteral("zł"));
    return t.trimmed();
}

void TPodsumowanieRaportForm::CopyCurrency(const QString& CurrencyText) {
    // The message quotes the same shortened text that went to the clipboard, not the one on the
    // label.
    const QString t = CopyText(CurrencyText);
    QApplication::clipboard()->setText(t);
    TMessageBoxForm::Show(
        this, RaportApplicationName(), QStringLiteral("\"") + t + QStringLiteral("\" skopiowano do schowka."),
        KitIcons().Info, {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

void TPodsumowanieRaportForm::OpenPodstawaPrawna(QObject* Owner, const QString& Reference) {
    // The cast is unchecked and relies on the module of this kind being a THelpFileModule. Without
    // the core or the module a click on a link does nothing.
    auto* help =
        Core ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get()) : nullptr;
    if (help) help->ShowHelpMenuPodstawaPrawna(Owner, RaportApplicationName(), Reference);
}

void TPodsumowanieRaportForm::keyPressEvent(QKeyEvent* Event) {
    // Escape ends the window the same way as its close button; other keys go to the base class.
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
