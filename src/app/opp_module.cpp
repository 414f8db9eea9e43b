#include "app/opp_module.h"

#include "app/database_module.h"
#include "app/utils/ansi.h"
#include "app/utils/compression.h"
#include "app/utils/string_list_core.h"
#include "base/exception.h"
#include "calc/framework/resources.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace opp_module_cpp {
const QString cOPPUsers = QStringLiteral("OPPUSERS");
const QString cDefaultOPPUsers = QStringLiteral("DEFAULTOPPUSERS");

QString DigitsOnly(const QString& Text) {
    QString r;
    for (const QChar c : Text)
        if (c.isDigit() && c.unicode() < 128) r.append(c);
    return r;
}

QString WithoutLeadingZeros(const QString& Text) {
    const QString t = Text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t[i] == u'0')
        ++i;
    return t.mid(i);
}

// Right-aligned comparison: the shorter text is padded on the left.
int CompareRightAligned(const QString& A, const QString& B, QChar Pad) {
    const qsizetype n = std::max(A.size(), B.size());
    const QString a = A.rightJustified(n, Pad), b = B.rightJustified(n, Pad);
    return a.compare(b, Qt::CaseSensitive);
}
} // namespace opp_module_cpp

using namespace opp_module_cpp;

TOPPItem::TOPPItem(TOPPModule* Owner, int Index, const QStringList& Fields) : FOwner(Owner), FIndex(Index) {
    const auto f = [&](int i) { return i < Fields.size() ? Fields[i] : QString(); };
    Id = f(0);
    KRS = f(1);
    Nazwa = f(2);
    Ulica = f(3);
    KodPocztowy = f(4);
    Poczta = f(5);
    Telefon = f(6);
    Email = f(7).replace(u',', u'.');
    WWW = f(8);
    Text = f(9);
    Banner = f(10);
    BannerWidth = f(11);
    BannerHeight = f(12);
    status = f(13);
    fax = f(14);
    nip = f(15);
    bool ok = false;
    ileUdzialow = f(16).trimmed().toInt(&ok);
    if (!ok) ileUdzialow = 1;
    celWplat = f(17);
    BazaOPP_URL = f(18);
    HTA = f(19);
}

TOPPDataBase TOPPDataBase::Of(TDataBaseModule* Module) {
    TOPPDataBase d;
    if (!Module) return d;
    d.Connected = [Module] { return Module->Connected() && Module->RycoZubDB(); };
    d.Table = [Module](const QString& Name) -> TIntfPtr<IRycoZubTable> {
        IRycoZubDB* db = Module->RycoZubDB();
        return db ? db->GetTable(Name) : nullptr;
    };
    d.OnConnected = &Module->OnConnected();
    return d;
}

TOPPModule::TOPPModule(TOPPDataBase DataBase, const QStringList* ListText, TRandomSource Random)
    : FDataBase(std::move(DataBase)), FRandom(std::move(Random)) {
    if (!FRandom) FRandom = [](quint64 Bound) { return QRandomGenerator::global()->bounded(Bound); };
    if (FDataBase.OnConnected) FDataBase.OnConnected->Add([this](void*) { DataBaseConnected(); }, this);
    if (ListText) {
        LoadList(*ListText);
    } else {
        QByteArray packed;
        QStringList lines;
        if (LoadResourceToStream(QStringLiteral("LISTA_OPP"), packed)) {
            try {
                lines = FromAnsi(ZDecompressBytes(packed))
                            .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            } catch (const ERycoError& e) {
                qWarning().noquote() << QStringLiteral("Lista organizacji pożytku publicznego:")
                                     << e.Message();
            }
        }
        LoadList(lines);
    }
    if (IsConnected()) DataBaseConnected();
}

TOPPModule::~TOPPModule() {
    if (FDataBase.OnConnected) FDataBase.OnConnected->Remove(this);
}

void TOPPModule::LoadList(const QStringList& Lines) {
    FItems.clear();
    for (const QString& line : Lines) {
        if (line.trimmed().isEmpty()) continue;
        auto item = std::make_unique<TOPPItem>(this, int(FItems.size()), ParseCommaText(line));
        if (!item->Banner.trimmed().isEmpty() && !LoadResourceToStream(item->Banner, item->BannerBitmap))
            qWarning().noquote() << QStringLiteral("Nie odnaleziono zasobów: ") + item->Banner;
        FItems.push_back(std::move(item));
    }
    const TOPPItem* drawn = GetRandomRecord(nullptr);
    FDefaultKRS = drawn ? drawn->KRS : QString();
}

TOPPItem* TOPPModule::GetItem(int Index) const {
    return Index >= 0 && Index < int(FItems.size()) ? FItems[size_t(Index)].get() : nullptr;
}

TOPPItem* TOPPModule::ItemByKRS(const QString& KRS) const {
    for (const auto& i : FItems)
        if (i->KRS == KRS) return i.get();
    return nullptr;
}

