/*
 * Walks the schema's forms beside one year's return data and copies the values it finds into boxes
 * of transfer forms. GenTransferForms drives the run: it clears the caches, prepares the schema,
 * calls processForm for taxation kinds in two passes, then thins out and merges the resulting
 * forms. processForm finds the form's data, walk descends to simple elements, and placeValue picks
 * the target form, resolves the analytic paths and settles boxes filled twice. State of one run
 * lives in TRun, while answers derived from the data sit in members keyed by node or element
 * pointers and are dropped by forgetData.
 */
#include "Reduvizuzereri/transfer_creating.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"

#include <QStringBuilder>

#include <algorithm>

namespace RycoPrep {

namespace transfer_creating {

// For kd_wspolne the list holds a single empty name, so no named form counts as identification and
// all named forms are handled in the first identPass.
QStringList identificationForms(TKogoData kogo) {
    if (kogo == kd_wspolne) return {QString()};
    return {QStringLiteral("DaneIdent"), QStringLiteral("UrzadSkarbowy")};
}

// Falls back to PIT36 when no form type belongs to the kind, so the caller gets a usable form type
// in every case.
TPITFormType firstFormTypeOf(TPITType kind) {
    for (int f = 0; f < PITFormTypeCount; ++f)
        if (PITFormTypePITType(TPITFormType(f)) == kind) return TPITFormType(f);
    return PIT36;
}

// Loads every element once, so the field keys of the schema are known before any box is placed.
void prepareAll(TElementDef* e) {
    e->Prepare();
    for (int i = 0; i < e->ChildCount(); ++i)
        prepareAll(e->GetChildElement(i));
}

} // namespace transfer_creating

// ---- lists

void TFieldList::Add(const QString& dataPath, TPITFormType pitFormType) {
    FSort.emplace_back(dataPath, int(pitFormType));
}

// Leaves one live entry for each path and sets the others to -1. For two entries of one path with
// types 0 and 1, the entry of type 0 is blanked and type 1 stays, in whichever order they came. A
// type therefore keeps an entry of its own when some value went to it alone, which is what
// PITFormTypeExists asks about afterwards.
void TFieldList::Compact() {
    // in path order, equal paths in the order they came
    std::stable_sort(
        FSort.begin(), FSort.end(),
        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first < b.first; });
    // A blanked entry ranks as INT_MAX, so the entry after it on the same path is blanked too and
    // a second live one cannot appear.
    auto rank = [](int t) { return t < 0 ? INT_MAX : t; };
    for (size_t i = 1; i < FSort.size(); ++i) {
        if (FSort[i].first != FSort[i - 1].first) continue;
        if (rank(FSort[i - 1].second) < rank(FSort[i].second))
            FSort[i - 1].second = -1;
        else
            FSort[i].second = -1;
    }
}

bool TFieldList::PITFormTypeExists(TPITFormType pitFormType) const {
    for (const auto& e : FSort)
        if (e.second == int(pitFormType)) return true;
    return false;
}

// On a miss value is left as it was, so callers must test the result before reading it.
bool TFieldList2::Find(const QString& fieldNumAndSymbol, TPlaced& value) const {
    auto it = FSort.find(fieldNumAndSymbol);
    if (it == FSort.end()) return false;
    value = it->second;
    return true;
}

// Hands out positions from 1 within an item symbol, in the order the pairs of id and item index
// are first seen. Items 2 and 5 of a list, asked in that order under a fresh symbol, get 1 and 2,
// so gaps in the data leave none in the forms. A pair asked again gets its old position, which is
// how the second pass reaches the forms the first one made.
int TRealIndexManager::GetRealIndex(const QString& itemSymbol, const QString& id, int itemIndex) {
    TRec& rec = FItemSymbolSort[itemSymbol];
    const QPair<QString, int> pair{id, itemIndex};
    auto it = rec.Positions.constFind(pair);
    if (it != rec.Positions.constEnd()) return it.value();
    rec.list.append(pair);
    rec.Positions.insert(pair, int(rec.list.size()));
    return int(rec.list.size());
}

// ---- the run

