// The schema's formulas over the entered data, and the index from output boxes back to elements.

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_analiza.h"
#include "Reduvizuzereri/utils.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace RycoPrep {

// Compiles the element's formula once and keeps the result for later CalcElement runs. An element
// without a formula gives false and an error text here, so the walks below test
// Formula().IsEmpty() before they call in.
bool TElementDef::LoadCalcFunctions(QString& err) {
    Prepare();
    err.clear();
    if (FCalcFunctionsLoaded) return true;
    const TCalcFormula f = Formula();
    if (f.IsEmpty()) {
        err = QStringLiteral("Brak formuły matematycznej.");
        return false;
    }
    // Compiling goes into a local list, so a failed attempt leaves the members as they were.
    // FCalcFunctionsLoaded is set on success alone, which means a broken formula is compiled
    // again, and reports its error again, on the next call.
    TCalcFunctions funcs;
    const bool ok = CreateCalcFunctions(f, funcs, err);
    if (ok) {
        FCalcFunctions = funcs;
        FCalcFunctionsLoaded = true;
    }
    return ok;
}

// The shared first step of an evaluation: it makes sure the functions are compiled and remembers
// the data tree and the sender. TSimpleDef::CalcElement calls it first, because CalcOnGetValue
// later checks nodes against FRycoData.
bool TElementDef::CalcElement(TRycoData* data, TValueData* sender, int, TKogoData, TPITType, bool,
                              QString& errText, bool) {
    errText.clear();
    const bool ok = LoadCalcFunctions(errText);
    FRycoData = data;
    FSenderValueData = sender;
    return ok;
}

// The base element has no values to offer, so a reference inside its formula reads as empty.
// TSimpleDef does the real lookup.
void TElementDef::CalcOnGetValue(TTreeDataNode*, const QString&, const TValues&, TValue& value) {
    value = TValue();
}

// Evaluates a formula given as text, not the element's own one, against valueData. Blank text
// counts as success with an empty result. For a simple element, references are resolved against
// the FRycoData set by an earlier CalcElement, since the data argument is not used here.
bool TElementDef::CalcExt(const QString& formula, TRycoData*, TValueData* valueData, TValue& result,
                          QString& errText) {
    errText.clear();
    result = TValue();
    if (formula.trimmed().isEmpty()) return true;
    if (!FCalcFunctionsExt) FCalcFunctionsExt = std::make_unique<TCalcFunctionsExt>();
    TCalcFunctions funcs;
    // The cache key is the exact formula text, so two texts that differ only in blanks are
    // compiled separately. A text that fails to compile is not added.
    if (!FCalcFunctionsExt->Find(formula, funcs)) {
        if (!CreateCalcFunctions(TCalcFormula::FromString(formula), funcs, errText)) return false;
        FCalcFunctionsExt->Add(formula, funcs);
    }
    bool ok = true;
    auto handler = [this](TTreeDataNode* c, const QString& p, const TValues& a, TValue& v) {
        CalcOnGetValue(c, p, a, v);
    };
    // The functions run in order and the last one decides the result. A failing function does not
    // stop the loop; its message is joined to the others with a line break and the return value
    // becomes false.
    for (const auto& f : funcs) {
        TResultValue r;
        QString e;
        if (!f->Calc(valueData, handler, r, e)) {
            ok = false;
            errText += (errText.isEmpty() ? QString() : QStringLiteral("\r\n")) + e;
        }
        result = r.Value();
    }
    return ok;
}

// ---- simple elements

TValue TSimpleDef::operandValue(TValueData* x, TSimpleDef* d) {
    // Turns the node x, described by d, into a value that a formula can calculate with. Both paths
    // return a kind that fits the field type, so that sums and products do not meet an empty
    // operand in a numeric field.
    const TSimpleType t = d->Type();
    const bool amount = t == kwota || t == kwotaC || t == kwotaNU || t == kwotaG || t == kwotaGG;
    if (x->IsEmpty(QStringList())) {
        TValue r;
        // ignoreNull is false here so that a stored zero stays a zero. The defaults below apply
        // only when nothing printable is left: 0 for amounts, percentages, choices and numbers, an
        // empty list for wyborM.
        SetResult(r, t, x->Value(), false);
        if (r.ToString().isEmpty()) {
            if (amount || t == procent || t == procent10) return TValue::FromFloat(0);
            if (t == wybor || t == liczba || t == rok) return TValue::FromInt(0);
            if (t == wyborM) return TValue::FromWords({});
        }
        return r;
    }
    // One filled operand is enough to clear this flag, which CalcElement sets to true beforehand.
    // It later decides whether a zero result is stored as 0 or as empty: 5 - 5 gives 0, while a
    // sum of blank fields gives an empty field.
    FResultEmpty = false;
    d->FFormulaComponentsIsEmpty = false;
    // The node may still hold only text, so it is parsed before Value() is read.
    d->ValueFromText(x);
    const TValue v = x->Value();
    if (amount) return TValue::FromCurrencyRaw(ValueToCurrency(v));
    // Percentages are held as entered and handed to formulas as fractions: a field with 19 takes
    // part in the calculation as 0.19.
    if (t == procent || t == procent10) return TValue::FromFloat(ValueToExtended(v) / 100.0);
    if (t == wyborM) return v.ToString().isEmpty() ? TValue::FromWords({}) : v;
    if (t == liczba) return TValue::FromInt64(ValueToInt64(v));
    if (t == rok) return TValue::FromInt(ValueToInteger(v));
    return v;
}

