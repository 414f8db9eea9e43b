/*
 * Runs the assistant's root node: it creates the topic rows, keeps the holder tree of the current
 * set of returns, and moves answers into forms and computed results back. A change passes through
 * Changed, which settles the kind of settlement, rebuilds the forms and then updates the topics in
 * a fixed order. FInNodesUpdating keeps updates from setting off another rebuild, while
 * FLockUpdateForms holds rebuilds back during a JSON load. SetAsJSON and BuildJSON are the text
 * way in and out; the remaining commands add or remove forms and generate items for advances.
 */
#include "assistant/engine/asystent.h"

#include "assistant/engine/form_control.h"
#include "assistant/engine/holder_tree.h"
#include "assistant/engine/input_forms.h"
#include "assistant/engine/json_dialogs.h"
#include "assistant/engine/split_node.h"
#include "assistant/engine/topics_income_flat.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "transfer/year/transfer_exports.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <mutex>

namespace asystent_cpp {
// Resets a flag on the way out, also when an exception passes.
struct TFlagGuard {
    bool& Flag;
    // Guards on the same flag must not be nested: the destructor sets false, not the earlier
    // value, so an inner guard would open the flag while the outer one is still at work.
    explicit TFlagGuard(bool& f) : Flag(f) { Flag = true; }
    ~TFlagGuard() { Flag = false; }
};

// These names go into the JSON output, so changing one changes what its readers see. The
// individual kind is spelled differently from its enum value.
QString KindName(TDataTransfer_RodzajRozliczenia k) {
    switch (k) {
    case rrPodatnika:
        return QStringLiteral("Indywidualny");
    case rrOsobySamotnieWychowujacejDziecko:
        return QStringLiteral("OsobySamotnieWychowujacejDziecko");
    case rrMalzonkowRazem:
        return QStringLiteral("MalzonkowRazem");
    case rrMalzonkowOsobno:
        return QStringLiteral("MalzonkowOsobno");
    default:
        return QStringLiteral("Undefined");
    }
}

std::mutex gTopicsLock;
std::array<TAsyTopicMaker, AsyTopicRowCount> gTopics{};

// Hands out a copy, so InitNode can call the makers without holding the lock, and a maker that
// registers topics itself does not deadlock.
std::array<TAsyTopicMaker, AsyTopicRowCount> TopicMakers() {
    std::lock_guard lock(gTopicsLock);
    return gTopics;
}

// Everything other than the taxpayer is treated as the spouse.
TKogoDane KogoOf(TKogoDanePIT pKogo) {
    return pKogo == kogo_podatnika ? kdPod : kdMal;
}

// A topic row's collection interface (none when the row is not installed).
template <class I> TIntfPtr<I> TopicIntf(TAsyNode* pNode) {
    void* p = nullptr;
    // A missing row, a refused interface and a null result all end in an empty pointer. On success
    // Adopt takes over the pointer that QueryInterface handed out.
    if (!pNode || pNode->QueryInterface(I::IID, &p) != 0 || !p) return {};
    return TIntfPtr<I>::Adopt(static_cast<I*>(p));
}
// The row's collection holds an item of the person that is not deep-null.
bool MaOsobaNiepusty(TAsyNode* pRow, TKogoDane pKogo) {
    // A row that is no collection, or is not installed, counts as having no data.
    auto* col = dynamic_cast<TAsyCollection*>(pRow);
    if (!col) return false;
    for (TSubNode* s : col->Items())
        if (auto* k = dynamic_cast<TKogoNode*>(s); k && k->Kogo() == pKogo && !s->DeepNull()) return true;
    return false;
}
} // namespace asystent_cpp

// The table is read in InitNode, so a maker set later has no effect on an assistant already
// initialised. A second call for the same row replaces the first maker.
void SetAsystentTopicMaker(TAsyTopicRow Row, TAsyTopicMaker Maker) {
    std::lock_guard lock(asystent_cpp::gTopicsLock);
    asystent_cpp::gTopics[static_cast<int>(Row)] = Maker;
}

void ClearAsystentTopicMakers() {
    std::lock_guard lock(asystent_cpp::gTopicsLock);
    asystent_cpp::gTopics.fill(nullptr);
}