struct TTransferFormsCreating::TRun {
    TRycoData* Data = nullptr;
    TKogoData Kogo = kd_podatnika;
    TConversion Conversion;
    bool Optimize = true;
    QStringList IdentList;
    bool InIdent = false;
    ITransferForms Result;
    // Not owned here: the pointer comes from TransferAnalizaForYear, which keeps the year's
    // tables.
    TRycoZubTransferAnaliza* Tables = nullptr;
    // Indexed by taxation kind and filled only when optimizing; it records which form types a data
    // path went to.
    TFieldList FieldLists[PITTypeCount];
    // Indexed by form type; it remembers the path and text first placed in a box, so a later value
    // for that box can be compared with it.
    TFieldList2 FieldLists2[PITFormTypeCount];
    TRealIndexManager Index;
    QHash<QString, ITransferForm> FormsByPath; // the forms found by their paths while the run places values
    QHash<QPair<TElementDef*, int>, QVector<TFormAndField>> Specs; // an element's boxes by target form type
    // Boxes the year's tables do not know. One entry is enough to make GenTransferForms throw,
    // whereas Errors only goes back to the caller as text.
    QStringList Missing;
    QStringList Errors;
};

// Value conflicts come back in errorsText. Boxes missing from the tables and failed formulas end
// in EPrepError, but only after the whole walk, so one exception lists all that were met.
ITransferForms TTransferFormsCreating::GenTransferForms(TRycoData* rycoData, TKogoData kogoTransfer,
                                                        QString& errorsText, const TConversion& conversion,
                                                        bool optimize) {
    errorsText.clear();
    // Clears even when the generation is unchanged: the remembered emptiness and form data also
    // depend on kogoTransfer, which may differ from the previous run.
    forgetData(rycoData->IndexGeneration());
    FErrorsText.clear();
    TRun run;
    run.Data = rycoData;
    run.Kogo = kogoTransfer;
    run.Conversion = conversion;
    run.Optimize = optimize;
    run.IdentList = transfer_creating::identificationForms(kogoTransfer);
    run.Tables = TransferAnalizaForYear(rycoData->Year());
    run.Result = std::make_shared<TTransferForms>(run.Tables);
    for (const auto& form : FRycoDataDef->Forms())
        transfer_creating::prepareAll(form.get());

    // Identification forms wait for the second identPass because placeValue opens a form for them
    // only when the main return already exists. Within it both passes finish for one taxation kind
    // before the next kind starts.
    for (int identPass = 0; identPass < 2; ++identPass)
        for (int t = PIT_NoType; t <= PIT_RyczaltS; ++t)
            for (int p = 1; p <= 2; ++p)
                for (const auto& form : FRycoDataDef->Forms()) {
                    const bool ident = run.IdentList.contains(form->GetName());
                    if (ident == (identPass == 1)) processForm(run, form.get(), TPITType(t), p);
                }

    if (optimize) {
        for (TFieldList& l : run.FieldLists)
            l.Compact();
        // One main return per taxation kind, of those a value went to: the PIT-36 before the PIT-37 whatever
        // order they were made in, so a return that holds values of its own alone is never the one dropped.
        const auto forms = run.Result->Forms();
        std::vector<bool> keep(size_t(forms.size()));
        // Starts from the forms whose type still has a live entry after Compact; a form whose
        // values all went to another type of the same kind as well can drop out here.
        for (int i = 0; i < forms.size(); ++i)
            keep[size_t(i)] = run.FieldLists[forms[i]->PITType()].PITFormTypeExists(forms[i]->PITFormType());
        // The comparison is strict, so forms of one type never push each other out. With types 0,
        // 1 and 1 of the same kind all marked, the 0 stays and both 1s go. The lowest marked type
        // always survives, so the order of the list does not matter.
        for (int i = 0; i < forms.size(); ++i)
            for (int j = 0; j < forms.size() && keep[size_t(i)]; ++j)
                if (j != i && keep[size_t(j)] && forms[j]->PITType() == forms[i]->PITType() &&
                    forms[j]->PITFormType() < forms[i]->PITFormType())
                    keep[size_t(i)] = false;
        // Runs from the end so that removing a form does not shift the indexes still to be
        // visited, which must match keep.
        for (int i = int(forms.size()) - 1; i >= 0; --i)
            if (!keep[size_t(i)]) run.Result->RemoveForm(i);
    }
    // Set before the throws below, so the conflict texts reach the caller even when an exception
    // follows.
    errorsText = run.Errors.join(QStringLiteral("\r\n"));
    if (!run.Missing.isEmpty())
        throw EPrepError(QStringLiteral("GenTransferFormuls: ") + run.Missing.join(QStringLiteral("\r\n")));
    // Reached only when no box was missing; with both kinds of failure the formula errors are not
    // part of the exception.
    if (!FErrorsText.isEmpty()) throw EPrepError(FErrorsText.join(QStringLiteral("\r\n")));
    run.Result->MergeFormsByFieldKey();
    return run.Result;
}

