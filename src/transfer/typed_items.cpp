/*
 * Gives the boxes of a form a typed face for data transfer: text, integer, float, currency, date,
 * bit set and yes/no. An item reads and writes its box through PF() and keeps a buffer, FBuffValue
 * with FBuffIsEmpty, that holds the last state set through the item or accepted by ClearModified.
 * GetModified compares the box with that buffer, so it reports changes made to the box by other
 * ways. A bit-set item also drives boxes registered with AddSubfield, and a yes/no item that
 * belongs to such a set hands part of its work to it. CreateDataTransferItem picks the item class
 * from the box's class.
 */
#include "transfer/typed_items.h"
#include "calc/framework/text_values.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"

#include <QHash>
#include <typeinfo>

namespace typed_items_cpp {
// The kind's own interface, else what its base answers.
template <class I, class T, class F> int QueryKind(T* pSelf, const QUuid& IID, void** Obj, F pBase) {
    // A null Obj also goes to the base, so the base alone decides the answer for it.
    if (!Obj || IID != I::IID) return pBase();
    *Obj = static_cast<I*>(pSelf);
    // The reference is counted for the caller, who has to release the pointer received in Obj.
    pSelf->_AddRef();
    return S_OK_INTF;
}

// pKind is UTF-8 and completes a Polish sentence, so it must be a feminine noun phrase in the
// instrumental case, such as "kwotą". Both texts go through one arg call, so a "%2" typed by the
// user is not taken for a placeholder.
[[noreturn]] void ConversionError(const QString& pText, const char* pKind) {
    throw ERycoError(QStringLiteral("'%1' nie jest poprawną %2").arg(pText, QString::fromUtf8(pKind)));
}

// The order decides texts that both settings accept: the calculation format wins, and the locale's
// is tried only when that fails. FloatToStr in TDataTransferFloat::GetAsString uses the
// calculation format too, so its text is read back by the first attempt.
bool ReadFloat(const QString& pText, long double& pValue) {
    return TryStrToFloat(pText, pValue, CalcFormatSettings()) ||
           TryStrToFloat(pText, pValue, LocaleFormatSettings());
}

} // namespace typed_items_cpp

// ---------------------------------------------------------------- text

int TDataTransferString::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferString>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

// The cast is unchecked. It relies on the item being made for a TPFTekst box, as
// CreateDataTransferItem does; the other kinds depend on their own box class in the same way.
QString TDataTransferString::GetAsString() {
    auto* pf = static_cast<TPFTekst*>(PF());
    return pf ? pf->GetValue() : QString();
}

void TDataTransferString::SetAsString(const QString& Value) {
    auto* pf = static_cast<TPFTekst*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    // The emptiness is asked of the box after the value is set, because it is the box that decides
    // whether the new value counts as empty.
    FBuffIsEmpty = GetIsEmpty();
}

