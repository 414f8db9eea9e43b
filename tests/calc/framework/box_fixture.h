#pragma once
// A form set with concrete boxes and a driver node whose rule runs inside a calculation.

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"

#include <QStringList>
#include <functional>

class TDriver : public TFormNode {
public:
    using TFormNode::TFormNode;
    std::function<void()> Rule;

protected:
    void DoCalculate() override {
        if (Rule && GlobalSettings()->Calculation()) Rule();
    }
};

class TBoxSet : public TCustomZestawFormularzy {
public:
    TBoxSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
    template <class T> T* Add(const QString& pCaption = QStringLiteral("1")) {
        return CreateObj<T>(this, pCaption);
    }

    // Runs the rule inside a calculation (short locks of typed values released first), then the checks. The
    // driver stays with the set, without its rule: freed, it would take back what it wrote.
    void RunInCalculation(std::function<void()> pRule) {
        GlobalSettings()->SetShortLockField(nullptr);
        auto* driver = CreateObj<TDriver>(this);
        driver->Rule = std::move(pRule);
        GlobalSettings()->PerformCalculations();
        driver->Rule = nullptr;
    }
    void Check() {
        GlobalSettings()->SetShortLockField(nullptr);
        GlobalSettings()->PerformCalculations();
    }
};

struct TBoxTree {
    TBoxSet* Set = TFormNode::CreateObj<TBoxSet>();
    ~TBoxTree() { Set->Free(); }
    TBoxSet* operator->() const { return Set; }
};

inline QStringList MessageTexts(TFormNode* pNode) {
    QStringList texts;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        texts << pNode->GetErrors()->GetError(i)->GetText();
    return texts;
}

inline bool HasMessage(TFormNode* pNode, const QString& pText, TErrorWeight pWeight) {
    for (int i = 0; i < pNode->ErrorCount(); ++i) {
        TError* e = pNode->GetErrors()->GetError(i);
        if (e->GetText() == pText && e->GetWeight() == pWeight) return true;
    }
    return false;
}
