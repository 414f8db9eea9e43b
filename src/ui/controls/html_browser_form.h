#pragma once
// The window of the e-form library's HTML browser: the page, a check box per switch of the options,
// and printing; every switch asks the caller's event for the page again.

#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include "platform/eformzublib/html_browser_intf.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;

class THTMLBrowserForm : public TFormInternal {
public:
    THTMLBrowserForm(QWidget* Owner, const QString& HTML, const QString& Caption, const QString& Options,
                     IHTMLBrowserEvent* Event);
    ~THTMLBrowserForm() override;
    // The library's window function: shows the page modally over the window of Handle.
    static void ShowForLibrary(intptr_t Handle, const char16_t* HTML, const char16_t* Caption,
                               const char16_t* Options, IHTMLBrowserEvent* Event);
    static THTMLBrowserForm* Current();
    // Stands in for the print dialog (tests): false cancels.
    static std::function<bool(QPrinter&)>& PrintDialogHook();

    // The switches as name=value lines with 0 or 1.
    QString States() const;
    void SwitchChanged();
    // Asks for the printer, then prints the page on a worker; true when printing started.
    bool Drukuj();
    // Until the worker has finished (tests).
    bool WaitPrinted(int Ms);
    QString HTML() const { return FHTML; }
    TProgramWebBrowser* WebBrowser() const { return FWebBrowser; }
    const std::vector<QCheckBox*>& CheckBoxes() const { return FCheckBoxes; }
    QPushButton* PrintButton() const { return FPrint; }
    QLabel* PrintingLabel() const { return FPrinting; }

private:
    struct TSwitch {
        QString Name, Caption;
    };
    void SetHTML(const QString& Html);
    QString FHTML;
    IHTMLBrowserEvent* FEvent;
    TProgramWebBrowser* FWebBrowser;
    QPushButton* FPrint = nullptr;
    QPushButton* FZamknij;
    QLabel* FPrinting;
    std::vector<QCheckBox*> FCheckBoxes;
    std::vector<TSwitch> FSwitches;
    class QThread* FWorker = nullptr;
};
