/*
 * Lets the user pick one dictionary entry from a searchable list or tree and returns its index in
 * that dictionary. ShowTooltipListForm fills the window, runs it modally and reads the current
 * row; ChosenEntry turns a list type and index into the field's text and the values that go with
 * it. Each row carries its dictionary index as a tag, or -1 when it cannot be chosen. FSelect
 * switches FillList between showing all entries with the value marked and narrowing them to the
 * search text. A refill destroys the rows, so row pointers must not be kept across it.
 */
#include "ui/formview/formul_tooltip_list_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/popup_busy_guard.h"

#include "calc/framework/dictionary_module.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

// Set by Wybierz when a tax office is taken: true for the name row, false for the address row.
// ChosenEntry reads it, so it has to be called before another office is picked.
bool WybranoNazweUrzedu = false;

namespace formul_tooltip_list_form_cpp {
bool gBusy = false;
TDictionaryModule* gModule = nullptr;
QPointer<TFormulTooltipListForm> gCurrent;

// A module set through UseDictionaryModule goes first; setting null returns to the shared one. The
// pointer is not owned here, so the module must outlive its use.
TDictionaryModule* Module() {
    return gModule ? gModule : GetDictionaryModule();
}

// The row belongs to nobody until the caller adds it to the list or to a parent row.
QTreeWidgetItem* NewRow(const QString& Text, int Tag) {
    auto* i = new QTreeWidgetItem(QStringList{Text});
    i->setData(0, Qt::UserRole, Tag);
    return i;
}

// No row and a row that cannot be chosen both give -1, so callers can test for a negative tag
// alone.
int TagOf(const QTreeWidgetItem* Item) {
    return Item ? Item->data(0, Qt::UserRole).toInt() : -1;
}

// One entry of a flat or grouped list: its row text, the text searched, and whether it is the value.
struct TEntry {
    // Searched can differ from Row, for instance where the row puts spaces between a code and a
    // name.
    QString Row, Searched;
    bool Match = false;
    QStringList Groups; // voivodeship, district
};
} // namespace formul_tooltip_list_form_cpp

// Fills the form's list from the dictionary of its list type.
struct TListFiller {
    using TEntry = formul_tooltip_list_form_cpp::TEntry;
    TFormulTooltipListForm* F;
    QString Search; // upper case

    // While a value is being marked every entry is listed. Otherwise the text must contain Search,
    // which has to be upper case already since only the entry is converted here.
    bool Listed(const TEntry& E) const {
        return F->FSelect || Search.isEmpty() || E.Searched.toUpper().contains(Search);
    }

    // Describe fills in the entry and returns false to leave the item out. A row's tag is the
    // item's index in the whole dictionary, so entries left out make gaps in the tags but never
    // shift them.
    template <class TList, class TFunc> void Fill(TList& List, TFunc Describe) {
        using namespace formul_tooltip_list_form_cpp;
        F->FDMList = &List;
        QHash<QString, QTreeWidgetItem*> top;    // voivodeship groups by their upper-case text
        QHash<QString, QTreeWidgetItem*> second; // district groups by voivodeship and district
        QTreeWidgetItem* selected = nullptr;
        for (int i = 0; i < List.Count(); ++i) {
            auto* item = List.GetItem(i);
            TEntry e;
            if (!Describe(item, e)) continue;
            if (!Listed(e)) continue;
            QTreeWidgetItem* parent = nullptr;
            QString key;
            for (int level = 0; level < e.Groups.size(); ++level) {
                // The key grows with each level: "A", separator, then "A", separator, "B",
                // separator. Districts of the same name in two voivodeships therefore stay two
                // groups, and the separator keeps "AB" with "C" apart from "A" with "BC".
                key += e.Groups[level].toUpper() + u'\x1f';
                QHash<QString, QTreeWidgetItem*>& h = level == 0 ? top : second;
                // The lookup adds an empty slot for a new key, so a null here means the group has
                // not been made yet. Groups are made only for listed entries, and a narrowed list
                // has no empty ones.
                QTreeWidgetItem*& g = h[key];
                if (!g) {
                    g = NewRow(e.Groups[level], -1);
                    if (parent)
                        parent->addChild(g);
                    else
                        F->FList->addTopLevelItem(g);
                    // The value may name a group instead of an entry. The first match wins, and a
                    // group is tested before the rows inside it.
                    if (F->FSelect && !selected && e.Groups[level].toUpper() == Search) selected = g;
                }
                parent = g;
            }
            QTreeWidgetItem* row = NewRow(e.Row, i);
            if (parent)
                parent->addChild(row);
            else
                F->FList->addTopLevelItem(row);
            if (F->FSelect && !selected && e.Match) selected = row;
        }
        // Left to the end because a row can be made current and its parents expanded only once
        // they are in the tree.
        Select(selected);
    }

