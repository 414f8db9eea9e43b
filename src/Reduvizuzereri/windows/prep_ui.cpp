/*
 * Provides the wait cursor, modal boxes and error markers used by the plug-in's windows. The busy
 * calls share one nesting count and must come in pairs. A marker is stored nowhere but in the
 * control's own child list: SetErrorMark finds it there by its object name, then makes, updates or
 * deletes it, and ErrorMarkOf reads the weight back from it.
 */
#include "Reduvizuzereri/windows/prep_ui.h"
#include "base/child_of.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace RycoPrep {

namespace prep_ui_cpp {
// Depth of nested busy sections: after two begins and one end it is 1 and the wait cursor stays.
int gBusyLevel = 0;

// The marker: a child that paints the circle and lets the mouse through.
class TErrorMark : public QWidget {
public:
    explicit TErrorMark(QWidget* Parent) : QWidget(Parent) {
        setObjectName(QStringLiteral("prepErrorMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(5, 5);
    }
    TErrRec Err;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = QColor::fromRgba(Err.ColorAlpha());
        p.setPen(c);
        p.setBrush(c);
        p.drawEllipse(QRectF(0.5, 0.5, 4, 4));
    }
};

TErrorMark* markOf(const QWidget* Control) {
    // Direct children only, so that a marker on a control nested inside this one is not taken for
    // its own.
    return Control ? ChildOf<TErrorMark>(Control, QStringLiteral("prepErrorMark"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}
} // namespace prep_ui_cpp

void BeginBusyCursor() {
    if (prep_ui_cpp::gBusyLevel++ == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndBusyCursor() {
    // An end without a begin is ignored, so the count cannot go below zero.
    if (prep_ui_cpp::gBusyLevel <= 0) return;
    if (--prep_ui_cpp::gBusyLevel == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

QString ApplicationTitle() {
    const QString t = QApplication::applicationDisplayName();
    return t.isEmpty() ? QStringLiteral("Asystent danych PIT") : t;
}

int PrepMessageBox(QWidget* Owner, const QString& Caption, const QString& Text, TBoxIcon Icon,
                   const QStringList& Buttons, int DefaultButton) {
    QMessageBox box(Owner);
    box.setWindowTitle(Caption);
    box.setText(Text);
    switch (Icon) {
    case TBoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case TBoxIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case TBoxIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case TBoxIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QList<QPushButton*> made;
    for (const QString& b : Buttons)
        made << box.addButton(b, QMessageBox::ActionRole);
    if (DefaultButton >= 0 && DefaultButton < made.size()) box.setDefaultButton(made[DefaultButton]);
    box.exec();
    // When no button ended the box, clickedButton is null and indexOf gives -1.
    return int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

void ShowInfoMessage(const QString& Text) {
    PrepMessageBox(nullptr, ApplicationTitle(), Text, TBoxIcon::Information, {QStringLiteral("OK")});
}

void SetErrorMark(QWidget* Control, const TErrRec& Err, bool TextToo) {
    if (!Control) return;
    auto* mark = prep_ui_cpp::markOf(Control);
    if (Err.FErrType == et_None) {
        delete mark;
        if (TextToo) Control->setStyleSheet(QString());
        return;
    }
    if (!mark) mark = new prep_ui_cpp::TErrorMark(Control);
    mark->Err = Err;
    // For a control 100 wide the marker starts at 93 and covers 93 to 97, two pixels from the
    // right edge. The width is the one at the time of this call.
    mark->move(Control->width() - 7, 2);
    mark->show();
    mark->raise();
    mark->update();
    // This replaces the control's whole style sheet. The colour is padded to six hex digits, so
    // 0xFF becomes #0000ff.
    if (TextToo)
        Control->setStyleSheet(Err.FErrType >= et_Mid
                                   ? QStringLiteral("color: #%1;").arg(Err.Color(), 6, 16, QLatin1Char('0'))
                                   : QString());
}

void ClearErrorMark(QWidget* Control) {
    SetErrorMark(Control, TErrRec(), true);
}

TErrorType ErrorMarkOf(const QWidget* Control) {
    auto* m = prep_ui_cpp::markOf(Control);
    return m ? m->Err.FErrType : et_None;
}

} // namespace RycoPrep
