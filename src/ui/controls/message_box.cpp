/*
 * Builds and runs a modal message box with an image, wrapped text and a row of buttons, and
 * reports the pressed button by its caption. The order of calls matters: the constructor creates
 * the widgets at the design size, ApplySize measures the text and fixes the final size, and Show
 * then blocks in exec until the box closes. FButtons runs from right to left, the reverse of the
 * caller's array, and layout, tab order and arrow keys rely on that. Keys reach KeyDown both from
 * the form and from an event filter on the buttons.
 */
#include "ui/controls/message_box.h"

#include "ui/controls/icons_module.h"

#include "app/utils/controls_host.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace message_box {

// Takes a pointer to a member, so the icon is looked up only once the module is known to exist.
// Without a module the result is null, which the constructor accepts as "no image". The image
// stays the module's.
const QImage* Icon(const QImage* TIconsModule::*Field) {
    TIconsModule* m = IconsModule();
    return m ? m->*Field : nullptr;
}

} // namespace message_box

void FillPanel(QWidget* Panel, uint32_t Color) {
    // A child widget does not paint its palette's window colour by itself; without this flag the
    // colour set below would not show.
    Panel->setAutoFillBackground(true);
    QPalette p = Panel->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(Color));
    Panel->setPalette(p);
}

TMessageBoxForm::TMessageBoxForm(QObject* Owner, const QString& Title, const QString& Text,
                                 const QImage* Image, const TMessageBoxButtonArray& Buttons)
    : TFormInternal(Owner) {
    // CustomizeWindowHint drops the default title bar buttons, which leaves a bare title. The box
    // is meant to be left through its buttons or the keys handled in KeyDown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    FLayoutUp = new QWidget(this);
    FLayoutUp->setObjectName(QStringLiteral("LayoutUp"));
    FillPanel(FLayoutUp, 0xFFFFFFFF);
    FLayoutDown = new QWidget(this);
    FLayoutDown->setObjectName(QStringLiteral("LayoutDown"));
    FImage = new QLabel(FLayoutUp);
    FImage->setObjectName(QStringLiteral("Image"));
    FImage->setAlignment(Qt::AlignCenter);
    FLabelText = new QLabel(FLayoutUp);
    FLabelText->setObjectName(QStringLiteral("LabelText"));
    FLabelText->setTextFormat(Qt::PlainText);
    FLabelText->setWordWrap(true);
    FLabelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLine = new QWidget(this);
    FillPanel(FLine, 0xFFD3D3D3);
    // The height of one text line in the label's real font. ApplySize compares against it to
    // recognise a text that fits on one line.
    FHeightLabel = FLabelText->fontMetrics().height();

    setWindowTitle(Title);
    FLabelText->setText(Text);
    // Created right to left: the first caption of the array ends up leftmost and keeps the focus.
    for (size_t n = Buttons.size(); n-- > 0;) {
        const TMessageBoxButton& b = Buttons[n];
        auto* button = new QPushButton(b.Text, FLayoutDown);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true);
        if (b.BoldText) {
            QFont f = button->font();
            f.setBold(true);
            button->setFont(f);
        }
        button->setEnabled(b.Enabled);
        const QString caption = b.Text;
        // The caption is the button's identity, so captions within one box must differ for the
        // caller to tell them apart. FResult is set before accept, which ends exec.
        connect(button, &QPushButton::clicked, this, [this, caption] {
            FResult = caption;
            accept();
        });
        // The filter sees arrow keys, Return and Escape before the button does; otherwise
        // QPushButton would handle some of them in its own way.
        button->installEventFilter(this);
        // When several buttons ask for focus the last call wins, and that is the leftmost enabled
        // one, since the loop ends with the first array element.
        if (b.IsFocused) button->setFocus();
        FButtons.push_back(button);
    }
    // Tab order follows the array (left to right).
    for (size_t i = FButtons.size(); i-- > 1;)
        setTabOrder(FButtons[i], FButtons[i - 1]);
    if (Image && !Image->isNull()) FImage->setPixmap(QPixmap::fromImage(Image->copy()));
    resize(DesignWidth, DesignHeight);
    Realign();
}

