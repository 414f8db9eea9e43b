#pragma once
// Values the user typed into text fields, remembered per field symbol and offered again.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TSettingsModule;
class TFieldHistoryModule;
class TSymbolItems;

class TSymbolItem {
public:
    TSymbolItem(TSymbolItems* SymbolItems, const QString& Value);
    ~TSymbolItem();
    QString Value() const { return FValue; }
    int UsedCount() const { return FUsedCount; }
    QString CommaText() const { return FValue; }

private:
    TSymbolItems* FSymbolItems;
    QString FValue;
    int FUsedCount = 1;
};

class TSymbolItems {
public:
    ~TSymbolItems();
    void Add(const QString& Value);
    void Remove(const QString& Value);
    void Clear();
    TSymbolItem* GetItem(int Index) const { return FItems.at(Index); }
    int Count() const { return int(FItems.size()); }
    QString GetCommaText() const;
    void SetCommaText(const QString& Value);

private:
    friend class TSymbolItem;
    QList<TSymbolItem*> FItems; // owned
};

class TFieldSymbol;
using TFieldSymbols = std::vector<TFieldSymbol*>;

class TFieldSymbol {
public:
    TFieldSymbol(TFieldHistoryModule* FieldHistoryModule, const QString& Text);
    TFieldSymbol(TFieldHistoryModule* FieldHistoryModule, const TFieldSymbols& FieldSymbols,
                 const QString& Symbol);
    ~TFieldSymbol();
    static TFieldSymbol* CanCreate(TFieldHistoryModule* FieldHistoryModule, const QString& Text);

    QString Symbol() const { return FSymbol; }
    bool ReadOnly() const { return FReadOnly; }
    TSymbolItems* Items() const { return FSymbolItems.get(); }
    const TFieldSymbols& FieldSymbols() const { return FFieldSymbols; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    QString GetAsText() const;
    // Throws ERycoError when the stored Enabled flag is not a Boolean text.
    void SetAsText(const QString& Value);

private:
    TFieldHistoryModule* FFieldHistoryModule;
    QString FSymbol;
    bool FReadOnly = false;
    bool FEnabled = true;
    std::unique_ptr<TSymbolItems> FSymbolItems;
    TFieldSymbols FFieldSymbols;
};

class TFieldHistoryModule {
public:
    explicit TFieldHistoryModule(TSettingsModule* SettingsModule) : FSettingsModule(SettingsModule) {}
    ~TFieldHistoryModule();
    TFieldHistoryModule(const TFieldHistoryModule&) = delete;
    TFieldHistoryModule& operator=(const TFieldHistoryModule&) = delete;

    void Clear();
    TFieldSymbol* GetFieldSymbol(const QString& Value);
    TFieldSymbol* GetFieldSymbolByIndex(int Index) const;
    int Count() const { return int(FFieldSymbols.size()); }
    QString GetAsText() const;
    void SetAsText(const QString& Value);
    // A damaged stored history is logged and leaves the history empty.
    void Load();
    // BestEffort: a store that cannot be written is logged (the program's end is not stopped by it).
    void Save(bool BestEffort = false);

private:
    friend class TFieldSymbol;
    TFieldSymbol* Find(const QString& Symbol) const;
    TSettingsModule* FSettingsModule;
    std::vector<TFieldSymbol*> FFieldSymbols; // owned
};
