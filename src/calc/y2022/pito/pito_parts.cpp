#include "calc/y2022/pito/pito_parts.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_rows.h"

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
    if (pito && pito->NumerZalacznika() == 1)
        SetInitValue(QVariant(pito->GetSTypeFormul()));
}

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
    TPFTekst::DoCalculate();
    auto* pierwszy = lista->Count() > 0 ? dynamic_cast<TPITO*>(lista->GetItem(0)) : nullptr;
    if (pierwszy && pierwszy != pito && pierwszy->IdDaneDoStopk)
        SetValue(static_cast<TPFTekst*>(pierwszy->IdDaneDoStopk)->GetValue());
}
