#pragma once
// Register dictionaries: tax offices, health-fund branches, social-insurance code lists,
// PKD 2007 and the list of source files.

#include "import/address_dictionaries.h"

#include <array>

// Column order of the tax-office reads.
enum TUSCol {
    usKodUS,
    usNazwaZub,
    usNazwaPelnaZub,
    usNazwaMF,
    usNazwaNaczelnik,
    usUlica,
    usKodPoczt,
    usMiasto,
    usBankNazwa,
    usRachDoch,
    usRachFinJb,
    usRachPit,
    usRachPitStd,
    usRachCit,
    usRachVat,
    usRachVatUe,
    usRachViuVin,
    usRachDoch1,
    usRachInD,
    usRachKPPCCSDBankNazwa,
    usRachKPPCCSD,
    usRachMandaty,
    usRachManJng,
    usRach_PCC,
    usRach_PCCBankNazwa,
    usRach_DA,
    usRach_DABankNazwa,
    usRach_C,
    usRach_CBankNazwa,
    usRach_O,
    usRach_OBankNazwa,
    usRACH_VAT_MOSS,
    usColCount
};

class TUrzadSkarbowyReads : public virtual IUrzadSkarbowyReads {
public:
    QString KodUS() const override { return v(usKodUS); }
    QString NazwaZub() const override { return v(usNazwaZub); }
    QString NazwaPelnaZub() const override { return v(usNazwaPelnaZub); }
    QString NazwaMF() const override { return v(usNazwaMF); }
    QString NazwaNaczelnik() const override { return v(usNazwaNaczelnik); }
    QString Ulica() const override { return v(usUlica); }
    QString KodPoczt() const override { return v(usKodPoczt); }
    QString Miasto() const override { return v(usMiasto); }
    QString BankNazwa() const override { return v(usBankNazwa); }
    QString RachDoch() const override { return v(usRachDoch); }
    QString RachFinJb() const override { return v(usRachFinJb); }
    QString RachPit() const override { return v(usRachPit); }
    QString RachPitStd() const override { return v(usRachPitStd); }
    QString RachCit() const override { return v(usRachCit); }
    QString RachVat() const override { return v(usRachVat); }
    QString RachVatUe() const override { return v(usRachVatUe); }
    QString RachViuVin() const override { return v(usRachViuVin); }
    QString RachDoch1() const override { return v(usRachDoch1); }
    QString RachInD() const override { return v(usRachInD); }
    QString RachVOES() const override { return v(usRachVatUe); }
    QString RachKPPCCSDBankNazwa() const override { return v(usRachKPPCCSDBankNazwa); }
    QString RachKPPCCSD() const override { return v(usRachKPPCCSD); }
    QString RachMandaty() const override { return v(usRachMandaty); }
    QString RachManJng() const override { return v(usRachManJng); }
    QString Rach_PCC() const override { return v(usRach_PCC); }
    QString Rach_PCCBankNazwa() const override { return v(usRach_PCCBankNazwa); }
    QString Rach_DA() const override { return v(usRach_DA); }
    QString Rach_DABankNazwa() const override { return v(usRach_DABankNazwa); }
    QString Rach_C() const override { return v(usRach_C); }
    QString Rach_CBankNazwa() const override { return v(usRach_CBankNazwa); }
    QString Rach_O() const override { return v(usRach_O); }
    QString Rach_OBankNazwa() const override { return v(usRach_OBankNazwa); }
    QString Rach_VAT_MOSS() const override { return v(usRACH_VAT_MOSS); }
    QString RachViuVind_MOSS() const override { return v(usRachViuVin); }

protected:
    virtual QString v(int col) const = 0;
};

class TUrzadSkarbowy : public TDictItem, public TUrzadSkarbowyReads, public virtual IUrzadSkarbowy {
public:
    TUrzadSkarbowy(bool aWmMf, std::array<QString, usColCount> values, bool aUpper)
        : TDictItem(aWmMf, values[usKodUS] + u" - "_qs + values[usNazwaMF], aUpper),
          FValues(std::move(values)) {}

protected:
    QString v(int col) const override { return FValues[static_cast<size_t>(col)]; }
    std::array<QString, usColCount> FValues;
};

class TDictUrzadySkarbowe : public TAdrDictionary,
                            public TUrzadSkarbowyReads,
                            public virtual IDictUrzadySkarbowe {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aKodUS, const QString& aNazwaUS, const QString& aNaczelnik) override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void AddExtraFields() override;
    void DefineFields() override;
    void LoadLines(const QStringList& lines) override;
    QString v(int col) const override;
    std::array<int, usColCount> FCols{};
};

class TOddzialNFZ : public TDictItem, public virtual IOddzialNFZ {
public:
    TOddzialNFZ(QString aKod, QString aNazwa, const QString& aOpis, bool aUpper)
        : TDictItem(true, aKod + u" - "_qs + aNazwa, aUpper), fKod(std::move(aKod)),
          fNazwa(std::move(aNazwa)) {
        Q_UNUSED(aOpis);
    }
    QString Kod() const override { return fKod; }
    QString Nazwa() const override { return fNazwa; }
    QString fKod, fNazwa;
};

