#include "ui/formview/formul_control.h"

#include "ui/formview/sent_form_guard.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/value_text.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/autocomplete_panel.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/formul_editors.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/messages_callout_panel.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/tooltip_popup.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QScrollBar>

bool TFormulControl::TabStopOnResultFieldsOverride = false;

namespace formul_control {

// Box numbers by tax year and upper-cased analytic path; only grows.
QHash<QString, QString>& UserSymbolCache() {
    static QHash<QString, QString> cache;
    return cache;
}

int DataTypeOf(IDataTransferItem* Item) {
    return Item ? int(Item->DataType()) & 0x7F : -1;
}

bool IsNumberType(int Type) {
    return Type == dtt_Integer || Type == dtt_Float || Type == dtt_Currency;
}

bool TabStopOnResultFields() {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetTabStopOnResultFields();
}

bool AddDataToFooter() {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetAddDataToFooter();
}

bool IsPITRQuestionBox(const QString& Analytic) {
    static const QStringList versions = {QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("28"),
                                         QStringLiteral("29")};
    for (const QString& v : versions)
        if (Analytic.compare(QStringLiteral("PIT11wer") + v +
                                 QStringLiteral(".PIT11.PIT11_InformODolaczeniuPITR.tak.Logiczny"),
                             Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A label filling a covering rectangle, bold and centred vertically.
void AddRectangleLabel(TFormulRectangle* Rectangle, const QString& Text, bool PIT40A) {
    auto* label = new uComponents::TLabel(Rectangle);
    label->SetStyledFontSize(false);
    label->SetBold(true);
    label->SetVertTextAlign(Qt::AlignVCenter);
    label->SetText(Text);
    uiplatform::SetWidgetAlign(label, uiplatform::TWidgetAlign::Client, QMarginsF(5, PIT40A ? 3 : 1, 0, 0));
    Rectangle->SetPIT11Label(label);
}

// A box's layout line read once: the same lines come back for every copy of a form and for every sub-field
// panel of a kind of box. A line that does not read is not kept and fails again.
struct TParsedCIF {
    TCIFRecord Record;
    TControlType Type = ctUndef;
};
TParsedCIF ParsedCIF(const QString& Text) {
    static QHash<QString, TParsedCIF> cache;
    if (const auto it = cache.constFind(Text); it != cache.constEnd()) return *it;
    TParsedCIF parsed;
    bool ok = false;
    const int type = GetCIFValue(Text, QStringLiteral("cCIFControlType=")).toInt(&ok);
    parsed.Type = ok && type >= ctUndef && type <= ctFormulComboBox ? TControlType(type) : ctUndef;
    parsed.Record.SetAsString(Text);
    // The lines are the module's and their sub-field variants: bounded, but never without a limit.
    if (cache.size() > 100000) cache.clear();
    cache.insert(Text, parsed);
    return parsed;
}

// A tick sub-box on the page stands under its registered number, without an option's "_".
bool TickSubBox(TPITFormul* Form, const TCIFRecord& Rec) {
    IDataTransferForm* form = Form ? Form->DataTransferForm() : nullptr;
    TIntfPtr<IDataTransferItem> item = form && !Rec.Symbol.isEmpty() ? form->FindItem(Rec.Symbol) : nullptr;
    return item && item->GetParentItem() && (int(item->DataType()) & 0x7F) == dtt_Bool;
}

// A sub-box drawn on the page is open while its main box's sub-fields are (the form hides them where they
// do not apply, as the spouse's same-address tick on a return of one person).
bool SubBoxOpen(TPITFormul* Form, IDataTransferItem* Item) {
    TIntfPtr<IDataTransferItem> parent = Item ? Item->GetParentItem() : nullptr;
    return !parent || Form->SubFieldsIsVisible(parent->GetAnalytic());
}

// Box 600 keeps the reference the e-filing gave the form: only a sending writes it, and what stands there
// makes the form a filed one, so a person does not type into it.
bool FilingsBox(IDataTransferItem* Item) {
    return Item && Item->GetnrPola() == 600;
}

// The box's check finds an error in its value (a hint or a note is no refusal).
bool RefusedByItsBox(IDataTransferItem* Item) {
    for (int i = 0; Item && i < Item->ErrorCount(); ++i)
        if (TIntfPtr<IDataTransferError> e = Item->GetError(i); e && int(e->GetWeight()) >= 1) return true;
    return false;
}

} // namespace formul_control

TCIFRecord TFormulControl::LayoutRecord(const QString& CIFText) {
    return formul_control::ParsedCIF(CIFText).Record;
}

bool TFormulControl::EnabledAfterUpdate(bool RecordEnabled, TPITFormul* Form, IDataTransferItem* Item,
                                        bool OnPage) {
    // Made enabled as its record says, then updated from the form and the item. A receipt's box whose record
    // is off is made enabled, to be read as it stands, and takes no pointer; its commit takes nothing.
    if (!RecordEnabled) return dynamic_cast<uRozliczenie::TUPO*>(Form) != nullptr;
    return Form && Item && Form->GetIsFieldEnabled(Item->GetAnalytic()) && Item->GetEnabled() &&
           !formul_control::FilingsBox(Item) && (!OnPage || formul_control::SubBoxOpen(Form, Item));
}

// ----- creation and destruction -----

TFormulControl::TFormulControl(TStronaFormularza* Page, IDataTransferItem* Item, const QString& CIFText)
    : FStronaFormularza(Page) {
    using namespace formul_control;
    FMainForm = Page ? Page->MainForm() : nullptr;
    FSubField = Page && Page->SubFieldOwner();
    FDataTransferItem = Item;
    TParsedCIF parsed = ParsedCIF(CIFText);
    FCIFControlType = parsed.Type;
    FCIFRecord = std::make_unique<TCIFRecord>(std::move(parsed.Record));
    TFormulControl* owner = OwnerFormulControl();
    if (FSubField && FCIFRecord->Symbol1.isEmpty() && Item && owner && owner->DataTransferItem() &&
        owner->DataTransferItem()->GetAnalytic() == Item->GetAnalytic())
        FCIFRecord->Symbol1 = owner->CIFRecord().Symbol1;

    // Behind the owner in the page's and the window's lists, so sub-fields stand in reverse creation order.
    const auto insertBehindOwner = [owner](auto& List, auto* Self) {
        auto it = owner ? std::find(List.begin(), List.end(), owner) : List.end();
        if (it != List.end())
            List.insert(it + 1, Self);
        else
            List.push_back(Self);
    };
    if (FStronaFormularza) insertBehindOwner(FStronaFormularza->ControlList(), this);
    if (TRozliczenieCore* core = RozliczenieCore())
        insertBehindOwner(core->ControlList(), static_cast<IFormulControl*>(this));
    if (IsFormulField())
        if (TWidokStronFormularzy* view = GetWidokStronFormularzy()) {
            if (FSubField) {
                insertBehindOwner(view->AllFieldList(), this);
                if (owner) owner->FSubFieldList.push_back(this);
            } else {
                view->AllFieldList().push_back(this);
                view->MainFieldList().push_back(this);
            }
            view->FieldListChanged();
        }

    // What runs right after the creation in the platform's order of construction.
    try {
        CreateEditorControl();
        FControlColor = std::make_unique<TControlColor>(this);
        BindDataTransferItem();
        // The box's dictionary of remembered values is known (and made in the history) from the start.
        GetHistoryFieldSymbol();
        UpdateControl();
        // The style step of the editor, once, at the end of its creation.
        DoApplyStyleLookup();
    } catch (...) {
        Unlist();
        FControlColor.reset();
        QWidget* editor = FControlInterface ? FControlInterface->GetControl() : nullptr;
        FControlInterface.Reset();
        delete editor;
        throw;
    }
}

TFormulControl::~TFormulControl() {
    // The box's callouts, bar, suggestions and menus go before its editor.
    delete FAutoCompletePanel.data();
    delete FMessagesCalloutPanel.data();
    FTooltipPopup.reset();
    delete FPopupMenuControl.data();
    delete FPopupMenuHelpFiles.data();
    if (FMouseOverTimer) FMouseOverTimer->stop();
    FMouseOverTimer = nullptr;
    // The panel's sub-field controls go while their box is still listed.
    delete FSubFieldPanel.data();
    Unlist();
    FControlColor.reset();
    // The page frees its editors with itself; one whose box goes first goes with it, never pointing back.
    QWidget* editor = FControlInterface ? FControlInterface->GetControl() : nullptr;
    FControlInterface.Reset();
    delete editor;
    FDataTransferItem.Reset();
}

void TFormulControl::Unlist() {
    if (TWidokStronFormularzy* view = GetWidokStronFormularzy()) {
        std::erase(view->AllFieldList(), this);
        std::erase(view->MainFieldList(), this);
        view->FieldListChanged();
        if (view->FTempFocusedControl == this) view->FTempFocusedControl = nullptr;
    }
    if (TFormulControl* owner = OwnerFormulControl()) std::erase(owner->FSubFieldList, this);
    ClearFocusedControl();
    if (TRozliczenieCore* core = RozliczenieCore())
        std::erase(core->ControlList(), static_cast<IFormulControl*>(this));
    if (FStronaFormularza) std::erase(FStronaFormularza->ControlList(), this);
}

void TFormulControl::ClearFocusedControl() {
    if (TRozliczenieCore* core = RozliczenieCore(); core && core->FocusedControl() == this)
        core->SetFocusedControl(nullptr);
}

void TFormulControl::CreateEditorControl() {
    using namespace formul_control;
    TCIFRecord& rec = *FCIFRecord;
    TPITFormul* form = PITFormul();
    IControlInterface* editor = nullptr;
    bool hidden = true;
    switch (FCIFControlType) {
    case ctFormulMemo:
        editor = new TFormulMemo(this, QStringLiteral("formuledit"));
        hidden = false;
        break;
    case ctFormulCheckBox: {
        auto* c = new TFormulCheckBox(this, QStringLiteral("FormulCheckbox"));
        c->SetWordWrap(true);
        editor = c;
        hidden = false;
        break;
    }
    case ctFormulEdit:
    case ctFormulComboBox: // no settings text asks for a list box: a one-line edit
        editor = new TFormulEdit(this, QStringLiteral("formuledit"));
        hidden = false;
        break;
    case ctUndef:
        if (rec.Rectangle) {
            auto* r = new TFormulRectangle(this);
            const bool pit40 = dynamic_cast<uRozliczenie::TPIT40A11A*>(form);
            const bool pit11 = dynamic_cast<uRozliczenie::TPIT11*>(form);
            const bool pit8c = dynamic_cast<uRozliczenie::TPIT8C*>(form);
            if (dynamic_cast<uRozliczenie::TPITO*>(form) && rec.Symbol == QLatin1String("-1")) {
                r->SetFillColor(0xFFFFFFFF);
                AddRectangleLabel(r, QStringLiteral("Nie wypełniam danych małżonka"), false);
                // Said over the spouse's boxes only when the person chose so (box 8a); else the strip is
                // blank.
                r->SetLabelShownWhen(
                    [form] { return static_cast<uRozliczenie::TPITO*>(form)->SpouseDataLeftOut(); });
            } else if ((pit11 || pit40 || pit8c) && rec.Symbol == QLatin1String("-2")) {
                r->SetFillColor(0xFFFFFFFF);
                QString text;
                if (pit8c)
                    text = QStringLiteral("7-9. Opis składającego");
                else if (pit11)
                    text = QStringLiteral("8-10. Opis płatnika");
                else
                    text = form->FormulName().Symbol == QLatin1String("P40A_21")
                               ? QStringLiteral("8-9. Opis płatnika")
                               : QStringLiteral("7-9. Opis płatnika");
                AddRectangleLabel(r, text, pit40);
            } else if (pit11 && rec.Symbol == QLatin1String("-1"))
                r->SetFillColor(0xFFF0F0F0);
            else {
                r->SetFillColor(0xFFD3D3D3);
                r->SetFillOpacity(0.5f);
            }
            editor = r;
        } else if (!rec.Link.isEmpty())
            editor = new TFormulLink(this);
        else if (rec.Symbol.contains(u'_') || TickSubBox(form, rec))
            editor = new TFormulCheckBox(this, rec.Zaznaczenie ? QStringLiteral("FormulCheckboxZaznaczenie")
                                                               : QStringLiteral("FormulCheckboxSkreslenie"));
        else if (rec.MaxLines != 0 && rec.MaxLines != 1) {
            if (rec.Symbol != QLatin1String("700")) {
                rec.PosX += 7;
                rec.Width -= 14;
            }
            rec.Height -= 2;
            editor = new TFormulMemo(this, QStringLiteral("formuledit"));
        } else {
            if (!rec.UnderLine && rec.Symbol != QLatin1String("700")) {
                rec.PosX += 7;
                rec.Width -= 14;
            }
            editor = new TFormulEdit(this, QStringLiteral("formuledit"));
        }
        break;
    }
    FControlInterface = editor;
    QWidget* w = editor->GetControl();
    editor->SetControlScale(1);
    w->setVisible(!hidden && !rec.Rectangle && rec.Link.isEmpty());
    if (!IsFormulField()) return;
    w->setFocusPolicy(Qt::NoFocus);
    if (dynamic_cast<uRozliczenie::TUPO*>(form))
        w->setAttribute(Qt::WA_TransparentForMouseEvents, !rec.Enabled);
    else
        w->setEnabled(rec.Enabled);
    if (rec.Symbol == QLatin1String("700")) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (!AddDataToFooter()) w->setVisible(false);
    }
}

void TFormulControl::BindDataTransferItem() {
    TPITFormul* form = PITFormul();
    if (IsFormulField() && !FDataTransferItem && !FCIFRecord->Symbol.trimmed().isEmpty() && form &&
        form->DataTransferForm())
        FDataTransferItem = form->DataTransferForm()->FindItem(FCIFRecord->Symbol);
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || !form) return;
    const QString analytic = item->GetAnalytic();
    if (const TIntegerRecord max = form->GetFieldMaxLength(analytic); !max.Empty)
        FCIFRecord->MaxLength = max.Value;
    FSubFieldAnalytics.clear();
    for (int i = 0; i < item->SubfieldCount(); ++i)
        if (TIntfPtr<IDataTransferItem> s = item->GetSubField(i)) FSubFieldAnalytics << s->GetAnalytic();
    Qt::Alignment align = form->BoxTextAlignment(analytic, FSubField, formul_control::DataTypeOf(item));
    // The footer box follows its side of the page when no rule places its text.
    if (FCIFRecord->Symbol == QLatin1String("700") && form->TextAlign(analytic, FSubField) == ftaDefault &&
        align == Qt::AlignLeft && FStronaFormularza) {
        const float x = FControlInterface ? float(FControlInterface->GetControl()->x()) : FCIFRecord->PosX;
        align = x > float(FStronaFormularza->CIFWidth()) / 3 ? Qt::AlignRight : Qt::AlignLeft;
    }
    if (FControlInterface) FControlInterface->SetTextAlign(align);
    if (const QString custom = form->GetCustomSlownik(analytic); !custom.isEmpty())
        FCIFRecord->Symbol1 = custom;
}

// ----- identity -----

TPITFormul* TFormulControl::PITFormul() const {
    return FStronaFormularza ? FStronaFormularza->PITFormul() : nullptr;
}

TFormulControl* TFormulControl::OwnerFormulControl() const {
    return FStronaFormularza ? FStronaFormularza->SubFieldOwner() : nullptr;
}

TWidokStronFormularzy* TFormulControl::GetWidokStronFormularzy() const {
    if (TFormulControl* owner = OwnerFormulControl()) return owner->GetWidokStronFormularzy();
    return FStronaFormularza ? FStronaFormularza->WidokStronFormularzy() : nullptr;
}

TRozliczenieCore* TFormulControl::RozliczenieCore() const {
    return FMainForm ? FMainForm->RozliczenieCore() : nullptr;
}

QString TFormulControl::AnalyticClassName() const {
    return FDataTransferItem ? FDataTransferItem->GetAnalytic() : QString();
}

QString TFormulControl::Description() const {
    return FDataTransferItem ? FDataTransferItem->Caption() : QString();
}

bool TFormulControl::SumatorEnabled() const {
    return formul_control::DataTypeOf(FDataTransferItem.Get()) == dtt_Currency;
}

QString TFormulControl::UpperCaseText(const QString& Text) const {
    TWidokStronFormularzy* view = GetWidokStronFormularzy();
    return view ? view->UpperCaseText(AnalyticClassName(), Text) : Text;
}

TFormulControl* TFormulControl::SubFieldControlOf(IDataTransferItem* Item) const {
    for (TFormulControl* c : FSubFieldList)
        if (c->DataTransferItem() == Item) return c;
    return nullptr;
}

bool TFormulControl::OnScreenEnabled() const {
    return FControlInterface && FControlInterface->GetControl()->isEnabled();
}

void TFormulControl::SetOnScreenVisible(bool Value) {
    if (FControlInterface) FControlInterface->GetControl()->setVisible(Value);
}

bool TFormulControl::IsFocused() const {
    return FControlInterface && FControlInterface->GetIsFocused();
}

void TFormulControl::ResetFocus() {
    if (FControlInterface) FControlInterface->ResetFocus();
}

bool TFormulControl::IsResultField() const {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return false;
    return item->IsResultField() || ValueFromSubFields();
}

bool TFormulControl::ValueFromSubFields() const {
    using namespace formul_control;
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    if (FSubField || !item || item->SubfieldCount() == 0 || !form ||
        !form->SubFieldsIsVisible(item->GetAnalytic()))
        return false;
    if (!IsNumberType(DataTypeOf(item))) return false;
    for (int i = 0; i < item->SubfieldCount(); ++i)
        if (TIntfPtr<IDataTransferItem> s = item->GetSubField(i);
            s && s.Get() != item && IsNumberType(DataTypeOf(s.Get())))
            return true;
    return false;
}

bool TFormulControl::IsFieldSilver() const {
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    return module && FDataTransferItem && module->IsFieldSilver(FDataTransferItem->GetAnalytic());
}

QString TFormulControl::GetUserSymbol() const {
    const QString r = GetFieldUserSymbol(PITFormul(), FDataTransferItem.Get());
    return r.isEmpty() ? FCIFRecord->Symbol : r;
}

QString TFormulControl::GetFieldUserSymbol(TPITFormul* Formul, IDataTransferItem* Item) {
    if (!Item) return {};
    TRozliczenie* r = Formul ? Formul->Rozliczenie() : nullptr;
    IRozliczenieCore* core = r ? r->RozliczenieCore() : nullptr;
    ICalcModuleNG* module = core && core->ActiveCalcModule() ? core->ActiveCalcModule()
                            : r                              ? r->CalcModuleNG()
                                                             : nullptr;
    const QString analytic = Item->GetAnalytic();
    const QString key = QString::number(module ? module->RokPodatkowy() : 0) + analytic.toUpper();
    QHash<QString, QString>& cache = formul_control::UserSymbolCache();
    if (auto it = cache.constFind(key); it != cache.constEnd() && !it->trimmed().isEmpty()) return *it;
    QString result = module ? module->ConvertAnalyticToFieldNumber(analytic) : QString();
    const QString user = Item->GetUserSymbol();
    if (!user.isEmpty() && user != result) result = user;
    if (Item->GetnrPola() == 0 && !(!user.isEmpty() && user != Item->GetSymbol()) &&
        formul_control::DataTypeOf(Item) == dtt_Bool)
        if (TIntfPtr<IDataTransferBool> option = Supports<IDataTransferBool>(Item))
            if (TIntfPtr<IDataTransferBits> bits = option->Bits()) {
                result = bits->GetUserSymbol();
                if (!result.contains(u'_')) result += UserSymbolSuffix(user);
            }
    cache.insert(key, result);
    return result;
}

// ----- commit and refresh -----

bool TFormulControl::CanEditSentForm(const QString* Stored) {
    if (!FMainForm) return true;
    TPITFormul* form = PITFormul();
    // Taken before a question, which shows the box's value again.
    const QString typed = FControlInterface ? FControlInterface->GetText() : QString();
    int r = FMainForm->CanEditSentFormul(QStringLiteral("M"), form, this);
    // A filed return the text reaches is asked about as that return before the text goes in.
    const QString analytic = FDataTransferItem ? FDataTransferItem->GetAnalytic() : QString();
    if (r == 1 && Stored && form) {
        r = AskFiledReached(form, analytic, *Stored, [this](TPITFormul* Reached) {
            return FMainForm->CanEditSentFormul(QStringLiteral("M"), Reached, this);
        });
        if (r == 0) CarryTextToCopy(form, analytic, typed, *Stored);
    }
    FDialog0006646LastResult = r == 1 ? r6646EditCurrent : r == 0 ? r6646EditCopy : r6646Cancel;
    return r == 1;
}

void TFormulControl::KeyDownBeforePopupMenu(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    if (FControlInterface) FControlInterface->KeyDownBeforePopupMenu(Key, KeyChar, Shift);
}

void TFormulControl::CommitValue() {
    using namespace formul_control;
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    if (!FControlInterface || FControlInterface->GetReadOnly() || !item || !form) return;
    const QString text = FControlInterface->GetText();
    if (text == FLastValue) return;
    // A receipt holds the office's words whatever road brought the keys.
    if (dynamic_cast<uRozliczenie::TUPO*>(form)) {
        UpdateControl();
        return;
    }
    if (!item->GetSumatorObliczeniowki().trimmed().isEmpty()) return;
    const QString analytic = item->GetAnalytic();
    const QString stored =
        form->FormatText(analytic, form->FilterFieldText(analytic, text), FSubField ? 1 : 0, faRemove);
    // A paste, a cut or a drop passes no key filter: the guard is asked here too, and about a filed return
    // the text reaches; a refusal shows the box again.
    // The question takes the focus from the box, which commits again: that commit waits for the answer.
    if (FCommitAsking) return;
    FCommitAsking = true;
    bool go = false;
    try {
        go = CanEditSentForm(&stored);
    } catch (...) {
        FCommitAsking = false;
        throw;
    }
    FCommitAsking = false;
    if (!go) {
        UpdateControl();
        return;
    }
    // Blanks over an empty box (a new line in a description) change no value: written, they would only
    // take the box from its rule, which a calculation gives back only when the box is reckoned anew.
    if (stored.trimmed().isEmpty() && FLastValue.trimmed().isEmpty() && item->GetIsEmpty()) {
        UpdateControl();
        return;
    }
    item->SetInputValue(TypedInputValue(item, text));
    if (!SetItemValueFromText(item, stored)) return;
    form->SetIsNew(false);
    if (TFormulControl* owner = OwnerFormulControl())
        owner->StronaFormularza()->FieldChanged(this);
    else if (FStronaFormularza)
        FStronaFormularza->FieldChanged(this);
    FOnChangeList.BroadCast(this);
    // A calculation that already replaced what was typed (a box an annex fills) keeps no typed text.
    if (item->GetValueState() != vs_default) item->SetInputValue(TypedInputValue(item, text, true));
    if (dynamic_cast<uRozliczenie::TPIT11*>(form) && IsPITRQuestionBox(analytic) && item->GetAsBool() &&
        form->FormulByClassCount<uRozliczenie::TPITR>() == 0)
        AskForPITR();
    TRozliczenieCore* core = RozliczenieCore();
    if (core && core->FLockFormulControl) {
        // A value taken from a dictionary, judged with the calculation that follows.
        AddValueToFieldHistory();
        core->FLockFormulControlNeedToUpdate = true;
        return;
    }
    if (TRozliczenie* r = form->Rozliczenie()) {
        r->SaveUndoRedoState(false, QString());
        r->Calculate();
    }
    // Remembered only once the box's own check has let it pass: a refused value would be offered again.
    if (!formul_control::RefusedByItsBox(item)) AddValueToFieldHistory();
    if (core) core->UpdateControls();
}

bool TFormulControl::AskForPITR() {
    TPITFormul* form = PITFormul();
    const QString answer =
        TMessageBoxForm::Show(dynamic_cast<QObject*>(FMainForm), ApplicationTitle(),
                              QStringLiteral("Czy do PIT-11 dołączyć PIT-R?"), KitIcons().Info,
                              {TMessageBoxButton::Create(QStringLiteral("Tak"), true, true, true),
                               TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)});
    if (answer == QLatin1String("Tak")) {
        // The year's annex collections are known by their form's symbol, not by a class of their own.
        TFormulCollection* c = form->FormulCollections().GetCollectionBySymbol(
            cFormulSymbols()[size_t(TRyco_2022::PITR_21)].Symbol);
        if (c && c->GetCanAdd(form->Kogo())) c->AddExternal(form->Kogo());
        if (FMainForm) FMainForm->FormulTreeUpdate();
        return true;
    }
    // Without the annex the box cannot stay ticked: the value goes back with the input value.
    SetItemValueFromText(FDataTransferItem.Get(), QStringLiteral("0"));
    FDataTransferItem->SetInputValue(QStringLiteral("False"));
    SetFocus();
    if (FControlInterface) FControlInterface->SetText(FDataTransferItem->GetInputValue());
    return false;
}