// Looks for the form's data under the run's own person first and under kd_wspolne second. The path
// is then built with the person of the data found, not with the one asked for.
void TTransferFormsCreating::processForm(TRun& run, TElementDef* form, TPITType t, int pass) {
    form->Prepare();
    const QVector<TElementDef*> children = holdingChildren(run, form);
    if (children.isEmpty()) return;
    // the form's data and path of a return type, the same in both passes
    auto found = FFormData.constFind({form, t});
    if (found == FFormData.constEnd()) {
        TFormData* fd = nullptr;
        if (!run.Data->FindFormData(form->GetDataPath(1, run.Kogo, t), run.Kogo, fd) &&
            !run.Data->FindFormData(form->GetDataPath(1, kd_wspolne, t), kd_wspolne, fd))
            fd = nullptr;
        // A failed search is stored too, as a null pointer with an empty path, so the second pass
        // does not repeat it.
        found = FFormData.insert({form, t}, {fd, fd ? form->GetDataPath(1, fd->KogoData(), t) : QString()});
    }
    TFormData* fd = found->first;
    if (!fd) return;
    const QString formPath = found->second;
    run.InIdent = run.IdentList.contains(form->GetName());
    for (TElementDef* c : children)
        walk(run, c, 1, nullptr, fd, t, pass, formPath, false);
}

// A null node counts as not empty: a value outside any item has no item data and must not be
// skipped for that.
bool TTransferFormsCreating::emptyForTransfer(TRun& run, TTreeDataNode* node) {
    if (!node) return false;
    // each node is judged once while the data stay as they are
    followData(run);
    auto known = FEmptyNodes.constFind(node);
    if (known != FEmptyNodes.constEnd()) return known.value();
    const QString path = pathOf(run, node);
    // The persons judged are those of the node's own path together with the run's, so shared data
    // are tested for both.
    const TDlaKogo persons = KogoSet(TDataPath(path).Kogo()) | KogoSet(run.Kogo);
    const bool empty = FRycoDataDef->isEmptyData(node, path, persons, DirSet(dir_Undef) | DirSet(dir_Export));
    FEmptyNodes.insert(node, empty);
    return empty;
}

// The answers remembered of the data go when the data's index changes.
void TTransferFormsCreating::followData(TRun& run) {
    // The caches are keyed by raw node pointers and hold form data pointers, so they may not
    // outlive the index they were built from. Every method that reads one of them must call this
    // first, directly or through another method.
    if (FDataGeneration != run.Data->IndexGeneration()) forgetData(run.Data->IndexGeneration());
}

void TTransferFormsCreating::forgetData(quint64 generation) {
    FEmptyNodes.clear();
    FPaths.clear();
    FFormData.clear();
    FMayHold.clear();
    FSubtreeMayHold.clear();
    FHoldingChildren.clear();
    FDataGeneration = generation;
}

// node->Path(), each node's built once from its parent's.
QString TTransferFormsCreating::pathOf(TRun& run, TTreeDataNode* node) {
    // Climbs by recursion to the nearest ancestor with a known path and stores each path on the
    // way back, so siblings later cost one step each.
    followData(run);
    auto known = FPaths.constFind(node);
    if (known != FPaths.constEnd()) return known.value();
    TTreeDataNode* parent = node->Parent();
    const QString path = parent ? TTreeDataNode::PathBelow(pathOf(run, parent), node) : node->Path();
    FPaths.insert(node, path);
    return path;
}

// Whether a simple element named name can find a value: a name no data path ends in never does.
bool TTransferFormsCreating::nameMayHold(TRun& run, TElementDef* e, const QString& name) {
    // A name ending in a backslash has no last step to test, so it is let through and the real
    // lookup decides. Otherwise only the last step is asked for: "X\Y" tests "Y", and a name
    // without a backslash is tested whole.
    if (name.endsWith(QLatin1Char('\\'))) return true;
    followData(run);
    auto known = FMayHold.constFind(e);
    if (known == FMayHold.constEnd())
        known = FMayHold.insert(e, run.Data->MayHoldName(name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1)));
    return known.value();
}

