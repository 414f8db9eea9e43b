#pragma once
// Driving the modal windows of printing, and the PDF files written read back: shared by the print tests and
// the wizards' tests.

#include "kit/window_kit.h"
#include "ui/controls/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace print_test_helpers {

// Every new modal window goes to Handle once; the handler acts on the next turn of the loop (a nested
// loop of the window's own keeps this watcher alive).
struct TModalDriver {
    explicit TModalDriver(std::function<void(QWidget*)> Handle) : FHandle(std::move(Handle)) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            FHandled.removeAll(QPointer<QWidget>());
            for (const QPointer<QWidget>& h : FHandled)
                if (h == m) return;
            FHandled << m;
            QPointer<QWidget> guard = m;
            QTimer::singleShot(0, [this, guard] {
                if (guard) FHandle(guard);
            });
        });
        FTimer.start();
    }
    QTimer FTimer;
    QList<QPointer<QWidget>> FHandled;
    std::function<void(QWidget*)> FHandle;
};

// A message box answered with its button of that caption; any other window is closed.
inline void ClickButton(QWidget* Box, const QString& Caption) {
    if (dynamic_cast<TMessageBoxForm*>(Box))
        kit::PressOrClose(Box, Caption);
    else
        Box->close();
}

inline QString BoxText(QWidget* W) {
    auto* m = dynamic_cast<TMessageBoxForm*>(W);
    return m ? m->LabelText()->text() : QString();
}

struct TPdfRead {
    int Pages = 0;
    std::vector<QSizeF> Sizes;
    QStringList Texts;
    QString Title;
};

inline TPdfRead ReadPdf(const QString& FileName) {
    TPdfRead r;
    QPdfDocument doc;
    if (doc.load(FileName) != QPdfDocument::Error::None) return r;
    r.Pages = doc.pageCount();
    r.Title = doc.metaData(QPdfDocument::MetaDataField::Title).toString();
    for (int i = 0; i < r.Pages; ++i) {
        r.Sizes.push_back(doc.pagePointSize(i));
        r.Texts << doc.getAllText(i).text();
    }
    return r;
}

} // namespace print_test_helpers
