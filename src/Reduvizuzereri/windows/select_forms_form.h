#pragma once
// The choice of output forms: per person the returns that can be made from the entered data, ticked to be
// created, optionally converted from PIT-28 or PIT-36L to PIT-36, then made and handed to the program.

#include "Reduvizuzereri/transfer_forms.h"
#include "Reduvizuzereri/transfer_tree.h"
#include "platform/rycoprep_intf.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;
class QTreeView;

namespace pugi {
class xml_document;
}

namespace RycoPrep {

enum TTransferSelectFormsMode { tm_SelectAllFormuls, tm_KonversionPIT, tm_NoRemovePodzialKwot, tm_AutoClose };
using TTransferSelectFormsModes = unsigned;
constexpr TTransferSelectFormsModes ModeSet(TTransferSelectFormsMode m) {
    return 1u << unsigned(m);
}

using TUpdateTransferEvent = std::function<void(TKogoData kogo, const TConversion& Conversion,
                                                ITransferForms& Transfer, QString& ErrorsText)>;

// The small information window, one for the whole plug-in.
class TInfo_form : public QDialog {
    Q_OBJECT
public:
    explicit TInfo_form(QWidget* Parent = nullptr);
    QString ResName() const { return FResName; }
    // Loads the page of that name from the plug-in's resources ("about:blank" when there is none).
    void SetResName(const QString& Name);
    QTextBrowser* Browser() const { return FBrowser; }
    static TInfo_form* Instance();

private:
    QString FResName;
    QTextBrowser* FBrowser;
};

class TTransferSelectForms_form : public QDialog {
    Q_OBJECT
public:
    explicit TTransferSelectForms_form(QWidget* Parent = nullptr);
    ~TTransferSelectForms_form() override;

    quint16 Year() const { return FYear; }
    void SetYear(quint16 Year);
    TTransferSelectFormsModes Mode() const { return FMode; }
    void SetMode(TTransferSelectFormsModes Mode) { FMode = Mode; }
    void SetEvents(IRycoPrepEvents* Events) { FEvents = Events; }
    IRycoPrepEvents* Events() const { return FEvents; }
    void SetOnUpdateTransfer(TUpdateTransferEvent E) { FOnUpdateTransfer = std::move(E); }
    // The imported settlement's other forms, as XML text (empty: none).
    void SetXMLDocWithOtherFormuls(const QString& Text);

    void UpdateTransfer();
    // Hands the generated documents over; false when the hand-over stopped.
    bool CreateRozliczenia();
    void ShowInfo();
    // "Twórz rozliczenie".
    void CreateClick();

    // Fallback without the program's events: where the documents go and which program is started.
    static void SetFallbackProgram(const QString& Program);
    static void SetFallbackWait(int Milliseconds);

    const std::vector<std::unique_ptr<pugi::xml_document>>& XMLDocuments() const { return FXMLDocuments; }
    TTreeView* TreeModel(int Person) const { return FTreeViews[size_t(Person)]; }
    QTreeView* TreeView_pod;
    QTreeView* TreeView_mal;
    QCheckBox* cPodatnika;
    QCheckBox* cMalzonka;
    QCheckBox* cRyczToSkala_pod;
    QCheckBox* cRyczToSkala_mal;
    QCheckBox* cLinToSkala_pod;
    QCheckBox* cLinToSkala_mal;
    QPushButton* bCreate;
    QPushButton* bClose;
    QPushButton* bInfoRycz_pod;
    QPushButton* bInfoRycz_mal;
    QPushButton* bInfoLin_pod;
    QPushButton* bInfoLin_mal;
    // The documents of the last fallback hand-over still waiting for a program (tests read it).
    int PendingHandOvers() const { return int(FPending.size()); }
    // Each showing centres the window over the window it was asked from.
    void setVisible(bool Visible) override;

Q_SIGNALS:
    void HandOverFinished();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TConversion conversionOf(int Person) const;
    void updateEnabled();
    void conversionChanged(int Person, QCheckBox* Box);
    void setTransferForms(int Person, const ITransferForms& Forms);
    void treeChanged(int Person);
    void snapshot(int Person);
    bool handOverByMessage(const QString& Text);
    void pollReceiver();
    void sendPending();

    std::array<ITransferForms, 2> FTransferForms;
    std::array<TTreeView*, 2> FTreeViews{};
    quint16 FYear = 0;
    TUpdateTransferEvent FOnUpdateTransfer;
    IRycoPrepEvents* FEvents = nullptr;
    QString FXMLDocWithOtherFormulsText;
    std::unique_ptr<pugi::xml_document> FXMLDocWithOtherFormuls;
    std::vector<std::unique_ptr<pugi::xml_document>> FXMLDocuments;
    TTransferSelectFormsModes FMode = 0;
    bool FTransferChangeLock = false;
    std::array<std::vector<bool>, 2> FTopChecked;
    QStringList FPending;
    QTimer* FWaitTimer = nullptr;
    qint64 FWaitStarted = 0;
};

} // namespace RycoPrep
