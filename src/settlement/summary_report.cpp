/*
 * Builds the XML report that sums up a tax settlement: one FORMUL section per form with its
 * amounts and messages, plus one total. GeneratePodsumowanieRaport makes a TPodsumowanieRaport,
 * whose GenerateXML asks the data transfer set for the forms of the taxpayer and the spouse, wraps
 * what it gets in TFormularz subclasses and then lets each write its section. The wrappers read
 * boxes by analytic path and skip missing ones. They share the report's XML tree, running sum and
 * form list, so the total is written after the last section. The base WriteFormul must run before
 * a subclass adds records.
 */
#include "settlement/summary_report.h"

#include "transfer/data_transfer_intf.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include "base/currency.h"
#include "base/intf_ptr.h"
#include "base/xml_attr.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <vector>

namespace uPodsumowanieRaport2022 {

// Declared ahead because the report keeps pointers to its forms while the forms call back into the
// report.
class TFormularz;

// The value read from one box.
struct TCurrencyRecord {
    // Stays zero for a text box, so tests on the amount alone treat text as nothing to pay or get
    // back.
    Currency Value;
    // Filled by TFormularz::GetValue only when the item's type is dtt_Text; annex reads leave it
    // blank.
    QString Text;
    // True when the box is missing, when it is blank or when there is no form to read. It tells a
    // box filled in with 0 (Empty false, Value 0) from one with no entry.
    bool Empty = true;
};

// Decides what AddRecord does with a filled box holding 0 or less: NonEmpty writes it,
// GreaterThanZero drops it. Boxes with no entry are dropped in both modes, and non-blank text is
// written in both.
enum class TAddRecordMode { NonEmpty, GreaterThanZero };

// Owns the XML document, the form wrappers and the running sum. An object serves one GenerateXML
// call: a second one would load forms again, append further sections to the same tree and add
// their amounts to the same sum.
class TPodsumowanieRaport {
public:
    TPodsumowanieRaport(IDataTransferSet* DataTransferSet, const TFormatSettings& Format);
    ~TPodsumowanieRaport();
    // Copying is barred because the list holds owning raw pointers and each form points back to
    // its report; a copy would delete the same forms twice.
    TPodsumowanieRaport(const TPodsumowanieRaport&) = delete;
    TPodsumowanieRaport& operator=(const TPodsumowanieRaport&) = delete;

    QString GenerateXML();

    // Null when the report was made without a set; GenerateXML then loads no forms.
    IDataTransferSet* DataTransferSet() const { return FDataTransferSet.Get(); }
    pugi::xml_node RaportNode() const { return FXMLRaportNode; }
    // Handed out by reference because the forms' constructor and destructor add and remove
    // themselves here.
    std::vector<TFormularz*>& FormularzList() { return FFormularzList; }
    int RodzajRozliczenia() const { return FRodzaj; }
    // A writable reference: the base WriteFormul and AddAnnexRecord change the total directly.
    // Amounts due back are added and amounts to pay are subtracted, so a negative total means more
    // to pay than to receive.
    Currency& Suma() { return FSuma; }
    // Amounts as the report writes them: the program's decimal separator, no grouping, no trailing zeros.
    QString CurrencyText(Currency Value) const;
    // The full settings, used for the amount inside the OPP message; CurrencyText takes only the
    // decimal separator from them.
    const TFormatSettings& Format() const { return FFormat; }

private:
    TIntfPtr<IDataTransferSet> FDataTransferSet;
    // Owning pointers in loading order, which is also the order of the sections in the report.
    std::vector<TFormularz*> FFormularzList;
    // Must outlive the node handles kept here and in the forms, as pugixml nodes only point into
    // their document.
    pugi::xml_document FXMLDocument;
    pugi::xml_node FXMLRaportNode;
    Currency FSuma;
    // Kind of settlement, 1 to 4 as named in the constructor, or 0 without a set. Kind 3 changes
    // the section titles of the PIT-36 and PIT-37 family, and kind 4 shortens the amount
    // descriptions.
    int FRodzaj = 0;
    TFormatSettings FFormat;
};

// Base of the form wrappers. A subclass supplies the form's name and the paths of its result
// amounts, and adds its own records in WriteFormul. Returning an empty path means the form has no
// such amount, and the sum and the closing notice then pass over it.
class TFormularz {
public:
    TFormularz(TPodsumowanieRaport* PodsumowanieRaport, IDataTransferForm* DataTransferForm,
               TKogoDanePIT Kogo);
    // Virtual because the report deletes the forms through base pointers.
    virtual ~TFormularz();
    // A copy would not be in the report's list, so the report would neither write nor delete it.
    TFormularz(const TFormularz&) = delete;
    TFormularz& operator=(const TFormularz&) = delete;

    TKogoDanePIT Kogo() const { return FKogo; }
    QString FormulName() { return GetFormulName(); }
    // For a form without such a path GetValue yields an empty record, so the answer is false. A
    // negative amount counts as existing, since only zero is ruled out.
    bool IsDoZaplatyExists() { return NonZero(GetValue(GetKwotaDoZaplatyAnalytic())); }
    bool IsNadplataExists() { return NonZero(GetValue(GetNadplataAnalytic())); }

    // Null stands for "no such annex"; AnnexValue turns it into an empty record, so PIT/BR records
    // disappear without a check by the caller. Subclasses with annexes override this and GetPITIP.
    virtual TIntfPtr<IDataTransferForm> GetPITBR(TKogoDanePIT) { return nullptr; }
    virtual TIntfPtr<IDataTransferForm> GetPITIP(TKogoDanePIT) { return nullptr; }
    virtual QString GetFormulName() = 0;
    // This path, the overpayment and the difference feed the total in the base WriteFormul. The
    // first two also decide whether the report carries the notice about paying and getting back at
    // once.
    virtual QString GetKwotaDoZaplatyAnalytic() { return {}; }
    virtual QString GetNadplataAnalytic() { return {}; }
    virtual QString GetKwotaRoznicyAnalytic() { return {}; }
    // Whatever is not kogo_malzonka is worded as the taxpayer. The text ends the section's title,
    // as in "PIT-38 małżonka".
    virtual QString GetKogoText() {
        return FKogo == kogo_malzonka ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    }
    // Overrides call this first: it creates the FORMUL and RECORDS nodes that the record helpers
    // append to, and resets the record mode.
    virtual void WriteFormul();

protected:
    static bool NonZero(const TCurrencyRecord& r) { return !r.Empty && r.Value != Currency(); }
    // Template holds a description and one box path in braces, for example "Nadpłata:
    // {PIT38.PIT38_Nadplata.Kwota}".
    void AddRecord(const QString& Template, bool Important);
    pugi::xml_node AddRecordText(const QString& Text, bool Bold, bool Italic);
    void AddCurrencyRecord(const QString& Description, bool Important, Currency Value);
    // Description is taken by value because colour tags and person words are cut out of it before
    // it is written.
    void AddRecordCurrency(QString Description, const QString& CurrencyText, bool Important);
    // Effect tells what a written amount does to the report's total: 1 adds it, 2 subtracts it,
    // and 0 leaves the total alone.
    void AddPITBRRecord(const QString& Description, const QString& Path, int Effect, TKogoDanePIT Kogo);
    void AddPITIPRecord(const QString& Description, const QString& Path, int Effect, TKogoDanePIT Kogo);
    // The taxpayer's PIT/BR costs left for later years: the text (with the link for "%1") and two records.
    void AddPITBRCosts(const QString& Template);
    TCurrencyRecord GetValue(const QString& Path);
    // The annex is asked for anew on each call, so callers may test a value first and write it
    // later without keeping the annex.
    TCurrencyRecord GetPITBRValue(const QString& Path, TKogoDanePIT Kogo) {
        return AnnexValue(GetPITBR(Kogo), Path);
    }
    TCurrencyRecord GetPITIPValue(const QString& Path, TKogoDanePIT Kogo) {
        return AnnexValue(GetPITIP(Kogo), Path);
    }
    bool IsGreaterThanZero(const QString& Path);
    // KRSPath is searched first; AmountPath is used only when no fitting message was found there.
    void AddOPPMessage(const QString& KRSPath, const QString& AmountPath);
    // The reminder header ("Pamiętaj o odliczeniu ...").
    pugi::xml_node AddHeader();
    // Removes the header when no record followed it.
    void DropHeaderWithoutRecords(pugi::xml_node Header, size_t CountAfterHeader);
    size_t RecordCount() const;
    // Path must come without braces here; unlike GetValue, this does not strip them.
    static TCurrencyRecord AnnexValue(const TIntfPtr<IDataTransferForm>& Annex, const QString& Path);
    // Strictly above zero, the same limit AddAnnexRecord applies, so a test made with this
    // foretells whether an annex record will be written.
    static bool Positive(const TCurrencyRecord& r) { return !r.Empty && r.Value > Currency(); }
    void AddAnnexRecord(const TCurrencyRecord& v, const QString& Description, int Effect, bool Important);