void TFormulControl::UpdateControl() {
    // A strip's label may follow a box of the form.
    if (auto* strip = dynamic_cast<TFormulRectangle*>(FControlInterface.Get())) strip->UpdateLabel();
    if (!IsFormulField() || !FControlInterface) return;
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) {
        FControlColor->SetError(mteHigh);
        return;
    }
    TPITFormul* form = PITFormul();
    if (!form) return;
    const QString analytic = item->GetAnalytic();
    IControlInterface* editor = FControlInterface.Get();
    QWidget* w = editor->GetControl();
    // Shown only on a page that shows its controls: pages out of view keep theirs hidden.
    if (!FVisibleChangeLock && FStronaFormularza && !FStronaFormularza->FControlsVisibleChangeLock) {
        if (!form->FieldIsVisible(analytic))
            w->setVisible(false);
        else if (FStronaFormularza->FIsVisibleTemp)
            w->setVisible(true);
    }
    if (FCIFRecord->Enabled)
        w->setEnabled(form->GetIsFieldEnabled(analytic) && item->GetEnabled() &&
                      !formul_control::FilingsBox(item) &&
                      (FSubField || formul_control::SubBoxOpen(form, item)));
    const TControlType type = editor->GetControlType();
    auto* edit = dynamic_cast<TFormulEdit*>(w);
    if (edit) edit->SetUnfocusText(QString());
    const bool hasSumator = !item->GetSumatorObliczeniowki().trimmed().isEmpty();
    QString text;
    if (editor->GetIsFocused() && (type == ctFormulEdit || type == ctFormulMemo)) {
        if (!(FSumatorExists && !hasSumator)) text = item->GetInputValue();
        if (text.isEmpty()) text = GetItemValueText(item);
    } else
        text = GetItemFormattedText(item);
    // A text item with line breaks shows on one line; the item keeps its text.
    if (edit && Supports<IDataTransferString>(item) && text.contains(QStringLiteral("\r\n")))
        text.remove(QStringLiteral("\r\n"));
    editor->SetText(text);
    FLastValue = text;
    FSumatorExists = hasSumator;
    editor->SetReadOnly(hasSumator);
    if (editor->GetReadOnly()) {
        FLastValue = GetItemFormattedText(item);
        editor->SetText(FLastValue);
    }
    if ((type == ctFormulEdit || type == ctFormulMemo) && ValueFromSubFields()) editor->SetReadOnly(true);
    UpdateMessages();
    UpdateTooltip();
    form->UpdateControl(analytic);
    if (FMainForm && form->GetAdditionalTreeViewItemDescriptionAnalytic() == analytic)
        FMainForm->FormulTreeUpdateCaption(form);
}

