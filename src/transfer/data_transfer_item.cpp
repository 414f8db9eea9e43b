/*
 * Builds the tree of transfer items and connects it with the form boxes. Registration through
 * AddEx and AddSubfield usually ends in one last overload, which fixes symbol and number,
 * registers the item with its form, appends it to FSubFields and records its analytic. FAddExMode,
 * set for the length of that step in AddEx, switches the numbering rule. Bound items read and
 * write through a weak handle to their box, while unbound ones keep their errors, and the string
 * item its value, themselves.
 */
#include "transfer/data_transfer_item.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/choice_boxes.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_set_base.h"
#include "transfer/data_transfer_sumator.h"
#include "transfer/global_analytic_list.h"
#include "transfer/typed_items.h"

namespace data_transfer_item_cpp {
// A letter a-z / A-Z at the end of a text, preceded by a non-letter: its position in the alphabet (A = 1).
int TrailingLetter(const QString& pText) {
    // The sign before the letter has to show that the letter stands alone: "12b" gives 2, while
    // "b" and "12ab" give 0.
    if (pText.size() < 2) return 0;
    const QChar last = pText.back().toUpper();
    const QChar before = pText[pText.size() - 2];
    if (last < u'A' || last > u'Z' || before.isLetter()) return 0;
    return last.unicode() - u'A' + 1;
}

// The leading digits of a text as a number (0 without digits).
int LeadingNumber(const QString& pText) {
    qsizetype n = 0;
    // isDigit also accepts digits of other scripts, so the run is held to ASCII. "12a7" gives 12,
    // and a run too long for an int gives 0.
    while (n < pText.size() && pText[n].isDigit() && pText[n].unicode() < 128)
        ++n;
    int value = 0;
    TransferTextToInt(pText.left(n), value);
    return value;
}
} // namespace data_transfer_item_cpp

// pValue is written on each way out, with 0 on failure, so LeadingNumber can leave the result
// unread.
bool TransferTextToInt(const QString& pText, int& pValue) {
    // Symbols are mostly plain digits, or digits or a letter followed by other signs: those are told without
    // the number parser (which reads a sign first and white space around, nothing else).
    const qsizetype n = pText.size();
    const char16_t* p = QStringView(pText).utf16();
    int digits = 0;
    qsizetype i = 0;
    // Stops after nine digits because 999999999 still fits an int and a tenth digit could
    // overflow. "3000000000" therefore goes on to toInt, which refuses it as out of range.
    for (; i < n && i < 9 && p[i] >= u'0' && p[i] <= u'9'; ++i)
        digits = digits * 10 + int(p[i] - u'0');
    if (n > 0 && i == n) {
        pValue = digits;
        return true;
    }
    if (i < n) {
        const char16_t c = p[i];
        const bool digit = c >= u'0' && c <= u'9';
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        // Printable ASCII other than a digit or a leading sign rules a number out, so "12a" ends
        // here with 0. Blanks, control signs and non-ASCII are left to toInt, since "12 " still
        // reads as 12.
        if (c > 0x20 && c < 0x7F && !digit && !sign) {
            pValue = 0;
            return false;
        }
    }
    bool ok = false;
    const int v = pText.toInt(&ok);
    pValue = ok ? v : 0;
    return ok;
}

QString TransferNumberText(int pNumber) {
    // Registration writes the same box numbers for every form of a kind: each text is made once per thread
    // and shared by the items (a bounded number of them; others are written each time).
    constexpr int kLargest = 1 << 24;
    constexpr size_t kMost = 1 << 16;
    if (pNumber < 0 || pNumber > kLargest) return QString::number(pNumber);
    thread_local TFlatIdTable<QString> texts;
    // The number alone fixes the text, so the filter accepts whatever entry has this id. The table
    // belongs to one thread and needs no lock.
    if (const QString* known = texts.Find(pNumber, [](const QString&) { return true; })) return *known;
    QString text = QString::number(pNumber);
    if (texts.Count() < kMost) texts.Insert(pNumber, text);
    return text;
}

// ---------------------------------------------------------------- TDataTransferItem

TDataTransferItem::TDataTransferItem() = default;

