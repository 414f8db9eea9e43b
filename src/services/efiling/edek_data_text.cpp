/*
 * Builds the data text sent to the e-form library and reads its result text back. For sending,
 * BuildDataText walks the queued main forms, and WriteFormSection appends a section for each form
 * and calls itself for the annexes, while DataTextItemLine turns each box into a line. One
 * TDataTextState passes through the whole walk and carries the lines, the section count and the
 * current main form's definition, which its annexes also read, so a main form has to be handled
 * before its annexes. For reading, DecodeResultText restores the stored text and ReadResultText
 * picks the latest status and reference number from plain text.
 */
#include "services/efiling/edek_data_text.h"

#include "app/utils/ansi.h"
#include "base/comma_text.h"
#include "base/format_settings.h"
#include "calc/framework/dictionary_module.h"
#include "transfer/data_transfer_base.h"

#include <QDate>
#include <cmath>

namespace edek_data_text_cpp {

const QString cCRLF = QStringLiteral("\r\n");
// CRLF separates the lines of the data text, so a CRLF inside a box's value is replaced by this
// character before the line is written.
const QChar cLineJoin = QChar(0x0163);

// Only a to z are folded; accented letters have to match exactly, so texts differing in the case
// of such a letter count as different.
bool SameIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    // No digit has the value -1, so callers can test for a negative result.
    return -1;
}

// Receipt forms are never sent: they have no form of their own in the gateway's eyes.
bool IsReceiptForm(IDataTransferForm* pForm) {
    auto* own = dynamic_cast<UDataTransferImpl::TMainInterfacedObject*>(pForm);
    return own &&
           own->ClassName().left(16).compare(QLatin1String("tdatatransferupo"), Qt::CaseInsensitive) == 0;
}

// The row formats of one part of an e-filing definition (the main form's, or the annex's of that symbol), by
// the box symbol in upper case.
QHash<QString, QString> RowFormats(const QStringList& DIGX, const QString& Annex) {
    // Keys are upper-cased because the lookup upper-cases the item's symbol, and formats are
    // lower-cased because ListCode compares them exactly. A symbol listed twice keeps its last
    // format.
    QHash<QString, QString> out;
    bool rows = false;
    for (const QString& raw : DIGX) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString section = line.mid(1, line.size() - 2);
            rows = Annex.isEmpty()
                       ? section.compare(QLatin1String("Pozycje"), Qt::CaseInsensitive) == 0
                       : section.compare(QStringLiteral("Pozycje:") + Annex, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The format is the second field after the equals sign: "a1=x;KodUS;y" stores "kodus"
        // under "A1". A line with fewer fields stores an empty format, which ListCode treats as
        // plain text.
        if (rows && eq > 0)
            out.insert(line.left(eq).trimmed().toUpper(),
                       line.mid(eq + 1).section(u';', 1, 1).trimmed().toLower());
    }
    return out;
}

// The code a list box's name stands for, or the text itself.
QString ListCode(const QString& Format, const QString& Value) {
    const bool office = Format == QLatin1String("kodus"), country = Format == QLatin1String("kodkraju");
    // The dictionary is asked for only when the format needs it and the value is not blank.
    TDictionaryModule* lists =
        (office || country) && !Value.trimmed().isEmpty() ? GetDictionaryModule() : nullptr;
    if (!lists) return Value;
    const QString code = office ? lists->KodUrzeduSkarbowego(Value) : lists->KodKrajuZListy(Value);
    return code.isEmpty() ? Value : code;
}

} // namespace edek_data_text_cpp

