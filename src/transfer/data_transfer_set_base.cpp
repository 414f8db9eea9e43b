/*
 * Keeps an ordered list of plain form pointers and answers most searches by asking those forms one
 * after another. AddChildForm and RemoveChildForm maintain the list, Clear empties and detaches
 * the top-level forms, and the destructor detaches whatever is left. The second half turns a model
 * message into an error object: CreateDataTransferError maps the weight and passes the texts
 * through ConvertPozReferences. That function looks boxes up through the same set, so the forms
 * must still be listed when a message is converted.
 */
#include "transfer/data_transfer_set_base.h"

#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "transfer/data_transfer_form.h"
#include "transfer/global_analytic_list.h"
#include "transfer/typed_items.h"

TCustomDataTransferSet::TCustomDataTransferSet() = default;

// Detaches the forms but, unlike Clear, deletes none of them. NotifyDestroyed runs first, while
// the list is still filled.
TCustomDataTransferSet::~TCustomDataTransferSet() {
    NotifyDestroyed();
    for (TDataTransferForm* form : FForms)
        form->SetParent(nullptr);
    FForms.clear();
}

int TCustomDataTransferSet::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == ICustomDataTransferSet::IID)
        return Answer(static_cast<ICustomDataTransferSet*>(this), this, Obj);
    return TMainInterfacedObjectWithEvents::QueryInterface(IID, Obj);
}

// A form already listed moves to the end instead of appearing twice: with A, B, C listed, adding A
// again gives B, C, A. The searches follow this order, so it decides which form answers first. The
// form's parent is not set here.
void TCustomDataTransferSet::AddChildForm(TDataTransferForm* Form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
    FForms.push_back(Form);
}

void TCustomDataTransferSet::RemoveChildForm(TDataTransferForm* Form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
    Form->SetParent(nullptr);
}

void TCustomDataTransferSet::Clear() {
    // The forms to drop are collected first because RemoveChildForm erases from FForms, which
    // would invalidate the iterators. The last added goes first; forms with another parent are
    // skipped here.
    std::vector<TDataTransferForm*> top;
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
        if ((*it)->Parent() == this) top.push_back(*it);
    for (TDataTransferForm* form : top) {
        form->Clear();
        RemoveChildForm(form);
        // A form whose reference count is not zero lives on, detached from the set.
        if (form->_RefCount() == 0) form->Free();
    }
}

TDataTransferForm* TCustomDataTransferSet::Forms(int Index) const {
    return Index >= 0 && Index < static_cast<int>(FForms.size()) ? FForms[size_t(Index)] : nullptr;
}

TIntfPtr<IDataTransferForm> TCustomDataTransferSet::GetForms(int Index) {
    TDataTransferForm* form = Forms(Index);
    return form ? static_cast<IDataTransferForm*>(form) : nullptr;
}

TIntfPtr<IDataTransferItem> TCustomDataTransferSet::FindItemByItemID(const QString& ID) {
    for (TDataTransferForm* form : FForms)
        if (TIntfPtr<IDataTransferItem> item = form->FindItemByItemID(ID)) return item;
    return {};
}

TIntfPtr<IDataTransferItem> TCustomDataTransferSet::FindItemByAnalytic(const QString& Analytic) {
    for (TDataTransferForm* form : FForms)
        if (TIntfPtr<IDataTransferItem> item = form->FindItemByAnalytic(Analytic)) return item;
    return {};
}

// Takes at most one item per form, the one the form's own search returns. Items is emptied first,
// so results of an earlier call do not mix in.
bool TCustomDataTransferSet::FindAllItemsByAnalytic(const QString& Analytic,
                                                    std::vector<TIntfPtr<IDataTransferItem>>& Items) {
    Items.clear();
    for (TDataTransferForm* form : FForms)
        if (TIntfPtr<IDataTransferItem> item = form->FindItemByAnalytic(Analytic)) Items.push_back(item);
    return !Items.empty();
}

bool TCustomDataTransferSet::FindByAnalytic(const QString& Analytic, QString& FieldSymbol,
                                            QString& FormClassName) {
    return GlobalAnalyticAndSymbols().FindByAnalytic(Analytic, FieldSymbol, FormClassName);
}

// ---------------------------------------------------------------- messages