// Whether some simple element in e's branch can find a value; a branch without one places nothing.
bool TTransferFormsCreating::subtreeMayHold(TRun& run, TElementDef* e) {
    // Stops at the first descendant that can hold a value. A simple element without a name counts
    // as holding nothing, in step with walk, which returns on an empty name.
    followData(run);
    auto known = FSubtreeMayHold.constFind(e);
    if (known != FSubtreeMayHold.constEnd()) return known.value();
    bool holds = false;
    if (e->Kind() == TElementKind::Simple) {
        const QString name = e->GetName();
        holds = !name.isEmpty() && nameMayHold(run, e, name);
    } else {
        for (int i = 0; i < e->ChildCount() && !holds; ++i)
            holds = subtreeMayHold(run, e->GetChildElement(i));
    }
    FSubtreeMayHold.insert(e, holds);
    return holds;
}

// The children of e in order that some value can reach: the walk passes over the others.
QVector<TElementDef*> TTransferFormsCreating::holdingChildren(TRun& run, TElementDef* e) {
    // Returns the list by value: walk recurses while iterating over it, and deeper calls insert
    // into the same hash, which could invalidate a reference.
    followData(run);
    auto known = FHoldingChildren.constFind(e);
    if (known != FHoldingChildren.constEnd()) return known.value();
    QVector<TElementDef*> r;
    for (int i = 0; i < e->ChildCount(); ++i)
        if (TElementDef* c = e->GetChildElement(i); subtreeMayHold(run, c)) r << c;
    FHoldingChildren.insert(e, r);
    return r;
}

// The data path of e at index n from its parent's path at that index: the steps of the elements' own
// GetDataPath without rebuilding the parent's part for every element. Elements whose path does not follow
// from the parent's that way (references, forms, items below an item) ask their own.
QString TTransferFormsCreating::childPath(TElementDef* e, int n, const QString& parentPath, bool underItem,
                                          TKogoData kogo, TPITType t) {
    // Sections and groups add no step. Under "X" a simple element "Y" gives "X\Y", and an item "Y"
    // at index 3 gives "X\Y[3]"; an index below 1 is written as 1. Whatever breaks out of the
    // switch falls back to GetDataPath.
    switch (e->Kind()) {
    case TElementKind::Section:
    case TElementKind::Grupa:
        return e->ParentElement() ? parentPath : QString();
    case TElementKind::Simple:
    case TElementKind::Base:
    case TElementKind::FieldKey: {
        if (!e->ParentElement() || e->IsElementReference()) break;
        const QString name = e->GetName();
        return name.isEmpty() ? parentPath : QString(parentPath % QLatin1Char('\\') % name);
    }
    case TElementKind::Item:
        if (!e->ParentElement() || e->IsElementReference() || underItem) break;
        return parentPath % QLatin1Char('\\') % e->GetName() % QLatin1Char('[') %
               QString::number(n < 1 ? 1 : n) % QLatin1Char(']');
    default:
        break;
    }
    return e->GetDataPath(n, kogo, t);
}