namespace USendToEDeklaracje {

// Quotes inside an element are doubled: the elements a and b"c,d become a,"b""c,d". An empty list
// gives an empty text.
QString EdekCommaText(const QStringList& Items) {
    if (Items.isEmpty()) return QString();
    QStringList quoted;
    for (const QString& s : Items)
        quoted << ((s.contains(u',') || s.contains(u'"'))
                       ? QStringLiteral("\"") +
                             QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                       : s);
    return quoted.join(u',');
}

QStringList EdekCommaSplit(const QString& Text) {
    return DelimitedTextSplit(Text, u',', u'"', true);
}

QStringList EdekLines(const QString& Text) {
    QString t = Text;
    // CRLF has to go first; turning single CRs into LF before that would make two breaks, and so
    // an extra empty line, out of each CRLF.
    t.replace(edek_data_text_cpp::cCRLF, QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

QString EdekValueOf(const QStringList& Lines, const QString& Name) {
    for (const QString& line : Lines) {
        const qsizetype eq = line.indexOf(u'=');
        // The value is everything after the first equals sign, so it may contain further ones.
        // Spaces around the name are not trimmed.
        if (eq >= 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return QString();
}

QString DecodeResultText(const QString& Text) {
    if (Text.startsWith(QLatin1String("Type="))) return Text;
    QByteArray bytes;
    // Two digits make one byte, and an odd last digit is ignored. "41420043" gives "AB", because
    // the third pair is zero and ends the text.
    const qsizetype n = Text.size() / 2;
    bytes.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = edek_data_text_cpp::HexDigit(Text[2 * i]),
                  lo = edek_data_text_cpp::HexDigit(Text[2 * i + 1]);
        if (hi < 0 || lo < 0) break;
        if (hi == 0 && lo == 0) break;
        bytes.append(char(hi * 16 + lo));
    }
    return FromAnsi(bytes);
}

void ReadResultText(const QString& Text, QString& Status, QString& NrRef) {
    const QStringList lines = EdekLines(Text);
    const QStringList states = EdekCommaSplit(EdekValueOf(lines, QStringLiteral("States")));
    const QStringList refs = EdekCommaSplit(EdekValueOf(lines, QStringLiteral("IdRefs")));
    // The lists are read from their end: "States=1,2" gives the status "2". A missing list leaves
    // its result empty.
    Status = states.isEmpty() ? QString() : states.last();
    NrRef = refs.isEmpty() ? QString() : refs.last();
}

QString DataTextValue(IDataTransferItem* Item) {
    // The type is compared by its low seven bits only; DataTextItemLine masks it in the same way.
    switch (Item->DataType() & 0x7F) {
    case dtt_Text:
    case dtt_Integer:
    case dtt_Bits:
        return Item->GetAsString();
    case dtt_Float:
    case dtt_Currency: {
        QString s = Item->GetAsString();
        const QChar separator = CalcFormatSettings().DecimalSeparator;
        // The item's text uses the program's own decimal separator, so with a comma "12,5" goes
        // out as "12.5".
        if (separator != u'.')
            if (const qsizetype p = s.indexOf(separator); p >= 0) s[p] = u'.';
        return s;
    }
    case dtt_DateTime: {
        const double days = Item->GetAsDate();
        // Day zero means that no date is set.
        if (days == 0) return QString();
        // Days count from 30 December 1899 and the fraction is the time of day, which is dropped:
        // 45000.75 gives "15-03-2023".
        return QDate(1899, 12, 30).addDays(qint64(std::floor(days))).toString(QStringLiteral("dd-MM-yyyy"));
    }
    default:
        return QString();
    }
}

QString DataTextItemLine(IDataTransferItem* Item, const QString& Format) {
    using namespace edek_data_text_cpp;
    const int type = Item->DataType() & 0x7F;
    if (type == dtt_Bool) return QString();
    const QString v = ListCode(Format, DataTextValue(Item)), f = Item->GetFormattedValue();
    // The raw value and the displayed text agree when both are empty or differ only in ASCII case.
    // They then go out as one element, or as none when empty.
    const bool agree =
        (v.isEmpty() && f.isEmpty()) || (!v.isEmpty() && !f.isEmpty() && SameIgnoringAsciiCase(v, f));
    QStringList elements;
    if (!v.isEmpty())
        elements << (agree ? f : v);
    else if (type == dtt_Text && !f.isEmpty())
        elements << f;
    // A differing displayed text is added under "VV=". Value 12.5 shown as "12,5" gives
    // 12.5,"VV=12,5" after the symbol, the quotes coming from the comma.
    if (!agree) elements << QStringLiteral("VV=") + f;
    for (QString& e : elements)
        e.replace(cCRLF, QString(cLineJoin));
    return u'p' + Item->GetSymbol() + u'=' + EdekCommaText(elements);
}

// An empty ParentID marks a main form. Since annexes receive their parent's ID here, a form with
// annexes needs a non-empty ID, or they would be written as main forms.
void WriteFormSection(TDataTextState& State, const TRForms& Form, const QString& ParentID) {
    using namespace edek_data_text_cpp;
    if (!Form.Form || IsReceiptForm(Form.Form.Get())) return;
    const bool main = ParentID.isEmpty();
    QString digxName;
    int index = -1;
    // Cleared first, so that a main form without a definition does not take over the row formats
    // of the one written before it.
    if (main) State.MainDIGX.clear();
    if (main && State.DIGXList && State.DIGXList->FindByFormSymbol(Form.Formsymbol, index)) {
        digxName = (*State.DIGXList)[index].DIGXName;
        State.MainDIGX = (*State.DIGXList)[index].DIGX;
    }
    const QHash<QString, QString> formats = RowFormats(State.MainDIGX, main ? QString() : Form.Formsymbol);
    QStringList& l = State.Lines;
    l << QStringLiteral("[Form_") + Form.ID + u']' << QStringLiteral("symbol=") + Form.Formsymbol
      << QStringLiteral("ID=") + Form.ID << QStringLiteral("Alias=") + Form.FormAlias;
    if (!digxName.isEmpty()) l << QStringLiteral("DigXName=") + digxName;
    l << QStringLiteral("name=") + Form.FormCaption << QStringLiteral("Type=01");
    if (!main) l << QStringLiteral("MDID=") + ParentID;
    if (Form.IsKorekta()) l << QStringLiteral("Korekta=1");
    const int n = Form.Form->ItemCount();
    for (int i = 0; i < n; ++i) {
        TIntfPtr<IDataTransferItem> item = Form.Form->GetItem(i);
        if (!item) continue;
        const QString line = DataTextItemLine(item.Get(), formats.value(item->GetSymbol().toUpper()));
        if (!line.isEmpty()) l << line;
    }
    // Annexes pass here too, so a main form with two annexes adds three. Skipped forms have
    // returned earlier and are not counted.
    ++State.SectionCount;
    if (Form.ChildForms)
        for (int i = 0; i < Form.ChildForms->Count(); ++i)
            WriteFormSection(State, *(*Form.ChildForms)[i], Form.ID);
    // This section follows those of the annexes and is left out of the count.
    if (!Form.UPOData.isEmpty()) {
        l << u'[' + Form.ID + u']';
        // The stored text keeps its own line breaks.
        l << DecodeResultText(Form.UPOData);
    }
}

QString BuildDataText(const TFormsList& Forms, const TDIGXList& DIGXList) {
    TDataTextState state;
    state.DIGXList = &DIGXList;
    for (int i = 0; i < Forms.Count(); ++i)
        WriteFormSection(state, *Forms[i], QString());
    // The count is known only after all forms are written, hence its place at the end.
    state.Lines << QStringLiteral("[Formularze]")
                << QStringLiteral("Count=") + QString::number(state.SectionCount);
    return state.Lines.join(edek_data_text_cpp::cCRLF) + edek_data_text_cpp::cCRLF;
}

} // namespace USendToEDeklaracje
