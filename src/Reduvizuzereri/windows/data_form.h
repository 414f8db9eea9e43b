#pragma once
// The modal window in which the data of one schema form are entered, over a copy of the entered data; one
// controls manager per PIT type (a tab each when the form has variants). On OK with changes the assistant
// window takes the copy back.

#include "Reduvizuzereri/windows/controls_manager.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;

namespace RycoPrep {

namespace Data::InfoPanel {
class TWebBrowser;
}

class TData_form : public QDialog {
    Q_OBJECT
public:
    TData_form(QWidget* Owner, std::unique_ptr<TRycoData> RycoData);
    ~TData_form() override;

    bool IsDataModified();
    TKogoData Kogo() const { return FKogo; }
    void SetKogo(TKogoData K) { FKogo = K; }
    TPITTypes PITTypes() const { return FPITTypes; }
    void SetPITTypes(TPITTypes T);
    TPITType MainPITType() const { return FMainPITType; }
    void SetMainPITType(TPITType T);
    TPITType CurrentPITType() const { return FCurrentPITType; }
    void SetCurrentPITType(TPITType T);
    TFormDef* FormDef() const { return FFormDef; }
    void SetFormDef(TFormDef* F);
    QString SelByDataPath() const { return FSelByDataPath; }
    void SetSelByDataPath(const QString& P);
    TRycoData* RycoData() const { return FRycoData.get(); }
    std::unique_ptr<TRycoData> TakeRycoData() { return std::move(FRycoData); }
    IControlsManager* ControlsManager(TPITType T) const { return FControlsManager[size_t(T)].get(); }
    QWidget* CurrentContainer() const;

    QLabel* LabelTitle;
    QTabWidget* TabControl;
    QScrollArea* FScrollBox;
    QPushButton* bOK;
    QPushButton* bCancel;
    Data::InfoPanel::TWebBrowser* WebBrowser() const { return WebBrowser1; }

    // The assistant window's focus handler, called first.
    std::function<void(QWidget*)> OnFocusChangedOwner;

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* E) override;

private:
    void CreateTabs();
    void CreateControlsForCurrent();
    void FocusChanged(QWidget* Now);
    void RefreshInfo();
    QScrollArea* NewScrollBox(QWidget* Parent);

    TFormDef* FFormDef = nullptr;
    bool FTabsCreated = false;
    std::array<IControlsManagerPtr, PITTypeCount> FControlsManager;
    TKogoData FKogo = kd_podatnika;
    std::unique_ptr<TRycoData> FRycoData;
    QString FSelByDataPath;
    Data::InfoPanel::TWebBrowser* WebBrowser1 = nullptr;
    TPITTypes FPITTypes = 0;
    TPITType FMainPITType = PIT_NoType;
    TPITType FCurrentPITType = PIT_NoType;
    QString FJSONStringOrg;
    int FListener = 0;
    QMetaObject::Connection FFocusConnection;
    QWidget* layWebBrowser;
};

} // namespace RycoPrep