const std::vector<TAsyTopicRow>& AsystentTopicUpdateOrder() {
    using R = TAsyTopicRow;
    // Rows are created by their enum value but updated in this order. A topic left out of the list
    // would be created yet skipped by UpdateOrder.
    static const std::vector<TAsyTopicRow> order{R::UlgaNaDzieci,
                                                 R::Darowizny,
                                                 R::Rehabilitacja,
                                                 R::Internet,
                                                 R::Termomodernizacja,
                                                 R::IKZE,
                                                 R::WyszkolUczniow,
                                                 R::SkladkiSpolGosp,
                                                 R::UlgaAbolicyjna,
                                                 R::InneOdliczeniaOdDochodu,
                                                 R::InneOdliczeniaOdPodatku,
                                                 R::DGZasadyOgolne,
                                                 R::DGRyczalt,
                                                 R::PrzychodyZwolnioneOdPodatku,
                                                 R::StosunekPracy,
                                                 R::Emerytura,
                                                 R::DzialalnoscOsobista,
                                                 R::PrawaAutorskie,
                                                 R::DzialySpecjalneProdukcjiRolnej,
                                                 R::DzialySpecjalneProdukcjiRolnejBezKsiag,
                                                 R::OdplatneZbycieRzeczyArt10,
                                                 R::InneZrodla,
                                                 R::DzialalnoscNierejestrowana,
                                                 R::PrzetworstwoRoslinIZwierzat,
                                                 R::NajemSkala,
                                                 R::NajemRyczalt,
                                                 R::SprzPrzetProdRosZwierzRyczal,
                                                 R::ZrodlaPIT38,
                                                 R::WalutyWirtualne,
                                                 R::ZrodlaPIT39,
                                                 R::ObslugatorFormularzyWejsciowych,
                                                 R::ZaliczkiSkala,
                                                 R::ZaliczkiPIT36L,
                                                 R::ZaliczkiPIT38,
                                                 R::ZaliczkiPIT39,
                                                 R::ZaliczkiPIT28,
                                                 R::PodatekZaplaconyZaGranica,
                                                 R::ZwolnienieRyczalt,
                                                 R::SkladkiZus,
                                                 R::PodzialKwot,
                                                 R::ZwrotNienalezniePobranychSwiadczen,
                                                 R::DaneIdentyfikacyjne};
    return order;
}