    // Marks the row as the found value and opens its parents so that it can be seen. Null leaves
    // FValueFound false, which tells ShowTooltipListForm to fill again as a search.
    void Select(QTreeWidgetItem* Row) {
        if (!Row) return;
        F->FValueFound = true;
        for (QTreeWidgetItem* p = Row->parent(); p; p = p->parent())
            p->setExpanded(true);
        F->FList->setCurrentItem(Row);
        // Scrolling waits for the timer because the first fill runs before exec, when the window
        // is not yet laid out.
        F->FScrollTimer->start();
    }
};

TFormulTooltipListForm* TFormulTooltipListForm::Current() {
    return formul_tooltip_list_form_cpp::gCurrent;
}

void TFormulTooltipListForm::UseDictionaryModule(TDictionaryModule* Module) {
    formul_tooltip_list_form_cpp::gModule = Module;
}

TDictionaryModule* TFormulTooltipListForm::DictionaryModule() {
    return formul_tooltip_list_form_cpp::Module();
}

// Leaves Value as the caller gave it when there is no module, the index is out of range or the
// type has no case here. Linked and After are added to, not cleared. A ltGmina entry gives its own
// name as Value and three links: 0 with "Polska", 1 with the voivodeship, 2 with the district.
void TFormulTooltipListForm::ChosenEntry(TListType Kind, int Index, QString& Value,
                                         std::vector<std::pair<int, QString>>& Linked,
                                         std::vector<QString>& After) {
    TDictionaryModule* m = DictionaryModule();
    if (!m || Index < 0) return;
    // Checks the upper bound only, as a negative index has already returned. A null result makes
    // the cases below skip their work.
    const auto pick = [Index](auto& List) { return Index < List.Count() ? List.GetItem(Index) : nullptr; };
    switch (Kind) {
    case ltUS:
    case ltUSOSDP:
        if (TDMUrzadSkarbowy* u = pick(m->UrzedySkarbowe())) {
            // The same index stands for both rows of an office, so the flag decides between its
            // name and its address. For ltUS that text is also passed on as link 0.
            Value = WybranoNazweUrzedu ? u->Nazwa : u->Adres;
            if (Kind == ltUS) {
                Linked.emplace_back(0, Value);
                Linked.emplace_back(1, u->RachPit);
            } else
                After.push_back(u->Naczelnik);
        }
        break;
    case ltUSNaczelnik:
        if (auto* u = pick(m->UrzedySkarbowe())) Value = u->Naczelnik;
        break;
    // The variants without Polska share the case: the index counts in the full dictionary, where
    // the country left out of the list still has its place.
    case ltKraj:
    case ltKrajWithoutPolska:
        if (auto* k = pick(m->Kraje())) Value = k->NazwaKraju;
        break;
    case ltKodKraju:
    case ltKodKrajuWithoutPolska:
        if (auto* k = pick(m->Kraje())) Value = k->KodKraju;
        break;
    case ltKrajUE:
    case ltKrajUEWithoutPolska:
        if (auto* k = pick(m->KrajeUE())) Value = k->NazwaKraju;
        break;
    case ltKodKrajuUE:
    case ltKodKrajuUEWithoutPolska:
        if (auto* k = pick(m->KrajeUE())) Value = k->KodKraju;
        break;
    case ltKodKrajuPITTP:
        if (auto* k = pick(m->KrajePITTP())) Value = k->KodKraju;
        break;
    case ltKodKrajuWydaniaISOMf:
    case ltKodKrajuWydaniaISOMfWithoutPolska:
        if (auto* k = pick(m->KrajeWydaniaISOMf())) Value = k->KodKraju;
        break;
    case ltKrajWydaniaISOMf:
    case ltKrajWydaniaISOMfWithoutPolska:
        if (auto* k = pick(m->KrajeWydaniaISOMf())) Value = k->NazwaKraju;
        break;
    case ltWojewodztwo:
        if (auto* w = pick(m->Wojewodztwa())) {
            Value = w->NazwaWojewodztwa;
            Linked.emplace_back(0, QStringLiteral("Polska"));
        }
        break;
    case ltPowiat:
        if (auto* p = pick(m->Powiaty())) {
            Value = p->NazwaPowiatu;
            Linked.emplace_back(0, QStringLiteral("Polska"));
            Linked.emplace_back(1, p->NazwaWojewodztwa);
        }
        break;
    case ltGmina:
        if (auto* g = pick(m->Gminy())) {
            Value = g->NazwaGminy;
            Linked.emplace_back(0, QStringLiteral("Polska"));
            Linked.emplace_back(1, g->NazwaWojewodztwa);
            Linked.emplace_back(2, g->NazwaPowiatu);
        }
        break;
    case ltSSE:
        if (auto* z = pick(m->SSEY())) Value = z->KOD;
        break;
    case ltSSERodzajKosztu:
        if (auto* r = pick(m->SSERodzajKosztuRecords())) Value = r->LP;
        break;
    case ltTypIdentyfikatoraOsoby:
        if (auto* t = pick(m->TypIdentyfikatoraOsoby())) Value = t->Symbol;
        break;
    case ltNumerWyboruDSPR:
        if (auto* d = pick(m->NumerWyboruDSPRRecords())) Value = d->Numer;
        break;
    case ltRodzajDokumentuTozsamosci:
        if (auto* n = pick(m->RodzajDokumentuTozsamosci())) Value = n->Nazwa;
        break;
    case ltNazwaOrganuProwadzacegoEwidencjeLubRejestr:
        if (auto* n = pick(m->NazwaOrganuProwadzacegoEwidencjeLubRejestr())) Value = n->Nazwa;
        break;
    case ltNazwaEwidencjiLubRejestru:
        if (auto* n = pick(m->NazwaEwidencjiLubRejestru())) Value = n->Nazwa;
        break;
    case ltRodzajID:
        if (auto* n = pick(m->RodzajID())) Value = n->Nazwa;
        break;
    case ltWaluty:
        if (auto* w = pick(m->Waluty())) Value = w->Kod;
        break;
    default:
        break;
    }
}

