#pragma once
// A person's tax paid abroad on foreign business income taxed by proportional deduction: one row per
// country the engine keeps for the person's business modules, the country fixed and the tax for the scale
// and for the linear return typed. The business frame shows it modally on the row of its own country.

#include "assistant/ui/asystent_podatek_zaplacony_za_granica_kwoty_frame.h"
#include "assistant/ui/asystent_topic_family.h"

#include <memory>
#include <vector>

class QGridLayout;
class QLabel;

namespace uAsystentPodatekZaplaconyZaGranicaFrame {

using uAsystentPodatekZaplaconyZaGranicaKwotyFrame::TAsystentPodatekZaplaconyZaGranicaKwoty;
using uAsystentPodatekZaplaconyZaGranicaKwotyFrame::TAsystentPodatekZaplaconyZaGranicaKwotyFrame;

class TAsystentPodatekZaplaconyZaGranicaItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IPodatekZaplaconyZaGranica> {
public:
    TAsystentPodatekZaplaconyZaGranicaItem(TAsystentBaseClass* AOwner,
                                           IPodatekZaplaconyZaGranica* APodatekZaplaconyZaGranica);
    ~TAsystentPodatekZaplaconyZaGranicaItem() override;

    TAsystentFrameClass GetFrameClass() override;
    // Owned by no collection (shown modally): the fixed caption of the node's person.
    QString Caption() override;
    void AssignIntf(IAsyNode* AAsyNode) override;
    void RemoveIntf() override;
    // Without a frame the rows are taken again from the engine first.
    void UpdateControls() override;
    // The rows and their wrappers made again from the engine's rows of the node.
    void ReloadKwoty();

    IPodatekZaplaconyZaGranica* PodatekZaplaconyZaGranica() const { return Topic(); }
    const std::vector<std::unique_ptr<TAsystentPodatekZaplaconyZaGranicaKwoty>>&
    PodatekZaplaconyZaGranicaItems() const {
        return FPodatekZaplaconyZaGranicaItems;
    }

    // The country whose row takes the focus in the modal view, and whether its linear tax does.
    QString FocusedKraj;
    bool FocusedLiniowka = false;

private:
    void FreeKwoty();

    std::vector<std::unique_ptr<TAsystentPodatekZaplaconyZaGranicaKwoty>> FPodatekZaplaconyZaGranicaItems;
};

class TAsystentPodatekZaplaconyZaGranicaCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<
          TAsystentPodatekZaplaconyZaGranicaItem, IPodatekZaplaconyZaGranica, IPodatekZaplaconyZaGranicaCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override;
    TAsystentCollectionType CollectionType() override { return actZaliczki; }
    // The rows come from the business modules: the topic is reached through them and the tree.
    bool ShowInMenu() override { return false; }
    QString GUID() override;
};

class TAsystentPodatekZaplaconyZaGranicaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentPodatekZaplaconyZaGranicaFrame(QWidget* AOwner);
    ~TAsystentPodatekZaplaconyZaGranicaFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    // Accept() of the base accepts through its button, which reaches the overload below.
    using TAsystentTopicFrame::Accept;
    void Accept(QObject* Sender) override;
    void SetFocusFirstControl() override;
    void SetAcceptCancelContentVisible(bool Value) override;

    void CreateKwotyFrames();
    void UpdateFrameHeight();
    QSize sizeHint() const override;

    const std::vector<TAsystentPodatekZaplaconyZaGranicaKwotyFrame*>&
    AsystentPodatekZaplaconyZaGranicaKwotyFrameList() const {
        return FAsystentPodatekZaplaconyZaGranicaKwotyFrameList;
    }
    QWidget* LayoutContent() const { return FLayoutContent; }
    QWidget* GridPanelLayout1() const { return FGridPanelLayout1; }
    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    uAsystentControls::TSpeedButton* HelpButton() const { return FHelpButton; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::vector<TAsystentPodatekZaplaconyZaGranicaKwotyFrame*>
        FAsystentPodatekZaplaconyZaGranicaKwotyFrameList;
    bool FFirstCreate = true;
    QWidget* FLayoutContent;
    QWidget* FGridPanelLayout1;
    QGridLayout* FGrid;
    QLabel* FLabel1;
    QLabel* FLabel2;
    uAsystentControls::TSpeedButton* FHelpButton;
    // The height follows the accept bar and the labels' wrapping once per turn.
    uTimerInternal::TTimer* FHeightTimer;
};

void RegisterPodatekZaplaconyZaGranicaTopic();

} // namespace uAsystentPodatekZaplaconyZaGranicaFrame