namespace uAstSystem {

TAsystent::TAsystent() = default;

void* TAsystent::QueryIntf(const QUuid& IID) {
    if (IID == IAsystent::IID) return static_cast<IAsystent*>(this);
    return TRootNode::QueryIntf(IID);
}

void TAsystent::InitNode() {
    FModifiedField = nullptr;
    TRootNode::InitNode();
    // All rows start as null, and a topic without a maker stays so; code that takes a row from the
    // table must allow for that.
    FRows.fill(nullptr);
    const auto makers = asystent_cpp::TopicMakers();
    for (int row = 0; row < AsyTopicRowCount; ++row) {
        // These two nodes are always created here, whatever the maker table says for their rows,
        // because the assistant also keeps typed pointers to them.
        if (row == static_cast<int>(TAsyTopicRow::ObslugatorFormularzyWejsciowych)) {
            FObslugatorFormularzyWejsciowych = NewAsyNode<TAstObslugatorFormularzyWejsciowych>(this);
            FRows[row] = FObslugatorFormularzyWejsciowych;
        } else if (row == static_cast<int>(TAsyTopicRow::PodzialKwot)) {
            FPodzialKwot = NewAsyNode<TPodzialKwot>(this);
            FRows[row] = FPodzialKwot;
        } else if (makers[row]) {
            FRows[row] = makers[row](this);
        }
    }
}

void TAsystent::Destroy() {
    // The holder tree is released before the base class takes the nodes down.
    FHolder.reset();
    TRootNode::Destroy();
}

void TAsystent::RemoveChild(TSysNode* Node) {
    // Every pointer to the leaving node is cleared before the base class removes it, so neither
    // the typed fields nor FRows are left dangling.
    if (Node == FObslugatorFormularzyWejsciowych) FObslugatorFormularzyWejsciowych = nullptr;
    if (Node == FPodzialKwot) FPodzialKwot = nullptr;
    for (TAsyNode*& row : FRows)
        if (row == Node) row = nullptr;
    TRootNode::RemoveChild(Node);
}

TIntfPtr<IDataTransferSet> TAsystent::GetZestaw() {
    return FHolder ? TIntfPtr<IDataTransferSet>(FHolder->Zestaw()) : TIntfPtr<IDataTransferSet>();
}

void TAsystent::SetZestaw(IDataTransferSet* Value) {
    // Must be worked out before the new set is stored, since afterwards the old one can no longer
    // be asked for. It is true when there was no set before, and Update resets it.
    FReconstruction = !FHolder->Zestaw();
    FHolder->SetZestaw(Value);
}

void TAsystent::ReleseZestaw() {
    if (FHolder) FHolder->SetZestaw(nullptr);
}

void TAsystent::CreateWebServiceAsystentDialogs() {
    // A repeated call keeps the existing dialogs object, and with it the state of a pending
    // question.
    if (!FAsystentDialogsIntf) FAsystentDialogsIntf = new TAsystentJSONDialogs(this);
}

// Gives null both without dialogs and with dialogs of another implementation, so the JSON code has
// to check the result.
TAsystentJSONDialogs* TAsystent::JSONDialogs() const {
    return dynamic_cast<TAsystentJSONDialogs*>(FAsystentDialogsIntf.Get());
}

std::vector<TAsyNode*> TAsystent::UpdateOrder() const {
    std::vector<TAsyNode*> order;
    for (TAsyTopicRow row : AsystentTopicUpdateOrder())
        if (TAsyNode* n = TopicNode(row)) order.push_back(n);
    return order;
}

// Loads the topics from the current set and then passes through Changed once. Without a set only
// the available kinds are refreshed.
void TAsystent::Update() {
    FHolder->UpdateAvaibleRodzajRozliczenia();
    if (!FHolder->Zestaw()) return;
    {
        // The inner block ends the guard before Changed is called. While the flag is up Changed
        // neither asks about the settlement kind nor rebuilds; were it still up at the call below,
        // that pass would be skipped as well.
        asystent_cpp::TFlagGuard guard(FInNodesUpdating);
        for (TAsyNode* n : UpdateOrder())
            n->Update();
    }
    FReconstruction = false;
    bool accept = true;
    Changed(this, this, accept);
}

void TAsystent::WygenerujSkladkiZUS() {
    if (TAsyNode* n = TopicNode(TAsyTopicRow::SkladkiZus)) n->Update();
}

// Gives a person with lump-sum data an exemption item if there is none yet. Items are only added:
// one stays even when the lump-sum data are gone.
void TAsystent::EnsureZwolnienieRyczaltItems() {
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> z = GetZwolnienieRyczalt();
    if (!z) return;
    for (TKogoDane p : {kdPod, kdMal}) {
        bool flat = false;
        // Any one of these four topics with data for the person is enough.
        for (TAsyTopicRow r : {TAsyTopicRow::DGRyczalt, TAsyTopicRow::NajemRyczalt,
                               TAsyTopicRow::SprzPrzetProdRosZwierzRyczal, TAsyTopicRow::ZaliczkiPIT28})
            flat = flat || asystent_cpp::MaOsobaNiepusty(TopicNode(r), p);
        if (flat && !z->GetItemByKogo(p)) z->Add(p);
    }
}

TEnumRodzajRozliczenia TAsystent::RequiredRodzajRozliczenia() {
    TDataTransferSet* s = FHolder->GetZestaw();
    TEnumRodzajRozliczenia k = s ? THolder::Convert(s->GetRodzajRozliczenia()) : rroUndefined;
    // The second pass starts from the first one's result, so a topic asked early can react to a
    // later one. Linear IKZE of the taxpayer keeps an individual kind, a spouse's scale amount
    // asked afterwards turns it into joint, and IKZE can answer with separate only on the next
    // pass.
    k = TAsyNode::RequiredRodzajRozliczenia(k);
    k = TAsyNode::RequiredRodzajRozliczenia(k);
    // A PIT-16A in the set rules out the joint kind. The lookup passes false for creation, so
    // asking does not add the form.
    if (k == rroMalzonkowRazem && FHolder->FHolder(THolderClass::THPIT16A, kdUndef, false, 0, rp_Default))
        k = rroMalzonkowOsobno;
    return k;
}

TPITSkalaRodzajPowiazan TAsystent::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // PIT-36 data already on the person's return keeps it a PIT-36.
    auto pit36Data = [this](TKogoDane pOwner, TKogoDane pPosition) {
        THolder* h = FHolder->Zestaw() ? FHolder->PITSkala(pOwner) : nullptr;
        auto* f = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
        return f && !f->BrakDanychPIT36(pPosition);
    };
    const bool joint = FHolder->Zestaw() && FHolder->RodzajRozliczenia() == rroMalzonkowRazem;
    // In a joint settlement both persons share the taxpayer's return, so PIT-36 data of either one
    // make it a PIT-36 for both. A spouse who settles separately owns a return and is found there
    // at the first position, hence kdPod as the position below.
    if (Kogo == kdPod || joint) {
        if (pit36Data(kdPod, kdPod) || (joint && pit36Data(kdPod, kdMal))) return rp_PIT36;
    } else if (pit36Data(kdMal, kdPod)) {
        return rp_PIT36;
    }
    return TAsyNode::RequiredSkalaType(Kogo, Value);
}