TDataTransferItem::~TDataTransferItem() {
    NotifyDestroyed();
    delete FDataTransferSumator;
}

int TDataTransferItem::QueryInterface(const QUuid& IID, void** Obj) {
    // The cast is made before the address turns into a void pointer, since Supports reads it back
    // as exactly this interface. Other GUIDs and a null Obj go on to the base.
    if (Obj && IID == IDataTransferItem::IID) return Answer(static_cast<IDataTransferItem*>(this), this, Obj);
    return TDataTransfer::QueryInterface(IID, Obj);
}

TIntfPtr<IDataTransferItem> TDataTransferItem::GetSubField(int Index) {
    if (Index < 0 || Index >= SubfieldCount()) return {};
    return static_cast<IDataTransferItem*>(FSubFields[size_t(Index)]);
}

QString TDataTransferItem::GetUserSymbol() {
    // A missing user symbol is replaced by the box number, 12 giving "12"; with number 0 the
    // answer stays empty.
    if (FUserSymbol.isEmpty() && FNrPola != 0) return TransferNumberText(FNrPola);
    return FUserSymbol;
}

TIntfPtr<IDataTransferItem> TDataTransferItem::GetParentItem() {
    return FParent ? static_cast<IDataTransferItem*>(FParent) : nullptr;
}

TIntfPtr<IDataTransferForm> TDataTransferItem::GetMainForm() {
    return FForm ? static_cast<IDataTransferForm*>(FForm) : nullptr;
}

QString TDataTransferItem::GetAlias(int Index) {
    return Index >= 0 && Index < FAliases.size() ? FAliases[Index] : QString();
}

// Creates the list on the first call. Later calls load it again only if the item's text has
// changed since the last one; otherwise the list is handed out as it stands.
TIntfPtr<IDataTransferSumator> TDataTransferItem::GetSumator() {
    const QString current = GetSumatorObliczeniowki();
    if (!FDataTransferSumator) {
        FDataTransferSumator = new TDataTransferSumator(this);
        FDataTransferSumator->LoadFrom(current);
    } else if (current != FOldSumatorObliczniowki) {
        FDataTransferSumator->LoadFrom(current);
    }
    // Noted only after loading, so a text whose load threw does not pass for loaded.
    FOldSumatorObliczniowki = current;
    return static_cast<IDataTransferSumator*>(FDataTransferSumator);
}

TCustomDataTransferSet* TDataTransferItem::ItemZestaw() const {
    if (FForm)
        if (TCustomDataTransferSet* set = FForm->Zestaw()) return set;
    return FZestawInternal;
}

bool TDataTransferItem::InitValue() {
    if (!FForm) return false;
    TCustomDataTransferSet* set = FForm->Zestaw();
    // GetIsDeepEmpty comes last because reading the emptiness can calculate the box. Outside
    // initialisation, or while data is loading, the earlier tests end the chain and the box is
    // left alone.
    return set && set->GetinitializingValues() && !set->GetLoadingData() && GetIsDeepEmpty();
}

void TDataTransferItem::InitializeBoxValue(TPoleFormularza* pBox) {
    if (!pBox) return;
    if (pBox->HasTransferInitialValue()) {
        if (InitValue()) pBox->InitializeTransferValue();
        return;
    }
    // Reading the emptiness calculates the box while its form is still being built. Only a box with a
    // synchronisation type needs that here: its calculation switches the synchronisation on, which takes the
    // partners' value, and the converter's copy has to come after that.
    if (!pBox->SynchroTypes().isEmpty()) InitValue();
}

// ---------------------------------------------------------------- sub-item registration

TDataTransferItem* TDataTransferItem::AddEx(const QString& Symbol, TDataTransferItem* DataTransferItem,
                                            const QString& Analytic) {
    // Read by the last AddSubfield. It is cleared on return and on an exception alike, or later
    // plain calls on this item would number their sub-items by the AddEx rule.
    FAddExMode = true;
    try {
        TDataTransferItem* r = AddSubfield(Symbol, DataTransferItem, Analytic);
        FAddExMode = false;
        return r;
    } catch (...) {
        FAddExMode = false;
        throw;
    }
}

