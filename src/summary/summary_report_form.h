#pragma once
// The summary report of one settlement kind as a list of records: the title, the report's messages and,
// per form, a header band with the form's amounts and texts. A click on an amount copies it; a link opens
// the legal basis of its reference.

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"

#include <QString>
#include <QWidget>

#include <vector>

class TFlatButton;
class TPodsumowanieRaportForm;
class QScrollArea;
class QVBoxLayout;
namespace pugi {
class xml_node;
}
namespace uComponents {
class TLabel;
}
namespace uTimerInternal {
class TTimer;
}

// A line, a band or a ring drawn in the accent colour (the colour manager keeps it following it).
class TPodsumowanieAccentShape : public QWidget, public IAccentColored {
public:
    enum TKind { akBottomLine, akBand, akEllipse };
    TPodsumowanieAccentShape(QWidget* Parent, TKind Kind);
    ~TPodsumowanieAccentShape() override;
    TKind Kind() const { return FKind; }
    uiplatform::TAlphaColor Color() const { return FColor; }
    void SetAColor(uiplatform::TAlphaColor Value) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TKind FKind;
    uiplatform::TAlphaColor FColor;
};

// One record of the report.
class TRecordLabel : public QWidget {
public:
    TRecordLabel(TPodsumowanieRaportForm* PodsumowanieRaportForm, const pugi::xml_node& XMLNode);
    ~TRecordLabel() override;
    const QString& NodeName() const { return FNodeName; }
    TPodsumowanieAccentShape* BottomLine() const { return FBottomLine; }
    // The title, message, text or description; the amount of a currency record.
    uComponents::TLabel* TextLabel() const { return FTextLabel; }
    uComponents::TLabel* CurrencyLabel() const { return FCurrencyLabel; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    uComponents::TLabel* NewLabel(QWidget* Parent, bool WordWrap);
    void AdjustHeight();

    TPodsumowanieRaportForm* FPodsumowanieRaportForm;
    QString FNodeName;
    TPodsumowanieAccentShape* FBottomLine = nullptr;
    uComponents::TLabel* FTextLabel = nullptr;
    uComponents::TLabel* FCurrencyLabel = nullptr;
};

class TPodsumowanieRaportForm : public TFormInternal {
public:
    // Nothing for a blank report; otherwise shows the window modally and frees it.
    static void ShowRaport(QObject* AOwner, const QString& RaportXML);

    TPodsumowanieRaportForm(QObject* AOwner, const QString& RaportXML);
    ~TPodsumowanieRaportForm() override;

    const std::vector<TRecordLabel*>& RecordLabelList() const { return FRecordLabelList; }
    QScrollArea* RaportLabelContainer() const { return FRaportLabelContainer; }
    TFlatButton* CloseButton() const { return FCloseButton; }
    uTimerInternal::TTimer* RealginTimer() const { return FRealginTimer; }

    // The amount text as it goes to the clipboard: no minus, no "zł", trimmed.
    static QString CopyText(const QString& CurrencyText);
    void CopyCurrency(const QString& CurrencyText);
    void OpenPodstawaPrawna(QObject* Owner, const QString& Reference);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class TRecordLabel;
    void BuildRecords();
    void AddRecord(const pugi::xml_node& Node);
    void RealginStep();

    QString FRaportXML;
    std::vector<TRecordLabel*> FRecordLabelList;
    uTimerInternal::TTimer* FRealginTimer;
    QScrollArea* FRaportLabelContainer;
    QVBoxLayout* FRecordsLayout;
    TFlatButton* FCloseButton;
};
