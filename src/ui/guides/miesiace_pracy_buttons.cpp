/*
 * Builds the grid of month toggles for one employment: a row for months worked and a row for
 * months with commuting, each led by a √ button that sets or clears the row. A click changes the
 * buttons first, then Refresh copies their state into two bool arrays and redraws them, and then
 * Changed calls OnChange. That order matters because a listener reads the arrays through
 * GetMiesiace, not the buttons.
 */
#include "ui/guides/miesiace_pracy_buttons.h"

#include "ui/guides/przewodnik_data_module.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TMiesiacePracyButtons::TMiesiacePracyButtons(QWidget* Parent) : QFrame(Parent) {
    const TPrzewodnikDataModule& dm = TPrzewodnikDataModule::Instance();
    auto* g = new QGridLayout(this);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(1);
    g->setVerticalSpacing(1);
    FCaption = new QLabel(QStringLiteral("stosunek pracy 1 - miesiące:"), this);
    FDelete = new QToolButton(this);
    FDelete->setIcon(QIcon(QPixmap::fromImage(dm.Picture(3))));
    FDelete->setToolTip(QStringLiteral("Usuń"));
    g->addWidget(FCaption, 0, 0, 1, 12);
    g->addWidget(FDelete, 0, 13);
    g->addWidget(new QLabel(QStringLiteral("miesiące pracy:"), this), 1, 0, 1, 13);
    FMiesAll = new QToolButton(this);
    FMiesAll->setText(QStringLiteral("√"));
    g->addWidget(FMiesAll, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("z dojazdem z innej miejscowości:"), this), 3, 0, 1, 13);
    FDojazdAll = new QToolButton(this);
    FDojazdAll->setText(QStringLiteral("√"));
    g->addWidget(FDojazdAll, 4, 0);
    for (int m = 1; m <= 12; ++m) {
        auto* a = new QToolButton(this);
        a->setCheckable(true);
        a->setFixedSize(30, 22);
        auto* b = new QToolButton(this);
        b->setFixedSize(30, 22);
        FMies[size_t(m - 1)] = a;
        FDojazdB[size_t(m - 1)] = b;
        g->addWidget(a, 2, m);
        g->addWidget(b, 4, m);
        QObject::connect(a, &QToolButton::clicked, this, [this] {
            Refresh();
            Changed();
        });
        // The commuting button of a month not worked isn't checkable, so the click leaves it
        // unchecked. The handler checks the month, lets Refresh make the button checkable and then
        // checks it; the second Refresh records the result.
        QObject::connect(b, &QToolButton::clicked, this, [this, m, b] {
            if (!FMies[size_t(m - 1)]->isChecked()) {
                FMies[size_t(m - 1)]->setChecked(true);
                Refresh();
                b->setChecked(true);
            }
            Refresh();
            Changed();
        });
    }
    auto* marker = new QLabel(this);
    marker->setPixmap(QPixmap::fromImage(dm.Picture(6)));
    g->addWidget(marker, 5, 0);
    g->addWidget(new QLabel(QStringLiteral("(nie było dodatku za rozłąkę)"), this), 5, 1, 1, 12);
    // Fewer than six months pressed sets the whole year, six or more clears it: 5 pressed become
    // 12, 6 become 0.
    QObject::connect(FMiesAll, &QToolButton::clicked, this, [this] {
        int pressed = 0;
        for (QToolButton* b : FMies)
            pressed += b->isChecked();
        for (QToolButton* b : FMies)
            b->setChecked(pressed < 6);
        Refresh();
        Changed();
    });
    QObject::connect(FDojazdAll, &QToolButton::clicked, this, [this] {
        int worked = 0, pressed = 0;
        for (int i = 0; i < 12; ++i)
            if (FMies[size_t(i)]->isChecked()) ++worked, pressed += FDojazdB[size_t(i)]->isChecked();
        // With 12 months worked, 5 commuting months give 5 < 6 and the rest are set too, while 6
        // are cleared. Months not worked stay out of both counts.
        const bool press = pressed < worked / 2;
        for (int i = 0; i < 12; ++i)
            if (FMies[size_t(i)]->isChecked()) FDojazdB[size_t(i)]->setChecked(press);
        Refresh();
        Changed();
    });
    QObject::connect(FDelete, &QToolButton::clicked, this, [this] {
        // The handler may give this row up, so nothing touches the row after the call.
        if (OnDelete) OnDelete(this);
    });
    Refresh();
}

// The buttons hold the state and the arrays are a copy of it, so this must run after a button
// changes and before GetMiesiace is read.
void TMiesiacePracyButtons::Refresh() {
    const QIcon tick(QPixmap::fromImage(TPrzewodnikDataModule::Instance().Picture(2)));
    for (int i = 0; i < 12; ++i) {
        QToolButton* a = FMies[size_t(i)];
        QToolButton* b = FDojazdB[size_t(i)];
        const QString number = QString::number(i + 1) + u'.';
        FMiesiace[size_t(i)] = a->isChecked();
        a->setIcon(a->isChecked() ? tick : QIcon());
        a->setText(a->isChecked() ? QString() : number);
        if (!a->isChecked()) {
            // setChecked does nothing on a button that isn't checkable, so the check comes off
            // first.
            b->setChecked(false);
            b->setCheckable(false);
            b->setText(QString());
            b->setIcon(QIcon());
            FDojazd[size_t(i)] = false;
        } else {
            b->setCheckable(true);
            b->setIcon(b->isChecked() ? tick : QIcon());
            b->setText(b->isChecked() ? QString() : number);
            FDojazd[size_t(i)] = b->isChecked();
        }
    }
}

void TMiesiacePracyButtons::Changed() {
    if (OnChange) OnChange(this);
}

TMiesiac TMiesiacePracyButtons::GetMiesiace(int mies) const {
    // A month outside 1 to 12 gives both flags false.
    if (mies < 1 || mies > 12) return {};
    const bool jest = FMiesiace[size_t(mies - 1)];
    return {jest, jest && FDojazd[size_t(mies - 1)]};
}