bool TFormulControl::GetLock() const {
    return FDataTransferItem && FDataTransferItem->GetCalcLockByUser();
}

void TFormulControl::SetLock(bool Value) {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || Value == GetLock()) return;
    if (Value && item->GetSumatorObliczeniowki().trimmed().isEmpty()) CommitValue();
    item->SetCalcLockByUser(Value);
    if (TRozliczenie* r = PITFormul() ? PITFormul()->Rozliczenie() : nullptr) r->Calculate();
    if (TRozliczenieCore* core = RozliczenieCore()) core->UpdateControls();
    if (FMainForm) FMainForm->UpdatemiBlokadaObliczania();
}

void TFormulControl::DoApplyStyleLookup() {
    if (!FControlInterface) return;
    FControlColor->Repaint();
    QWidget* w = FControlInterface->GetControl();
    if (auto* edit = dynamic_cast<TFormulEdit*>(w)) edit->FitText();
    if (auto* memo = dynamic_cast<TFormulMemo*>(w)) memo->FitText();
    TPITFormul* form = PITFormul();
    if (dynamic_cast<TFormulEdit*>(w) &&
        (dynamic_cast<uRozliczenie::TUSPW1*>(form) || dynamic_cast<uRozliczenie::TUSPW2*>(form)))
        UpdateControl();
    FVisibleChangeLock = false;
}

