/*
 * Keeps the rows whose total stands for a box's amount. Rules add rows and later clear them, while
 * SetValue replaces the whole list from text; each of these writes the new total to the box. That
 * write can wake rules that come back here, so FInUpdate marks a change in progress.
 * FSumatorHasRows on the box must follow the list, and the cached total must be dropped whenever
 * the list changes.
 */
#include "calc/framework/box_sums.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/form_box.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/global_settings.h"

#include <cmath>
#include <utility>

namespace box_sums_cpp {

// A row's amount text may be a small formula ("1200+350"); it is evaluated with the given format.
std::optional<long double> Evaluate(const QString& pText, bool pDecimalComma) {
    const TFormatSettings& fs = pDecimalComma ? CalcFormatSettings() : LocaleFormatSettings();
    QString number;
    // The formula is worked out to text in the same format that then reads it, so "1200+350" gives
    // 1550; text that is no number after that gives nothing.
    CalculateFormulaText(pText.trimmed(), fs, number);
    long double value = 0;
    if (!TryStrToFloat(number.trimmed(), value, fs)) return std::nullopt;
    return value;
}

constexpr long double RawLimit = 9223372036854775807.0L;

std::optional<Currency> ToCurrency(long double pNumber) {
    // 12.34567 becomes 123457 ten-thousandths. The negated range test below turns NaN away too.
    const long double raw = std::nearbyint(pNumber * Currency::Scale);
    if (!(raw <= RawLimit && raw >= -RawLimit)) return std::nullopt;
    return Currency::FromRaw(static_cast<int64_t>(raw));
}

QString ValueAsRowText(const QVariant& pValue) {
    if (pValue.metaType() == QMetaType::fromType<Currency>())
        return CurrencyToGeneralText(pValue.value<Currency>());
    // Seventeen digits bring a double back exactly, and the comma suits the format ReadAmount
    // tries first.
    if (pValue.metaType().id() == QMetaType::Double)
        return QString::number(pValue.toDouble(), 'g', 17).replace(u'.', u',');
    return pValue.toString();
}

bool IsZero(const QVariant& pValue) {
    if (pValue.metaType() == QMetaType::fromType<Currency>()) return pValue.value<Currency>().Raw == 0;
    bool ok = false;
    const double d = pValue.toDouble(&ok);
    // Text that is no number is not zero, so AddItem keeps it as a row.
    return ok && d == 0;
}

// Takes true or false in any case, or a whole number: "0" is false, "-1" is true. Anything else,
// empty text included, throws.
bool ParseFlag(const QString& pText) {
    const QString t = pText.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    if (!ok) throw ERycoError(QStringLiteral("'%1' nie jest poprawną wartością logiczną").arg(pText));
    return n != 0;
}

// Marks the sum as being changed for the length of a scope. The destructor also runs when a bad
// row throws, so the mark cannot stay up, and it drops the cached total, so the next reader adds
// the rows up afresh.
struct UpdateGuard {
    bool& flag;
    bool& sumIsCalc;
    UpdateGuard(bool& f, bool& s) : flag(f), sumIsCalc(s) { flag = true; }
    ~UpdateGuard() {
        flag = false;
        sumIsCalc = false;
    }
};

} // namespace box_sums_cpp

// Tries the calculation format, then the locale's. A number too large for money in the first
// format still gets a second chance in the other.
std::optional<Currency> TSumator::ReadAmount(const QString& pText) {
    using namespace box_sums_cpp;
    for (bool comma : {true, false}) {
        if (auto number = Evaluate(pText, comma))
            if (auto amount = ToCurrency(*number)) return amount;
    }
    return std::nullopt;
}

TSumator::TSumator(TPoleFormularza* pPole) : FPole(pPole) {}

TSumator::~TSumator() = default;

// The box looks at this flag to choose between its own value and the total, so it has to be right
// before the box is written or read.
void TSumator::RowsChanged() {
    FPole->FSumatorHasRows = !FItems.empty();
}

TSumatorItem* TSumator::GetItem(int pIndex) const {
    if (pIndex < 0 || pIndex >= GetCount()) return nullptr;
    return FItems[size_t(pIndex)].get();
}

