// The window's browser on Qt WebEngine; the only unit that includes its headers.
#include "ui/prefilled/pfr_form.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace pfr_web_browser_cpp {

class TPFRWebBrowser : public TPFRBrowser {
public:
    explicit TPFRWebBrowser(QWidget* Parent) : TPFRBrowser(Parent) {
        setObjectName(QStringLiteral("WebBrowser1"));
        // A profile without a storage name is off the record: logins, cookies and cache stay in memory.
        FProfile = new QWebEngineProfile(this);
        FView = new QWebEngineView(this);
        auto* page = new QWebEnginePage(FProfile, FView);
        FView->setPage(page);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FView);
        connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool) {
            page->runJavaScript(
                QStringLiteral("document.documentElement ? document.documentElement.innerHTML : ''"),
                [this](const QVariant& v) { Q_EMIT DocumentComplete(v.toString()); });
        });
    }
    ~TPFRWebBrowser() override {
        // The page goes before its profile.
        delete FView;
        FView = nullptr;
    }
    void Navigate(const QUrl& Url) override { FView->setUrl(Url); }
    QWebEngineProfile* Profile() const { return FProfile; }

private:
    QWebEngineProfile* FProfile = nullptr;
    QWebEngineView* FView = nullptr;
};

} // namespace pfr_web_browser_cpp

TPFRBrowser* CreatePFRWebBrowser(QWidget* Parent) {
    return new pfr_web_browser_cpp::TPFRWebBrowser(Parent);
}
