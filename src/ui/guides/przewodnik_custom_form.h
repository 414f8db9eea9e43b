#pragma once
// The guide window: pages created one at a time as the user moves forward, sliding in, each page
// deciding whether it is valid, which page follows and what the forward button says.

#include "ui/controls/base_windows.h"
#include "ui/guides/przewodnik_data_module.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QVariantAnimation;
class TPrzewodnikCustomForm;
class TPrzewodnikCustomFrame;

// The class reference of a page: its class name and how to make one.
struct TPrzewodnikFrameClassRec {
    QString ClassName;
    std::function<TPrzewodnikCustomFrame*(QWidget* Owner)> Create;
};
using TPrzewodnikFrameClass = const TPrzewodnikFrameClassRec*;

class TPrzewodnikCustomFrame : public QFrame {
public:
    explicit TPrzewodnikCustomFrame(QWidget* Owner);
    virtual TPrzewodnikFrameClass ClassRef() const = 0;
    virtual void SetKogoPrzewodnik(TKogoPrzewodnik Value);
    virtual void Init() {}
    virtual bool ValidateOK() { return true; }
    virtual TPrzewodnikFrameClass GetNextPrzewodnikClass() { return nullptr; }
    virtual bool GetNextBtnParams(std::function<void()>& Method, QString& Caption, int& ImgIndex) {
        return false;
    }
    void ShowWarning(const QString& Text);
    TKogoPrzewodnik KogoPrzewodnik() const { return FKogoPrzewodnik; }
    TPrzewodnikCustomForm* PrzewodnikForm() const { return FPrzewodnikForm; }
    void SetPrzewodnikForm(TPrzewodnikCustomForm* Value) { FPrzewodnikForm = Value; }
    std::function<void(TPrzewodnikCustomFrame*)> OnChange;
    void Changed() {
        if (OnChange) OnChange(this);
    }
    // The warning shown last (tests); ShowWarning shows a message box unless set.
    static std::function<void(const QString&)>& WarningSink();

protected:
    TPrzewodnikCustomForm* FPrzewodnikForm = nullptr;
    TKogoPrzewodnik FKogoPrzewodnik = pr_podatnika;
};

class TPrzewodnikCustomForm : public TFormInternal {
public:
    enum TDirection { LToR, RToL };
    explicit TPrzewodnikCustomForm(QObject* AOwner);
    ~TPrzewodnikCustomForm() override;

    TPrzewodnikCustomFrame* CreateNextFrame(TPrzewodnikFrameClass frameClass);
    TPrzewodnikCustomFrame* FindFrameByClass(TPrzewodnikFrameClass APrzewodnikFrameClass) const;
    void ShowFrame(TPrzewodnikCustomFrame* Frame);
    TKogoPrzewodnik KogoPrzewodnik() const { return FKogoPrzewodnik; }
    void SetKogoPrzewodnik(TKogoPrzewodnik Value);
    void MainNextBtnMethod();
    void MainNextBtnMethod_OK();
    void Dalej();
    void Wstecz();
    void RefreshButtons(TPrzewodnikCustomFrame* Frame);

    TPrzewodnikCustomFrame* CurrentFrame() const { return FCurrentFrame; }
    const std::vector<TPrzewodnikCustomFrame*>& FrameQueue() const { return FFrameQueue; }
    bool Animating() const;
    QLabel* l_TITLE() const { return Fl_TITLE; }
    QWidget* Image1() const { return FImage1; }
    QPushButton* bPrev() const { return FbPrev; }
    QPushButton* bCancel() const { return FbCancel; }
    QPushButton* bNext() const { return FbNext; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // Inflects the window's own labels.
    void InflectLabels(QWidget* Root, TKogoPrzewodnik Kogo);

private:
    void Step(double X);
    void Finished();
    QLabel* Fl_TITLE;
    QWidget* FImage1;
    QWidget* FpBottom;
    QPushButton* FbPrev;
    QPushButton* FbCancel;
    QPushButton* FbNext;
    QVariantAnimation* FFrameAnim;
    std::vector<TPrzewodnikCustomFrame*> FFrameQueue;
    TPrzewodnikCustomFrame* FCurrentFrame = nullptr;
    TPrzewodnikCustomFrame* FNextFrame = nullptr;
    TDirection FDirection = LToR;
    std::function<void()> FNextBtnMethod;
    TKogoPrzewodnik FKogoPrzewodnik = pr_podatnika;
    friend void InflectWidgetLabels(QWidget*, TKogoPrzewodnik, QWidget*);
};

// Every label of Root (not inside another page) gets its placeholders inflected.
void InflectWidgetLabels(QWidget* Root, TKogoPrzewodnik Kogo, QWidget* StopAt = nullptr);