// Both parts are needed: a box can read as the same value before and after it is emptied, and then
// only the flag shows the change.
bool TDataTransferString::GetModified() {
    return GetAsString() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferString::RestoreValueFromBuffer() {
    SetAsString(FBuffValue);
    const bool empty = FBuffIsEmpty;
    TDataTransferItemWithPF::SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

// Accepts the present state of the box as the unmodified one; the box itself is not touched.
void TDataTransferString::ClearModified() {
    FBuffValue = GetAsString();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferString::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    // Changing the emptiness can change what the box reads as, so the value is taken again;
    // otherwise GetModified could report a change that came through this item.
    FBuffValue = GetAsString();
}

// ---------------------------------------------------------------- integer

int TDataTransferInt::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferInt>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

int32_t TDataTransferInt::GetAsInt() {
    auto* pf = static_cast<TPFNumeryczne*>(PF());
    return pf ? pf->GetValue() : 0;
}

void TDataTransferInt::SetAsInt(int32_t Value) {
    auto* pf = static_cast<TPFNumeryczne*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    FBuffIsEmpty = GetIsEmpty();
}

// Goes through the variant to keep "no value" apart from zero: a null variant gives an empty text,
// while GetAsInt can only answer with a number. Without a box the variant is null as well.
QString TDataTransferInt::GetAsString() {
    TPoleFormularza* pf = PF();
    const QVariant v = pf ? pf->GetAsVariant() : QVariant();
    return v.isNull() ? QString() : QString::number(v.toInt());
}

void TDataTransferInt::SetAsString(const QString& Value) {
    bool ok = false;
    const int v = Value.trimmed().toInt(&ok);
    // The text is checked before the box, so a wrong text throws even when there is no box to
    // write to. " 12 " is read as 12; an empty text and "12,5" both throw.
    if (!ok) typed_items_cpp::ConversionError(Value, "liczbą całkowitą");
    TPoleFormularza* pf = PF();
    if (!pf) return;
    pf->SetAsVariant(QVariant(v));
    // Read back from the box, so the buffer holds what the box made of the variant.
    FBuffValue = GetAsInt();
    FBuffIsEmpty = GetIsEmpty();
}

bool TDataTransferInt::GetModified() {
    return GetAsInt() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferInt::RestoreValueFromBuffer() {
    SetAsInt(FBuffValue);
    TDataTransferItemWithPF::SetIsEmpty(FBuffIsEmpty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferInt::ClearModified() {
    FBuffValue = GetAsInt();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferInt::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = GetAsInt();
}

// ---------------------------------------------------------------- float

int TDataTransferFloat::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferFloat>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

long double TDataTransferFloat::GetAsFloat() {
    auto* pf = static_cast<TPFDouble*>(PF());
    return pf ? pf->GetValue() : 0;
}

void TDataTransferFloat::SetAsFloat(long double Value) {
    auto* pf = static_cast<TPFDouble*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    // Set without asking the box, unlike in the integer, currency and date items: a float written
    // through here is buffered as not empty.
    FBuffIsEmpty = false;
}

QString TDataTransferFloat::GetAsString() {
    TPoleFormularza* pf = PF();
    const QVariant v = pf ? pf->GetAsVariant() : QVariant();
    return v.isNull() ? QString() : FloatToStr(v.toDouble(), CalcFormatSettings());
}

void TDataTransferFloat::SetAsString(const QString& Value) {
    long double v = 0;
    // As with the integer, the conversion comes first, so a failed one throws before the box or
    // the buffer is changed.
    if (!typed_items_cpp::ReadFloat(Value, v))
        typed_items_cpp::ConversionError(Value, "liczbą zmiennoprzecinkową");
    TPoleFormularza* pf = PF();
    if (!pf) return;
    pf->SetAsVariant(QVariant(static_cast<double>(v)));
    // The variant carries a double, so the parsed long double may lose digits. For "0.1", where
    // long double is the wider type, v differs from the double stored; buffering v would make
    // GetModified true at once, hence the value is read back.
    FBuffValue = GetAsFloat();
    FBuffIsEmpty = false;
}

bool TDataTransferFloat::GetModified() {
    return GetAsFloat() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferFloat::RestoreValueFromBuffer() {
    // Saved first because SetAsFloat overwrites FBuffIsEmpty with false; read afterwards, an empty
    // state could not be restored.
    const bool empty = FBuffIsEmpty;
    SetAsFloat(FBuffValue);
    // The base's version is called on purpose of order: this class's own SetIsEmpty would read
    // FBuffValue again from the box.
    TDataTransferItemWithPF::SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferFloat::ClearModified() {
    FBuffValue = GetAsFloat();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferFloat::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = GetAsFloat();
}

double TDataTransferFloat::GetDigit() {
    auto* pf = static_cast<TPFDouble*>(PF());
    return pf ? pf->Digit() : 0;
}

QString TDataTransferFloat::GetOutputFormat() {
    auto* pf = static_cast<TPFDouble*>(PF());
    return pf ? pf->OutputFormat() : QString();
}

// The box's number is cast straight to TRoundType, so the two numberings have to agree. Without a
// box the answer is rtNone.
TRoundType TDataTransferFloat::GetRoundType() {
    auto* pf = static_cast<TPFDouble*>(PF());
    return pf ? static_cast<TRoundType>(pf->RoundType()) : rtNone;
}

// ---------------------------------------------------------------- currency

int TDataTransferCurr::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferCurr>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

Currency TDataTransferCurr::GetAsCurr() {
    auto* pf = static_cast<TPFKwotowe*>(PF());
    return pf ? pf->GetValue() : Currency();
}

void TDataTransferCurr::SetAsCurr(Currency Value) {
    auto* pf = static_cast<TPFKwotowe*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    FBuffIsEmpty = GetIsEmpty();
}

QString TDataTransferCurr::GetAsString() {
    TPoleFormularza* pf = PF();
    const QVariant v = pf ? pf->GetAsVariant() : QVariant();
    if (v.isNull()) return QString();
    // A variant that is not null may still fail to convert to an amount; that also gives an empty
    // text, not "0".
    const auto c = TPFKwotowe::VariantToCurrency(v);
    return c ? CurrToStr(*c, CalcFormatSettings()) : QString();
}

void TDataTransferCurr::SetAsString(const QString& Value) {
    Currency v;
    // A text that is no plain amount throws before anything is written, whether or not there is a
    // box.
    if (!TryReadPlainAmountText(Value, v)) typed_items_cpp::ConversionError(Value, "kwotą");
    TPoleFormularza* pf = PF();
    if (!pf) return;
    pf->SetAsVariant(QVariant::fromValue(v));
    // The buffer takes the amount as the box now holds it; if the box gives back nothing
    // convertible, a default Currency is buffered.
    const auto back = TPFKwotowe::VariantToCurrency(pf->GetAsVariant());
    FBuffValue = back ? *back : Currency();
    FBuffIsEmpty = GetIsEmpty();
}

bool TDataTransferCurr::GetModified() {
    return GetAsCurr() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferCurr::RestoreValueFromBuffer() {
    // SetAsCurr replaces FBuffIsEmpty, so the flag to restore is kept aside before the call.
    const bool empty = FBuffIsEmpty;
    SetAsCurr(FBuffValue);
    TDataTransferItemWithPF::SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferCurr::ClearModified() {
    FBuffValue = GetAsCurr();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferCurr::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = GetAsCurr();
}

double TDataTransferCurr::GetDigit() {
    auto* pf = static_cast<TPFKwotowe*>(PF());
    return pf ? pf->Digit() : 0;
}

QString TDataTransferCurr::GetOutputFormat() {
    auto* pf = static_cast<TPFKwotowe*>(PF());
    return pf ? pf->OutputFormat() : QString();
}

TRoundType TDataTransferCurr::GetRoundType() {
    auto* pf = static_cast<TPFKwotowe*>(PF());
    return pf ? static_cast<TRoundType>(pf->RoundType()) : rtNone;
}

// ---------------------------------------------------------------- date

int TDataTransferDate::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferDate>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

// Zero is also the answer when there is no box, so a caller who must know whether a date is
// present has to ask GetIsEmpty.
TDataTransferDateTime TDataTransferDate::GetAsDate() {
    auto* pf = static_cast<TPFData*>(PF());
    return pf ? pf->GetValue() : 0;
}

void TDataTransferDate::SetAsDate(TDataTransferDateTime Value) {
    auto* pf = static_cast<TPFData*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    FBuffIsEmpty = GetIsEmpty();
}

bool TDataTransferDate::GetModified() {
    return GetAsDate() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferDate::RestoreValueFromBuffer() {
    // Kept aside because SetAsDate is about to overwrite FBuffIsEmpty with the box's state after
    // the write.
    const bool empty = FBuffIsEmpty;
    SetAsDate(FBuffValue);
    TDataTransferItemWithPF::SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferDate::ClearModified() {
    FBuffValue = GetAsDate();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferDate::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = GetAsDate();
}

// ---------------------------------------------------------------- bit set

int TDataTransferBits::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferBits>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

// Null when there is no box or it is not a TPFEnum; callers then fall back to the registered bits
// or to an empty answer.
TPFEnum* TDataTransferBits::Choice() const {
    return dynamic_cast<TPFEnum*>(PF());
}

// Zero means there are no options to work with, which makes the callers use the registered bits.
// Options after the first 256 are neither read nor written through the bit set.
int TDataTransferBits::OptionCount() const {
    TPFEnum* choice = Choice();
    return choice ? std::min(choice->EnumCount(), 256) : 0;
}

// The result has to be tested even for an index in range: AddSubfield may leave slots whose handle
// was never given a box.
TPFLogiczne* TDataTransferBits::BitBox(int Index) const {
    return Index >= 0 && Index < RegisteredBitCount() ? FBits[size_t(Index)].As<TPFLogiczne>() : nullptr;
}

int TDataTransferBits::IndexOfBit(const TPoleFormularza* pBox) const {
    // Refused before the search, since a slot without a box could otherwise match a null pointer.
    if (!pBox) return -1;
    for (int i = 0; i < RegisteredBitCount(); ++i)
        if (FBits[size_t(i)].Get() == pBox) return i;
    return -1;
}

TSetOfByte TDataTransferBits::GetAsBits() {
    TSetOfByte bits;
    if (!PF()) return bits;
    // When the choice has options they alone decide the bits, option i giving bit i; the
    // registered boxes are read only when there are none.
    if (const int options = OptionCount(); options > 0) {
        for (int i = 0; i < options; ++i)
            if (Choice()->GetItems(i)->GetValue()) bits.set(size_t(i));
        return bits;
    }
    for (int i = 0; i < std::min(RegisteredBitCount(), 256); ++i)
        if (TPFLogiczne* box = BitBox(i); box && box->GetValue()) bits.set(size_t(i));
    return bits;
}

void TDataTransferBits::SetAsBits(const TSetOfByte& Value) {
    TPoleFormularza* pf = PF();
    if (!pf) return;
    // Only registered boxes whose raw value differs are written, so the others get no needless
    // SetValue.
    for (int i = 0; i < std::min(RegisteredBitCount(), 256); ++i)
        if (TPFLogiczne* box = BitBox(i); box && Value.test(size_t(i)) != box->RawValue())
            box->SetValue(Value.test(size_t(i)));
    if (const int options = OptionCount(); options > 0) {
        Choice()->SetValue(0);
        // All clearing is done before any setting, so no clear can come after a set and undo it.
        // With three options and bits 0 and 2 in Value, option 1 is cleared first, then options 0
        // and 2 receive "1".
        for (int i = 0; i < options; ++i)
            if (!Value.test(size_t(i))) Choice()->GetItems(i)->SetAsText(QString());
        for (int i = 0; i < options; ++i)
            if (Value.test(size_t(i))) Choice()->GetItems(i)->SetAsText(QStringLiteral("1"));
    }
    FBuffValue = Value;
    FBuffIsEmpty = GetIsEmpty();
}

QString TDataTransferBits::GetAsString() {
    if (!PF()) return QString();
    const TSetOfByte bits = GetAsBits();
    const int count = OptionCount() > 0 ? OptionCount() : std::min(RegisteredBitCount(), 256);
    if (count == 0) return QString();
    // The leading "0" marks the positional form for SetAsString. Three options with bits 0 and 2
    // set give "0101"; without the mark, "101" would be read back as the number 101.
    QString text(u'0');
    for (int i = 0; i < count; ++i)
        text += bits.test(size_t(i)) ? u'1' : u'0';
    return text;
}

void TDataTransferBits::SetAsString(const QString& Value) {
    TPoleFormularza* pf = PF();
    if (!pf) return;
    const bool positional = Value.startsWith(u'0');
    // The bits the text chooses: by position after the leading "0", else by a comma text of numbers from 1.
    TSetOfByte chosen;
    // "0101" skips the mark and sets bits 0 and 2. The comma text "1,3" chooses the same bits,
    // since its numbers start from 1. "10" does not begin with "0", so it is the number 10 and
    // sets bit 9.
    if (positional) {
        for (qsizetype i = 0; i + 1 < Value.size() && i < 256; ++i)
            if (Value[i + 1] == u'1') chosen.set(size_t(i));
    } else {
        for (const QString& entry : CommaTextSplit(Value, false)) {
            bool ok = false;
            const int n = entry.toInt(&ok);
            // Entries that are not numbers or lie outside 1 to 256 are skipped without an error. A
            // text with no usable entry therefore chooses nothing and clears the bits.
            if (ok && n >= 1 && n <= 256) chosen.set(size_t(n - 1));
        }
    }
    if (const int options = OptionCount(); options > 0) {
        // The same two passes as in SetAsBits: clear everything not chosen, then set what is.
        for (int i = 0; i < options; ++i)
            if (!chosen.test(size_t(i))) Choice()->GetItems(i)->SetAsText(QString());
        for (int i = 0; i < options; ++i)
            if (chosen.test(size_t(i))) Choice()->GetItems(i)->SetAsText(QStringLiteral("1"));
    }
    // Registered bits follow the same choice (for a comma text: the options it selected).
    for (int i = 0; i < std::min(RegisteredBitCount(), 256); ++i)
        if (TPFLogiczne* box = BitBox(i))
            if (box->GetValue() != chosen.test(size_t(i))) box->SetValue(chosen.test(size_t(i)));
    // Taken from the boxes and not from chosen, because the text may name bits that do not exist:
    // "1,9" with three options leaves only bit 0, and buffering bit 8 would show as a
    // modification.
    FBuffValue = GetAsBits();
    FBuffIsEmpty = GetIsEmpty();
}

bool TDataTransferBits::GetModified() {
    return GetAsBits() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferBits::RestoreValueFromBuffer() {
    const bool empty = FBuffIsEmpty;
    SetAsBits(FBuffValue);
    // Unlike the other kinds, this calls the class's own SetIsEmpty, because the flag must reach
    // the registered boxes too. That call buffers the bits again as the boxes then hold them.
    SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferBits::ClearModified() {
    FBuffValue = GetAsBits();
    FBuffIsEmpty = GetIsEmpty();
}

// The set is empty only when its main box is empty and no registered box passes NiePuste. Without
// a main box it counts as empty, whatever is registered.
bool TDataTransferBits::GetIsEmpty() {
    TPoleFormularza* pf = PF();
    if (!pf) return true;
    if (!pf->GetEmpty()) return false;
    for (int i = 0; i < RegisteredBitCount(); ++i)
        if (TPFLogiczne* box = BitBox(i); NiePuste(box)) return false;
    return true;
}

void TDataTransferBits::SetIsEmpty(bool Value) {
    TPoleFormularza* pf = PF();
    if (!pf) return;
    pf->SetEmpty(Value);
    for (int i = 0; i < RegisteredBitCount(); ++i)
        if (TPFLogiczne* box = BitBox(i)) box->SetEmpty(Value);
    // The buffer is taken after the registered boxes have changed as well, since with no options
    // they supply the bits.
    FBuffValue = GetAsBits();
    FBuffIsEmpty = GetIsEmpty();
}

// The state goes to the main box and to the registered ones. TDataTransferBool::SetValueState
// forwards here, so setting it on one bit changes the whole set.
void TDataTransferBits::SetValueState(TDataTransferValueState Value) {
    ApplyValueState(PF(), Value);
    for (int i = 0; i < RegisteredBitCount(); ++i)
        ApplyValueState(BitBox(i), Value);
}

void TDataTransferBits::SetExcludeValue(bool Value) {
    TDataTransferItemWithPF::SetExcludeValue(Value);
    for (int i = 0; i < RegisteredBitCount(); ++i)
        if (TPFLogiczne* box = BitBox(i)) box->SetIsExcludeValue(Value);
}

QString TDataTransferBits::GetBitsCaption(int Index) {
    TPFEnum* choice = Choice();
    // Without a choice every index gets the item's own caption; with one, an index out of range
    // gets an empty text.
    if (!choice) return Caption();
    return Index >= 0 && Index < choice->EnumCount() ? choice->GetItems(Index)->GetCaption() : QString();
}

QString TDataTransferBits::GetBitsAnalytic(int Index) {
    return Index >= 0 && Index < FAnalytics.size() ? FAnalytics[Index] : QString();
}

// Matches the count GetAsBits works by, except that registered bits are not limited to 256 here.
int TDataTransferBits::BitsCount() {
    return OptionCount() > 0 ? OptionCount() : RegisteredBitCount();
}

QString TDataTransferBits::GetBitsUserSymbol(int Index) {
    return Index >= 0 && Index < FUserSymbols.size() ? FUserSymbols[Index] : QString();
}

// Counts the errors of the choice's options only. It goes through EnumCount, so options beyond the
// 256 limit of OptionCount are included.
int TDataTransferBits::GetBitsErrorCount() {
    TPFEnum* choice = Choice();
    int count = 0;
    for (int i = 0; choice && i < choice->EnumCount(); ++i)
        count += choice->GetItems(i)->ErrorCount();
    return count;
}

// A TPFLogiczne box becomes a bit of this set and not an item of its own, so the answer for it is
// null even on success. Other boxes are left to the base.
TDataTransferItem* TDataTransferBits::AddSubfield(const QString& Symbol, const QString& UserSymbol,
                                                  const QString& AnalyticID, TPoleFormularza* Box) {
    if (!NodeCast<TPFLogiczne>(Box))
        return TDataTransferItemWithPF::AddSubfield(Symbol, UserSymbol, AnalyticID, Box);
    TPFEnum* choice = Choice();
    if (choice && choice->EnumCount() >= 1) {
        int index = -1;
        for (int i = 0; i < choice->EnumCount(); ++i)
            if (choice->GetItems(i) == Box) index = i;
        // A yes/no box that is not among the choice's options is ignored.
        if (index < 0) return nullptr;
        // The first registration sizes all four lists to the number of options, so that a position
        // in them equals the option's index in whatever order the boxes come. If the third of
        // three options is registered first, entry 2 is filled and 0 and 1 stay blank.
        if (FBits.empty()) {
            const int n = choice->EnumCount();
            FBitSymbols = QStringList(n, QString());
            FBits.assign(size_t(n), TFormNodeHandle());
            FAnalytics = QStringList(n, QString());
            FUserSymbols = QStringList(n, QString());
        }
        FBitSymbols[index] = Symbol;
        FBits[size_t(index)] = Box->WeakHandle();
        FAnalytics[index] = AnalyticID;
        FUserSymbols[index] = UserSymbol;
        return nullptr;
    }
    // Without options the bit numbers follow the order of these calls. The four lists must grow
    // together, because one index is used for all of them.
    FBitSymbols.append(Symbol);
    // A weak handle: the set does not keep the box alive.
    FBits.push_back(Box->WeakHandle());
    FAnalytics.append(AnalyticID);
    FUserSymbols.append(UserSymbol);
    return nullptr;
}

// ---------------------------------------------------------------- yes/no

int TDataTransferBool::QueryInterface(const QUuid& IID, void** Obj) {
    return typed_items_cpp::QueryKind<IDataTransferBool>(
        this, IID, Obj, [&] { return TDataTransferItemWithPF::QueryInterface(IID, Obj); });
}

bool TDataTransferBool::GetAsBool() {
    auto* pf = static_cast<TPFLogiczne*>(PF());
    return pf && pf->GetValue();
}

void TDataTransferBool::SetAsBool(bool Value) {
    auto* pf = static_cast<TPFLogiczne*>(PF());
    if (!pf) return;
    pf->SetValue(Value);
    FBuffValue = Value;
    FBuffIsEmpty = false;
}

// An empty or absent value gives "0" if the box reads as false, unlike the number items, whose
// text is empty for a null variant.
QString TDataTransferBool::GetAsText() {
    return GetAsBool() ? QStringLiteral("1") : QStringLiteral("0");
}

void TDataTransferBool::SetAsText(const QString& Value) {
    // Only "1" and "true" in any letter case mean true. Everything else, an empty text included,
    // writes false and does not empty the box.
    SetAsBool(Value == QStringLiteral("1") || Value.toUpper() == QStringLiteral("TRUE"));
    FBuffValue = GetAsBool();
    // Replaces the false that SetAsBool stored with what the box itself reports.
    FBuffIsEmpty = GetIsEmpty();
}

bool TDataTransferBool::GetModified() {
    return GetAsBool() != FBuffValue || GetIsEmpty() != FBuffIsEmpty;
}

void TDataTransferBool::RestoreValueFromBuffer() {
    const bool empty = FBuffIsEmpty;
    SetAsBool(FBuffValue);
    TDataTransferItemWithPF::SetIsEmpty(empty);
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferBool::ClearModified() {
    FBuffValue = GetAsBool();
    FBuffIsEmpty = GetIsEmpty();
}

void TDataTransferBool::SetIsEmpty(bool Value) {
    TDataTransferItemWithPF::SetIsEmpty(Value);
    FBuffValue = GetAsBool();
}

// The errors of the whole set follow the item's own; GetError has to split its index by the same
// order.
int TDataTransferBool::ErrorCount() {
    return TDataTransferItemWithPF::ErrorCount() + (FBits ? FBits->ErrorCount() : 0);
}

TIntfPtr<IDataTransferError> TDataTransferBool::GetError(int Index) {
    const int own = TDataTransferItemWithPF::ErrorCount();
    if (Index < own || !FBits) return TDataTransferItemWithPF::GetError(Index);
    // With two errors of its own, index 3 becomes error 1 of the set.
    return FBits->GetError(Index - own);
}

// Inside a set the setting belongs to the set, so excluding one bit excludes the main box and all
// registered ones.
void TDataTransferBool::SetExcludeValue(bool Value) {
    if (FBits)
        FBits->SetExcludeValue(Value);
    else
        TDataTransferItemWithPF::SetExcludeValue(Value);
}

void TDataTransferBool::SetValueState(TDataTransferValueState Value) {
    if (FBits)
        FBits->SetValueState(Value);
    else
        TDataTransferItemWithPF::SetValueState(Value);
}

void TDataTransferBool::SetInitValue(const QVariant& Value) {
    auto* option = dynamic_cast<TEnumItem*>(PF());
    // Only a true held as a real bool checks the option; false, or a number such as 1, takes the
    // base's way.
    if (option && Value.metaType().id() == QMetaType::Bool && Value.toBool()) {
        option->Check();
        // The marks follow Check, so whatever Check may record about the change is replaced and
        // the option counts as holding an initial value.
        option->SetIsInitialValue(true);
        option->SetLastUpdateBy(lubUndefined);
        return;
    }
    TDataTransferItemWithPF::SetInitValue(Value);
}

TIntfPtr<IDataTransferBits> TDataTransferBool::Bits() {
    return FBits ? static_cast<IDataTransferBits*>(FBits) : nullptr;
}

// The position within the set, or -1 when the item is in no set or its box was not registered
// there.
int TDataTransferBool::Index() {
    return FBits ? FBits->IndexOfBit(PF()) : -1;
}

// Read from the set when there is one, to agree with SetValueState, which writes there.
TDataTransferValueState TDataTransferBool::GetValueState() {
    return FBits ? FBits->GetValueState() : TDataTransferItemWithPF::GetValueState();
}

// ---------------------------------------------------------------- factories

TDataTransferItem* CreateDataTransferItem(TPoleFormularza* pBox) {
    if (!pBox) return nullptr;
    // The item kind follows from the box's class alone: found once per class (and thread), not by up to seven
    // casts per box.
    enum TKind { kNone, kString, kInt, kFloat, kCurr, kDate, kBits, kBool };
    thread_local QHash<const std::type_info*, TKind> kinds;
    // The key is the address of the type information. Should one class have two such objects, the
    // casts merely run once for each, with the same outcome.
    const std::type_info* type = &typeid(*pBox);
    auto it = kinds.constFind(type);
    TKind kind = kNone;
    if (it != kinds.constEnd()) {
        kind = *it;
    } else {
        // The first cast that succeeds decides, so the order matters for a class that would match
        // more than one.
        if (dynamic_cast<TPFTekst*>(pBox))
            kind = kString;
        else if (dynamic_cast<TPFNumeryczne*>(pBox))
            kind = kInt;
        else if (dynamic_cast<TPFDouble*>(pBox))
            kind = kFloat;
        else if (dynamic_cast<TPFKwotowe*>(pBox))
            kind = kCurr;
        else if (dynamic_cast<TPFData*>(pBox))
            kind = kDate;
        else if (dynamic_cast<TPFEnum*>(pBox))
            kind = kBits;
        else if (dynamic_cast<TPFLogiczne*>(pBox))
            kind = kBool;
        // kNone is stored too, so an unsupported class does not go through the casts again.
        kinds.insert(type, kind);
    }
    switch (kind) {
    case kString:
        return new TDataTransferString(pBox);
    case kInt:
        return new TDataTransferInt(pBox);
    case kFloat:
        return new TDataTransferFloat(pBox);
    case kCurr:
        return new TDataTransferCurr(pBox);
    case kDate:
        return new TDataTransferDate(pBox);
    case kBits:
        return new TDataTransferBits(pBox);
    case kBool:
        return new TDataTransferBool(pBox);
    case kNone:
        break;
    }
    return nullptr;
}

// Only text has an item that works without a box; callers must expect null for the other types.
TDataTransferItem* CreateDataTransferItemWithoutPF(TDataTransferType pDataType) {
    return pDataType == dtt_Text ? new TDataTransferStringWithoutPF() : nullptr;
}
