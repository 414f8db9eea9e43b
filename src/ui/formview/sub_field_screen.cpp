// The sub-field screen of a box: its stored screen read into a panel under the box, the screen's
// placeholders replaced by field controls of the sub-fields, and the jump into them.

#include "ui/formview/formul_control.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils.h"
#include "calc/framework/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "settlement/formul.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/fmx_screen_name.h"
#include "ui/controls/fmx_screens.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace sub_field_screen {

constexpr TAlphaColor cDesignLineColor = 0xFF7FFF00; // claChartreuse

const char* const cHelpHTML2GUID = "{830E5031-788D-4850-A600-FBC9C6704854}";
const char* const cHelpHTML1GUID = "{6774AD59-4B77-4DD1-8947-6792BE472D27}";

// A click (press and release over the label) runs the action.
class TLabelClick : public QObject {
public:
    TLabelClick(QWidget* Label, std::function<void()> Action) : QObject(Label), FAction(std::move(Action)) {
        Label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(Event);
            auto* w = static_cast<QWidget*>(Watched);
            if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint())) {
                // The label may go with what the action opens.
                const std::function<void()> action = FAction;
                action();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

// The stored place and size of a screen control (fractions kept), else its widget's.
QRectF BoundsOf(const QWidget* W) {
    const TFMXControlData* d = FMXControlData(W);
    return d ? d->Bounds : QRectF(W->geometry());
}

void SetBounds(QWidget* W, const QRectF& R) {
    if (auto* l = dynamic_cast<TFMXEditorLabel*>(W))
        l->SetBoundsF(R);
    else
        W->setGeometry(R.toRect());
}

QPointF MeasuredText(const uComponents::TLabel* L) {
    const QFont f = L->font();
    return CalculateTextSize(&f, L->Text());
}

QString Unbraced(QString Text, bool Closing) {
    Text.remove(u'{');
    if (Closing) Text.remove(u'}');
    return Text;
}

bool IsDesignLine(const QWidget* W) {
    auto* line = dynamic_cast<const FMXObjects::TLine*>(W);
    return line && (line->Stroke()->Color() == cDesignLineColor || line->StrokeDash() == Qt::DashLine);
}

// The widget moved to another parent keeps its place and its own visibility.
void MoveTo(QWidget* W, QWidget* Parent) {
    const bool hidden = W->isHidden();
    const QRect g = W->geometry();
    W->setParent(Parent);
    W->setGeometry(g);
    W->setVisible(!hidden);
}

QString ScreenName(const TFormulControl* C) {
    TPITFormul* form = C->PITFormul();
    return form ? FMXScreenResourceName(form->FormulName().Symbol, C->AnalyticClassName()) : QString();
}

} // namespace sub_field_screen

TSubFieldPanel* TFormulControl::SubFieldPanel() const {
    return FSubFieldPanel.data();
}

bool TFormulControl::HasSubFieldPanel() const {
    return !FSubFieldPanel.isNull();
}

TFormulControl::TSubFieldScreenSource& TFormulControl::SubFieldScreenSource() {
    static TSubFieldScreenSource source;
    return source;
}

QString TFormulControl::LoadSubFieldScreen() const {
    const QString name = sub_field_screen::ScreenName(this);
    if (name.isEmpty()) return {};
    if (const TSubFieldScreenSource& source = SubFieldScreenSource())
        if (QString text; source(name, text)) return text;
    TRozliczenieCore* core = RozliczenieCore();
    ICalcModuleNG* module = core ? core->ActiveCalcModule() : nullptr;
    const TResourceModule* res = module ? module->GetResourceHandle() : nullptr;
    if (!module || !ResourceExists(name, res)) return {};
    return LoadResourceTextByCodec(name, "windows-1250", res);
}