// Finds the value behind a name in a formula. The name is looked up from the parent of the
// calculated node, so a plain name reaches a sibling. The value stays empty when nothing is found,
// and a node from a different data tree than FRycoData raises an exception.
void TSimpleDef::CalcOnGetValue(TTreeDataNode* c, const QString& phrase, const TValues&, TValue& value) {
    value = TValue();
    if (!FRycoData || !c || c->Root() != FRycoData)
        throw EPrepError(QStringLiteral("Obliczenie bez danych."));
    QString n = phrase.trimmed();
    bool sum = false;
    // A leading capital sigma asks for the sum over repetitions. A name without a backslash is
    // then taken to lie in the items beside the calculated node: with a parent path P, the name X
    // becomes P\Item[*]\X. A name with a backslash is used as written.
    if (n.startsWith(QChar(0x03A3))) {
        sum = true;
        n = n.mid(1).trimmed();
        if (!n.contains(QLatin1Char('\\')) && c->Parent())
            n = c->Parent()->Path() + QStringLiteral("\\Item[*]\\") + n;
    }
    TTreeDataNode* from = c->Parent() ? c->Parent() : c;
    TValueData* x = from->GetValueData(n, false);
    // Some nodes are named with a leading percent sign, so a failed lookup is tried once more with
    // it, unless the name already has one.
    if (!x && !n.startsWith(QLatin1Char('%'))) x = from->GetValueData(QLatin1Char('%') + n, false);
    if (!x) return;
    TElementDef* e = nullptr;
    const QString defPath = TDataPath(x->Path()).AsDefPath();
    // Only simple elements carry a value, and the cast below relies on this test. Anything else is
    // noted in InfoMessages and leaves the operand empty instead of failing the formula.
    if (!FRycoDataDef->FindElementDef(defPath, e) || e->Kind() != TElementKind::Simple) {
        FRycoDataDef->InfoMessages << QStringLiteral("W obliczeniach nie znaleziono: ") +
                                          TDataPath(n).AsDefPath();
        return;
    }
    auto* d = static_cast<TSimpleDef*>(e);
    const TDataPath xp(x->Path());
    // Summing needs a node that sits directly in a numbered item. Without that, or without the
    // sigma, the single value found is the operand.
    if (!sum || xp.ItemNum() <= 0 || !x->Parent() || x->Parent()->NodeClass() != TNodeClass::Item) {
        value = operandValue(x, d);
        return;
    }
    TValue total = operandValue(x, d);
    TTreeDataNode* next = nullptr;
    QString path = x->Path();
    int guard = 0;
    // Each path found is the starting point for the next search, so the loop moves through the
    // repetitions one by one: 10, 20 and 5 give 35. All of them share the definition d. The guard
    // ends the loop after 100000 steps at the latest.
    while (FRycoData->FindNext(path, next) && guard++ < 100000) {
        total = _AddValues(total, operandValue(static_cast<TValueData*>(next), d));
        path = next->Path();
    }
    value = total;
}

