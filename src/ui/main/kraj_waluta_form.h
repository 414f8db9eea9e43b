#pragma once
// "Waluta - kraj": a country and its currency picked from the country-currency table (or, without the
// table, from the currencies of the fetched rate tables).

#include "ui/controls/base_windows.h"

#include <QString>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class TFlatButton;
class TFlatSearchEdit;
class TGridInternal;
class TKursWalutModule;

struct TKrajWalutaFormResult {
    QString PanstwoNazwaSkrocona, PanstwoNazwaPelna, KodKraju, NazwaWaluty, KodWaluty, PodJednostka;
    void Clear() { *this = TKrajWalutaFormResult(); }
    bool IsEmpty() const;
};

class TKrajWalutaForm : public TFormInternal {
public:
    // True when a line was chosen; Result is cleared first.
    static bool ShowFormModal(QObject* AOwner, TKrajWalutaFormResult& Result);
    // Fields 0, 1, 2, 6, 7 and 8 of a table line.
    static TKrajWalutaFormResult GetRecord(const QString& Line);

    TKrajWalutaForm(QObject* AOwner, TKursWalutModule* Module);

    TGridInternal* Grid() const { return FGrid; }
    TFlatSearchEdit* SearchEdit() const { return FSearchEdit; }
    QLabel* NoDataLabel() const { return FNoDataLabel; }
    TFlatButton* CloseButton() const { return FCloseButton; }
    TFlatButton* ChooseButton() const { return FChooseButton; }
    const QStringList& Lines() const { return FLines; }
    const QStringList& ShownLines() const { return FShownLines; }
    QString ChosenLine() const { return FChosenLine; }

    void RefreshCountryList();
    void Choose();

    // The parts both rate windows share: the grid with its columns, the grey "Brak danych" over it, and the
    // footer band whose layout takes the buttons after its stretch.
    static TGridInternal* CreateGrid(QWidget* Parent, const QStringList& Columns, const QList<int>& Widths);
    static QLabel* CreateNoDataLabel(TGridInternal* Grid);
    static QWidget* CreateFooterBand(QWidget* Parent, QHBoxLayout*& Layout);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SelectionChanged();

    // A key passed to the grid that the grid leaves comes back here: it is not passed again.
    bool FPassingKey = false;
    QStringList FLines;
    QStringList FShownLines;
    QString FChosenLine;
    TFlatSearchEdit* FSearchEdit;
    TGridInternal* FGrid;
    QLabel* FNoDataLabel;
    TFlatButton* FCloseButton;
    TFlatButton* FChooseButton;
};
