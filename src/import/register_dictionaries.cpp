#include "import/register_dictionaries.h"

namespace register_dictionaries_impl {
const char16_t* const kUSFields[usColCount] = {
    u"KodUS",           u"NazwaZub",         u"NazwaPelnaZub", u"NazwaMF",         u"NazwaNaczelnik",
    u"Ulica",           u"KodPoczt",         u"Miasto",        u"BankNazwa",       u"RachDoch",
    u"RachFinJb",       u"RachPit",          u"RachPitStd",    u"RachCit",         u"RachVat",
    u"RachVatUe",       u"RachViuVin",       u"RachDoch1",     u"RachInD",         u"RachKPPCCSDBankNazwa",
    u"RachKPPCCSD",     u"RachMANDATY",      u"RachMANJNG",    u"Rach_PCC",        u"Rach_PCCBankNazwa",
    u"Rach_DA",         u"Rach_DABankNazwa", u"Rach_C",        u"Rach_CBankNazwa", u"Rach_O",
    u"Rach_OBankNazwa", u"RACH_VAT_MOSS"};
constexpr qint64 kDelphiEpochJd = 2415019;
QDate fromDelphi(double v) {
    return v == 0.0 ? QDate() : QDate::fromJulianDay(static_cast<qint64>(v) + kDelphiEpochJd);
}
} // namespace register_dictionaries_impl

using namespace register_dictionaries_impl;

// ---------- tax offices ----------

void TDictUrzadySkarbowe::AddExtraFields() {
    AddDerivedField(u"NazwaPelnaZub"_qs, dftUTF8Text, false);
    AddDerivedField(u"fxNazwaPelnaZub"_qs, dftUTF8Text, true);
}

void TDictUrzadySkarbowe::DefineFields() {
    TAdrDictionary::DefineFields();
    for (int i = 0; i < usColCount; ++i)
        FCols[static_cast<size_t>(i)] = Field(QString::fromUtf16(kUSFields[i]));
    if (FCols[usRachViuVin] < 0) FCols[usRachViuVin] = Field(u"RachViuVind_MOSS"_qs);
}

QString TDictUrzadySkarbowe::v(int col) const {
    const QString t = ReadText(FCols[static_cast<size_t>(col)]);
    switch (col) {
    case usNazwaZub:
    case usNazwaPelnaZub:
    case usNazwaMF:
    case usNazwaNaczelnik:
    case usUlica:
    case usMiasto:
    case usBankNazwa:
        return fUpper ? t.toUpper() : t;
    default:
        return t;
    }
}

void TDictUrzadySkarbowe::LoadLines(const QStringList& lines) {
    auto& d = *FData;
    const int fPelna = Field(u"NazwaPelnaZub"_qs), fxPelna = Field(u"fxNazwaPelnaZub"_qs);
    for (int b = 1; b < lines.size(); ++b) {
        const QStringList values = SplitCsvLine(lines[b]);
        auto rec = d.Store.DefaultRecord();
        rec[static_cast<size_t>(d.FIndicador)] = b;
        QString nazwaZub, kodPoczt, miasto, ulica;
        for (int i = 0; i < values.size() && i < static_cast<int>(d.fItems.size()); ++i) {
            const TDictItems& it = d.fItems[static_cast<size_t>(i)];
            if (it.Prop < 0) continue;
            const QString& val = values[i];
            rec[static_cast<size_t>(it.Prop)] = StoreValue(it.DataType, val);
            if (it.DataType == dftUTF8Text && it.fxProp >= 0)
                rec[static_cast<size_t>(it.fxProp)] = val.toLower();
            const QString n = it.Nazwa.toUpper();
            if (n == u"NAZWAZUB")
                nazwaZub = val;
            else if (n == u"KODPOCZT")
                kodPoczt = val;
            else if (n == u"MIASTO")
                miasto = val;
            else if (n == u"ULICA")
                ulica = val;
        }
        const QString pelna = nazwaZub + u' ' + kodPoczt + u' ' + miasto + u' ' + ulica;
        if (fPelna >= 0) rec[static_cast<size_t>(fPelna)] = pelna;
        if (fxPelna >= 0) rec[static_cast<size_t>(fxPelna)] = pelna.toLower();
        d.Store.Add(std::move(rec));
    }
}

