#include "app/field_history.h"

#include "app/settings_module.h"
#include "app/utils/compression.h"
#include "app/utils/string_list_core.h"
#include "base/exception.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFieldHistory, "ryco.app.fieldhistory")

namespace field_history {

// Symbol names compare with the letters a to z upper-cased only.
QString AsciiUpper(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

struct TAlias {
    QStringList Names;
    QStringList Symbols;
};

const std::vector<TAlias>& Aliases() {
    static const std::vector<TAlias> table = {
        {{"nip", "pesel", "nip_pesel"}, {"nridentyfikacyjny"}},
        {{"imie", "imie1", "osobaRepr_imie"}, {"imie"}},
        {{"nazwisko", "nazwisko1", "osobaRepr_nazwisko"}, {"nazwisko"}},
        {{"imie_i_naz", "nazwisko_imie1", "osobaRepr_imie_nazwisko"}, {"imie", "nazwisko"}},
        {{"nazwa"}, {"NAZWA"}},
        {{"adres"}, {"ADRES"}},
    };
    return table;
}

// The platform's text-to-Boolean conversion: a number (non-zero is true) or True/False.
bool StrToBool(const QString& s) {
    int i = 0;
    if (PlatformTryStrToInt(s, i)) return i != 0;
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    throw ERycoError(QStringLiteral("\"%1\" nie jest poprawną wartością logiczną").arg(s));
}

QString ReplaceIgnoringCase(QString s, const QString& from, const QString& to) {
    return s.replace(from, to, Qt::CaseInsensitive);
}

} // namespace field_history

using namespace field_history;

// ---- TSymbolItem / TSymbolItems

TSymbolItem::TSymbolItem(TSymbolItems* SymbolItems, const QString& Value)
    : FSymbolItems(SymbolItems), FValue(Value) {
    FSymbolItems->FItems.append(this);
}

TSymbolItem::~TSymbolItem() {
    FSymbolItems->FItems.removeOne(this);
}

TSymbolItems::~TSymbolItems() {
    Clear();
}

void TSymbolItems::Add(const QString& Value) {
    if (Value.isEmpty()) return;
    const QString up = Value.toUpper();
    for (auto* it : FItems)
        if (it->Value().toUpper() == up) return;
    new TSymbolItem(this, Value);
}

void TSymbolItems::Remove(const QString& Value) {
    const QString up = Value.toUpper();
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i]->Value().toUpper() == up) delete FItems[i];
}

void TSymbolItems::Clear() {
    while (!FItems.isEmpty())
        delete FItems.last();
}

QString TSymbolItems::GetCommaText() const {
    QStringList l;
    for (auto* it : FItems)
        l << it->CommaText();
    return CommaTextOf(l);
}

void TSymbolItems::SetCommaText(const QString& Value) {
    Clear();
    for (const QString& s : ParseCommaText(Value)) {
        const QString t = s.trimmed();
        if (!t.isEmpty()) new TSymbolItem(this, t);
    }
}

// ---- TFieldSymbol

TFieldSymbol::TFieldSymbol(TFieldHistoryModule* FieldHistoryModule, const QString& Text)
    : FFieldHistoryModule(FieldHistoryModule), FSymbolItems(std::make_unique<TSymbolItems>()) {
    SetAsText(Text);
    FFieldHistoryModule->FFieldSymbols.push_back(this);
}

TFieldSymbol::TFieldSymbol(TFieldHistoryModule* FieldHistoryModule, const TFieldSymbols& FieldSymbols,
                           const QString& Symbol)
    : FFieldHistoryModule(FieldHistoryModule), FSymbol(Symbol), FReadOnly(true), FFieldSymbols(FieldSymbols) {
    FFieldHistoryModule->FFieldSymbols.push_back(this);
}

TFieldSymbol::~TFieldSymbol() {
    std::erase(FFieldHistoryModule->FFieldSymbols, this);
}

TFieldSymbol* TFieldSymbol::CanCreate(TFieldHistoryModule* FieldHistoryModule, const QString& Text) {
    if (!Text.contains(QLatin1Char('='))) return nullptr;
    return new TFieldSymbol(FieldHistoryModule, Text);
}