// n is the index of the nearest enclosing item, or 1 outside items, and it travels down unchanged
// through sections and groups. underItem turns true below an item and makes nested items ask for
// their own path.
void TTransferFormsCreating::walk(TRun& run, TElementDef* e, int n, TItemData* d, TFormData* formData,
                                  TPITType t, int pass, const QString& parentPath, bool underItem) {
    if (e->IsElementReference()) return;
    const TKogoData formKogo = formData->KogoData();
    switch (e->Kind()) {
    case TElementKind::Simple: {
        const QString name = e->GetName();
        if (name.isEmpty()) return;
        // The second pass revisits only elements that also apply to kd_wspolne; by then the first
        // pass has opened the forms such values may go to.
        if (pass == 2 && !DlaKogoOverlap(e->DlaKogoElement(), KogoSet(kd_wspolne))) return;
        // most of the schema holds no data: a name no data path ends in is passed over without its path
        if (!nameMayHold(run, e, name)) return;
        TTreeDataNode* node = nullptr;
        // The value-node test must come before the cast below, since a path can also lead to
        // another class of node.
        if (!run.Data->FindNode(childPath(e, n, parentPath, underItem, formKogo, t), node) ||
            !node->IsValueNode())
            return;
        auto* v = static_cast<TValueData*>(node);
        if (emptyForTransfer(run, v->ItemData()) || emptyForTransfer(run, v->FormData()) ||
            v->Value().IsEmpty())
            return;
        if (!DlaKogoOverlap(e->DlaKogoElement(), KogoSet(run.Kogo))) return;
        // With PIT_NoType the value is offered to every form type in the range, without
        // conversion. Otherwise only form types of kind t are taken, and when the conversion
        // changes the kind the target becomes the first form type of the new kind.
        for (int f = PIT36; f <= PIT28S; ++f) {
            const TPITType kind = PITFormTypePITType(TPITFormType(f));
            if (t != PIT_NoType && kind != t) continue;
            const TPITType c = run.Conversion.Convert(kind);
            TPITFormType target = TPITFormType(f);
            if (t != PIT_NoType && c != kind) target = transfer_creating::firstFormTypeOf(c);
            // the boxes an element names follow from the schema alone: read once per run
            auto specs = run.Specs.constFind({e, int(target)});
            if (specs == run.Specs.constEnd())
                specs = run.Specs.insert({e, int(target)}, e->PITFieldsAsArray(target, run.Kogo, false));
            const QVector<TFormAndField> boxes = specs.value();
            placeValue(run, e, v, n, boxes, target, pass);
        }
        return;
    }
    case TElementKind::Item: {
        auto* item = static_cast<TItemDef*>(e);
        int limit = item->MaxItem();
        if (limit <= 0) limit = INT_MAX;
        // the existing items up to the limit, gaps passed over
        const QString first = childPath(item, 1, parentPath, underItem, formKogo, t);
        // Splits the path of item 1 to get the parent node and the bare item name: "X\Y[1]" gives
        // "X" and "Y".
        const int cut = int(first.lastIndexOf(QLatin1Char('\\')));
        const QString parentPath = first.left(cut);
        const QString itemName = first.mid(cut + 1).section(QLatin1Char('['), 0, 0);
        TTreeDataNode* parent = nullptr;
        if (!run.Data->FindNode(parentPath, parent) || !parent) return;
        QVector<int> nums;
        for (TTreeDataNode* c : parent->ChildList()) {
            const QString name = c->Name().ToString();
            if (c->NodeClass() == TNodeClass::Item &&
                name.section(QLatin1Char('['), 0, 0).compare(itemName, Qt::CaseInsensitive) == 0) {
                const int k = c->Name().ItemNum();
                // With a limit of 5, items 1, 4 and 7 yield 1 and 4: the limit applies to the
                // item's number, not to how many items there are.
                if (k >= 1 && k <= limit) nums << k;
            }
        }
        // Ascending order matters because GetRealIndex numbers pairs as they arrive, so the forms
        // follow the order of the items.
        std::sort(nums.begin(), nums.end());
        for (int k : nums) {
            TItemData* id = nullptr;
            const QString itemPath = childPath(item, k, parentPath, underItem, formKogo, t);
            if (!run.Data->FindItemData(itemPath, id)) continue;
            for (TElementDef* c : holdingChildren(run, e))
                walk(run, c, k, id, formData, t, pass, itemPath, true);
        }
        return;
    }
    default: {
        const QString own = childPath(e, n, parentPath, underItem, formKogo, t);
        for (TElementDef* c : holdingChildren(run, e))
            walk(run, c, n, d, formData, t, pass, own, underItem);
        return;
    }
    }
}