// Compares the kind the answers need with the kind of the set and, if they differ, asks the user.
// The outcome goes into FTargetRR, which UpdateAllForms later uses to convert; the result tells
// Changed whether to go on.
bool TAsystent::CheckSettlementKind() {
    const TEnumRodzajRozliczenia k = RequiredRodzajRozliczenia();
    const TEnumRodzajRozliczenia previous = FTargetRR;
    FTargetRR = k;
    QString text;
    switch (k) {
    case rroPodatnika:
        text = QStringLiteral("Wymagana jest konwersja na rozliczenie INDYWIDUALNE.");
        break;
    case rroMalzonkowRazem:
        text = QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO.");
        break;
    case rroMalzonkowOsobno:
        text = QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO.");
        break;
    default:
        break;
    }
    const TEnumRodzajRozliczenia c = FHolder->RodzajRozliczenia();
    if (k == c) return true;
    // A set already settled separately is left so without a question, even if the answers would
    // allow another kind.
    if (c == rroMalzonkowOsobno) {
        FTargetRR = rroMalzonkowOsobno;
        return true;
    }
    // Without dialogs the answer is 3, which accepts the required kind silently. The two flags
    // tell which choices to offer: separate when joint or separate is required, joint only when
    // joint is.
    const uint8_t answer = FAsystentDialogsIntf ? FAsystentDialogsIntf->ShowConvertRozliczenieDialog(
                                                      text, k == rroMalzonkowRazem || k == rroMalzonkowOsobno,
                                                      k == rroMalzonkowRazem)
                                                : 3;
    switch (answer) {
    case 0:
        FTargetRR = rroMalzonkowRazem;
        return true;
    case 1:
        FTargetRR = rroMalzonkowOsobno;
        return true;
    case 2:
        // A refused change keeps the kind the answers had before it, so no rewrite converts the set.
        FTargetRR = previous;
        return false;
    default:
        FTargetRR = k;
        return true;
    }
}

// The central step after an edit. Exemption items are completed first, even if the change is not
// accepted in the end; the forms are touched only with an active assistant, a set, an accepted
// kind and no update under way.
void TAsystent::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    EnsureZwolnienieRyczaltItems();
    if (!FHolder || !FHolder->Zestaw()) return;
    // The question is skipped during updates, since values loaded from the forms also pass through
    // here and are not the user's edits.
    if (Accept && !FInNodesUpdating) Accept = CheckSettlementKind();
    if (!(Accept && FState == osActive && FHolder->Zestaw() && !FInNodesUpdating)) return;
    asystent_cpp::TFlagGuard guard(FInNodesUpdating);
    RebuildForms();
    {
        // Two PIT-40A of one person leave no room for the person's PIT-OP.
        TKontrolaFormularza k(FHolder.get());
        for (TKogoDane p : {kdPod, kdMal})
            if (k.IlePIT40A(p) > 1) k.JakJestPITOPToUsun(p);
    }
    if (FShowDialogMantis0006357_Assigned) ZastosujOdpowiedziPIT40A();
    // The pointer is used for one pass and then cleared, so a later change does not refresh a
    // field edited earlier.
    if (auto* f = dynamic_cast<TAsyField*>(FModifiedField)) f->UpdateField(nullptr, false, true);
    FModifiedField = nullptr;
    TDataTransferSet* s = FHolder->GetZestaw();
    if (s && s->Zestaw()) s->Zestaw()->GetNextModifedObject();
    for (TAsyNode* n : UpdateOrder())
        n->Update();
    if (s && s->Zestaw()) {
        // During a JSON load the invalidation is only noted down; InvalidateOwed carries it out
        // once when the load ends, however many fields changed.
        if (FLockUpdateForms)
            FInvalidationOwed = true;
        else
            s->Zestaw()->InvalidateBranch();
    }
}

void TAsystent::InvalidateOwed() {
    if (!FInvalidationOwed) return;
    // Cleared before the call, so a failure or a nested call does not repeat the invalidation.
    FInvalidationOwed = false;
    if (TDataTransferSet* s = FHolder->GetZestaw(); s && s->Zestaw()) s->Zestaw()->InvalidateBranch();
}

