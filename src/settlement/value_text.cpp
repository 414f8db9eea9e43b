#include "settlement/value_text.h"
#include "calc/framework/text_values.h"

#include "base/currency.h"
#include "base/format_settings.h"
#include "calc/framework/form_box.h"
#include "calc/framework/money.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/data_transfer_item.h"

namespace value_text {

const QDate kDateBase(1899, 12, 30);

const TFormatSettings& ProgramFormat() {
    return CalcFormatSettings();
}

// Float output formats can be 16 or 17 characters long; the formatter takes at most 15.
QString CutFormatText(const QString& Format) {
    return Format.size() > 15 ? Format.left(15) : Format;
}

int TypeOf(IDataTransferItem* Item) {
    return int(Item->DataType()) & 0x7F;
}

QDate FromDateTime(double Value) {
    return kDateBase.addDays(qint64(Value));
}

double ToDateTime(const QDate& Date) {
    return double(kDateBase.daysTo(Date));
}

// An amount typed into the item, rounded as the item keeps amounts.
bool ReadAmount(IDataTransferItem* Item, const QString& Text, Currency& Value) {
    auto* curr = dynamic_cast<IDataTransferCurr*>(Item);
    if (!curr) return TryReadAmountText(Text, Value);
    return TryReadAmountText(Text, curr->GetOutputFormat(), uint8_t(curr->GetRoundType()), curr->GetDigit(),
                             Value);
}

// The box took the last text it was given for no value (its mark of a bad format or of a number beyond
// its range).
bool HoldsRefusal(IDataTransferItem* Item) {
    auto* t = dynamic_cast<TDataTransferItem*>(Item);
    TPoleFormularza* box = t ? t->PFBox() : nullptr;
    return box && (box->AddErrorBadFormat() || box->AddErrorOutOfRange());
}

} // namespace value_text

