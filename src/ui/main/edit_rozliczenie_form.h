#pragma once
// "Edytuj rozliczenie": the kind and the set of forms of the window's settlement, chosen in the
// new-settlement frame; the frame creates or changes the forms itself.

#include "ui/controls/base_windows.h"

#include <QPointer>

class TCreateRozliczenieFrame;
class TFormulPreview2;
class TRozliczenie;
class TXMLFormul;

class TEditRozliczenieForm : public TFormInternal {
public:
    // True when the user confirmed and the chosen forms differ from those the settlement had.
    static bool ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie, const QString& CreateButtonCaption);

    TEditRozliczenieForm(QObject* AOwner, TRozliczenie* Rozliczenie, const QString& CreateButtonCaption);

    TCreateRozliczenieFrame* CreateRozliczenieFrame() const { return FCreateRozliczenieFrame; }
    bool Confirmed() const { return FConfirmed; }
    bool Result() const;
    // The preview of a form shown over the window, none when closed.
    TFormulPreview2* FormulPreview() const;
    void ShowFormulPreview(QWidget* Control, TXMLFormul* XMLFormul);
    void CloseFormulPreview();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    TCreateRozliczenieFrame* FCreateRozliczenieFrame = nullptr;
    bool FConfirmed = false;
    // The chosen forms as the dialog opened.
    QString FTreeValues;
    QPointer<TFormulPreview2> FFormulPreview;
};
