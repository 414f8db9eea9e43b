/*
 * Builds the objects the transfer tests run on: a model set with one form, a transfer set over
 * that model, and a wrapper whose items are bound to the form's boxes. The boxes are created in
 * InitializeChilds and bound afterwards by FillModelForm, so the form has to be complete before
 * the map runs. Results travel the other way: Calculate takes the changed nodes from each model
 * form and lists the matching items on its wrapper. TTransferFixture runs these steps in order and
 * takes the objects down again, the model last.
 */
#pragma once
// A small model form of some thirty boxes (texts, amounts, a computed amount, a number, a share, a date,
// a choice with three options, free yes/no pairs, a section) with the field map a form's map would run,
// and a data-transfer set whose calculation lists the boxes it changed (the year's set stands in later).

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_set_base.h"
#include "transfer/typed_items.h"

#include <vector>

class TModelChoice : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* A = nullptr;
    TEnumItem* B = nullptr;
    TEnumItem* C = nullptr;

protected:
    // The order of the AddEnum calls numbers the options: the tests reach A as 1, B as 2 and C as
    // 3, so a new option belongs at the end.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        A = AddEnum();
        B = AddEnum();
        C = AddEnum();
    }
};

// Income = revenue - costs.
class TModelIncome : public TKwota2 {
public:
    using TKwota2::TKwota2;
    // Both operands are assigned by TModelForm once this box exists, and they stay null until
    // then.
    TKwota2* Revenue = nullptr;
    TKwota2* Costs = nullptr;

protected:
    void DoCalculate() override {
        // CreateObj returns this box before its operands are set, so a calculation in between has
        // to find null and do nothing. With Calculation() off the box keeps its value. The
        // difference is not cut at zero here: revenue 100 and costs 300 pass -200 to SetValue.
        if (Revenue && Costs && GlobalSettings()->Calculation())
            SetValue(Revenue->GetValue() - Costs->GetValue());
    }
};

// Adds nothing to its base and serves as a parent node: the three income amounts hang under one
// section and each yes/no pair under a section of its own.
class TModelSection : public TFormNode {
public:
    using TFormNode::TFormNode;
};

class TModelForm : public TCustomFormularzKogoData {
public:
    TModelForm(TFormNode* AParent, TKogoDane AKogo)
        : TCustomFormularzKogoData(AParent, AKogo, QStringLiteral("PIT-T")) {}
    bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() override { return Separate; }

    // The answer of the override above; a test sets it to switch the form to separate settlement.
    bool Separate = false;
    TPFTekst* Surname = nullptr;
    TPFTekst* FirstName = nullptr;
    std::vector<TPFTekst*> Address;
    TModelSection* Section = nullptr;
    TKwota2* Revenue = nullptr;
    TKwota2* Costs = nullptr;
    TModelIncome* Income = nullptr;
    TKwota2* Box12 = nullptr;
    TKwota2* Box12a = nullptr;
    TKwota2* Box12b = nullptr;
    std::vector<TKwota2*> Amounts;
    TPFNumeryczne* Count = nullptr;
    TPFProcent* Share = nullptr;
    TPFData* Date = nullptr;
    TModelChoice* Choice = nullptr;
    TModelSection* Pair1 = nullptr;
    TPFLogiczne* Yes1 = nullptr;
    TPFLogiczne* No1 = nullptr;
    TModelSection* Pair2 = nullptr;
    TPFLogiczne* Yes2 = nullptr;
    TPFLogiczne* No2 = nullptr;
    TPFLogiczne* Flag = nullptr;
    TPFTekst* Footer = nullptr;

protected:
    void InitializeChilds() override {
        TCustomFormularzKogoData::InitializeChilds();
        Surname = CreateObj<TPFTekst>(this, QStringLiteral("%SYM.% Nazwisko"));
        FirstName = CreateObj<TPFTekst>(this, QStringLiteral("Imię"));
        // FillModelForm reads entries 0 to 5 for symbols 600 to 605 without a range check, so a
        // smaller count here would make it read past the end.
        for (int i = 0; i < 6; ++i)
            Address.push_back(CreateObj<TPFTekst>(this, QStringLiteral("Adres")));
        Section = CreateObj<TModelSection>(this, QStringLiteral("Dochody"));
        Revenue = CreateObj<TKwota2>(Section, QStringLiteral("Przychód"));
        Costs = CreateObj<TKwota2>(Section, QStringLiteral("Koszty"));
        Income = CreateObj<TModelIncome>(Section, QStringLiteral("Dochód"));
        // Revenue and Costs have to be created before this point, otherwise null would be copied
        // and the income would stay uncalculated.
        Income->Revenue = Revenue;
        Income->Costs = Costs;
        Box12 = CreateObj<TKwota2>(this, QStringLiteral("Kwota"));
        Box12a = CreateObj<TKwota2>(this, QStringLiteral("w tym a"));
        Box12b = CreateObj<TKwota2>(this, QStringLiteral("w tym b"));
        // Six again because the map reads entries 0 to 5, here for symbols 20 to 25.
        for (int i = 0; i < 6; ++i)
            Amounts.push_back(CreateObj<TKwota2>(this, QStringLiteral("Kwota")));
        Count = CreateObj<TPFNumeryczne>(this, QStringLiteral("Liczba"));
        Share = CreateObj<TPFProcent>(this, QStringLiteral("Udział"));
        Date = CreateObj<TPFData>(this, QStringLiteral("Data"));
        Choice = CreateObj<TModelChoice>(this, QStringLiteral("Wybór"));
        // Both pair sections are created without a caption, unlike the income section.
        Pair1 = CreateObj<TModelSection>(this);
        Yes1 = CreateObj<TPFLogiczne>(Pair1, QStringLiteral("tak"));
        No1 = CreateObj<TPFLogiczne>(Pair1, QStringLiteral("nie"));
        Pair2 = CreateObj<TModelSection>(this);
        Yes2 = CreateObj<TPFLogiczne>(Pair2, QStringLiteral("tak"));
        No2 = CreateObj<TPFLogiczne>(Pair2, QStringLiteral("nie"));
        Flag = CreateObj<TPFLogiczne>(this, QStringLiteral("Znacznik"));
        Footer = CreateObj<TPFTekst>(this);
    }
};

