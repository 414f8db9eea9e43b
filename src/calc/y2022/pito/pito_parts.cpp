/*
 * Calculates and checks small annex-level boxes of a PIT/O, steered mostly by the annex's number
 * and its place in the parent list. Annex no. 1 supplies a start value and builds its own footer,
 * while the footer of a later annex is copied from the first item of the list. The donee section
 * creates its own boxes, and the checks of its name and country ask the section whether it holds
 * anything before they report a gap.
 */
#include "calc/y2022/pito/pito_parts.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_rows.h"

// Synchronization is decided afresh on each calculation, so it goes off once the annex is no
// longer item 0 of its list or the spouses settle jointly. Without a list it is off as well.
void TPITO_NieWypelniamDanychMalzonkaNaPITO::DoCalculate() {
    TPFLogiczne::DoCalculate();
    TPITO* pito = PITOPola(this);
    auto* lista = pito ? dynamic_cast<TFormulDataList*>(pito->Parent()) : nullptr;
    const bool pierwszy = lista && lista->Count() > 0 && lista->GetItem(0) == pito;
    SetSynchronization(pierwszy && !Ex2022::RozliczenieRazem(this));
}

void TPITO_NieWypelniamDanychMalzonkaNaPITO::DoInitializeTransferValue() {
    TPFLogiczne::DoInitializeTransferValue();
    TPITO* pito = PITOPola(this);
    if (pito && pito->NumerZalacznika() == 1) SetInitValue(QVariant(pito->GetSTypeFormul()));
}

// A node that belongs to neither kdPod nor kdMal gives an empty context.
QString TPITO_NieWypelniamDanychMalzonkaNaPITO::GetContextData() {
    const TKogoDane k = Ex2022::OsobaWezla(this);
    return k == kdPod || k == kdMal ? Ex2022::KontekstOsoby(k) : QString();
}

QString TPITO_NieWypelniamDanychMalzonkaNaPITO::SynchroTypes() {
    return QStringLiteral("{40BEB04D-6DA4-4169-9C5D-C13F61052528}");
}

void TPITO_InneUlgiOdDochodu_opis::DoCalculate() {
    TPFTekst::DoCalculate();
    Ex2022::PITOClasses::PolaczOpisyInnychUlg(this, false);
}

void TPITO_IdDaneDoStopk::DoCalculate() {
    TPITO* pito = PITOPola(this);
    auto* lista = pito ? dynamic_cast<TFormulDataList*>(pito->Parent()) : nullptr;
    if (!pito || pito->NumerZalacznika() == 1 || !lista) {
        TIdDaneDoStopk::DoCalculate();
        return;
    }
    // Calls the plain text calculation on purpose, going past the footer-building one, because the
    // value is copied below.
    TPFTekst::DoCalculate();
    auto* pierwszy = lista->Count() > 0 ? dynamic_cast<TPITO*>(lista->GetItem(0)) : nullptr;
    // Item 0 is kept from copying itself, which matters when its number is not 1.
    if (pierwszy && pierwszy != pito && pierwszy->IdDaneDoStopk)
        SetValue(static_cast<TPFTekst*>(pierwszy->IdDaneDoStopk)->GetValue());
}

// ---------------------------------------------------------------- donee sections

void TPITO_InformacjaOObdarowanymIDarowiznie::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITO_NazwaObdarowanego = CreateObj<TPITO_NazwaObdarowanego>(this, QStringLiteral("Nazwa pełna"));
    PITO_KrajObdarowanego = CreateObj<TPITO_KrajObdarowanego>(this, QStringLiteral("Kraj"));
    PITO_KwotaDarowiznyMalzonkow = CreateObj<Ex2022::PITOClasses::TPITO_KwotaDarowiznyMalzonkow>(
        this, Ex2022::OsobaWezla(this) == kdMal ? kdMal : kdPod, true,
        QStringLiteral("Kwota przekazanej darowizny małżonków"));
}

bool TPITO_InformacjaOObdarowanymIDarowiznie::SekcjaJestPusta() {
    if (!PITO_NazwaObdarowanego->GetNull() || !PITO_KrajObdarowanego->GetNull()) return false;
    // Both persons count: a section with an amount for person 2 only is not empty.
    for (int p = 1; p <= 2; ++p) {
        Ex2022::PITOClasses::TPITO_KwotaDarowizny* k =
            PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(p)->PITO_KwotaDarowizny;
        for (TFormNode* n :
             {static_cast<TFormNode*>(k), static_cast<TFormNode*>(k->CzescPozycji(1)),
              static_cast<TFormNode*>(k->CzescPozycji(2)), static_cast<TFormNode*>(k->CzescPozycji(3)),
              static_cast<TFormNode*>(k->CzescPozycji(8)), static_cast<TFormNode*>(k->CzescPozycji(6)),
              static_cast<TFormNode*>(k->CzescPozycji(7))})
            if (!n->GetNull()) return false;
    }
    return true;
}

namespace pito_parts_cpp {
// Reports only in a section that holds something: with just an amount entered, both name and
// country are reported, while a wholly blank donee gives no message. A field whose parent is
// another kind of node is ignored.
void BrakDanychObdarowanego(TPFTekst* pPole, const QString& pTekst) {
    auto* s = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(pPole->Parent());
    if (s && !s->SekcjaJestPusta() && pPole->GetEmpty() && pPole->GetIsCheckAllErrors())
        pPole->AddErr(errLow, Ex2022::Komunikat(pTekst));
}
} // namespace pito_parts_cpp

void TPITO_NazwaObdarowanego::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    pito_parts_cpp::BrakDanychObdarowanego(this, QStringLiteral("Nie podano nazwy pełnej."));
}

void TPITO_KrajObdarowanego::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    pito_parts_cpp::BrakDanychObdarowanego(this, QStringLiteral("Nie podano kraju."));
}