// Runs the element's functions in order on its node and acts on the kind of result each one
// returns. With testOnly a calculated value is compared with the stored one instead of replacing
// it. With preCalc no value is stored or compared and no missing node is requested, but enabling
// and disabling still happen.
bool TSimpleDef::CalcElement(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo,
                             TPITType pitType, bool testOnly, QString& errText, bool preCalc) {
    // Set once before all functions of the element; operandValue turns it to false as soon as a
    // filled operand is read.
    FResultEmpty = true;
    if (!TElementDef::CalcElement(data, sender, itemIndex, kogo, pitType, testOnly, errText, preCalc))
        return false;
    try {
        const QString path = GetDataPath(itemIndex, kogo, pitType);
        TValueData* v = data->GetValueData(path, false);
        // A result needs a place to be stored, so a missing node is asked for again with true.
        // During preCalc it stays missing and the element counts as done.
        if (!v && !preCalc) v = data->GetValueData(path, true);
        if (!v) return true;
        const bool wasEnabled = v->IsEnabled();
        bool result = true;
        auto handler = [this](TTreeDataNode* c, const QString& p, const TValues& a, TValue& val) {
            CalcOnGetValue(c, p, a, val);
        };
        for (const auto& f : FCalcFunctions) {
            f->PreCalc = preCalc;
            TResultValue r;
            QString e;
            result = f->Calc(v, handler, r, e);
            errText = e;
            if (!result) continue;
            TCalcResult kind = r.Kind();
            TValue value = r.Value();
            // A null result is handled as an ordinary value that happens to be empty, so it can
            // overwrite an earlier result.
            if (kind == CalcResult_null) {
                value = TValue();
                kind = CalcResultValue;
            }
            switch (kind) {
            case CalcResult_enable:
                v->SetIsEnabled(true);
                break;
            case CalcResult_disable:
                v->SetIsEnabled(false);
                break;
            case CalcResultValue:
            case CalcResult_empty:
                // This leaves only the switch, so the enabled check after it still runs during
                // preCalc.
                if (preCalc) break;
                if (kind == CalcResult_empty) value = TValue();
                // The field the user is editing must not be overwritten while it is being typed
                // in, so the sender is checked in the same way as in test mode. A difference puts
                // an error on the node and leaves its value alone.
                if (testOnly || v == sender) {
                    v->SetIsResultfield(true);
                    TValue stored;
                    // The calculated value goes through the same rounding as a stored one before
                    // the texts are compared. Otherwise a kwotaC field holding 13 would be
                    // reported against a raw result of 12.6.
                    SetResult(stored, FType, value, FResultEmpty);
                    ValueFromText(v);
                    if (stored.ToString() != v->Value().ToString())
                        v->AddErr(
                            TErrRec::Create(QStringLiteral("Wartość jest niezgodna z obliczoną."), et_High));
                } else {
                    TValue stored;
                    SetResult(stored, FType, value, FResultEmpty);
                    const QString cur = v->Value().ToString();
                    // Storing clears the input text and the changed mark, so it is done only when
                    // needed: the field holds something although all operands were empty, the text
                    // differs, or the node is not yet marked as a result.
                    if ((!cur.isEmpty() && FResultEmpty) || stored.ToString() != cur || !v->IsResultfield())
                        SetResult(v, value, FResultEmpty);
                }
                break;
            case CalcResult_noResult:
                // Only the mark is dropped. The value stays and counts as an entered one from now
                // on.
                if (!preCalc) v->SetIsResultfield(false);
                break;
            case CalcResult_ClearIfResult:
                // Removes a value only if a formula put it there; an entered value is kept. This
                // happens in test mode as well.
                if (!preCalc && v->IsResultfield()) {
                    v->SetValue(TValue());
                    v->SetIsResultfield(false);
                }
                break;
            case CalcResult_ClearNoResult:
                // The opposite case: an entered value is removed. SetResult also marks the node as
                // a result, so running the same formula again finds nothing to clear.
                if (!preCalc && !v->IsResultfield()) SetResult(v, TValue(), true);
                break;
            case CalcResult_Result:
                if (!preCalc) v->SetIsResultfield(true);
                break;
            default:
                break;
            }
            // The comparison is with the state before the first function. After a switch the
            // node's errors are cleared and its value is prepared again, with error text allowed
            // in the output.
            if (v->IsEnabled() != wasEnabled) PrepareValue(v, true, true);
        }
        return result;
    } catch (const EPrepError& e) {
        // Only EPrepError becomes an error text with the element's name and type; other exceptions
        // pass through to Calculate, which restores its level counter.
        errText = QStringLiteral("%1_%2_CalcElement: %3").arg(GetName(), SimpleTypeName(FType), e.Message());
        return false;
    }
}

// ---- the walk over the entered data