TDataTransferItem* TDataTransferItem::AddEx(const QString& Symbol, TPoleFormularza* PoleFormularza,
                                            const QString& Analytic) {
    return AddEx(Symbol, QString(), Analytic, PoleFormularza);
}

TDataTransferItem* TDataTransferItem::AddEx(const QString& Symbol, const QString& UserSymbol,
                                            const QString& Analytic, TPoleFormularza* PoleFormularza) {
    FAddExMode = true;
    TDataTransferItem* result = nullptr;
    try {
        int n = 0;
        if (TransferTextToInt(Symbol, n)) {
            // The symbol is written anew from its value, so "007" registers as "7".
            result = AddSubfield(n, UserSymbol, Analytic, PoleFormularza);
        } else {
            // A symbol that is not a number gets one counted on under this item: with FNrPola 12
            // and two sub-items already there, 2 + 12000 + 1 = 12003.
            const int v = SubfieldCount() + FNrPola * 1000 + 1;
            // A flag goes in under v, so a symbol such as "12b_3" does not reach the option branch
            // of AddSubfield; it is kept as the user symbol if none was given.
            if (NodeCast<TPFLogiczne>(PoleFormularza))
                result = AddSubfield(v, UserSymbol.isEmpty() ? Symbol : UserSymbol, Analytic, PoleFormularza);
            else if (!UserSymbol.isEmpty())
                result = AddSubfield(Symbol, UserSymbol, Analytic, PoleFormularza);
            else
                result = AddSubfield(v, Symbol, Analytic, PoleFormularza);
        }
    } catch (...) {
        FAddExMode = false;
        throw;
    }
    FAddExMode = false;
    InitializeBoxValue(PoleFormularza);
    return result;
}

// Links only: symbol, number, form and analytic stay as SubField has them.
TDataTransferItem* TDataTransferItem::AddSubfield(TDataTransferItem* SubField) {
    FSubFields.push_back(SubField);
    // An item may be its own sub-item but must not become its own parent, or a walk up the parents
    // would never end.
    if (SubField != this) SubField->FParent = this;
    return SubField;
}

// Picks one of three ways. An option of a choice, written with an underscore, is added through the
// form; a symbol unlike this item's own gets a new item for Box; the item's own symbol makes the
// item its own sub-item, with Box left unused.
TDataTransferItem* TDataTransferItem::AddSubfield(const QString& Symbol, const QString& UserSymbol,
                                                  const QString& AnalyticID, TPoleFormularza* Box) {
    using namespace data_transfer_item_cpp;
    const qsizetype underscore = Symbol.indexOf(u'_');
    auto* flag = underscore >= 0 && FForm ? NodeCast<TPFLogiczne>(Box) : nullptr;
    int optionNumber = 0;
    if (flag && NodeCast<TPFEnum>(Box->Parent()) &&
        TransferTextToInt(Symbol.mid(underscore + 1), optionNumber)) {
        // An option written "P_n": the choice gets a sub-item of its own when P names none yet.
        const QString p = Symbol.left(underscore);
        if (!FForm->FindItemByAnalyticObj(p)) {
            const int letter = TrailingLetter(p);
            // For "12b_3" under box 12, p is "12b", the letter counts 2 and k is 2 * 1000 + 12 =
            // 2012. The choice is registered as 2012 and gets the alias "12b". Without a trailing
            // letter, or with 2012 already present, no sub-item is made.
            const int k = letter * 1000 + FNrPola;
            if (letter > 0 && !FForm->FindItemObj(QString::number(k))) {
                if (FForm->ItemsSortContains(p)) DuplicateKeyError(p);
                auto* choice = static_cast<TPoleFormularza*>(Box->Parent());
                TDataTransferItem* sub = AddSubfield(QString::number(k), QString(),
                                                     AnalyticID + QStringLiteral(".parent"), choice);
                if (sub) FForm->AddAliasKey(p, sub);
            }
        }
        return FForm->Add(Symbol, UserSymbol, AnalyticID, flag);
    }
    if (Symbol != FSymbol) {
        TDataTransferItem* made = CreateDataTransferItem(Box);
        if (!made) return nullptr;
        TIntfPtr<TDataTransferItem> hold(made); // freed here when the registration refuses it
        return AddSubfield(Symbol, UserSymbol, false, AnalyticID, made);
    }
    return AddSubfield(Symbol, UserSymbol, false, AnalyticID, this);
}

