#pragma once
// The calendar popup of date and month boxes.

#include "ui/controls/base_windows.h"

#include <QDate>
#include <QString>

#include <cstdint>

class QCalendarWidget;
class QPushButton;

class TFormulTooltipCalendarForm : public TFormInternal {
public:
    TFormulTooltipCalendarForm(QObject* AOwner, const QString& UserSymbol);
    static TFormulTooltipCalendarForm* Current();
    QCalendarWidget* Calendar() const { return FCalendar; }
    QPushButton* AcceptButton() const { return FAccept; }
    QPushButton* ZamknijButton() const { return FZamknij; }
    bool PostClose() const { return FPostClose; }
    // Shows the window modally from Date; the chosen date when accepted.
    bool Run(QDate& Date);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void Accept();
    QCalendarWidget* FCalendar;
    QPushButton* FAccept;
    QPushButton* FZamknij;
    bool FPostClose = false;
};

// Both share one busy flag: false without a window while either is open.
bool ShowCalendarTooltip(QObject* AOwner, const QString& UserSymbol, QDate& Date);
bool ShowMonthTooltip(QObject* AOwner, const QString& UserSymbol, uint16_t& Month);