void TFormulControl::CreateSubFieldForm() {
    if (!IsFormulField()) return;
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    const bool visible = item && form && form->SubFieldsIsVisible(item->GetAnalytic());
    if (FSubFieldPanel) FSubFieldPanel->SetShowSubField(visible);
    if (FSubField || FSubFieldPanel || !item || item->SubfieldCount() <= 0 || !FControlInterface) return;
    QString screen;
    try {
        screen = LoadSubFieldScreen();
    } catch (...) {
        screen.clear();
    }
    if (screen.isEmpty()) return;
    auto* panel = new TSubFieldPanel(this);
    FSubFieldPanel = panel;
    try {
        BuildSubFieldPanel(panel, screen, visible);
    } catch (const std::exception& e) {
        // A damaged screen gives no panel: the box goes on as one without sub-fields.
        const QString why = dynamic_cast<const ERycoError*>(&e) ? static_cast<const ERycoError&>(e).Message()
                                                                : QString::fromLocal8Bit(e.what());
        qWarning().noquote() << "Nie odczytano podpól poz." << GetUserSymbol()
                             << "(" + sub_field_screen::ScreenName(this) + "):" << why;
        FSubFieldPanel = nullptr;
        delete panel;
    }
}

void TFormulControl::BuildSubFieldPanel(TSubFieldPanel* Panel, const QString& Screen, bool Visible) {
    using namespace sub_field_screen;
    TPITFormul* form = PITFormul();
    // 1. The screen read into a scheme, which lives until the end of the build.
    std::unique_ptr<TFMXEditorScheme> scheme(new TFMXEditorScheme(Panel));
    scheme->setVisible(false);
    ReadComponentFromText(scheme.get(), Screen);
    scheme->CreateControls();
    // 2. The panel's size is the screen's and the tip's.
    const QSizeF size = scheme->Size();
    const float calloutLength = Panel->Callout()->CalloutLength();
    Panel->Callout()->SetSize(size.width(), size.height() + calloutLength);
    Panel->resize(QSizeF(size.width(), size.height() + calloutLength).toSize());
    Panel->setObjectName(QStringLiteral("A") +
                         FMXScreenDigest(form->FormulName().Symbol, AnalyticClassName()));
    Panel->UpdateSymbols(scheme.get());
    Panel->SetShowSubField(Visible);
    // 3. The panel's own page, of the box's form.
    auto* page = new TStronaFormularza(nullptr, FMainForm);
    page->SetSubFieldOwner(this);
    page->FPITFormul = form;
    page->FNRStrony = FCIFRecord->PageNR;
    page->SetFormularz(FStronaFormularza ? FStronaFormularza->Formularz() : nullptr);
    page->SetCIFWidth(int(std::lround(size.width())));
    page->setParent(Panel);
    page->setGeometry(0, int(std::lround(calloutLength)), Panel->width(), int(std::lround(size.height())));
    page->show();
    Panel->SetStronaFormularza(page);
    // 4. The screen's controls onto the page, last to first; the design guides stay behind.
    const QObjectList children = scheme->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w) continue;
        if (IsDesignLine(w))
            delete w;
        else
            MoveTo(w, page);
    }
    // 5.
    ArrangeLabels(page);
    // 6. The tool buttons become the form view's icon buttons.
    const QObjectList moved = page->children();
    for (QObject* o : moved) {
        auto* b = dynamic_cast<uComponents::TSpeedButton*>(o);
        if (!b || dynamic_cast<TFlatButton*>(o)) continue;
        const QString style = b->StyleLookup();
        const QImage* icon = nullptr;
        double margin = 1;
        TUiNotifyEvent click;
        bool enabled = true;
        if (style.compare(QLatin1String("infotoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Info;
            click = [this](QObject*) { ShowHelpFromToolBar(); };
            enabled = HelpFilesCount() > 0;
        } else if (style.compare(QLatin1String("arrowlefttoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Back;
            click = [this](QObject*) { FocusPreviousField(); };
        } else if (style.compare(QLatin1String("arrowrighttoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Forward;
            margin = 2;
            click = [this](QObject*) { FocusNextField(); };
        } else {
            delete b;
            continue;
        }
        auto* r = new uFormulComponents::TRectangle(page);
        r->setObjectName(b->objectName());
        r->OnClick = click;
        r->SetComponentType(ctButton);
        if (icon) r->SetButtonBitmap(*icon);
        if (r->ButtonImage())
            uiplatform::SetWidgetAlign(r->ButtonImage(), uiplatform::TWidgetAlign::Client,
                                       QMarginsF(margin, margin, margin, margin));
        r->setGeometry(b->geometry());
        r->setEnabled(enabled);
        r->show();
        delete b;
    }
    // 7.
    AddKalkulatorHPNButton(page);
    Panel->RecordGeometry();
    // 8. Each placeholder becomes the field control of its sub-field, last to first.
    IDataTransferForm* dtf = form ? form->DataTransferForm() : nullptr;
    const QString schemeClass = scheme->AnalysisClassName();
    const QObjectList placeholders = page->children();
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
        QWidget* w = qobject_cast<QWidget*>(*it);
        auto* edit = dynamic_cast<TFMXEditorEdit*>(w);
        auto* memo = dynamic_cast<TFMXEditorMemo*>(w);
        auto* check = dynamic_cast<TFMXEditorCheckBox*>(w);
        if (!edit && !memo && !check) continue;
        const QString own = edit   ? edit->AnalysisClassName()
                            : memo ? memo->AnalysisClassName()
                                   : check->AnalysisClassName();
        TIntfPtr<IDataTransferItem> item;
        if (dtf) {
            item = dtf->FindItemByAnalytic(Unbraced(schemeClass, check) + u'/' + Unbraced(own, check));
            if (!item) item = dtf->FindItemByAnalytic(Unbraced(own, true).trimmed());
        }
        const QRectF at = BoundsOf(w);
        TCIFRecord rec;
        rec.PageNR = FCIFRecord->PageNR;
        rec.PosX = float(at.x());
        rec.PosY = float(at.y());
        rec.Width = float(at.width());
        rec.Height = float(at.height());
        if (memo && item && item->GetAnalytic().contains(QLatin1String("OpisZwrotuPoHPN"))) rec.MaxLines = 6;
        const QString cif = SetCIFValue(rec.GetAsString(), QStringLiteral("cCIFControlType="),
                                        QString::number(edit   ? 1
                                                        : memo ? 2
                                                               : 3));
        auto* control = new TFormulControl(page, item.Get(), cif);
        if (check && control->ControlInterface()) control->ControlInterface()->SetCaption(check->text());
        delete w;
    }
    // 9. Links open their pages; other labels let clicks through; labels over everything else.
    for (QObject* o : page->children()) {
        auto* label = dynamic_cast<TFMXEditorLabel*>(o);
        if (!label) {
            if (auto* plain = dynamic_cast<uComponents::TLabel*>(o))
                plain->setAttribute(Qt::WA_TransparentForMouseEvents);
            continue;
        }
        if (!label->IsLink()) {
            label->SetHitTest(false);
        } else if (label->GUID().compare(QLatin1String(cHelpHTML2GUID), Qt::CaseInsensitive) == 0) {
            new TLabelClick(label, [this] { ShowHelpHTML2(); });
        } else if (label->GUID().compare(QLatin1String(cHelpHTML1GUID), Qt::CaseInsensitive) == 0) {
            new TLabelClick(label, [this] { ShowHelpHTML1(); });
        } else {
            QPointer<TSubFieldPanel> panel(Panel);
            new TLabelClick(label, [panel, label] {
                if (panel) panel->DescriptionClick(label);
            });
        }
        label->raise();
    }
    // 10.
    for (QObject* o : page->children())
        if (auto* frame = dynamic_cast<TFMXEditorRamka*>(o)) frame->lower();
    // The sub-field editors show with their page.
    page->RefreshControls();
    if (TWidokStronFormularzy* view = GetWidokStronFormularzy()) view->FieldListChanged();
}

void TFormulControl::AddKalkulatorHPNButton(TStronaFormularza* Page) {
    const QString a = AnalyticClassName();
    if (a.compare(QLatin1String("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"),
                  Qt::CaseInsensitive) != 0 &&
        a.compare(QLatin1String("PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"), Qt::CaseInsensitive) !=
            0)
        return;
    auto* b = new TFlatButton(Page);
    b->setObjectName(QStringLiteral("KalkulatorHPNButton"));
    b->SetText(QStringLiteral("Kalkulator HPN"));
    if (b->Caption()) {
        QFont f = b->Caption()->font();
        f.setBold(true);
        b->Caption()->setFont(f);
    }
    const float w = b->CalculateWidth();
    b->setGeometry(160, 46, int(std::ceil(w > 0 ? w : 100)), 22);
    b->OnClickList().Add(
        [this](void*) {
            TBusyCursorScope busy;
            ShowKalkulatorHPN();
        },
        this);
    b->show();
}

void TFormulControl::ShowSubFieldPanel() {
    HideOtherSubFieldPanels();
    CreateSubFieldForm();
    TSubFieldPanel* panel = FSubFieldPanel.data();
    if (!panel || !panel->ShowSubField()) return;
    panel->setVisible(true);
    panel->UpdatePanel();
    if (FStronaFormularza) FStronaFormularza->raise();
    panel->raise();
}

void TFormulControl::HideOtherSubFieldPanels() {
    TWidokStronFormularzy* view = GetWidokStronFormularzy();
    if (!view) return;
    TFormulControl* group = FSubField && OwnerFormulControl() ? OwnerFormulControl() : this;
    for (TSubFieldPanel* p : std::vector<TSubFieldPanel*>(view->SubFieldPanelList()))
        if (p->FormulControl() != group) p->setVisible(false);
}

void TFormulControl::ArrangeLabels(QWidget* Page) {
    using namespace sub_field_screen;
    if (!Page) return;
    std::vector<TFMXEditorLabel*> candidates;
    for (QObject* o : Page->children())
        if (auto* l = dynamic_cast<TFMXEditorLabel*>(o);
            l && (!l->IsLink() || !l->GUID().trimmed().isEmpty()))
            candidates.push_back(l);
    // 1. By X (a plain exchange sort).
    for (size_t i = 0; i < candidates.size(); ++i)
        for (size_t j = i + 1; j < candidates.size(); ++j)
            if (BoundsOf(candidates[j]).x() < BoundsOf(candidates[i]).x())
                std::swap(candidates[i], candidates[j]);
    // 2. Lines: each next fragment at the same height, at most 20 right of the last one's end.
    std::vector<TFMXEditorLabel*> single;
    while (!candidates.empty()) {
        std::vector<TFMXEditorLabel*> line{candidates.front()};
        candidates.erase(candidates.begin());
        for (bool found = true; found;) {
            found = false;
            const QRectF last = BoundsOf(line.back());
            for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                const QRectF r = BoundsOf(*it);
                if (r.y() == last.y() && r.height() == last.height() && r.x() <= last.right() + 20) {
                    line.push_back(*it);
                    candidates.erase(it);
                    found = true;
                    break;
                }
            }
        }
        if (line.size() == 1) {
            single.push_back(line.front());
            continue;
        }
        // 3. Side by side at their texts' widths; a fragment that starts with "," closes up.
        QRectF prev;
        for (size_t i = 0; i < line.size(); ++i) {
            QRectF r = BoundsOf(line[i]);
            r.setWidth(MeasuredText(line[i]).x());
            if (i > 0) r.moveLeft(prev.x() + prev.width() - (line[i]->Text().startsWith(u',') ? 4.5 : 0));
            SetBounds(line[i], r);
            prev = r;
        }
    }
    // 4. A one-line label alone takes its text's width.
    for (TFMXEditorLabel* l : single) {
        const QPointF m = MeasuredText(l);
        QRectF r = BoundsOf(l);
        if (r.height() < 2 * m.y()) {
            r.setWidth(m.x());
            SetBounds(l, r);
        }
    }
}

void TFormulControl::JumpToSubField() {
    TSubFieldPanel* panel = FSubFieldPanel.data();
    TStronaFormularza* page = panel ? panel->StronaFormularza() : nullptr;
    if (!page) return;
    const QString own = AnalyticClassName().toUpper();
    // 1. A sub-field control of the box's own item.
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    for (TFormulControl* c : page->ControlList()) {
        if (c->AnalyticClassName().toUpper() != own) continue;
        if (c->IsResultField() && !TabStopOnResultFieldsOverride &&
            !(Core && Core->SettingsModule() && Core->SettingsModule()->GetTabStopOnResultFields()))
            continue;
        if (!c->OnScreenEnabled() || (module && module->IsFieldDisableTabstop(c->AnalyticClassName())))
            continue;
        c->SetFocus();
        return;
    }
    // 2. Else the next box of all paths, when it is one of the sub-fields.
    TFormulControl* next = FindNextControl(false, true);
    if (!next || next == this) return;
    const QString a = next->AnalyticClassName().toUpper();
    const QString a2 = RemoveLastPathPart(RemoveLastPathPart(a));
    for (const QString& sub : FSubFieldAnalytics) {
        const QString u = sub.toUpper();
        if (a == u || a2 == u || a2 == RemoveLastPathPart(u)) {
            next->SetFocus();
            return;
        }
    }
}
