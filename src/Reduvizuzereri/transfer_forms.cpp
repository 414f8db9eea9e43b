#include "Reduvizuzereri/transfer_forms.h"

#include <algorithm>
#include <utility>

namespace RycoPrep {

// ---- fields

TTransferField::TTransferField(const QString& sourceID, TTransferFormContent* formContent,
                               const QVector<TAnalytic>& analytics, const TFieldNumOrSymbol& numOrSymbol,
                               const TValue& value, const QString& inputText, const QString& outputText,
                               bool isAddValue, bool isFieldKey)
    : FFormContent(formContent), FNumOrSymbol(numOrSymbol), FValue(value), FInputText(inputText),
      FOutputText(outputText), FSourceID(sourceID), FIsAddValue(isAddValue), FIsFieldKey(isFieldKey) {
    FAnalytics.FAnalytics = analytics;
}

bool TTransferField::SameFieldAndValue(const TTransferField* field) const {
    if (!field) return false;
    return FNumOrSymbol.ToString() == field->FNumOrSymbol.ToString() &&
           FValue.ToString().compare(field->FValue.ToString(), Qt::CaseInsensitive) == 0;
}

bool TTransferFields::Exists(const TTransferField* field) const {
    for (const ITransferField& f : FTransferFields)
        if (f.get() == field) return true;
    return false;
}

bool TTransferFields::SameFieldsAndValues(const TTransferFields& other) const {
    for (const ITransferField& a : FTransferFields)
        for (const ITransferField& b : other.FTransferFields)
            if (a->NumOrSymbol().ToString() == b->NumOrSymbol().ToString() &&
                a->Value().ToString().compare(b->Value().ToString(), Qt::CaseInsensitive) != 0)
                return false;
    return true;
}

TTransferFields TTransferFields::operator+(const ITransferField& f) const {
    TTransferFields r = *this;
    r.FTransferFields << f;
    return r;
}

TTransferFields TTransferFields::operator+(const TTransferFields& o) const {
    TTransferFields r = *this;
    r.FTransferFields << o.FTransferFields;
    return r;
}

namespace transfer_forms {

// The symbol and value texts of a form's key boxes, read once for the comparisons of a merge round; an ASCII
// value also lower-cased, so that two such values compare without folding.
struct TKeyText {
    QString Symbol, Value, AsciiLower;
    bool Ascii = false;
};
using TKeyTexts = QVector<TKeyText>;

TKeyTexts KeyTexts(const TTransferFields& fields) {
    TKeyTexts r;
    r.reserve(fields.Count());
    for (const ITransferField& f : fields.FTransferFields) {
        TKeyText t{f->NumOrSymbol().ToString(), f->Value().ToString(), QString(), false};
        t.Ascii = std::all_of(t.Value.cbegin(), t.Value.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (t.Ascii) t.AsciiLower = LowerCase(t.Value);
        r.append(t);
    }
    return r;
}

bool SameValue(const TKeyText& x, const TKeyText& y) {
    if (x.Value.size() != y.Value.size()) return false;
    if (x.Ascii && y.Ascii) return x.AsciiLower == y.AsciiLower;
    return x.Value.compare(y.Value, Qt::CaseInsensitive) == 0;
}

// TTransferFields::SameFieldsAndValues over the texts.
bool SameTexts(const TKeyTexts& a, const TKeyTexts& b) {
    for (const auto& x : a)
        for (const auto& y : b)
            if (x.Symbol == y.Symbol && !SameValue(x, y)) return false;
    return true;
}

// A text that two values share exactly when they compare equal ignoring case: the length, then the value
// folded unit by unit as that comparison folds it (a surrogate pair as one code point, a lone surrogate as it
// is).
QString FoldedKey(const TKeyText& t) {
    QString r = QString::number(t.Value.size()) + QLatin1Char(':');
    if (t.Ascii) return r + t.AsciiLower;
    const QString& v = t.Value;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c.isHighSurrogate() && i + 1 < v.size() && v[i + 1].isLowSurrogate()) {
            const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(c, v[i + 1]));
            r += QString::fromUcs4(&f, 1);
            ++i;
        } else {
            r += c.isSurrogate() ? c : c.toCaseFolded();
        }
    }
    return r;
}