TOPPItem* TOPPModule::GetRandomRecord(const TOPPItem* Exclude) const {
    // One draw over the running sum of the weights; a weight of 0 or less has no share.
    quint64 total = 0;
    for (const auto& i : FItems)
        if (i.get() != Exclude && i->ileUdzialow > 0) total += quint64(i->ileUdzialow);
    if (total == 0) return nullptr;
    const quint64 at = FRandom(total);
    quint64 sum = 0;
    for (const auto& i : FItems) {
        if (i.get() == Exclude || i->ileUdzialow <= 0) continue;
        sum += quint64(i->ileUdzialow);
        if (at < sum) return i.get();
    }
    return nullptr;
}

QString TOPPModule::PersonKey(const QString& PersonID) {
    const QString key = PersonID.trimmed();
    return key.isEmpty() ? QStringLiteral("DEFAULT") : key;
}

void TOPPModule::GetDefaultOPPRecord(const QString& PersonID, bool PerPerson, TOPPRecord& Record) const {
    Record = TOPPRecord();
    if (!PerPerson) {
        Record.KRS = FDefaultKRS;
    } else {
        const QString key = PersonKey(PersonID);
        for (const TOPPDefaultRecord& d : FDefaultRecords)
            if (d.ID == key) {
                Record.KRS = d.KRS;
                Record.Cel = d.Cel;
            }
        for (const TOPPRecord& u : FOPPUserRecords)
            if (u.KRS == Record.KRS && u.Cel == Record.Cel) {
                Record = u;
                break;
            }
    }
    // No stored organisation gave the name: the list's organisation of that KRS does.
    if (Record.Nazwa.trimmed().isEmpty()) {
        if (const TOPPItem* i = ItemByKRS(Record.KRS)) {
            Record.KRS = i->KRS;
            Record.Nazwa = i->Nazwa;
        }
    }
}

bool TOPPModule::IsConnected() const {
    return FDataBase.Connected && FDataBase.Connected() && FDataBase.Table;
}

void TOPPModule::SetDefaultKRS(const QString& PersonID, const QString& KRS, bool PerPerson,
                               const QString& Cel) {
    bool changed = false;
    if (ItemByKRS(KRS) && KRS != FDefaultKRS) {
        FDefaultKRS = KRS;
        changed = true;
    }
    if (PerPerson && IsConnected()) {
        if (TIntfPtr<IRycoZubTable> t = FDataBase.Table(cDefaultOPPUsers); t && t->Open()) {
            const QString key = PersonKey(PersonID);
            // One stored default per person: the rows of the key are replaced.
            for (const TOPPDefaultRecord& d : FDefaultRecords)
                if (d.ID == key) t->DeleteRow(key, d.Cel);
            t->AppendRow(QDateTime::currentDateTime(), key, KRS, Cel);
        }
        LoadDefaults();
        changed = true;
    }
    if (changed) FOnOPPChange.BroadCast(this);
}

void TOPPModule::ResetDefaultKRS(const QString& PersonID) {
    if (!IsConnected()) return;
    if (TIntfPtr<IRycoZubTable> t = FDataBase.Table(cDefaultOPPUsers); t && t->Open()) {
        const QString key = PersonKey(PersonID);
        for (const TOPPDefaultRecord& d : FDefaultRecords)
            if (d.ID == key) t->DeleteRow(key, d.Cel);
    }
    LoadDefaults();
    FOnOPPChange.BroadCast(this);
}

void TOPPModule::LoadDefaults() {
    FDefaultRecords.clear();
    if (!IsConnected()) return;
    TIntfPtr<IRycoZubTable> t = FDataBase.Table(cDefaultOPPUsers);
    if (!t || !t->Open()) return;
    for (t->First(); !t->Eof(); t->Next()) {
        QDateTime date;
        TOPPDefaultRecord d;
        if (t->ReadRow(date, d.ID, d.KRS, d.Cel)) FDefaultRecords.push_back(d);
    }
}

void TOPPModule::LoadUserRecords() {
    FOPPUserRecords.clear();
    if (!IsConnected()) return;
    TIntfPtr<IRycoZubTable> t = FDataBase.Table(cOPPUsers);
    if (!t || !t->Open()) return;
    for (t->First(); !t->Eof(); t->Next()) {
        TOPPRecord r;
        QString data;
        if (!t->ReadRow(r.UsedTime, r.KRS, r.Nazwa, data)) continue;
        DecodeData(data, r.Cel, r.Data);
        FOPPUserRecords.push_back(r);
    }
}

void TOPPModule::DataBaseConnected() {
    LoadDefaults();
    LoadUserRecords();
    FOnOPPChange.BroadCast(this);
}

QString TOPPModule::EncodeData(const QString& Cel, const QString& Note) {
    return CommaTextOf({QStringLiteral("C=") + Cel, QStringLiteral("N=") + Note});
}