void TRycoDataDef::calcOne(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo,
                           TPITType pitType, TElementDef* e, bool testOnly, QString& errorsText) {
    // Collects messages separated by line breaks. errorsText is shared by the whole recursion, so
    // it is only added to here and never cleared.
    auto append = [&](const QString& t) {
        if (!t.isEmpty()) errorsText += (errorsText.isEmpty() ? QString() : QStringLiteral("\r\n")) + t;
    };
    // Handles one element at one repetition: first its own formula, then its children. The element
    // whose path equals the sender's is only remembered with its index, because Calculate
    // evaluates it after the rest of the walk.
    auto visit = [&](int idx) {
        const QString p = e->GetDataPath(idx, kogo, pitType);
        if (sender && sender->Path() == p) {
            FSenderValueElement = e;
            FSenderValueElementItemIndex = idx;
            return;
        }
        if (!e->Formula().IsEmpty()) {
            QString err;
            if (!e->CalcElement(data, sender, idx, kogo, pitType, testOnly, err, false)) append(err);
        }
        // Children go through Calculate and not calcOne, which keeps FCalcLevel above zero while
        // the walk is running. They receive idx, so their paths lie in the same repetition.
        for (int i = 0; i < e->ChildCount(); ++i)
            Calculate(data, sender, idx, kogo, pitType, e->GetChildElement(i), testOnly, errorsText);
    };
    if (e->Kind() == TElementKind::Item) {
        // every existing repetition, gaps included, up to the item's limit
        auto* item = static_cast<TItemDef*>(e);
        // A MaxItem of zero or less means that the number of repetitions is not limited.
        const int limit = item->MaxItem() > 0 ? item->MaxItem() : INT_MAX;
        const QString first = e->GetDataPath(1, kogo, pitType);
        // The path of repetition 1 gives the common prefix and the parent: from A\Item[1] the base
        // is A\Item[ and the parent path is A.
        const QString base = first.left(first.lastIndexOf(QLatin1Char('[')) + 1);
        const QString parentPath = base.left(base.lastIndexOf(QLatin1Char('\\')));
        TTreeDataNode* parent = nullptr;
        if (!data->TRootData::FindNode(parentPath, parent)) return;
        // The numbers are collected before the first visit, because formulas may add nodes to the
        // tree and the child list should not be iterated while that happens.
        QVector<int> nums;
        for (TTreeDataNode* c : parent->ChildList()) {
            if (c->NodeClass() != TNodeClass::Item) continue;
            const QString p = c->Path();
            if (!p.startsWith(base, Qt::CaseInsensitive)) continue;
            bool ok = false;
            // Cuts off the base and the closing bracket, so A\Item[12] gives 12. Names that do not
            // yield a number within 1 and the limit are left out.
            const int n = p.mid(base.size(), p.size() - base.size() - 1).toInt(&ok);
            if (ok && n >= 1 && n <= limit) nums << n;
        }
        // The order of the child nodes need not follow their numbers. Sorting makes a lower
        // repetition finish before a higher one that may refer to it.
        std::sort(nums.begin(), nums.end());
        for (int n : nums)
            visit(n);
        return;
    }
    // A container without a node in the data is skipped together with its children, so results do
    // not appear in parts that were never filled in. A simple element goes on without a node,
    // since CalcElement can request one.
    if (e->Kind() != TElementKind::Simple) {
        TTreeDataNode* node = nullptr;
        if (!data->TRootData::FindNode(e->GetDataPath(itemIndex, kogo, pitType), node)) return;
    }
    visit(itemIndex);
}

// Walks one element and its subtree, and is entered again by calcOne for every child. FCalcLevel
// tells the outermost call from the nested ones: only that call resets the remembered sender and
// evaluates it at the end.
void TRycoDataDef::Calculate(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo,
                             TPITType pitType, TElementDef* element, bool testOnly, QString& errorsText) {
    if (FCalcLevel == 0) {
        FSenderValueElement = nullptr;
        FSenderValueElementItemIndex = 0;
    }
    ++FCalcLevel;
    try {
        calcOne(data, sender, itemIndex, kogo, pitType, element, testOnly, errorsText);
    } catch (...) {
        // Without this step an exception would leave the counter above zero. Later outermost calls
        // would then look nested and would not evaluate their sender.
        --FCalcLevel;
        throw;
    }
    --FCalcLevel;
    // The sender's formula runs last, when the fields it depends on have been recalculated, so the
    // typed value is checked against current operands. The member is cleared first, so it does not
    // outlive this call.
    if (FCalcLevel == 0 && FSenderValueElement) {
        TElementDef* e = FSenderValueElement;
        FSenderValueElement = nullptr;
        QString err;
        if (!e->Formula().IsEmpty() &&
            !e->CalcElement(data, sender, FSenderValueElementItemIndex, kogo, pitType, testOnly, err,
                            false) &&
            !err.isEmpty())
            errorsText += (errorsText.isEmpty() ? QString() : QStringLiteral("\r\n")) + err;
    }
}

// Recalculates all forms for one person. Each pair of form and PIT type is an outermost walk of
// its own, so the sender is looked for and evaluated within each walk separately. The text is
// cleared once here because the inner calls only append.
void TRycoDataDef::Calculate(TRycoData* data, TValueData* sender, TKogoData kogo, bool testOnly,
                             QString& errorsText) {
    errorsText.clear();
    for (const auto& f : FFormsDefs)
        for (int t = 0; t < PITTypeCount; ++t)
            Calculate(data, sender, 1, kogo, TPITType(t), f.get(), testOnly, errorsText);
}