QString TFieldSymbol::GetAsText() const {
    QStringList lines;
    if (!FEnabled) lines << QStringLiteral("Enabled=0");
    const QString values = FSymbolItems ? FSymbolItems->GetCommaText() : QString();
    lines << QStringLiteral("Values=") +
                 ReplaceIgnoringCase(values, QStringLiteral("\r\n"), QStringLiteral("$\\n$"));
    return FSymbol + QLatin1Char('=') + CommaTextOf(lines);
}

void TFieldSymbol::SetAsText(const QString& Value) {
    const qsizetype eq = Value.indexOf(QLatin1Char('='));
    if (eq < 0) return;
    FSymbol = Value.left(eq);
    const QString rest =
        ReplaceIgnoringCase(Value.mid(eq + 1), QStringLiteral("$\\n$"), QStringLiteral("\r\n"));
    TStringListCore l;
    l.SetCommaText(rest);
    const QString enabled = l.GetValue(QStringLiteral("Enabled"));
    if (!enabled.isEmpty()) FEnabled = StrToBool(enabled);
    if (FSymbolItems) FSymbolItems->SetCommaText(l.GetValue(QStringLiteral("Values")));
}

// ---- TFieldHistoryModule

TFieldHistoryModule::~TFieldHistoryModule() {
    Clear();
}

void TFieldHistoryModule::Clear() {
    while (!FFieldSymbols.empty())
        delete FFieldSymbols.back();
}

TFieldSymbol* TFieldHistoryModule::Find(const QString& Symbol) const {
    const QString up = AsciiUpper(Symbol);
    for (auto* s : FFieldSymbols)
        if (AsciiUpper(s->Symbol()) == up) return s;
    return nullptr;
}

TFieldSymbol* TFieldHistoryModule::GetFieldSymbol(const QString& Value) {
    if (Value.isEmpty()) return nullptr;
    QStringList symbols{Value};
    const QString up = AsciiUpper(Value);
    for (const auto& a : Aliases()) {
        bool hit = false;
        for (const auto& n : a.Names)
            if (AsciiUpper(n) == up) hit = true;
        if (hit) {
            symbols = a.Symbols;
            break;
        }
    }
    if (symbols.size() >= 2) {
        if (TFieldSymbol* s = Find(Value)) return s;
        TFieldSymbols members;
        for (const auto& m : symbols)
            members.push_back(GetFieldSymbol(m));
        return new TFieldSymbol(this, members, Value);
    }
    if (TFieldSymbol* s = Find(symbols[0])) return s;
    return new TFieldSymbol(this, symbols[0] + QLatin1Char('='));
}

TFieldSymbol* TFieldHistoryModule::GetFieldSymbolByIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    return FFieldSymbols[size_t(Index)];
}

QString TFieldHistoryModule::GetAsText() const {
    QString r;
    for (auto* s : FFieldSymbols) {
        if (s->ReadOnly() || !s->Items() || s->Items()->Count() == 0) continue;
        r += s->GetAsText() + QStringLiteral("\r\n");
    }
    return r;
}

void TFieldHistoryModule::SetAsText(const QString& Value) {
    Clear();
    TStringListCore lines;
    lines.SetText(Value);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines.GetStrings(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        TFieldSymbol* s = GetFieldSymbol(line.left(eq));
        if (!s || s->ReadOnly()) continue;
        // the line's own name would rename an aliased symbol; keep the symbol's name
        const QString name = s->Symbol();
        s->SetAsText(name + line.mid(eq));
    }
}

void TFieldHistoryModule::Load() {
    const QString stored = FSettingsModule ? FSettingsModule->GetHistoryFields() : QString();
    try {
        SetAsText(DecodeBase64TextOfEitherCode(stored));
    } catch (const ERycoError& e) {
        qCWarning(lcFieldHistory) << "Historia wpisanych wartości jest uszkodzona i zostaje pominięta:"
                                  << e.Message();
        Clear();
    } catch (const std::exception& e) {
        qCWarning(lcFieldHistory) << "Historia wpisanych wartości jest uszkodzona i zostaje pominięta:"
                                  << e.what();
        Clear();
    }
}

void TFieldHistoryModule::Save(bool BestEffort) {
    if (!FSettingsModule) return;
    // Characters outside code page 1250 are kept (the value goes as UTF-8 then).
    FSettingsModule->SetHistoryFields(EncodeBase64TextKeepingCharacters(GetAsText()));
    if (BestEffort)
        FSettingsModule->SaveBestEffort();
    else
        FSettingsModule->Save();
}