// Adds one row and writes the new total to the box. If the box already held an amount of the
// user's, that becomes the first row, marked as held: a typed 100 with a rule's 50 makes two rows
// and a total of 150. Empty text adds nothing and gives null.
TSumatorItem* TSumator::AddItem(const QString& pValue, const QString& pDescription, int pObjectId,
                                bool pCalculated) {
    if (pValue.isEmpty()) return nullptr;
    box_sums_cpp::UpdateGuard guard(FInUpdate, FSumIsCalc);
    TGlobalSettings* s = FPole->GlobalSettings();
    // Only an amount of the user's becomes a row of its own: a computed one (read back from a file or an
    // undo state with the rows that made it) would count twice.
    if (!s->LoadingData() && FItems.empty() && !FPole->GetIsEmptyWithoutCalculation() &&
        FPole->GetLastUpdateBy() != lubCalculations) {
        // Read without the hook: the writer is calculating.
        const bool wasLoading = s->LoadingData();
        // Raising the loading flag is what makes the box skip its read hook; the former state is
        // put back straight after.
        s->SetLoadingData(true);
        const QVariant current = FPole->GetAsVariant();
        s->SetLoadingData(wasLoading);
        if (!current.isNull() && !box_sums_cpp::IsZero(current)) {
            // The typed text is kept beside the row, so that ClearCalculated can give back both.
            FHeldImput = FPole->GetImputValue();
            FItems.push_back(std::make_unique<TSumatorItem>(box_sums_cpp::ValueAsRowText(current), QString(),
                                                            0, false, true));
        }
    }
    FItems.push_back(std::make_unique<TSumatorItem>(pValue, pDescription, pObjectId, pCalculated));
    RowsChanged();
    TSumatorItem* item = FItems.back().get();
    // A total read since the guard was set would lack the new row; dropping it makes Sum count
    // again.
    FSumIsCalc = false;
    // A row a rule adds while the held amount is given back is the rule's write.
    const bool givingBack = std::exchange(FGivingBackHeld, false);
    FPole->SetAsVariant(Sum());
    FGivingBackHeld = givingBack;
    FPole->FAddErrorValueNotEqual = false;
    FPole->SetIsResultField(false);
    return item;
}

void TSumator::ClearItems() {
    // While the sum is being changed, or the update lock is on, the rows stay and only the cached
    // total goes. The box is not written here; that is left to the caller.
    if (!FInUpdate && !FPole->GlobalSettings()->LockUpdateLastMofifiedBy()) {
        FItems.clear();
        FHeldImput = QString();
        RowsChanged();
    }
    FSumIsCalc = false;
}

// Removes the rows of one rule object, or every calculated row for id 0, and writes what is left
// to the box. When only the held row remains, the box gets its amount and typed text back and the
// list ends empty.
void TSumator::ClearCalculated(TPoleFormularza*, int pObjectId) {
    if (FItems.empty() || FInUpdate) return;
    // Rules run in the check pass too, where nothing may be re-added: keep the rows there.
    if (FPole->InCheckPass()) return;
    box_sums_cpp::UpdateGuard guard(FInUpdate, FSumIsCalc);
    bool removed = false;
    // Goes backwards, so an erase does not shift the rows still to be looked at.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const TSumatorItem& item = *FItems[size_t(i)];
        // Rows read from text carry id 0, so matching by id would miss them; after a load every
        // calculated row is taken instead.
        const bool take = (pObjectId == 0 || FLoadedValue) ? item.Calculated() : item.ObjectId() == pObjectId;
        if (take) {
            FItems.erase(FItems.begin() + i);
            removed = true;
        }
    }
    // The computed rows gone, the amount the box held before they came is its own again, as a box they never
    // reached holds it: no row of a sum, its typed text, the person's. Written while it is still the row, so
    // that a rule the write wakes adds its row to it rather than taking the amount for a new one.
    if (removed && FItems.size() == 1 && FItems.front()->Held()) {
        // The list has changed and the box is about to be written, so the flag and the cached
        // total are renewed first.
        RowsChanged();
        FSumIsCalc = false;
        FGivingBackHeld = true;
        FPole->SetAsVariant(Sum());
        FGivingBackHeld = false;
        FPole->SetIsResultField(false);
        // Tested again because the write may have woken a rule that added its row; the held amount
        // must then stay in the sum.
        if (FItems.size() == 1 && FItems.front()->Held()) {
            FItems.clear();
            RowsChanged();
            if (!FHeldImput.isNull()) FPole->AssignImputValue(FHeldImput);
            FHeldImput = QString();
        }
        FLoadedValue = false;
        return;
    }
    RowsChanged();
    FSumIsCalc = false;
    // With an error mark up and nothing removed, the box is left as it is. Otherwise, if no
    // readable row remains, the total is null and SetAsVariant empties the box.
    if (!FPole->SumatorErrorFlag() || removed) {
        FPole->SetAsVariant(Sum());
        FPole->SetIsResultField(false);
    }
    FLoadedValue = false;
}