bool TFormulTooltipListForm::ShowTooltipListForm(QObject* AOwner, const QString& UserSymbol,
                                                 const QString& InputValue, TListType ListType, int& Index) {
    return ShowTooltipListForm(AOwner, UserSymbol, InputValue, ListType, nullptr, Index);
}

// Index is written only when the result is true. A busy popup, ltNull, a closed window or a row
// that cannot be chosen all give false and leave it alone.
bool TFormulTooltipListForm::ShowTooltipListForm(QObject* AOwner, const QString& UserSymbol,
                                                 const QString& InputValue, TListType ListType,
                                                 TPITFormul* Formul, int& Index) {
    using namespace formul_tooltip_list_form_cpp;
    TPopupBusyGuard busy(gBusy);
    if (!busy.Taken() || ListType == ltNull) return false;
    TFormulTooltipListForm f(AOwner, UserSymbol, ListType);
    f.FFormul = Formul;
    f.FSearch->setText(InputValue);
    f.FSearch->setCursorPosition(int(InputValue.size()));
    // The box's value is shown chosen among all entries; a text that names none (typed in part) narrows the
    // list as a search does.
    f.FSelect = !InputValue.trimmed().isEmpty();
    f.FillList();
    // A text that is no entry's value marks nothing in the first fill, so the second one lists
    // just the entries containing it.
    if (f.FSelect && !f.FValueFound) {
        f.FSelect = false;
        f.FillList();
    }
    // From here on typing narrows the list, whichever way it was first filled.
    f.FSelect = false;
    // The list already answers the value put in the search: a refill by the delay would drop its choice.
    f.FSearchTimer->stop();
    gCurrent = &f;
    f.exec();
    gCurrent = nullptr;
    QTreeWidgetItem* row = f.FList->currentItem();
    // A current row alone is not a choice: it may have been marked by the fill, so the window must
    // also have been closed through Wybierz.
    if (!f.FPostClose || !row) return false;
    const int tag = TagOf(row);
    if (tag < 0) return false;
    Index = tag;
    if (f.FDMList && tag < f.FDMList->Count()) {
        TDMObject* entry = f.FDMList->Item(tag);
        const QString compare = entry->CompareValue();
        entry->IncUsedCount();
        // The entry is looked up again by the value saved before counting, so the index returned
        // is right even if the use count changes the order of the list. If it is not found, the
        // row's tag stands.
        const int again = f.FDMList->IndexOfCompareValue(compare);
        if (again >= 0) Index = again;
    }
    return true;
}