class TModelList : public TFormulDataList {
public:
    using TFormulDataList::TFormulDataList;
    TModelForm* AddModel(TKogoDane pKogo) {
        // The cast down relies on AddItem handing back the form that was just created.
        return static_cast<TModelForm*>(AddItem(CreateObj<TModelForm>(this, pKogo)));
    }
};

class TModelSet : public TCustomZestawFormularzy {
public:
    TModelSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
};

// Stands in for the year's set: its calculation lists, per form, the boxes the model changed.
class TTestTransferSet : public TCustomDataTransferSet {
public:
    // The model is borrowed: the fixture frees it after this set, so FModel stays valid for the
    // set's whole life.
    explicit TTestTransferSet(TCustomZestawFormularzy* AModel) : FModel(AModel) {}
    // The switch is kept in the model alone and passed through both ways, so the two sides cannot
    // disagree.
    bool GetCalcEnabled() override { return FModel->GetCalcEnabled(); }
    void SetCalcEnabled(bool Value) override { FModel->SetCalcEnabled(Value); }
    bool GetLoadingData() override { return FModel->GlobalSettings()->LoadingData(); }
    TFormulDataList* GetFormulDataList() override { return List; }
    // Null unless a test assigns a list, and GetFormulDataList then returns null too.
    TFormulDataList* List = nullptr;
    void Calculate() override {
        ++Calculations;
        for (TDataTransferForm* form : FForms) {
            TFormularz* model = form->Form();
            // A wrapper can be left without a model form, and there is nothing to collect from it.
            if (!model) continue;
            // Drains the model's changed nodes until it returns null. A node is matched to an item
            // by its ID written as text; one without an item, such as a box the map does not bind,
            // is passed over.
            while (TFormNode* changed = model->GetNextModifedObject())
                if (TDataTransferItem* item = form->FindItemByItemIDObj(QString::number(changed->ID())))
                    form->AddCalcItem(item);
        }
    }
    // Counts the calls, so a test can tell whether and how often a calculation ran.
    int Calculations = 0;

private:
    TCustomZestawFormularzy* FModel;
};

// The rows carry the analytics under which FillModelForm registers 600 and 601. The first has a
// label, the second leaves it empty.
inline const TNrPola_Analytic_Record kModelTable[] = {
    {0, QString(), QStringLiteral("3. Nr dok"), QStringLiteral("PITT.Naglowek.NrDok.Tekst")},
    {0, QString(), QString(), QStringLiteral("PITT.Naglowek.Pusty.Tekst")},
};

