/*
 * Builds the two-option box for the purpose of filing and ties it to the ORD-ZU attachment.
 * MaZalacznikORDZU decides whether the tie applies; DoCalculate uses it to select the correction,
 * and DoCheckErrors asks it again to report a choice that does not fit.
 */
#include "calc/y2022/formset/filing_purpose.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {

void TCustomCelZlozeniaFormularza::InitializeChilds() {
    TPFEnum::InitializeChilds();
    ZlozenieZeznania = static_cast<TZlozenieZeznania*>(AddEnum<TZlozenieZeznania>());
    ZlozenieZeznania->SetCaption(QStringLiteral("Złożenie zeznania"));
    KorektaZeznania = static_cast<TKorektaZeznania*>(AddEnum<TKorektaZeznania>());
    KorektaZeznania->SetCaption(QStringLiteral("Korekta zeznania"));
    // Only a default: a caption set before the children are built is kept.
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Cel złożenia formularza");
}

// Tests the children and not the node itself. A child's whole subtree is searched before its next
// sibling.
TCustomCelZlozeniaFormularza* TCustomCelZlozeniaFormularza::FindCelZlozenia(TFormNode* FormNode) {
    if (!FormNode) return nullptr;
    for (int i = 0; i < FormNode->ChildCount(); ++i) {
        TFormNode* c = FormNode->GetChilds(i);
        if (auto* cel = dynamic_cast<TCustomCelZlozeniaFormularza*>(c)) return cel;
        if (auto* d = FindCelZlozenia(c)) return d;
    }
    return nullptr;
}

// Needs a form of a listed class that also offers IORDZUy with a count above zero; without a form
// the answer is false.
bool TCelZlozeniaFormularza::MaZalacznikORDZU() {
    TFormularz* form = GetContextForm();
    if (!form) return false;
    bool listed = false;
    for (const char* k : {"TPITSkala", "TPIT28", "TPIT36L", "TPIT38", "TPIT39", "TPIT16A", "TPITCFC",
                          "TPITCSR", "TPITRB", "TPITDZ"})
        listed = listed || MaKlase(form, QLatin1String(k));
    auto* ordzu = dynamic_cast<IORDZUy*>(form);
    return listed && ordzu && ordzu->LiczbaORDZU() > 0;
}

void TCelZlozeniaFormularza::DoCalculate() {
    TCustomCelZlozeniaFormularza::DoCalculate();
    const bool ordzu = MaZalacznikORDZU();
    // Removing the ORD-ZU does not undo the correction; it only ends the box's state as a result
    // field.
    if (ordzu && !KorektaZeznania->GetValue()) KorektaZeznania->SetValue(true);
    SetIsResultField(ordzu);
}

void TCelZlozeniaFormularza::DoCheckErrors() {
    TCustomCelZlozeniaFormularza::DoCheckErrors();
    if (!TrybWszystkichBledow(this)) return;
    if (!KorektaZeznania->GetValue() && ZlozenieZeznania->GetValue() && MaZalacznikORDZU()) {
        TUserMsg m = Komunikat(
            TUserMsgWeight::Low, true,
            QStringLiteral("Załączono ORD-ZU, a nie określono korekty jako celu złożenia formularza."));
        ZlozenieZeznania->AddErr(m);
        KorektaZeznania->AddErr(m);
    }
    // Covers the case with neither option chosen, so it never coincides with the message above,
    // which needs ZlozenieZeznania set.
    if (!KorektaZeznania->GetValue() && !ZlozenieZeznania->GetValue()) {
        ZlozenieZeznania->AddErr(errLow, Komunikat(QStringLiteral("Nie podano celu złożenia formularza.")));
        KorektaZeznania->AddErr(errLow, Komunikat(QStringLiteral("Nie podano celu złożenia formularza.")));
    }
}

} // namespace Ex2022::UPITClasses