int TDictUrzadySkarbowe::FindItems(const QString& aKodUS, const QString& aNazwaUS,
                                   const QString& aNaczelnik) {
    IndiceAtual = 0;
    IDCount = 0;
    if (!aKodUS.isEmpty()) {
        FindKey(u"KodUS"_qs, aKodUS);
    } else if (!aNazwaUS.isEmpty()) {
        if (!FindKey(u"fxNazwaPelnaZub"_qs, aNazwaUS.toLower())) FindKey(u"fxNazwaMF"_qs, aNazwaUS.toLower());
    } else if (!aNaczelnik.isEmpty()) {
        FindKey(u"fxNazwaNaczelnik"_qs, aNaczelnik.toLower());
    } else {
        ClearFilter();
        return Count();
    }
    return IDCount;
}

IDictItemPtr TDictUrzadySkarbowe::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    std::array<QString, usColCount> vals;
    for (int i = 0; i < usColCount; ++i)
        vals[static_cast<size_t>(i)] = v(i);
    return std::make_shared<TUrzadSkarbowy>(fWmMf, std::move(vals), fUpper);
}

// ---------- health-fund branches ----------

void TDictOddzialyNFZ::DefineFields() {
    TAdrDictionary::DefineFields();
    fKod = Field(u"Kod"_qs);
    fNazwa = Field(u"Nazwa"_qs);
    ffxNazwa = Field(u"fxNazwa"_qs);
    fOpis = Field(u"Opis"_qs);
}

QString TDictOddzialyNFZ::Opis() {
    if (!CurrentRecord()) return {};
    return up(ReadText(fNazwa) + u" - "_qs + ReadText(fKod));
}

int TDictOddzialyNFZ::FindItems(const QString& aKod, const QString& aNazwa) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (!aKod.isEmpty())
        FindKey(u"Kod"_qs, aKod.trimmed().toUpper());
    else if (!aNazwa.isEmpty())
        FindKey(u"fxNazwa"_qs, NormalizeName(aNazwa));
    else
        ClearFilter();
    return Count();
}

IDictItemPtr TDictOddzialyNFZ::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TOddzialNFZ>(Kod(), Nazwa(), Opis(), fUpper);
}

// ---------- social-insurance code lists ----------

void TDictKodyZUS::DefineFields() {
    TAdrDictionary::DefineFields();
    fKod = Field(u"Kod"_qs);
    fOpis = Field(u"Opis"_qs);
    fDataOD = Field(u"Data_OD"_qs);
    fDataDO = Field(u"DATA_DO"_qs);
}

QDate TDictKodyZUS::Data_OD() {
    return fromDelphi(ReadDouble(fDataOD));
}
QDate TDictKodyZUS::Data_DO() {
    return fromDelphi(ReadDouble(fDataDO));
}

int TDictKodyZUS::FindItems(const QString& aKod) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (aKod.isEmpty()) {
        ClearFilter();
        return Count();
    }
    FindKey(u"Kod"_qs, aKod.trimmed().toUpper());
    if (treeList()) FFindResultIsTree = IDCount > 1;
    return IDCount;
}

IDictItemPtr TDictKodyZUS::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TKodZUS>(Kod(), Data_OD(), Data_DO(), Opis(), fUpper);
}

// ---------- PKD 2007 ----------

void TDictKodyPKD2007::DefineFields() {
    TAdrDictionary::DefineFields();
    fSymbol = Field(u"Symbol"_qs);
    fNazwa = Field(u"Nazwa"_qs);
    ffxNazwa = Field(u"fxNazwa"_qs);
    fPoziom = Field(u"Poziom"_qs);
    fOpis = Field(u"Opis"_qs);
}

int TDictKodyPKD2007::FindItems(const QString& aSymbol, const QString& aNazwa) {
    IndiceAtual = 0;
    IDCount = 0;
    if (!aSymbol.isEmpty()) {
        FindKey(u"Symbol"_qs, aSymbol);
    } else if (!aNazwa.isEmpty()) {
        // Stored names are trimmed in their twins, so the search trims too.
        FindKey(u"fxNazwa"_qs, aNazwa.toLower().trimmed());
    } else {
        ClearFilter();
        return Count();
    }
    return IDCount;
}

IDictItemPtr TDictKodyPKD2007::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TKodPKD2007>(Symbol(), Nazwa(), Poziom(), Opis(), fUpper);
}

// ---------- source files ----------

IDictItemPtr TDictSourceParams::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TSourceFileInfo>(fWmMf, SourceOwner(), SourceName(), SourceDate(), SourceSize(),
                                             fUpper);
}