void TAsystent::RebuildForms() {
    if (FLockUpdateForms) return;
    // Messages are cleared first because CheckErrors, and possibly the form writing before it,
    // adds new ones; clearing later would lose them. Under the lock the old messages stay as well.
    ClearUserMessages();
    UpdateAllForms();
    CheckErrors();
}

// Rewrites all forms from the answers. Forms the assistant made and forms left empty go first,
// then the set is converted, and only then do the topics write, so their boxes are placed in a set
// of the final kind.
void TAsystent::UpdateAllForms() {
    if (FLockUpdateForms) return;
    FHolder->ReleaseFormsCreatedByAssistant();
    ClearForms();
    FHolder->ReleaseAllEmptyForms();
    TDataTransferSet* s = FHolder->GetZestaw();
    // An undefined target never converts. If the conversion returns nothing, the topics write into
    // the existing set.
    if (s && FTargetRR != rroUndefined && THolder::Convert(s->GetRodzajRozliczenia()) != FTargetRR) {
        IDataTransferSet* converted = nullptr;
        TransformZestawToRodzajRozliczenia(&converted, FHolder->Zestaw(), THolder::Convert(FTargetRR));
        if (converted) {
            // Holds the converted set until the holder tree has taken it over, and releases this
            // reference at the end of the block.
            TIntfPtr<IDataTransferSet> keep = TIntfPtr<IDataTransferSet>::Adopt(converted);
            FHolder->SetZestaw(keep.Get());
        }
    }
    // Works on a copy, because UpdateForms of a topic may change the list of children.
    const std::vector<TSysNode*> childs = FChilds;
    for (TSysNode* c : childs)
        if (auto* sub = dynamic_cast<TSubNode*>(c)) sub->UpdateForms();
    // The identification data go into the persons' data after every topic wrote its boxes.
    if (auto* d = dynamic_cast<IDaneIdentyfikacyjneDirect*>(TopicNode(TAsyTopicRow::DaneIdentyfikacyjne)))
        d->UpdateForms_Direct();
}

void TAsystent::CheckErrors() {
    TRootNode::CheckErrors();
    for (int i = 0; i < FHolder->Count(); ++i) {
        THolder* h = FHolder->Item(i);
        // Only errors of scale returns that have a form are added here to the topics' own
        // messages.
        if (h->Class() != THolderClass::THPITSkala || !h->Form()) continue;
        if (TErrors* errs = h->Form()->GetErrors())
            for (int e = 0; e < errs->Count(); ++e)
                FUserMessages->Add(errs->GetError(e)->GetText(), AsyWeightOf(errs->GetError(e)->GetWeight()));
    }
}

QString TAsystent::ConvertErrorText(const QString& Text) {
    IDataTransferSet* s = FHolder ? FHolder->Zestaw() : nullptr;
    if (!s) return Text;
    // Starts with four times the text length plus 256, so 100 characters get room for 656. A
    // longer result is caught below.
    std::vector<char16_t> buf(static_cast<size_t>(Text.size()) * 4 + 256);
    const int n = ::ConvertErrorText(buf.data(), static_cast<int>(buf.size()), s,
                                     reinterpret_cast<const char16_t*>(Text.utf16()), nullptr);
    if (n <= 0) return Text;
    // The call reports the length it needs. With room for 656 and a result of 700 the buffer grows
    // to 701 and the call is repeated; an exact fit also counts as too small, as no place would be
    // left for a terminator.
    if (n >= static_cast<int>(buf.size())) {
        buf.resize(static_cast<size_t>(n) + 1);
        ::ConvertErrorText(buf.data(), static_cast<int>(buf.size()), s,
                           reinterpret_cast<const char16_t*>(Text.utf16()), nullptr);
    }
    return QString::fromUtf16(buf.data(), n);
}

