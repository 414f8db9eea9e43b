#include "ui/formview/sent_form_guard.h"

#include "ui/formview/forms_tree.h"
#include "ui/formview/undo_switch.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/value_text.h"
#include "ui/controls/base_windows.h"

namespace sent_form_guard {

TRozliczenie* RozliczenieOf(TMainFormBase* Window) {
    return Window && Window->RozliczenieCore() ? Window->RozliczenieCore()->Rozliczenie() : nullptr;
}

bool IsSent(TPITFormul* Formul) {
    return !Formul->GeteDekNrRef().trimmed().isEmpty();
}

bool NeverAsks(TPITFormul* Formul) {
    return dynamic_cast<uRozliczenie::TUPO*>(Formul) || dynamic_cast<uRozliczenie::TUSPW1*>(Formul) ||
           dynamic_cast<uRozliczenie::TUSPW2*>(Formul);
}

// The returns a payer's information form gives its amounts to: the person's scale return, and for a PIT-8C
// also the capital gains return.
bool Feeds(TPITFormul* Info, TPITFormul* Return) {
    if (Return->GetLastOwnerFormul() || Return->IsFormularzWejsciowy() ||
        !Return->GetIsKogoWspolny(Info->Kogo()))
        return false;
    if (dynamic_cast<uRozliczenie::TPIT37*>(Return) || dynamic_cast<uRozliczenie::TPIT36*>(Return))
        return true;
    return dynamic_cast<uRozliczenie::TPIT8C*>(Info) && dynamic_cast<uRozliczenie::TPIT38*>(Return);
}

// An annex goes out with its return, and an information form changes the return it feeds: either is asked
// about, and marked, as that return (a filed one not confirmed yet before any other).
TPITFormul* Filed(TPITFormul* Formul) {
    if (!Formul) return nullptr;
    if (TPITFormul* top = Formul->GetLastOwnerFormul()) return top;
    TRozliczenie* r = Formul->Rozliczenie();
    if (!r || !Formul->IsFormularzWejsciowy()) return Formul;
    TPITFormul* sent = nullptr;
    for (TPITFormul* f : r->AllPITFormulList()) {
        if (f == Formul || !Feeds(Formul, f) || !IsSent(f)) continue;
        if (f->EditAfterSendTimeStamp().IsEmpty()) return f;
        if (!sent) sent = f;
    }
    return sent ? sent : Formul;
}

// The user's confirmation, written into the window's settlement: no e-filing data any more, or the time of
// the confirmed edit.
void ApplyMarks(TMainFormBase* Window, TPITFormul* Formul, bool DeleteEdekData, bool Copy) {
    TRozliczenie* r = RozliczenieOf(Window);
    if (!r) return;
    TPITFormul* own = Formul ? FormulAtPath(r, FormulPath(Filed(Formul))) : nullptr;
    if (DeleteEdekData) {
        // Keeping a return's receipts may take receipt forms out: the forms are found again by their places.
        // The window lets go of each as it goes, and the tree is built again before the controls are updated.
        // A copy was never filed: the receipts of the original's filing stay with the original alone.
        std::vector<QStringList> paths;
        if (Formul) {
            if (own) paths.push_back(FormulPath(own));
        } else {
            for (TPITFormul* f : r->AllPITFormulList())
                paths.push_back(FormulPath(f));
        }
        // A receipt kept comes in as an added form, which took an undo state still filed but already
        // edited: the caller's step takes the one state.
        const TUndoSwitch off(r);
        bool removed = false;
        for (const QStringList& path : paths) {
            TPITFormul* f = FormulAtPath(r, path);
            if (!f) continue;
            removed = (Copy ? f->DropReceipts() : f->KeepReceipts()) || removed;
            f->SeteDekNrRef(QString());
            f->SetUPOData(QString());
        }
        // The reference is a box and the receipts are forms: what the controls read next is calculated with
        // them, checks and all, not box by box as each is read.
        r->Calculate();
        if (removed) Window->FormulTreeUpdate();
        Window->RozliczenieCore()->UpdateControls();
    } else if (Formul) {
        if (own) own->EditAfterSendTimeStamp().SetTimeStamp();
        Window->RozliczenieCore()->UpdateControls();
    } else {
        r->AddEditAfterSendTimeStamp();
    }
}

bool ModeBool(const QString& Text) {
    int v = 0;
    if (PlatformTryStrToInt(Text, v)) return v != 0;
    if (Text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (Text.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    throw ERycoError(QStringLiteral("'%1' is not a valid boolean value").arg(Text));
}

// "C=<kind>;UpdateTabs=<b>;EditMode=<b>;": the conversion runs in the copy without asking again.
void ConvertInCopy(TRozliczenieCore* Core, const QString& Mode) {
    QString kindText;
    bool updateTabs = false, editMode = false;
    for (const QString& line : Mode.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1);
        if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            kindText = value;
        else if (name.compare(QLatin1String("UpdateTabs"), Qt::CaseInsensitive) == 0)
            updateTabs = ModeBool(value);
        else if (name.compare(QLatin1String("EditMode"), Qt::CaseInsensitive) == 0)
            editMode = ModeBool(value);
    }
    int kind = 0;
    if (!PlatformTryStrToInt(kindText, kind))
        throw ERycoError(QStringLiteral("'%1' is not a valid integer value").arg(kindText));
    const bool locked = Core->LockDialog0006646();
    Core->SetLockDialog0006646(true);
    try {
        Core->ConvertRozliczenie(kind, updateTabs, editMode);
    } catch (...) {
        Core->SetLockDialog0006646(locked);
        throw;
    }
    Core->SetLockDialog0006646(locked);
}

// The copy carries the change that raised the question, so the user sees it where the work goes on: a form
// added taken out again for the form's own return, a conversion, a swap.
void CarryChangeToCopy(TMainFormInternal* Copy, TPITFormul* Formul, const QString& Mode) {
    TRozliczenieCore* core = Copy->RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    TPITFormul* own = FormulAtPath(r, FormulPath(Formul));
    if (Mode == QLatin1String("A")) {
        if (own) own->Delete();
    } else if (Mode.startsWith(u'C')) {
        ConvertInCopy(core, Mode);
    } else if (Mode == QLatin1String("S") && Formul) {
        TPITFormul* skala = r->FormulByClassFirst<uRozliczenie::TPIT36>(int(Formul->Kogo()));
        if (!skala) skala = r->FormulByClassFirst<uRozliczenie::TPIT37>(int(Formul->Kogo()));
        if (skala && Copy->FormulTree()) Copy->FormulTree()->ChangeSkala(skala);
    }
}

// A tick that raised the question, carried into the copy as the check box writes its new state (kept as the
// person's over a computed tick), an undo step of its own, calculated. It goes in after the copy's marks: a
// box written after it (the reference taken away) would end its hold, and the calculation would take it back.
void CarryTickToCopy(TMainFormInternal* Copy, TPITFormul* Formul, IFormulControl* FormulControl) {
    TRozliczenie* r = Copy->RozliczenieCore()->Rozliczenie();
    TPITFormul* own = FormulAtPath(r, FormulPath(Formul));
    IDataTransferItem* item = FormulControl ? FormulControl->DataTransferItem() : nullptr;
    IDataTransferForm* form = own ? own->DataTransferForm() : nullptr;
    if (!item || item->DataType() != dtt_Bool || !form) return;
    TIntfPtr<IDataTransferItem> copyItem = form->FindItemByAnalytic(item->GetAnalytic());
    if (!copyItem) return;
    const QString typed = item->GetAsBool() ? QStringLiteral("0") : QStringLiteral("-1");
    SetItemTypedText(copyItem.Get(), typed, typed);
    own->SetIsNew(false);
    r->SaveUndoRedoState(false, QString());
    r->Calculate();
}

// What the question guards of a form: each box as it stands, its value, whose value it is, the text typed
// into it and the person's hold over the calculation. A box whose value stays but that the person's typing
// no longer holds is a return that is not the one filed either.
QStringList Boxes(TPITFormul* Formul) {
    QStringList out;
    IDataTransferForm* d = Formul ? Formul->DataTransferForm() : nullptr;
    for (int i = 0, n = d ? d->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = d->GetItem(i))
            out << GetItemValueText(item.Get()) + (item->GetIsEmpty() ? QStringLiteral("|e") : QString()) +
                       u'|' + QString::number(int(item->GetValueState())) + u'|' + item->GetInputValue() +
                       (item->GetCalcLockByUser() ? QStringLiteral("|l") : QString());
    return out;
}

// A filed return's boxes and those of its annexes, which go out with it.
QStringList FilingBoxes(TRozliczenie* R, TPITFormul* Formul) {
    QStringList out = Boxes(Formul);
    if (Formul)
        for (TPITFormul* a : R->AllPITFormulList())
            if (a != Formul && a->GetLastOwnerFormul() == Formul) out << a->InternalID() << Boxes(a);
    return out;
}

bool AsksOwn(TPITFormul* Formul) {
    return Formul && !Formul->GetLastOwnerFormul() && IsSent(Formul) && !NeverAsks(Formul) &&
           Formul->EditAfterSendTimeStamp().IsEmpty();
}

std::unique_ptr<TRozliczenie> CopyOf(TRozliczenie* R) {
    auto* core = dynamic_cast<TRozliczenieCore*>(R->RozliczenieCore());
    if (core && core->RozliczenieClass()) return core->RozliczenieClass()(R->RozliczenieCore(), R->XML());
    return TRozliczenie_2022::Recreate(R->RozliczenieCore(), R->XML());
}

} // namespace sent_form_guard

namespace sent_form_guard {

// The filed returns, their edits not confirmed yet (Own aside), that Change, made on a calculated copy of the
// settlement and calculated again, alters: a box of the return or of one of its annexes, which go out with
// it. None where Change could not be made there; every one where no copy could be made to try it on.
std::vector<QString> ReachedOnCopy(TRozliczenie* R, TPITFormul* Own,
                                   const std::function<bool(TRozliczenie*)>& Change) {
    std::vector<QString> filed, out;
    for (TPITFormul* f : R->AllPITFormulList())
        if (f != Own && AsksOwn(f)) filed.push_back(f->InternalID());
    if (filed.empty()) return out;
    std::unique_ptr<TRozliczenie> copy;
    try {
        copy = CopyOf(R);
    } catch (const ERycoError&) {
        return filed;
    }
    copy->SetUndoRedoSaveEnabled(false);
    copy->Calculate();
    const auto filing = [&copy](const QString& Id) {
        return FilingBoxes(copy.get(), copy->GetFormulByInternalID(Id));
    };
    std::vector<QStringList> before;
    for (const QString& id : filed)
        before.push_back(filing(id));
    if (!Change(copy.get())) return out;
    copy->Calculate();
    for (size_t i = 0; i < filed.size(); ++i)
        if (filing(filed[i]) != before[i]) out.push_back(filed[i]);
    return out;
}

// Each return of Ids still filed and not confirmed asked about in turn: an answer to go on may take receipt
// forms out, so each is found again by its id.
int AskEach(TRozliczenie* R, const std::vector<QString>& Ids, const std::function<int(TPITFormul*)>& Ask) {
    for (const QString& id : Ids) {
        TPITFormul* f = R->GetFormulByInternalID(id);
        if (!f || !AsksOwn(f)) continue;
        if (const int r = Ask(f); r != 1) return r;
    }
    return 1;
}

} // namespace sent_form_guard

TPITFormul* FiledReachedBy(TPITFormul* Formul, const QString& Analytic, const QString& Stored) {
    using namespace sent_form_guard;
    TRozliczenie* r = Formul ? Formul->Rozliczenie() : nullptr;
    if (!r || Analytic.isEmpty()) return nullptr;
    const QStringList path = FormulPath(Formul);
    const std::vector<QString> reached = ReachedOnCopy(r, Filed(Formul), [&](TRozliczenie* Copy) {
        TPITFormul* typed = FormulAtPath(Copy, path);
        IDataTransferForm* form = typed ? typed->DataTransferForm() : nullptr;
        TIntfPtr<IDataTransferItem> item = form ? form->FindItemByAnalytic(Analytic) : nullptr;
        return item && SetItemValueFromText(item.Get(), Stored);
    });
    return reached.empty() ? nullptr : r->GetFormulByInternalID(reached.front());
}

int AskFiledReachedByChange(TPITFormul* Formul, const std::function<bool(TRozliczenie*)>& Change,
                            const std::function<int(TPITFormul*)>& Ask) {
    using namespace sent_form_guard;
    TRozliczenie* r = Formul ? Formul->Rozliczenie() : nullptr;
    if (!r) return 1;
    return AskEach(r, ReachedOnCopy(r, Filed(Formul), Change), Ask);
}

int AskFiledReachedByDelete(TPITFormul* Formul, const std::function<int(TPITFormul*)>& Ask) {
    const QStringList path = FormulPath(Formul);
    return AskFiledReachedByChange(
        Formul,
        [&path](TRozliczenie* Copy) {
            TPITFormul* gone = FormulAtPath(Copy, path);
            if (gone) gone->Delete();
            return gone != nullptr;
        },
        Ask);
}

int AskFiledReached(TPITFormul* Formul, const QString& Analytic, const QString& Stored,
                    const std::function<int(TPITFormul*)>& Ask) {
    // Each answer to go on confirms its return or takes its filing away: a return is asked about once.
    for (size_t asked = 0;
         Formul && Formul->Rozliczenie() && asked < Formul->Rozliczenie()->AllPITFormulList().size();
         ++asked) {
        TPITFormul* reached = FiledReachedBy(Formul, Analytic, Stored);
        if (!reached) break;
        if (const int r = Ask(reached); r != 1) return r;
    }
    return 1;
}

TFiledBoxes FiledBoxes(TRozliczenie* Rozliczenie) {
    TFiledBoxes out;
    if (!Rozliczenie) return out;
    for (TPITFormul* f : Rozliczenie->AllPITFormulList())
        if (sent_form_guard::AsksOwn(f))
            out.emplace_back(f->InternalID(), sent_form_guard::FilingBoxes(Rozliczenie, f));
    return out;
}

std::vector<TPITFormul*> FiledChangedSince(TRozliczenie* Rozliczenie, const TFiledBoxes& Before) {
    std::vector<TPITFormul*> out;
    if (!Rozliczenie || Before.empty()) return out;
    // The settlement's own calculation, not a copy's: what the change really does to the filed figures,
    // also where they stood as no fresh calculation gives them.
    Rozliczenie->Calculate();
    for (const auto& [id, boxes] : Before)
        if (TPITFormul* f = Rozliczenie->GetFormulByInternalID(id);
            f && sent_form_guard::AsksOwn(f) && sent_form_guard::FilingBoxes(Rozliczenie, f) != boxes)
            out.push_back(f);
    return out;
}

int AskFiledReachedByAdd(TRozliczenie* Rozliczenie, const TFiledBoxes& Before,
                         const std::function<int(TPITFormul*)>& Ask) {
    std::vector<QString> ids;
    for (TPITFormul* f : FiledChangedSince(Rozliczenie, Before))
        ids.push_back(f->InternalID());
    return sent_form_guard::AskEach(Rozliczenie, ids, Ask);
}

void CarryTextToCopy(TPITFormul* Formul, const QString& Analytic, const QString& Typed,
                     const QString& Stored) {
    using namespace sent_form_guard;
    auto* copy = Core && !Core->MainFormList().empty() ? Core->MainFormList().back() : nullptr;
    TRozliczenie* r = RozliczenieOf(copy);
    TPITFormul* own = FormulAtPath(r, FormulPath(Formul));
    IDataTransferForm* form = own ? own->DataTransferForm() : nullptr;
    TIntfPtr<IDataTransferItem> item = form ? form->FindItemByAnalytic(Analytic) : nullptr;
    if (!item || !SetItemTypedText(item.Get(), Typed, Stored)) return;
    own->SetIsNew(false);
    r->SaveUndoRedoState(false, QString());
    r->Calculate();
    copy->RozliczenieCore()->UpdateControls();
}

bool SentFormulAsks(TRozliczenie* Rozliczenie, TPITFormul* Formul) {
    using namespace sent_form_guard;
    if (Formul) {
        if (NeverAsks(Formul)) return false;
        TPITFormul* filed = Filed(Formul);
        return filed->EditAfterSendTimeStamp().IsEmpty() && !NeverAsks(filed) && IsSent(filed);
    }
    if (!Rozliczenie || !Rozliczenie->IsEditAfterSendTimeStampEmpty()) return false;
    for (TPITFormul* f : Rozliczenie->AllPITFormulList())
        if (IsSent(f)) return true;
    return false;
}

int CanEditSentFormul(TMainFormInternal* Owner, TPITFormul* Formul, IFormulControl* FormulControl,
                      TMainFormBase*& NewWindow, const QString& Mode, TDialog0006646Show ShowDialog) {
    using namespace sent_form_guard;
    NewWindow = nullptr;
    TRozliczenie* r = RozliczenieOf(Owner);
    if (!SentFormulAsks(r, Formul)) return 1;
    const TDialog0006646Result answer = ShowDialog(Owner, Filed(Formul));
    if (answer.Edit == r6646EditCurrent) {
        ApplyMarks(Owner, Formul, answer.DeleteEdekData, false);
        if (FormulControl) FormulControl->SetFocus();
        return 1;
    }
    if (answer.Edit != r6646EditCopy) {
        if (FormulControl) FormulControl->ResetFocus();
        return 2;
    }
    TMainFormBase* created = Owner->NoweOkno();
    TMainFormBase* last = Core && !Core->MainFormList().empty() ? Core->MainFormList().back() : created;
    auto* copy = dynamic_cast<TMainFormInternal*>(last);
    if (copy && r) {
        TRozliczenieCore* core = copy->RozliczenieCore();
        core->SetActiveCalcModule(Owner->RozliczenieCore()->ActiveCalcModuleNG());
        core->SetRozliczenie(core->RozliczenieClass()(core, r->XML()));
        copy->FIsDialog0006646_Copy = true;
        copy->FDataBaseCopy = Owner->ShowsDataBaseRecord();
        CarryChangeToCopy(copy, Formul, Mode);
        ApplyMarks(copy, Formul, answer.DeleteEdekData, true);
        CarryTickToCopy(copy, Formul, FormulControl);
        copy->SetRozliczenieVisible(true);
        // The copy's history starts as it is made: its states before the marks held the original's filing,
        // which an undo or redo gave back to a copy never sent.
        if (TRozliczenie* made = RozliczenieOf(copy)) {
            made->RestartUndoRedo(false);
            made->MarkUnsaved();
        }
    }
    if (copy && Formul)
        copy->SelectFormul(FormulPath(Formul),
                           FormulControl && FormulControl->DataTransferItem()
                               ? FormulControl->DataTransferItem()->GetAnalytic()
                               : QString(),
                           true);
    if (FormulControl) FormulControl->ResetFocus();
    NewWindow = last;
    return 0;
}

std::vector<TPITFormul*> FiledChangedBy(TRozliczenie* Rozliczenie,
                                        const std::function<void(TRozliczenie*)>& Change) {
    std::vector<TPITFormul*> out;
    if (!Rozliczenie) return out;
    for (const QString& id :
         sent_form_guard::ReachedOnCopy(Rozliczenie, nullptr, [&Change](TRozliczenie* Copy) {
             Change(Copy);
             return true;
         }))
        out.push_back(Rozliczenie->GetFormulByInternalID(id));
    return out;
}
