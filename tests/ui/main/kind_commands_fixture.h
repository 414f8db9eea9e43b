#pragma once
// Main windows for the kind and person commands and the settlement edit window: the kind converter
// registered, settlements opened with a PIT-37 per person, the edit window driven with clicks.

#include "dialog_test_helpers.h"
#include "main_form_fixture.h"
#include "ui/formview/messages_panel.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/create_rozliczenie_frame.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/edit_rozliczenie_form.h"
#include "ui/main/formul_property_form.h"

#include "calc/framework/settlement_structure.h"
#include "kit/window_kit.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>

using kit::OnNextModal;
using uMainForm::TMainForm;

namespace kind_commands_fixture {

using kit::Click;
inline void Tick(QCheckBox* C) {
    QTest::mouseClick(C, Qt::LeftButton, {}, QPoint(6, C->height() / 2));
}

inline TOsobaListBoxItemLayout* EntryRow(TRozliczenieTree* Tree, const QString& TypePrefix,
                                         TKogoDanePIT Kogo) {
    for (TRozliczenieTreeItem* t : Tree ? Tree->EntryItems() : std::vector<TRozliczenieTreeItem*>())
        if (t->XMLFormul()->FType.startsWith(TypePrefix))
            for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                if (r->Kogo() == Kogo) return r;
    return nullptr;
}

// In the edit window: the kind's tab, a PIT-37 for every person of the kind, created.
inline void CreateWithPIT37(TEditRozliczenieForm* D, int Kind) {
    TCreateRozliczenieFrame* f = D->CreateRozliczenieFrame();
    QTest::mouseClick(f->KindTab(Kind)->Background(), Qt::LeftButton);
    ASSERT_EQ(f->RodzajRozliczenia(), Kind);
    Tick(EntryRow(f->NewFormulTreePodatnik(), QStringLiteral("P37_"), kogo_podatnika)->CheckBox());
    if (Kind == 4)
        Tick(EntryRow(f->NewFormulTreeMalzonek(), QStringLiteral("P37_"), kogo_malzonka)->CheckBox());
    Click(f->CreateRozliczenieButton());
}

// The text of the next platform message box, which is then confirmed.
inline void ReadSystemBox(QString& Text) {
    OnNextModal([&Text](QWidget* W) {
        auto* box = qobject_cast<QMessageBox*>(W);
        Text = box ? box->windowTitle() + QStringLiteral("|") + box->text() : QStringLiteral("?");
        if (box)
            box->accept();
        else
            W->close();
    });
}

inline int Count38(TRozliczenie* R, TKogoDanePIT Kogo) {
    return R->FormulByClassCount<uRozliczenie::TPIT38>(int(Kogo));
}

// The person's PIT-36/PIT-37.
inline TPITFormul* Zwrot(TRozliczenie* R, TKogoDanePIT Kogo) {
    for (TPITFormul* f : R->FormulListByClass<uRozliczenie::TPIT37>())
        if (f->Kogo() == Kogo) return f;
    return nullptr;
}

} // namespace kind_commands_fixture
using namespace kind_commands_fixture;

struct KindCommands : MainFormTest {
    static void SetUpTestSuite() {
        MainFormTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    TMainForm* Start() {
        StartCore();
        return NewWindow();
    }
    static TRozliczenie* Settlement(TMainForm* W) { return W->RozliczenieCore()->Rozliczenie(); }
    // A shown settlement of the kind with a PIT-37 per person and, for spouses, a PIT-38 of the spouse.
    static void Open(TMainForm* W, TDataTransfer_RodzajRozliczenia Kind) {
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, Kind));
        TRozliczenie* r = core->Rozliczenie();
        const auto add = [r](TRyco_2022 Form, TKogoDanePIT Kogo) {
            r->FormulCollections()
                .GetCollectionBySymbol(cFormulSymbols()[size_t(Form)].Symbol)
                ->AddExternal(Kogo);
        };
        add(PIT37, kogo_podatnika);
        if (Kind == rrMalzonkowOsobno) {
            add(PIT37, kogo_malzonka);
            add(PIT38, kogo_malzonka);
        }
        ASSERT_TRUE(W->SetRozliczenieVisible(true));
    }
    uComponents::TSpeedButton* KindsPopupButton(TMainForm* W, const char* Name) {
        return W->findChild<uComponents::TSpeedButton*>(QLatin1String(Name));
    }
    void OpenMarriageQuestions(TMainForm* W) {
        Click(W->CornerButton(2));
        Click(KindsPopupButton(W, "SpeedButton333"));
        ASSERT_SOON(W->NewRozliczenieSettingPopup()->isVisible());
    }
};