// ----- pointer -----

void TFormulControl::DoMouseEnter() {
    FMouseInControl = true;
    if (!FDataTransferItem || !FControlInterface) return;
    if (IsFocused()) return;
    // The editor takes no focus by itself (its policy stays off): a click focuses it.
    FControlColor->SetControlState(csMouseOver);
    StartMouseOverTimer();
}

void TFormulControl::DoMouseLeave() {
    FMouseInControl = false;
    if (!FDataTransferItem || !FControlInterface) return;
    if (IsFocused()) return;
    FControlColor->SetControlState(csDefault);
    StartMouseOverTimer();
}

// ----- focus and field order -----

void TFormulControl::DoEnter() {
    if (!FDataTransferItem || !FControlInterface) return;
    FJumpSubField = !FSubFieldPanel || !FSubFieldPanel->isVisible();
    if (FStronaFormularza) FStronaFormularza->raise();
    ScrollIntoView();
    FControlInterface->GetControl()->raise();
    if (TRozliczenieCore* core = RozliczenieCore()) core->SetFocusedControl(this);
    // The person chose this box: a box remembered over a redraw does not take the keyboard back.
    if (TWidokStronFormularzy* view = GetWidokStronFormularzy()) view->ForgetTempFocusedControl();
    FControlColor->SetControlState(csFocused);
    UpdateControl();
    // One panel at a time: entering a box hides the others and shows its own.
    ShowSubFieldPanel();
    JumpToSubFieldIfDue();
    if (!FSubField && FStronaFormularza && FStronaFormularza->Formularz())
        FStronaFormularza->Formularz()->SelectOnTree();
}