int TMessageBoxForm::LabelHeightAt(int Width) const {
    if (FLabelText->text().isEmpty()) return FHeightLabel;
    // The huge height leaves the text room to wrap to as many lines as the width calls for. The
    // width is kept at 1 or more, as the caller's subtraction can go below that.
    const QRect r = FLabelText->fontMetrics().boundingRect(QRect(0, 0, std::max(1, Width), 100000),
                                                           Qt::TextWordWrap, FLabelText->text());
    return std::max(r.height(), FHeightLabel);
}

void TMessageBoxForm::ApplySize(int Width, int Height, bool EscEnabled) {
    FStateWidth = Width;
    FStateHeight = Height;
    FEscEnabled = EscEnabled;
    // Must agree with the label width in Realign, or the text is measured at one width and drawn
    // at another. At the design width of 319 with a margin of 20 it gives 319 - 20 - 50 - 20 =
    // 229.
    const auto labelWidth = [this](int W) { return W - 2 * LayoutUpPadding - ImageWidth - FLabelMarginLeft; };
    int labelH = LabelHeightAt(labelWidth(width()));
    // One line, or no text at all, is centred with a smaller margin. The lambda reads
    // FLabelMarginLeft at each call, so later measurements already use the 5.
    if (labelH == FHeightLabel) {
        FLabelCentred = true;
        FLabelMarginLeft = 5;
    }
    int w = width(), h = height();
    if (FStateWidth == -1) {
        w = labelH > ImageHeight ? 380 : DesignWidth;
        // A word wrapping cannot break (a file's path) widens the box rather than being cut at its edge.
        int widest = 0;
        const QFontMetrics fm = FLabelText->fontMetrics();
        for (const QString& word : FLabelText->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            widest = std::max(widest, fm.horizontalAdvance(word));
        const QScreen* screen = this->screen();
        const int most = screen ? screen->availableGeometry().width() - 40 : 1200;
        // A longest word of 400 pixels with a margin of 20 needs 400 + 20 + 50 + 20 + 4 = 494
        // pixels, unless the screen limit is lower.
        w = std::max(w, std::min(most, widest + 2 * LayoutUpPadding + ImageWidth + FLabelMarginLeft + 4));
    } else
        w = FStateWidth;
    // Measured again because the width and the margin may have changed since the first
    // measurement.
    labelH = LabelHeightAt(labelWidth(w));
    if (FStateHeight == -1 && labelH > ImageHeight)
        h = DesignHeight + int(std::lround(labelH - ImageHeight));
    else if (FStateHeight != -1)
        h = FStateHeight;
    // A text lower than the image gets a label as high as the panel's inner area, so that vertical
    // centring has room to work; a higher one keeps its own height and starts at the top.
    FLabelFills = labelH < ImageHeight;
    if (FLabelFills)
        FLabelText->setAlignment((FLabelCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    else
        FLabelText->setAlignment((FLabelCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setFixedSize(w, h);
    // setFixedSize causes a resize event only when the size changes, but the margin and fill flags
    // may have changed even at the same size.
    Realign();
}

void TMessageBoxForm::Realign() {
    const int w = width(), h = height();
    FLayoutDown->setGeometry(0, h - LayoutDownHeight, w, LayoutDownHeight);
    FLine->setGeometry(0, h - LayoutDownHeight - 1, w, 1);
    FLayoutUp->setGeometry(0, 0, w, h - LayoutDownHeight - 1);
    const int p = LayoutUpPadding;
    FImage->setGeometry(p, p, ImageWidth, ImageHeight);
    const int lx = p + ImageWidth + FLabelMarginLeft;
    const int lw = std::max(1, w - lx - p);
    const int lh = FLabelFills ? std::max(ImageHeight, FLayoutUp->height() - 2 * p) : LabelHeightAt(lw);
    FLabelText->setGeometry(lx, p, lw, lh);
    // Right-aligned buttons in creation order: each at least 80 wide and as wide as its caption.
    int right = w;
    // In a box 319 wide, two buttons of 80 start at x = 229 and x = 139.
    for (QPushButton* b : FButtons) {
        const int bw = std::max(80, b->sizeHint().width());
        right -= 10;
        b->setGeometry(right - bw, 5, bw, LayoutDownHeight - 10);
        right -= bw;
    }
}

void TMessageBoxForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    Realign();
}

bool TMessageBoxForm::KeyDown(int Key) {
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With one button or none, Return closes the box through reject, so the result stays
        // empty. With more, the key is left to Qt, which presses the focused button.
        if (FButtons.size() < 2) {
            reject();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // The key counts as handled even when Escape is disabled; that keeps it from reaching
        // QDialog, which would close the box.
        if (FEscEnabled) reject();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // FButtons runs right to left: Left walks it forwards, Right backwards.
        const int n = int(FButtons.size());
        if (n == 0) return true;
        int focused = -1;
        for (int i = 0; i < n; ++i)
            if (FButtons[size_t(i)]->hasFocus()) focused = i;
        int next;
        if (focused < 0)
            next = 0;
        else if (Key == Qt::Key_Left)
            next = std::min(focused + 1, n - 1);
        else
            next = std::max(focused - 1, 0);
        FButtons[size_t(next)]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void TMessageBoxForm::keyPressEvent(QKeyEvent* Event) {
    if (KeyDown(Event->key())) return;
    if (Event->key() == Qt::Key_Escape) return; // never QDialog's reject
    TFormInternal::keyPressEvent(Event);
}

bool TMessageBoxForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Enter on the numeric keypad arrives with KeypadModifier, so that modifier is let through
        // along with none.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            if (KeyDown(key->key())) return true;
    }
    return TFormInternal::eventFilter(Watched, Event);
}

QString TMessageBoxForm::Show(QObject* Owner, const QString& Title, const QString& Text, const QImage* Image,
                              const TMessageBoxButtonArray& Buttons, int Width, int Height, bool EscEnabled) {
    TMessageBoxForm box(Owner, Title, Text, Image, Buttons);
    box.ApplySize(Width, Height, EscEnabled);
    // Moved only after ApplySize, because centring needs the final width and height.
    if (QWidget* owner = FindFormByOwner(Owner); owner && owner->isVisible())
        box.move(owner->geometry().center() - QPoint(box.width() / 2, box.height() / 2));
    box.exec();
    return box.FResult;
}

TShowDataBaseErrorResult TMessageBoxForm::ShowDataBaseError(QObject* Owner, const QString& Title,
                                                            const QString& Text, bool SettingsButton,
                                                            bool TryAgainButton) {
    // The same strings label the buttons and are compared with the result below, so the two cannot
    // drift apart.
    const QString settings = QStringLiteral("Przejdź do ustawień"),
                  again = QStringLiteral("Spróbuj ponownie");
    TMessageBoxButtonArray buttons;
    if (SettingsButton) buttons.push_back(TMessageBoxButton::Create(settings, false, true, true));
    if (TryAgainButton) buttons.push_back(TMessageBoxButton::Create(again, false, true, true));
    buttons.push_back(TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true));
    const QString r = Show(Owner, Title, Text, message_box::Icon(&TIconsModule::Error), buttons,
                           SettingsButton ? 400 : -1, -1, true);
    if (r == settings) return sdber_Settings;
    if (r == again) return sdber_TryAgain;
    // Also reached when the box ends without a button press, as the result is empty then.
    return sdber_Close;
}

void TMessageBoxForm::ShowNotReadyYetMessage(QObject* Owner) {
    Show(Owner, QStringLiteral("UWAGA!"),
         QStringLiteral("W tej wersji programu zakładka \"Asystent\" jest jeszcze niedostępna."),
         message_box::Icon(&TIconsModule::Info),
         {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, false, true)}, -1, -1, true);
}