    // Back pointer, not owned: the report deletes its forms and therefore outlives them.
    TPodsumowanieRaport* FPodsumowanieRaport;
    TIntfPtr<IDataTransferForm> FDataTransferForm;
    TKogoDanePIT FKogo;
    // Empty handles until WriteFormul runs. The messages node stays empty until the first message,
    // so a section without messages has no MESSAGES element.
    pugi::xml_node FFormulXMLNode, FRecordsXMLNode, FMessagesXMLNode;
    QRegularExpression FRegEx_GetAnalytic;
    // Subclasses switch this to GreaterThanZero for the part about later years; the base
    // WriteFormul puts it back to NonEmpty.
    TAddRecordMode FAddRecordMode = TAddRecordMode::NonEmpty;
};

// Prepares the tree that the forms will hang their sections on: the XML declaration, then the
// RAPORT root with the kind of settlement in NAME.
TPodsumowanieRaport::TPodsumowanieRaport(IDataTransferSet* DataTransferSet, const TFormatSettings& Format)
    : FDataTransferSet(DataTransferSet), FFormat(Format) {
    // Appended before the root because an XML declaration has to open the document.
    auto decl = FXMLDocument.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    FXMLRaportNode = FXMLDocument.append_child("RAPORT");
    // Without a set the kind becomes 0, which matches no case below and leaves the name blank.
    FRodzaj = FDataTransferSet ? int(FDataTransferSet->GetRodzajRozliczenia()) : 0;
    QString name;
    switch (FRodzaj) {
    case 1:
        name = QStringLiteral("Rozliczenie indywidualne");
        break;
    case 2:
        name = QStringLiteral("Rozliczenie osoby samotnie wychowującej dziecko");
        break;
    case 3:
        name = QStringLiteral("Rozliczenie małżonków razem");
        break;
    case 4:
        name = QStringLiteral("Rozliczenie małżonków osobno");
        break;
    default:
        break;
    }
    XmlSetAttr(FXMLRaportNode, "NAME", name);
}

// Runs before the members are destroyed, so the list and the document still exist while the forms
// go.
TPodsumowanieRaport::~TPodsumowanieRaport() {
    // There is no pop here: each form's destructor takes itself out of the list. Without that the
    // loop would delete the same pointer again and never end.
    while (!FFormularzList.empty())
        delete FFormularzList.back();
}

// Works with fresh settings that carry over only the decimal separator, so currency signs and
// grouping from the user's settings stay out of the attribute values. With a comma as separator,
// 1234.50 becomes "1234,5" and 0 becomes "0".
QString TPodsumowanieRaport::CurrencyText(Currency Value) const {
    TFormatSettings fs;
    fs.DecimalSeparator = FFormat.DecimalSeparator;
    return CurrToStrF(Value, ffGeneral, 4, fs);
}

// The pattern accepts only word characters and dots between braces. That is what keeps link texts
// such as "{A5F038D2-...}" from being taken for a box path: their hyphens break the match.
TFormularz::TFormularz(TPodsumowanieRaport* PodsumowanieRaport, IDataTransferForm* DataTransferForm,
                       TKogoDanePIT Kogo)
    : FPodsumowanieRaport(PodsumowanieRaport), FDataTransferForm(DataTransferForm), FKogo(Kogo),
      FRegEx_GetAnalytic(QStringLiteral("{[\\w\\.]+}"), QRegularExpression::UseUnicodePropertiesOption) {
    // The form hands itself over to the report here, so loaders can call new and drop the result.
    // The subclass part is not yet built at this point, but list scans run after loading starts on
    // a subclass member will already see this entry.
    FPodsumowanieRaport->FormularzList().push_back(this);
}

// Taking itself out of the list is what lets the report's destructor come to an end.
TFormularz::~TFormularz() {
    auto& l = FPodsumowanieRaport->FormularzList();
    std::erase(l, this);
}

// Opens the section and books the form's result. With an overpayment of 300, a difference of 50
// and nothing to pay, the total grows by 350; a form with 120 to pay lowers it by 120.
void TFormularz::WriteFormul() {
    FAddRecordMode = TAddRecordMode::NonEmpty;
    FFormulXMLNode = FPodsumowanieRaport->RaportNode().append_child("FORMUL");
    XmlSetAttr(FFormulXMLNode, "NAME", GetFormulName() + QLatin1Char(' ') + GetKogoText());
    FRecordsXMLNode = FFormulXMLNode.append_child("RECORDS");
    Currency& suma = FPodsumowanieRaport->Suma();
    // Paths a form does not have, and boxes with no entry, yield a zero Value, so these three
    // lines need no checks. Text boxes count as zero too.
    suma += GetValue(GetNadplataAnalytic()).Value;
    suma += GetValue(GetKwotaRoznicyAnalytic()).Value;
    suma -= GetValue(GetKwotaDoZaplatyAnalytic()).Value;
}

// Reads one box of the form itself. A missing form, an empty path, an unknown box and a blank box
// all give the same empty record, so callers need not tell them apart.
TCurrencyRecord TFormularz::GetValue(const QString& Path) {
    TCurrencyRecord r;
    if (Path.isEmpty() || !FDataTransferForm) return r;
    QString p = Path;
    // AddRecord passes the path with its braces as matched in the template, while the result paths
    // come bare; stripping them here serves both.
    p.remove(QLatin1Char('{'));
    p.remove(QLatin1Char('}'));
    auto item = FDataTransferForm->FindItemByAnalytic(p);
    if (!item || item->GetIsEmpty()) return r;
    r.Empty = false;
    // Text is kept apart so that AddRecord can print it as it stands; items of the other types are
    // read as currency.
    if (item->DataType() == dtt_Text)
        r.Text = item->GetAsString();
    else
        r.Value = item->GetAsCurr();
    return r;
}

// The counterpart of GetValue for annexes. It always reads an amount and leaves Text blank, so it
// suits currency boxes only.
TCurrencyRecord TFormularz::AnnexValue(const TIntfPtr<IDataTransferForm>& Annex, const QString& Path) {
    TCurrencyRecord r;
    if (!Annex) return r;
    auto item = Annex->FindItemByAnalytic(Path);
    if (!item || item->GetIsEmpty()) return r;
    r.Empty = false;
    r.Value = item->GetAsCurr();
    return r;
}

// Stricter than GetValue: only items of type dtt_Currency qualify, and Path must have no braces.
// Sections use it to decide whether a header for later years is needed before any record is
// written.
bool TFormularz::IsGreaterThanZero(const QString& Path) {
    if (!FDataTransferForm) return false;
    auto item = FDataTransferForm->FindItemByAnalytic(Path);
    return item && item->DataType() == dtt_Currency && !item->GetIsEmpty() && item->GetAsCurr() > Currency();
}

// Splits the template into path and description and writes the record if the box passes the
// current mode. "Nadpłata: {PIT38.PIT38_Nadplata.Kwota}" gives the description "Nadpłata:" and the
// value of that box.
void TFormularz::AddRecord(const QString& Template, bool Important) {
    // Only the first match counts, so a template can name one box. Without a match the record is
    // dropped in silence, as happens when a path contains a character other than word characters
    // and dots.
    const QRegularExpressionMatch m = FRegEx_GetAnalytic.match(Template);
    if (!m.hasMatch()) return;
    const QString path = m.captured(0);
    QString description = Template;
    description.remove(m.capturedStart(0), m.capturedLength(0));
    // Removes the blank left before the cut-out path, but leading blanks go as well. Indented
    // lines therefore have to use AddCurrencyRecord, as AddPITORecord does.
    description = description.trimmed();
    if (path.isEmpty() || description.isEmpty()) return;
    const TCurrencyRecord v = GetValue(path);
    // Traced for a filled box with 0: in NonEmpty mode the first part is false and the record "0"
    // is written; in GreaterThanZero mode the three parts hold and it is dropped. A blank box is
    // dropped in either mode. A negative amount is written only in NonEmpty mode.
    if ((FAddRecordMode == TAddRecordMode::GreaterThanZero || v.Empty) && !(v.Value > Currency()) &&
        v.Text.isEmpty())
        return;
    AddRecordCurrency(description, v.Text.isEmpty() ? FPodsumowanieRaport->CurrencyText(v.Value) : v.Text,
                      Important);
}

// Appends a line without an amount and returns its node so that a header can be removed later.
// Blank text adds nothing and returns an empty handle, which tests as false.
pugi::xml_node TFormularz::AddRecordText(const QString& Text, bool Bold, bool Italic) {
    if (Text.trimmed().isEmpty()) return {};
    pugi::xml_node n = FRecordsXMLNode.append_child("RECORDTEXT");
    XmlSetAttr(n, "TEXT", Text);
    // The attribute is left out when the style is off; there is no "0" form.
    if (Bold) XmlSetAttr(n, "BOLD", QStringLiteral("1"));
    if (Italic) XmlSetAttr(n, "ITALIC", QStringLiteral("1"));
    return n;
}

// For amounts already read by the caller. It ignores the record mode, and the description is not
// searched for a path, so braces in link texts do no harm.
void TFormularz::AddCurrencyRecord(const QString& Description, bool Important, Currency Value) {
    AddRecordCurrency(Description, FPodsumowanieRaport->CurrencyText(Value), Important);
}

// Turns the markers inside a description into attributes: a colour tag becomes FONTCOLOR and is
// cut from the text. Whether the amount deserves a record has been settled by the caller.
void TFormularz::AddRecordCurrency(QString Description, const QString& CurrencyText, bool Important) {
    pugi::xml_node n = FRecordsXMLNode.append_child("RECORDCURRENCY");
    struct TColour {
        const char* Name;
        quint32 ARGB;
    };
    static const TColour colours[] = {
        {"CZERWONY", 0xFFE74C3C}, {"ZIELONY", 0xFF1A5F2D}, {"NIEBIESKI", 0xFF2980B9}};
    // The first colour of the table whose opening tag occurs wins and ends the loop, so a record
    // has at most one colour and tags of another colour would stay in the text.
    for (const TColour& c : colours) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(c.Name));
        if (!Description.contains(open, Qt::CaseSensitive)) continue;
        Description.remove(open, Qt::CaseInsensitive);
        // The closing tag is optional in the templates; removing one that is not there changes
        // nothing.
        Description.remove(QStringLiteral("</%1>").arg(QLatin1String(c.Name)), Qt::CaseInsensitive);
        // Written as a signed number: 0xFFE74C3C has its top bit set and comes out as -1618884. A
        // reader has to take the value back as 32 bits to get the colour.
        XmlSetAttr(n, "FONTCOLOR", QString::number(qint32(c.ARGB)));
        break;
    }
    // With spouses settled separately the section title already names the person, so the word is
    // cut here. "Odliczone składki na ubezp. społeczne podatnika:" becomes "Odliczone składki na
    // ubezp. społeczne:". The leading blank belongs to the search text so that no double blank
    // remains. Lines added by AddRecordText keep their words.
    if (FPodsumowanieRaport->RodzajRozliczenia() == 4) {
        Description.remove(QStringLiteral(" podatnika"), Qt::CaseInsensitive);
        Description.remove(QStringLiteral(" małżonka"), Qt::CaseInsensitive);
    }
    XmlSetAttr(n, "DESCRIPTION", Description);
    XmlSetAttr(n, "CURRENCY", CurrencyText);
    // Present only for records flagged by the caller, mainly the results to pay or to get back.
    if (Important) XmlSetAttr(n, "IMPORTANT", QStringLiteral("1"));
}