void TFormulControl::DoExit() {
    if (FExitControlLock || !FDataTransferItem || !FControlInterface) return;
    ClearFocusedControl();
    FControlColor->SetControlState(csDefault);
    // What is shown now is the reference of the next change test.
    FLastValue = GetItemFormattedText(FDataTransferItem.Get());
    FControlInterface->SetText(FLastValue);
    CloseAutoCompletePanel();
    FreeMessagesCallout();
    if (FTooltipPopup) FTooltipPopup->Hide();
    TFormulControl* owner = OwnerFormulControl();
    if (TStronaFormularza* page = owner ? owner->StronaFormularza() : FStronaFormularza) page->update();
}

void TFormulControl::SetFocus() {
    try {
        if (FSubField)
            if (TFormulControl* owner = OwnerFormulControl();
                owner && (!owner->FSubFieldPanel || !owner->FSubFieldPanel->isVisible())) {
                owner->ShowSubFieldPanel();
                TPITFormul* form = owner->PITFormul();
                if (form && !form->SubFieldsIsVisible(owner->AnalyticClassName())) {
                    owner->SetFocus();
                    return;
                }
            }
        if (!FControlInterface) return;
        QWidget* w = FControlInterface->GetControl();
        w->setVisible(true);
        if (FStronaFormularza) FStronaFormularza->SetScaleControl();
        if (TFormulControl* owner = OwnerFormulControl(); owner && owner->StronaFormularza())
            owner->StronaFormularza()->SetScaleControl();
        // While a question still holds the window's activation, the platform moves the window's focus
        // without focus events: the box left is left as a person leaves it, committed and shown as stored.
        if (QWidget* win = w->window(); win && !win->isActiveWindow())
            if (QWidget* left = win->focusWidget();
                left && left != w && dynamic_cast<TFormulEditorBase*>(left)) {
                QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(left, &out);
            }
        w->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

void TFormulControl::ScrollIntoView() {
    TWidokStronFormularzy* view = GetWidokStronFormularzy();
    if (!view || !FControlInterface) return;
    // A page places its boxes at its scale when it comes into sight; one whose picture was kept may not have
    // yet, so it places them now and the box is measured where it will stand.
    if (FStronaFormularza) FStronaFormularza->SetScaleControl();
    int y = 0;
    QWidget* w = FControlInterface->GetControl();
    for (int i = 0; i < 50 && w && w != view->Content(); ++i, w = w->parentWidget())
        y += w->y();
    if (w != view->Content()) return;
    QScrollBar* bar = view->verticalScrollBar();
    const int d = y - bar->value();
    if (d > view->height() - 50 || d < 50) {
        const int margin = FSubField ? (view->height() ? view->height() / 2 : 50) : 50;
        bar->setValue(y - margin);
    }
}

void TFormulControl::JumpToNextControl(bool Reverse) {
    if (TRozliczenieCore* core = RozliczenieCore()) core->JumpToNextControl(this, Reverse);
}

bool TFormulControl::TabStopAccepts() const {
    if (IsResultField() && !formul_control::TabStopOnResultFields() && !TabStopOnResultFieldsOverride)
        return false;
    if (!OnScreenEnabled()) return false;
    // A sub-field is a target only while its owner's panel shows it.
    if (FSubField && !(OwnerFormulControl() && OwnerFormulControl()->FSubFieldPanel &&
                       OwnerFormulControl()->FSubFieldPanel->ShowSubField()))
        return false;
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    return !(module && module->IsFieldDisableTabstop(AnalyticClassName()));
}

TFormulControl* TFormulControl::FindNextControl(bool Reverse, bool WithoutOrder) {
    TFormulControl* owner = OwnerFormulControl();
    TStronaFormularza* page = owner ? owner->StronaFormularza() : FStronaFormularza;
    uFormulComponents::TFormularz* form = page ? page->Formularz() : nullptr;
    TWidokStronFormularzy* view = GetWidokStronFormularzy();
    if (!FDataTransferItem || !form || !form->PITFormul() || !view) return nullptr;
    if (!WithoutOrder) form->LoadFieldOrder();
    const QString own = AnalyticClassName().toUpper();
    const auto accept = [&](const QString& Path) -> TFormulControl* {
        TFormulControl* c = view->FindControlByAnalytic(Path);
        return c && c->TabStopAccepts() ? c : nullptr;
    };
    // A walk from the entry behind the own path, round the list once; nothing when the own path is absent.
    const auto search = [&](const QStringList& List, int OwnIndex, bool InOrderOnly) -> TFormulControl* {
        const int n = int(List.size());
        if (OwnIndex < 0 || n == 0) return nullptr;
        for (int step = 1; step <= n; ++step) {
            const int i = Reverse ? (OwnIndex - step % n + n) % n : (OwnIndex + step) % n;
            const QString path = List[i].toUpper();
            if (InOrderOnly && !form->FieldsOrderArray().isEmpty() && form->FieldOrderIndex(path) < 0)
                continue;
            if (TFormulControl* c = accept(path)) return c;
        }
        return nullptr;
    };
    const QStringList& all = form->PITFormul()->GetAllFieldAnalytics();
    if (WithoutOrder) return search(all, form->AllFieldIndex(own, Reverse), false);
    const QStringList& order = form->FieldsOrderArray();
    if (!order.isEmpty())
        if (TFormulControl* c = search(order, form->FieldOrderIndex(own, Reverse), false)) return c;
    return search(all, form->AllFieldIndex(own, Reverse), true);
}

TFormulControl* TFormulControl::FindNextOtherField(TFormulControl* Start, bool Reverse) {
    if (!Start) return nullptr;
    const auto groupOf = [](TFormulControl* c) {
        return c->OwnerFormulControl() ? c->OwnerFormulControl() : c;
    };
    TFormulControl* const startGroup = groupOf(Start);
    std::vector<TFormulControl*> seen;
    for (TFormulControl* c = Start->FindNextControl(Reverse, false); c;
         c = c->FindNextControl(Reverse, false)) {
        if (groupOf(c) != startGroup) return c;
        // Back at a control met before: only the start's group qualifies.
        if (c == Start || std::find(seen.begin(), seen.end(), c) != seen.end()) return nullptr;
        seen.push_back(c);
    }
    return nullptr;
}

void TFormulControl::FocusNextField() {
    if (TFormulControl* c = FindNextOtherField(this, false); c && c != this) c->SetFocus();
}

void TFormulControl::FocusPreviousField() {
    if (TFormulControl* c = FindNextOtherField(this, true); c && c != this) c->SetFocus();
}

bool TFormulControl::GetIsInFieldOrder() {
    if (!IsFormulField() || !FDataTransferItem) return false;
    TFormulControl* owner = OwnerFormulControl();
    TStronaFormularza* page = owner ? owner->StronaFormularza() : FStronaFormularza;
    uFormulComponents::TFormularz* form = page ? page->Formularz() : nullptr;
    if (!form) return false;
    form->LoadFieldOrder();
    if (FIsInFieldOrderChecked && form->GuidArrayLastModifiedTime() == FIsInFieldOrderCheckTime)
        return FIsInFieldOrderTemp;
    FIsInFieldOrderTemp = form->FieldOrderIndex(AnalyticClassName().toUpper()) >= 0;
    FIsInFieldOrderCheckTime = form->GuidArrayLastModifiedTime();
    FIsInFieldOrderChecked = true;
    return FIsInFieldOrderTemp;
}

void TFormulControl::JumpToSubFieldIfDue() {
    // Only a box made of its sub-boxes sends the click on: a box of its own is typed into.
    if (HasSubFieldPanel() && FJumpSubField && !FSubField && FMouseInControl && ValueFromSubFields())
        JumpToSubField();
}