// Gives null, not zero, when no row can be read or the box has a sum error, so the box becomes
// empty instead of showing 0. The result is cached until FSumIsCalc is lowered.
QVariant TSumator::Sum() {
    if (FSumIsCalc) return FSum;
    QVariant total;
    if (!FPole->SumatorErrorFlag()) {
        Currency sum;
        bool any = false;
        for (const auto& item : FItems) {
            if (auto amount = ReadAmount(item->Value())) {
                sum += *amount;
                any = true;
            }
        }
        if (any) {
            // Only the total is rounded, never the rows: two rows of 0,004 make 0.008 and so 0.01
            // in a box with two decimals, where rounding each row would give 0.
            if (FPole->IsKwotowe()) sum = FPole->RoundSumatorTotal(sum);
            total = QVariant::fromValue(sum);
        }
    }
    FSum = total;
    FSumIsCalc = true;
    return FSum;
}

// Adds up the rows the caller picks, neither rounded nor cached. The read hook runs first, so
// rules still waiting can add their rows before the loop. Null means no picked row held an amount.
QVariant TSumator::SumRows(const std::function<bool(const TSumatorItem&)>& pTake) {
    if (!FPole->GlobalSettings()->LoadingData()) FPole->BeforeRead();
    Currency sum;
    bool any = false;
    for (const auto& item : FItems) {
        if (!pTake(*item)) continue;
        if (auto amount = ReadAmount(item->Value())) {
            sum += *amount;
            any = true;
        }
    }
    return any ? QVariant::fromValue(sum) : QVariant();
}

QVariant TSumator::SumNotCalculated() {
    return SumRows([](const TSumatorItem& i) { return !i.Calculated(); });
}

QVariant TSumator::SumCalculatedByDescription(const QString& Description) {
    return SumCalculatedByDescription(QStringList{Description});
}

QVariant TSumator::SumCalculatedByDescription(const QStringList& Descriptions) {
    return SumRows([&](const TSumatorItem& i) {
        return i.Calculated() && Descriptions.contains(i.Description(), Qt::CaseInsensitive);
    });
}

// Counts typed and calculated rows alike; only the description decides.
QVariant TSumator::SumWithoutDescription(const QStringList& Descriptions) {
    return SumRows(
        [&](const TSumatorItem& i) { return !Descriptions.contains(i.Description(), Qt::CaseInsensitive); });
}

bool TSumator::NotCalculatedExist() const {
    for (const auto& item : FItems)
        if (!item->Calculated()) return true;
    return false;
}

void TSumator::RegisterOnChangeExcludeDescription(const QString& Description,
                                                  std::function<void(TSumator*)> OnChange) {
    // There is room for one handler: registering again replaces the former description and
    // handler.
    FOnChangeDescription = Description;
    FOnChangeWithoutDescription = std::move(OnChange);
}

// Comma text inside comma text: each row is joined first, then the rows are joined, so SetValue
// has to split twice. Object ids and the held mark are not written.
QString TSumator::GetValue() const {
    QStringList rows;
    for (const auto& item : FItems)
        rows << CommaTextJoin({item->Description(), item->Value(),
                               item->Calculated() ? QStringLiteral("true") : QStringLiteral("false")});
    return CommaTextJoin(rows);
}