// When every form of a group has the same key symbols, each once, SameTexts is an equivalence: it holds
// exactly when the forms' signatures (symbols in order, each with its folded value) agree. Empty when not so.
QVector<QString> Signatures(const std::vector<TKeyTexts>& texts, const QVector<int>& group) {
    QVector<QString> r;
    QStringList symbols;
    for (int k = 0; k < group.size(); ++k) {
        QVector<const TKeyText*> sorted;
        for (const TKeyText& t : texts[size_t(group[k])])
            sorted << &t;
        std::sort(sorted.begin(), sorted.end(),
                  [](const TKeyText* a, const TKeyText* b) { return a->Symbol < b->Symbol; });
        QStringList own;
        for (int i = 0; i < sorted.size(); ++i) {
            if (i > 0 && sorted[i]->Symbol == sorted[i - 1]->Symbol) return {};
            own << sorted[i]->Symbol;
        }
        if (k == 0)
            symbols = own;
        else if (own != symbols)
            return {};
        QString sig;
        for (const TKeyText* t : sorted) {
            const QString v = FoldedKey(*t);
            sig += QString::number(v.size()) + QLatin1Char(':') + v;
        }
        r << sig;
    }
    return r;
}

} // namespace transfer_forms

// ---- contents

TTransferFormContent::TTransferFormContent(TTransferForm* transferForm, int num)
    : FTransferForm(transferForm), FNum(num) {}

TRycoZubTransferAnaliza* TTransferFormContent::TransferAnaliza() const {
    if (!FTransferForm || !FTransferForm->ParentFormContent()) return nullptr;
    return FTransferForm->ParentFormContent()->TransferAnaliza();
}

ITransferForm TTransferFormContent::getOrCreateOne(const QString& name, const TRycoZubFormConst& formConst,
                                                   TPITFormType pitFormType, bool create) {
    if (FFormIndexCount != FForms.size()) {
        // the first form of each name, remade whenever the list changed
        FFormIndex.clear();
        for (int i = int(FForms.size()) - 1; i >= 0; --i)
            FFormIndex.insert(LowerCase(FForms[i]->Name()), i);
        FFormIndexCount = int(FForms.size());
    }
    auto found = FFormIndex.constFind(LowerCase(name));
    if (found != FFormIndex.constEnd()) return FForms[found.value()];
    if (!create) return nullptr;
    if (TRycoZubTransferAnaliza* ta = TransferAnaliza()) {
        TRycoZubForm* required = nullptr;
        if (ta->FindRequiredForm(PITFormTypeName(pitFormType), name, required) && required)
            getOrCreateOne(required->FormConst().Family, required->FormConst(), pitFormType, true);
    }
    auto form = std::make_shared<TTransferForm>(this, name, formConst, pitFormType);
    FForms << form;
    if (FFormIndexCount == int(FForms.size()) - 1) {
        if (!FFormIndex.contains(LowerCase(name))) FFormIndex.insert(LowerCase(name), int(FForms.size()) - 1);
        FFormIndexCount = int(FForms.size());
    }
    return form;
}

ITransferForm TTransferFormContent::GetFormByName(const QString& name, const TRycoZubFormConst& formConst,
                                                  TPITFormType pitFormType, bool create) {
    if (name.startsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('\\'))) {
        const QString u = name.toUpper();
        for (const ITransferForm& f : FForms)
            if (f->Name().toUpper().contains(u)) return f;
        return nullptr;
    }
    const QStringList parts = name.split(QLatin1Char('\\'));
    if (parts.size() == 1) return getOrCreateOne(name, formConst, pitFormType, create);
    TTransferFormContent* content = this;
    ITransferForm form;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        int cut = int(part.size());
        for (QChar ch : {QLatin1Char('('), QLatin1Char('[')}) {
            const int p = int(part.indexOf(ch));
            if (p >= 0 && p < cut) cut = p;
        }
        const QString family = part.left(cut);
        TRycoZubTransferAnaliza* ta = content->TransferAnaliza();
        const TRycoZubFormConst fc = i == parts.size() - 1 && !ta
                                         ? formConst
                                         : (ta ? ta->GetRycoZubFormByName(family)->FormConst() : formConst);
        form = content->getOrCreateOne(part, fc, pitFormType, create);
        if (!form) return nullptr;
        content = form->GetContentByNum(1).get();
    }
    return form;
}

bool TTransferFormContent::GetFormsByFamily(const QString& familyName, QVector<ITransferForm>& forms) const {
    forms.clear();
    for (const ITransferForm& f : FForms)
        if (f->RycoZubFormConst().Family.compare(familyName, Qt::CaseInsensitive) == 0) forms << f;
    return !forms.isEmpty();
}

void TTransferFormContent::append(const ITransferField& f) {
    FFields << f;
    for (const TAnalytic& a : f->Analytics().FAnalytics)
        FFieldSortByAnalytic.insert(LowerCase(a.ToString()), f.get());
}