// Formula boxes are first expanded into plain ones, then each box goes through the same steps:
// position, form, analytic paths, conflict check, field. A box that fails a step is passed over
// and the rest still get their value.
void TTransferFormsCreating::placeValue(TRun& run, TElementDef* e, TValueData* v, int n,
                                        const QVector<TFormAndField>& specs, TPITFormType f, int pass) {
    Q_UNUSED(f);
    if (specs.isEmpty()) return;
    QVector<TFormAndField> expanded;
    for (const TFormAndField& s : specs) {
        if (!s.FFieldNumOrSymbol.IsFormula()) {
            expanded << s;
            continue;
        }
        TValue result;
        QString err;
        if (!e->CalcExt(s.FFieldNumOrSymbol.FFormula, run.Data, v, result, err)) {
            // Collected rather than thrown, so the remaining boxes are still handled;
            // GenTransferForms raises the list at the end.
            FErrorsText << QStringLiteral("ElementDef.CalcExt(") + s.FFieldNumOrSymbol.FFormula +
                               QStringLiteral("): ") + err;
            continue;
        }
        const QString text = result.ToString();
        if (result.IsEmpty() || text.trimmed().isEmpty() ||
            text.compare(QLatin1String("noresult"), Qt::CaseInsensitive) == 0)
            continue;
        // One result can name several boxes: "A,B" becomes boxes A and B, both with the form type
        // and person of the formula's own box.
        for (const QString& piece : text.split(QLatin1Char(',')))
            expanded << TFormAndField::Create(piece.trimmed(), s.PITFormType, s.kogo);
    }

    if (expanded.isEmpty()) return;
    TItemData* item = v->ItemData();
    // Outside an item the id is empty; inside one it belongs to the item's list, and the item
    // index then tells its members apart.
    const QString id = item ? TItemData::PathNoIndex(pathOf(run, item)) : QString();
    const QString vPath = pathOf(run, v);
    for (TFormAndField s : expanded) {
        if (s.FFieldNumOrSymbol.FIsErr) {
            run.Errors << vPath + QStringLiteral(": ") + s.FFieldNumOrSymbol.FErrText;
            continue;
        }
        const QString typeName = PITFormTypeName(s.PITFormType);
        const bool isNew =
            s.FFieldNumOrSymbol.ToString().compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0;
        int itemNum = n;
        int real = run.Index.GetRealIndex(typeName + QLatin1Char('_') + s.ItemSymbol(), id, itemNum);
        TFormAndField copy = s.CopyForNum(real);
        auto formPathOf = [&](const TFormAndField& c) {
            // A main return is addressed by its type name alone, any other form as the type name,
            // a backslash and the form name.
            return c.FFormName == typeName ? c.FFormName : typeName + QLatin1Char('\\') + c.FFormName;
        };
        QString formPath = formPathOf(copy);
        const QString family = s.BareFormName();
        const TRycoZubFormConst fc = run.Tables->GetRycoZubFormByName(family)->FormConst();
        // a form once found stays the answer for its path while values are placed: forms are only added
        auto formAt = [&](const QString& path, bool create) {
            // Only hits are remembered. A miss must stay open, because a later call with create
            // set may add the form at that path.
            auto known = run.FormsByPath.constFind(path);
            if (known != run.FormsByPath.constEnd()) return known.value();
            ITransferForm found = run.Result->GetFormByName(path, fc, s.PITFormType, create);
            if (found) run.FormsByPath.insert(path, found);
            return found;
        };
        if (isNew) {
            // NEW asks for a form not yet there, so the item number rises until the path is free:
            // with forms at positions 1 and 2 taken, it settles on the next one handed out.
            while (formAt(formPath, false)) {
                ++itemNum;
                real = run.Index.GetRealIndex(typeName + QLatin1Char('_') + s.ItemSymbol(), id, itemNum);
                copy = s.CopyForNum(real);
                formPath = formPathOf(copy);
            }
        }
        // Only the first pass opens forms for ordinary data; the second can merely fill those that
        // exist.
        ITransferForm form = formAt(formPath, pass == 1 && !run.InIdent);
        if (!form && run.InIdent) {
            // identification data only go to a return that other data opened
            bool returnExists = false;
            for (const ITransferForm& m : run.Result->Forms())
                if (m->Name().compare(typeName, Qt::CaseInsensitive) == 0) returnExists = true;
            if (returnExists) form = formAt(formPath, true);
        }
        // For NEW the opened form is the whole result and no field is written. A box whose form
        // may not be opened is dropped without a message.
        if (!form || isNew) continue;

        QVector<TAnalytic> analytics;
        const QString copyName = copy.FFormName;
        if (copy.FFieldSubsymbols.isEmpty()) {
            TAnalytic a;
            if (!run.Tables->FindAnal(family, copy.FFieldNumOrSymbol, a)) {
                run.Missing << copyName + QLatin1Char(':') + copy.FFieldNumOrSymbol.ToString();
                continue;
            }
            analytics << a;
        } else {
            TAnalytic a;
            // With a single subsymbol the box's own number is tried first and the subsymbol only
            // if that fails.
            if (copy.FFieldSubsymbols.size() == 1 &&
                run.Tables->FindAnal(family, copy.FFieldNumOrSymbol, a)) {
                analytics << a;
            } else {
                for (const QString& sub : copy.FFieldSubsymbols) {
                    TAnalytic sa;
                    if (run.Tables->FindAnal(family, sub, sa)) {
                        analytics << sa;
                        continue;
                    }
                    if (run.Tables->FindAnal(family, copy.FFieldNumOrSymbol, sa)) {
                        // The path of the whole box replaces those gathered for earlier
                        // subsymbols, since the value then goes to one place.
                        analytics = {sa};
                        break;
                    }
                    run.Missing << copyName + QLatin1Char(':') + sub;
                    // Keeps the list in step with the subsymbols for the rest of this run, which
                    // will end in an exception anyway.
                    analytics << TAnalytic();
                }
            }
        }

        const TPITType kindOfS = PITFormTypePITType(s.PITFormType);
        // Recorded before the conflict check, so a value skipped below as a duplicate still counts
        // as a use of its form type.
        if (run.Optimize) run.FieldLists[kindOfS].Add(vPath, form->PITFormType());

        // conflicts
        const bool fixed = copy.FFieldNumOrSymbol.IsFixValue();
        const QString newOutput = fixed ? copy.FFieldNumOrSymbol.FFixValue.ToString() : v->OutputText();
        // Dropping "[#]" and appending the box gives, for form "X[#]" and box 5, the key "X_5".
        const QString key = QString(copyName).remove(QStringLiteral("[#]")) + QLatin1Char('_') +
                            copy.FFieldNumOrSymbol.ToString();
        TFieldList2& placed = run.FieldLists2[s.PITFormType];
        bool isAdd = false;
        TFieldList2::TPlaced old;
        // Boxes of the adding type take several values by design, so they are never compared with
        // what is already there.
        if (copy.FFieldNumOrSymbol.FIsAddType) {
            placed.Add(key, {vPath, newOutput});
            isAdd = true;
        } else if (placed.Find(key, old)) {
            // Values from data of different taxation kinds may share a box and go on as additions.
            // Within one kind the first value wins: "100" after "100" is skipped quietly, "120"
            // after "100" is skipped and reported. Values the first pass placed in ordinary boxes
            // end here again in the second and are skipped because path and text agree.
            if (TDataPath(old.Path).PITType() != TDataPath(vPath).PITType()) {
                isAdd = true;
            } else {
                if (old.OutputText != newOutput)
                    run.Errors
                        << QStringLiteral(
                               "Niezgodne wartości przenoszone do %1 (%2) z pól \"%3\" (%4) i \"%5\" (%6)")
                               .arg(key, PITFormTypeCaption(s.PITFormType), old.Path, old.OutputText, vPath,
                                    newOutput);
                continue;
            }
        } else {
            placed.Add(key, {vPath, newOutput});
        }

        ITransferFormContent content = form->GetContentByNum(real);
        // Asks with s, the box as the schema names it, not with the numbered copy. The keys are
        // complete only because prepareAll ran before the walk.
        const bool fieldKey = FRycoDataDef->FieldKeys().Exists(s);
        // A fixed value replaces the data value altogether: its own text is the output, the input
        // text stays empty and it is not passed as an addition.
        if (fixed) {
            const TValue fv = copy.FFieldNumOrSymbol.FFixValue;
            if (analytics.size() == 1)
                content->AddField(e->GetDefPath(), analytics.first(), copy.FFieldNumOrSymbol, fv, QString(),
                                  fv.ToString(), false, fieldKey);
            else
                content->AddField(e->GetDefPath(), analytics, copy.FFieldNumOrSymbol, fv, QString(),
                                  fv.ToString(), false, fieldKey);
        } else if (analytics.size() == 1) {
            content->AddField(e->GetDefPath(), analytics.first(), copy.FFieldNumOrSymbol, v->Value(),
                              v->InputText(), v->OutputText(), isAdd, fieldKey);
        } else {
            content->AddField(e->GetDefPath(), analytics, copy.FFieldNumOrSymbol, v->Value(), v->InputText(),
                              v->OutputText(), isAdd, fieldKey);
        }
    }
}

} // namespace RycoPrep