void TFormularz::AddAnnexRecord(const TCurrencyRecord& v, const QString& Description, int Effect,
                                bool Important) {
    // An annex amount of 0 is never written, whatever the mode.
    if (v.Empty || !(v.Value > Currency())) return;
    // The total changes only when a record is written, so an amount from an annex never enters it
    // unseen. With Effect 1, an amount of 200 turns a total of 500 into 700; with Effect 2 it
    // turns it into 300.
    AddCurrencyRecord(Description, Important, v.Value);
    if (Effect == 1) FPodsumowanieRaport->Suma() += v.Value;
    if (Effect == 2) FPodsumowanieRaport->Suma() -= v.Value;
}

// PIT/BR amounts are written as important, PIT/IP amounts are not; otherwise the two helpers work
// alike.
void TFormularz::AddPITBRRecord(const QString& Description, const QString& Path, int Effect,
                                TKogoDanePIT Kogo) {
    AddAnnexRecord(GetPITBRValue(Path, Kogo), Description, Effect, true);
}

void TFormularz::AddPITIPRecord(const QString& Description, const QString& Path, int Effect,
                                TKogoDanePIT Kogo) {
    AddAnnexRecord(GetPITIPValue(Path, Kogo), Description, Effect, false);
}

// Looks for a message the form has already attached to its boxes and copies it into the section.
// Needs FFormulXMLNode, so it can be called only after the base WriteFormul.
void TFormularz::AddOPPMessage(const QString& KRSPath, const QString& AmountPath) {
    if (!FDataTransferForm) return;
    QString result;
    if (auto krs = FDataTransferForm->FindItemByAnalytic(KRSPath)) {
        // Both sides are put in upper case, so letter case does not matter, but the wording does.
        // If the form's message is reworded, this phrase must follow, or the message is no longer
        // found.
        const QString part =
            QStringLiteral("Wykorzystaj prawo do wskazania organizacji pożytku publicznego, której "
                           "Urząd Skarbowy przekaże 1% podatku! Dla OPP możesz przeznaczyć")
                .toUpper();
        for (int i = 0, n = krs->ErrorCount(); i < n; ++i) {
            auto e = krs->GetError(i);
            // The first fitting entry is taken and the rest are ignored, so a section gets at most
            // one such message from a call.
            if (e && e->GetText().toUpper().contains(part)) {
                result = e->GetText();
                break;
            }
        }
    }
    // Second choice: a message on the amount box. Here the requested amount is put in front, since
    // the found text is copied as it is.
    if (result.trimmed().isEmpty()) {
        if (auto amount = FDataTransferForm->FindItemByAnalytic(AmountPath)) {
            const QString part =
                QStringLiteral("Możesz przekazać dla organizacji pożytku publicznego kwotę ").toUpper();
            for (int i = 0, n = amount->ErrorCount(); i < n; ++i) {
                auto e = amount->GetError(i);
                if (e && e->GetText().toUpper().contains(part)) {
                    // Uses the full format settings, so this amount looks different from those in
                    // the records, which go through CurrencyText.
                    result = QStringLiteral("Wnioskowana kwota to: ") +
                             CurrToStrF(amount->GetAsCurr(), ffCurrency, 2, FPodsumowanieRaport->Format()) +
                             QStringLiteral(".\r\n") + e->GetText();
                    break;
                }
            }
        }
    }
    if (result.trimmed().isEmpty()) return;
    // Created on first use, so that no empty MESSAGES element is written.
    if (!FMessagesXMLNode) FMessagesXMLNode = FFormulXMLNode.append_child("MESSAGES");
    XmlSetAttr(FMessagesXMLNode.append_child("MESSAGE"), "TEXT", result);
}

// Callers add it only once they know, or expect, that records about later years follow. Where the
// check is wider than the records, they keep the returned node for DropHeaderWithoutRecords.
pugi::xml_node TFormularz::AddHeader() {
    return AddRecordText(QStringLiteral("Pamiętaj o odliczeniu w przyszłym roku:"), true, true);
}

// Counts text lines as well as amounts, the header included, by walking the children of RECORDS.
size_t TFormularz::RecordCount() const {
    size_t n = 0;
    for (pugi::xml_node c = FRecordsXMLNode.first_child(); c; c = c.next_sibling())
        ++n;
    return n;
}

// CountAfterHeader must be taken right after the header was added. If the header was the fifth
// record and the count is still 5, nothing followed and it goes; at 6 it stays. An empty handle
// means there was no header.
void TFormularz::DropHeaderWithoutRecords(pugi::xml_node Header, size_t CountAfterHeader) {
    if (Header && RecordCount() == CountAfterHeader) FRecordsXMLNode.remove_child(Header);
}

// ------------------------------------------------------------------ PIT-28

