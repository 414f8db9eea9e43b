#pragma once
// Typing and ticking as a person does; Polish letters included (QTest's own typing knows ASCII only).
#include <QAbstractItemView>
#include <QTest>

inline void TypeText(QWidget* W, const QString& Text) {
    for (const QChar c : Text) {
        if (c.unicode() < 128) {
            QTest::keyClick(W, char(c.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, W, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, W, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Ticks the first item of a checkable tree with the Space key, as a person does after selecting it.
inline void TickFirstItem(QAbstractItemView* View) {
    View->setFocus();
    View->setCurrentIndex(View->model()->index(0, 0));
    QTest::keyClick(View, Qt::Key_Space);
}