TFormulTooltipListForm::TFormulTooltipListForm(QObject* AOwner, const QString& UserSymbol, TListType ListType)
    : TFormInternal(AOwner), FListType(ListType) {
    setWindowTitle(QStringLiteral("Lista wyboru dla pola ") + UserSymbol);
    setWindowFlag(Qt::Tool, true);
    setSizeGripEnabled(true);
    resize(601, 434);
    auto* l = new QVBoxLayout(this);
    FSearch = new QLineEdit(this);
    FSearch->setPlaceholderText(QStringLiteral("Wyszukaj"));
    FSearch->setClearButtonEnabled(true);
    FSearch->setFixedHeight(25);
    if (const QImage* i = KitIcons().SearchDefault)
        FSearch->addAction(QIcon(QPixmap::fromImage(*i)), QLineEdit::LeadingPosition);
    // Lets the list be worked from the keyboard while the focus stays in the search box.
    FSearch->installEventFilter(this);
    FList = new QTreeWidget(this);
    FList->setHeaderHidden(true);
    // Rows of one height spare the view from measuring each of them in long lists.
    FList->setUniformRowHeights(true);
    FList->setContentsMargins(-2, 0, -2, 0);
    FWybierz = new QPushButton(QStringLiteral("Wybierz"), this);
    if (const QImage* i = KitIcons().Checked) FWybierz->setIcon(QPixmap::fromImage(*i));
    FZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    // Return is handled by this class, so neither button may take it as the dialog's default.
    for (QPushButton* b : {FWybierz, FZamknij})
        b->setAutoDefault(false);
    l->addWidget(FSearch);
    l->addWidget(FList, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(FWybierz);
    bottom->addWidget(FZamknij);
    l->addLayout(bottom);
    FSearchTimer = new QTimer(this);
    FSearchTimer->setSingleShot(true);
    // Each change of the text restarts this timer, so the refill comes 250 ms after the last
    // keystroke and not once per letter.
    FSearchTimer->setInterval(250);
    FScrollTimer = new QTimer(this);
    FScrollTimer->setSingleShot(true);
    FScrollTimer->setInterval(1);
    QObject::connect(FSearchTimer, &QTimer::timeout, this, [this] { FillList(); });
    QObject::connect(FScrollTimer, &QTimer::timeout, this, [this] {
        // The current row is asked for when the timer fires, since a refill in between would have
        // destroyed a remembered one.
        if (QTreeWidgetItem* i = FList->currentItem())
            FList->scrollToItem(i, QAbstractItemView::PositionAtCenter);
    });
    QObject::connect(FSearch, &QLineEdit::textChanged, this, [this] { FSearchTimer->start(); });
    QObject::connect(FWybierz, &QPushButton::clicked, this, [this] { Wybierz(); });
    QObject::connect(FZamknij, &QPushButton::clicked, this, [this] { reject(); });
    QObject::connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item, int) {
        if (formul_tooltip_list_form_cpp::TagOf(Item) >= 0)
            Wybierz();
        else
            Item->setExpanded(!Item->isExpanded());
    });
}

