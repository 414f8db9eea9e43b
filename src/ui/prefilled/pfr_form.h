#pragma once
// The window that opens the tax administration's pre-filled return service in a browser, lets the user
// walk its wizard and takes the declaration out of the first page that shows it.

#include <QDialog>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// The browser the window shows: it opens an address and reports the markup of every page that finished
// loading (the inner HTML of its document element).
class TPFRBrowser : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Navigate(const QUrl& Url) = 0;
Q_SIGNALS:
    void DocumentComplete(const QString& Markup);
};

class TPFRForm : public QDialog {
    Q_OBJECT
public:
    // Browser: the window takes it over; nullptr makes the web browser.
    explicit TPFRForm(TPFRBrowser* Browser = nullptr, QWidget* Parent = nullptr);

    QString HTMLXML() const { return FHTMLXML; }
    bool Complete() const { return FComplete; }
    TPFRBrowser* WebBrowser1() const { return FBrowser; }
    QFrame* pInfo() const { return FInfo; }
    QFrame* pWait() const { return FWait; }
    QLabel* Label4() const { return FLabel4; }
    QPushButton* bDalej() const { return FDalej; }
    QPushButton* bZakoncz() const { return FZakoncz; }
    bool MarginsOn() const { return FMarginsOn; }

    // Opens the window on URL modally; true with the declaration found when the user finished with it.
    // ParentHandle: the owner window's id, 0 for none.
    static bool OpenFormAndReadXML(intptr_t ParentHandle, const QString& URL, QString& HTMLXML);

    // Test hooks: the browser the class function makes, and the answer to the question whether to finish
    // (the default asks the user).
    static void SetBrowserFactory(std::function<TPFRBrowser*()> Factory);
    static void SetAskFinish(std::function<bool(QWidget*)> Ask);

public Q_SLOTS:
    void DocumentComplete(const QString& Markup);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceControls();
    void bDalejClick();

    QString FHTMLXML;
    bool FComplete = false;
    bool FMarginsOn = false;
    TPFRBrowser* FBrowser = nullptr;
    QFrame* FInfo = nullptr;
    QFrame* FWait = nullptr;
    QLabel* FLabel4 = nullptr;
    QLabel* FWaitUrl = nullptr;
    QPushButton* FDalej = nullptr;
    QPushButton* FZakoncz = nullptr;
};

// The browser of the program: Qt WebEngine on a profile that keeps nothing on disk.
TPFRBrowser* CreatePFRWebBrowser(QWidget* Parent = nullptr);