// The last step of registration. SubField may be this item itself; in that case, or when there is
// no form, the fields are filled in here rather than by RegisterItem.
TDataTransferItem* TDataTransferItem::AddSubfield(const QString& Symbol, const QString& UserSymbol,
                                                  bool ADuplikat, const QString& AnalyticID,
                                                  TDataTransferItem* SubField) {
    using namespace data_transfer_item_cpp;
    if (!SubField) return nullptr;
    QString symbol = Symbol;
    int number = 0;
    if (FAddExMode) {
        if (!TransferTextToInt(symbol, number)) {
            // Same formula as in AddEx, needed here for symbols passed on as text and for AddEx
            // calls that bring a ready item.
            number = SubfieldCount() + FNrPola * 1000 + 1;
            symbol = TransferNumberText(number);
        }
    } else {
        // Plain mode starts from the leading digits of this item's symbol, so "12a" gives 12. Only
        // when that symbol is a number throughout and the new one ends in a lone letter are both
        // number and symbol rewritten: "12b" under 12 becomes 2012.
        number = LeadingNumber(FSymbol);
        int own = 0;
        if (TransferTextToInt(FSymbol, own))
            if (const int letter = TrailingLetter(symbol)) {
                number = letter * 1000 + own;
                symbol = TransferNumberText(number);
            }
    }
    int analyticSlot = -1;
    const bool registered = SubField != this && FForm;
    if (registered)
        analyticSlot =
            FForm->RegisterItem(symbol, UserSymbol, ADuplikat, AnalyticID, QString(), SubField, this);
    else {
        // When SubField is this item, its own number, analytic and user symbol are replaced by the
        // ones worked out here.
        SubField->FUserSymbol = UserSymbol;
        if (SubField != this) SubField->FParent = this;
        SubField->FForm = FForm;
        SubField->FAnatytic = AnalyticID;
        SubField->FNrPola = number;
        SubField->FSymbol = symbol;
    }
    // Appended after registration: if RegisterItem throws, a caller's hold can free the item, and
    // an entry made earlier would be left pointing at it.
    FSubFields.push_back(SubField);
    if (registered)
        FForm->AddGlobalAnalyticAt(analyticSlot, AnalyticID, symbol, ClassName());
    else if (FForm)
        FForm->AddGlobalAnalytic(AnalyticID, symbol, ClassName());
    else
        GlobalAnalyticAndSymbols().Add(AnalyticID, symbol, ClassName());
    return SubField;
}

TDataTransferItem* TDataTransferItem::AddSubfield(const QString& Symbol, TPoleFormularza* Box,
                                                  const QString& AnalyticID) {
    return AddSubfield(Symbol, Symbol, AnalyticID, Box);
}

TDataTransferItem* TDataTransferItem::AddSubfield(const QString& Symbol, TDataTransferItem* SubField,
                                                  const QString& AnalyticID) {
    if (!SubField) return nullptr;
    // An item that already has a box is not registered a second time. A new item for the same box
    // is made, marked as a duplicate and tied to SubField as its source. A SubField without a box
    // is registered itself.
    if (TPoleFormularza* box = SubField->PFBox()) {
        TDataTransferItem* copy = CreateDataTransferItem(box);
        if (!copy) return nullptr;
        TIntfPtr<TDataTransferItem> hold(copy);
        copy->FIsDuplikat = true;
        copy->FSourceItem = static_cast<IDataTransferItem*>(SubField);
        return AddSubfield(Symbol, Symbol, true, AnalyticID, copy);
    }
    return AddSubfield(Symbol, Symbol, false, AnalyticID, SubField);
}

TDataTransferItem* TDataTransferItem::AddSubfield(int nrPola, const QString& UserSymbol,
                                                  const QString& AnalyticID, TPoleFormularza* Box) {
    return AddSubfield(TransferNumberText(nrPola), UserSymbol, AnalyticID, Box);
}

