#pragma once
// Screen-rule classes of the tax year 2022: one class per form kind, on the year-independent classes of
// the settlement. They keep no state: every answer is read from the instance's data-transfer form when
// asked. Lists of boxes are built once per class and only read afterwards (safe on worker threads).

#include "settlement/formul.h"

#include "base/format_settings.h"

#include <QHash>
#include <QSet>

// Registers every rule class of the year by name in the settlement's rule-class registry.
void RejestrujKlasyRozliczenia2022();

// An amount with two decimals and the thousands separator of the given format (used by imports).
QString CurrencyToText2022(Currency Value, const TFormatSettings& Settings);

// Identifier of a field-order block that has no published GUID: the name-based UUID (version 5) of the
// project's namespace and "<form symbol>/<block name>", upper case, without braces.
QString FieldOrderBlockID(const QString& FormSymbol, const QString& BlockName);
// The resource name of a block identifier: "FO" + identifier without dashes, upper case.
QString FieldOrderResourceName(const QString& BlockID);

namespace rules_2022 {

using TBoxSet = QSet<QString>;
// Upper-cased set of the given paths; Rows expands "%1" for n = From..To.
TBoxSet Boxes(std::initializer_list<const char*> Paths, const QString& Root = QString());
TBoxSet Rows(const QString& Pattern, int From, int To);
bool In(const TBoxSet& Set, const QString& Analytic);
// A box of the one person an annex is of (its number, names, birth date): the person's record gives it.
bool PersonIdentityBox(const QString& Analytic);
inline bool Same(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A Boolean box of the form that is ticked; a missing box is not.
bool Ticked(IDataTransferForm* Form, const QString& Analytic);
QString FieldText(IDataTransferForm* Form, const QString& Analytic);
// Not empty; the amount of a currency box, else 0.
TCurrencyRecord FieldCurrency(IDataTransferForm* Form, const QString& Analytic);
// The remembered-value filter of identifier boxes: false for a valid PESEL once "-" and " " are gone.
bool NotPESEL(const QString& Value);
bool NotNIP(const QString& Value);
int Rodzaj(const TPITFormul* Formul);
// Caption rules A, B and C of the year.
QString CaptionA(const TPITFormul* Formul);
QString CaptionB(const TPITFormul* Formul);
QString CaptionC(const TPITFormul* Formul);
// The e-filing definition of a form's kind: "<e-filing symbol>.digx" (the kind's e-filing name).
QString EFilingDIGXName(const TPITFormul* Formul);
// The standard send-name record: the kind's e-filing symbol, its alias, the caption.
// AliasOfSymbol: the alias is made of the standard symbol instead of the family (the returns).
void StandardSendName(TPITFormul* Formul, TFormulSendNameRecord& Record,
                      const QString& ParentSymbol = QString(), bool ZExists = false,
                      bool AliasOfSymbol = false);
// "Wnioskowana kwota to: ..." message of the returns.
QString OPPMessageText(TPITFormul* Formul, const QString& KRSAnalytic, const QString& AmountAnalytic);
// The value dictionary of a box by its element's name (the part before the type suffix): "Nazwiska" for
// a surname; empty for elements without one.
QString ElementSlownik(const QString& Analytic);

// The literal answers of one form kind; every set holds upper-cased whole paths.
struct TFormRules {
    TBoxSet Filter;
    bool PESELFilter = false; // remembered values of filtered boxes: valid PESEL numbers are not offered
    QHash<QString, TListType> Lists;
    std::vector<QStringList> Groups; // address groups, tried in order
    QHash<QString, TFormulTextAlign> Align;
    TBoxSet Disabled, UpperOverride, IgnoreUpper, NotMovable, NotSaved;
    bool AllIgnoreUpper = false;
    QHash<QString, QString> CustomSlownik, Slownik;
    QString Imie, Nazwisko, ImieM, NazwiskoM, Zlozenie, Korekta, Urzad, PodatnikBezMalzonka, TreeDescription;
    QString DoZaplaty, Nadplata, Roznica;
    QString KRS, KwotaOPP; // OPP message boxes, empty: no message
    QStringList Blocks;    // fixed field order
    bool StandardSendName = false;
    bool SendAliasOfSymbol = false;
    char Caption = 'A'; // caption rule A, B, C, or 0 for the record's caption

    TFormRules& Lst(std::initializer_list<const char*> Paths, TListType Type,
                    const QString& Root = QString());
    TFormRules& LstRows(const QString& Pattern, int From, int To, TListType Type);
    TFormRules& Group(std::initializer_list<const char*> Paths, const QString& Root = QString());
    // The four address boxes (Kraj, Wojewodztwo, Powiat, Gmina) under Node: their lists and their group.
    TFormRules& Address(const QString& Node, bool WithGroup = true);
};

} // namespace rules_2022

// Answers of a rule class read from its literal table; classes override what depends on the data.
template <class Base> class TRuled_2022 : public Base {
public:
    using Base::Base;
    QString GetCaption() const override {
        switch (Rules().Caption) {
        case 'A':
            return rules_2022::CaptionA(this);
        case 'B':
            return rules_2022::CaptionB(this);
        case 'C':
            return rules_2022::CaptionC(this);
        default:
            return Base::GetCaption();
        }
    }
    void GetFieldsOrderList(QStringList& List) override { List << Rules().Blocks; }
    QString GetDIGXName() const override { return rules_2022::EFilingDIGXName(this); }
    TCurrencyRecord GetKwotaDoZaplaty() override { return Amount(Rules().DoZaplaty); }
    TCurrencyRecord GetKwotaNadplaty() override { return Amount(Rules().Nadplata); }
    TCurrencyRecord GetKwotaRoznicy() override { return Amount(Rules().Roznica); }
    QString GetImiePodatnika() override { return Text(Rules().Imie); }
    QString GetNazwiskoPodatnika() override { return Text(Rules().Nazwisko); }
    QString GetImieMalzonka() override { return Text(Rules().ImieM); }
    QString GetNazwiskoMalzonka() override { return Text(Rules().NazwiskoM); }
    QString GetUrzadAdresowaniaZeznania() override { return Text(Rules().Urzad); }
    QString GetCelZlozeniaZlozenieAnalytic() override { return Rules().Zlozenie; }
    QString GetCelZlozeniaKorektaAnalytic() override { return Rules().Korekta; }
    QString GetPodatnikBezMalzonkaAnalytic() override { return Rules().PodatnikBezMalzonka; }
    QString GetAdditionalTreeViewItemDescriptionAnalytic() override { return Rules().TreeDescription; }
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override {
        if (Rules().StandardSendName)
            rules_2022::StandardSendName(this, Record, QString(), false, Rules().SendAliasOfSymbol);
        else
            Base::DoGetFormulSendNameRecord(Record);
    }
    bool FilterChar(const QString& Analytic) override {
        return rules_2022::In(Rules().Filter, Analytic) || Base::FilterChar(Analytic);
    }
    bool GetFilterSlownikValue(const QString& Analytic, const QString& Value) override {
        if (Rules().PESELFilter && rules_2022::In(Rules().Filter, Analytic))
            return rules_2022::NotPESEL(Value);
        return Base::GetFilterSlownikValue(Analytic, Value);
    }
    TListType GetListType(const QString& Analytic) override {
        const auto it = Rules().Lists.constFind(Analytic.toUpper());
        return it != Rules().Lists.cend() ? *it : Base::GetListType(Analytic);
    }
    void GetAdresRefFields(const QString& Analytic, QStringList& Fields) override {
        for (const QStringList& g : Rules().Groups)
            for (const QString& a : g)
                if (rules_2022::Same(a, Analytic)) {
                    Fields << g;
                    return;
                }
        Base::GetAdresRefFields(Analytic, Fields);
    }
    TFormulTextAlign TextAlign(const QString& Analytic, bool SubField) override {
        const auto it = Rules().Align.constFind(Analytic.toUpper());
        return it != Rules().Align.cend() ? *it : Base::TextAlign(Analytic, SubField);
    }
    bool GetIsFieldEnabled(const QString& Analytic) override {
        return !rules_2022::In(Rules().Disabled, Analytic) && Base::GetIsFieldEnabled(Analytic);
    }
    bool GetOverrideUpperCaseTexts(const QString& Analytic) override {
        return rules_2022::In(Rules().UpperOverride, Analytic) || Base::GetOverrideUpperCaseTexts(Analytic);
    }
    bool GetIgnoreUpperCase(const QString& Analytic) override {
        return Rules().AllIgnoreUpper || rules_2022::In(Rules().IgnoreUpper, Analytic) ||
               Base::GetIgnoreUpperCase(Analytic);
    }
    bool FieldIsMovable(const QString& Analytic) override {
        // An annex moved to another return takes that return's person: the person it left stays behind.
        return !rules_2022::In(Rules().NotMovable, Analytic) && !rules_2022::PersonIdentityBox(Analytic) &&
               Base::FieldIsMovable(Analytic);
    }
    bool FieldIsSaved(const QString& Analytic) override {
        return !rules_2022::In(Rules().NotSaved, Analytic) && Base::FieldIsSaved(Analytic);
    }
    QString GetCustomSlownik(const QString& Analytic) override {
        const auto it = Rules().CustomSlownik.constFind(Analytic.toUpper());
        return it != Rules().CustomSlownik.cend() ? *it : Base::GetCustomSlownik(Analytic);
    }
    QString GetSlownik(const QString& Analytic) override {
        const auto it = Rules().Slownik.constFind(Analytic.toUpper());
        if (it != Rules().Slownik.cend()) return *it;
        const QString own = Base::GetSlownik(Analytic);
        return own.isEmpty() ? rules_2022::ElementSlownik(Analytic) : own;
    }
    QString OPPMessage() override {
        if (Rules().KRS.isEmpty()) return Base::OPPMessage();
        return rules_2022::OPPMessageText(this, Rules().KRS, Rules().KwotaOPP);
    }

protected:
    virtual const rules_2022::TFormRules& Rules() const = 0;
    QString Text(const QString& Analytic) {
        return Analytic.isEmpty() ? QString() : rules_2022::FieldText(this->DataTransferForm(), Analytic);
    }
    TCurrencyRecord Amount(const QString& Analytic) {
        return Analytic.isEmpty() ? TCurrencyRecord()
                                  : rules_2022::FieldCurrency(this->DataTransferForm(), Analytic);
    }
};

// Returns and other owners that the annex rules test for.
class TPIT36_2022 : public TRuled_2022<uRozliczenie::TPIT36> {
public:
    using TRuled_2022::TRuled_2022;
    ~TPIT36_2022() override;
    void CreateSubFormulCollections() override;
    bool IsExistsPIT36SubFormuls() override;
    void DeletePIT36SubFormuls() override;
    bool GetIsFieldEnabled(const QString& Analytic) override;
    bool SubFieldsIsVisible(const QString& Analytic) override;
    TIMGRecord IMGHelp(const QString& Analytic) override;
};
class TPIT36N_2022 : public TPIT36_2022 {
public:
    using TPIT36_2022::TPIT36_2022;
    void GetFieldsOrderList(QStringList& List) override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT36S_2022 : public TPIT36_2022 {
public:
    using TPIT36_2022::TPIT36_2022;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT37_2022 : public TRuled_2022<uRozliczenie::TPIT37> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
    bool SubFieldsIsVisible(const QString& Analytic) override;
    void GetFieldsOrderList(QStringList& List) override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT28_2022 : public TRuled_2022<uRozliczenie::TPIT28> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
};
class TPIT28N_2022 : public TPIT28_2022 {
public:
    using TPIT28_2022::TPIT28_2022;
    void CreateSubFormulCollections() override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT28S_2022 : public TPIT28_2022 {
public:
    using TPIT28_2022::TPIT28_2022;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT36L_2022 : public TRuled_2022<uRozliczenie::TPIT36L> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
    bool GetIsFieldEnabled(const QString& Analytic) override;
};
class TPIT36LN_2022 : public TPIT36L_2022 {
public:
    using TPIT36L_2022::TPIT36L_2022;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT36LS_2022 : public TPIT36L_2022 {
public:
    using TPIT36L_2022::TPIT36L_2022;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT38_2022 : public TRuled_2022<uRozliczenie::TPIT38> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT39_2022 : public TRuled_2022<uRozliczenie::TPIT39> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPITCFC_2022 : public TRuled_2022<uRozliczenie::TPITCFC> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPITDZ_2022 : public TRuled_2022<uRozliczenie::TPITDZ> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPITCSR_2022 : public TRuled_2022<uRozliczenie::TPITCSR> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
    void GetFieldsOrderList(QStringList& List) override;
    QString GetDIGXName() const override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPITRB_2022 : public TRuled_2022<uRozliczenie::TPITRB> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;
    void GetFieldsOrderList(QStringList& List) override;
    QString GetDIGXName() const override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};
class TPIT16A_2022 : public TRuled_2022<uRozliczenie::TPIT16A> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override;

protected:
    const rules_2022::TFormRules& Rules() const override;
};

namespace rules_2022 {

void RegisterAnnexClasses();
void RegisterReturnClasses();

bool OwnerSupports(IDataTransferForm* Form, const QUuid& IID);
// Whether the instance is the first or the last of its person in its collection.
bool FirstOfPerson(const TPITFormul* Formul);
bool LastOfPerson(const TPITFormul* Formul);
// The instance's S-variant flag, and the owner's.
bool OwnerIsS(const TPITFormul* Formul);
// Ticked box of the owner's form.
bool OwnerTicked(const TPITFormul* Formul, const QString& Analytic);
// The instance's annex collection of a kind (nullptr when it has none).
TFormulCollection* CollectionOfKind(TPITFormul* Formul, TRyco_2022 Kind);
// Adds the annex collection of a kind, its instances of class "T<kind name>_2022".
template <class TCollection = TFormulCollection> void AddCollection(TPITFormul* Owner, TRyco_2022 Kind) {
    const QString name = QStringLiteral("T") + Ryco2022Name(Kind) + QStringLiteral("_2022");
    Owner->FormulCollections().Add(
        std::make_unique<TCollection>(Owner->Rozliczenie(), Owner, name, &FormulNameRecord(Kind)));
}

// Who the new annex is for when the owner offers IDataTransferPITSkala.
enum TPersonRule {
    prK,        // the asked person in a joint settlement, else the owner's
    prAsked,    // the asked person in every settlement
    prSameOnly, // only when the asked person is the owner's
};
// Creation of an annex on the first owner interface supported (step by step as the year's pattern says).
IDataTransferForm* FindAnnexForm(TFormulCollection* Collection, TKogoDanePIT Asked,
                                 std::initializer_list<QUuid> Owners, TPersonRule Rule, TKogoDanePIT& Kogo,
                                 int Slip = 0);
template <class T>
std::unique_ptr<TPITFormul> MakeAnnex(TFormulCollection* Collection, TKogoDanePIT Asked,
                                      std::initializer_list<QUuid> Owners, TPersonRule Rule = prK,
                                      int Slip = 0) {
    TKogoDanePIT kogo = Asked;
    IDataTransferForm* form = FindAnnexForm(Collection, Asked, Owners, Rule, kogo, Slip);
    return form ? std::make_unique<T>(Collection, kogo, form) : nullptr;
}
// The person's form of a top-level kind from the settlement's set (the next one of the kinds a person
// may hold several of); nullptr when there is none or the collection holds it already.
IDataTransferForm* FindTopForm(TFormulCollection* Collection, TKogoDanePIT Kogo);
// Creation of a top-level form from the settlement's set (nothing under an owner form).
template <class T> std::unique_ptr<TPITFormul> MakeTop(TFormulCollection* Collection, TKogoDanePIT Asked) {
    if (Collection->OwnerFormul()) return nullptr;
    IDataTransferForm* form = FindTopForm(Collection, Asked);
    return form ? std::make_unique<T>(Collection, Asked, form) : nullptr;
}

} // namespace rules_2022