class TPIT28 : public TFormularz {
public:
    using TFormularz::TFormularz;
    // Makes at most one section per person, the taxpayer's first. A null form means the person has
    // no PIT-28. The result of new is not kept because the base constructor puts the object in the
    // report's list, which owns it.
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT28(k, false)) new TPIT28(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-28"); }
    // The same box is named again in the template for "Ryczałt do zapłaty". This getter feeds the
    // total and the notice, the template the visible record, so a changed path must be changed in
    // both.
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT28.PIT28.PIT28_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("rPIT28.PIT28.PIT28_Nadplata.Kwota"); }
    // Records come in two parts: results of this year, where a filled-in 0 is shown, then amounts
    // carried to later years, where only positive ones are.
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(
            QStringLiteral("Odliczone składki na ubezp. społeczne: {rPIT28.PIT28.PIT28_SkladkiZUS.Kwota}"),
            false);
        // Two brace groups stand in this template. The link text is skipped because of its
        // hyphens, and the second group is the box whose value is printed.
        AddRecord(QStringLiteral(
                      "Odliczone składki na ubezpieczenie zdrowotne, o których mowa w <a href=\"art. 11 ust. "
                      "1a ustawy\">{A5F038D2-5120-40B1-A656-2E2DBB0D8422}</a>: "
                      "{rPIT28.PIT28.PIT28_SkladkUbezpZdrowotnArt11Ust1a.Kwota}"),
                  false);
        AddRecord(QStringLiteral(
                      "Odliczenia z PIT/O od przychodu: {rPIT28.PIT28.PIT28_OdliczeniaPITOprzychodu.Kwota}"),
                  false);
        AddRecord(QStringLiteral(
                      "Odliczenia z PIT/O od ryczałtu: {rPIT28.PIT28.PIT28_OdliczeniaRyczaltuPITO.Kwota}"),
                  false);
        AddRecord(QStringLiteral("<CZERWONY>Ryczałt do zapłaty: {rPIT28.PIT28.PIT28_KwotaDoZaplaty.Kwota}"),
                  true);
        AddRecord(QStringLiteral("<ZIELONY>Nadpłata: {rPIT28.PIT28.PIT28_Nadplata.Kwota}"), true);
        // From here on zeros are dropped; the records above must stay before this line to keep
        // showing theirs.
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        const QString przych = QStringLiteral("rPIT28.PIT28.PIT28_OdliczMieszkOdPrzychPoLimicie.PIT28_"
                                              "WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota");
        const QString pod = QStringLiteral(
            "rPIT28.PIT28.PIT28_OdliczMieszkOdPodPoLimicie.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota");
        const QString wierz =
            QStringLiteral("rPIT28.PIT28.PIT28_WartNierozliczZmniejszPrzychNaKolejnLata.Kwota");
        // The three boxes tested are exactly the three written below, under the same limit of
        // above zero. So the header is followed by at least one record and need not be removed
        // again.
        if (IsGreaterThanZero(przych) || IsGreaterThanZero(pod) || IsGreaterThanZero(wierz)) {
            AddHeader();
            AddRecord(
                QStringLiteral("Wydatki mieszkaniowe do odliczenia od przychodu w latach następnych: {%1}")
                    .arg(przych),
                false);
            AddRecord(
                QStringLiteral("Wydatki mieszkaniowe do odliczenia od ryczałtu w latach następnych: {%1}")
                    .arg(pod),
                false);
            AddRecord(QStringLiteral(
                          "Wartość nierozliczonych wierzytelności i zobowiązań zmniejszających przychody, do "
                          "odliczenia w kolejnych latach podatkowych, na podstawie <a href=\"art. 11 ust. "
                          "5\">{8696F7D5-4F99-42F0-B828-19D7A1F5677F}</a> i <a href=\"9 "
                          "ustawy\">{EEABA04E-F431-4AB0-885D-DD199A224308}</a>: {%1}")
                          .arg(wierz),
                      false);
        }
        AddOPPMessage(QStringLiteral("rPIT28.PIT28.KRSOPP.Tekst"),
                      QStringLiteral("rPIT28.PIT28.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }
};

// Follows the pattern of TPIT28 with paths that start with rPIT28S. It has no records for
// contributions and a single amount for later years.
class TPIT28S : public TFormularz {
public:
    using TFormularz::TFormularz;
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT28S(k, false)) new TPIT28S(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-28S"); }
    // Only the first part of the path differs from PIT-28; the inner names keep the prefix PIT28.
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT28S.PIT28.PIT28_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("rPIT28S.PIT28.PIT28_Nadplata.Kwota"); }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(QStringLiteral(
                      "Odliczenia z PIT/O od przychodu: {rPIT28S.PIT28.PIT28_OdliczeniaPITOprzychodu.Kwota}"),
                  false);
        AddRecord(QStringLiteral(
                      "Odliczenia z PIT/O od ryczałtu: {rPIT28S.PIT28.PIT28_OdliczeniaRyczaltuPITO.Kwota}"),
                  false);
        AddRecord(QStringLiteral("<CZERWONY>Ryczałt do zapłaty: {rPIT28S.PIT28.PIT28_KwotaDoZaplaty.Kwota}"),
                  true);
        AddRecord(QStringLiteral("<ZIELONY>Nadpłata: {rPIT28S.PIT28.PIT28_Nadplata.Kwota}"), true);
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        const QString wierz =
            QStringLiteral("rPIT28S.PIT28.PIT28_WartNierozliczZmniejszPrzychNaKolejnLata.Kwota");
        // One box decides both the header and the only record below it, so the two appear together
        // or not at all.
        if (IsGreaterThanZero(wierz)) {
            AddHeader();
            AddRecord(QStringLiteral(
                          "Wartość nierozliczonych wierzytelności i zobowiązań zmniejszających przychody, do "
                          "odliczenia w kolejnych latach podatkowych, na podstawie  <a href=\"art. 11 ust. "
                          "5\">{8696F7D5-4F99-42F0-B828-19D7A1F5677F}</a> i <a href=\"9 "
                          "ustawy\">{EEABA04E-F431-4AB0-885D-DD199A224308}</a>: {%1}")
                          .arg(wierz),
                      false);
        }
        AddOPPMessage(QStringLiteral("rPIT28S.PIT28.KRSOPP.Tekst"),
                      QStringLiteral("rPIT28S.PIT28.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }
};

// ------------------------------------------------------------------ PIT-36 / PIT-37

class TPITSkala : public TFormularz {
public:
    // Keeps the form under two types: the base reads boxes through the general interface, and the
    // typed pointer gives access to the annexes PIT/BR, PIT/IP and PIT/O.
    TPITSkala(TPodsumowanieRaport* Raport, IDataTransferPITSkala* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPITSkala(Form) {}
    // Passes the person on, since one form may carry the annexes of both spouses.
    TIntfPtr<IDataTransferForm> GetPITBR(TKogoDanePIT Kogo) override {
        return FDataTransferPITSkala->GetDataTransferPITBR(Kogo, 0, false);
    }
    TIntfPtr<IDataTransferForm> GetPITIP(TKogoDanePIT Kogo) override {
        return FDataTransferPITSkala->GetDataTransferPITIP(Kogo, 0, false);
    }
    // A joint settlement (kind 3) has one form for both spouses, so the title reads "PIT-37
    // wspólny" instead of naming one person.
    QString GetKogoText() override {
        return FPodsumowanieRaport->RodzajRozliczenia() == 3 ? QStringLiteral("wspólny")
                                                             : TFormularz::GetKogoText();
    }

protected:
    // Writes a detail line from the PIT/O annex. Unlike AddRecord it keeps the leading blanks of
    // the description, which make the indent, and it writes a filled-in 0 in either mode. No annex
    // or a blank box writes nothing.
    void AddPITORecord(const QString& Description, const QString& Path) {
        auto pito = FDataTransferPITSkala->GetDataTransferPITO(0, false);
        if (!pito) return;
        auto item = pito->FindItemByAnalytic(Path);
        if (!item || item->GetIsEmpty()) return;
        AddCurrencyRecord(Description, false, item->GetAsCurr());
    }
    // Shared loader for the forms on the tax scale. T is the wrapper to create and Kind picks
    // which of the forms the set should return.
    template <class T>
    static void Load(TPodsumowanieRaport* Raport, IDataTransferSet* Set, TRodzajPowiazan Kind,
                     bool TaxpayerOnly) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka}) {
            // The taxpayer comes first in the list, so leaving the loop here skips nobody but the
            // spouse.
            if (TaxpayerOnly && k == kogo_malzonka) break;
            if (auto f = Set->GetPITSkala(k, false, Kind)) new T(Raport, f.Get(), k);
        }
    }

    TIntfPtr<IDataTransferPITSkala> FDataTransferPITSkala;
};