// Replaces the rows from text made by GetValue or typed by the user, then writes the total or
// empties the box. Calls made while the sum is being changed are ignored, so the box's own write
// cannot start it again.
void TSumator::SetValue(const QString& T) {
    using namespace box_sums_cpp;
    if (FInUpdate) return;
    UpdateGuard guard(FInUpdate, FSumIsCalc);
    TGlobalSettings* s = FPole->GlobalSettings();
    // Old marks would also keep Sum from giving a total, so they go before the new rows are
    // judged.
    FPole->FAddErrorSumatorBadFormat = FPole->FAddErrorSumatorItemOutOfRange =
        FPole->FAddErrorSumatorSumOutOfRange = false;
    // Rows read from a text come without the rules that made them: the first clearing takes every
    // calculated one, whether before the loaded values are put back or as they are.
    FLoadedValue = s->SettingLoadedValue() || s->LoadingData();

    auto watchedTotal = [this]() {
        Currency sum;
        for (const auto& item : FItems)
            if (item->Description().compare(FOnChangeDescription, Qt::CaseInsensitive) != 0)
                if (auto amount = ReadAmount(item->Value())) sum += *amount;
        return sum;
    };
    const bool watch = !FOnChangeDescription.trimmed().isEmpty() && FOnChangeWithoutDescription;
    // Taken before the old rows are cleared, to be compared once the new ones are in.
    const Currency watchedBefore = watch ? watchedTotal() : Currency();

    FItems.clear();
    RowsChanged();
    const bool keepCalculated = s->LoadingData() || s->SettingLoadedValue();
    for (const QString& row : CommaTextSplit(T, true)) {
        const QStringList parts = CommaTextSplit(row, true);
        if (parts.size() < 3)
            throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(parts.size()));
        // The parts are description, amount and flag, in the order GetValue writes them.
        const bool calculated = ParseFlag(parts[2]);
        if (calculated && !keepCalculated) continue; // calculated rows cannot be typed in
        FItems.push_back(std::make_unique<TSumatorItem>(parts[1], parts[0], 0, calculated));
        RowsChanged();
    }

    std::optional<Currency> total;
    if (FPole->IsKwotowe()) {
        // Goes through all rows even after a bad one, so that different kinds of error can be
        // marked in one pass. A row with blank text is no error.
        for (const auto& item : FItems) {
            const QString text = item->Value();
            if (text.trimmed().isEmpty()) continue;
            std::optional<long double> number = Evaluate(text, true);
            if (!number) number = Evaluate(text, false);
            if (!number) {
                FPole->FAddErrorSumatorBadFormat = true;
                continue;
            }
            const long double raw = *number * Currency::Scale;
            if (raw > RawLimit || raw < -RawLimit) {
                FPole->FAddErrorSumatorItemOutOfRange = true;
                continue;
            }
            // Once the total is too large, later rows are still checked for format and range but
            // no longer added.
            if (FPole->FAddErrorSumatorSumOutOfRange) continue;
            std::optional<Currency> amount = ReadAmount(text);
            if (!amount) continue;
            const Currency running = total.value_or(Currency());
            // Compares with the room left, since the addition itself could overflow: with a
            // maximum of 100 and 70 so far, a row of 40 is more than the 30 left.
            if (running.Raw > 0 && amount->Raw > Currency::Max().Raw - running.Raw) {
                FPole->FAddErrorSumatorSumOutOfRange = true;
                continue;
            }
            total = running + *amount;
        }
    }

    if (!s->LoadingData()) {
        // Outside loading one bad row empties the box, whatever the other rows come to.
        if (!total || FPole->SumatorErrorFlag())
            FPole->SetEmpty(true);
        else
            FPole->SetAsVariant(QVariant::fromValue(*total));
        // The rows are now the source of the amount, so text typed into the box earlier no longer
        // belongs to it.
        FPole->ClearImputValue();
        FPole->SetIsResultField(false);
        // Called after the box has its new amount, and only if rows outside the watched
        // description changed their total: editing just the excluded row does not call it.
        if (watch && watchedTotal() != watchedBefore) FOnChangeWithoutDescription(this);
    } else if (!T.isEmpty()) {
        // While loading, the readable rows still give the box an amount though another row is
        // marked bad. An empty text leaves the box untouched.
        if (!FItems.empty() && total)
            FPole->SetAsVariant(QVariant::fromValue(*total));
        else
            FPole->SetEmpty(true);
        FPole->ClearImputValue();
    }
}

QString TSumator::ValueText(const QVariant& pValue) {
    return box_sums_cpp::ValueAsRowText(pValue);
}
