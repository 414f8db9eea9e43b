#include "transfer/year/transfer_exports.h"

#include "base/format_settings.h"
#include "base/zlib_stream.h"
#include "transfer/data_transfer_item.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <atomic>
#include <cstring>
#include <mutex>

namespace transfer_exports_cpp {

std::atomic<TKonwerterZestawuFactory> gKonwerter{nullptr};
std::mutex gHooksLock;
TEFilingHooks gHooks;

TEFilingHooks Hooks() {
    std::lock_guard lock(gHooksLock);
    return gHooks;
}

QString Text(const char16_t* p) {
    return p ? QString::fromUtf16(p) : QString();
}

int PutText(char16_t* pBuffer, int pSize, const QString& pText) {
    if (pBuffer && pSize > 0) {
        const int n = std::min<int>(static_cast<int>(pText.size()), pSize - 1);
        if (n > 0) std::memcpy(pBuffer, pText.utf16(), size_t(n) * sizeof(char16_t));
        pBuffer[n] = 0;
    }
    return static_cast<int>(pText.size());
}

// Hands an interface to the caller with one counted reference (the previous one released).
template <class I> void PutIntf(I** pOut, const TIntfPtr<I>& pValue) {
    if (!pOut) return;
    if (I* old = std::exchange(*pOut, nullptr)) old->_Release();
    if (pValue) {
        pValue->_AddRef();
        *pOut = pValue.Get();
    }
}

// This program's set behind an interface (found by query, never by a cast).
TDataTransferSet* OwnSet(IInterface* pSet) {
    TIntfPtr<IDataTransferSet_RycoEx> own = pSet ? Supports<IDataTransferSet_RycoEx>(pSet) : nullptr;
    return own ? own->RycoSet() : nullptr;
}

QByteArray ToAnsi(const QString& pText) {
    QStringEncoder encoder("windows-1250");
    return encoder.isValid() ? QByteArray(encoder(pText)) : pText.toLatin1();
}

QString FromAnsi(const QByteArray& pBytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.isValid() ? QString(decoder(pBytes)) : QString::fromLatin1(pBytes);
}

QByteArray UpToZero(const QByteArray& pBytes) {
    const qsizetype zero = pBytes.indexOf('\0');
    return zero < 0 ? pBytes : pBytes.left(zero);
}

// Comma text with a strict delimiter: only commas separate, double quotes group.
QStringList StrictCommaText(const QString& pText) {
    QStringList fields;
    if (pText.isEmpty()) return fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < pText.size() && pText[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

QString ValueOf(const QStringList& pLines, const QString& pName) {
    for (const QString& line : pLines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(pName, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return QString();
}

} // namespace transfer_exports_cpp

void SetKonwerterZestawuFactory(TKonwerterZestawuFactory Factory) {
    transfer_exports_cpp::gKonwerter.store(Factory);
}

void SetEFilingHooks(const TEFilingHooks& Hooks) {
    std::lock_guard lock(transfer_exports_cpp::gHooksLock);
    transfer_exports_cpp::gHooks = Hooks;
}

// ---------------------------------------------------------------- the receipt

bool HexToBytes(const QByteArray& pHex, QByteArray& pBytes) {
    pBytes.clear();
    if (pHex.size() % 2 != 0) return false;
    pBytes.reserve(pHex.size() / 2);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < pHex.size(); i += 2) {
        const int hi = digit(pHex[i]), lo = digit(pHex[i + 1]);
        if (hi < 0 || lo < 0) {
            pBytes.clear();
            return false;
        }
        pBytes.append(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

bool InflateCapped(const QByteArray& pData, QByteArray& pOut, qsizetype pCap) {
    pOut.clear();
    if (ZlibInflate(pData, pOut, pCap) != TZlibResult::Ok) {
        pOut.clear();
        return false;
    }
    return true;
}

QString ExtractCurrentUPOText(const QString& pUPOData) {
    using namespace transfer_exports_cpp;
    QByteArray text = ToAnsi(pUPOData);
    if (!text.startsWith("Type=")) {
        QByteArray bytes;
        if (!HexToBytes(text.trimmed(), bytes)) return QString();
        text = UpToZero(bytes);
    }
    QString lines = FromAnsi(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList list = lines.split(u'\n');
    const QStringList states = StrictCommaText(ValueOf(list, QStringLiteral("States")));
    const qsizetype position = states.lastIndexOf(QStringLiteral("200"));
    if (position < 0) return QString();
    QByteArray data;
    if (!HexToBytes(ToAnsi(ValueOf(list, QStringLiteral("Data"))).trimmed(), data)) return QString();
    QString entries;
    if (ValueOf(list, QStringLiteral("zip")) != QStringLiteral("1")) {
        entries = FromAnsi(UpToZero(data));
    } else {
        QByteArray inflated;
        // Receipts are a few kB: a stream inflating beyond the cap is taken as damaged.
        if (!InflateCapped(data, inflated, cUPOInflateCap)) return QString();
        if (inflated.startsWith("\xEF\xBB\xBF"))
            entries = FromAnsi(ToAnsi(QString::fromUtf8(inflated.mid(3))));
        else
            entries = FromAnsi(inflated);
    }
    const QStringList parts = StrictCommaText(entries);
    return position < parts.size() ? parts[position] : QString();
}

void TDataTransferUPOA::Calculate() {
    TDataTransferForm_::Calculate();
    try {
        QString data;
        if (TDataTransferItem* own = FindItemByAnalyticObj(QStringLiteral("UPOA.UPOData"));
            own && !own->GetAsString().isEmpty())
            data = own->GetAsString();
        else if (auto* owner = dynamic_cast<TDataTransferForm_*>(Parent()))
            data = owner->GetUPOData();
        data = transfer_exports_cpp::FromAnsi(transfer_exports_cpp::ToAnsi(data));
        if (data == FUPOData) return;
        QStringList fields;
        const QString upo = ExtractCurrentUPOText(data);
        if (!upo.isEmpty()) {
            const QStringList pairs = transfer_exports_cpp::StrictCommaText(upo);
            const TEFilingHooks hooks = transfer_exports_cpp::Hooks();
            if (hooks.FillUPOFields)
                hooks.FillUPOFields(fields, transfer_exports_cpp::ValueOf(pairs, QStringLiteral("XML")),
                                    transfer_exports_cpp::ValueOf(pairs, QStringLiteral("UPO")),
                                    hooks.KodyUrzedowSkarbowych ? hooks.KodyUrzedowSkarbowych() : QString());
        }
        bool all = true;
        for (TDataTransferItem* item : FItems) {
            if (item->GetnrPola() == 0) continue;
            auto* unbound = dynamic_cast<TDataTransferItemWithoutPF*>(item);
            if (!unbound || !unbound->SetResult(transfer_exports_cpp::ValueOf(fields, item->GetSymbol())))
                all = false;
        }
        if (all) FUPOData = data;
    } catch (...) {
        // The refresh never fails: the items and the remembered data stay as they were.
    }
}

namespace transfer_exports_adapters {
template <class I> void Adapter(I** pOut, TDataTransferSet* pSet, bool pBound) {
    using namespace transfer_exports_cpp;
    TIntfPtr<I> result;
    try {
        const TEFilingHooks hooks = Hooks();
        if (hooks.CreateAdapter && (pSet || !pBound))
            if (TIntfPtr<IInterface> made = hooks.CreateAdapter(pSet, I::IID))
                result = Supports<I>(made.Get());
    } catch (...) {
        result.Reset();
    }
    PutIntf(pOut, result);
}
} // namespace transfer_exports_adapters

// ---------------------------------------------------------------- exports

extern "C" {

void CreateDataTransferSet(IDataTransferSet** Set, uint8_t RodzajRozliczenia) {
    try {
        auto* set = new TDataTransferSet(static_cast<TDataTransfer_RodzajRozliczenia>(RodzajRozliczenia));
        transfer_exports_cpp::PutIntf(Set, TIntfPtr<IDataTransferSet>(static_cast<IDataTransferSet*>(set)));
    } catch (...) {
        transfer_exports_cpp::PutIntf(Set, TIntfPtr<IDataTransferSet>());
    }
}

bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia, char16_t* Message,
                                   int MessageSize) {
    using namespace transfer_exports_cpp;
    QString message;
    bool ok = false;
    try {
        TDataTransferSet* set = OwnSet(Set);
        TKonwerterZestawuFactory factory = gKonwerter.load();
        if (!set) {
            message = QStringLiteral("Nieprawidłowy zestaw danych.");
        } else if (!factory) {
            message = QStringLiteral("Zmiana rodzaju rozliczenia jest niedostępna.");
        } else {
            std::unique_ptr<IKonwerterZestawu> converter = factory(set);
            message = converter ? converter->CheckConversionTo(
                                      static_cast<TDataTransfer_RodzajRozliczenia>(RodzajRozliczenia), true)
                                : QStringLiteral("Zmiana rodzaju rozliczenia jest niedostępna.");
            ok = converter && message.trimmed().isEmpty();
        }
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
        ok = false;
    } catch (...) {
        message = QStringLiteral("Nieoczekiwany błąd.");
        ok = false;
    }
    PutText(Message, MessageSize, message);
    return ok;
}

void TransformZestawToRodzajRozliczenia(IDataTransferSet** NewSet, IDataTransferSet* Set,
                                        uint8_t RodzajRozliczenia) {
    using namespace transfer_exports_cpp;
    TIntfPtr<IDataTransferSet> result;
    try {
        TDataTransferSet* set = OwnSet(Set);
        TKonwerterZestawuFactory factory = gKonwerter.load();
        const auto kind = static_cast<TDataTransfer_RodzajRozliczenia>(RodzajRozliczenia);
        if (set && factory && kind != rrUndefined && set->GetRodzajRozliczenia() != rrUndefined &&
            set->GetRodzajRozliczenia() != kind)
            if (std::unique_ptr<IKonwerterZestawu> converter = factory(set))
                result = converter->KonwertujDo(kind);
    } catch (...) {
        result.Reset();
    }
    PutIntf(NewSet, result);
}

void CreateVarFieldsTree(IVarFieldTree** Tree, ICustomDataTransferSet* Set) {
    using namespace transfer_exports_cpp;
    try {
        auto* tree = new TVarFieldTree();
        TIntfPtr<IVarFieldTree> result(static_cast<IVarFieldTree*>(tree));
        tree->Update(Set);
        PutIntf(Tree, result);
    } catch (...) {
        PutIntf(Tree, TIntfPtr<IVarFieldTree>());
    }
}

int ExtractCurrentUPO(char16_t* UPO, int UPOSize, const char16_t* UPOData) {
    QString upo;
    try {
        upo = ExtractCurrentUPOText(transfer_exports_cpp::Text(UPOData));
    } catch (...) {
        upo.clear();
    }
    return transfer_exports_cpp::PutText(UPO, UPOSize, upo);
}

void GetSendToEDeklaracje(ISendToEDeklaracje** Adapter, IInterface* Set) {
    transfer_exports_adapters::Adapter(Adapter, transfer_exports_cpp::OwnSet(Set), true);
}
void GetSendToEDeklaracjeInt(ISendToEDeklaracje** Adapter) {
    transfer_exports_adapters::Adapter(Adapter, nullptr, false);
}
void GetSendToEDeklaracjeEx(ISendToEDeklaracjeEx** Adapter, IInterface* Set) {
    transfer_exports_adapters::Adapter(Adapter, transfer_exports_cpp::OwnSet(Set), true);
}
void GetSendToEDeklaracjeIntEx(ISendToEDeklaracjeEx** Adapter) {
    transfer_exports_adapters::Adapter(Adapter, nullptr, false);
}

void GetRycoAnalytics(IRycoAnalytics** Analytics) {
    try {
        transfer_exports_cpp::PutIntf(Analytics, CreateRycoAnalytics());
    } catch (...) {
        transfer_exports_cpp::PutIntf(Analytics, TIntfPtr<IRycoAnalytics>());
    }
}

int ConvertAnalyticToFieldNumber(char16_t* Text, int TextSize, const char16_t* Analytic) {
    QString label;
    try {
        label = RegistryAnalyticToLabel(transfer_exports_cpp::Text(Analytic));
    } catch (...) {
        label.clear();
    }
    return transfer_exports_cpp::PutText(Text, TextSize, label);
}

bool FindIntegerValue(const char16_t* Name, int32_t* Value) {
    try {
        int32_t v = Value ? *Value : 0;
        if (SymbolRegistryBusy()) return false;
        const bool found = RegistryFindIntegerValue(transfer_exports_cpp::Text(Name), v);
        if (Value) *Value = found ? v : 0;
        return found;
    } catch (...) {
        return false;
    }
}

int ConvertErrorText(char16_t* Text, int TextSize, ICustomDataTransferSet* Set, const char16_t* Message,
                     void* Reserved) {
    const QString message = transfer_exports_cpp::Text(Message);
    QString result = message;
    try {
        // A foreign set gives the text unchanged.
        if (TDataTransferSet* set = transfer_exports_cpp::OwnSet(Set))
            result = ConvertPozReferences(set, message, true);
    } catch (...) {
        result = message;
    }
    return transfer_exports_cpp::PutText(Text, TextSize, result);
}

void SetDateFormatSettings(char16_t DateSeparator, const char16_t* ShortDateFormat) {
    try {
        // The host's format letters: "m" is the month there (a short date has no minutes).
        QString format = transfer_exports_cpp::Text(ShortDateFormat);
        format.replace(u'm', u'M');
        if (!format.isEmpty() && DateSeparator != 0) SetCalcDateFormat(QChar(DateSeparator), format);
    } catch (...) {
    }
}

} // extern "C"