// In a joint settlement the boxes of both spouses sit in one form, under "Podatnik." and
// "Malzonek."; where the spouse's boxes are blank, those records fall away.
class TPIT37 : public TPITSkala {
public:
    using TPITSkala::TPITSkala;
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        Load<TPIT37>(Raport, Set, rp_PIT37, false);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-37"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override {
        return QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_Nadplata.Kwota");
    }
    // Counts towards the total beside the overpayment. The combined refund is also shown as a
    // record but is not added, as that would count the same money twice.
    QString GetKwotaRoznicyAnalytic() override {
        return QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota");
    }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(QStringLiteral("Odliczone składki na ubezp. społeczne podatnika: "
                                 "{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.Kwota}"),
                  false);
        AddRecord(QStringLiteral("Odliczone składki na ubezp. społeczne małżonka: "
                                 "{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_SkladkaZUS.Kwota}"),
                  false);
        AddRecord(QStringLiteral("Odliczenia podatnika z PIT/O od dochodu: "
                                 "{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_OdliczeniaOdDochodu.Kwota}"),
                  false);
        AddRecord(QStringLiteral("Odliczenia małżonka z PIT/O od dochodu: "
                                 "{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_OdliczeniaOdDochodu.Kwota}"),
                  false);
        AddRecord(QStringLiteral("Odliczenia podatnika z PIT/O od podatku: "
                                 "{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_OdliczeniaOdPodatku.Kwota}"),
                  false);
        // "W tym" refers to the record just above, so this line must directly follow the
        // deductions from tax of the same person.
        AddPITORecord(QStringLiteral("    w tym ulga na dzieci:"),
                      QStringLiteral("PITO.Podatnik.PITO_UlgaNaDzieci.Kwota"));
        AddRecord(QStringLiteral("Odliczenia małżonka z PIT/O od podatku: "
                                 "{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_OdliczeniaOdPodatku.Kwota}"),
                  false);
        AddPITORecord(QStringLiteral("    w tym ulga na dzieci:"),
                      QStringLiteral("PITO.Malzonek.PITO_UlgaNaDzieci.Kwota"));
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty: "
                                 "{PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota}</CZERWONY>"),
                  true);
        AddRecord(QStringLiteral("Nadpłata: {PIT37.PIT36PIT37.PIT36PIT37_Nadplata.Kwota}"), true);
        AddRecord(
            QStringLiteral("Przysługująca różnica: {PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota}"),
            true);
        AddRecord(QStringLiteral(
                      "<ZIELONY>Łączny zwrot: {PIT37.PIT36PIT37.PIT36PIT37_LacznaKwZwrotu.Kwota}</ZIELONY>"),
                  true);
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        const QString doch =
            QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu."
                           "PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota");
        const QString pod =
            QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat."
                           "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota");
        // The same two boxes are tested and written, so a header here does not end up without a
        // record.
        if (IsGreaterThanZero(doch) || IsGreaterThanZero(pod)) {
            AddHeader();
            AddRecord(
                QStringLiteral("Wydatki mieszkaniowe do odliczenia od dochodu w latach następnych: {%1}")
                    .arg(doch),
                false);
            AddRecord(
                QStringLiteral("Wydatki mieszkaniowe do odliczenia od podatku w latach następnych: {%1}")
                    .arg(pod),
                false);
        }
        AddOPPMessage(QStringLiteral("PIT37.PIT36PIT37.KRSOPP.Tekst"),
                      QStringLiteral("PIT37.PIT36PIT37.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }
};

// Boxes of the annexes PIT/BR and PIT/IP, shared by PIT-36, PIT-36S and both variants of PIT-36L.
// They are written without braces because AnnexValue uses the path as it is.
const QString cBRDue = QStringLiteral("PITBR.PITBR_KwArt26eaUst1I2.Kwota");
const QString cBRReturn = QStringLiteral("PITBR.PITBR_KwZwrotDoUrzSkarbArt26eaUst5a.Kwota");
const QString cBRBasic = QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst.Kwota");
const QString cBRAdditional =
    QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk.Kwota");
const QString cIPLoss = QStringLiteral("PITIP.PITIP_StrataPoZmniejszDoOdliczWKolejnLat.Kwota");
// Takes part only in deciding whether the header for later years is needed; no record prints it.
// This is one reason why the header may have to be removed again.
const QString cIPReduction = QStringLiteral("PITIP.PITIP_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota");
// Links inserted for "%1" in descriptions. Their braces do no harm, as these descriptions go
// through AddCurrencyRecord or AddRecordText, which do not look for paths.
const QString cBRDueText =
    QStringLiteral("<a href=\"art. 26ea ust. 1 i 2 ustawy\">{36457894-48AC-4F8D-8CCF-4AE49D985AFA}</a>");
const QString cBRReturnText =
    QStringLiteral("<a href=\"art. 26ea ust. 5a ustawy\">{DEE23B42-EC57-4DF9-B80A-EDE5D5A9247B}</a>");
const QString cBRCostsText =
    QStringLiteral("<a href=\"art. 26e ust. 8 ustawy\">{4F35C90E-0FFC-4742-AD4F-C54785B5BF26}</a>");

// The text line is written unconditionally, so callers first check that one of the two cost boxes
// is positive; otherwise it would stand without amounts. Effect 0 keeps the costs out of the
// total. Used where the annex has one owner; PIT-36 words its own lines per person.
void TFormularz::AddPITBRCosts(const QString& Template) {
    AddRecordText(Template.arg(cBRCostsText), false, false);
    AddPITBRRecord(QStringLiteral("- obejmująca rodzaje kosztów wykazane w części B.1 PIT/BR:"), cBRBasic, 0,
                   kogo_podatnika);
    AddPITBRRecord(QStringLiteral("- obejmująca rodzaje kosztów wykazane w części B.2 PIT/BR:"),
                   cBRAdditional, 0, kogo_podatnika);
}

// The richest section: it can hold the annexes of both spouses, and its header for later years may
// be opened from two places. FHeader remembers whether that has happened.
class TPIT36 : public TPITSkala {
public:
    using TPITSkala::TPITSkala;
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        Load<TPIT36>(Raport, Set, rp_PIT36, false);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-36"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override {
        return QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_Nadplata.Kwota");
    }
    QString GetKwotaRoznicyAnalytic() override {
        return QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota");
    }
    // Order matters in the second half: PIT/BR costs come first and may open the header, the other
    // amounts then reuse it or open it, and only after the last record is it decided whether the
    // header stays.
    void WriteFormul() override {
        TFormularz::WriteFormul();
        // Common start of the box paths. Inserted for "%1" it gives, for example,
        // "{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.Kwota}".
        const QString p = QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
        AddRecord(
            QStringLiteral(
                "Odliczone składki na ubezp. społeczne podatnika: {%1Podatnik.PIT36PIT37_SkladkaZUS.Kwota}")
                .arg(p),
            false);
        AddRecord(
            QStringLiteral(
                "Odliczone składki na ubezp. społeczne małżonka: {%1Malzonek.PIT36PIT37_SkladkaZUS.Kwota}")
                .arg(p),
            false);
        AddRecord(
            QStringLiteral(
                "Odliczenia podatnika z PIT/O od dochodu: {%1Podatnik.PIT36PIT37_OdliczeniaOdDochodu.Kwota}")
                .arg(p),
            false);
        AddRecord(
            QStringLiteral(
                "Odliczenia małżonka z PIT/O od dochodu: {%1Malzonek.PIT36PIT37_OdliczeniaOdDochodu.Kwota}")
                .arg(p),
            false);
        AddRecord(
            QStringLiteral(
                "Odliczenia podatnika z PIT/O od podatku: {%1Podatnik.PIT36PIT37_OdliczeniaOdPodatku.Kwota}")
                .arg(p),
            false);
        AddPITORecord(QStringLiteral("    w tym ulga na dzieci:"),
                      QStringLiteral("PITO.Podatnik.PITO_UlgaNaDzieci.Kwota"));
        AddRecord(
            QStringLiteral(
                "Odliczenia małżonka z PIT/O od podatku: {%1Malzonek.PIT36PIT37_OdliczeniaOdPodatku.Kwota}")
                .arg(p),
            false);
        AddPITORecord(QStringLiteral("    w tym ulga na dzieci:"),
                      QStringLiteral("PITO.Malzonek.PITO_UlgaNaDzieci.Kwota"));
        AddRecord(
            QStringLiteral("Przysługująca kwota różnicy: {%1PIT36PIT37_PrzyslugKwRoznicy.Kwota}").arg(p),
            false);
        AddRecord(QStringLiteral("Podatek do zapłaty: {%1PIT36PIT37_KwotaDoZaplaty.Kwota}").arg(p), true);
        // Shown for information: the total is built from the plain amount to pay and the
        // difference, each booked by the base WriteFormul, so this netted amount must not be
        // booked as well.
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty pomniejszony o przysługującą kwotę różnicy: "
                                 "{%1PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy.Kwota}")
                      .arg(p),
                  true);
        AddRecord(QStringLiteral("Nadpłata: {%1PIT36PIT37_Nadplata.Kwota}").arg(p), true);
        AddRecord(QStringLiteral("<ZIELONY>Łączna kwota zwrotu: {%1PIT36PIT37_LacznaKwZwrotu.Kwota}").arg(p),
                  true);
        // The amounts from PIT/BR are not in the form's own result, so they change the total here.
        // An overpayment of 500, 200 due from PIT/BR and 80 to give back make 500 + 200 - 80 =
        // 620.
        AddPITBRRecord(
            QStringLiteral("<ZIELONY>Kwota przysługująca podatnikowi na podstawie %1 z PIT/BR podatnika:")
                .arg(cBRDueText),
            cBRDue, 1, kogo_podatnika);
        AddPITBRRecord(
            QStringLiteral("<ZIELONY>Kwota przysługująca małżonkowi na podstawie %1 z PIT/BR małżonka:")
                .arg(cBRDueText),
            cBRDue, 1, kogo_malzonka);
        AddPITBRRecord(
            QStringLiteral("<CZERWONY>Kwota podatnika podlegająca zwrotowi do urzędu skarbowego na podstawie "
                           "%1 z PIT/BR podatnika:")
                .arg(cBRReturnText),
            cBRReturn, 2, kogo_podatnika);
        AddPITBRRecord(
            QStringLiteral("<CZERWONY>Kwota małżonka podlegająca zwrotowi do urzędu skarbowego na podstawie "
                           "%1 z PIT/BR małżonka:")
                .arg(cBRReturnText),
            cBRReturn, 2, kogo_malzonka);
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        // Adds the header only if this person has costs to carry over. If the taxpayer's costs
        // opened it, the call for the spouse below does nothing.
        AddPITBRHeader(kogo_podatnika);
        if (BRCosts(kogo_podatnika)) WriteBRCosts(kogo_podatnika, false);
        AddPITBRHeader(kogo_malzonka);
        // In separate settlements the spouse's own form already has the spouse in its title, so
        // the costs are worded as those of that form's taxpayer. In the other cases the spouse's
        // words are used to tell the two persons apart.
        if (FPodsumowanieRaport->RodzajRozliczenia() == 4 && FDataTransferForm->KogoForm() == kdtMal) {
            if (BRCosts(kogo_malzonka)) WriteBRCosts(kogo_malzonka, false);
        } else if (BRCosts(kogo_malzonka)) {
            WriteBRCosts(kogo_malzonka, true);
        }
        const TCurrencyRecord ip[] = {
            GetPITIPValue(cIPLoss, kogo_podatnika), GetPITIPValue(cIPReduction, kogo_podatnika),
            GetPITIPValue(cIPLoss, kogo_malzonka), GetPITIPValue(cIPReduction, kogo_malzonka)};
        // Gathers whether anything at all is carried to later years, over annex boxes and form
        // boxes. Once it is true, the remaining boxes are not read.
        bool any = false;
        for (const auto& v : ip)
            any = any || Positive(v);
        // The position in this list matters: 0 is the taxpayer's, 1 the spouse's and 2 the shared
        // housing box, and the records below pick them by index.
        const QStringList own = {
            p + QStringLiteral("Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
                               "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
            p + QStringLiteral("Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
                               "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
            p + QStringLiteral("PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
                               "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota")};
        QStringList boxes = own;
        // Adds ten paths, five boxes for each of the two persons. The dot after the person belongs
        // to the path.
        for (const char* who : {"Podatnik.", "Malzonek."})
            for (const char* leaf : {"PIT36_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
                                     "PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota",
                                     "PIT36_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota",
                                     "PIT36_StrataPoZmniejszDoOdliczWKolejnLatSPRZ.Kwota",
                                     "PIT36_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota"})
                boxes << p + QLatin1String(who) + QLatin1String(leaf);
        for (const QString& b : boxes)
            any = any || IsGreaterThanZero(b);
        if (any) {
            // Reuses the header opened by the PIT/BR part, so that the reminder appears once in
            // the section.
            if (!FHeader) MarkHeader(AddHeader());
            AddRecord(QStringLiteral(
                          "Wydatki mieszkaniowe do odliczenia od dochodu podatnika w latach następnych: {%1}")
                          .arg(own[0]),
                      false);
            AddRecord(QStringLiteral(
                          "Wydatki mieszkaniowe do odliczenia od dochodu małżonka w latach następnych: {%1}")
                          .arg(own[1]),
                      false);
            AddRecord(
                QStringLiteral("Wydatki mieszkaniowe do odliczenia od podatku w latach następnych: {%1}")
                    .arg(own[2]),
                false);
            // Leaf is the ending of the box name and Text the Polish wording for it; a further
            // kind of loss also needs its box in the list tested above, or it may be passed over.
            const struct {
                const char* Text;
                const char* Leaf;
            } losses[] = {{"z pozarolniczej działalności gospodarczej po zmniejszeniach", "DG"},
                          {"z działów specjalnych produkcji rolnej po zmniejszeniach", "DSPR"},
                          {"ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych", "SPRZ"}};
            // Tries six records, for each kind of loss the taxpayer and then the spouse. The first
            // path is p + "Podatnik.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota". The words
            // go through fromUtf8 because they hold Polish letters. Passing the texts in one arg
            // call keeps inserted text from being searched for further markers.
            for (const auto& l : losses)
                for (const auto& [word, who] :
                     {std::pair{"podatnika", "Podatnik"}, std::pair{"małżonka", "Malzonek"}})
                    AddRecord(QStringLiteral("Strata %1 %2 - do odliczenia w kolejnych latach: "
                                             "{%3%4.PIT36_StrataPoZmniejszDoOdliczWKolejnLat%5.Kwota}")
                                  .arg(QString::fromUtf8(word), QString::fromUtf8(l.Text), p,
                                       QLatin1String(who), QLatin1String(l.Leaf)),
                              false);
            AddPITIPRecord(
                QStringLiteral(
                    "Strata z PIT/IP podatnika po zmniejszeniu – do odliczenia w kolejnych latach:"),
                cIPLoss, 0, kogo_podatnika);
            AddPITIPRecord(
                QStringLiteral(
                    "Strata z PIT/IP małżonka po zmniejszeniu – do odliczenia w kolejnych latach:"),
                cIPLoss, 0, kogo_malzonka);
        }
        // The check above also covers boxes that have no record here, such as the reduction from
        // PIT/IP. If only those are positive, the header stands alone and is taken out. Without a
        // header the call does nothing.
        DropHeaderWithoutRecords(FHeader, FCountAfterHeader);
        AddOPPMessage(p + QStringLiteral("KRSOPP.Tekst"),
                      p + QStringLiteral("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }

private:
    // Matches what WriteBRCosts can print: if this is true, at least one amount follows its text
    // line.
    bool BRCosts(TKogoDanePIT k) {
        return Positive(GetPITBRValue(cBRBasic, k)) || Positive(GetPITBRValue(cBRAdditional, k));
    }
    // The count is taken at once, with the header as the last record; records added in between
    // would make the header look used or unused wrongly.
    void MarkHeader(pugi::xml_node h) {
        FHeader = h;
        FCountAfterHeader = RecordCount();
    }
    // Must run before WriteBRCosts of the same person, so that the header stands above the costs.
    void AddPITBRHeader(TKogoDanePIT k) {
        if (!FHeader && BRCosts(k)) MarkHeader(AddHeader());
    }
    // The costs left for later years of the person's PIT/BR; SpouseWording: the words of the spouse.
    void WriteBRCosts(TKogoDanePIT k, bool SpouseWording) {
        const QString who = SpouseWording ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
        AddRecordText(
            QStringLiteral(
                "z tego kwota kosztów kwalifikowanych %1 pozostająca do odliczenia w latach następnych "
                "na podstawie %2:")
                .arg(who, cBRCostsText),
            false, false);
        // The person's word follows a blank, so in a separate settlement AddRecordCurrency cuts "
        // podatnika" from it again, while the text line above keeps it.
        AddPITBRRecord(
            QStringLiteral("- obejmująca rodzaje kosztów wykazane w części B.1 PIT/BR %1:").arg(who),
            cBRBasic, 0, k);
        AddPITBRRecord(
            QStringLiteral("- obejmująca rodzaje kosztów wykazane w części B.2 PIT/BR %1:").arg(who),
            cBRAdditional, 0, k);
    }
    // An empty handle means no header yet. It is not reset, which fits a form that writes its
    // section once.
    pugi::xml_node FHeader;
    size_t FCountAfterHeader = 0;
};

// Loaded for the taxpayer only, so its descriptions name no person and the annexes are read with
// kogo_podatnika.
class TPIT36S : public TPITSkala {
public:
    using TPITSkala::TPITSkala;
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        // The last argument stops the shared loader before the spouse.
        Load<TPIT36S>(Raport, Set, rp_PIT36S, true);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-36S"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT36S.PIT36.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override {
        return QStringLiteral("rPIT36S.PIT36.PIT36PIT37.PIT36PIT37_Nadplata.Kwota");
    }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        const QString p = QStringLiteral("rPIT36S.PIT36.PIT36PIT37.");
        AddRecord(
            QStringLiteral("Odliczenia z PIT/O od dochodu: {%1Podatnik.PIT36PIT37_OdliczeniaOdDochodu.Kwota}")
                .arg(p),
            false);
        AddRecord(
            QStringLiteral("Odliczenia z PIT/O od podatku: {%1Podatnik.PIT36PIT37_OdliczeniaOdPodatku.Kwota}")
                .arg(p),
            false);
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty: {%1PIT36PIT37_KwotaDoZaplaty.Kwota}").arg(p),
                  true);
        AddRecord(QStringLiteral("<ZIELONY>Nadpłata: {%1PIT36PIT37_Nadplata.Kwota}").arg(p), true);
        // Effect 1 here and 2 below move the total in opposite directions, in line with the green
        // and red colours of the two records.
        AddPITBRRecord(
            QStringLiteral("<ZIELONY>Kwota przysługująca na podstawie %1 z PIT/BR:").arg(cBRDueText), cBRDue,
            1, kogo_podatnika);
        AddPITBRRecord(
            QStringLiteral(
                "<CZERWONY>Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie %1 z PIT/BR:")
                .arg(cBRReturnText),
            cBRReturn, 2, kogo_podatnika);
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        const bool ip = Positive(GetPITIPValue(cIPLoss, kogo_podatnika)) ||
                        Positive(GetPITIPValue(cIPReduction, kogo_podatnika));
        const QString dg = p + QStringLiteral("Podatnik.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota");
        const QString red =
            p + QStringLiteral("Podatnik.PIT36_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota");
        if (IsGreaterThanZero(dg) || IsGreaterThanZero(red) || ip) {
            const pugi::xml_node header = AddHeader();
            // Taken right behind the header as the reference for the removal check at the end of
            // this block.
            const size_t count = RecordCount();
            if (Positive(GetPITBRValue(cBRBasic, kogo_podatnika)) ||
                Positive(GetPITBRValue(cBRAdditional, kogo_podatnika))) {
                AddPITBRCosts(
                    QStringLiteral("z tego kwota kosztów kwalifikowanych pozostająca do odliczenia w "
                                   "latach następnych na podstawie %1:"));
            }
            AddRecord(
                QStringLiteral(
                    "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach - do odliczenia w "
                    "kolejnych latach: {%1}")
                    .arg(dg),
                false);
            AddRecord(
                QStringLiteral(
                    "Wartość nierozliczonych wierzytelności i zobowiązań zmniejszających podstawę obliczenia "
                    "podatku, do odliczenia w kolejnych latach na podstawie <a href=\"art. 26i ust. "
                    "3\">{0C62ED8B-3638-4898-9956-77310E1558F4}</a> oraz <a href=\"ust. 8 "
                    "ustawy\">{6EEF3DA3-813E-46A2-A0F6-9D684361DFE5}</a>: {%1}")
                    .arg(red),
                false);
            AddPITIPRecord(
                QStringLiteral(
                    "Strata z PIT/IP podatnika po zmniejszeniu – do odliczenia w kolejnych latach:"),
                cIPLoss, 0, kogo_podatnika);
            // Needed because the reduction from PIT/IP can open this block without leaving a
            // record in it.
            DropHeaderWithoutRecords(header, count);
        }
        AddOPPMessage(p + QStringLiteral("KRSOPP.Tekst"),
                      p + QStringLiteral("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }
};

// ------------------------------------------------------------------ PIT-36L / PIT-36LS

class TLiniowka : public TFormularz {
public:
    // Common base of PIT-36L and PIT-36LS, which differ in path prefix and in a few boxes.
    TLiniowka(TPodsumowanieRaport* Raport, IDataTransferPIT36L* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPIT36L(Form) {}
    // The person is ignored because such a form belongs to one person and carries that person's
    // annexes. This is why the code below can pass kogo_podatnika even when the form is the
    // spouse's.
    TIntfPtr<IDataTransferForm> GetPITBR(TKogoDanePIT) override {
        return FDataTransferPIT36L->GetDataTransferPITBR(0, false);
    }
    TIntfPtr<IDataTransferForm> GetPITIP(TKogoDanePIT) override {
        return FDataTransferPIT36L->GetDataTransferPITIP(0, false);
    }

protected:
    // The records of both variants; Prefix: "rPIT36L.PIT36L." or "rPIT36LS.PIT36L.".
    void WriteLiniowka(const QString& Prefix, bool S) {
        // The S variant leaves out both contribution records and, further down, the loss from
        // special branches of agricultural production.
        if (!S) {
            AddRecord(QStringLiteral("Odliczone składki na ubezp. społeczne: {%1PIT36L_SkladkiZUS.Kwota}")
                          .arg(Prefix),
                      false);
            AddRecord(
                QStringLiteral(
                    "Odliczone składki na ubezpieczenie zdrowotne, o których mowa w <a href=\"art. 30c ust. "
                    "2 pkt 2 ustawy\">{EF4B30BA-9C1A-4FB9-8DAE-F0FED8272311}</a>: "
                    "{%1PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2.Kwota}")
                    .arg(Prefix),
                false);
        }
        AddRecord(QStringLiteral("Odliczenia z PIT/O od dochodu: {%1PIT36L_OdliczenOdDochodZPITO.Kwota}")
                      .arg(Prefix),
                  false);
        AddRecord(QStringLiteral("Odliczenia z PIT/O od podatku: {%1PIT36L_OdliczenOdPodatkuZPITO.Kwota}")
                      .arg(Prefix),
                  false);
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty: {%1PIT36L_KwotaDoZaplaty.Kwota}").arg(Prefix),
                  true);
        AddRecord(QStringLiteral("<ZIELONY>Nadpłata: {%1PIT36L_Nadplata.Kwota}").arg(Prefix), true);
        AddPITBRRecord(
            QStringLiteral("<ZIELONY>Kwota przysługująca na podstawie %1 z PIT/BR:").arg(cBRDueText), cBRDue,
            1, kogo_podatnika);
        AddPITBRRecord(
            QStringLiteral(
                "<CZERWONY>Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie %1 z PIT/BR:")
                .arg(cBRReturnText),
            cBRReturn, 2, kogo_podatnika);
        FAddRecordMode = TAddRecordMode::GreaterThanZero;
        // Kept in a variable because it serves twice: it helps to decide on the header and guards
        // the block of cost lines, whose text must not appear without an amount.
        const bool brCosts = Positive(GetPITBRValue(cBRBasic, kogo_podatnika)) ||
                             Positive(GetPITBRValue(cBRAdditional, kogo_podatnika));
        bool any = brCosts || Positive(GetPITIPValue(cIPLoss, kogo_podatnika)) ||
                   Positive(GetPITIPValue(cIPReduction, kogo_podatnika));
        // Box names without the prefix, which is put in front when they are tested. They must
        // match the variant: the DSPR box is added only for the form that also has a record for
        // it.
        QStringList boxes = {QStringLiteral("PIT36L_WartWierzytZmnPodstOpodKolejnLatPod.Kwota"),
                             QStringLiteral("PIT36L_WartZobowZmnPodstOpodKolejnLatPod.Kwota"),
                             QStringLiteral("PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota")};
        if (!S) boxes << QStringLiteral("PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota");
        boxes << QStringLiteral("PIT36L_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota");
        for (const QString& b : boxes)
            any = any || IsGreaterThanZero(Prefix + b);
        if (any) {
            const pugi::xml_node header = AddHeader();
            // Includes the header itself, so an equal count at the end means that no record came
            // after it.
            const size_t count = RecordCount();
            if (brCosts) {
                AddPITBRCosts(
                    QStringLiteral("Kwota kosztów kwalifikowanych pozostająca do odliczenia w latach "
                                   "następnych na podstawie %1:"));
            }
            AddRecord(
                QStringLiteral(
                    "Strata z pozarolniczej działalności gospodarczej po zmniejszeniach - do odliczenia w "
                    "kolejnych latach: {%1PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota}")
                    .arg(Prefix),
                false);
            if (!S)
                AddRecord(
                    QStringLiteral(
                        "Strata z działów specjalnych produkcji rolnej po zmniejszeniach - do odliczenia w "
                        "kolejnych latach: {%1PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota}")
                        .arg(Prefix),
                    false);
            AddPITIPRecord(
                S ? QStringLiteral(
                        "Strata z PIT/IP podatnika po zmniejszeniu – do odliczenia w kolejnych latach:")
                  : QStringLiteral("Strata z PIT/IP po zmniejszeniu – do odliczenia w kolejnych latach:"),
                cIPLoss, 0, kogo_podatnika);
            // Several boxes tested above, such as the reduction of the tax base, have no record in
            // this block; if only they are positive, the header is removed here.
            DropHeaderWithoutRecords(header, count);
        }
        AddOPPMessage(Prefix + QStringLiteral("KRSOPP.Tekst"),
                      Prefix + QStringLiteral("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }

    TIntfPtr<IDataTransferPIT36L> FDataTransferPIT36L;
};

class TPIT36L : public TLiniowka {
public:
    using TLiniowka::TLiniowka;
    // Each spouse can have an own form here, also in a joint settlement, since the loader does not
    // look at the kind.
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT36L(k, false)) new TPIT36L(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-36L"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT36L.PIT36L.PIT36L_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("rPIT36L.PIT36L.PIT36L_Nadplata.Kwota"); }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        // The prefix must end with a dot, as the box name is joined to it directly; false selects
        // the fuller list of records.
        WriteLiniowka(QStringLiteral("rPIT36L.PIT36L."), false);
    }
};

// Uses the same records as PIT-36L through WriteLiniowka; the inner path part stays PIT36L and
// only the outer one is rPIT36LS.
class TPIT36LS : public TLiniowka {
public:
    using TLiniowka::TLiniowka;
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT36LS(k, false)) new TPIT36LS(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-36LS"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("rPIT36LS.PIT36L.PIT36L_KwotaDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("rPIT36LS.PIT36L.PIT36L_Nadplata.Kwota"); }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        WriteLiniowka(QStringLiteral("rPIT36LS.PIT36L."), true);
    }
};

// ------------------------------------------------------------------ PIT-38, PIT-39

class TPIT38 : public TFormularz {
public:
    // The typed pointer is kept beside the general one held by the base, through which the boxes
    // are read.
    TPIT38(TPodsumowanieRaport* Raport, IDataTransferPIT38* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPIT38(Form) {}
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT38(k, false)) new TPIT38(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-38"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("PIT38.PIT38_PodatekDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("PIT38.PIT38_Nadplata.Kwota"); }
    // Nothing is carried to later years here, so the record mode stays NonEmpty and a filled-in 0
    // is shown for either result.
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty: {PIT38.PIT38_PodatekDoZaplaty.Kwota}"), true);
        AddRecord(QStringLiteral("<ZIELONY>Nadpłata: {PIT38.PIT38_Nadplata.Kwota}"), true);
        AddOPPMessage(QStringLiteral("PIT38.KRSOPP.Tekst"),
                      QStringLiteral("PIT38.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }

private:
    TIntfPtr<IDataTransferPIT38> FDataTransferPIT38;
};

// Built like TPIT38, with one section per person and results read from the form's own boxes.
class TPIT39 : public TFormularz {
public:
    TPIT39(TPodsumowanieRaport* Raport, IDataTransferPIT39* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPIT39(Form) {}
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT39(k, false)) new TPIT39(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-39"); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("PIT39.PIT39_PodatekDoZaplaty.Kwota");
    }
    QString GetNadplataAnalytic() override { return QStringLiteral("PIT39.PIT39_Nadplata.Kwota"); }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(QStringLiteral("<CZERWONY>Podatek do zapłaty: {PIT39.PIT39_PodatekDoZaplaty.Kwota}"), true);
        AddOPPMessage(QStringLiteral("PIT39.KRSOPP.Tekst"),
                      QStringLiteral("PIT39.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }

private:
    TIntfPtr<IDataTransferPIT39> FDataTransferPIT39;
};

// ------------------------------------------------------------------ forms of which a person has several

// The instances of class T of the person already in the report.
template <class T> int CountOf(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
    // The count doubles as the zero-based index of the next form to ask the set for. Forms enter
    // the list in their base constructor, so it grows by one with each new wrapper.
    int n = 0;
    for (TFormularz* f : Raport->FormularzList())
        if (dynamic_cast<T*>(f) && f->Kogo() == Kogo) ++n;
    return n;
}

class TDSF1 : public TFormularz {
public:
    // The base constructor has already put this object in the list, and by now it counts as a
    // TDSF1, so FIndex starts at 1 for a person's first form.
    TDSF1(TPodsumowanieRaport* Raport, IDataTransferDSF1* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferDSF1(Form), FIndex(GetCount(Raport, Kogo)) {}
    static int GetCount(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
        return CountOf<TDSF1>(Raport, Kogo);
    }
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        // Asks for index 0, 1, 2 and so on until the set returns null. The loop moves on only
        // because each new wrapper registers itself and raises GetCount. The count is kept per
        // person, so the spouse starts again at 0.
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            while (auto f = Set->GetDSF1(k, GetCount(Raport, k), false))
                new TDSF1(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("DSF-1"); }
    // The solidarity levy only ever lowers the total, as the class names no overpayment box.
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("DSF1.DSF1_NaleznDaninSolidarnDoZaplat.Kwota");
    }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        AddRecord(QStringLiteral("<CZERWONY>Należna danina solidarnościowa – DO ZAPŁATY: "
                                 "{DSF1.DSF1_NaleznDaninSolidarnDoZaplat.Kwota}"),
                  true);
    }

private:
    TIntfPtr<IDataTransferDSF1> FDataTransferDSF1;
    int FIndex;
};

// Has no result paths and no records of its own: the section holds its title and an empty RECORDS
// element, and the total is left as it was.
class TAPAP : public TFormularz {
public:
    TAPAP(TPodsumowanieRaport* Raport, IDataTransferAPAP* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferAPAP(Form), FIndex(GetCount(Raport, Kogo)) {}
    static int GetCount(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
        return CountOf<TAPAP>(Raport, Kogo);
    }
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        // Same loop as for DSF-1: the growing count is the index, and null ends it.
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            while (auto f = Set->GetAPAP(k, GetCount(Raport, k), false))
                new TAPAP(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("APA-P"); }

private:
    TIntfPtr<IDataTransferAPAP> FDataTransferAPAP;
    int FIndex;
};

class TPITCFC : public TFormularz {
public:
    // FIndex is fixed at construction, after the object has joined the list. It therefore keeps
    // its value when further forms are loaded.
    TPITCFC(TPodsumowanieRaport* Raport, IDataTransferPITCFC* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPITCFC(Form), FIndex(GetCount(Raport, Kogo)) {}
    static int GetCount(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
        return CountOf<TPITCFC>(Raport, Kogo);
    }
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            while (auto f = Set->GetPITCFC(k, GetCount(Raport, k), false))
                new TPITCFC(Raport, f.Get(), k);
    }
    // Numbers the forms of one person from 1, so that several sections can be told apart: "PIT-CFC
    // nr 1", "PIT-CFC nr 2". The spouse's numbers start from 1 again.
    QString GetFormulName() override { return QStringLiteral("PIT-CFC nr %1").arg(FIndex); }
    QString GetKwotaDoZaplatyAnalytic() override {
        return QStringLiteral("PITCFC.PITCFC_PodatekNaleznyDoZaplaty.Kwota");
    }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        // Written in NonEmpty mode, so a filled-in 0 is shown although the amount concerns later
        // years.
        AddRecord(
            QStringLiteral("Kwoty do odliczenia w następnych, kolejno po sobie następujących pięciu latach "
                           "podatkowych: {PITCFC.PITCFC_KwDoOdliczWNastep5Lat.Kwota}"),
            false);
        AddRecord(
            QStringLiteral(
                "<CZERWONY>Podatek należny - do zapłaty: {PITCFC.PITCFC_PodatekNaleznyDoZaplaty.Kwota}"),
            true);
        AddOPPMessage(QStringLiteral("PITCFC.KRSOPP.Tekst"),
                      QStringLiteral("PITCFC.WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota"));
    }

private:
    TIntfPtr<IDataTransferPITCFC> FDataTransferPITCFC;
    int FIndex;
};

// Contributes only a titled section: without result paths the base WriteFormul adds zero to the
// total.
class TPITDZ : public TFormularz {
public:
    TPITDZ(TPodsumowanieRaport* Raport, IDataTransferPITDZ* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPITDZ(Form), FIndex(GetCount(Raport, Kogo)) {}
    static int GetCount(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
        return CountOf<TPITDZ>(Raport, Kogo);
    }
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        // The set's getter takes no index for this form, so one request per person is enough and a
        // loop would never end.
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPITDZ(k, false)) new TPITDZ(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-DZ"); }

private:
    TIntfPtr<IDataTransferPITDZ> FDataTransferPITDZ;
    int FIndex;
};

class TPITOP : public TFormularz {
public:
    TPITOP(TPodsumowanieRaport* Raport, IDataTransferPITOP* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPITOP(Form) {}
    // Serves the loader as the next index; the objects themselves keep no number.
    static int GetCount(TPodsumowanieRaport* Raport, TKogoDanePIT Kogo) {
        return CountOf<TPITOP>(Raport, Kogo);
    }
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            while (auto f = Set->GetPITOP(k, GetCount(Raport, k), false))
                new TPITOP(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-OP"); }

private:
    TIntfPtr<IDataTransferPITOP> FDataTransferPITOP;
};

// At most one per person, listed by title alone.
class TPIT16A : public TFormularz {
public:
    TPIT16A(TPodsumowanieRaport* Raport, IDataTransferPIT16A* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransferPIT16A(Form) {}
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPIT16A(k, false)) new TPIT16A(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-16A"); }

private:
    TIntfPtr<IDataTransferPIT16A> FDataTransferPIT16A;
};

// Shows one amount for later years and takes no part in the total.
class TPITRB : public TFormularz {
public:
    TPITRB(TPodsumowanieRaport* Raport, IDataTransferPITRB* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransfer(Form) {}
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPITRB(k, false)) new TPITRB(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-RB/PIT-RBS"); }
    void WriteFormul() override {
        TFormularz::WriteFormul();
        const TCurrencyRecord v =
            GetValue(QStringLiteral("PITRB.PITRB_KosztKwalifPozostDoOdliczWLatachNastep.Kwota"));
        // A blank or missing box gives a zero Value and ends here too. As the check comes before
        // the header, the header is sure to get its record.
        if (!(v.Value > Currency())) return;
        AddHeader();
        // The box was read beforehand, so the description carries only a link and no path.
        AddCurrencyRecord(
            QStringLiteral(
                "Koszty kwalifikowane pozostające do odliczenia w latach następnych na podstawie <a "
                "href=\"art. 52jb ust. 8 ustawy\">{E28EA8A7-D21C-44D1-A7A6-094B3DD67BEE}</a>:"),
            false, v.Value);
    }

private:
    TIntfPtr<IDataTransferPITRB> FDataTransfer;
};

// Names no amounts, so the section consists of the title and an empty RECORDS element.
class TPITCSR : public TFormularz {
public:
    TPITCSR(TPodsumowanieRaport* Raport, IDataTransferPITCSR* Form, TKogoDanePIT Kogo)
        : TFormularz(Raport, Form, Kogo), FDataTransfer(Form) {}
    static void LoadFromCalc(TPodsumowanieRaport* Raport, IDataTransferSet* Set) {
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
            if (auto f = Set->GetPITCSR(k, false)) new TPITCSR(Raport, f.Get(), k);
    }
    QString GetFormulName() override { return QStringLiteral("PIT-CSR/PIT-CSRS"); }

private:
    TIntfPtr<IDataTransferPITCSR> FDataTransfer;
};

// Works in three steps: load the forms, let each write its section while the total builds up, then
// add the notice and the total and turn the tree into text.
QString TPodsumowanieRaport::GenerateXML() {
    IDataTransferSet* set = FDataTransferSet.Get();
    // Without a set there are no forms; the result is a RAPORT element without sections and with a
    // total of 0.
    if (set) {
        // The order of these calls is the order of the sections in the report; within one kind of
        // form the taxpayer comes before the spouse.
        TPIT37::LoadFromCalc(this, set);
        TPIT36::LoadFromCalc(this, set);
        TPIT36S::LoadFromCalc(this, set);
        TPIT36L::LoadFromCalc(this, set);
        TPIT36LS::LoadFromCalc(this, set);
        TPITRB::LoadFromCalc(this, set);
        TPITCSR::LoadFromCalc(this, set);
        TPITDZ::LoadFromCalc(this, set);
        TPIT28::LoadFromCalc(this, set);
        TPIT28S::LoadFromCalc(this, set);
        TPIT38::LoadFromCalc(this, set);
        TPIT39::LoadFromCalc(this, set);
        TDSF1::LoadFromCalc(this, set);
        TAPAP::LoadFromCalc(this, set);
        TPITCFC::LoadFromCalc(this, set);
        TPIT16A::LoadFromCalc(this, set);
        TPITOP::LoadFromCalc(this, set);
    }
    bool doZaplaty = false, nadplata = false;
    // A copy: nothing adds or removes forms while sections are written, but stay safe if one did.
    const std::vector<TFormularz*> forms = FFormularzList;
    for (TFormularz* f : forms) {
        f->WriteFormul();
        // The flags are gathered over the whole report, so an amount to pay in one form and an
        // overpayment in another, even of the other spouse, are enough for the notice below.
        doZaplaty = f->IsDoZaplatyExists() || doZaplaty;
        nadplata = f->IsNadplataExists() || nadplata;
    }
    if (doZaplaty && nadplata) {
        // This MESSAGES element belongs to the report itself. child() looks at direct children
        // only, so those inside the FORMUL sections are not mistaken for it.
        pugi::xml_node messages = FXMLRaportNode.child("MESSAGES");
        if (!messages) messages = FXMLRaportNode.append_child("MESSAGES");
        XmlSetAttr(
            messages.append_child("MESSAGE"), "TEXT",
            QStringLiteral(
                "Zestawienie zawiera kwotę(-y) do zapłaty i nadpłatę(-y) - urząd skarbowy automatem nie "
                "liczy różnicy tych kwot - domyślnie trzeba zapłacić \"kwotę do zapłaty\" a urząd zwróci "
                "\"nadpłatę\" (wynikającą z innego zeznania). W przypadku wystąpienia \"kwoty do "
                "zapłaty\" i \"nadpłaty\" dla tej samej osoby fizycznej, możesz napisać do urzędu "
                "skarbowego \"Wniosek o przeksięgowanie\", w którym możesz opisać, że chcesz aby urząd "
                "skarbowy zaliczył nadpłatę (lub jej część) na poczet kwoty do zapłaty (lub jej części). "
                "Nie dzieje się tak automatycznie."));
    }
    // Has to come after the loop, since each section changes the total while it is written.
    XmlSetAttr(FXMLRaportNode, "SUMA", CurrencyText(FSuma));
    std::ostringstream out;
    // The stream receives UTF-8 bytes and fromStdString reads UTF-8, so the two must keep the same
    // encoding for the Polish letters to survive.
    FXMLDocument.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

} // namespace uPodsumowanieRaport2022

// The report lives only for this call; when it goes, its destructor deletes the form wrappers, and
// the returned string does not depend on them.
QString GeneratePodsumowanieRaport(IDataTransferSet* DataTransferSet, const TFormatSettings& Format) {
    uPodsumowanieRaport2022::TPodsumowanieRaport raport(DataTransferSet, Format);
    return raport.GenerateXML();
}
