/*
 * Shows a modal calendar from which a date box takes the whole date and a month box only the
 * month. The two free functions build the window on the stack and call Run, which sets the
 * starting date, waits in exec and writes the caller's date only after acceptance. Accept is the
 * one place that sets FPostClose, so a rejected window changes nothing.
 */
#include "ui/formview/formul_tooltip_calendar_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/field_tools_helpers.h"
#include "ui/formview/popup_busy_guard.h"

#include "calc/framework/clock.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace formul_tooltip_calendar_form_cpp {
bool gBusy = false;
QPointer<TFormulTooltipCalendarForm> gCurrent;
} // namespace formul_tooltip_calendar_form_cpp

// Null unless Run is waiting in exec.
TFormulTooltipCalendarForm* TFormulTooltipCalendarForm::Current() {
    return formul_tooltip_calendar_form_cpp::gCurrent;
}

TFormulTooltipCalendarForm::TFormulTooltipCalendarForm(QObject* AOwner, const QString& UserSymbol)
    : TFormInternal(AOwner) {
    setWindowTitle(UserSymbol.trimmed().isEmpty() ? QStringLiteral("Kalendarz")
                                                  : QStringLiteral("Kalendarz do pola ") + UserSymbol);
    setWindowFlag(Qt::Tool, true);
    resize(201, 209);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    FCalendar = new QCalendarWidget(this);
    FCalendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    FCalendar->setGridVisible(false);
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FCalendar->setMinimumHeight(180);
    FAccept = new QPushButton(QStringLiteral("Zamknij"), this);
    if (const QImage* i = KitIcons().Checked) FAccept->setIcon(QPixmap::fromImage(*i));
    FZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    // Return is handled in keyPressEvent, so neither button may take it as the dialog's default.
    for (QPushButton* b : {FAccept, FZamknij})
        b->setAutoDefault(false);
    l->addWidget(FCalendar, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FAccept);
    bottom->addStretch(1);
    bottom->addWidget(FZamknij);
    l->addLayout(bottom);
    // Shows the newly selected date on the accept button. Until the selection changes the button
    // keeps its first caption.
    QObject::connect(FCalendar, &QCalendarWidget::selectionChanged, this, [this] {
        FAccept->setText(DateToStr(FCalendar->selectedDate(), FieldToolsFormatSettings()));
    });
    QObject::connect(FCalendar, &QCalendarWidget::clicked, this, [this](QDate) { Accept(); });
    QObject::connect(FCalendar, &QCalendarWidget::activated, this, [this](QDate) { Accept(); });
    QObject::connect(FAccept, &QPushButton::clicked, this, [this] { Accept(); });
    QObject::connect(FZamknij, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormulTooltipCalendarForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    if (QWidget* owner = FindFormByOwner(parent()); owner && owner != this && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    FCalendar->setFocus();
}

void TFormulTooltipCalendarForm::Accept() {
    FPostClose = true;
    accept();
}

void TFormulTooltipCalendarForm::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        TFormInternal::keyPressEvent(Event);
    }
}

bool TFormulTooltipCalendarForm::Run(QDate& Date) {
    {
        // Blocked so that setting the starting date does not raise selectionChanged and put a date
        // on the accept button before the user has chosen one. An invalid date starts the calendar
        // at today.
        const QSignalBlocker block(FCalendar);
        FCalendar->setSelectedDate(Date.isValid() ? Date : RycoToday());
    }
    formul_tooltip_calendar_form_cpp::gCurrent = this;
    exec();
    formul_tooltip_calendar_form_cpp::gCurrent = nullptr;
    // On rejection the caller's date stays as it was.
    if (FPostClose) Date = FCalendar->selectedDate();
    return FPostClose;
}

bool ShowCalendarTooltip(QObject* AOwner, const QString& UserSymbol, QDate& Date) {
    TPopupBusyGuard busy(formul_tooltip_calendar_form_cpp::gBusy);
    if (!busy.Taken()) return false;
    TFormulTooltipCalendarForm f(AOwner, UserSymbol);
    return f.Run(Date);
}

// Opens at today's date whatever Month holds on entry. A day picked in March gives 3; on refusal
// or cancel Month is untouched.
bool ShowMonthTooltip(QObject* AOwner, const QString& UserSymbol, uint16_t& Month) {
    TPopupBusyGuard busy(formul_tooltip_calendar_form_cpp::gBusy);
    if (!busy.Taken()) return false;
    TFormulTooltipCalendarForm f(AOwner, UserSymbol);
    QDate d = RycoToday();
    if (!f.Run(d)) return false;
    Month = uint16_t(d.month());
    return true;
}