// Produces one of two shapes. With a question pending, the caller's input is echoed with the
// question added, and no topics are written; otherwise the object holds the topics and the
// messages.
std::optional<TAsyJSONValue> TAsystent::BuildJSON() {
    TAsystentJSONDialogs* d = JSONDialogs();
    const bool required = d && d->DialogRequire();
    TAsyJSONValue o = TAsyJSONValue::Object();
    if (required && !FJSONGeneratingDocumentation && !FJSONInputData.trimmed().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(FJSONInputData.toUtf8());
        // Input that is no JSON object is ignored, and the answer then starts from an empty
        // object.
        if (doc.isObject()) o = TAsyJSONValue::FromQt(doc.object());
    }
    if (!FJSONGeneratingDocumentation) {
        TDataTransferSet* s = FHolder->GetZestaw();
        // A kind already present in the echoed input wins over the one of the set.
        o.AddIfMissing(
            QStringLiteral("RodzajRozliczenia"),
            TAsyJSONValue::String(asystent_cpp::KindName(s ? s->GetRodzajRozliczenia() : rrUndefined)));
        if (required) {
            // The question object replaces an echoed one: it carries the texts of this run.
            for (int i = 0; i < o.Members.size(); ++i)
                if (o.Members[i].first == u"RequireDialog") o.Members.removeAt(i--);
            o.Add(QStringLiteral("RequireDialog"), TAsyJSONValue::FromQt(d->JSONObject()));
        }
    }
    if (!required) {
        AddChildsToJSON(o);
        AddMessagesToJSON(o);
    }
    return o;
}

// Takes in a whole JSON text with form rebuilding held back, then rebuilds once and reads the
// computed values into the topics.
void TAsystent::SetAsJSON(const QString& Value) {
    FJSONInputData = Value;
    FLockUpdateForms = true;
    // Runs at the end of the block even when the load throws, so neither lock stays set. The lock
    // is lifted before the owed invalidation is carried out.
    struct TEnd {
        TAsystent* A;
        ~TEnd() {
            A->FJSONShortLockEnabled = true;
            A->FLockUpdateForms = false;
            try {
                A->InvalidateOwed();
            } catch (...) {
                // a guard never throws: the input's own fault, if any, goes on
            }
        }
    };
    {
        TEnd end{this};
        const QJsonDocument doc = QJsonDocument::fromJson(Value.toUtf8());
        // The answers to an earlier question reach the dialogs before the nodes get their values,
        // so they are in place if the load raises the question again.
        if (TAsystentJSONDialogs* d = JSONDialogs();
            d && doc.isObject() && doc.object().contains(u"RequireDialog"))
            d->AssignJSONObject(doc.object().value(u"RequireDialog").toObject());
        FJSONShortLockAsyField = nullptr;
        FJSONShortLockEnabled = false;
        TAsyNode::SetAsJSON(Value);
        FJSONShortLockEnabled = true;
        // A field put aside during the load gets its text only now, after the other nodes have
        // their values. The pointer is emptied first, so the assignment does not find the field
        // still waiting.
        if (TAsyField* f = FJSONShortLockAsyField) {
            FJSONShortLockAsyField = nullptr;
            f->SetAsJSON(FJSONShortLockData);
        }
    }
    if (!FHolder->Zestaw()) return;
    // Has to stay outside the block above: RebuildForms returns at once while the lock is set.
    RebuildForms();
    // The answers come back with what the forms computed from them.
    asystent_cpp::TFlagGuard guard(FInNodesUpdating);
    if (TDataTransferSet* s = FHolder->GetZestaw(); s && s->Zestaw()) s->Zestaw()->GetNextModifedObject();
    for (TAsyNode* n : UpdateOrder())
        n->Update();
}

// ---------------------------------------------------------------- form commands