ITransferField TTransferFormContent::AddField(const QString& sourceID, const TAnalytic& analytic,
                                              const TFieldNumOrSymbol& numOrSymbol, const TValue& value,
                                              const QString& inputText, const QString& outputText,
                                              bool isAddValue, bool isFieldKey) {
    if (numOrSymbol.IsFixValue()) {
        const QString key = LowerCase(numOrSymbol.FFieldNumOrSymbol);
        auto it = FFixValueFields.constFind(key);
        if (it != FFixValueFields.constEnd()) return it.value();
        auto f = std::make_shared<TTransferField>(sourceID, this, QVector<TAnalytic>{analytic}, numOrSymbol,
                                                  value, inputText, outputText, isAddValue, isFieldKey);
        FFixValueFields.insert(key, f);
        append(f);
        return f;
    }
    auto f = std::make_shared<TTransferField>(sourceID, this, QVector<TAnalytic>{analytic}, numOrSymbol,
                                              value, inputText, outputText, isAddValue, isFieldKey);
    append(f);
    return f;
}

ITransferField TTransferFormContent::AddField(const QString& sourceID, const QVector<TAnalytic>& analytics,
                                              const TFieldNumOrSymbol& numOrSymbol, const TValue& value,
                                              const QString& inputText, const QString& outputText,
                                              bool isAddValue, bool isFieldKey) {
    auto f = std::make_shared<TTransferField>(sourceID, this, analytics, numOrSymbol, value, inputText,
                                              outputText, isAddValue, isFieldKey);
    append(f);
    return f;
}

bool TTransferFormContent::FindField(const TAnalytic& analytic, ITransferField& field) const {
    field.reset();
    const QString key = LowerCase(analytic.ToString());
    TTransferField* found = nullptr;
    // the first of equal entries
    for (auto it = FFieldSortByAnalytic.constFind(key);
         it != FFieldSortByAnalytic.constEnd() && it.key() == key; ++it)
        found = it.value();
    if (!found) return false;
    for (const ITransferField& f : FFields)
        if (f.get() == found) {
            field = f;
            return true;
        }
    return false;
}

bool TTransferFormContent::FindFieldKeyFields(TTransferFields& fields) const {
    fields = TTransferFields();
    for (const ITransferField& f : FFields)
        if (f->IsFieldKey()) fields.FTransferFields << f;
    return fields.Count() > 0;
}

void TTransferFormContent::RemoveFields(const TTransferFields& fields) {
    for (int i = int(FFields.size()) - 1; i >= 0; --i) {
        if (!fields.Exists(FFields[i].get())) continue;
        TTransferField* f = FFields[i].get();
        for (auto it = FFieldSortByAnalytic.begin(); it != FFieldSortByAnalytic.end();)
            it = it.value() == f ? FFieldSortByAnalytic.erase(it) : std::next(it);
        for (auto it = FFixValueFields.begin(); it != FFixValueFields.end();)
            it = it.value().get() == f ? FFixValueFields.erase(it) : std::next(it);
        FFields.removeAt(i);
    }
}

void TTransferFormContent::MergeFormsByFieldKey() {
    if (FForms.isEmpty()) {
        FFormIndexCount = -1;
        return;
    }
    // One round is enough: nested forms are merged first, and a form that joins another loses its key boxes,
    // so the forms left keep the keys they had and agree with none of the others.
    QVector<ITransferForm> places = FForms;
    std::vector<TTransferFields> keys(size_t(places.size()));
    std::vector<transfer_forms::TKeyTexts> texts(size_t(places.size()));
    std::vector<bool> hasKeys(size_t(places.size()), false);
    for (int i = 0; i < places.size(); ++i) {
        places[i]->MergeItems();
        hasKeys[size_t(i)] = places[i]->FindFieldKeyFields(keys[size_t(i)]);
        texts[size_t(i)] = transfer_forms::KeyTexts(keys[size_t(i)]);
    }
    // each form goes to the first earlier form of its kind whose keys agree; kinds never mix
    QHash<QString, QVector<int>> kinds;
    QVector<QString> kindOrder;
    for (int i = 0; i < places.size(); ++i) {
        if (!hasKeys[size_t(i)]) continue;
        const QString& symbol = places[i]->RycoZubFormConst().Symbol;
        auto it = kinds.find(symbol);
        if (it == kinds.end()) {
            kindOrder << symbol;
            it = kinds.insert(symbol, {});
        }
        it->append(i);
    }
    std::vector<int> target(size_t(places.size()), -1);
    for (const QString& symbol : kindOrder) {
        const QVector<int>& group = kinds[symbol];
        const QVector<QString> sigs = transfer_forms::Signatures(texts, group);
        if (!sigs.isEmpty()) {
            QHash<QString, int> first;
            for (int k = 0; k < group.size(); ++k) {
                auto it = first.constFind(sigs[k]);
                if (it == first.constEnd())
                    first.insert(sigs[k], group[k]);
                else
                    target[size_t(group[k])] = it.value();
            }
            continue;
        }
        for (int a = 0; a < group.size(); ++a) {
            const int i = group[a];
            if (target[size_t(i)] >= 0) continue;
            for (int b = a + 1; b < group.size(); ++b) {
                const int j = group[b];
                if (target[size_t(j)] < 0 && transfer_forms::SameTexts(texts[size_t(i)], texts[size_t(j)]))
                    target[size_t(j)] = i;
            }
        }
    }
    for (int j = 0; j < places.size(); ++j) {
        if (target[size_t(j)] < 0) continue;
        places[j]->RemoveFields(keys[size_t(j)]);
        places[target[size_t(j)]]->MergeForm(places[j].get());
        places[j].reset();
    }
    FForms.clear();
    for (const ITransferForm& p : places)
        if (p) FForms << p;
    FFormIndexCount = -1;
}