// Unlike the overload taking a text symbol, this makes no copy: SubField itself is registered,
// even when it has a box.
TDataTransferItem* TDataTransferItem::AddSubfield(int nrPola, const QString& UserSymbol,
                                                  const QString& AnalyticID, TDataTransferItem* SubField) {
    return AddSubfield(TransferNumberText(nrPola), UserSymbol, false, AnalyticID, SubField);
}

TDataTransferItem* TDataTransferItem::AddSubfield(int nrPola, TPoleFormularza* Box,
                                                  const QString& AnalyticID) {
    return AddSubfield(nrPola, TransferNumberText(nrPola), AnalyticID, Box);
}

TDataTransferItem* TDataTransferItem::AddSubfield(int nrPola, TDataTransferItem* SubField,
                                                  const QString& AnalyticID) {
    return AddSubfield(nrPola, TransferNumberText(nrPola), AnalyticID, SubField);
}

// ---------------------------------------------------------------- bound item

TDataTransferItemWithPF::TDataTransferItemWithPF(TPoleFormularza* APF) {
    if (APF) FPF = APF->WeakHandle();
}

// The weak handle does not keep the box alive and gives null once it is gone, so the methods below
// fetch the box anew instead of keeping a pointer between calls.
TPoleFormularza* TDataTransferItemWithPF::PF() const {
    return FPF.As<TPoleFormularza>();
}

QString TDataTransferItemWithPF::GetAsText() {
    TPoleFormularza* pf = PF();
    return pf ? pf->GetAsText() : QString();
}

void TDataTransferItemWithPF::SetAsText(const QString& Value) {
    if (TPoleFormularza* pf = PF()) pf->SetAsText(Value);
}

void TDataTransferItemWithPF::SetCalcLock(bool Value) {
    if (TPoleFormularza* pf = PF()) pf->SetCalcLock(Value);
}

bool TDataTransferItemWithPF::GetCalcLock() {
    TPoleFormularza* pf = PF();
    return pf && pf->GetCalcLock();
}

void TDataTransferItemWithPF::SetCalcLockByUser(bool Value) {
    if (TPoleFormularza* pf = PF()) pf->SetCalcLockByUser(Value);
}

bool TDataTransferItemWithPF::GetCalcLockByUser() {
    TPoleFormularza* pf = PF();
    return pf && pf->GetCalcLockByUser();
}

bool TDataTransferItemWithPF::GetIsEmpty() {
    TPoleFormularza* pf = PF();
    return !NiePuste(pf);
}

// An empty option says little by itself, since another option of the same choice may be set. The
// choice's own deep emptiness decides in that case.
bool TDataTransferItemWithPF::GetIsDeepEmpty() {
    const bool empty = GetIsEmpty();
    if (empty)
        if (TPoleFormularza* pf = PF(); pf && pf->IsEnumItem())
            if (auto* choice = dynamic_cast<TPFEnum*>(pf->Parent())) return choice->GetDeepEmpty();
    return empty;
}

void TDataTransferItemWithPF::SetIsEmpty(bool Value) {
    if (TPoleFormularza* pf = PF()) {
        pf->SetEmpty(Value);
        // Read back from the box, which need not have taken Value as given.
        FBuffIsEmpty = pf->GetEmpty();
    }
}

void TDataTransferItemWithPF::SetInputValue(const QString& Value) {
    if (TPoleFormularza* pf = PF()) pf->SetImputValue(Value);
}

QString TDataTransferItemWithPF::GetInputValue() {
    TPoleFormularza* pf = PF();
    return pf ? pf->GetImputValue() : QString();
}

bool TDataTransferItemWithPF::GetEnabled() {
    TPoleFormularza* pf = PF();
    return pf && pf->GetEnabled();
}

void TDataTransferItemWithPF::SetNote(const QString& Value) {
    if (TPoleFormularza* pf = PF()) pf->SetNote(Value);
}

QString TDataTransferItemWithPF::GetNote() {
    TPoleFormularza* pf = PF();
    return pf ? pf->Note() : QString();
}