// Both passes' errors are kept (the spouse's pass does not hide the taxpayer's).
void TRycoDataDef::CalculateAll(TRycoData* data, QString& errorsText) {
    // Two strings are needed, since each Calculate call clears the one it is given. The taxpayer's
    // pass runs first, so the spouse's formulas see its results. With a null sender no field is
    // exempt from being overwritten.
    QString a, b;
    Calculate(data, nullptr, kd_podatnika, false, a);
    Calculate(data, nullptr, kd_malzonka, false, b);
    errorsText = a.isEmpty() ? b : (b.isEmpty() ? a : a + QStringLiteral("\r\n") + b);
}

// The same two passes in test mode: a calculated value that differs from the stored one is
// reported on its node and not written.
void TRycoDataDef::CalculateAllTest(TRycoData* data, QString& errorsText) {
    QString a, b;
    Calculate(data, nullptr, kd_podatnika, true, a);
    Calculate(data, nullptr, kd_malzonka, true, b);
    errorsText = a.isEmpty() ? b : (b.isEmpty() ? a : a + QStringLiteral("\r\n") + b);
}

// Visits the loaded data, parses each existing value and tests it against its formula. A form
// ignores the type it is given and repeats its children for every PIT type, which is why
// AfterLoadData can start with PIT_NoType.
void TRycoDataDef::afterLoadWalk(TRycoData* data, TElementDef* e, int itemIndex, TKogoData kogo, TPITType t) {
    switch (e->Kind()) {
    case TElementKind::Form:
        for (int k = 0; k < PITTypeCount; ++k)
            for (int i = 0; i < e->ChildCount(); ++i)
                afterLoadWalk(data, e->GetChildElement(i), itemIndex, kogo, TPITType(k));
        return;
    case TElementKind::Item: {
        auto* item = static_cast<TItemDef*>(e);
        const int limit = item->MaxItem() > 0 ? item->MaxItem() : INT_MAX;
        // every existing repetition up to the limit; a deleted one does not hide the later ones
        int missingRun = 0;
        // Numbers are tried one after another until 1000 in a row are missing. With repetition 1
        // present, number 1001 is still reached, but 1002 is not if everything between them is
        // missing.
        for (int n = 1; n <= limit && missingRun < 1000; ++n) {
            TItemData* it = nullptr;
            if (!data->FindItemData(e->GetDataPath(n, kogo, t), it)) {
                ++missingRun;
                continue;
            }
            missingRun = 0;
            for (int i = 0; i < e->ChildCount(); ++i)
                afterLoadWalk(data, e->GetChildElement(i), n, kogo, t);
        }
        return;
    }
    case TElementKind::Simple: {
        auto* s = static_cast<TSimpleDef*>(e);
        // Only nodes that exist are looked at, so an element absent from the data is passed over
        // without a test.
        TValueData* v = data->GetValueData(e->GetDataPath(itemIndex, kogo, t), false);
        if (v) {
            s->PrepareValue(v, false, false);
            if (!e->Formula().IsEmpty()) {
                QString err;
                // Runs as a test, so a loaded value is kept and a mismatch becomes an error on its
                // node. The returned text is not passed on.
                s->CalcElement(data, nullptr, itemIndex, kogo, t, true, err, false);
            }
        }
        return;
    }
    default:
        for (int i = 0; i < e->ChildCount(); ++i)
            afterLoadWalk(data, e->GetChildElement(i), itemIndex, kogo, t);
    }
}

// Covers both persons and all forms. The caller receives an empty text, because the findings are
// attached to the individual nodes.
void TRycoDataDef::AfterLoadData(TRycoData* data, QString& errorsText) {
    for (TKogoData k : {kd_podatnika, kd_malzonka})
        for (const auto& f : FFormsDefs)
            afterLoadWalk(data, f.get(), 1, k, PIT_NoType);
    errorsText.clear();
}

// The element's output boxes that the year's transfer tables do not know, as "family:box".
static QStringList missingOutputBoxes(TElementDef* e, const TRycoZubTransferAnaliza& tables) {
    QStringList missing;
    for (TKogoData kogo : {kd_podatnika, kd_malzonka})
        for (int t = 0; t < PITFormTypeCount; ++t)
            for (TFormAndField target : e->PITFieldsAsArray(TPITFormType(t), kogo, false)) {
                // error and new-form entries name no box
                if (target.FFieldNumOrSymbol.ToString().isEmpty()) continue;
                const QString family = target.BareFormName();
                // A box without numbered rows still counts as one row. With several rows each one
                // is checked under its own copy made by CopyForNum.
                const int rows = std::max(1, target.FieldNumItemMax());
                for (int v = 1; v <= rows; ++v) {
                    const TFormAndField box = rows > 1 ? target.CopyForNum(v) : target;
                    // as the generation places it: the box itself, or else each option's box
                    TAnalytic a;
                    // A known box settles the matter and its options are not looked at. Otherwise
                    // a box without options is reported itself, and one with options is reported
                    // only through those options that are unknown.
                    if (tables.FindAnal(family, box.FFieldNumOrSymbol, a)) continue;
                    if (box.FFieldSubsymbols.isEmpty())
                        missing << family + QLatin1Char(':') + box.FFieldNumOrSymbol.ToString();
                    for (const QString& sub : std::as_const(box.FFieldSubsymbols))
                        if (!tables.FindAnal(family, sub, a)) missing << family + QLatin1Char(':') + sub;
                }
            }
    return missing;
}

