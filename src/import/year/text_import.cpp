/*
 * Turns an INI-like text of tax forms into the settlement XML. Reading goes in passes: the text is
 * cut into sections, each form section becomes a record with its main form and person settled, the
 * records are hung under their main forms, and the tree is written out recursively, box by box.
 * Writing the boxes also decides the kind of settlement, so the kind goes onto the root element
 * last. Most problems are collected as messages and do not stop the work, so XML may come out
 * together with a false result.
 */
#include "import/year/text_import.h"

#include "app/utils/sys_utils.h"
#include "base/comma_text.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "base/size_limit.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/settlement_xml.h"
#include "transfer/year/symbol_registry.h"
#include "transfer/year/year_forms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <vector>

namespace text_import {

// One line of a section. The key is trimmed but the value keeps its leading blanks: "a = b=c"
// gives the key "a" and the value " b=c". A line with no equals sign has an empty value.
struct TIniLine {
    QString Key, Value;
};

struct TIniSection {
    QString Name;
    std::vector<TIniLine> Lines;
};

// Sections in text order; duplicate keys are kept (a box may be given twice).
std::vector<TIniSection> ParseIni(const QString& Text) {
    std::vector<TIniSection> sections;
    // The \r\n alternative stands first so that a Windows line end is taken as one break.
    for (const QString& raw : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        // Lines ahead of the first section header belong nowhere and are dropped.
        if (sections.empty()) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            sections.back().Lines.push_back({line, QString()});
        else
            sections.back().Lines.push_back({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
    return sections;
}

// The pointer refers into the given vector, so it holds only while that vector lives unchanged. Of
// sections with equal names the first one wins.
const TIniSection* FindSection(const std::vector<TIniSection>& Sections, const QString& Name) {
    for (const TIniSection& s : Sections)
        if (s.Name.compare(Name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

// The default stands in for a missing key or section, not for an empty value: "rodzaj=" returns an
// empty text, which Read then rejects as not being a number.
QString ReadValue(const TIniSection* Section, const QString& Key, const QString& Default) {
    if (Section)
        for (const TIniLine& l : Section->Lines)
            if (l.Key.compare(Key, Qt::CaseInsensitive) == 0) return l.Value;
    return Default;
}

// Takes the first line of the key out; false when there is none.
bool TakeOut(std::vector<TIniLine>& Lines, const QString& Key, QString& Value) {
    // Erasing ends the loop at once, because it invalidates the iterator. A second line with the
    // same key stays in the list; for keys starting with an asterisk WriteFormul skips such
    // leftovers.
    for (auto it = Lines.begin(); it != Lines.end(); ++it)
        if (it->Key.compare(Key, Qt::CaseInsensitive) == 0) {
            Value = it->Value;
            Lines.erase(it);
            return true;
        }
    Value.clear();
    return false;
}

// Value is 0 whenever the result is false, which covers empty text, trailing letters ("12a") and
// numbers too large for an int.
bool IsWholeNumber(const QString& Text, int& Value) {
    bool ok = false;
    Value = Text.trimmed().toInt(&ok);
    return ok;
}

bool ReadsAsYes(const QString& Value) {
    static const QStringList yes = {QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("tak"),
                                    QStringLiteral("t"), QStringLiteral("yes"),  QStringLiteral("y")};
    return yes.contains(Value.trimmed(), Qt::CaseInsensitive);
}

// The format that box values are converted to, whatever separators their section uses. Built on
// first use and shared from then on.
const TFormatSettings& ProgramFormat() {
    static const TFormatSettings fs = [] {
        TFormatSettings f;
        f.DecimalSeparator = u',';
        f.ThousandSeparator = u' ';
        f.DateSeparator = u'-';
        f.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
        return f;
    }();
    return fs;
}

// The type is read from the last part of the analytic's name, ignoring letter case. Whatever has
// none of these endings counts as plain text and so gets no number or date treatment.
TInputTextType TypeOfAnalytic(const QString& Analytic) {
    const auto ends = [&](const char* s) { return Analytic.endsWith(QLatin1String(s), Qt::CaseInsensitive); };
    if (ends(".Kwota")) return it_currency;
    if (ends(".Procent")) return it_Float;
    if (ends(".Liczba")) return it_Numeric;
    if (ends(".Data")) return it_Date;
    if (ends(".Rok")) return it_rok;
    return it_text;
}

// The value of a plain box: the first item, or the whole unquoted text when the section's own
// separators use the comma (an amount 1234,50 is one value, not two items).
QString BoxValue(const QString& Value, const QStringList& Items, const TFormatSettings& FS) {
    const bool commaFormat =
        FS.DecimalSeparator == u',' || FS.ThousandSeparator == u',' || FS.DateSeparator == u',';
    // With a decimal comma, 1234,50 was split into the items "1234" and "50", so the raw text is
    // returned. A value opening with a quote was delimited on purpose, and its first item is the
    // right one.
    if (commaFormat && !Value.trimmed().startsWith(u'"')) return Value.trimmed();
    return Items.value(0);
}

// Declared ahead because the two records refer to each other: a form holds collections of
// attachments, and a collection holds forms.
struct TFormulCollectionRec;

// One form section of the text. The same record is shared by vFormulAll and by the collection it
// is hung in, hence the shared pointers.
struct TFormulRec {
    QString FFormSymbol;
    quint8 kogo = 0;
    // IniSectionName is the full header text with its "FORM:" prefix. ParentIniSectionName may
    // lack the prefix, and when empty after ReadFormSection it marks a form standing directly in
    // the settlement.
    QString IniSectionName, ParentIniSectionName;
    std::vector<std::shared_ptr<TFormulCollectionRec>> Subformuls;
    // The lines left after the asterisk settings were taken out, in text order.
    std::vector<TIniLine> Data;
    // Filled once another section takes this form as its main form; null until then. It points
    // into the structure owned by the reader, so it must not outlive that structure.
    TXMLFormul* XMLFormul = nullptr;
    // Separators and date format in which this section's values are written.
    TFormatSettings FSSource;
};
using PFormulRec = std::shared_ptr<TFormulRec>;

// Forms of one symbol side by side under the same parent; written as one FORMULCOLLECTION element.
struct TFormulCollectionRec {
    QString FFormSymbol;
    std::vector<PFormulRec> FFormuls;
};
using TCollections = std::vector<std::shared_ptr<TFormulCollectionRec>>;

// Keeps one collection per symbol. Collections stand in the order in which their symbols first
// appear, and forms within them in the order of the calls.
void AddToCollections(TCollections& Collections, const PFormulRec& Formul) {
    for (auto& c : Collections)
        if (c->FFormSymbol == Formul->FFormSymbol) {
            c->FFormuls.push_back(Formul);
            return;
        }
    auto c = std::make_shared<TFormulCollectionRec>();
    c->FFormSymbol = Formul->FFormSymbol;
    c->FFormuls.push_back(Formul);
    Collections.push_back(c);
}

// The three kind lists hold the boxes that decide the settlement kind when ticked. WriteFormul
// compares them with the resolved analytic.
const QStringList KindOneAnalytics = {
    QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
    QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny")};
const QStringList KindThreeAnalytics = {
    QStringLiteral(
        "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"),
    QStringLiteral(
        "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"),
    QStringLiteral(
        "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"),
    QStringLiteral(
        "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny")};
const QStringList KindTwoAnalytics = {
    QStringLiteral(
        "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"),
    QStringLiteral(
        "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny")};
// Either of these boxes, filled in for person 0, shows that there is a spouse and leads to kind 3
// when no kind box was met before.
const QStringList SpouseAnalytics = {
    QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
    QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst")};

// What the form being written already holds for an analytic: the latest value and its FIELD
// element, kept so that AddField can spot repeats or rewrite the element.
struct TWritten {
    QString Value;
    // A handle only; the element itself belongs to vXMLDocument.
    pugi::xml_node Field;
};

// A line whose key gave no analytic. It is set aside until the end of its form, as its number may
// still fall into a range of boxes sharing one analytic.
struct TUnknown {
    QString Key, Value;
    bool HasValue = false, Quiet = false;
};

// Reads one text. Read does not clear the collected forms, messages or XML document first, so each
// text needs a new object.
class TReadTextData_Local {
public:
    bool Read(const QString& TextData, QString& Name, QString& XML, quint8& RodzajRozliczenia,
              QString& ErrText);

private:
    TXMLRozliczenie* Structure();
    QString FindFormSymbol(const QString& Text);
    PFormulRec FindSectionIndex(const QString& Name) const;
    bool ReadFormSection(const TIniSection& Section, QString& Error);
    void WriteCollections(pugi::xml_node Parent, const TCollections& Collections, int Floor);
    void WriteFormul(pugi::xml_node Collection, const PFormulRec& Formul, int Floor);
    bool IsAnalytic(const QString& Key) const;
    QString ResolveAnalytic(const QString& FormSymbol, const QString& Key, bool SubFieldSearch) const;
    void AddField(const QString& Analytic, const QString& Value, int Person, const TFormatSettings& FS,
                  bool Rewrite = false);
    void AddMessage(const QString& Text);

    std::unique_ptr<TXMLRozliczenie> FRozliczenieStructure;
    int FStructureKind = -1;
    int FRodzajRozliczenia = 0;
    int vRodzajRozliczenia = 0;
    TCollections vFormulCollection;
    std::vector<PFormulRec> vFormulAll;
    QString vParentIniSectionNameDefault;
    // Covers one form at a time: WriteFormul empties it at the start, as the same analytic may
    // appear again in the next form.
    QHash<QString, TWritten> vReadedAnalytics; // upper-case analytic
    pugi::xml_document vXMLDocument;
    // The FORMULDATA element that AddField appends to. Each WriteFormul call points it at its own
    // form.
    pugi::xml_node vFormulData;
    PFormulRec vParentFormul;
    int vKogoMax = 0, vKogoMaxMem = 0;
    bool vSpouseSeen = false;
    QString vErrors;
    QSet<QString> vKnownAnalytics; // upper case
};

// Builds the structure on demand and keeps it until the kind changes; an undecided kind (0) uses
// kind 4. Read makes its calls before any box can set the kind, so one structure serves the whole
// run and the XMLFormul pointers stay valid. A call after the kind has changed would replace the
// structure and leave them dangling.
TXMLRozliczenie* TReadTextData_Local::Structure() {
    const int kind = FRodzajRozliczenia == 0 ? 4 : FRodzajRozliczenia;
    if (!FRozliczenieStructure || FStructureKind != kind) {
        FRozliczenieStructure = TXMLRozliczenie::CanCreate(ProgramResourceModule(), kind);
        FStructureKind = kind;
        if (!FRozliczenieStructure)
            throw ERycoError(QStringLiteral("Nie można utworzyć struktury rozliczenia."));
    }
    return FRozliczenieStructure.get();
}

// Any message kept here makes Read return false, even though the XML is still produced.
void TReadTextData_Local::AddMessage(const QString& Text) {
    if (!Text.trimmed().isEmpty()) vErrors += Text + QStringLiteral("\r\n");
}

QString TReadTextData_Local::FindFormSymbol(const QString& Text) {
    // A name several forms share (a family: the PIT-11 of each year) gives the form of this year's
    // settlement; the first form of the name when the year has none of them.
    const TFormulList& year = Structure()->FFormulList;
    const auto find = [&year](const QString& t) -> QString {
        QString first;
        for (const TFormulNameRecord& r : cFormulSymbols())
            if (r.GetStdSymbol().compare(t, Qt::CaseInsensitive) == 0 ||
                r.Symbol.compare(t, Qt::CaseInsensitive) == 0 ||
                r.Family.compare(t, Qt::CaseInsensitive) == 0) {
                if (year.IndexOfBySymbol(r.Symbol) >= 0) return r.Symbol;
                if (first.isEmpty()) first = r.Symbol;
            }
        return first;
    };
    // The name is tried as written first. If that finds nothing, it is reduced to upper-case Latin
    // letters, digits and underscores, so that "pit-37" is looked up again as "PIT37".
    QString symbol = find(Text.trimmed());
    if (!symbol.isEmpty()) return symbol;
    QString reduced;
    for (QChar c : Text) {
        const char16_t u = c.unicode();
        const char16_t up = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
        if ((up >= u'0' && up <= u'9') || (up >= u'A' && up <= u'Z') || up == u'_') reduced += QChar(up);
    }
    return reduced.isEmpty() ? QString() : find(reduced);
}

// The prefix is optional in the name, but the rest must match in full: a section [FORM:PIT-37,1]
// is found by "PIT-37,1" and not by "PIT-37". Only sections already accepted are searched, so a
// main form has to come before its attachments in the text.
PFormulRec TReadTextData_Local::FindSectionIndex(const QString& Name) const {
    QString name = Name.trimmed();
    if (!name.startsWith(QLatin1String("FORM:"), Qt::CaseInsensitive)) name.prepend(QStringLiteral("FORM:"));
    for (const PFormulRec& f : vFormulAll)
        if (f->IniSectionName.compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

// Turns a section into a form record and settles its main form and person. False means that the
// section is refused and left out, with the reason in Error; lesser problems go through AddMessage
// and the form is kept.
bool TReadTextData_Local::ReadFormSection(const TIniSection& Section, QString& Error) {
    auto formul = std::make_shared<TFormulRec>();
    formul->FSSource = TFormatSettings();
    formul->IniSectionName = Section.Name;
    // Skips the five characters of "FORM:" and drops what follows a comma. The part after the
    // comma lets sections of the same form have different names: "FORM:PIT-11,2" gives "PIT-11".
    const QString text = Section.Name.mid(5).section(u',', 0, 0);
    formul->FFormSymbol = FindFormSymbol(text);
    if (formul->FFormSymbol.isEmpty()) {
        Error = QStringLiteral("W [%1] niewłaściwy symbol / nazwa rodziny formularza.").arg(Section.Name);
        return false;
    }
    // A copy, since the section is const and the settings are removed from the list so that the
    // boxes remain.
    std::vector<TIniLine> lines = Section.Lines;
    QString v;
    // The first character of the untrimmed value counts, so a separator has to follow the equals
    // sign directly. An empty value leaves the default in place.
    if (TakeOut(lines, QStringLiteral("*DecSep"), v) && !v.isEmpty())
        formul->FSSource.DecimalSeparator = v[0];
    if (TakeOut(lines, QStringLiteral("*ThSep"), v) && !v.isEmpty())
        formul->FSSource.ThousandSeparator = v[0];
    if (TakeOut(lines, QStringLiteral("*DateSep"), v) && !v.isEmpty()) formul->FSSource.DateSeparator = v[0];
    if (TakeOut(lines, QStringLiteral("*DateFormat"), v) && !v.trimmed().isEmpty())
        formul->FSSource.ShortDateFormat = v.trimmed();
    QString kogoText;
    TakeOut(lines, QStringLiteral("*kogo"), kogoText);
    int kogoGiven = 0;
    // The result is ignored on purpose: missing or unreadable text gives 0 for the repeat check
    // below, and the strict check comes later.
    IsWholeNumber(kogoText, kogoGiven);

    TXMLRozliczenie* structure = Structure();
    const TFormulList& list = structure->FFormulList;
    for (const PFormulRec& earlier : vFormulAll) {
        if (earlier->FFormSymbol != formul->FFormSymbol || earlier->kogo != kogoGiven || !earlier->XMLFormul)
            continue;
        // A repeat is only reported; the section is still taken in.
        if (!earlier->XMLFormul->GetParentFormul() && earlier->XMLFormul->FMaxCount == 1) {
            AddMessage(QStringLiteral("Powtórzono formularz: ") + Section.Name);
            break;
        }
    }

    PFormulRec main;
    QString parent;
    TakeOut(lines, QStringLiteral("*parent"), parent);
    formul->ParentIniSectionName = parent.trimmed();
    if (!formul->ParentIniSectionName.isEmpty()) {
        if (PFormulRec found = FindSectionIndex(formul->ParentIniSectionName)) {
            const int i = list.IndexOfBySymbol(found->FFormSymbol);
            if (i < 0 || list.at(i)->GetParentFormul()) {
                AddMessage(QStringLiteral("Wskazany formularz %1 nie może być formularzem głównym.")
                               .arg(formul->ParentIniSectionName));
            } else {
                found->XMLFormul = list.at(i);
                main = found;
            }
        } else {
            AddMessage(QStringLiteral("Dla załącznika \"%1\" wskazany formularz głowny \"%2\" nie został "
                                      "wcześniej zdefiniowany.")
                           .arg(Section.Name, formul->ParentIniSectionName));
        }
    }
    // A form that stands on its own in the settlement (a PIT-11 beside its PIT-37) and has no place under the
    // return it names stays where it stands; the named return only gives it its person.
    PFormulRec named;
    if (int index = -1; main && list.IndexOfBySymbol(main->FFormSymbol, formul->FFormSymbol) < 0 &&
                        list.CzyMozeBycGlownym(formul->FFormSymbol, index))
        std::swap(named, main);
    // Without a usable main form there are two ways on. A form able to stand alone goes to the top
    // level; any other is attached to the default main form, which is the latest standalone form
    // of group 1 or 2. With no default either, it is reported and also put at the top level.
    if (!main) {
        int index = -1;
        if (list.CzyMozeBycGlownym(formul->FFormSymbol, index)) {
            formul->ParentIniSectionName.clear();
            TXMLFormulGroup* group = list.at(index)->GetFormulGroup();
            if (group && (group->FID == 1 || group->FID == 2)) vParentIniSectionNameDefault = Section.Name;
        } else if (vParentIniSectionNameDefault.isEmpty()) {
            AddMessage(QStringLiteral("Dla załacznika \"%1\" nie określono formularza nadrzędnego.")
                           .arg(Section.Name));
            formul->ParentIniSectionName.clear();
        } else {
            formul->ParentIniSectionName = vParentIniSectionNameDefault;
            if (PFormulRec found = FindSectionIndex(vParentIniSectionNameDefault)) {
                const int i = list.IndexOfBySymbol(found->FFormSymbol);
                found->XMLFormul = i < 0 ? nullptr : list.at(i);
                main = found;
            } else {
                // Reached when the default section was itself refused for its *kogo value, which
                // is checked after its name has been noted as the default.
                AddMessage(QStringLiteral("Błąd: nie znaleziono ") + vParentIniSectionNameDefault);
            }
        }
    }
    if (!kogoText.trimmed().isEmpty()) {
        int kogo = 0;
        // The person is stored in a quint8, so a value outside 0 to 255 would wrap around; it
        // refuses the section instead.
        if (!IsWholeNumber(kogoText, kogo) || kogo < 0 || kogo > 255) {
            Error =
                QStringLiteral("W %1 miewłaściwa wartość \"*kogo=%2\"").arg(formul->FFormSymbol, kogoText);
            return false;
        }
        formul->kogo = quint8(kogo);
    } else {
        // With no person given, the form takes that of its main form, or of the return it named
        // but does not belong under.
        formul->kogo = main ? main->kogo : named ? named->kogo : 0;
    }
    formul->Data = std::move(lines);
    // An attachment that does not fit its main form is reported but stays under it.
    if (main && list.IndexOfBySymbol(main->FFormSymbol, formul->FFormSymbol) < 0)
        AddMessage(QStringLiteral("Dla załącznika \"%1\" określony formularz główny %2 nie jest właściwy.")
                       .arg(Section.Name, formul->ParentIniSectionName));
    vFormulAll.push_back(formul);
    return true;
}

// The set is filled in Read before any form is written; until then nothing counts as an analytic.
bool TReadTextData_Local::IsAnalytic(const QString& Key) const {
    return vKnownAnalytics.contains(Key.toUpper());
}

// Finds the analytic for a key that is an analytic already, a box symbol or a bare number. An
// empty result means the key is unknown.
QString TReadTextData_Local::ResolveAnalytic(const QString& FormSymbol, const QString& Key,
                                             bool SubFieldSearch) const {
    QString analytic;
    if (IsAnalytic(Key)) {
        analytic = Key;
    } else if (!ConvertFieldSymbolToAnalytic(FormSymbol, Key, analytic)) {
        int n = 0;
        // A number with no entry of its own is tried once more with an "a" behind it: "12" becomes
        // "12a".
        if (!IsWholeNumber(Key, n) || !ConvertFieldSymbolToAnalytic(FormSymbol, Key + u'a', analytic))
            analytic.clear();
    }
    if (SubFieldSearch) {
        const TRycoAnalytics& registry = SymbolRegistryData().SymbolRegistry;
        QStringList subs;
        if (!(IsAnalytic(Key) && registry.FindSubfieldsAnalyticsbyAnalytic(Key, subs)) || subs.isEmpty()) {
            subs.clear();
            registry.FindSubfieldsAnalyticsBySymbol(FormSymbol, Key, subs);
        }
        // Picks the first subfield not yet filled in this form, so repeated "~" lines spread over
        // successive subfields. An entry may carry a prefix ended by a slash, which is cut off.
        // When all are taken, the box's own analytic is returned.
        for (QString sub : subs) {
            const qsizetype slash = sub.indexOf(u'/');
            if (slash >= 1) sub = sub.mid(slash + 1);
            if (!vReadedAnalytics.contains(sub.toUpper())) return sub;
        }
    }
    return analytic;
}

// Writes a value as a FIELD element and records it for the current form. VALUE keeps the text as
// given, while INPUTVALUE holds it converted from the section's format to the program's. An empty
// value gets only ANALYTIC and VALUE.
void TReadTextData_Local::AddField(const QString& Analytic, const QString& Value, int Person,
                                   const TFormatSettings& FS, bool Rewrite) {
    const QString key = Analytic.toUpper();
    const auto earlier = vReadedAnalytics.constFind(key);
    pugi::xml_node field;
    if (Rewrite && earlier != vReadedAnalytics.constEnd() && earlier->Field) {
        field = earlier->Field;
        // The element is kept in its place and emptied, as the attributes are all appended afresh
        // below.
        while (field.first_attribute())
            field.remove_attribute(field.first_attribute());
    } else {
        // A different value for the same analytic is reported, ignoring letter case, and the new
        // element is added beside the earlier one. An equal or blank earlier value raises no
        // message.
        if (earlier != vReadedAnalytics.constEnd() && !earlier->Value.trimmed().isEmpty() &&
            earlier->Value.compare(Value, Qt::CaseInsensitive) != 0) {
            QString symbol = SymbolRegistryData().SymbolRegistry.FindSymbolByAnalytic(Analytic);
            AddMessage(QStringLiteral("Nastąpiło powtórzenie danych [Symbol:%1, Dane poprzednie:\"%2\", Dane "
                                      "powtórzone:\"%3\"]")
                           .arg(symbol.isEmpty() ? Analytic : symbol, earlier->Value, Value));
        }
        field = vFormulData.append_child("FIELD");
    }
    field.append_attribute("ANALYTIC").set_value(Analytic.toUtf8().constData());
    field.append_attribute("VALUE").set_value(Value.toUtf8().constData());
    if (!Value.isEmpty()) {
        const TInputTextType type = TypeOfAnalytic(Analytic);
        if (type != it_text && type != it_rok) field.append_attribute("LOCK").set_value("true");
        TInputTextUtils utils = TInputTextUtils::Create(ProgramFormat(), FS, type);
        utils.SetInputText(Value);
        field.append_attribute("VALUESTATE").set_value("1");
        field.append_attribute("INPUTVALUE")
            .set_value(utils.ConvertInputText(ProgramFormat()).toUtf8().constData());
        if (type == it_text && Person == 0 && !Value.trimmed().isEmpty() &&
            SpouseAnalytics.contains(Analytic))
            vSpouseSeen = true;
    }
    vReadedAnalytics.insert(key, {Value, field});
}

// Writes a form with its boxes and then its attachments. The person never falls below that of the
// form above: an attachment with 0 under a form with 1 is written with KOGO 1.
void TReadTextData_Local::WriteFormul(pugi::xml_node Collection, const PFormulRec& Formul, int Floor) {
    vReadedAnalytics.clear();
    const int kogo = std::max<int>(Formul->kogo, Floor);
    pugi::xml_node formul = Collection.append_child("FORMUL");
    formul.append_attribute("NAME").set_value(Formul->FFormSymbol.toUtf8().constData());
    formul.append_attribute("KOGO").set_value(kogo);
    formul.append_attribute("UPO").set_value("");
    formul.append_child("FORMULOPTIONS");
    vFormulData = formul.append_child("FORMULDATA");
    if (Formul->ParentIniSectionName.isEmpty() && Formul->kogo > vKogoMax) vKogoMax = Formul->kogo;

    std::vector<TUnknown> unknown;
    for (const TIniLine& line : Formul->Data) {
        QString key = line.Key.trimmed();
        if (key.isEmpty() || key.startsWith(u'*')) continue;
        bool next = false, quiet = false;
        // Prefixes may come in either order, as in "-~12". "~" asks for the next free subfield,
        // "-" silences the message about an unknown box.
        while (!key.isEmpty() && (key[0] == u'~' || key[0] == u'-')) {
            (key[0] == u'~' ? next : quiet) = true;
            key.remove(0, 1);
        }
        QString analytic = IsAnalytic(key) ? key : ResolveAnalytic(Formul->FFormSymbol, key, false);
        const QStringList items =
            line.Value.isEmpty() ? QStringList() : DelimitedTextSplit(line.Value, u',', u'"', true);
        if (analytic.isEmpty()) {
            unknown.push_back({key, items.value(0), !items.isEmpty(), quiet});
            continue;
        }
        if (!items.isEmpty()) {
            if (analytic.endsWith(QLatin1String("_parent"), Qt::CaseInsensitive) ||
                analytic.endsWith(QLatin1String(".wyliczeniowy"), Qt::CaseInsensitive)) {
                QStringList options;
                // A choice box takes its options in two ways. A list names them, so "1,3" means
                // options 1 and 3. A text starting with 0 is a row of flags in which the position
                // is the option number, so "0101" also means 1 and 3. Each option then fills the
                // box named key, underscore, number.
                if (!items[0].startsWith(u'0')) {
                    options = items;
                } else {
                    for (qsizetype i = 1; i < items[0].size(); ++i)
                        if (items[0][i] == u'1') options << QString::number(i);
                }
                for (const QString& option : options) {
                    const QString sub = ResolveAnalytic(Formul->FFormSymbol, key + u'_' + option, false);
                    if (!sub.isEmpty())
                        AddField(sub, QStringLiteral("1"), kogo, Formul->FSSource);
                    else if (!quiet)
                        AddMessage(QStringLiteral("W danych \"%1\" wystąpił nieznany numer pola \"%2\"")
                                       .arg(Formul->IniSectionName, key + u'_' + option));
                }
            } else {
                if (next && !analytic.contains(QLatin1String("_pp"))) {
                    const QString sub = ResolveAnalytic(Formul->FFormSymbol, key, true);
                    if (!sub.isEmpty()) analytic = sub;
                }
                AddField(analytic, BoxValue(line.Value, items, Formul->FSSource), kogo, Formul->FSSource);
            }
        }
        // Checked after each recognised line until a kind is found, and then fixed for the rest of
        // the run. The first deciding line therefore wins, in the order in which forms are
        // written.
        if (FRodzajRozliczenia == 0) {
            const bool yes = ReadsAsYes(items.value(0));
            if (yes && KindOneAnalytics.contains(analytic))
                FRodzajRozliczenia = 1;
            else if (yes && KindThreeAnalytics.contains(analytic))
                FRodzajRozliczenia = 3;
            else if (yes && KindTwoAnalytics.contains(analytic))
                FRodzajRozliczenia = 2;
            else if (vSpouseSeen)
                FRodzajRozliczenia = 3;
        }
    }

    if (!unknown.empty()) {
        static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
        for (const QString& entry :
             SymbolRegistryData().SymbolRegistry.GetSymbolsAndAnalytics(Formul->FFormSymbol)) {
            const qsizetype eq = entry.indexOf(u'=');
            if (eq < 0) continue;
            const QRegularExpressionMatch m = range.match(entry.left(eq));
            if (!m.hasMatch()) continue;
            const int first = m.captured(1).toInt(), last = m.captured(2).toInt();
            // Leaves out reversed ranges and bounds the loop over the numbers.
            if (last < first || last - first > 1000) continue;
            const QString analytic = entry.mid(eq + 1);
            QString value = vReadedAnalytics.value(analytic.toUpper()).Value;
            static const QRegularExpression onlyBits(QStringLiteral("^[01]*$"));
            // A value of just zeros and ones, or none, is not kept as the start of the joined
            // text; any other earlier value stays in front.
            if (onlyBits.match(value).hasMatch()) value.clear();
            for (int n = first; n <= last; ++n)
                for (auto it = unknown.begin(); it != unknown.end();) {
                    if (it->Key == QString::number(n) && it->HasValue) {
                        value += (value.isEmpty() ? QString() : QStringLiteral(" ")) + it->Value;
                        it = unknown.erase(it);
                    } else {
                        ++it;
                    }
                }
            // Rewrites the element if the analytic was written already, so the joined text causes
            // neither a second FIELD nor a repeat message.
            if (!value.isEmpty()) AddField(analytic, value, kogo, Formul->FSSource, true);
        }
    }
    for (const TUnknown& u : unknown)
        if (!u.Quiet)
            AddMessage(QStringLiteral("W danych \"%1\" wystąpił nieznany numer pola \"%2\"")
                           .arg(Formul->IniSectionName, u.HasValue ? u.Key + u'=' + u.Value : u.Key));

    // Must come after all boxes of this form: the recursion empties vReadedAnalytics and points
    // vFormulData at the attachment.
    if (!Formul->Subformuls.empty()) {
        vKogoMaxMem = vKogoMax;
        WriteCollections(formul.append_child("SUBFORMULS"), Formul->Subformuls, kogo);
        vKogoMax = vKogoMaxMem;
    }
}

// Calls WriteFormul, which comes back here for attachments, so the nesting of the XML follows the
// nesting of the records. Floor is the person of the form above, 0 at the top.
void TReadTextData_Local::WriteCollections(pugi::xml_node Parent, const TCollections& Collections,
                                           int Floor) {
    for (const auto& c : Collections) {
        pugi::xml_node collection = Parent.append_child("FORMULCOLLECTION");
        collection.append_attribute("NAME").set_value(c->FFormSymbol.toUtf8().constData());
        for (const PFormulRec& f : c->FFormuls)
            WriteFormul(collection, f, Floor);
    }
}

// Early returns leave Name and XML empty and RodzajRozliczenia untouched. Once past the checks the
// XML is built even if messages were collected, and the result is true only when there were none.
bool TReadTextData_Local::Read(const QString& TextData, QString& Name, QString& XML,
                               quint8& RodzajRozliczenia, QString& ErrText) {
    Name.clear();
    XML.clear();
    ErrText.clear();
    const QString upper = TextData.toUpper();
    if (!upper.contains(QLatin1String("[ROZLICZENIE]")) && !upper.contains(QLatin1String("[FORM:"))) {
        ErrText =
            QStringLiteral("Dane nie zawierają danych do importu rozliczenia ani pojedyńczych formularzy.");
        return false;
    }
    const std::vector<TIniSection> sections = ParseIni(TextData);
    const TIniSection* settings = FindSection(sections, QStringLiteral("Rozliczenie"));
    const QString rodzajText = ReadValue(settings, QStringLiteral("rodzaj"), QStringLiteral("0"));
    int rodzaj = 0;
    if (!IsWholeNumber(rodzajText, rodzaj)) {
        ErrText = QStringLiteral("Nieprawidłowa wartość \"%1\" rodzaju rozliczenia.").arg(rodzajText);
        return false;
    }
    if (rodzaj < 0 || rodzaj > 4) {
        ErrText = QStringLiteral("Nieprawidłowy numer \"%1\" rodzaju rozliczenia.").arg(rodzaj);
        return false;
    }
    // Only a fallback: the kind found in the boxes comes first.
    vRodzajRozliczenia = rodzaj;

    // The registry has to be loaded before its analytics are copied into the lookup set.
    EnsureSymbolRegistry();
    for (const QString& a : SymbolRegistryData().SymbolRegistry.SortedByAnalytic())
        vKnownAnalytics.insert(a.toUpper());

    for (const TIniSection& s : sections) {
        if (!s.Name.startsWith(QLatin1String("FORM:"), Qt::CaseInsensitive)) continue;
        QString error;
        if (!ReadFormSection(s, error)) AddMessage(error);
    }
    // A pass of its own, since the main form of each record has to be settled before the records
    // are grouped. Forms with no parent go to the top level.
    for (const PFormulRec& f : vFormulAll) {
        if (f->ParentIniSectionName.isEmpty()) {
            AddToCollections(vFormulCollection, f);
        } else if (PFormulRec main = FindSectionIndex(f->ParentIniSectionName)) {
            AddToCollections(main->Subformuls, f);
        } else {
            AddMessage(QStringLiteral("Nie znaleziono formularza nadrzędnego: ") + f->ParentIniSectionName +
                       QStringLiteral("."));
        }
    }
    const TFormulList& list = Structure()->FFormulList;
    for (const PFormulRec& f : vFormulAll)
        for (const auto& c : f->Subformuls) {
            const int count = int(c->FFormuls.size());
            if (count <= 1) continue;
            const int i = list.IndexOfBySymbol(f->FFormSymbol, c->FFormSymbol);
            if (i < 0) continue;
            const int max = list.at(i)->FMaxCount;
            // Too many attachments are reported but all are written. A maximum of 0 sets no limit.
            if (max > 0 && max < count)
                AddMessage(
                    QStringLiteral("Do formularza \"%1\" dodano %2 zał. \"%3\". Maksymalna ilość to %4.")
                        .arg(f->IniSectionName)
                        .arg(count)
                        .arg(c->FFormSymbol)
                        .arg(max));
        }

    pugi::xml_node root = vXMLDocument.append_child("ROZLICZENIE");
    root.append_attribute("VERSION").set_value("0.4");
    root.append_attribute("ROKROZLICZENIA")
        .set_value(ReadValue(settings, QStringLiteral("Rok"), QStringLiteral("2022"))
                       .trimmed()
                       .toUtf8()
                       .constData());
    Name = ReadValue(settings, QStringLiteral("Nazwa"), QString()).trimmed();
    // Has to run before the kind is written to the root, because the boxes set FRodzajRozliczenia
    // and the top-level forms set vKogoMax along the way.
    WriteCollections(root.append_child("ROZLICZENIEDATA"), vFormulCollection, 0);
    if (FRodzajRozliczenia == 0) {
        // A valid kind of the settings is used when the data decide nothing; spouse forms still give 4.
        if (vKogoMax > 0)
            FRodzajRozliczenia = 4;
        else if (vRodzajRozliczenia >= 1)
            FRodzajRozliczenia = vRodzajRozliczenia;
        else
            FRodzajRozliczenia = 1;
    }
    root.append_attribute("RODZAJROZLICZENIA").set_value(FRodzajRozliczenia);
    std::ostringstream os;
    root.print(os, "", pugi::format_raw);
    // AddRozliczenieCRC gets the printed root element alone; the XML declaration is put in front
    // of its result.
    XML = QStringLiteral("<?xml version=\"1.0\"?>") + AddRozliczenieCRC(QString::fromStdString(os.str()));
    RodzajRozliczenia = quint8(FRodzajRozliczenia);
    ErrText = vErrors;
    return ErrText.trimmed().isEmpty();
}

} // namespace text_import

namespace uRycoNGReader {

// Texts over the limit, counted in UTF-16 units, are turned down before any parsing.
// RodzajRozliczenia is not set in that case, so the caller should give it a starting value.
bool ReadTextData(const QString& TextData, QString& Name, QString& XML, quint8& RodzajRozliczenia,
                  QString& ErrText) {
    if (TextData.size() > RozliczenieSizeLimit) {
        Name.clear();
        XML.clear();
        ErrText = DataTooLargeText();
        return false;
    }
    text_import::TReadTextData_Local local;
    return local.Read(TextData, Name, XML, RodzajRozliczenia, ErrText);
}

} // namespace uRycoNGReader

// The exported form of the reader. Exceptions become the error text and a false result, so none of
// those from reading crosses the interface. Null output pointers are skipped; the others are
// filled on failure too, where the kind may be 0.
bool ReadTextData(const char16_t* TextData, char16_t** Name, char16_t** XML, uint8_t* RodzajRozliczenia,
                  char16_t** ErrText) {
    QString name, xml, err;
    quint8 rodzaj = 0;
    bool result = false;
    try {
        result = uRycoNGReader::ReadTextData(ng_exports::FromUtf16(TextData), name, xml, rodzaj, err);
    } catch (const ERycoError& e) {
        err = e.Message();
        result = false;
    } catch (const std::exception& e) {
        err = QString::fromUtf8(e.what());
        result = false;
    } catch (...) {
        err = QStringLiteral("Nieoczekiwany błąd podczas odczytu danych importu.");
        result = false;
    }
    if (RodzajRozliczenia) *RodzajRozliczenia = rodzaj;
    if (Name) *Name = ng_exports::ToUtf16(name);
    if (XML) *XML = ng_exports::ToUtf16(xml);
    if (ErrText) *ErrText = ng_exports::ToUtf16(err);
    return result;
}
