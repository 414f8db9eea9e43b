#include "settlement/value_text.h"

#include "calc/framework/currency.h"
#include "transfer/data_transfer_intf.h"

#include <QDate>
#include <QLocale>

namespace value_text {

const QDate kDateBase(1899, 12, 30);

QString DecimalText(int64_t raw) {
    const bool neg = raw < 0;
    const uint64_t a = neg ? uint64_t(-(raw + 1)) + 1 : uint64_t(raw);
    QString s = QString::number(a / 10000);
    uint64_t frac = a % 10000;
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += QLatin1Char(',') + f;
    }
    return neg ? QLatin1Char('-') + s : s;
}

bool ParseDecimal(QString t, long double& v) {
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v = QLocale::c().toDouble(t, &ok);
    return ok;
}

} // namespace value_text

QString GetItemValueText(IDataTransferItem* Item) {
    if (!Item || Item->GetIsEmpty()) return {};
    switch (Item->DataType()) {
    case dtt_Text: {
        QString t = Item->GetAsString();
        t.replace(QStringLiteral("\u02D9\u0163"), QStringLiteral("\r\n"));
        t.replace(QStringLiteral("\u0163"), QStringLiteral("\r\n"));
        return t;
    }
    case dtt_Integer:
        return QString::number(Item->GetAsInt());
    case dtt_Float: {
        QString s = QString::number(double(Item->GetAsFloat()), 'g', 15);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    case dtt_Currency:
        return value_text::DecimalText(Item->GetAsCurr().Raw);
    case dtt_DateTime: {
        const double d = Item->GetAsDate();
        if (d == 0) return Item->GetInputValue();
        return value_text::kDateBase.addDays(qint64(d)).toString(QStringLiteral("dd-MM-yyyy"));
    }
    case dtt_Bits:
        return Item->GetAsText();
    case dtt_Bool:
        return Item->GetAsBool() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    return Item->GetAsText();
}

void SetItemValueFromText(IDataTransferItem* Item, const QString& Text) {
    if (!Item) return;
    const QString t = Text.trimmed();
    switch (Item->DataType()) {
    case dtt_Text:
        Item->SetAsString(Text);
        return;
    case dtt_Integer: {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok) return Item->SetAsInt(v);
        break;
    }
    case dtt_Float: {
        long double v = 0;
        if (value_text::ParseDecimal(t, v)) return Item->SetAsFloat(v);
        break;
    }
    case dtt_Currency: {
        QString c = t;
        c.remove(QStringLiteral(" zł"), Qt::CaseInsensitive);
        long double v = 0;
        if (value_text::ParseDecimal(c, v)) return Item->SetAsCurr(Currency::FromDouble(v));
        break;
    }
    case dtt_DateTime: {
        QDate d = QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
        if (!d.isValid() && t.size() == 8) d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
        if (d.isValid()) return Item->SetAsDate(double(value_text::kDateBase.daysTo(d)));
        break;
    }
    case dtt_Bits:
        break;
    case dtt_Bool: {
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return Item->SetAsBool(true);
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return Item->SetAsBool(false);
        long double v = 0;
        if (value_text::ParseDecimal(t, v)) return Item->SetAsBool(v != 0);
        break;
    }
    }
    Item->SetAsText(Text);
}