QString TDataTransferItemWithPF::GetSumatorObliczeniowki() {
    TPoleFormularza* pf = PF();
    return pf ? pf->SumatorText() : QString();
}

void TDataTransferItemWithPF::SetSumatorObliczeniowki(const QString& Value) {
    // An empty text changes nothing: the box gets no summing list for it (a settlement read back passes
    // one for every box).
    if (Value.isEmpty()) return;
    TPoleFormularza* pf = PF();
    if (!pf || !pf->Sumator()) return;
    // A single space is the way to empty the text, as an empty one has been turned away above.
    pf->Sumator()->SetValue(Value == QStringLiteral(" ") ? QString() : Value);
}

void TDataTransferItemWithPF::ApplyValueState(TPoleFormularza* pBox, TDataTransferValueState Value) {
    if (!pBox) return;
    switch (Value) {
    case vs_undefined:
        pBox->SetLastUpdateBy(lubUndefined);
        break;
    case vs_user:
        pBox->SetLastUpdateBy(lubExternal);
        break;
    case vs_default:
        pBox->SetLastUpdateBy(lubCalculations);
        break;
    }
}

void TDataTransferItemWithPF::SetValueState(TDataTransferValueState Value) {
    ApplyValueState(PF(), Value);
}

TDataTransferValueState TDataTransferItemWithPF::GetValueState() {
    TPoleFormularza* pf = PF();
    if (!pf) return vs_undefined;
    switch (pf->GetLastUpdateBy()) {
    case lubExternal:
        return vs_user;
    case lubCalculations:
        return vs_default;
    default:
        return vs_undefined;
    }
}

TKogoDane_transfer TDataTransferItemWithPF::KogoDane() {
    TPoleFormularza* pf = PF();
    if (!pf) return kdtUndef;
    switch (pf->GetKogoDane()) {
    case kdPod:
        return kdtPod;
    case kdMal:
        return kdtMal;
    default:
        return kdtUndef;
    }
}

QString TDataTransferItemWithPF::Caption() {
    TPoleFormularza* pf = PF();
    if (!pf) return QString();
    QString caption = pf->GetCaption();
    // For symbol 12, "%SYM.% Name" becomes "12. Name" and "%SYM%" becomes "12", in upper or lower
    // case alike.
    caption.replace(QStringLiteral("%SYM.%"), FSymbol + u'.', Qt::CaseInsensitive);
    caption.replace(QStringLiteral("%SYM%"), FSymbol, Qt::CaseInsensitive);
    // A box named by its tag ("dla poz. <poz_…>") is named by its number, as in the findings.
    if (caption.contains(QStringLiteral("<poz_")))
        caption = ConvertPozReferences(ItemZestaw(), caption, false);
    return caption;
}

bool TDataTransferItemWithPF::IsResultField() {
    TPoleFormularza* pf = PF();
    return pf && pf->GetIsResultField();
}

// A box does not count as its own sub-field, since the walk starts at the parent. Without AllLevel
// only the direct parent is compared. A missing box on either side gives false.
bool TDataTransferItemWithPF::IsSubfield(TDataTransferItem* AField, bool AllLevel) {
    TPoleFormularza* own = PF();
    TPoleFormularza* other = AField ? AField->PFBox() : nullptr;
    if (!own || !other) return false;
    // Walking up from the other box gives the same answer as the depth-first search down from ours.
    for (TFormNode* n = other->Parent(); n; n = n->Parent()) {
        if (n == own) return true;
        if (!AllLevel) return false;
    }
    return false;
}

void TDataTransferItemWithPF::SetInitValue(const QVariant& Value) {
    if (TPoleFormularza* pf = PF()) {
        pf->SetAsVariant(Value);
        // The marks follow the value, so they replace whatever SetAsVariant left in them;
        // GetValueState then answers vs_undefined.
        pf->SetIsInitialValue(true);
        pf->SetLastUpdateBy(lubUndefined);
    }
}

int TDataTransferItemWithPF::ErrorCount() {
    // GetError takes the same turn, so that count and index speak of one list.
    if (FIsDuplikat && FSourceItem) return FSourceItem->ErrorCount();
    TPoleFormularza* pf = PF();
    return pf ? pf->ErrorCount() : 0;
}