namespace data_transfer_set_base_cpp {
TDataTransferErrorWeight TransferWeight(TErrorWeight pWeight) {
    switch (pWeight) {
    case errLow:
    case errLowForNullChild:
    case errLowForNotNullChild:
        return err_Low;
    case errMid:
    case errMidForNullChild:
    case errMidForNotNullChild:
        return err_Mid;
    case errHigh:
    case errHigh2:
    case errHighForNullChild:
    case errHighForNotNullChild:
        return err_High;
    default:
        return err_Info;
    }
}
} // namespace data_transfer_set_base_cpp

TIntfPtr<IDataTransferError> CreateDataTransferError(TCustomDataTransferSet* Set, bool Mode,
                                                     bool UseAssistantText, const TError* Message) {
    auto* error = new TDataTransferError();
    // The pointer is taken before the check, so a missing set or message still gives an error
    // object rather than a null pointer.
    TIntfPtr<IDataTransferError> result(static_cast<IDataTransferError*>(error));
    if (!Set || !Message) return result;
    const QString text = UseAssistantText ? Message->GetTextAsystent() : Message->GetText();
    error->SetText(ConvertPozReferences(Set, text, Mode));
    error->SetTextEx(ConvertPozReferences(Set, Message->GetTextEx(), Mode));
    error->SetWeight(data_transfer_set_base_cpp::TransferWeight(Message->GetWeight()));
    return result;
}

// Works through the text from left to right, replacing one reference at a time. In "Popraw
// <poz_12>" pos is 7 and close is 14, so the ID is the 2 characters from 12, "12"; 8 characters
// are removed at 7 and the label goes in there. A reference without a closing ">" ends the loop
// and stays as written.
QString ConvertPozReferences(TCustomDataTransferSet* Set, const QString& Text, bool Qualified) {
    static const QString opening = QStringLiteral("<poz_");
    if (!Set || Text.trimmed().isEmpty()) return Text;
    QString w = Text;
    qsizetype pos = w.indexOf(opening);
    while (pos >= 0) {
        const qsizetype close = w.indexOf(u'>', pos + opening.size());
        if (close < 0) break;
        const QString id = w.mid(pos + opening.size(), close - pos - opening.size());
        TIntfPtr<IDataTransferItem> found = Set->FindItemByItemID(id);
        auto* item = dynamic_cast<TDataTransferItem*>(found.Get());
        if (!item) {
            // An unknown ID leaves the reference in the text; stepping one character on keeps the
            // search from finding it again forever.
            pos = w.indexOf(opening, pos + 1);
            continue;
        }
        QString label = item->GetUserSymbol();
        if (label.isEmpty()) label = item->GetSymbol();
        TDataTransferForm* form = item->Form();
        QString person;
        if (form) {
            TFormularz* model = form->Form();
            if (model && model->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz())
                person =
                    form->KogoForm() == kdtPod ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka");
        }
        QString formText;
        // Must be read before the removal below, which makes close stale. A hyphen right after the
        // reference suppresses the form name, but only if more text follows: "<poz_12>-a" counts,
        // a hyphen ending the text does not.
        const bool hyphen = close + 1 < w.size() - 1 && w[close + 1] == u'-';
        if (!hyphen && form) formText = QStringLiteral(" w ") + form->GetShortCaption();
        w.remove(pos, close - pos + 1);
        QString inserted;
        if (Qualified) {
            w.insert(pos, label);
            qsizetype at = pos + label.size();
            if (!formText.isEmpty()) {
                // A form name already written after the reference is kept, not doubled. Another
                // one of the two listed here is replaced: with label "12" and caption "PIT-36",
                // "<poz_12> w PIT-37" becomes "12 w PIT-36".
                if (w.mid(at, formText.size()) != formText) {
                    const QString next = w.mid(at, 9);
                    if (next == QStringLiteral(" w PIT-37") || next == QStringLiteral(" w PIT-36"))
                        w.remove(at, 9);
                    w.insert(at, formText);
                }
                // Steps over the form name, whether found or just inserted, so that the person
                // follows it. Without a form name the person is left out too.
                at += formText.size();
                w.insert(at, person);
                at += person.size();
            }
            pos = at;
        } else {
            auto* flag = dynamic_cast<TDataTransferBool*>(item);
            TPoleFormularza* box = item->PFBox();
            // A yes/no item that is not an enum item loses its label from the first underscore on,
            // so "5_1" is shown as "5". An item whose box is gone is cut as well.
            if (flag && !(box && box->IsEnumItem()) && label.contains(u'_'))
                label = label.left(label.indexOf(u'_'));
            w.insert(pos, label);
            pos += label.size();
        }
        // Searching on after the inserted text: a label holding "<poz_" itself is not expanded again.
        pos = w.indexOf(opening, pos);
    }
    return w;
}
