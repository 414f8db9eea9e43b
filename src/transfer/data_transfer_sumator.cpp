/*
 * Holds the lines of a sum in memory and converts them to and from one text. LoadFrom splits a
 * text into lines, Add appends further ones, and Store writes the joined text to the item. Add and
 * edits to a line stay in memory until Store is called, whereas Clear stores at once.
 */
#include "transfer/data_transfer_sumator.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "transfer/data_transfer_item.h"

namespace data_transfer_sumator_cpp {
// The platform's text-to-Boolean reading: true/false in any case, or a number (true when not 0).
bool TextToBool(const QString& pText) {
    const QString t = pText.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok) throw ERycoError(QStringLiteral("'%1' nie jest poprawną wartością logiczną").arg(pText));
    return n != 0;
}
} // namespace data_transfer_sumator_cpp

// The list owns its lines through unique_ptr, so reference counting must not delete them as well.
// A pointer obtained from GetItem therefore must not be used after Clear or LoadFrom.
TDataTransferSumatorItem::TDataTransferSumatorItem() {
    FAutoFree = false;
}

int TDataTransferSumatorItem::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IDataTransferSumatorItem::IID)
        return Answer(static_cast<IDataTransferSumatorItem*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

TDataTransferSumator::TDataTransferSumator(TDataTransferItem* AItem) : FDataTransferItem(AItem) {
    FAutoFree = false;
}

int TDataTransferSumator::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IDataTransferSumator::IID)
        return Answer(static_cast<IDataTransferSumator*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

void TDataTransferSumator::Clear() {
    FSumatorItemList.clear();
    Store();
}

void TDataTransferSumator::Add(const QString& Description, const QString& Value, bool Calculated) {
    auto line = std::make_unique<TDataTransferSumatorItem>();
    line->SetDescription(Description);
    line->SetValue(Value);
    line->SetCalculated(Calculated);
    FSumatorItemList.push_back(std::move(line));
}

TIntfPtr<IDataTransferSumatorItem> TDataTransferSumator::GetItem(int Index) {
    if (Index < 0 || Index >= Count())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    return static_cast<IDataTransferSumatorItem*>(FSumatorItemList[size_t(Index)].get());
}

// Joins twice, fields into a row and rows into the text, which is why LoadFrom has to split twice.
QString TDataTransferSumator::StoreText() const {
    QStringList lines;
    for (const auto& line : FSumatorItemList)
        lines << CommaTextJoin({line->GetDescription(), line->GetValue(),
                                line->GetCalculated() ? QStringLiteral("-1") : QStringLiteral("0")});
    return CommaTextJoin(lines);
}

void TDataTransferSumator::Store() {
    // No lines: the one-blank text, which empties the box's sum (an empty text would leave it).
    const QString text = StoreText();
    FDataTransferItem->SetSumatorObliczeniowki(text.isEmpty() ? QStringLiteral(" ") : text);
}

// Replaces the present lines; an empty text leaves none.
void TDataTransferSumator::LoadFrom(const QString& pSumText) {
    FSumatorItemList.clear();
    if (pSumText.isEmpty()) return;
    for (const QString& row : CommaTextSplit(pSumText, false)) {
        const QStringList fields = CommaTextSplit(row, false);
        const QString description = fields.value(0);
        const QString value = fields.value(1);
        // A row without a third field counts as not calculated, although a new line starts as
        // calculated: "A,1" gives A, 1, false, while "A,1,-1" gives true. A third field that is
        // neither a number nor true/false raises an error, and the rows read before it remain in
        // the list.
        const bool calculated = fields.size() > 2 ? data_transfer_sumator_cpp::TextToBool(fields[2]) : false;
        Add(description, value, calculated);
    }
}