TIntfPtr<IDataTransferError> TDataTransferItemWithPF::GetError(int Index) {
    if (FIsDuplikat && FSourceItem) return FSourceItem->GetError(Index);
    TPoleFormularza* pf = PF();
    if (!pf || Index < 0 || Index >= pf->ErrorCount()) return {};
    TCustomDataTransferSet* set = ItemZestaw();
    return CreateDataTransferError(set, false, FZestawInternal != nullptr, pf->GetErrors()->GetError(Index));
}

void TDataTransferItemWithPF::SetExcludeValue(bool Value) {
    if (TPoleFormularza* pf = PF()) pf->SetIsExcludeValue(Value);
}

bool TDataTransferItemWithPF::GetExcludeValue() {
    TPoleFormularza* pf = PF();
    return pf && pf->GetIsExcludeValue();
}

// ---------------------------------------------------------------- unbound item

TDataTransferItemWithoutPF::TDataTransferItemWithoutPF() = default;
TDataTransferItemWithoutPF::~TDataTransferItemWithoutPF() {
    // Called while FErrors and the other members of this class still exist. The base destructor
    // calls it again, so it must bear a second call.
    NotifyDestroyed();
}

TKogoDane_transfer TDataTransferItemWithoutPF::KogoDane() {
    return FForm ? FForm->KogoForm() : kdtUndef;
}

int TDataTransferItemWithoutPF::ErrorCount() {
    return FErrors ? FErrors->Count() : 0;
}

TIntfPtr<IDataTransferError> TDataTransferItemWithoutPF::GetError(int Index) {
    if (Index < 0 || Index >= ErrorCount()) return {};
    return CreateDataTransferError(ItemZestaw(), false, false, FErrors->GetError(Index));
}

void TDataTransferItemWithoutPF::AddError(const QString& Text, TDataTransferErrorWeight Weight) {
    // The weight of a message and that of the model are separate enums, hence the translation. A
    // value outside the four adds no error.
    TErrorWeight weight = errUndef;
    switch (Weight) {
    case err_Info:
        weight = errInfo;
        break;
    case err_Low:
        weight = errLow;
        break;
    case err_Mid:
        weight = errMid;
        break;
    case err_High:
        weight = errHigh;
        break;
    default:
        return;
    }
    if (!FErrors) FErrors = std::make_unique<TErrors>();
    TUserMsg message;
    message.Def = Text;
    FErrors->Add(new TError(weight, message));
}

void TDataTransferItemWithoutPF::ErrorsClear() {
    if (FErrors) FErrors->Clear();
}

int TDataTransferStringWithoutPF::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IDataTransferString::IID)
        return Answer(static_cast<IDataTransferString*>(this), this, Obj);
    return TDataTransferItemWithoutPF::QueryInterface(IID, Obj);
}

void TDataTransferStringWithoutPF::SetAsString(const QString& Value) {
    // Compared before the assignments below. A differing emptiness flag counts too: setting "" on
    // an item whose text is empty but which is marked as filled sets FModified.
    if (Value != FValue || FIsEmpty != Value.isEmpty()) FModified = true;
    FValue = Value;
    FIsEmpty = Value.isEmpty();
}

// Takes over a calculated value. A locked item keeps its own, gets an err_Mid error and answers
// false: with "5" locked and "7" calculated it stays "5". FModified is not touched, unlike in
// SetAsString.
bool TDataTransferStringWithoutPF::SetResult(const QString& Value) {
    // Cleared first, so errors from repeated calculations do not pile up; other errors of the item
    // go as well.
    ErrorsClear();
    bool result = true;
    if (Value != FValue) {
        if (FCalcLock || FCalcLockByUser) {
            AddError(QStringLiteral("Wartość jest niezgodna z obliczoną."), err_Mid);
            result = false;
        } else {
            FIsEmpty = Value.isEmpty();
            FValue = Value;
        }
        // Reported for a locked item too, though its value stayed.
        if (FForm) FForm->AddCalcItem(this);
    }
    FIsResultField = true;
    return result;
}
