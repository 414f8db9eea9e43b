#pragma once
// What the bad-debt annexes (PIT/WZ of PIT-36 and PIT-36L, PIT/WZR of PIT-28) share: the row tests, the
// list totals kept on the last annex of a list and the annex number.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_context.h"

#include <QList>
#include <optional>

namespace Ex2022::UPITClassesNew {
class TIdPESELLubNIPCustom;
}

// The box is empty while another box of the row holds data (yes/no boxes count when ticked).
bool PolePusteWWypelnionymWierszu(const QList<TPoleFormularza*>& pFieldList, TPoleFormularza* pPole);
// The crossing-out marks follow the identifier, then the identifier findings are attached.
void ZnacznikiIdentyfikatoraWiersza(TPFLogiczne* pNIP, TPFLogiczne* pPESEL,
                                    Ex2022::UPITClassesNew::TIdPESELLubNIPCustom* pId);

// A list total: on the last annex of the list (by index) the total over every annex of the list, in list
// order; on an earlier annex a value found while calculating is removed. The check pass reports a value
// the box still holds (one the user has just typed, or one loaded, kept for that pass); a value gone is
// not reported, as the settlement opened anew no longer holds it. An annex outside a list totals itself.
template <class TZal, class TBase> class TSumaListyZalacznikow : public TBase {
public:
    using TBase::TBase;

protected:
    // The annex's contribution; empty when it has none.
    virtual std::optional<Currency> SumaZalacznika(TZal* pZal) = 0;
    virtual TErrorWeight WagaUsuniecia() const = 0;
    virtual QString TekstUsuniecia() const = 0;
    void DoCalculate() override {
        TBase::DoCalculate();
        this->SetIsResultField(true);
        auto* zal = this->template GetContextClass<TZal>();
        if (!zal) return;
        auto* lista = this->template GetContextClass<TFormulDataList>();
        const int n = lista ? lista->Count() : 0;
        if (lista && (n == 0 || lista->GetItem(n - 1) != zal)) {
            if (this->GlobalSettings()->Calculation()) {
                if (!this->GetEmpty()) this->SetEmpty(true);
            } else if (!this->GetEmpty()) {
                this->AddErr(WagaUsuniecia(), Ex2022::Komunikat(TekstUsuniecia()));
            }
            return;
        }
        std::optional<Currency> s;
        auto dodaj = [&](TZal* z) {
            if (const std::optional<Currency> v = SumaZalacznika(z)) s = s.value_or(Currency()) + *v;
        };
        if (lista) {
            for (int i = 0; i < n; ++i)
                if (auto* z = dynamic_cast<TZal*>(lista->GetItem(i))) dodaj(z);
        } else {
            dodaj(zal);
        }
        UstawLubOproznij(this, s);
    }
};

// The annex number: the annex's position in its list counted from 1; an annex not found keeps its value.
// A typed number out of order is reported with weight errHigh, an empty one in check-all mode.
template <class TZal, class TBase> class TNrZalacznikaListy : public TBase {
public:
    using TBase::TBase;
    TError* ValueNotEqualMessage() override {
        if (this->GetEmpty()) return nullptr;
        return new TError(errHigh, Ex2022::Komunikat(TekstNiezgodny()));
    }

protected:
    virtual QString TekstNiezgodny() const = 0;
    void DoCalculate() override {
        TBase::DoCalculate();
        auto* zal = this->template GetContextClass<TZal>();
        auto* lista = this->template GetContextClass<TFormulDataList>();
        if (!zal || !lista) return;
        for (int i = 0; i < lista->Count(); ++i)
            if (lista->GetItem(i) == zal) {
                this->SetValue(i + 1);
                return;
            }
    }
    void DoCheckErrors() override {
        TBase::DoCheckErrors();
        if (this->GetIsCheckAllErrors() && this->GetEmpty())
            this->AddErr(errLow, Ex2022::Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
    }
};