// ---- forms

TTransferForm::TTransferForm(TTransferFormContent* parentFormContent, const QString& name,
                             const TRycoZubFormConst& formConst, TPITFormType pitFormType)
    : FParentFormContent(parentFormContent), FName(name), FRycoZubFormConst(formConst),
      FPITFormType(pitFormType) {
    FFormContents << std::make_shared<TTransferFormContent>(this, 1);
    FPositions.push_back(0);
    FCount = 1;
    FNumbering.emplace_back(0, 1);
}

int TTransferForm::numberAt(int position) const {
    auto run = std::upper_bound(FNumbering.begin(), FNumbering.end(), position,
                                [](int p, const std::pair<int, int>& r) { return p < r.first; });
    if (run == FNumbering.begin()) return position + 1;
    --run;
    return run->second + position - run->first;
}

// The content at a position below FCount, made when it was not.
ITransferFormContent TTransferForm::contentAt(int position) const {
    auto at = std::lower_bound(FPositions.begin(), FPositions.end(), position);
    const auto i = qsizetype(at - FPositions.begin());
    if (at != FPositions.end() && *at == position) return FFormContents.at(i);
    auto c = std::make_shared<TTransferFormContent>(const_cast<TTransferForm*>(this), numberAt(position));
    FPositions.insert(at, position);
    FFormContents.insert(i, c);
    return c;
}

const QVector<ITransferFormContent>& TTransferForm::Contents() const {
    if (FFormContents.size() == FCount) return FFormContents;
    QVector<ITransferFormContent> all;
    all.reserve(FCount);
    size_t made = 0;
    for (int p = 0; p < FCount; ++p) {
        if (made < FPositions.size() && FPositions[made] == p)
            all << FFormContents.at(qsizetype(made++));
        else
            all << std::make_shared<TTransferFormContent>(const_cast<TTransferForm*>(this), numberAt(p));
    }
    FFormContents = std::move(all);
    FPositions.resize(size_t(FCount));
    for (int p = 0; p < FCount; ++p)
        FPositions[size_t(p)] = p;
    return FFormContents;
}

ITransferFormContent TTransferForm::GetContentByNum(int num) {
    if (num < 1) num = 1;
    if (num > FCount) {
        // the contents up to num numbered by their positions, as if appended one by one; those before num
        // stay empty and are made only when asked for
        if (numberAt(FCount) != FCount + 1) FNumbering.emplace_back(FCount, FCount + 1);
        FCount = num;
    }
    return contentAt(num - 1);
}

bool TTransferForm::FindFieldKeyFields(TTransferFields& fields) const {
    // the contents not made are empty
    fields = TTransferFields();
    for (const ITransferFormContent& c : std::as_const(FFormContents))
        for (const ITransferField& f : c->Fields())
            if (f->IsFieldKey()) fields.FTransferFields << f;
    return fields.Count() > 0;
}

void TTransferForm::MergeItems() {
    for (const ITransferFormContent& c : std::as_const(FFormContents))
        c->MergeFormsByFieldKey();
}

void TTransferForm::MergeForm(TTransferForm* form) {
    for (qsizetype i = 0; i < form->FFormContents.size(); ++i) {
        const ITransferFormContent& c = form->FFormContents.at(i);
        c->FTransferForm = this;
        FFormContents << c;
        FPositions.push_back(FCount + form->FPositions[size_t(i)]);
    }
    for (const auto& run : form->FNumbering)
        FNumbering.emplace_back(FCount + run.first, run.second);
    FCount += form->FCount;
    form->FFormContents.clear();
    form->FPositions.clear();
    form->FNumbering.clear();
    form->FCount = 0;
}

void TTransferForm::RemoveFields(const TTransferFields& fields) {
    for (const ITransferFormContent& c : std::as_const(FFormContents))
        c->RemoveFields(fields);
}

} // namespace RycoPrep