class TDictOddzialyNFZ : public TAdrDictionary, public virtual IDictOddzialyNFZ {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aKod, const QString& aNazwa) override;
    QString Kod() override { return ReadText(fKod); }
    QString Nazwa() override { return up(ReadText(fNazwa)); }
    QString Opis() override;
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    QString up(const QString& s) const { return fUpper ? s.toUpper() : s; }
    int fKod = -1, fNazwa = -1, ffxNazwa = -1, fOpis = -1;
};

class TKodZUS : public TDictItem,
                public virtual IKodTytUbezp,
                public virtual IKodEmRent,
                public virtual IKodStNiep {
public:
    TKodZUS(QString aKod, QDate aDataOd, QDate aDataDo, QString aOpis, bool aUpper)
        : TDictItem(true, std::move(aOpis), aUpper), fKod(std::move(aKod)), fDataOD(aDataOd),
          fDataDO(aDataDo) {}
    QString Kod() const override { return fKod; }
    QDate Data_OD() const override { return fDataOD; }
    QDate Data_DO() const override { return fDataDO; }
    QString fKod;
    QDate fDataOD, fDataDO;
};

class TDictKodyZUS : public TAdrDictionary,
                     public virtual IDictKodyTytUbezp,
                     public virtual IDictKodyEmRent,
                     public virtual IDictKodyStNiep {
public:
    TDictKodyZUS(bool aWmMf, const QString& aTableName, const QString& aFileName, bool aUpper)
        : TAdrDictionary(aWmMf, aTableName, aFileName, aUpper) {}
    // The insurance-title list answers a search as a tree when it selects more than one code.
    void AfterCreate() { FFindResultIsTree = treeList(); }
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aKod) override;
    QString Kod() override { return ReadText(fKod); }
    QDate Data_OD() override;
    QDate Data_DO() override;
    QString Opis() override { return ReadText(fOpis); }
    IDictItemPtr Get_Item(int index) override;

protected:
    bool treeList() const { return TableName().compare(u"KodyTytUbezp"_qs, Qt::CaseInsensitive) == 0; }
    void DefineFields() override;
    int fKod = -1, fOpis = -1, fDataOD = -1, fDataDO = -1;
};
using TDictKodyTytUbezp = TDictKodyZUS;
using TDictKodyEmRent = TDictKodyZUS;
using TDictKodyStNiep = TDictKodyZUS;

class TKodPKD2007 : public TDictItem, public virtual IKodPKD2007 {
public:
    TKodPKD2007(QString aSymbol, QString aNazwa, int aPoziom, QString aOpis, bool aUpper)
        : TDictItem(true, std::move(aOpis), aUpper), fSymbol(std::move(aSymbol)), fNazwa(std::move(aNazwa)),
          fPoziom(aPoziom) {}
    QString Symbol() const override { return fSymbol; }
    QString Nazwa() const override { return fNazwa; }
    int Poziom() const override { return fPoziom; }
    QString fSymbol, fNazwa;
    int fPoziom;
};

class TDictKodyPKD2007 : public TAdrDictionary, public virtual IDictKodyPKD2007 {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() { FFindResultIsTree = true; }
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    int FindItems(const QString& aSymbol, const QString& aNazwa) override;
    QString Symbol() override { return ReadText(fSymbol); }
    QString Nazwa() override { return ReadText(fNazwa); }
    int Poziom() override { return static_cast<int>(ReadInt(fPoziom)); }
    QString Opis() override { return ReadText(fOpis).replace(QChar(0x00A0), u'\n'); }
    IDictItemPtr Get_Item(int index) override;

protected:
    void DefineFields() override;
    int fSymbol = -1, fNazwa = -1, ffxNazwa = -1, fPoziom = -1, fOpis = -1;
};

class TSourceFileInfo : public TDictItem, public virtual ISourceFileInfo {
public:
    TSourceFileInfo(bool aWmMf, QString o, QString n, QString d, QString s, bool aUpper)
        : TDictItem(aWmMf, o + u" - "_qs + n, aUpper), fSourceOwner(std::move(o)), fSourceName(std::move(n)),
          fSourceDate(std::move(d)), fSourceSize(std::move(s)) {}
    QString SourceOwner() const override { return fSourceOwner; }
    QString SourceName() const override { return fSourceName; }
    QString SourceDate() const override { return fSourceDate; }
    QString SourceSize() const override { return fSourceSize; }
    QString fSourceOwner, fSourceName, fSourceDate, fSourceSize;
};

class TDictSourceParams : public TAdrDictionary, public virtual ISourceParams {
public:
    using TAdrDictionary::TAdrDictionary;
    void AfterCreate() {}
    std::shared_ptr<TCustomSynDictionary> CloneView() const override { return MakeView(*this); }
    QString SourceOwner() override { return ReadText(Field(u"SourceOwner"_qs)); }
    QString SourceName() override { return ReadText(Field(u"SourceName"_qs)); }
    QString SourceDate() override { return ReadText(Field(u"SourceDate"_qs)); }
    QString SourceSize() override { return ReadText(Field(u"SourceSize"_qs)); }
    IDictItemPtr Get_Item(int index) override;
};