// What a form's field map registers for the model form (in a fixed order).
inline void FillModelForm(TDataTransferForm* f, TModelForm* m) {
    // The table goes in ahead of the boxes that share its analytics.
    f->AddTransferArray(kModelTable, 1);
    f->AddEx(QStringLiteral("1"), m->Surname, QStringLiteral("PITT.Dane.Nazwisko.Tekst"));
    // This form of AddEx takes a label apart from the symbol: the item is 2 and its label 2a.
    f->AddEx(QStringLiteral("2"), QStringLiteral("2a"), QStringLiteral("PITT.Dane.Imie.Tekst"), m->FirstName);
    f->AddEx(QStringLiteral("600"), m->Address[0], QStringLiteral("PITT.Naglowek.NrDok.Tekst"));
    f->AddEx(QStringLiteral("601"), QStringLiteral("ignored"), QStringLiteral("PITT.Naglowek.Pusty.Tekst"),
             m->Address[1]);
    for (int i = 2; i < 6; ++i)
        f->AddEx(QString::number(600 + i), m->Address[size_t(i)],
                 QStringLiteral("PITT.Adres.Linia%1.Tekst").arg(i));
    f->AddEx(QStringLiteral("10"), m->Revenue, QStringLiteral("PITT.Dochody.Przychod.Kwota"));
    f->AddEx(QStringLiteral("11"), m->Costs, QStringLiteral("PITT.Dochody.Koszty.Kwota"));
    f->AddEx(QStringLiteral("13"), m->Income, QStringLiteral("PITT.Dochody.Dochod.Kwota"));
    TDataTransferItem* i12 = f->AddEx(QStringLiteral("12"), m->Box12, QStringLiteral("PITT.Kwota.Kwota"));
    // Added on item 12 and not on the form, which places 12a and 12b beneath it.
    i12->AddEx(QStringLiteral("12a"), m->Box12a, QStringLiteral("PITT.Kwota.A.Kwota"));
    i12->AddEx(QStringLiteral("12b"), m->Box12b, QStringLiteral("PITT.Kwota.B.Kwota"));
    for (int i = 0; i < 6; ++i)
        f->AddEx(QString::number(20 + i), m->Amounts[size_t(i)],
                 QStringLiteral("PITT.Kwoty.K%1.Kwota").arg(i));
    f->AddEx(QStringLiteral("30"), m->Count, QStringLiteral("PITT.Liczba.Liczba"));
    f->AddEx(QStringLiteral("31"), m->Share, QStringLiteral("PITT.Udzial.Liczba"));
    f->AddEx(QStringLiteral("32"), m->Date, QStringLiteral("PITT.Data.Data"));
    f->AddEx(QStringLiteral("6"), m->Choice, QStringLiteral("PITT.Wybor.Wyliczeniowy"));
    // Only options 1 and 3 get a bit of their own. The tests use option 2 as the one without, so
    // registering B here would take that case away.
    f->AddEx(QStringLiteral("6_1"), m->Choice->A, QStringLiteral("PITT.Wybor.A.Logiczny"));
    f->AddEx(QStringLiteral("6_3"), m->Choice->C, QStringLiteral("PITT.Wybor.C.Logiczny"));
    f->FormPartBegin(QStringLiteral("B"), QStringLiteral("Część B"));
    f->AddEx(QStringLiteral("711_1"), m->Yes1, QStringLiteral("PITT.Para1.Tak.Logiczny"));
    f->AddEx(QStringLiteral("711_2"), m->No1, QStringLiteral("PITT.Para1.Nie.Logiczny"));
    // Closes part B, so of the two yes/no pairs only 711 lies inside it. The pair 712 is
    // registered after this call.
    f->FormPartEnd();
    f->AddEx(QStringLiteral("712_1"), m->Yes2, QStringLiteral("PITT.Para2.Tak.Logiczny"));
    f->AddEx(QStringLiteral("712_2"), m->No2, QStringLiteral("PITT.Para2.Nie.Logiczny"));
    f->AddEx(QStringLiteral("5"), m->Flag, QStringLiteral("PITT.Znacznik.Logiczny"));
    // A copy of box 10 shown again under 13.
    f->FindItemObj(QStringLiteral("13"))
        ->AddEx(QStringLiteral("14"), f->FindItemObj(QStringLiteral("10")),
                QStringLiteral("PITT.Kopia.Przychod.Kwota"));
    // Item 10 is looked up here, so it has to be registered before.
    f->AA(QStringLiteral("P_10"), f->FindItemObj(QStringLiteral("10")));
    // Registered with a kind and no box, so the value lives in the item itself.
    f->Add(QStringLiteral("UPO"), dtt_Text, QStringLiteral("PITT.UPO.Tekst"));
    f->AddEx(QStringLiteral("700"), QStringLiteral("id_dane"), QStringLiteral("PITT.IdDaneDoStopk.Tekst"),
             m->Footer);
}

// A model set with one model form, a data-transfer set and the form's wrapper with its map run.
struct TTransferFixture {
    // Members are initialised in the order of declaration: the form and the transfer set both take
    // Model, so it has to stay first.
    TModelSet* Model = TFormNode::CreateObj<TModelSet>();
    TModelForm* Form = TFormNode::CreateObj<TModelForm>(Model, kdPod);
    TTestTransferSet* Set = new TTestTransferSet(Model);
    TDataTransferForm* Wrapper = nullptr;
    TIntfPtr<IDataTransferForm> Hold; // a counted object frees itself when a last reference goes

    explicit TTransferFixture(bool pFill = true) {
        Wrapper = new TDataTransferFormV2(Set, 0, Form);
        // The reference is taken before the map runs. Without it, a temporary reference taken and
        // dropped during the filling could be the last one and free the wrapper.
        Hold = static_cast<IDataTransferForm*>(Wrapper);
        Wrapper->SetFormSymbol(QStringLiteral("PIT-T"));
        if (pFill) FillModelForm(Wrapper, Form);
    }
    ~TTransferFixture() {
        // The wrapper's reference goes first, then the transfer set, and the model last because
        // the other two point into it. Form has no call of its own, as it was created under Model.
        Hold.Reset();
        Set->Clear();
        Set->Free();
        Model->Free();
    }
    // Returns a plain pointer that holds no reference, so it must not be used after the fixture is
    // gone.
    TDataTransferItem* Item(const QString& pSymbol) const { return Wrapper->FindItemObj(pSymbol); }
    // Runs the model's calculation pass.
    void Recalculate() { Model->GlobalSettings()->PerformCalculations(); }
};