QString GetItemValueText(IDataTransferItem* Item) {
    using namespace value_text;
    if (!Item || Item->GetIsEmpty()) return {};
    switch (TypeOf(Item)) {
    case dtt_Text: {
        // A lone U+0163 is a letter of foreign names; only the pair is the stored line break.
        QString t = Item->GetAsString();
        t.replace(QStringLiteral("\u02D9\u0163"), QStringLiteral("\r\n"));
        return t;
    }
    case dtt_Integer:
        return QString::number(Item->GetAsInt());
    case dtt_Float:
        return DecimalSeparatorToComma(FloatToStr(Item->GetAsFloat(), ProgramFormat()));
    case dtt_Currency:
        return DecimalSeparatorToComma(CurrToStrF(Item->GetAsCurr(), ffGeneral, 4, ProgramFormat()));
    case dtt_DateTime:
        return DateToText(FromDateTime(Item->GetAsDate()));
    case dtt_Bits:
        return Item->GetAsText();
    case dtt_Bool:
        return Item->GetAsBool() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    return Item->GetAsText();
}

QString GetItemFormattedText(IDataTransferItem* Item) {
    using namespace value_text;
    if (!Item) return {};
    const QString preset = Item->GetFormattedValue();
    if (!preset.isEmpty()) return preset;
    // What the box refused is shown as it was typed, not as the empty box it is.
    if (const QString typed = TypeOf(Item) == dtt_Currency ? Item->GetInputValue() : QString();
        !typed.isEmpty() && HoldsRefusal(Item) && IsRefusedAmountText(Item, typed))
        return typed;
    if (Item->GetIsEmpty()) {
        // A date that could not be read is shown as it was typed.
        QDate d;
        const QString typed = TypeOf(Item) == dtt_DateTime ? Item->GetInputValue() : QString();
        return typed.isEmpty() || TryTextToDate(typed, d) ? QString() : typed;
    }
    switch (TypeOf(Item)) {
    case dtt_Float:
        if (auto* f = dynamic_cast<IDataTransferFloat*>(Item)) {
            long double v = 0;
            // The typed digits are shown even when the stored value was rounded.
            if (f->GetRoundType() == rtDown || !TryStrToFloat(Item->GetInputValue(), v, ProgramFormat()))
                v = Item->GetAsFloat();
            return DecimalSeparatorToComma(
                FormatFloat(CutFormatText(f->GetOutputFormat()), v, ProgramFormat()));
        }
        break;
    case dtt_Currency:
        if (auto* c = dynamic_cast<IDataTransferCurr*>(Item)) {
            const QString format = c->GetOutputFormat();
            const Currency amount = Item->GetAsCurr();
            const long double units = static_cast<long double>(amount.Raw) / Currency::Scale;
            const QString t =
                DecimalSeparatorToComma(FormatFloat(CutFormatText(format), units, ProgramFormat()));
            Currency back;
            if (!TryReadStoredAmountText(t, ProgramFormat(), back)) return t;
            const int decimals = qBound(0, int(format.size()) - 2, 4);
            try {
                // Written from the amount itself: the float text keeps 15 digits, and 14-digit amounts with
                // grosze have more.
                return CurrToStrF(amount, ffNumber, decimals, ProgramFormat());
            } catch (...) {
                return t;
            }
        }
        break;
    case dtt_DateTime:
        return DateToText(FromDateTime(Item->GetAsDate()));
    default:
        break;
    }
    return GetItemValueText(Item);
}

bool SetItemValueFromText(IDataTransferItem* Item, const QString& Text) {
    using namespace value_text;
    if (!Item) return false;
    Item->SetFormattedValue(QString());
    if (Text.isEmpty()) {
        Item->SetIsEmpty(true);
        return true;
    }
    switch (TypeOf(Item)) {
    case dtt_Text:
        Item->SetAsString(Text);
        break;
    case dtt_Integer: {
        int v = 0;
        if (TryReadWholeNumberText(Text, v))
            Item->SetAsInt(v);
        else
            Item->SetAsText(Text);
        break;
    }
    case dtt_Float: {
        long double v = 0;
        if (TryReadNumberText(Text, v))
            Item->SetAsFloat(v);
        else
            Item->SetAsText(Text);
        break;
    }
    case dtt_Currency: {
        Currency v;
        if (ReadAmount(Item, Text, v))
            Item->SetAsCurr(v);
        else
            Item->SetAsText(RemoveCurrencyText(Text));
        break;
    }
    case dtt_DateTime: {
        QDate d;
        if (TryTextToDate(Text, d))
            Item->SetAsDate(ToDateTime(d));
        else
            Item->SetAsText(Text);
        break;
    }
    case dtt_Bits:
        Item->SetAsText(Text);
        break;
    case dtt_Bool: {
        bool b = false;
        if (TryReadYesNoText(Text, b))
            Item->SetAsBool(b);
        else
            Item->SetAsText(Text);
        break;
    }
    default:
        Item->SetAsText(Text);
        break;
    }
    return true;
}

QString TypedInputValue(IDataTransferItem* Item, const QString& Typed, bool Written) {
    const int type = Item ? value_text::TypeOf(Item) : -1;
    // Blanks the box refused stay as typed: without them the box would read back empty, not refused.
    if (Written && Typed.trimmed().isEmpty() && value_text::HoldsRefusal(Item)) return Typed;
    // A whole number loses only its blanks: its box reads no decimal separator, so 1.5 stays refused
    // instead of reading back as 1,5 rounded.
    if (Written && type == dtt_Integer) return QString(Typed).remove(u' ').remove(QChar(0x00A0));
    // Normalised, an amount the box refuses would read as another one (85.000 as 85,000).
    if ((type == dtt_Currency || type == dtt_Float) && !IsRefusedAmountText(Item, Typed))
        return NormalizeNumberText(Typed);
    return Typed;
}

bool SetItemTypedText(IDataTransferItem* Item, const QString& Typed, const QString& Stored) {
    if (!Item) return false;
    Item->SetInputValue(TypedInputValue(Item, Typed));
    if (!SetItemValueFromText(Item, Stored)) return false;
    if (Item->GetValueState() != vs_default) Item->SetInputValue(TypedInputValue(Item, Typed, true));
    return true;
}

bool IsRefusedAmountText(IDataTransferItem* Item, const QString& Text) {
    using namespace value_text;
    Currency v;
    return Item && TypeOf(Item) == dtt_Currency && !Text.trimmed().isEmpty() && !ReadAmount(Item, Text, v);
}