void TOPPModule::DecodeData(const QString& Data, QString& Cel, QString& Note) {
    Cel.clear();
    Note.clear();
    for (const QString& line : ParseCommaText(Data, u',', u'"', true)) {
        if (line.startsWith(QLatin1String("C=")))
            Cel = line.mid(2);
        else if (line.startsWith(QLatin1String("N=")))
            Note = line.mid(2);
    }
}

void TOPPModule::AddUserOPP(const QString& KRS, const QString& Name, const QString& Note,
                            const QString& Cel) {
    if (TIntfPtr<IRycoZubTable> t = IsConnected() ? FDataBase.Table(cOPPUsers) : nullptr; t && t->Open())
        t->AppendRow(QDateTime::currentDateTime(), DigitsOnly(KRS), Name, EncodeData(Cel, Note));
    LoadUserRecords();
    FOnOPPChange.BroadCast(this);
}

void TOPPModule::EditUserOPP(const QString& OldKRS, const QString& OldData, const QString& KRS,
                             const QString& Name, const QString& Note, const QString& Cel) {
    if (TIntfPtr<IRycoZubTable> t = IsConnected() ? FDataBase.Table(cOPPUsers) : nullptr; t && t->Open())
        t->UpdateRow(DigitsOnly(OldKRS), OldData, DigitsOnly(KRS), Name, EncodeData(Cel, Note));
    LoadUserRecords();
    FOnOPPChange.BroadCast(this);
}

void TOPPModule::DeleteUserOPP(const QString& KRS, const QString& Data) {
    if (TIntfPtr<IRycoZubTable> t = IsConnected() ? FDataBase.Table(cOPPUsers) : nullptr; t && t->Open())
        t->DeleteRow(DigitsOnly(KRS), Data);
    LoadUserRecords();
    FOnOPPChange.BroadCast(this);
}

void TOPPModule::SortUserOPPList(int SortType) {
    std::stable_sort(FOPPUserRecords.begin(), FOPPUserRecords.end(),
                     [SortType](const TOPPRecord& a, const TOPPRecord& b) {
                         switch (SortType) {
                         case 0:
                             return a.UsedTime > b.UsedTime;
                         case 1:
                             return CompareRightAligned(a.KRS, b.KRS, u'0') < 0;
                         default:
                             return CompareRightAligned(a.Nazwa, b.Nazwa, u' ') < 0;
                         }
                     });
}

bool TOPPModule::FindUserOPP(const QString& KRS, QString& Name, QString& Cel) const {
    const QString key = WithoutLeadingZeros(KRS);
    bool found = false;
    for (const TOPPRecord& r : FOPPUserRecords)
        if (WithoutLeadingZeros(r.KRS) == key) {
            Name = r.Nazwa;
            Cel = r.Cel;
            found = true;
        }
    return found;
}

QString OPPFileNameCheckText(const QString& ModeAndNumber) {
    const QByteArray md5 = QCryptographicHash::hash(ModeAndNumber.toLatin1(), QCryptographicHash::Md5);
    QString r;
    for (int i = 0; i < 2; ++i) {
        const auto b = static_cast<unsigned char>(md5[i]);
        r.append(QChar(u'a' + (b >> 4)));
        r.append(QChar(u'a' + (b & 0x0F)));
    }
    return r;
}

bool GetKrsFromFileName(const QString& FileName, QString& KRS, QString& ErrorText, int& Mode) {
    KRS.clear();
    ErrorText.clear();
    Mode = 0;
    const QFileInfo info(FileName);
    if (!info.exists()) {
        ErrorText = QStringLiteral("Brak pliku: ") + FileName;
        return false;
    }
    const QString name = info.completeBaseName();
    QString modeDigit, number, suffix;
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c >= u'0' && c <= u'9') {
            if (modeDigit.isEmpty()) {
                if (c == u'0') {
                    modeDigit = QStringLiteral("1");
                    number.append(c);
                } else {
                    modeDigit = c;
                }
            } else {
                number.append(c);
            }
            continue;
        }
        if (number.isEmpty()) continue;
        if (number.size() < 5) {
            number.clear();
            modeDigit.clear();
            continue;
        }
        suffix = name.mid(i);
        break;
    }
    if (number.size() < 5) return true;
    const int digit = modeDigit.toInt();
    Mode = digit >= 1 && digit <= 5 ? digit : 0;
    number = number.rightJustified(10, u'0');
    if (Mode == 1) {
        KRS = number;
        return true;
    }
    if (Mode >= 2) {
        const QString check = OPPFileNameCheckText(modeDigit + number);
        if (suffix == check) {
            KRS = number;
            return true;
        }
        Mode = 0;
        ErrorText = QStringLiteral("Nieprawidłowa nazwa pliku ") + info.fileName() + u'!';
        return false;
    }
    return true;
}
