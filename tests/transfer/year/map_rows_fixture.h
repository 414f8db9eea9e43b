#pragma once
// Checks shared by the tests of the committed field maps: every row bound on the real model with its value
// kind, aliases on their items, and sampled rows.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <functional>
#include <string>

namespace map_rows_fixture {

template <class T> TIntfPtr<IDataTransferForm> F(const TIntfPtr<T>& p) {
    return p ? TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(p.Get())) : nullptr;
}

inline TPoleFormularza* Box(const TIntfPtr<IDataTransferItem>& p) {
    auto* item = p ? dynamic_cast<TDataTransferItem*>(p.Get()) : nullptr;
    return item ? item->PFBox() : nullptr;
}

// The value kind that ends an analytic agrees with the class of the bound box.
inline bool KindAgrees(const QString& pAnalytic, TPoleFormularza* pBox) {
    const QString kind = pAnalytic.section(u'.', -1);
    if (kind == QStringLiteral("Kwota")) return dynamic_cast<TPFKwotowe*>(pBox);
    if (kind == QStringLiteral("Tekst")) return dynamic_cast<TPFTekst*>(pBox);
    if (kind == QStringLiteral("Logiczny")) return dynamic_cast<TPFLogiczne*>(pBox);
    if (kind == QStringLiteral("Wyliczeniowy")) return dynamic_cast<TPFEnum*>(pBox);
    if (kind == QStringLiteral("Liczba") || kind == QStringLiteral("Rok"))
        return dynamic_cast<TPFNumeryczne*>(pBox);
    if (kind == QStringLiteral("Data")) return dynamic_cast<TPFData*>(pBox);
    if (kind == QStringLiteral("Procent")) return dynamic_cast<TPFDouble*>(pBox);
    return false;
}

// Every box row of the map is an item of the form on a model box of its own, of the row's value kind (but
// where pKindException says the row is the stated exception); every alias finds the item it names.
inline void CheckEveryRowBinds(const TFieldMap& pMap, IDataTransferForm* pForm,
                               const std::function<bool(const TFieldMapRow&)>& pKindException = nullptr) {
    QSet<TPoleFormularza*> bound;
    QHash<QString, QString> analyticOf;
    for (const TFieldMapRow& row : pMap.Rows) {
        if (row.Kind == TFieldMapRow::rkAlias) {
            TIntfPtr<IDataTransferItem> byAlias = pForm->FindItem(row.Label);
            ASSERT_TRUE(byAlias) << row.Label.toStdString();
            EXPECT_EQ(byAlias->GetAnalytic(), analyticOf.value(row.Symbol)) << row.Label.toStdString();
            continue;
        }
        if (row.Kind != TFieldMapRow::rkBox) continue;
        analyticOf.insert(row.Symbol, pMap.Prefix + row.Analytic);
        TIntfPtr<IDataTransferItem> item = pForm->FindItemByAnalytic(pMap.Prefix + row.Analytic);
        ASSERT_TRUE(item) << row.Symbol.toStdString();
        TPoleFormularza* box = Box(item);
        ASSERT_NE(box, nullptr) << row.Symbol.toStdString();
        EXPECT_FALSE(bound.contains(box)) << row.Symbol.toStdString();
        bound.insert(box);
        const bool exception = pKindException && pKindException(row);
        EXPECT_EQ(KindAgrees(row.Analytic, box), !exception) << row.Symbol.toStdString();
    }
}

struct TSample {
    const char* Map;
    const char* Symbol;
    int Number;         // 0: not checked
    const char* Label;  // nullptr: not checked
    const char* Parent; // symbol of the parent item; "" for a top-level item, nullptr: not checked
    const char* Analytic;
};

// One sampled row on the form its map filled.
inline void CheckSample(const TSample& s, IDataTransferForm* pForm) {
    SCOPED_TRACE(std::string(s.Map) + " " + s.Symbol);
    ASSERT_TRUE(pForm);
    TIntfPtr<IDataTransferItem> item = pForm->FindItem(QLatin1String(s.Symbol));
    if (!item && s.Number) item = pForm->FindItem(s.Number);
    if (!item && s.Analytic) item = pForm->FindItemByAnalytic(QLatin1String(s.Analytic));
    ASSERT_TRUE(item);
    if (s.Number) {
        EXPECT_EQ(item->GetnrPola(), s.Number);
        EXPECT_EQ(pForm->FindItem(s.Number), item);
    }
    if (s.Label) {
        EXPECT_EQ(item->GetUserSymbol(), QString::fromUtf8(s.Label));
    }
    if (s.Parent) {
        TIntfPtr<IDataTransferItem> parent = item->GetParentItem();
        if (*s.Parent) {
            ASSERT_TRUE(parent);
            EXPECT_EQ(parent->GetSymbol(), QLatin1String(s.Parent));
        } else {
            EXPECT_FALSE(parent);
        }
    }
    if (s.Analytic) {
        EXPECT_EQ(item->GetAnalytic(), QLatin1String(s.Analytic));
    }
}

} // namespace map_rows_fixture