bool TAsystent::CheckRequiredConversionForMalzonek() {
    // With spouses already in the settlement, or no kind set yet, nothing needs converting.
    const TEnumRodzajRozliczenia c = FHolder->RodzajRozliczenia();
    if (c == rroMalzonkowRazem || c == rroMalzonkowOsobno || c == rroUndefined) return true;
    // Starts from refusal, so without dialogs, or when neither conversion is possible, the method
    // gives false. CheckSettlementKind differs: without dialogs it accepts.
    uint8_t answer = 2;
    char16_t msg[2] = {};
    auto ask = [this](const QString& pText, bool pOsobne, bool pWspolne) -> uint8_t {
        return FAsystentDialogsIntf
                   ? FAsystentDialogsIntf->ShowConvertRozliczenieDialog(pText, pOsobne, pWspolne)
                   : 2;
    };
    // The joint kind is tried first, and then both kinds are offered. If only the separate one is
    // possible, only that is offered.
    if (CheckConvertRodzajRozliczenia(FHolder->Zestaw(), rrMalzonkowRazem, msg, 1))
        answer = ask(
            QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO."),
            true, true);
    else if (CheckConvertRodzajRozliczenia(FHolder->Zestaw(), rrMalzonkowOsobno, msg, 1))
        answer = ask(QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO."), true, false);
    if (answer > 1) return false;
    // Forms made by the assistant are dropped before the conversion, so they are not carried over
    // into the new set.
    FHolder->ReleaseFormsCreatedByAssistant();
    IDataTransferSet* converted = nullptr;
    TransformZestawToRodzajRozliczenia(&converted, FHolder->Zestaw(),
                                       answer == 1 ? rrMalzonkowOsobno : rrMalzonkowRazem);
    if (!converted) return false;
    TIntfPtr<IDataTransferSet> keep = TIntfPtr<IDataTransferSet>::Adopt(converted);
    FHolder->SetZestaw(keep.Get());
    return true;
}

bool TAsystent::DodajFormularz(THolderClass pClass, TKogoDanePIT pKogo) {
    if (!FHolder->Zestaw()) return false;
    if (pKogo != kogo_podatnika && !CheckRequiredConversionForMalzonek()) return false;
    // Fetched only after the conversion check, which may have put another set in place of the
    // earlier one.
    IDataTransferSet* s = FHolder->Zestaw();
    int index = 0;
    auto exists = [&](int i) -> bool {
        switch (pClass) {
        case THolderClass::THPIT11:
            return bool(s->GetPIT11_29(pKogo, i, false));
        case THolderClass::THPITR:
            return bool(s->GetPITR_21(pKogo, i, false));
        case THolderClass::THPIT40A11A:
            return bool(s->GetPIT40A11A(pKogo, i, false));
        case THolderClass::THPIT8C:
            return bool(s->GetPIT8C(pKogo, i, false));
        case THolderClass::THPITOP:
            return bool(s->GetPITOP(pKogo, i, false));
        default:
            return false;
        }
    };
    // Finds the first free index: with forms at 0 and 1 the new one gets 2. For a class not listed
    // above the search stops at 0 at once.
    while (exists(index))
        ++index;
    THolder* h = FHolder->FHolder(pClass, asystent_cpp::KogoOf(pKogo), true, index, rp_Default);
    if (!h) return false;
    // Added on the user's request: form rewrites must not free it.
    if (TFormularz* f = h->Form()) f->SetCreatedByAsystent(false);
    return true;
}

void TAsystent::UsunFormularz(THolderClass pClass, TKogoDanePIT pKogo, int pIndex) {
    // The lookup does not create, so a request for a form that does not exist changes nothing.
    if (THolder* h = FHolder->FHolder(pClass, asystent_cpp::KogoOf(pKogo), false, pIndex, rp_Default))
        h->ReleaseWithForm();
}

bool TAsystent::DodajPITRdoPIT11(TKogoDanePIT Kogo, int Index) {
    THolder* p11 =
        FHolder->FHolder(THolderClass::THPIT11, asystent_cpp::KogoOf(Kogo), false, Index, rp_Default);
    if (!p11) return false;
    // The PIT/R is sought below the holder of its PIT-11 and always at index 0, so these commands
    // handle one per PIT-11.
    THolder* r = p11->FHolder(THolderClass::THPITR, kdUndef, true, 0, rp_Default);
    if (!r) return false;
    // Marked as the user's own form, or ReleaseFormsCreatedByAssistant could remove it at the next
    // rewrite.
    if (TFormularz* f = r->Form()) f->SetCreatedByAsystent(false);
    return true;
}

void TAsystent::UsunPITRzPIT11(TKogoDanePIT Kogo, int Index) {
    THolder* p11 =
        FHolder->FHolder(THolderClass::THPIT11, asystent_cpp::KogoOf(Kogo), false, Index, rp_Default);
    if (THolder* r = p11 ? p11->FHolder(THolderClass::THPITR, kdUndef, false, 0, rp_Default) : nullptr)
        r->ReleaseWithForm();
}

// ---------------------------------------------------------------- income topics, identification, scale
// advances

TIntfPtr<IDaneIdentyfikacyjneCol> TAsystent::GetDaneIdentyfikacyjne() {
    // Like the getters below, returns an empty pointer when the topic is not installed, so callers
    // have to test it.
    return asystent_cpp::TopicIntf<IDaneIdentyfikacyjneCol>(TopicNode(TAsyTopicRow::DaneIdentyfikacyjne));
}

TIntfPtr<IStosunekPracyCol> TAsystent::GetStosunekPracy() {
    return asystent_cpp::TopicIntf<IStosunekPracyCol>(TopicNode(TAsyTopicRow::StosunekPracy));
}

TIntfPtr<IEmeryturaCol> TAsystent::GetEmerytura() {
    return asystent_cpp::TopicIntf<IEmeryturaCol>(TopicNode(TAsyTopicRow::Emerytura));
}

TIntfPtr<IDzialalnoscOsobistaCol> TAsystent::GetDzialalnoscOsobista() {
    return asystent_cpp::TopicIntf<IDzialalnoscOsobistaCol>(TopicNode(TAsyTopicRow::DzialalnoscOsobista));
}

TIntfPtr<IPrawaAutorskieCol> TAsystent::GetPrawaAutorskie() {
    return asystent_cpp::TopicIntf<IPrawaAutorskieCol>(TopicNode(TAsyTopicRow::PrawaAutorskie));
}

TIntfPtr<IOdplatneZbycieRzeczyArt10Col> TAsystent::GetOdplatneZbycieRzeczyArt10() {
    return asystent_cpp::TopicIntf<IOdplatneZbycieRzeczyArt10Col>(
        TopicNode(TAsyTopicRow::OdplatneZbycieRzeczyArt10));
}

TIntfPtr<IInneZrodlaCol> TAsystent::GetInneZrodla() {
    return asystent_cpp::TopicIntf<IInneZrodlaCol>(TopicNode(TAsyTopicRow::InneZrodla));
}

TIntfPtr<IZaliczkiSkalaCol> TAsystent::GetZaliczkiSkala() {
    return asystent_cpp::TopicIntf<IZaliczkiSkalaCol>(TopicNode(TAsyTopicRow::ZaliczkiSkala));
}

TIntfPtr<IPrzychodyZwolnioneOdPodatkuCol> TAsystent::GetPrzychodyZwolnioneOdPodatku() {
    return asystent_cpp::TopicIntf<IPrzychodyZwolnioneOdPodatkuCol>(
        TopicNode(TAsyTopicRow::PrzychodyZwolnioneOdPodatku));
}

// Adds missing items for advances, by person and by tax form. Existing items are skipped, so
// calling it again adds no duplicates.
void TAsystent::WygenerujZaliczki() {
    // Scale items: a person with data in a scale-rate income topic and no item yet.
    if (TIntfPtr<IZaliczkiSkalaCol> z = GetZaliczkiSkala())
        for (TKogoDane p : {kdPod, kdMal}) {
            if (z->Exist(p)) continue;
            bool data = false;
            // Empty rows need no check of their own, because the cast of a null pointer gives
            // null. The topics are found by interface, so a new one takes part as soon as it
            // implements it.
            for (TAsyNode* n : FRows)
                if (auto* d = dynamic_cast<IDochodySkalaData*>(n)) data = data || d->HasScaleData(p);
            if (data) z->Add(p);
        }
    // PIT-36L items: a person with business or special branches taxed linearly and no item yet.
    if (TIntfPtr<IZaliczkiPIT36LCol> z = GetZaliczkiPIT36L())
        for (TKogoDane p : {kdPod, kdMal}) {
            if (z->Exist(p)) continue;
            bool data = false;
            for (TAsyNode* n : FRows)
                if (auto* d = dynamic_cast<IDochodyLiniowkaData*>(n)) data = data || d->HasLinearData(p);
            if (data) z->Add(p);
        }
    // PIT-28 items: lump-sum data and the art. 21 exemption answered for part of the revenue or not at all.
    if (TIntfPtr<IZaliczkiPIT28Col> z = GetZaliczkiPIT28()) {
        TIntfPtr<IDzialGospRyczaltCol> dg = GetDGRyczalt();
        TIntfPtr<INajemRyczaltCol> najem = GetNajemRyczalt();
        TIntfPtr<ISprzPrzetProdRosZwierzRyczaltCol> sprz = GetSprzPrzetProdRosZwierzRyczal();
        TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> zw = GetZwolnienieRyczalt();
        for (TKogoDane p : {kdPod, kdMal}) {
            if (z->Exist(p)) continue;
            const bool data =
                (dg && dg->HasData(p)) || (najem && najem->HasData(p)) || (sprz && sprz->HasData(p));
            TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> a = zw ? zw->GetItemByKogo(p) : nullptr;
            // Lump-sum data alone are not enough. A person without an exemption item, with an
            // unanswered one, or with neither of these two answers ticked gets no PIT-28 item.
            if (data && a && !a->DeepNull() &&
                (a->GetTakOdCzesciPrzychodow()->GetValue() || a->GetNie()->GetValue()))
                z->Add(p);
        }
    }
}

} // namespace uAstSystem