TFormulTooltipListForm::~TFormulTooltipListForm() = default;

void TFormulTooltipListForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    if (QWidget* owner = FindFormByOwner(parent()); owner && owner != this && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    // Typing can start a search at once, without a click.
    FSearch->setFocus();
}

// Counts rows that can be chosen, not dictionary entries: a tax office has a name row and an
// address row with the same index, so 10 offices count as 20.
int TFormulTooltipListForm::EntryCount() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(FList); *it; ++it)
        if (formul_tooltip_list_form_cpp::TagOf(*it) >= 0 && !(*it)->isHidden()) ++n;
    return n;
}

// With no current row or a group row nothing happens and the window stays open.
void TFormulTooltipListForm::Wybierz() {
    QTreeWidgetItem* row = FList->currentItem();
    if (!row || formul_tooltip_list_form_cpp::TagOf(row) < 0) return;
    // An office's name row has the address row as its child, while the address row has none, so
    // having children tells which one was taken.
    if (FListType == ltUS || FListType == ltUSOSDP) WybranoNazweUrzedu = row->childCount() > 0;
    FPostClose = true;
    accept();
}

// Builds the rows for FListType from the current search text. The wait cursor and the stopped
// repainting are undone at the end, so no case may return early: the cursor would stay and the
// list would remain frozen.
void TFormulTooltipListForm::FillList() {
    using TEntry = formul_tooltip_list_form_cpp::TEntry;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FList->setUpdatesEnabled(false);
    FList->clear();
    // Set again by the branch that fills the list; it stays null for types without a dictionary
    // here, and no use is counted then.
    FDMList = nullptr;
    FValueFound = false;
    // Holds the upper-case search text for the whole call. The describing functions below refer to
    // it, so they must not outlive this call.
    TListFiller fill{this, FSearch->text().toUpper()};
    const QString& s = fill.Search;
    TDictionaryModule* m = formul_tooltip_list_form_cpp::Module();
    // Makes the describing function for a country list. ByCode decides whether the field's value
    // is compared with the code or the name. The row has both, so a search finds "DE - Niemcy" by
    // "DE" as well as by "NIEM".
    auto country = [&](bool ByCode, bool WithoutPolska) {
        return [&s, ByCode, WithoutPolska](TDMKraj* k, TEntry& e) {
            // Leaves the country out of the rows only; the tags of the others still count it.
            if (WithoutPolska && k->NazwaKraju.toUpper() == QStringLiteral("POLSKA")) return false;
            e.Row = e.Searched = k->KodKraju + QStringLiteral(" - ") + k->NazwaKraju;
            e.Match = (ByCode ? k->KodKraju : k->NazwaKraju).toUpper() == s;
            return true;
        };
    };
    // Serves the dictionaries whose items are plain names, where the row, the searched text and
    // the value are the same.
    auto name = [&s](TDMName* n, TEntry& e) {
        e.Row = e.Searched = n->Nazwa;
        e.Match = n->Nazwa.toUpper() == s;
        return true;
    };
    switch (FListType) {
    case ltUS:
    case ltUSOSDP: {
        // Offices do not go through Fill because each one makes two rows, the name with the
        // address below it. Both carry the same index, and a search keeps the office when either
        // text contains it.
        TDMUrzadSkarbowe& list = m->UrzedySkarbowe();
        FDMList = &list;
        QTreeWidgetItem* selected = nullptr;
        for (int i = 0; i < list.Count(); ++i) {
            TDMUrzadSkarbowy* u = list.GetItem(i);
            if (!FSelect && !s.isEmpty() && !u->Nazwa.toUpper().contains(s) &&
                !u->Adres.toUpper().contains(s))
                continue;
            QTreeWidgetItem* row = formul_tooltip_list_form_cpp::NewRow(u->Nazwa, i);
            QTreeWidgetItem* adres = formul_tooltip_list_form_cpp::NewRow(u->Adres, i);
            row->addChild(adres);
            FList->addTopLevelItem(row);
            // The first matching office wins, and within one office the name goes before the
            // address. A marked address row is brought into view when Select opens its parent.
            if (FSelect && !selected) {
                if (u->Nazwa.toUpper() == s)
                    selected = row;
                else if (u->Adres.toUpper() == s)
                    selected = adres;
            }
        }
        fill.Select(selected);
        break;
    }
    case ltUSNaczelnik:
        fill.Fill(m->UrzedySkarbowe(), [&s](TDMUrzadSkarbowy* u, TEntry& e) {
            e.Row = e.Searched = u->Naczelnik;
            e.Match = u->Naczelnik.toUpper() == s;
            return true;
        });
        break;
    case ltKraj:
        fill.Fill(m->Kraje(), country(false, false));
        break;
    case ltKrajWithoutPolska:
        fill.Fill(m->Kraje(), country(false, true));
        break;
    case ltKodKraju:
        fill.Fill(m->Kraje(), country(false, false));
        break;
    case ltKodKrajuWithoutPolska:
        fill.Fill(m->Kraje(), country(false, true));
        break;
    case ltKrajUE:
    case ltKodKrajuUE:
        fill.Fill(m->KrajeUE(), country(false, false));
        break;
    case ltKrajUEWithoutPolska:
    case ltKodKrajuUEWithoutPolska:
        fill.Fill(m->KrajeUE(), country(false, true));
        break;
    case ltKodKrajuPITTP:
        fill.Fill(m->KrajePITTP(), country(true, false));
        break;
    case ltKodKrajuWydaniaISOMf:
    case ltKrajWydaniaISOMf:
        fill.Fill(m->KrajeWydaniaISOMf(), country(true, false));
        break;
    case ltKodKrajuWydaniaISOMfWithoutPolska:
    case ltKrajWydaniaISOMfWithoutPolska:
        fill.Fill(m->KrajeWydaniaISOMf(), country(true, true));
        break;
    case ltWojewodztwo:
        fill.Fill(m->Wojewodztwa(), [&s](TDMWojewodztwo* w, TEntry& e) {
            e.Row = e.Searched = w->NazwaWojewodztwa;
            e.Match = w->NazwaWojewodztwa.toUpper() == s;
            return true;
        });
        break;
    case ltPowiat:
        fill.Fill(m->Powiaty(), [&s](TDMPowiat* p, TEntry& e) {
            e.Row = e.Searched = p->NazwaPowiatu;
            e.Match = p->NazwaPowiatu.toUpper() == s;
            // One group level: the row sits directly under its voivodeship.
            e.Groups = {p->NazwaWojewodztwa};
            return true;
        });
        break;
    case ltGmina:
        fill.Fill(m->Gminy(), [&s](TDMGmina* g, TEntry& e) {
            e.Row = e.Searched = g->NazwaGminy;
            e.Match = g->NazwaGminy.toUpper() == s;
            // Two group levels, the outer one first; their order here is the order of nesting.
            e.Groups = {g->NazwaWojewodztwa, g->NazwaPowiatu};
            return true;
        });
        break;
    case ltSSE:
        fill.Fill(m->SSEY(), [&s](TDMSSE* z, TEntry& e) {
            e.Row = z->KOD + QStringLiteral("   ") + z->Nazwa;
            e.Searched = z->KOD + z->Nazwa;
            // The value may be only part of this text, such as the code alone, so containing it is
            // enough. The empty text is ruled out because every string contains it.
            e.Match = !s.isEmpty() && e.Searched.toUpper().contains(s);
            return true;
        });
        break;
    case ltSSERodzajKosztu:
        fill.Fill(m->SSERodzajKosztuRecords(), [&s](TDMRodzajKosztu* r, TEntry& e) {
            e.Row = r->LP + QStringLiteral("   ") + r->Rodzaj;
            e.Searched = r->LP + r->Rodzaj;
            e.Match = r->Rodzaj.toUpper() == s;
            return true;
        });
        break;
    case ltTypIdentyfikatoraOsoby:
        fill.Fill(m->TypIdentyfikatoraOsoby(), [&s](TDMTypIdentyfikatoraOsoby* t, TEntry& e) {
            e.Row = t->Symbol + QStringLiteral(" - ") + t->Nazwa;
            e.Searched = t->Nazwa + t->Symbol;
            e.Match = t->Nazwa.toUpper() == s;
            return true;
        });
        break;
    case ltNumerWyboruDSPR:
        FillDSPR(s);
        break;
    case ltRodzajDokumentuTozsamosci:
        fill.Fill(m->RodzajDokumentuTozsamosci(), name);
        break;
    case ltNazwaOrganuProwadzacegoEwidencjeLubRejestr:
        fill.Fill(m->NazwaOrganuProwadzacegoEwidencjeLubRejestr(), name);
        break;
    case ltNazwaEwidencjiLubRejestru:
        fill.Fill(m->NazwaEwidencjiLubRejestru(), name);
        break;
    case ltRodzajID:
        fill.Fill(m->RodzajID(), name);
        break;
    case ltWaluty:
        fill.Fill(m->Waluty(), [&s](TDWaluta* w, TEntry& e) {
            e.Row = e.Searched = w->Kod + QStringLiteral(" - ") + w->Nazwa;
            // Compared by code, since the code is what ChosenEntry returns for a currency.
            e.Match = w->Kod.toUpper() == s;
            return true;
        });
        break;
    case ltOPP:
    case ltNull:
        break;
    }
    // While a value is being marked, the fill itself has picked the row. In a search, a single
    // remaining entry is picked here so that Return can take it at once.
    if (!FSelect) SelectSoleEntry(s);
    FList->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Builds a tree from a flat list in which each item gives its depth. Levels 0, 1, 1, 0 make one
// top row with two children, then a second top row. A row whose level has no row directly above
// it, such as 2 straight after 0, goes to the top.
void TFormulTooltipListForm::FillDSPR(const QString& Search) {
    using namespace formul_tooltip_list_form_cpp;
    TDMNumerWyboruDSPRList& list = Module()->NumerWyboruDSPRRecords();
    FDMList = &list;
    std::vector<QTreeWidgetItem*> last; // the last row of every level
    for (int i = 0; i < list.Count(); ++i) {
        TDMNumerWyboruDSPR* d = list.GetItem(i);
        const int level = std::max(0, d->Level);
        // An item without a number serves as a heading and gets -1, so it cannot be chosen.
        QTreeWidgetItem* row = NewRow(d->Numer + u' ' + d->Nazwa, d->Numer.trimmed().isEmpty() ? -1 : i);
        if (level > 0 && level <= int(last.size()) && last[size_t(level - 1)])
            last[size_t(level - 1)]->addChild(row);
        else
            FList->addTopLevelItem(row);
        if (int(last.size()) <= level) last.resize(size_t(level) + 1, nullptr);
        last[size_t(level)] = row;
        // Cuts off the deeper levels of the branch just left, so that a later row is not hung
        // under one of them.
        last.resize(size_t(level) + 1);
    }
    // With nothing to search for, all rows stay listed and no row is marked.
    if (Search.trimmed().isEmpty()) return;
    // A row stays when it or a row below it matches; everything below a match shows.
    std::function<bool(QTreeWidgetItem*, bool)> filter = [&](QTreeWidgetItem* Row, bool Shown) {
        const bool own = Row->text(0).toUpper().contains(Search);
        bool below = false;
        // The call stands before the "or" on purpose: the other way round, one matching child
        // would stop the rest from being visited, and their hidden state would not be set.
        for (int c = 0; c < Row->childCount(); ++c)
            below = filter(Row->child(c), Shown || own) || below;
        if (!FSelect) Row->setHidden(!(Shown || own || below));
        return own || below;
    };
    if (FSelect) {
        // Looks through the children before the row itself, so a matching row deep in the tree
        // wins over a heading that also contains the text. The first such row in list order is
        // taken.
        std::function<QTreeWidgetItem*(QTreeWidgetItem*)> deepest =
            [&](QTreeWidgetItem* Row) -> QTreeWidgetItem* {
            for (int c = 0; c < Row->childCount(); ++c)
                if (QTreeWidgetItem* hit = deepest(Row->child(c))) return hit;
            return Row->text(0).toUpper().contains(Search) ? Row : nullptr;
        };
        for (int t = 0; t < FList->topLevelItemCount(); ++t)
            if (QTreeWidgetItem* hit = deepest(FList->topLevelItem(t))) {
                TListFiller{this, Search}.Select(hit);
                return;
            }
        // Nothing was marked, so FValueFound stays false and the caller fills again as a search.
        return;
    }
    for (int t = 0; t < FList->topLevelItemCount(); ++t)
        filter(FList->topLevelItem(t), false);
    // Matches may lie at any depth, so the whole tree is opened to show them.
    FList->expandAll();
}

// A search that leaves one entry has made the choice; of a tax office's two rows, the one the search found.
void TFormulTooltipListForm::SelectSoleEntry(const QString& Search) {
    using formul_tooltip_list_form_cpp::TagOf;
    // Returns as soon as a second index turns up. If a search fits only the address of the last
    // office left, its name row comes first but lacks the text, and the address row replaces it.
    // Wybierz then records that the address was taken.
    QTreeWidgetItem* sole = nullptr;
    for (QTreeWidgetItemIterator it(FList); *it; ++it) {
        if (TagOf(*it) < 0 || (*it)->isHidden()) continue;
        if (!sole)
            sole = *it;
        else if (TagOf(*it) != TagOf(sole))
            return;
        else if (!sole->text(0).toUpper().contains(Search) && (*it)->text(0).toUpper().contains(Search))
            sole = *it;
    }
    if (sole) TListFiller{this, Search}.Select(sole);
}

// Turns keys typed in the search box into actions on the list. True means the key is used up and
// does not reach the box; false lets the box treat it as text.
bool TFormulTooltipListForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FSearch || Event->type() != QEvent::KeyPress)
        return TFormInternal::eventFilter(Watched, Event);
    auto* k = static_cast<QKeyEvent*>(Event);
    QTreeWidgetItem* row = FList->currentItem();
    switch (k->key()) {
    case Qt::Key_Plus:
        if (row) row->setExpanded(true);
        return true;
    case Qt::Key_Minus:
        if (row) row->setExpanded(false);
        return true;
    case Qt::Key_Space:
        // Space opens and closes a row only while the search is blank; otherwise it belongs to the
        // text being typed.
        if (FSearch->text().trimmed().isEmpty() && row) {
            row->setExpanded(!row->isExpanded());
            return true;
        }
        return false;
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (row) {
            // The list gets a key event of its own and moves as if it had the focus. These keys
            // therefore do not move the text cursor in the box.
            QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers());
            QApplication::sendEvent(FList, &copy);
        } else if (FList->topLevelItemCount()) {
            // With no current row the first of these keys only picks the first row.
            FList->setCurrentItem(FList->topLevelItem(0));
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return takes a row of the text typed so far.
        if (FSearchTimer->isActive()) {
            // Stopped so that the waiting refill does not run again after this one and drop the
            // choice if Wybierz leaves the window open.
            FSearchTimer->stop();
            FillList();
        }
        Wybierz();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

// Handles Return and Escape when the focus is outside the search box; inside it, eventFilter has
// already used them up.
void TFormulTooltipListForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Wybierz();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