// Compiles every formula ahead of use and collects the failures with the element's path. When data
// is given, each compiled formula also gets a trial run. The children are visited even if their
// parent's formula failed.
void TRycoDataDef::PreloadCalcFunctions(TRycoData* data, QString& errorsText) {
    errorsText.clear();
    // The comparison with the transfer tables runs only under the TESTFIELDS switch; otherwise
    // tables is null and the check is skipped for each element.
    const TRycoZubTransferAnaliza* tables =
        CmdLineSwitchExists(QStringLiteral("TESTFIELDS")) ? TransferAnalizaForYear(FYear) : nullptr;
    QStringList missingBoxes;
    std::function<void(TElementDef*)> walk = [&](TElementDef* e) {
        // Prepare comes first, ahead of reading the element's boxes, formula and children.
        e->Prepare();
        if (tables) missingBoxes << missingOutputBoxes(e, *tables);
        if (!e->Formula().IsEmpty()) {
            QString err;
            if (!e->LoadCalcFunctions(err)) {
                errorsText += (errorsText.isEmpty() ? QString() : QStringLiteral("\r\n")) + e->GetDefPath() +
                              QStringLiteral(" (loadFunc): ") + err;
            } else if (data) {
                // The trial uses repetition 1 of the taxpayer for every PIT type. Its last
                // argument switches on preCalc, so no result is stored and no missing node is
                // requested.
                for (int t = 0; t < PITTypeCount; ++t) {
                    QString e2;
                    if (!e->CalcElement(data, nullptr, 1, kd_podatnika, TPITType(t), true, e2, true) &&
                        !e2.isEmpty())
                        errorsText += (errorsText.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                                      e->GetDefPath() + QStringLiteral(" (precalc): ") + e2;
                }
            }
        }
        for (int i = 0; i < e->ChildCount(); ++i)
            walk(e->GetChildElement(i));
    };
    for (const auto& f : FFormsDefs)
        walk(f.get());
    // Raised after the whole walk, so that one exception names all missing boxes and not just the
    // first.
    if (!missingBoxes.isEmpty())
        throw EPrepError(QStringLiteral("TestPITFields: ") + missingBoxes.join(QStringLiteral("\r\n")));
}

// ---- output boxes

QVector<TFormAndField> TElementDef::PITFieldsAsArray(TPITFormType t, TKogoData kogo, bool getFieldsPodat) {
    // Lists the element's output boxes on one form type. An element not meant for the given person
    // has none. With getFieldsPodat the taxpayer's boxes are returned whichever person is asked
    // for, although the test above still uses kogo.
    QVector<TFormAndField> r;
    if (!DlaKogoOverlap(DlaKogoElement(), KogoSet(kogo))) return r;
    const TKogoData person = getFieldsPodat ? kd_podatnika : kogo;
    for (const auto& fieldRef : PITFields().Get(t, person).FFieldNumsOrSymbols) {
        // A faulty reference is passed on as a record instead of being dropped, and it bypasses
        // Create. Callers recognise entries without a box by their empty symbol text.
        if (fieldRef.FIsErr) {
            TFormAndField ff;
            ff.FFieldNumOrSymbol = fieldRef;
            ff.FFormName = PITFormTypeName(t);
            ff.PITFormType = t;
            ff.kogo = person;
            r << ff;
        } else {
            r << TFormAndField::Create(fieldRef.FFieldNumOrSymbol, t, person);
        }
    }
    return r;
}

// Adds one sub-box per option for the choice types; other types keep the plain list. The number of
// attributes is taken as the number of options.
QVector<TFormAndField> TSimpleDef::PITFieldsAsArray(TPITFormType t, TKogoData kogo, bool getFieldsPodat) {
    QVector<TFormAndField> r = TElementDef::PITFieldsAsArray(t, kogo, getFieldsPodat);
    if (FType != wybor && FType != wyborM) return r;
    const int options = Attributes()->Count();
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    for (TFormAndField& ff : r) {
        const QString box = ff.FFieldNumOrSymbol.FFieldNumOrSymbol;
        // A quoted symbol names exactly one box, so the quotes are removed and no option suffixes
        // are added.
        if (box.contains(QLatin1Char('"'))) {
            ff.SetFieldNumOrSymbol(ff.FFieldNumOrSymbol.DequotedString());
            ff.FFieldSubsymbols.clear();
        } else if (options == 0 && !whole.match(box).hasMatch()) {
            // With no options and a symbol that is not a whole number there is nothing to number,
            // so the box stays as it is.
            continue;
        } else if (options < 2) {
            // None or a single option still gives one numbered sub-box: 12 becomes 12_1. With
            // three options the branch below gives 12_1, 12_2 and 12_3.
            ff.FFieldSubsymbols = {ff.FFieldNumOrSymbol.ToString() + QStringLiteral("_1")};
        } else {
            ff.FFieldSubsymbols.clear();
            for (int i = 1; i <= options; ++i)
                ff.FFieldSubsymbols << ff.FFieldNumOrSymbol.ToString() + QLatin1Char('_') +
                                           QString::number(i);
        }
    }
    return r;
}

// types is a bit mask in which bit t stands for TPITType t, so 5 selects types 0 and 2. The boxes
// of every form type belonging to a selected type are joined, ordered by type and then by form
// type.
QVector<TFormAndField> TElementDef::PITFieldsAsArrayTypes(TPITTypes types, TKogoData kogo,
                                                          bool getFieldsPodat) {
    QVector<TFormAndField> r;
    for (int t = 0; t < PITTypeCount; ++t)
        if (types & (1u << t))
            for (int f = 0; f < PITFormTypeCount; ++f)
                if (PITFormTypePITType(TPITFormType(f)) == TPITType(t))
                    r << PITFieldsAsArray(TPITFormType(f), kogo, getFieldsPodat);
    return r;
}

// Returns the boxes of the first form type that belongs to the given type, unlike the mask
// version, which joins all of them.
QVector<TFormAndField> TElementDef::PITFieldsAsArrayType(TPITType type, TKogoData kogo, bool getFieldsPodat) {
    for (int f = 0; f < PITFormTypeCount; ++f)
        if (PITFormTypePITType(TPITFormType(f)) == type)
            return PITFieldsAsArray(TPITFormType(f), kogo, getFieldsPodat);
    return {};
}

// Keeps export and import entries apart from those without a direction, which have no prefix. Add
// and Find must both build their keys with it.
static QString schemaDirPrefix(TDirection d) {
    return d == dir_Export ? QStringLiteral("exp:") : d == dir_Import ? QStringLiteral("imp:") : QString();
}

// Records a box and each of its option sub-boxes for the element. The record's last number is 0
// for the box itself and the option's number, counted from 1, for a sub-box.
void TFieldsList::Add(TFormAndField ff, TElementDef* e) {
    const int max = ff.FieldNumItemMax();
    const QString prefix = schemaDirPrefix(ff.FFieldNumOrSymbol.FDirection);
    auto insert = [this](const TFieldsListRec& rec) {
        // Inserting at the lower bound keeps the list sorted by key. Among equal keys the newest
        // record lands in front, and Find returns them in that order.
        auto it = std::lower_bound(FRecs.begin(), FRecs.end(), rec.key,
                                   [](const TFieldsListRec& a, const QString& k) { return a.key < k; });
        FRecs.insert(it, rec);
    };
    insert(TFieldsListRec{prefix + ff.BareFormName() + QLatin1Char('_') + ff.FFieldNumOrSymbol.ToString(), e,
                          ff.FNum, max, 0});
    for (int i = 0; i < ff.FFieldSubsymbols.size(); ++i)
        insert(TFieldsListRec{prefix + ff.BareFormName() + QLatin1Char('_') + ff.FFieldSubsymbols[i], e,
                              ff.FNum, max, i + 1});
}

// Collects the records for a box in every requested direction: first those without direction, then
// export, then import. Upper and lower case do not matter. The output is cleared first, so a miss
// leaves it empty.
bool TFieldsList::Find(const TFormAndField& ff, TDirections directs,
                       QVector<TFindElementDefsRec>& out) const {
    out.clear();
    const QString k = ff.BareFormName() + QLatin1Char('_') + ff.FFieldNumOrSymbol.ToString();
    bool found = false;
    for (TDirection d : {dir_Undef, dir_Export, dir_Import}) {
        if (!(directs & DirSet(d))) continue;
        const QString key = schemaDirPrefix(d) + k;
        // An insertion shifts the later positions, so the whole index is rebuilt once the sizes
        // differ. Code that replaced records without changing their number would leave the index
        // outdated. The rebuild also writes members in a const method, so concurrent calls on one
        // list need a lock.
        if (FIndex.size() != FRecs.size()) {
            // positions by lower-case key, in list order, made when the list has grown
            FIndex.clear();
            FByKey.clear();
            for (int i = 0; i < FRecs.size(); ++i) {
                FByKey[LowerCase(FRecs[i].key)].append(i);
                FIndex.append(i);
            }
        }
        auto it = FByKey.constFind(LowerCase(key));
        if (it == FByKey.constEnd()) continue;
        for (int i : it.value()) {
            const TFieldsListRec& r = FRecs[i];
            out << TFindElementDefsRec{r.ElementDef, r.Num, r.NumMaxInForm, r.SubSymbolNum};
            found = true;
        }
    }
    return found;
}

// Each box is entered twice, under the raw form name and under the bare one, so that either
// spelling is found later. Without a raw name FFormName takes its place.
void TFieldKeys::Add(const TFormAndField& ff) {
    const QString t = PITFormTypeName(ff.PITFormType) + QLatin1Char('_');
    const QString box = QLatin1Char('_') + ff.FFieldNumOrSymbol.ToString();
    const QString raw = ff.FRAWFormName.isEmpty() ? ff.FFormName : ff.FRAWFormName;
    FSort.insert(LowerCase(t + raw + box));
    FSort.insert(LowerCase(t + ff.BareFormName() + box));
}

// The keys must be put together exactly as in Add, lower case included. One match out of the two
// is enough.
bool TFieldKeys::Exists(const TFormAndField& ff) const {
    const QString t = PITFormTypeName(ff.PITFormType) + QLatin1Char('_');
    const QString box = QLatin1Char('_') + ff.FFieldNumOrSymbol.ToString();
    const QString raw = ff.FRAWFormName.isEmpty() ? ff.FFormName : ff.FRAWFormName;
    return FSort.contains(LowerCase(t + raw + box)) || FSort.contains(LowerCase(t + ff.BareFormName() + box));
}

// Builds the lookup list for one form type and one person. The caller owns the returned object.
// Elements whose name begins with an exclamation mark are left out together with everything below
// them.
TFieldsList* TRycoDataDef::BuildFieldsList(TPITFormType t, TKogoData kogo) {
    auto* list = new TFieldsList();
    std::function<void(TElementDef*)> walk = [&](TElementDef* p) {
        for (int i = 0; i < p->ChildCount(); ++i) {
            TElementDef* c = p->GetChildElement(i);
            if (c->GetName().startsWith(QLatin1Char('!'))) continue;
            if (c->Kind() == TElementKind::Simple && !c->GetName().isEmpty()) {
                QVector<TFormAndField> targets = c->PITFieldsAsArray(t, kogo, true);
                // For the spouse the list holds the taxpayer's boxes and then the spouse's own, so
                // a box is found under either set.
                if (kogo == kd_malzonka) targets << c->PITFieldsAsArray(t, kogo, false);
                for (TFormAndField& ff : targets) {
                    if (ff.FFieldNumOrSymbol.ToString().isEmpty()) continue;
                    list->Add(ff, c);
                    const int m = ff.FieldNumItemMax();
                    // A box with rows is entered once as a whole and once per row. A maximum of 3
                    // therefore makes four Add calls, and both the general and the numbered form
                    // can be looked up.
                    if (m > 1)
                        for (int v = 1; v <= m; ++v)
                            list->Add(ff.CopyForNum(v), c);
                }
            } else {
                walk(c);
            }
        }
    };
    for (const auto& f : FFormsDefs) {
        if (f->GetName().startsWith(QLatin1Char('!'))) continue;
        walk(f.get());
    }
    return list;
}

// Finds the elements that write to a box, trying the person named in ff first and the other one
// only after a miss. kogoField tells whose list matched and is left untouched when neither does.
bool TRycoDataDef::FindElementDefs(const TFormAndField& ff, TDirections directs,
                                   QVector<TFindElementDefsRec>& out, TKogoData& kogoField) {
    auto search = [&](TKogoData k) {
        auto& slot = FFieldsNumOrSymbolList[ff.PITFormType][k];
        // Each list is built at the first search for its form type and person and then kept in its
        // slot, which takes ownership. Boxes changed in the schema afterwards would not show up in
        // it.
        if (!slot) slot.reset(BuildFieldsList(ff.PITFormType, k));
        if (slot->Find(ff, directs, out)) {
            kogoField = k;
            return true;
        }
        return false;
    };
    if (search(ff.kogo)) return true;
    return search(ff.kogo == kd_podatnika ? kd_malzonka : kd_podatnika);
}

} // namespace RycoPrep
