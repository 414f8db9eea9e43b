// The PIT-28 box tree: every box class of the form in creation order, the sums of the revenue by source
// and rate, the shares by rate, and the losses, contributions and deductions from revenue.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28_shared_policy.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT28 {

class TPIT28_UlgaNaPowrotArt21Ust1Pkt152 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 152> {
public:
    using BazaUlgaNaPowrotArt21Ust1Pkt152 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 152>;
    using BazaUlgaNaPowrotArt21Ust1Pkt152::TUlgaArt21T;
};

class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 152> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt152 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 152>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt152::TKwotaArt21T;
};

class TPIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 153> {
public:
    using BazaUlgaDlaRodzin4PlusArt21Ust1Pkt153 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 153>;
    using BazaUlgaDlaRodzin4PlusArt21Ust1Pkt153::TUlgaArt21T;
};

class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 153> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt153 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 153>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt153::TKwotaArt21T;
};

class TPIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 154> {
public:
    using BazaUlgaDlaPracujSeniorArt21Ust1Pkt154 = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT28, 154>;
    using BazaUlgaDlaPracujSeniorArt21Ust1Pkt154::TUlgaArt21T;
};

class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154 : public UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 154> {
public:
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt154 = UBlokiRyczaltu::TKwotaArt21T<TPolitykaPIT28, 154>;
    using BazaPrzychZwolnOdPodatArt21Ust1Pkt154::TKwotaArt21T;
};

class TPIT28_pp1PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG30 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG30Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG30Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG30Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG30Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG30>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG55 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG55Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG55Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG55Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG55Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG55>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG85 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG85Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG100 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG100Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG100Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG100Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG100Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG100>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG120 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG120Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG120Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG120Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG120Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG120>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG125 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG125Zagranica>(
            this, QStringLiteral(
                      "Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG125Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG125Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG140 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG140Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG140Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG140Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG140Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG140>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG150 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG150Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG150Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG150Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG150Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG150>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychDG170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp3PrzychDG170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychDG170 : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TPIT28_PrzychDG::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychDG170Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychDG170Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychDG170Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychDG170Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychDG170>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_OgolemPrzychodDG : public TPIT28_PrzychDG {
public:
    using TPIT28_PrzychDG::TPIT28_PrzychDG;
    void DoCalculate() override {
        TPIT28_PrzychDG::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({f->PIT28_PrzychDG30, f->PIT28_PrzychDG55, f->PIT28_PrzychDG85,
                           f->PIT28_PrzychDG100, f->PIT28_PrzychDG120, f->PIT28_PrzychDG125,
                           f->PIT28_PrzychDG140, f->PIT28_PrzychDG150, f->PIT28_PrzychDG170}));
    }
};

class TPIT28_pp1PrzychSP30Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika30Polska")));
    }
};

class TPIT28_pp1PrzychSP30Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika30Zagranica")));
    }
};

class TPIT28_pp2PrzychSP30Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika30Polska")));
    }
};

class TPIT28_pp2PrzychSP30Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika30Zagranica")));
    }
};

class TPIT28_pp3PrzychSP30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP30Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP30Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP30Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP30Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP30>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP55Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika55Polska")));
    }
};

class TPIT28_pp1PrzychSP55Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika55Zagranica")));
    }
};

class TPIT28_pp2PrzychSP55Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika55Polska")));
    }
};

class TPIT28_pp2PrzychSP55Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika55Zagranica")));
    }
};

class TPIT28_pp3PrzychSP55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP55Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP55Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP55Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP55Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP55>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP85Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika85Polska")));
    }
};

class TPIT28_pp1PrzychSP85Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika85Zagranica")));
    }
};

class TPIT28_pp2PrzychSP85Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika85Polska")));
    }
};

class TPIT28_pp2PrzychSP85Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika85Zagranica")));
    }
};

class TPIT28_pp3PrzychSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP85Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP85Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP100Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika100Polska")));
    }
};

class TPIT28_pp1PrzychSP100Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika100Zagranica")));
    }
};

class TPIT28_pp2PrzychSP100Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika100Polska")));
    }
};

class TPIT28_pp2PrzychSP100Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika100Zagranica")));
    }
};

class TPIT28_pp3PrzychSP100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP100Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP100Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP100Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP100Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP100>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP120Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika120Polska")));
    }
};

class TPIT28_pp1PrzychSP120Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika120Zagranica")));
    }
};

class TPIT28_pp2PrzychSP120Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika120Polska")));
    }
};

class TPIT28_pp2PrzychSP120Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika120Zagranica")));
    }
};

class TPIT28_pp3PrzychSP120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP120Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP120Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP120Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP120Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP120>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP125Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika125Polska")));
    }
};

class TPIT28_pp1PrzychSP125Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika125Zagranica")));
    }
};

class TPIT28_pp2PrzychSP125Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika125Polska")));
    }
};

class TPIT28_pp2PrzychSP125Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika125Zagranica")));
    }
};

class TPIT28_pp3PrzychSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP125Zagranica>(
            this, QStringLiteral(
                      "Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP125Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP125Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP140Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika140Polska")));
    }
};

class TPIT28_pp1PrzychSP140Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika140Zagranica")));
    }
};

class TPIT28_pp2PrzychSP140Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika140Polska")));
    }
};

class TPIT28_pp2PrzychSP140Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika140Zagranica")));
    }
};

class TPIT28_pp3PrzychSP140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP140Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP140Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP140Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP140Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP140>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP170Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika170Polska")));
    }
};

class TPIT28_pp1PrzychSP170Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika170Zagranica")));
    }
};

class TPIT28_pp2PrzychSP170Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika170Polska")));
    }
};

class TPIT28_pp2PrzychSP170Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika170Zagranica")));
    }
};

class TPIT28_pp3PrzychSP170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP170Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP170Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP170Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP170Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP170>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychSP150Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika150Polska")));
    }
};

class TPIT28_pp1PrzychSP150Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp1RazemPrzychPodatnika150Zagranica")));
    }
};

class TPIT28_pp2PrzychSP150Polska : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika150Polska")));
    }
};

class TPIT28_pp2PrzychSP150Zagranica : public TPIT28_CzescSP {
public:
    using TPIT28_CzescSP::TPIT28_CzescSP;
    bool TylkoPIT28() const override { return true; }
    void DoCalculate() override {
        TPIT28_CzescSP::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaZPIT28B(this, QStringLiteral("TPIT28B_pp2RazemPrzychPodatnika150Zagranica")));
    }
};

class TPIT28_pp3PrzychSP150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSP150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 4)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSP150Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSP150Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSP150Polska>(
            this, QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM na "
                                 "podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychSP150Zagranica>(
            this, QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE ZWOLNIENIEM "
                                 "na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp3PrzychSP150>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_OgolemPrzychodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({f->PIT28_PrzychSP30, f->PIT28_PrzychSP55, f->PIT28_PrzychSP85,
                           f->PIT28_PrzychSP100, f->PIT28_PrzychSP120, f->PIT28_PrzychSP125,
                           f->PIT28_PrzychSP140, f->PIT28_PrzychSP150, f->PIT28_PrzychSP170}));
    }
};

class TPIT28_pp1PrzychNajem85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychNajem85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychNajem85Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychNajem85Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychNajem85>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1PrzychNajem125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychNajem125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychNajem125Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychNajem125Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 12,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychNajem125>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_OgolemPrzychodNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({f->PIT28_PrzychNajem85, f->PIT28_PrzychNajem125}));
    }
};

class TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2PrzychSprzedProdRosliZwierz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychSprzedProdRosliZwierz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska>(
            this,
            QStringLiteral("Przychody z Polski podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica>(
            this,
            QStringLiteral("Przychody z zagranicy podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychSprzedProdRosliZwierz20>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_OgolemPrzychodSprzedProdRosliZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({f->PIT28_PrzychSprzedProdRosliZwierz20}));
    }
};

class TPIT28_pp1PrzychRazem20Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 0),
                           Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 2)}));
    }
};

class TPIT28_pp1PrzychRazem20Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychSprzedProdRosliZwierz20, 1)}));
    }
};

class TPIT28_PrzychRazem20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem20Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem20Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 2%\r\nNIEOBJĘTE ZWOLNIENIEM"));
    }
};

class TPIT28_pp1PrzychRazem30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG30, 0), Kid(f->PIT28_PrzychSP30, 0),
                           Kid(f->PIT28_PrzychDG30, 4), Kid(f->PIT28_PrzychSP30, 4)}));
    }
};

class TPIT28_pp1PrzychRazem30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG30, 1), Kid(f->PIT28_PrzychSP30, 1)}));
    }
};

class TPIT28_pp2PrzychRazem30Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG30, 2), Kid(f->PIT28_PrzychSP30, 2)}));
    }
};

class TPIT28_pp2PrzychRazem30Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG30, 3), Kid(f->PIT28_PrzychSP30, 3)}));
    }
};

class TPIT28_PrzychRazem30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem30Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem30Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 3%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem30Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 3%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem30Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 3%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazem55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG55, 0), Kid(f->PIT28_PrzychSP55, 0),
                           Kid(f->PIT28_PrzychDG55, 4), Kid(f->PIT28_PrzychSP55, 4)}));
    }
};

class TPIT28_pp1PrzychRazem55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG55, 1), Kid(f->PIT28_PrzychSP55, 1)}));
    }
};

class TPIT28_pp2PrzychRazem55Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG55, 2), Kid(f->PIT28_PrzychSP55, 2)}));
    }
};

class TPIT28_pp2PrzychRazem55Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG55, 3), Kid(f->PIT28_PrzychSP55, 3)}));
    }
};

class TPIT28_PrzychRazem55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem55Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem55Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem55Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem55Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 5,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazemDGiSP85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG85, 0), Kid(f->PIT28_PrzychSP85, 0),
                           Kid(f->PIT28_PrzychDG85, 4), Kid(f->PIT28_PrzychSP85, 4)}));
    }
};

class TPIT28_pp1PrzychRazemDGiSP85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG85, 1), Kid(f->PIT28_PrzychSP85, 1)}));
    }
};

class TPIT28_pp2PrzychRazemDGiSP85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG85, 2), Kid(f->PIT28_PrzychSP85, 2)}));
    }
};

class TPIT28_pp2PrzychRazemDGiSP85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG85, 3), Kid(f->PIT28_PrzychSP85, 3)}));
    }
};

class TPIT28_PrzychRazemDGiSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemDGiSP85Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemDGiSP85Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP85Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP85Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazem100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG100, 0), Kid(f->PIT28_PrzychSP100, 0),
                           Kid(f->PIT28_PrzychDG100, 4), Kid(f->PIT28_PrzychSP100, 4)}));
    }
};

class TPIT28_pp1PrzychRazem100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG100, 1), Kid(f->PIT28_PrzychSP100, 1)}));
    }
};

class TPIT28_pp2PrzychRazem100Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG100, 2), Kid(f->PIT28_PrzychSP100, 2)}));
    }
};

class TPIT28_pp2PrzychRazem100Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG100, 3), Kid(f->PIT28_PrzychSP100, 3)}));
    }
};

class TPIT28_PrzychRazem100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem100Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem100Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem100Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 10%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem100Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 10%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazem120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG120, 0), Kid(f->PIT28_PrzychSP120, 0),
                           Kid(f->PIT28_PrzychDG120, 4), Kid(f->PIT28_PrzychSP120, 4)}));
    }
};

class TPIT28_pp1PrzychRazem120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG120, 1), Kid(f->PIT28_PrzychSP120, 1)}));
    }
};

class TPIT28_pp2PrzychRazem120Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG120, 2), Kid(f->PIT28_PrzychSP120, 2)}));
    }
};

class TPIT28_pp2PrzychRazem120Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG120, 3), Kid(f->PIT28_PrzychSP120, 3)}));
    }
};

class TPIT28_PrzychRazem120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem120Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem120Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 12%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem120Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 12%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem120Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 12%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazemDGiSP125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG125, 0), Kid(f->PIT28_PrzychSP125, 0),
                           Kid(f->PIT28_PrzychDG125, 4), Kid(f->PIT28_PrzychSP125, 4)}));
    }
};

class TPIT28_pp1PrzychRazemDGiSP125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG125, 1), Kid(f->PIT28_PrzychSP125, 1)}));
    }
};

class TPIT28_pp2PrzychRazemDGiSP125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG125, 2), Kid(f->PIT28_PrzychSP125, 2)}));
    }
};

class TPIT28_pp2PrzychRazemDGiSP125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG125, 3), Kid(f->PIT28_PrzychSP125, 3)}));
    }
};

class TPIT28_PrzychRazemDGiSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemDGiSP125Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemDGiSP125Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP125Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazemDGiSP125Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazemNajem125Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychNajem125, 0), Kid(f->PIT28_PrzychNajem125, 2)}));
    }
};

class TPIT28_pp1PrzychRazemNajem125Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychNajem125, 1)}));
    }
};

class TPIT28_PrzychRazemNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemNajem125Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemNajem125Zagranica>(
            this,
            QStringLiteral(
                "Razem przychody z zagranicy podatnika objęte ryczałtem 12,5%\r\nNIEOBJĘTE ZWOLNIENIEM"));
    }
};

class TPIT28_pp1PrzychRazem140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG140, 0), Kid(f->PIT28_PrzychSP140, 0),
                           Kid(f->PIT28_PrzychDG140, 4), Kid(f->PIT28_PrzychSP140, 4)}));
    }
};

class TPIT28_pp1PrzychRazem140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG140, 1), Kid(f->PIT28_PrzychSP140, 1)}));
    }
};

class TPIT28_pp2PrzychRazem140Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG140, 2), Kid(f->PIT28_PrzychSP140, 2)}));
    }
};

class TPIT28_pp2PrzychRazem140Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG140, 3), Kid(f->PIT28_PrzychSP140, 3)}));
    }
};

class TPIT28_PrzychRazem140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem140Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem140Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 14%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem140Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 14%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem140Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 14%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazem150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG150, 0), Kid(f->PIT28_PrzychSP150, 0),
                           Kid(f->PIT28_PrzychDG150, 4), Kid(f->PIT28_PrzychSP150, 4)}));
    }
};

class TPIT28_pp1PrzychRazem150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG150, 1), Kid(f->PIT28_PrzychSP150, 1)}));
    }
};

class TPIT28_pp2PrzychRazem150Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG150, 2), Kid(f->PIT28_PrzychSP150, 2)}));
    }
};

class TPIT28_pp2PrzychRazem150Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG150, 3), Kid(f->PIT28_PrzychSP150, 3)}));
    }
};

class TPIT28_PrzychRazem150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem150Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem150Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 15%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem150Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 15%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem150Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 15%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazem170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG170, 0), Kid(f->PIT28_PrzychSP170, 0),
                           Kid(f->PIT28_PrzychDG170, 4), Kid(f->PIT28_PrzychSP170, 4)}));
    }
};

class TPIT28_pp1PrzychRazem170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG170, 1), Kid(f->PIT28_PrzychSP170, 1)}));
    }
};

class TPIT28_pp2PrzychRazem170Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG170, 2), Kid(f->PIT28_PrzychSP170, 2)}));
    }
};

class TPIT28_pp2PrzychRazem170Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychDG170, 3), Kid(f->PIT28_PrzychSP170, 3)}));
    }
};

class TPIT28_PrzychRazem170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this))
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
        else
            Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazem170Polska>(
            this, QStringLiteral(
                      "Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazem170Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nNIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp2PrzychRazem170Polska>(
            this, QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 17%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
        CreateObj<TPIT28_pp2PrzychRazem170Zagranica>(
            this, QStringLiteral("Razem przychody z zagranicy podatnika objęte ryczałtem 17%\r\nOBJĘTE "
                                 "ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_pp1PrzychRazemNajem85Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychNajem85, 0), Kid(f->PIT28_PrzychNajem85, 2)}));
    }
};

class TPIT28_pp1PrzychRazemNajem85Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(f->PIT28_PrzychNajem85, 1)}));
    }
};

class TPIT28_PrzychRazemNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1PrzychRazemNajem85Polska>(
            this,
            QStringLiteral("Razem przychody z Polski podatnika objęte ryczałtem 8,5% NIEOBJĘTE ZWOLNIENIEM"));
        CreateObj<TPIT28_pp1PrzychRazemNajem85Zagranica>(
            this, QStringLiteral(
                      "Razem przychody z zagranicy podatnika objęte ryczałtem 8,5% NIEOBJĘTE ZWOLNIENIEM"));
    }
};

class TPIT28_RazemOgolemPrzychody : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this))
            Ustaw(this, SumaV({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP}));
        else
            Ustaw(this, SumaV({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP,
                               f->PIT28_OgolemPrzychodNajem, f->PIT28_OgolemPrzychodSprzedProdRosliZwierz}));
    }
};

class TPIT28_pp1Przych20art17Polska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych20art17Zagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych20art17Polska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 2%"));
        CreateObj<TPIT28_pp1Przych20art17Zagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 2%"));
        CreateObj<TPIT28_pp2Przych20art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych30art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika30art17Polska"));
    }
};

class TPIT28_pp1Przych30art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika30art17Zagranica"));
    }
};

class TPIT28_pp1Przych30art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych30art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych30art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3%"));
        CreateObj<TPIT28_pp1Przych30art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych30art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3%"));
        CreateObj<TPIT28_pp1Przych30art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 3% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych30art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych55art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika55art17Polska"));
    }
};

class TPIT28_pp1Przych55art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika55art17Zagranica"));
    }
};

class TPIT28_pp1Przych55art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych55art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych55art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5%"));
        CreateObj<TPIT28_pp1Przych55art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych55art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5%"));
        CreateObj<TPIT28_pp1Przych55art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 5,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych55art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_ppPrzych85art17DGSpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika85art17Polska"));
    }
};

class TPIT28_ppPrzych85art17DGSpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika85art17Zagranica"));
    }
};

class TPIT28_ppPrzych85art17DGInnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPrzych85art17DGInneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPrzych85art17DoliczenDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppPrzych85art17DGSpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28_ppPrzych85art17DGInnePolska>(
            this,
            QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy "
                           "według stawki 8,5% z działalności gospodarczej - dotyczący pozostałych, tj. "
                           "innych niż działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_ppPrzych85art17DGSpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 8,5% z działalności gospodarczej"));
        CreateObj<TPIT28_ppPrzych85art17DGInneZagranica>(
            this,
            QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy "
                           "według stawki 8,5% z działalności gospodarczej - dotyczący pozostałych, tj. "
                           "innych niż działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_ppPrzych85art17DoliczenDG>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      Kid(this, 0)->NumerPola() + QStringLiteral(" i ") + Kid(this, 1)->NumerPola() +
                      QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych100art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika100art17Polska"));
    }
};

class TPIT28_pp1Przych100art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika100art17Zagranica"));
    }
};

class TPIT28_pp1Przych100art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych100art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych100art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10%"));
        CreateObj<TPIT28_pp1Przych100art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych100art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10%"));
        CreateObj<TPIT28_pp1Przych100art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 10% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych100art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych120art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika120art17Polska"));
    }
};

class TPIT28_pp1Przych120art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika120art17Zagranica"));
    }
};

class TPIT28_pp1Przych120art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych120art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych120art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12%"));
        CreateObj<TPIT28_pp1Przych120art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych120art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12%"));
        CreateObj<TPIT28_pp1Przych120art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych120art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych125art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika125art17Polska"));
    }
};

class TPIT28_pp1Przych125art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika125art17Zagranica"));
    }
};

class TPIT28_pp1Przych125art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych125art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 2), Kid(this, 1), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych125art17SpPolska>(
            this, QStringLiteral(
                      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według "
                      "stawki 12,5% - dotyczący działalności prowadzonej w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17SpZagranica>(
            this, QStringLiteral(
                      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy "
                      "według stawki 12,5% - dotyczący działalności prowadzonej w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych125art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 12,5% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych125art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych140art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika140art17Polska"));
    }
};

class TPIT28_pp1Przych140art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika140art17Zagranica"));
    }
};

class TPIT28_pp1Przych140art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych140art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych140art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14%"));
        CreateObj<TPIT28_pp1Przych140art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych140art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14%"));
        CreateObj<TPIT28_pp1Przych140art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 14% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych140art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych170art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika170art17Polska"));
    }
};

class TPIT28_pp1Przych170art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika170art17Zagranica"));
    }
};

class TPIT28_pp1Przych170art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych170art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych170art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17%"));
        CreateObj<TPIT28_pp1Przych170art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych170art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17%"));
        CreateObj<TPIT28_pp1Przych170art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 17% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych170art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_pp1Przych150art17SpPolska : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika150art17Polska"));
    }
};

class TPIT28_pp1Przych150art17SpZagranica : public TPIT28_DaneZPIT28B {
public:
    using TPIT28_DaneZPIT28B::TPIT28_DaneZPIT28B;
    QVariant WartoscNaZalaczniku(TFormNode* pZal) override {
        return WartoscPolaZalacznika(pZal, QStringLiteral("TPIT28B_ppRazemPrzychPodatnika150art17Zagranica"));
    }
};

class TPIT28_pp1Przych150art17InnePolska : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1Przych150art17InneZagranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp2Przych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Przych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        Ustaw(this, SumaV({Kid(this, 0), Kid(this, 1), Kid(this, 2), Kid(this, 3), Kid(this, 4)}));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1Przych150art17SpPolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15%"));
        CreateObj<TPIT28_pp1Przych150art17InnePolska>(
            this, QStringLiteral("Przychód z Polski określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp1Przych150art17SpZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15%"));
        CreateObj<TPIT28_pp1Przych150art17InneZagranica>(
            this, QStringLiteral("Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 "
                                 "ustawy według stawki 15% - dotyczący pozostałych, tj. innych niż "
                                 "działalność prowadzona w formie spółki (spółek)"));
        CreateObj<TPIT28_pp2Przych150art17>(
            this, QStringLiteral("Doliczenia do przychodu z tytułów wymienionych w art. 21 ust. 2a ustawy "
                                 "(tj. otrzymania zwrotu uprzednio odliczonych ...), uprzednio odliczone od "
                                 "przychodów wymienionych dla poz. ") +
                      NumerPola() + QStringLiteral(" na tym zeznaniu"));
    }
};

class TPIT28_Art17PrzychodyOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this))
            Ustaw(this, SumaV({f->PIT28_Przych30art17, f->PIT28_Przych55art17, f->PIT28_Przych85art17,
                               f->PIT28_Przych100art17, f->PIT28_Przych120art17, f->PIT28_Przych125art17,
                               f->PIT28_Przych140art17, f->PIT28_Przych150art17, f->PIT28_Przych170art17}));
        else
            Ustaw(this, SumaV({f->PIT28_Przych20art17, f->PIT28_Przych30art17, f->PIT28_Przych55art17,
                               f->PIT28_Przych85art17, f->PIT28_Przych100art17, f->PIT28_Przych120art17,
                               f->PIT28_Przych125art17, f->PIT28_Przych140art17, f->PIT28_Przych150art17,
                               f->PIT28_Przych170art17}));
    }
};

class TPIT28_UdzialProcentowyPrzychRazem20 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem20, f, true);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem30 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->FPIT28_PrzychRazem30, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem55 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem55, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazemNajem85 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemNajem85, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem100 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem100, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem120 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem120, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazemNajem125 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemNajem125, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem140 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem140, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem170 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem170, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem150 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazem150, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazemDGiSP85 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemDGiSP85, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzychRazemDGiSP125 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_PrzychRazemDGiSP125, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych20art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialWeWszystkich(this, f->PIT28_Przych20art17, f, true);
    }
};

class TPIT28_UdzialProcentowyPrzych30art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych30art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych55art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych55art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych85art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych85art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych100art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych100art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych120art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych120art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych125art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych125art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych140art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych140art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych170art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych170art17, f, false);
    }
};

class TPIT28_UdzialProcentowyPrzych150art17 : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        UdzialWeWszystkich(this, f->PIT28_Przych150art17, f, false);
    }
};

class TPIT28_pp1StratyZLatUbieglychSPPRiZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        StrataSPPRiZ(this, f);
    }
};

class TPIT28_pp2StratyZLatUbieglychSPPRiZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1StratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        StrataDG(this, f);
    }
};

class TPIT28_pp2StratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1StratyZLatUbieglychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        StrataNajem(this, f);
    }
};

class TPIT28_pp2StratyZLatUbieglychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_StratyZLatUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        StratyRazem(this, f);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp1StratyZLatUbieglychSPPRiZ>(
            this, QStringLiteral("Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i "
                                 "zwierzęcych - w wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychSPPRiZ>(
            this,
            QStringLiteral(
                "Straty z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
        CreateObj<TPIT28_pp1StratyZLatUbieglychDG>(
            this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej - w "
                                 "wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychDG>(
            this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_pp1StratyZLatUbieglychNajem>(
            this, QStringLiteral(
                      "Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                      "podobnym charakterze - w wysokości nieprzekraczającej przychodu z tego źródła"));
        CreateObj<TPIT28_pp2StratyZLatUbieglychNajem>(
            this, QStringLiteral("Straty z lat ubiegłych z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                 "innych umów o podobnym charakterze"));
    }
};

class TPIT28_pp2StratyZLatUbieglychDGZmarPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_StratyZLatUbieglychZmarPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (!S28(this)) return;
        StrataZmarlego(this, f);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_pp2StratyZLatUbieglychDGZmarPrzeds>(
            this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    }
};

class TPIT28_ppSkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (S28(this)) return;
        SkladkiZUSZPIT11(this);
    }
};

class TPIT28_SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        SkladkiZUS(this, f);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppSkladkiZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne"));
    }
};

class TPIT28_OdliczeniaPITOprzychodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        OdliczeniaPITO(this, f);
    }
};

class TPIT28_PrzychodPoOdliczeniachPrzedLimitem : public TKwota2 {
public:
    using TKwota2::TKwota2;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_PrzychodPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoOdliczeniach(this, f);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_PrzychodPoOdliczeniachPrzedLimitem>(this, QString());
    }
};

class TPIT28_UlgaOdsetkowa : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    void DoCheckErrors() override;
};

class TPIT28_PrzychodPoOdliczeniuOdsetekMiesz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        if (!Pelne(f->PIT28_PrzychodPoOdliczeniach) && !Pelne(f->PIT28_UlgaOdsetkowa)) {
            SetEmpty(true);
            return;
        }
        SetValue(Nieujemna(N(f->PIT28_PrzychodPoOdliczeniach) - N(f->PIT28_UlgaOdsetkowa)));
    }
};

class TPIT28_OdliczMieszkOdPrzychPrzedLimitem : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    void DoCheckErrors() override;
};

class TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        TPFKwotowe* przed = Kid(f->PIT28_OdliczMieszkOdPrzychPoLimicie, 0);
        if (Pelne(przed) && N(przed) - N(f->PIT28_OdliczMieszkOdPrzychPoLimicie) > Currency())
            SetValue(N(przed) - N(f->PIT28_OdliczMieszkOdPrzychPoLimicie));
        else
            SetEmpty(true);
    }
};

class TPIT28_OdliczMieszkOdPrzychPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        TPFKwotowe* przed = Kid(this, 0);
        if (!Pelne(przed)) {
            SetEmpty(true);
            return;
        }
        SetValue(std::min(N(przed), N(f->PIT28_PrzychodPoOdliczeniuOdsetekMiesz)));
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczMieszkOdPrzychPrzedLimitem>(
            this, QStringLiteral("Odliczenia mieszkaniowe (z PIT/D) przed przycięciem do limitu"));
        CreateObj<TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast>(
            this, QStringLiteral("Wydatki mieszkaniowe do odliczenia w latach następnych"));
    }
};

class TPIT28_OdliczeniaOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this))
            Ustaw(this, SumaV({f->PIT28_StratyZLatUbieglych, f->PIT28_StratyZLatUbieglychZmarPrzeds,
                               f->PIT28_OdliczeniaPITOprzychodu, f->PIT28_TerminalPlatniczyArt11Ust3a}));
        else
            Ustaw(this,
                  SumaV({f->PIT28_StratyZLatUbieglych, f->PIT28_SkladkiZUS, f->PIT28_OdliczeniaPITOprzychodu,
                         f->PIT28_UlgaOdsetkowa, f->PIT28_OdliczMieszkOdPrzychPoLimicie}));
    }
};

class TPIT28_OdliczenieOd20BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd20BezLimitu>(this, QStringLiteral("2% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd30BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd30BezLimitu>(this, QStringLiteral("3% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd55BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd55BezLimitu>(this, QStringLiteral("5,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd85DGiSPBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd85DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd85DGiSPBezLimitu>(this,
                                                       QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd100BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd100BezLimitu>(this, QStringLiteral("10% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd120BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd120BezLimitu>(this, QStringLiteral("12% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd125DGiSPBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd125DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd125DGiSPBezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd140BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd140BezLimitu>(this, QStringLiteral("14% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd170BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd170BezLimitu>(this, QStringLiteral("17% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd150BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd150BezLimitu>(this, QStringLiteral("15% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOdArt17BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd20Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd30Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd55Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd85Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd100Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd120Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd125Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd140Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd170Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd150Art17BezLimitu : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd20Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd30Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd55Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd85Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd100Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd120Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd125Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd140Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd150Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOd170Art17 : public TPIT28_OdliczenieOdArt17BezLimitu {
public:
    using TPIT28_OdliczenieOdArt17BezLimitu::TPIT28_OdliczenieOdArt17BezLimitu;
};

class TPIT28_OdliczenieOdArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieArt17(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd20Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 2% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd30Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 3% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd55Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 5,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd85Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 8,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd100Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 10% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd120Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 12% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd125Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 12,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd140Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 14% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd170Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 17% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd150Art17BezLimitu>(
            this,
            QStringLiteral(
                "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
                "podstawie art. 17 ustawy i opodatkowanych stawką 15% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieOd20Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd30Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd55Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd85Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd100Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd120Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd125Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd140Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd150Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieOd170Art17>(this, QString());
    }
};

class TPIT28_PrzychPoOdlicz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz85Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz85DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz125Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz125DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicz170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this);
    }
};

class TPIT28_PrzychPoOdlicznArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_PrzychPoOdlicz20Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz30Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz55Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz85Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz100Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz120Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz125Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz140Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz170Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdlicz150Art17 : public TPIT28_PrzychPoOdlicznArt17 {
public:
    using TPIT28_PrzychPoOdlicznArt17::TPIT28_PrzychPoOdlicznArt17;
};

class TPIT28_PrzychPoOdliczArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczArt17(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_PrzychPoOdlicz20Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 2% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz30Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 3% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz55Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 5,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz85Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 8,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz100Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 10% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz120Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 12% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz125Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 12,5% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz140Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 14% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz170Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 17% - po odliczeniach"));
        CreateObj<TPIT28_PrzychPoOdlicz150Art17>(
            this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy "
                                 "opodatkowane stawką 15% - po odliczeniach"));
    }
};

class TPIT28_PrzychodPoOdliczeniachLacznie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczLacznie(this);
    }
};

class TPIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_PrzychOpodArt12Ust1Pkt4ZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_Ryczalt20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt85Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt85DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt125DGiSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt125Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_Ryczalt150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this);
    }
};

class TPIT28_RyczaltArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltArt17(this);
    }
};

class TPIT28_Ryczalt : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltRazem(this);
    }
};

class TPIT28_DoliczeniaDoRyczaltu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WTymDoliczZZastArt27Ust8AArt12Ust12 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        SprawdzWTymDoliczenie(this);
    }
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych120art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych140art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranicaPrzych150art17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_ppPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PodatekZagranicaRazem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PodatekZagranica(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 2%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 3%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 5,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z "
                                 "działalności objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z najmu "
                                 "objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 10%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych120>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 12%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych140>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 14%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125>(this, QString());
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów z "
                                 "działalności objętych ryczałtem według stawki 12,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 17%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych150>(
            this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (od przychodów objętych "
                                 "ryczałtem według stawki 15%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 2%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 3%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 5,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 8,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 10%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych120art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 12%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych140art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 14%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 12,5%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 17%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranicaPrzych150art17>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (od przychodów określonych przez "
                      "organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 15%)"));
        CreateObj<TPIT28_ppPodatekZaplaconyZaGranica>(
            this,
            QStringLiteral(
                "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w "
                "związku z art. 12 ust. 12 ustawy - razem po przycięciu do limitów wynikających z ustawy"));
    }
};

class TPIT28_RyczaltOdPrzychodowEwidencjonowanych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltOdPrzychEwid(this);
    }
};

class TPIT28_OdliczeniaRyczaltuPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return KomunikatPITO(this); }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczeniaRyczaltuPITO(this);
    }
};

class TPIT28_RyczaltPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltPoOdliczeniach(this);
    }
};

class TPIT28_OdliczMieszkOdPodPrzedLimitem : public TPIT28_GeneratorCalcs {
public:
    using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
    void DoCheckErrors() override;
};

class TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        UlgiMieszkNaLataNast(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczMieszkOdPodPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczMieszkPoLimicie(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczMieszkOdPodPrzedLimitem>(
            this, QStringLiteral("Odliczenia mieszkaniowe (z PIT/D) przed przycięciem do limitu"));
        CreateObj<TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast>(
            this, QStringLiteral("Ulgi mieszkaniowe do odliczenia w latach następnych"));
    }
};

class TPIT28_ppKwotaNaleznegoRyczaltu : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzKwoteNaleznegoZwolniona(this);
    }
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        KwotaNaleznegoZwolniona(this);
    }
};

class TPIT28_KwotaNaleznegoRyczaltu : public UPITClasses::TPodatekNalezny {
public:
    using UPITClasses::TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        UPITClasses::TPodatekNalezny::DoCalculate();
        KwotaNaleznegoRyczaltu(this);
    }

protected:
    void InitializeChilds() override {
        UPITClasses::TPodatekNalezny::InitializeChilds();
        CreateObj<TPIT28_ppKwotaNaleznegoRyczaltu>(
            this,
            QStringLiteral(
                "W tym kwota należnego ryczałtu OBJĘTEGO ZWOLNIENIEM na podst. art. 21 ust. 6-13 ustawy"));
    }
};

class TPIT28_RokZaciagnieciaKredytuPodatkowego : public UPITClasses::TABSRok {
public:
    using UPITClasses::TABSRok::TABSRok;
    void DoCheckErrors() override {
        UPITClasses::TABSRok::DoCheckErrors();
        SprawdzRokKredytu(this);
    }
};

class TPIT28_KwotaSplatyKredytuPodatkowego : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzKwoteSplaty(this);
    }
};

class TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TNieKorzystZwolnieniePrzychPrzyRyczal : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT28_CzyZwolnienie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        SprawdzCzyZwolnienie(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal>()->SetCaption(
            QStringLiteral("tak, od całości przychodów"));
        AddEnum<TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal>()->SetCaption(
            QStringLiteral("tak, od części przychodów"));
        AddEnum<TNieKorzystZwolnieniePrzychPrzyRyczal>()->SetCaption(QStringLiteral("nie"));
    }
};

class TPIT28_SumaZaliczekWplaconych_DodatkDzialan : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        UPITClasses::TPoleLogiczneTakNie::DoCheckErrors();
        SprawdzPytanieZaliczek(this);
    }
    void DoCalculate() override {
        UPITClasses::TPoleLogiczneTakNie::DoCalculate();
        PytanieZaliczek(this);
    }
};

class TPIT28_SumaZaliczekWplaconych : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzSumeZaliczek(this);
    }
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        SumaZaliczekWplaconych(this);
    }

protected:
    void InitializeChilds() override {
        TKwotaCNieujemna::InitializeChilds();
        CreateObj<TPIT28_SumaZaliczekWplaconych_DodatkDzialan>(this, QString());
    }
};

class TPIT28_KwotaDoZaplaty : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        DoZaplatyLubNadplata(this, false);
    }
};

class TPIT28_Nadplata : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        DoZaplatyLubNadplata(this, true);
    }
};

class TPIT28_Zaliczka01 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka02 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka03 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka04 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka05 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka06 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka07 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka08 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka09 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka10 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka11 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_Zaliczka12 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        SprawdzZaliczke(this);
    }
};

class TPIT28_PrzychOsiagWOkresZawieszDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override;
};

class TPIT28_InformDodatkow : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT28_IloscPITO : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_IloscPITD : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_IloscPIT2K : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
    void DoCheckErrors() override;
};

class TPIT28_IloscPIT28B : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_IloscPITWZR : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_ImieNazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT28_ImieNazwPodpisZarzadcySukcesyj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT28_PosiadaczRachunku : public UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT28> {
public:
    using BazaPosiadaczRachunku = UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT28>;
    using BazaPosiadaczRachunku::TPosiadaczRachunkuT;

protected:
    void InitializeChilds() override {
        BazaPosiadaczRachunku::InitializeChilds();
        CreateObj<TPFLogiczne>(
            this, QStringLiteral("Przepisz imię i nazwisko składającego,\r\nUwaga: tę opcję można wybrać "
                                 "tylko wtedy gdy składający jest jedynym posiadaczem rachunku."));
    }
};

class TPIT28_KrajSiedzibyBankuOddz : public UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT28> {
public:
    using BazaKrajSiedzibyBankuOddz = UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT28>;
    using BazaKrajSiedzibyBankuOddz::TKrajSiedzibyBankuT;
};

class TPIT28_NumerIBAN : public UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT28> {
public:
    using BazaNumerIBAN = UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT28>;
    using BazaNumerIBAN::TNumerIBANT;
};

class TPIT28_KodSWIFT : public UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT28> {
public:
    using BazaKodSWIFT = UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT28>;
    using BazaKodSWIFT::TKodSWIFTT;
};

class TPIT28_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        CreateObj<TPIT28_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
        CreateObj<TPIT28_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    }
};

class TPIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return KomunikatPITWZR(this); }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        ZmniejszenieOgolem(this, f);
    }
};

class TPIT28_WartWierzytZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 20, f);
    }
};

class TPIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 30, f);
    }
};

class TPIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 55, f);
    }
};

class TPIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 85, f);
    }
};

class TPIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 100, f);
    }
};

class TPIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 120, f);
    }
};

class TPIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 125, f);
    }
};

class TPIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 140, f);
    }
};

class TPIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 150, f);
    }
};

class TPIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9, 170, f);
    }
};

class TPIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescArt17(this, f, raZmniejszenie);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9>(
            this, QStringLiteral("Sposób obliczenia wartości wierzytelności i zobowiązań zmniejszających "
                                 "przychody określone przez organ podatkowy na podstawie art. 17 ustawy:"));
    }
};

class TPIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        LacznaCzesci(this, f, false);
    }
};

class TPIT28_WartNierozliczZmniejszPrzychNaKolejnLata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        NierozliczoneNaKolejneLata(this, f);
    }
};

class TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return KomunikatPITWZR(this); }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        ZwiekszenieOgolem(this, f);
    }
};

class TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    virtual int Stawka() const = 0;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8, Stawka(), f);
    }
};

class TPIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 20; }
};

class TPIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 30; }
};

class TPIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 55; }
};

class TPIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8 : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 85; }
};

class TPIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 100; }
};

class TPIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 120; }
};

class TPIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 125; }
};

class TPIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 140; }
};

class TPIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 150; }
};

class TPIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8
    : public TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal {
public:
    using TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal::
        TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8Internal;
    int Stawka() const override { return 170; }
};

class TPIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescArt17(this, f, raZwiekszenie);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8>(
            this, QStringLiteral("Sposób obliczenia wartości zobowiązań i wierzytelności zwiększających "
                                 "przychody określone przez organ podatkowy na podstawie art. 17 ustawy:"));
    }
};

class TPIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        LacznaCzesci(this, f, true);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 20);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 30);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 55);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 85);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 100);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 120);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 125);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 140);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 170);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejsz150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianach(this, f, 150);
    }
};

class TPIT28_PrzychPoZwiekszIZmniejszArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        PrzychodPoZmianachArt17(this, f);
    }
};

class TPIT28_LacznPrzychPoZwiekszIZmniejsz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        LacznyPrzychodPoZmianach(this, f);
    }
};

class TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        NieodliczoneOgolem(this, f);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzych>(
            this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                                 "zmniejszających przychody - przed przycięciem do limitu"));
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych20 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 20, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 30, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 55, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 85, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 100, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 120, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 125, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 140, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 150, f);
    }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzych170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescStawki(this, f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 170, f);
    }
};

class TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17 : public TPIT28_SposobObliczenia {
public:
    using TPIT28_SposobObliczenia::TPIT28_SposobObliczenia;
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        CzescArt17(this, f, raNieodliczone);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17>(
            this, QStringLiteral("Sposób obliczenia odliczeń od przychodów określonych przez organ podatkowy "
                                 "na podstawie art. 17 ustawy"));
    }
};

class TPIT28_PodstObliczRyczalt20 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt30 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt55 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt85Najem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt85DGiSP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt100 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt120 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt125Najem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt125DGiSP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt140 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt150 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczalt170 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this);
    }
};

class TPIT28_PodstObliczRyczaltArt17 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaArt17(this);
    }
};

class TPIT28_OdliczenieOd85NajemBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd85Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd85NajemBezLimitu>(this,
                                                       QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieOd125NajemBezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieOd125Najem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczenieStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieOd125NajemBezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczeniaOgolemArt11Ust1aIUst3a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        OdliczeniaZdrowotneOgolem(this);
    }
};

class TPIT28_OgolKwPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        Ustaw(this, SumaV({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP, f->PIT28_Przych30art17,
                           f->PIT28_Przych55art17, f->PIT28_Przych85art17, f->PIT28_Przych100art17,
                           f->PIT28_Przych120art17, f->PIT28_Przych125art17, f->PIT28_Przych140art17,
                           f->PIT28_Przych150art17, f->PIT28_Przych170art17}));
    }
};

class TPIT28_UdzialProcentowyPrzychRazem30DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->FPIT28_PrzychRazem30, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem55DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem55, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem85DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazemDGiSP85, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem100DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem100, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem120DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem120, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem125DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazemDGiSP125, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem140DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem140, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem150DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem150, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem170DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) return;
        UdzialKwotowy(this, f->PIT28_PrzychRazem170, f->PIT28_OgolKwPrzychDG);
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd30 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu>(
            this, QStringLiteral("3% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu>(
            this, QStringLiteral("5,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu>(
            this, QStringLiteral("8,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu>(
            this, QStringLiteral("10% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu>(
            this, QStringLiteral("12% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu>(
            this, QStringLiteral("12,5% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu>(
            this, QStringLiteral("14% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu>(
            this, QStringLiteral("15% (przed przycięciem do limitu)"));
    }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaPrzedLimitem(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd170 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaStawki(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu>(
            this, QStringLiteral("17% (przed przycięciem do limitu)"));
    }
};

class TPIT28_UdzialProcentowyPrzychRazemnArt17DG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_UdzialProcentowyPrzychRazem30Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem55Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem85Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem100Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem120Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem125Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem140Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem150Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_UdzialProcentowyPrzychRazem170Art17DG : public TPIT28_UdzialProcentowyPrzychRazemnArt17DG {
public:
    using TPIT28_UdzialProcentowyPrzychRazemnArt17DG::TPIT28_UdzialProcentowyPrzychRazemnArt17DG;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu
    : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu::
        TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17BezLimitu;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17 : public TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17 {
public:
    using TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17::TPIT28_OdliczenieArt11Ust1aIUst3aOdnArt17;
};

class TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        ZdrowotnaArt17(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem30Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 3% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem55Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 5,5% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem85Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 8,5% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem100Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 10% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem120Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem125Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12,5% "
                "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem140Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 14% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem150Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 15% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_UdzialProcentowyPrzychRazem170Art17DG>(
            this,
            QStringLiteral(
                "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 17% stawką "
                "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 3% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 5,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 8,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 10% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 12% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu>(
            this,
            QStringLiteral(
                "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na podstawie "
                "art. 17 ustawy i opodatkowanych stawką 12,5% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 14% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 15% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu>(
            this, QStringLiteral(
                      "Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy na "
                      "podstawie art. 17 ustawy i opodatkowanych stawką 17% (przed przycięciem do limitu)"));
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150Art17>(this, QString());
        CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170Art17>(this, QString());
    }
};

class TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_PrzychPoZwiekszIZmniejsznArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_PodstObliczRyczaltnArt17 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TPIT28_RyczaltnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_RyczaltPrzychodnArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_RyczaltKarnynArt17 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_WalutaProwadzonRachun : public UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT28> {
public:
    using BazaWalutaProwadzonRachun = UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT28>;
    using BazaWalutaProwadzonRachun::TWalutaRachunkuT;
};

class TPIT28_OgolKwPrzychSPRZiDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        Ustaw(this, SumaV({f->PIT28_OgolemPrzychodDG, f->PIT28_OgolemPrzychodSP,
                           f->PIT28_OgolemPrzychodSprzedProdRosliZwierz, f->PIT28_Art17PrzychodyOgolem}));
    }
};

class TPIT28_UdzialProcentowyPrzychRazem20SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem20, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem30SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->FPIT28_PrzychRazem30, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem55SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem55, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem85SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazemDGiSP85, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem100SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem100, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem120SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem120, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem125SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazemDGiSP125, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem140SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem140, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem150SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem150, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_UdzialProcentowyPrzychRazem170SPRZiDG : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT28* f = F28(this);
        if (!f) return;
        if (S28(this)) {
            SetEmpty(true);
            return;
        }
        UdzialProcentowy(this, f->PIT28_PrzychRazem170, f->PIT28_OgolKwPrzychSPRZiDG);
    }
};

class TPIT28_ppTerminalPlatniczyArt11Ust3a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPodatnZwolnZObowProwadzEwidenSprzedaz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPodatnikInnyNizPowyzej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TWydatkiOkreslWArt26hdUst1Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TWydatkiOkreslWArt26hdUst2Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT28_ppTerminalPlatniczyRodzajPodatnika : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        UBlokiRyczaltu::SprawdzRodzajPodatnika<TPolitykaPIT28>(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TPodatnZwolnZObowProwadzEwidenSprzedaz>()->SetCaption(QStringLiteral(
            "Podatnik zwolniony z obowiązku prowadzenia ewidencji sprzedaży na rzecz osób fizycznych "
            "nieprowadzących działalności gospodarczej oraz rolników ryczałtowych przy zastosowaniu kas "
            "rejestrujących, zgodnie z przepisami o podatku od towarów i usług"));
        AddEnum<TPodatnikInnyNizPowyzej>()->SetCaption(QStringLiteral("Podatnik inny niż określony powyżej"));
    }
};

class TPIT28_ppTerminalPlatniczyRodzajWydatkow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        UBlokiRyczaltu::SprawdzRodzajWydatkow<TPolitykaPIT28>(this);
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TWydatkiOkreslWArt26hdUst1Ustawy>()->SetCaption(
            QStringLiteral("Wydatki określone w art. 26hd ust. 1 ustawy o podatku dochodowym"));
        AddEnum<TWydatkiOkreslWArt26hdUst2Ustawy>()->SetCaption(
            QStringLiteral("Wydatki określone w art. 26hd ust. 2 ustawy o podatku dochodowym"));
    }
};

class TPIT28_ppTerminalPlatniczy200ProcPoniesWydatk : public UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT28> {
public:
    using BazappTerminalPlatniczy200ProcPoniesWydatk = UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT28>;
    using BazappTerminalPlatniczy200ProcPoniesWydatk::TDwiescieProcT;
};

class TPIT28_TerminalPlatniczyArt11Ust3a : public UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT28> {
public:
    using BazaTerminalPlatniczyArt11Ust3a = UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT28>;
    using BazaTerminalPlatniczyArt11Ust3a::TTerminalPlatniczyT;

protected:
    void InitializeChilds() override {
        BazaTerminalPlatniczyArt11Ust3a::InitializeChilds();
        CreateObj<TPIT28_ppTerminalPlatniczyArt11Ust3a>(
            this, QStringLiteral("Poniesione wydatki na nabycie terminala płatniczego oraz poniesione "
                                 "wydatki związane z obsługą transakcji płatniczych przy użyciu terminala "
                                 "płatniczego, o których mowa w art. 11 ust. 3a ustawy"));
        CreateObj<TPIT28_ppTerminalPlatniczyRodzajPodatnika>(this, QStringLiteral("Rodzaj podatnika"));
        CreateObj<TPIT28_ppTerminalPlatniczyRodzajWydatkow>(this, QStringLiteral("Rodzaj wydatków"));
        CreateObj<TPIT28_ppTerminalPlatniczy200ProcPoniesWydatk>(
            this, QStringLiteral("Kwota odpowiadająca 200% poniesionych wydatków"));
    }
};

class TPIT28_ppSkladkUbezpZdrowotnArt11Ust1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT28_SkladkUbezpZdrowotnArt11Ust1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SkladkaZdrowotna(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT28_ppSkladkUbezpZdrowotnArt11Ust1a>(this, QString());
    }
};

void TPIT28::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-28"));
    SetVersion(QStringLiteral("21"));
    // TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    Utworz_DaneIdentyfikacyjneIAdres(QString());
    // TPIT28_CzymJestem
    Utworz_CzymJestem(QString());
    // TPFTekst
    Utworz_NrDokumentu(QStringLiteral("Nr dokumentu"));
    // TPIT28_Rok
    Utworz_PIT28_Rok(QStringLiteral("Rok"));
    // TPIT28_UrzadSkarbowy
    Utworz_UrzadSkarbowy(
        QStringLiteral("Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, "
                       "a gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - "
                       "według ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w "
                       "sprawach opodatkowania osób zagranicznych)"));
    // TCelZlozeniaFormularza
    Utworz_CelZlozenia(QStringLiteral("Cel złożenia formularza"));
    // TRodzajKorekty
    Utworz_RodzajKorekty(QStringLiteral("Rodzaj korekty"));
    PIT28_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT28_UlgaNaPowrotArt21Ust1Pkt152>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152>(this, QString());
    PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 =
        CreateObj<TPIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153>(this, QString());
    PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154 =
        CreateObj<TPIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this, QString());
    PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154 =
        CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154>(this, QString());
    PIT28_PrzychDG30 = CreateObj<TPIT28_PrzychDG30>(this, QStringLiteral("według stawki: 3%"));
    Przypisz(PIT28_pp1PrzychDG30Polska, PIT28_PrzychDG30, 0);
    Przypisz(PIT28_pp1PrzychDG30Zagranica, PIT28_PrzychDG30, 1);
    Przypisz(PIT28_pp2PrzychDG30Polska, PIT28_PrzychDG30, 2);
    Przypisz(PIT28_pp2PrzychDG30Zagranica, PIT28_PrzychDG30, 3);
    Przypisz(PIT28_pp3PrzychDG30, PIT28_PrzychDG30, 4);
    PIT28_PrzychDG55 = CreateObj<TPIT28_PrzychDG55>(this, QStringLiteral("według stawki: 5,5%"));
    Przypisz(PIT28_pp1PrzychDG55Polska, PIT28_PrzychDG55, 0);
    Przypisz(PIT28_pp1PrzychDG55Zagranica, PIT28_PrzychDG55, 1);
    Przypisz(PIT28_pp2PrzychDG55Polska, PIT28_PrzychDG55, 2);
    Przypisz(PIT28_pp2PrzychDG55Zagranica, PIT28_PrzychDG55, 3);
    Przypisz(PIT28_pp3PrzychDG55, PIT28_PrzychDG55, 4);
    PIT28_PrzychDG85 = CreateObj<TPIT28_PrzychDG85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychDG85Polska, PIT28_PrzychDG85, 0);
    Przypisz(PIT28_pp1PrzychDG85Zagranica, PIT28_PrzychDG85, 1);
    Przypisz(PIT28_pp2PrzychDG85Polska, PIT28_PrzychDG85, 2);
    Przypisz(PIT28_pp2PrzychDG85Zagranica, PIT28_PrzychDG85, 3);
    Przypisz(PIT28_pp3PrzychDG85, PIT28_PrzychDG85, 4);
    PIT28_PrzychDG100 = CreateObj<TPIT28_PrzychDG100>(this, QStringLiteral("według stawki: 10%"));
    Przypisz(PIT28_pp1PrzychDG100Polska, PIT28_PrzychDG100, 0);
    Przypisz(PIT28_pp1PrzychDG100Zagranica, PIT28_PrzychDG100, 1);
    Przypisz(PIT28_pp2PrzychDG100Polska, PIT28_PrzychDG100, 2);
    Przypisz(PIT28_pp2PrzychDG100Zagranica, PIT28_PrzychDG100, 3);
    Przypisz(PIT28_pp3PrzychDG100, PIT28_PrzychDG100, 4);
    PIT28_PrzychDG120 = CreateObj<TPIT28_PrzychDG120>(this, QStringLiteral("według stawki: 12%"));
    Przypisz(PIT28_pp1PrzychDG120Polska, PIT28_PrzychDG120, 0);
    Przypisz(PIT28_pp1PrzychDG120Zagranica, PIT28_PrzychDG120, 1);
    Przypisz(PIT28_pp2PrzychDG120Polska, PIT28_PrzychDG120, 2);
    Przypisz(PIT28_pp2PrzychDG120Zagranica, PIT28_PrzychDG120, 3);
    Przypisz(PIT28_pp3PrzychDG120, PIT28_PrzychDG120, 4);
    PIT28_PrzychDG125 = CreateObj<TPIT28_PrzychDG125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychDG125Polska, PIT28_PrzychDG125, 0);
    Przypisz(PIT28_pp1PrzychDG125Zagranica, PIT28_PrzychDG125, 1);
    Przypisz(PIT28_pp2PrzychDG125Polska, PIT28_PrzychDG125, 2);
    Przypisz(PIT28_pp2PrzychDG125Zagranica, PIT28_PrzychDG125, 3);
    Przypisz(PIT28_pp3PrzychDG125, PIT28_PrzychDG125, 4);
    PIT28_PrzychDG140 = CreateObj<TPIT28_PrzychDG140>(this, QStringLiteral("według stawki: 14%"));
    Przypisz(PIT28_pp1PrzychDG140Polska, PIT28_PrzychDG140, 0);
    Przypisz(PIT28_pp1PrzychDG140Zagranica, PIT28_PrzychDG140, 1);
    Przypisz(PIT28_pp2PrzychDG140Polska, PIT28_PrzychDG140, 2);
    Przypisz(PIT28_pp2PrzychDG140Zagranica, PIT28_PrzychDG140, 3);
    Przypisz(PIT28_pp3PrzychDG140, PIT28_PrzychDG140, 4);
    PIT28_PrzychDG150_21 = CreateObj<TPIT28_PrzychDG150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychDG150Polska, PIT28_PrzychDG150_21, 0);
    Przypisz(PIT28_pp1PrzychDG150Zagranica, PIT28_PrzychDG150_21, 1);
    Przypisz(PIT28_pp2PrzychDG150Polska, PIT28_PrzychDG150_21, 2);
    Przypisz(PIT28_pp2PrzychDG150Zagranica, PIT28_PrzychDG150_21, 3);
    Przypisz(PIT28_pp3PrzychDG150, PIT28_PrzychDG150_21, 4);
    PIT28_PrzychDG170 = CreateObj<TPIT28_PrzychDG170>(this, QStringLiteral("według stawki: 17%"));
    Przypisz(PIT28_pp1PrzychDG170Polska, PIT28_PrzychDG170, 0);
    Przypisz(PIT28_pp1PrzychDG170Zagranica, PIT28_PrzychDG170, 1);
    Przypisz(PIT28_pp2PrzychDG170Polska, PIT28_PrzychDG170, 2);
    Przypisz(PIT28_pp2PrzychDG170Zagranica, PIT28_PrzychDG170, 3);
    Przypisz(PIT28_pp3PrzychDG170, PIT28_PrzychDG170, 4);
    PIT28_PrzychDG150 = CreateObj<TPIT28_PrzychDG150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychDG150Polska, PIT28_PrzychDG150, 0);
    Przypisz(PIT28_pp1PrzychDG150Zagranica, PIT28_PrzychDG150, 1);
    Przypisz(PIT28_pp2PrzychDG150Polska, PIT28_PrzychDG150, 2);
    Przypisz(PIT28_pp2PrzychDG150Zagranica, PIT28_PrzychDG150, 3);
    Przypisz(PIT28_pp3PrzychDG150, PIT28_PrzychDG150, 4);
    PIT28_OgolemPrzychodDG = CreateObj<TPIT28_OgolemPrzychodDG>(this, QStringLiteral("Ogółem przychody"));
    PIT28_PrzychSP30 = CreateObj<TPIT28_PrzychSP30>(this, QStringLiteral("według stawki: 3%"));
    Przypisz(PIT28_pp1PrzychSP30Polska, PIT28_PrzychSP30, 0);
    Przypisz(PIT28_pp1PrzychSP30Zagranica, PIT28_PrzychSP30, 1);
    Przypisz(PIT28_pp2PrzychSP30Polska, PIT28_PrzychSP30, 2);
    Przypisz(PIT28_pp2PrzychSP30Zagranica, PIT28_PrzychSP30, 3);
    Przypisz(PIT28_pp3PrzychSP30, PIT28_PrzychSP30, 4);
    PIT28_PrzychSP55 = CreateObj<TPIT28_PrzychSP55>(this, QStringLiteral("według stawki: 5,5%"));
    Przypisz(PIT28_pp1PrzychSP55Polska, PIT28_PrzychSP55, 0);
    Przypisz(PIT28_pp1PrzychSP55Zagranica, PIT28_PrzychSP55, 1);
    Przypisz(PIT28_pp2PrzychSP55Polska, PIT28_PrzychSP55, 2);
    Przypisz(PIT28_pp2PrzychSP55Zagranica, PIT28_PrzychSP55, 3);
    Przypisz(PIT28_pp3PrzychSP55, PIT28_PrzychSP55, 4);
    PIT28_PrzychSP85 = CreateObj<TPIT28_PrzychSP85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychSP85Polska, PIT28_PrzychSP85, 0);
    Przypisz(PIT28_pp1PrzychSP85Zagranica, PIT28_PrzychSP85, 1);
    Przypisz(PIT28_pp2PrzychSP85Polska, PIT28_PrzychSP85, 2);
    Przypisz(PIT28_pp2PrzychSP85Zagranica, PIT28_PrzychSP85, 3);
    Przypisz(PIT28_pp3PrzychSP85, PIT28_PrzychSP85, 4);
    PIT28_PrzychSP100 = CreateObj<TPIT28_PrzychSP100>(this, QStringLiteral("według stawki: 10%"));
    Przypisz(PIT28_pp1PrzychSP100Polska, PIT28_PrzychSP100, 0);
    Przypisz(PIT28_pp1PrzychSP100Zagranica, PIT28_PrzychSP100, 1);
    Przypisz(PIT28_pp2PrzychSP100Polska, PIT28_PrzychSP100, 2);
    Przypisz(PIT28_pp2PrzychSP100Zagranica, PIT28_PrzychSP100, 3);
    Przypisz(PIT28_pp3PrzychSP100, PIT28_PrzychSP100, 4);
    PIT28_PrzychSP120 = CreateObj<TPIT28_PrzychSP120>(this, QStringLiteral("według stawki: 12%"));
    Przypisz(PIT28_pp1PrzychSP120Polska, PIT28_PrzychSP120, 0);
    Przypisz(PIT28_pp1PrzychSP120Zagranica, PIT28_PrzychSP120, 1);
    Przypisz(PIT28_pp2PrzychSP120Polska, PIT28_PrzychSP120, 2);
    Przypisz(PIT28_pp2PrzychSP120Zagranica, PIT28_PrzychSP120, 3);
    Przypisz(PIT28_pp3PrzychSP120, PIT28_PrzychSP120, 4);
    PIT28_PrzychSP125 = CreateObj<TPIT28_PrzychSP125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychSP125Polska, PIT28_PrzychSP125, 0);
    Przypisz(PIT28_pp1PrzychSP125Zagranica, PIT28_PrzychSP125, 1);
    Przypisz(PIT28_pp2PrzychSP125Polska, PIT28_PrzychSP125, 2);
    Przypisz(PIT28_pp2PrzychSP125Zagranica, PIT28_PrzychSP125, 3);
    Przypisz(PIT28_pp3PrzychSP125, PIT28_PrzychSP125, 4);
    PIT28_PrzychSP140 = CreateObj<TPIT28_PrzychSP140>(this, QStringLiteral("według stawki: 14%"));
    Przypisz(PIT28_pp1PrzychSP140Polska, PIT28_PrzychSP140, 0);
    Przypisz(PIT28_pp1PrzychSP140Zagranica, PIT28_PrzychSP140, 1);
    Przypisz(PIT28_pp2PrzychSP140Polska, PIT28_PrzychSP140, 2);
    Przypisz(PIT28_pp2PrzychSP140Zagranica, PIT28_PrzychSP140, 3);
    Przypisz(PIT28_pp3PrzychSP140, PIT28_PrzychSP140, 4);
    PIT28_PrzychSP170 = CreateObj<TPIT28_PrzychSP170>(this, QStringLiteral("według stawki: 17%"));
    Przypisz(PIT28_pp1PrzychSP170Polska, PIT28_PrzychSP170, 0);
    Przypisz(PIT28_pp1PrzychSP170Zagranica, PIT28_PrzychSP170, 1);
    Przypisz(PIT28_pp2PrzychSP170Polska, PIT28_PrzychSP170, 2);
    Przypisz(PIT28_pp2PrzychSP170Zagranica, PIT28_PrzychSP170, 3);
    Przypisz(PIT28_pp3PrzychSP170, PIT28_PrzychSP170, 4);
    PIT28_PrzychSP150 = CreateObj<TPIT28_PrzychSP150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychSP150Polska, PIT28_PrzychSP150, 0);
    Przypisz(PIT28_pp1PrzychSP150Zagranica, PIT28_PrzychSP150, 1);
    Przypisz(PIT28_pp2PrzychSP150Polska, PIT28_PrzychSP150, 2);
    Przypisz(PIT28_pp2PrzychSP150Zagranica, PIT28_PrzychSP150, 3);
    Przypisz(PIT28_pp3PrzychSP150, PIT28_PrzychSP150, 4);
    PIT28_OgolemPrzychodSP = CreateObj<TPIT28_OgolemPrzychodSP>(this, QStringLiteral("Ogółem przychody"));
    PIT28_PrzychNajem85 = CreateObj<TPIT28_PrzychNajem85>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychNajem85Polska, PIT28_PrzychNajem85, 0);
    Przypisz(PIT28_pp1PrzychNajem85Zagranica, PIT28_PrzychNajem85, 1);
    Przypisz(PIT28_pp2PrzychNajem85, PIT28_PrzychNajem85, 2);
    PIT28_PrzychNajem125 = CreateObj<TPIT28_PrzychNajem125>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychNajem125Polska, PIT28_PrzychNajem125, 0);
    Przypisz(PIT28_pp1PrzychNajem125Zagranica, PIT28_PrzychNajem125, 1);
    Przypisz(PIT28_pp2PrzychNajem125, PIT28_PrzychNajem125, 2);
    PIT28_OgolemPrzychodNajem = CreateObj<TPIT28_OgolemPrzychodNajem>(
        this, QStringLiteral("Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o "
                             "podobnym charakterze Ogółem przychody"));
    PIT28_PrzychSprzedProdRosliZwierz20 = CreateObj<TPIT28_PrzychSprzedProdRosliZwierz20>(
        this,
        QStringLiteral(
            "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych według stawki: 2%"));
    Przypisz(PIT28_pp1PrzychSprzedProdRosliZwierz20Polska, PIT28_PrzychSprzedProdRosliZwierz20, 0);
    Przypisz(PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica, PIT28_PrzychSprzedProdRosliZwierz20, 1);
    Przypisz(PIT28_pp2PrzychSprzedProdRosliZwierz20, PIT28_PrzychSprzedProdRosliZwierz20, 2);
    PIT28_OgolemPrzychodSprzedProdRosliZwierz = CreateObj<TPIT28_OgolemPrzychodSprzedProdRosliZwierz>(
        this,
        QStringLiteral(
            "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych Ogółem przychody"));
    PIT28_PrzychRazem20 = CreateObj<TPIT28_PrzychRazem20>(this, QStringLiteral("według stawki: 2%"));
    Przypisz(PIT28_pp1PrzychRazem20Polska, PIT28_PrzychRazem20, 0);
    Przypisz(PIT28_pp1PrzychRazem20Zagranica, PIT28_PrzychRazem20, 1);
    FPIT28_PrzychRazem30 = CreateObj<TPIT28_PrzychRazem30>(this, QStringLiteral("według stawki: 3%"));
    Przypisz(PIT28_pp1PrzychRazem30Polska, FPIT28_PrzychRazem30, 0);
    Przypisz(PIT28_pp1PrzychRazem30Zagranica, FPIT28_PrzychRazem30, 1);
    Przypisz(PIT28_pp2PrzychRazem30Polska, FPIT28_PrzychRazem30, 2);
    Przypisz(PIT28_pp2PrzychRazem30Zagranica, FPIT28_PrzychRazem30, 3);
    PIT28_PrzychRazem55 = CreateObj<TPIT28_PrzychRazem55>(this, QStringLiteral("według stawki: 5,5%"));
    Przypisz(PIT28_pp1PrzychRazem55Polska, PIT28_PrzychRazem55, 0);
    Przypisz(PIT28_pp1PrzychRazem55Zagranica, PIT28_PrzychRazem55, 1);
    Przypisz(PIT28_pp2PrzychRazem55Polska, PIT28_PrzychRazem55, 2);
    Przypisz(PIT28_pp2PrzychRazem55Zagranica, PIT28_PrzychRazem55, 3);
    PIT28_PrzychRazemDGiSP85 =
        CreateObj<TPIT28_PrzychRazemDGiSP85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychRazemDGiSP85Polska, PIT28_PrzychRazemDGiSP85, 0);
    Przypisz(PIT28_pp1PrzychRazemDGiSP85Zagranica, PIT28_PrzychRazemDGiSP85, 1);
    Przypisz(PIT28_pp2PrzychRazemDGiSP85Polska, PIT28_PrzychRazemDGiSP85, 2);
    Przypisz(PIT28_pp2PrzychRazemDGiSP85Zagranica, PIT28_PrzychRazemDGiSP85, 3);
    PIT28_PrzychRazem100 = CreateObj<TPIT28_PrzychRazem100>(this, QStringLiteral("według stawki: 10%"));
    Przypisz(PIT28_pp1PrzychRazem100Polska, PIT28_PrzychRazem100, 0);
    Przypisz(PIT28_pp1PrzychRazem100Zagranica, PIT28_PrzychRazem100, 1);
    Przypisz(PIT28_pp2PrzychRazem100Polska, PIT28_PrzychRazem100, 2);
    Przypisz(PIT28_pp2PrzychRazem100Zagranica, PIT28_PrzychRazem100, 3);
    PIT28_PrzychRazem120 = CreateObj<TPIT28_PrzychRazem120>(this, QStringLiteral("według stawki: 12%"));
    Przypisz(PIT28_pp1PrzychRazem120Polska, PIT28_PrzychRazem120, 0);
    Przypisz(PIT28_pp1PrzychRazem120Zagranica, PIT28_PrzychRazem120, 1);
    Przypisz(PIT28_pp2PrzychRazem120Polska, PIT28_PrzychRazem120, 2);
    Przypisz(PIT28_pp2PrzychRazem120Zagranica, PIT28_PrzychRazem120, 3);
    PIT28_PrzychRazemDGiSP125 =
        CreateObj<TPIT28_PrzychRazemDGiSP125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychRazemDGiSP125Polska, PIT28_PrzychRazemDGiSP125, 0);
    Przypisz(PIT28_pp1PrzychRazemDGiSP125Zagranica, PIT28_PrzychRazemDGiSP125, 1);
    Przypisz(PIT28_pp2PrzychRazemDGiSP125Polska, PIT28_PrzychRazemDGiSP125, 2);
    Przypisz(PIT28_pp2PrzychRazemDGiSP125Zagranica, PIT28_PrzychRazemDGiSP125, 3);
    PIT28_PrzychRazemNajem125 =
        CreateObj<TPIT28_PrzychRazemNajem125>(this, QStringLiteral("według stawki: 12,5%"));
    Przypisz(PIT28_pp1PrzychRazemNajem125Polska, PIT28_PrzychRazemNajem125, 0);
    Przypisz(PIT28_pp1PrzychRazemNajem125Zagranica, PIT28_PrzychRazemNajem125, 1);
    PIT28_PrzychRazem140 = CreateObj<TPIT28_PrzychRazem140>(this, QStringLiteral("według stawki: 14%"));
    Przypisz(PIT28_pp1PrzychRazem140Polska, PIT28_PrzychRazem140, 0);
    Przypisz(PIT28_pp1PrzychRazem140Zagranica, PIT28_PrzychRazem140, 1);
    Przypisz(PIT28_pp2PrzychRazem140Polska, PIT28_PrzychRazem140, 2);
    Przypisz(PIT28_pp2PrzychRazem140Zagranica, PIT28_PrzychRazem140, 3);
    PIT28_PrzychRazem150 = CreateObj<TPIT28_PrzychRazem150>(this, QStringLiteral("według stawki: 15%"));
    Przypisz(PIT28_pp1PrzychRazem150Polska, PIT28_PrzychRazem150, 0);
    Przypisz(PIT28_pp1PrzychRazem150Zagranica, PIT28_PrzychRazem150, 1);
    Przypisz(PIT28_pp2PrzychRazem150Polska, PIT28_PrzychRazem150, 2);
    Przypisz(PIT28_pp2PrzychRazem150Zagranica, PIT28_PrzychRazem150, 3);
    PIT28_PrzychRazem170 = CreateObj<TPIT28_PrzychRazem170>(this, QStringLiteral("według stawki: 17%"));
    Przypisz(PIT28_pp1PrzychRazem170Polska, PIT28_PrzychRazem170, 0);
    Przypisz(PIT28_pp1PrzychRazem170Zagranica, PIT28_PrzychRazem170, 1);
    Przypisz(PIT28_pp2PrzychRazem170Polska, PIT28_PrzychRazem170, 2);
    Przypisz(PIT28_pp2PrzychRazem170Zagranica, PIT28_PrzychRazem170, 3);
    PIT28_PrzychRazemNajem85 =
        CreateObj<TPIT28_PrzychRazemNajem85>(this, QStringLiteral("według stawki: 8,5%"));
    Przypisz(PIT28_pp1PrzychRazemNajem85Polska, PIT28_PrzychRazemNajem85, 0);
    Przypisz(PIT28_pp1PrzychRazemNajem85Zagranica, PIT28_PrzychRazemNajem85, 1);
    PIT28_RazemOgolemPrzychody =
        CreateObj<TPIT28_RazemOgolemPrzychody>(this, QStringLiteral("Ogółem przychody"));
    PIT28_Przych20art17 = CreateObj<TPIT28_Przych20art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 2% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"));
    Przypisz(PIT28_pp1Przych20art17Polska, PIT28_Przych20art17, 0);
    Przypisz(PIT28_pp1Przych20art17Zagranica, PIT28_Przych20art17, 1);
    Przypisz(PIT28_pp2Przych20art17, PIT28_Przych20art17, 2);
    PIT28_Przych30art17 = CreateObj<TPIT28_Przych30art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 3% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych30art17SpPolska, PIT28_Przych30art17, 0);
    Przypisz(PIT28_pp1Przych30art17InnePolska, PIT28_Przych30art17, 1);
    Przypisz(PIT28_pp1Przych30art17SpZagranica, PIT28_Przych30art17, 2);
    Przypisz(PIT28_pp1Przych30art17InneZagranica, PIT28_Przych30art17, 3);
    Przypisz(PIT28_pp2Przych30art17, PIT28_Przych30art17, 4);
    PIT28_Przych55art17 = CreateObj<TPIT28_Przych55art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 5,5% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych55art17SpPolska, PIT28_Przych55art17, 0);
    Przypisz(PIT28_pp1Przych55art17InnePolska, PIT28_Przych55art17, 1);
    Przypisz(PIT28_pp1Przych55art17SpZagranica, PIT28_Przych55art17, 2);
    Przypisz(PIT28_pp1Przych55art17InneZagranica, PIT28_Przych55art17, 3);
    Przypisz(PIT28_pp2Przych55art17, PIT28_Przych55art17, 4);
    PIT28_Przych85art17 = CreateObj<TPIT28_Przych85art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki: 8,5% z działalności gospodarczej"));
    Przypisz(PIT28_ppPrzych85art17DGSpPolska, PIT28_Przych85art17, 0);
    Przypisz(PIT28_ppPrzych85art17DGInnePolska, PIT28_Przych85art17, 1);
    Przypisz(PIT28_ppPrzych85art17DGSpZagranica, PIT28_Przych85art17, 2);
    Przypisz(PIT28_ppPrzych85art17DGInneZagranica, PIT28_Przych85art17, 3);
    Przypisz(PIT28_ppPrzych85art17DoliczenDG, PIT28_Przych85art17, 4);
    PIT28_Przych100art17 = CreateObj<TPIT28_Przych100art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 10% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych100art17SpPolska, PIT28_Przych100art17, 0);
    Przypisz(PIT28_pp1Przych100art17InnePolska, PIT28_Przych100art17, 1);
    Przypisz(PIT28_pp1Przych100art17SpZagranica, PIT28_Przych100art17, 2);
    Przypisz(PIT28_pp1Przych100art17InneZagranica, PIT28_Przych100art17, 3);
    Przypisz(PIT28_pp2Przych100art17, PIT28_Przych100art17, 4);
    PIT28_Przych120art17 = CreateObj<TPIT28_Przych120art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 12% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych120art17SpPolska, PIT28_Przych120art17, 0);
    Przypisz(PIT28_pp1Przych120art17InnePolska, PIT28_Przych120art17, 1);
    Przypisz(PIT28_pp1Przych120art17SpZagranica, PIT28_Przych120art17, 2);
    Przypisz(PIT28_pp1Przych120art17InneZagranica, PIT28_Przych120art17, 3);
    Przypisz(PIT28_pp2Przych120art17, PIT28_Przych120art17, 4);
    PIT28_Przych125art17 = CreateObj<TPIT28_Przych125art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 12,5% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych125art17SpPolska, PIT28_Przych125art17, 0);
    Przypisz(PIT28_pp1Przych125art17SpZagranica, PIT28_Przych125art17, 1);
    Przypisz(PIT28_pp1Przych125art17InnePolska, PIT28_Przych125art17, 2);
    Przypisz(PIT28_pp1Przych125art17InneZagranica, PIT28_Przych125art17, 3);
    Przypisz(PIT28_pp2Przych125art17, PIT28_Przych125art17, 4);
    PIT28_Przych140art17 = CreateObj<TPIT28_Przych140art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 14% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych140art17SpPolska, PIT28_Przych140art17, 0);
    Przypisz(PIT28_pp1Przych140art17InnePolska, PIT28_Przych140art17, 1);
    Przypisz(PIT28_pp1Przych140art17SpZagranica, PIT28_Przych140art17, 2);
    Przypisz(PIT28_pp1Przych140art17InneZagranica, PIT28_Przych140art17, 3);
    Przypisz(PIT28_pp2Przych140art17, PIT28_Przych140art17, 4);
    PIT28_Przych170art17 = CreateObj<TPIT28_Przych170art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 17% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych170art17SpPolska, PIT28_Przych170art17, 0);
    Przypisz(PIT28_pp1Przych170art17InnePolska, PIT28_Przych170art17, 1);
    Przypisz(PIT28_pp1Przych170art17SpZagranica, PIT28_Przych170art17, 2);
    Przypisz(PIT28_pp1Przych170art17InneZagranica, PIT28_Przych170art17, 3);
    Przypisz(PIT28_pp2Przych170art17, PIT28_Przych170art17, 4);
    PIT28_Przych150art17 = CreateObj<TPIT28_Przych150art17>(
        this, QStringLiteral("Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według "
                             "stawki 15% z działalności gospodarczej"));
    Przypisz(PIT28_pp1Przych150art17SpPolska, PIT28_Przych150art17, 0);
    Przypisz(PIT28_pp1Przych150art17InnePolska, PIT28_Przych150art17, 1);
    Przypisz(PIT28_pp1Przych150art17SpZagranica, PIT28_Przych150art17, 2);
    Przypisz(PIT28_pp1Przych150art17InneZagranica, PIT28_Przych150art17, 3);
    Przypisz(PIT28_pp2Przych150art17, PIT28_Przych150art17, 4);
    PIT28_Art17PrzychodyOgolem = CreateObj<TPIT28_Art17PrzychodyOgolem>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem20 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem20>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 2% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem30 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem30>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 3% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem55 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem55>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 5,5% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazemNajem85 = CreateObj<TPIT28_UdzialProcentowyPrzychRazemNajem85>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 8,5% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem100 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem100>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 10% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem120 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem120>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 12% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazemNajem125 = CreateObj<TPIT28_UdzialProcentowyPrzychRazemNajem125>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 12,5% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem140 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem140>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 14% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem170 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem170>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 17% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazem150 = CreateObj<TPIT28_UdzialProcentowyPrzychRazem150>(
        this,
        QStringLiteral(
            "Udział procentowy kwoty z poz. Razem - według stawki: 15% w sumie kwot z poz. Razem - Ogółem "
            "przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzychRazemDGiSP85 =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemDGiSP85>(this, QString());
    PIT28_UdzialProcentowyPrzychRazemDGiSP125 =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemDGiSP125>(this, QString());
    PIT28_UdzialProcentowyPrzych20art17 = CreateObj<TPIT28_UdzialProcentowyPrzych20art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 2% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych30art17 = CreateObj<TPIT28_UdzialProcentowyPrzych30art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 3% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych55art17 = CreateObj<TPIT28_UdzialProcentowyPrzych55art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 5,5% w sumie kwot z poz. Razem - Ogółem przychody i "
                       "Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych85art17 = CreateObj<TPIT28_UdzialProcentowyPrzych85art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 8,5% w sumie kwot z poz. Razem - Ogółem przychody i "
                       "Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych100art17 = CreateObj<TPIT28_UdzialProcentowyPrzych100art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 10% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych120art17 = CreateObj<TPIT28_UdzialProcentowyPrzych120art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 12% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych125art17 = CreateObj<TPIT28_UdzialProcentowyPrzych125art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 12,5% w sumie kwot z poz. Razem - Ogółem przychody i "
                       "Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych140art17 = CreateObj<TPIT28_UdzialProcentowyPrzych140art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 14% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych170art17 = CreateObj<TPIT28_UdzialProcentowyPrzych170art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 17% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_UdzialProcentowyPrzych150art17 = CreateObj<TPIT28_UdzialProcentowyPrzych150art17>(
        this,
        QStringLiteral("Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
                       "ustawy - według stawki: 15% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
                       "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody"));
    PIT28_StratyZLatUbieglych = CreateObj<TPIT28_StratyZLatUbieglych>(
        this, QStringLiteral("Straty z lat ubiegłych - w wysokości nieprzekraczającej przychodu"));
    Przypisz(PIT28_pp1StratyZLatUbieglychSPPRiZ, PIT28_StratyZLatUbieglych, 0);
    Przypisz(PIT28_pp2StratyZLatUbieglychSPPRiZ, PIT28_StratyZLatUbieglych, 1);
    Przypisz(PIT28_pp1StratyZLatUbieglychDG, PIT28_StratyZLatUbieglych, 2);
    Przypisz(PIT28_pp2StratyZLatUbieglychDG, PIT28_StratyZLatUbieglych, 3);
    Przypisz(PIT28_pp1StratyZLatUbieglychNajem, PIT28_StratyZLatUbieglych, 4);
    Przypisz(PIT28_pp2StratyZLatUbieglychNajem, PIT28_StratyZLatUbieglych, 5);
    PIT28_StratyZLatUbieglychZmarPrzeds = CreateObj<TPIT28_StratyZLatUbieglychZmarPrzeds>(
        this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    Przypisz(PIT28_pp2StratyZLatUbieglychDGZmarPrzeds, PIT28_StratyZLatUbieglychZmarPrzeds, 0);
    PIT28_SkladkiZUS = CreateObj<TPIT28_SkladkiZUS>(
        this, QStringLiteral("Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej przychodu "
                             "pomniejszonego o straty z lat ubiegłych"));
    Przypisz(PIT28_ppSkladkiZUS, PIT28_SkladkiZUS, 0);
    PIT28_OdliczeniaPITOprzychodu = CreateObj<TPIT28_OdliczeniaPITOprzychodu>(
        this, QStringLiteral("Odliczenia od przychodów - wykazane w części odliczenia od dochodu (przychodu) "
                             "załącznika PIT/O"));
    PIT28_PrzychodPoOdliczeniach =
        CreateObj<TPIT28_PrzychodPoOdliczeniach>(this, QStringLiteral("Przychód po odliczeniach"));
    Przypisz(PIT28_PrzychodPoOdliczeniachPrzedLimitem, PIT28_PrzychodPoOdliczeniach, 0);
    PIT28_UlgaOdsetkowa = CreateObj<TPIT28_UlgaOdsetkowa>(
        this, QStringLiteral("Ulga odsetkowa z tytułu spłaty odsetek od kredytu (pożyczki) zaciągniętego na "
                             "cele mieszkaniowe wykazana w załączniku PIT/D"));
    PIT28_PrzychodPoOdliczeniuOdsetekMiesz = CreateObj<TPIT28_PrzychodPoOdliczeniuOdsetekMiesz>(
        this, QStringLiteral("Przychód po odliczeniu odsetek"));
    PIT28_OdliczMieszkOdPrzychPoLimicie = CreateObj<TPIT28_OdliczMieszkOdPrzychPoLimicie>(
        this,
        QStringLiteral(
            "Odliczenia mieszkaniowe wykazane w części: \"kwota przypadająca do odliczenia od dochodu "
            "(przychodu) w roku podatkowym\" załącznika PIT/D - kwota odliczana w tym roku podatkowym"));
    Przypisz(PIT28_OdliczMieszkOdPrzychPrzedLimitem, PIT28_OdliczMieszkOdPrzychPoLimicie, 0);
    Przypisz(PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast, PIT28_OdliczMieszkOdPrzychPoLimicie, 1);
    PIT28_OdliczeniaOgolem = CreateObj<TPIT28_OdliczeniaOgolem>(this, QStringLiteral("Odliczenia ogółem"));
    PIT28_OdliczenieOd20 = CreateObj<TPIT28_OdliczenieOd20>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 2%"));
    Przypisz(PIT28_OdliczenieOd20BezLimitu, PIT28_OdliczenieOd20, 0);
    PIT28_OdliczenieOd30 = CreateObj<TPIT28_OdliczenieOd30>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 3%"));
    Przypisz(PIT28_OdliczenieOd30BezLimitu, PIT28_OdliczenieOd30, 0);
    PIT28_OdliczenieOd55 = CreateObj<TPIT28_OdliczenieOd55>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 5,5%"));
    Przypisz(PIT28_OdliczenieOd55BezLimitu, PIT28_OdliczenieOd55, 0);
    PIT28_OdliczenieOd85DGiSP = CreateObj<TPIT28_OdliczenieOd85DGiSP>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieOd85DGiSPBezLimitu, PIT28_OdliczenieOd85DGiSP, 0);
    PIT28_OdliczenieOd100 = CreateObj<TPIT28_OdliczenieOd100>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 10%"));
    Przypisz(PIT28_OdliczenieOd100BezLimitu, PIT28_OdliczenieOd100, 0);
    PIT28_OdliczenieOd120 = CreateObj<TPIT28_OdliczenieOd120>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12%"));
    Przypisz(PIT28_OdliczenieOd120BezLimitu, PIT28_OdliczenieOd120, 0);
    PIT28_OdliczenieOd125DGiSP = CreateObj<TPIT28_OdliczenieOd125DGiSP>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    Przypisz(PIT28_OdliczenieOd125DGiSPBezLimitu, PIT28_OdliczenieOd125DGiSP, 0);
    PIT28_OdliczenieOd140 = CreateObj<TPIT28_OdliczenieOd140>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 14%"));
    Przypisz(PIT28_OdliczenieOd140BezLimitu, PIT28_OdliczenieOd140, 0);
    PIT28_OdliczenieOd170 = CreateObj<TPIT28_OdliczenieOd170>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 17%"));
    Przypisz(PIT28_OdliczenieOd170BezLimitu, PIT28_OdliczenieOd170, 0);
    PIT28_OdliczenieOd150 = CreateObj<TPIT28_OdliczenieOd150>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 15%"));
    Przypisz(PIT28_OdliczenieOd150BezLimitu, PIT28_OdliczenieOd150, 0);
    PIT28_OdliczenieOdArt17 = CreateObj<TPIT28_OdliczenieOdArt17>(
        this, QStringLiteral("Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy "
                             "na podstawie art. 17 ustawy"));
    Przypisz(PIT28_OdliczenieOd20Art17BezLimitu, PIT28_OdliczenieOdArt17, 0);
    Przypisz(PIT28_OdliczenieOd30Art17BezLimitu, PIT28_OdliczenieOdArt17, 1);
    Przypisz(PIT28_OdliczenieOd55Art17BezLimitu, PIT28_OdliczenieOdArt17, 2);
    Przypisz(PIT28_OdliczenieOd85Art17BezLimitu, PIT28_OdliczenieOdArt17, 3);
    Przypisz(PIT28_OdliczenieOd100Art17BezLimitu, PIT28_OdliczenieOdArt17, 4);
    Przypisz(PIT28_OdliczenieOd120Art17BezLimitu, PIT28_OdliczenieOdArt17, 5);
    Przypisz(PIT28_OdliczenieOd125Art17BezLimitu, PIT28_OdliczenieOdArt17, 6);
    Przypisz(PIT28_OdliczenieOd140Art17BezLimitu, PIT28_OdliczenieOdArt17, 7);
    Przypisz(PIT28_OdliczenieOd170Art17BezLimitu, PIT28_OdliczenieOdArt17, 8);
    Przypisz(PIT28_OdliczenieOd150Art17BezLimitu, PIT28_OdliczenieOdArt17, 9);
    Przypisz(PIT28_OdliczenieOd20Art17, PIT28_OdliczenieOdArt17, 10);
    Przypisz(PIT28_OdliczenieOd30Art17, PIT28_OdliczenieOdArt17, 11);
    Przypisz(PIT28_OdliczenieOd55Art17, PIT28_OdliczenieOdArt17, 12);
    Przypisz(PIT28_OdliczenieOd85Art17, PIT28_OdliczenieOdArt17, 13);
    Przypisz(PIT28_OdliczenieOd100Art17, PIT28_OdliczenieOdArt17, 14);
    Przypisz(PIT28_OdliczenieOd120Art17, PIT28_OdliczenieOdArt17, 15);
    Przypisz(PIT28_OdliczenieOd125Art17, PIT28_OdliczenieOdArt17, 16);
    Przypisz(PIT28_OdliczenieOd140Art17, PIT28_OdliczenieOdArt17, 17);
    Przypisz(PIT28_OdliczenieOd150Art17, PIT28_OdliczenieOdArt17, 18);
    Przypisz(PIT28_OdliczenieOd170Art17, PIT28_OdliczenieOdArt17, 19);
    PIT28_PrzychPoOdlicz20 = CreateObj<TPIT28_PrzychPoOdlicz20>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 2%"));
    PIT28_PrzychPoOdlicz30 = CreateObj<TPIT28_PrzychPoOdlicz30>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 3%"));
    PIT28_PrzychPoOdlicz55 = CreateObj<TPIT28_PrzychPoOdlicz55>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 5,5%"));
    PIT28_PrzychPoOdlicz85Najem = CreateObj<TPIT28_PrzychPoOdlicz85Najem>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 8,5%"));
    PIT28_PrzychPoOdlicz85DGiSP = CreateObj<TPIT28_PrzychPoOdlicz85DGiSP>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 8,5%"));
    PIT28_PrzychPoOdlicz100 = CreateObj<TPIT28_PrzychPoOdlicz100>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 10%"));
    PIT28_PrzychPoOdlicz120 = CreateObj<TPIT28_PrzychPoOdlicz120>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12%"));
    PIT28_PrzychPoOdlicz125Najem = CreateObj<TPIT28_PrzychPoOdlicz125Najem>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12,5%"));
    PIT28_PrzychPoOdlicz125DGiSP = CreateObj<TPIT28_PrzychPoOdlicz125DGiSP>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12,5%"));
    PIT28_PrzychPoOdlicz140 = CreateObj<TPIT28_PrzychPoOdlicz140>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 14%"));
    PIT28_PrzychPoOdlicz150 = CreateObj<TPIT28_PrzychPoOdlicz150>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 15%"));
    PIT28_PrzychPoOdlicz170 = CreateObj<TPIT28_PrzychPoOdlicz170>(
        this, QStringLiteral("Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 17%"));
    PIT28_PrzychPoOdliczArt17 = CreateObj<TPIT28_PrzychPoOdliczArt17>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy - po odliczeniach"));
    Przypisz(PIT28_PrzychPoOdlicz20Art17, PIT28_PrzychPoOdliczArt17, 0);
    Przypisz(PIT28_PrzychPoOdlicz30Art17, PIT28_PrzychPoOdliczArt17, 1);
    Przypisz(PIT28_PrzychPoOdlicz55Art17, PIT28_PrzychPoOdliczArt17, 2);
    Przypisz(PIT28_PrzychPoOdlicz85Art17, PIT28_PrzychPoOdliczArt17, 3);
    Przypisz(PIT28_PrzychPoOdlicz100Art17, PIT28_PrzychPoOdliczArt17, 4);
    Przypisz(PIT28_PrzychPoOdlicz120Art17, PIT28_PrzychPoOdliczArt17, 5);
    Przypisz(PIT28_PrzychPoOdlicz125Art17, PIT28_PrzychPoOdliczArt17, 6);
    Przypisz(PIT28_PrzychPoOdlicz140Art17, PIT28_PrzychPoOdliczArt17, 7);
    Przypisz(PIT28_PrzychPoOdlicz170Art17, PIT28_PrzychPoOdliczArt17, 8);
    Przypisz(PIT28_PrzychPoOdlicz150Art17, PIT28_PrzychPoOdliczArt17, 9);
    PIT28_PrzychodPoOdliczeniachLacznie = CreateObj<TPIT28_PrzychodPoOdliczeniachLacznie>(
        this, QStringLiteral("Łączne przychody po odliczeniach"));
    PIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4LitaZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 lit. a ustawy osiągnięte "
                             "za granicą, o które zwiększona jest podstawa obliczenia ryczałtu do ustalenia "
                             "stopy procentowej (przeliczone na złote)"));
    PIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4LitPozostZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 lit. b-g ustawy "
                             "osiągnięte za granicą, o które zwiększona jest podstawa obliczenia ryczałtu do "
                             "ustalenia stopy procentowej (przeliczone na złote)"));
    PIT28_PrzychOpodArt12Ust1Pkt4ZZagr = CreateObj<TPIT28_PrzychOpodArt12Ust1Pkt4ZZagr>(
        this, QStringLiteral("Przychody opodatkowane zgodnie z art. 12 ust. 1 pkt 4 ustawy osiągnięte za "
                             "granicą, o które zwiększona jest podstawa obliczenia ryczałtu do ustalenia "
                             "stopy procentowej (przeliczone na złote)"));
    PIT28_Ryczalt20 = CreateObj<TPIT28_Ryczalt20>(
        this, QStringLiteral("2% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 2%"));
    PIT28_Ryczalt30 = CreateObj<TPIT28_Ryczalt30>(
        this, QStringLiteral("3% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 3%"));
    PIT28_Ryczalt55 = CreateObj<TPIT28_Ryczalt55>(
        this, QStringLiteral("5,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 5,5%"));
    PIT28_Ryczalt85Najem = CreateObj<TPIT28_Ryczalt85Najem>(this, QStringLiteral("8,5% kwoty z poz. ..."));
    PIT28_Ryczalt85DGiSP = CreateObj<TPIT28_Ryczalt85DGiSP>(
        this, QStringLiteral("8,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 8,5%"));
    PIT28_Ryczalt100 = CreateObj<TPIT28_Ryczalt100>(
        this, QStringLiteral("10% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 10%"));
    PIT28_Ryczalt120 = CreateObj<TPIT28_Ryczalt120>(
        this, QStringLiteral("12% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12%"));
    PIT28_Ryczalt125DGiSP = CreateObj<TPIT28_Ryczalt125DGiSP>(
        this, QStringLiteral("12,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12,5%"));
    PIT28_Ryczalt125Najem = CreateObj<TPIT28_Ryczalt125Najem>(this, QStringLiteral("12,5% kwoty z poz. ..."));
    PIT28_Ryczalt140 = CreateObj<TPIT28_Ryczalt140>(
        this, QStringLiteral("14% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 14%"));
    PIT28_Ryczalt170 = CreateObj<TPIT28_Ryczalt170>(
        this, QStringLiteral("17% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 17%"));
    PIT28_Ryczalt150 = CreateObj<TPIT28_Ryczalt150>(
        this, QStringLiteral("15% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 15%"));
    PIT28_RyczaltArt17 = CreateObj<TPIT28_RyczaltArt17>(
        this, QStringLiteral(
                  "Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy"));
    PIT28_Ryczalt = CreateObj<TPIT28_Ryczalt>(this, QStringLiteral("Ryczałt"));
    PIT28_DoliczeniaDoRyczaltu =
        CreateObj<TPIT28_DoliczeniaDoRyczaltu>(this, QStringLiteral("Doliczenia do ryczałtu"));
    PIT28_WTymDoliczZZastArt27Ust8AArt12Ust12 = CreateObj<TPIT28_WTymDoliczZZastArt27Ust8AArt12Ust12>(
        this, QStringLiteral("w tym doliczenie wynikające z zastosowania art. 27 ust. 8 ustawy o podatku "
                             "dochodowym w związku z art. 12 ust. 12 ustawy"));
    PIT28_PodatekZaplaconyZaGranica = CreateObj<TPIT28_PodatekZaplaconyZaGranica>(
        this, QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku "
                             "dochodowym w związku z art. 12 ust. 12 ustawy - możliwy do odliczenia ogółem"));
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych20, PIT28_PodatekZaplaconyZaGranica, 0);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych30, PIT28_PodatekZaplaconyZaGranica, 1);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych55, PIT28_PodatekZaplaconyZaGranica, 2);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, PIT28_PodatekZaplaconyZaGranica, 3);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85, PIT28_PodatekZaplaconyZaGranica, 4);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych100, PIT28_PodatekZaplaconyZaGranica, 5);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych120, PIT28_PodatekZaplaconyZaGranica, 6);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych140, PIT28_PodatekZaplaconyZaGranica, 7);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125, PIT28_PodatekZaplaconyZaGranica, 8);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP125, PIT28_PodatekZaplaconyZaGranica, 9);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych170, PIT28_PodatekZaplaconyZaGranica, 10);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych150, PIT28_PodatekZaplaconyZaGranica, 11);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17, PIT28_PodatekZaplaconyZaGranica, 12);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych30art17, PIT28_PodatekZaplaconyZaGranica, 13);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17, PIT28_PodatekZaplaconyZaGranica, 14);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych85art17, PIT28_PodatekZaplaconyZaGranica, 15);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych100art17, PIT28_PodatekZaplaconyZaGranica, 16);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych120art17, PIT28_PodatekZaplaconyZaGranica, 17);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych140art17, PIT28_PodatekZaplaconyZaGranica, 18);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17, PIT28_PodatekZaplaconyZaGranica, 19);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych170art17, PIT28_PodatekZaplaconyZaGranica, 20);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranicaPrzych150art17, PIT28_PodatekZaplaconyZaGranica, 21);
    Przypisz(PIT28_ppPodatekZaplaconyZaGranica, PIT28_PodatekZaplaconyZaGranica, 22);
    PIT28_RyczaltOdPrzychodowEwidencjonowanych =
        CreateObj<TPIT28_RyczaltOdPrzychodowEwidencjonowanych>(this, QStringLiteral("Ryczałt"));
    PIT28_OdliczeniaRyczaltuPITO = CreateObj<TPIT28_OdliczeniaRyczaltuPITO>(
        this, QStringLiteral("\"Odliczenia - wykazane w części: odliczenia od podatku załącznika PIT/O\""));
    PIT28_RyczaltPoOdliczeniach =
        CreateObj<TPIT28_RyczaltPoOdliczeniach>(this, QStringLiteral("Ryczałt po odliczeniach"));
    PIT28_OdliczMieszkOdPodPoLimicie = CreateObj<TPIT28_OdliczMieszkOdPodPoLimicie>(
        this, QStringLiteral(
                  "Odliczenia mieszkaniowe - wykazane w części: \"kwota przypadająca do odliczenia od "
                  "podatku w roku podatkowym\" załącznika PIT/D - kwota odliczana w tym roku podatkowym"));
    Przypisz(PIT28_OdliczMieszkOdPodPrzedLimitem, PIT28_OdliczMieszkOdPodPoLimicie, 0);
    Przypisz(PIT28_UlgiMieszkDoOdliczOdPodWLatachNast, PIT28_OdliczMieszkOdPodPoLimicie, 1);
    PIT28_KwotaNaleznegoRyczaltu =
        CreateObj<TPIT28_KwotaNaleznegoRyczaltu>(this, QStringLiteral("Należny ryczałt"));
    Przypisz(PIT28_ppKwotaNaleznegoRyczaltu, PIT28_KwotaNaleznegoRyczaltu, 0);
    PIT28_RokZaciagnieciaKredytuPodatkowego = CreateObj<TPIT28_RokZaciagnieciaKredytuPodatkowego>(
        this, QStringLiteral("\"Rok\" - podatkowy, w którym podatnik korzystał ze zwolnienia, o kórym mowa w "
                             "art. 21 ust. 6-13 ustawy"));
    PIT28_KwotaSplatyKredytuPodatkowego = CreateObj<TPIT28_KwotaSplatyKredytuPodatkowego>(
        this, QStringLiteral("20% należnego ryczałtu wykazanego w zeznaniu składanym za rok podatkowy objęty "
                             "zwolnieniem, o którym mowa w art. 21 ust. 6-13 ustawy"));
    PIT28_CzyZwolnienie = CreateObj<TPIT28_CzyZwolnienie>(
        this,
        QStringLiteral(
            "Podatnik korzysta ze zwolnienia w roku podatkowym, za który składane jest zeznanie podatkowe"));
    PIT28_SumaZaliczekWplaconych = CreateObj<TPIT28_SumaZaliczekWplaconych>(
        this, QStringLiteral("Wpłacony ryczałt za miesiące od stycznia do grudnia roku podatkowego albo za "
                             "I, II, III i IV kwartał roku podatkowego"));
    Przypisz(PIT28_SumaZaliczekWplaconych_DodatkDzialan, PIT28_SumaZaliczekWplaconych, 0);
    PIT28_KwotaDoZaplaty = CreateObj<TPIT28_KwotaDoZaplaty>(this, QStringLiteral("KWOTA DO ZAPŁATY"));
    PIT28_Nadplata = CreateObj<TPIT28_Nadplata>(this, QStringLiteral("NADPŁATA"));
    PIT28_Zaliczka01 = CreateObj<TPIT28_Zaliczka01>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nI\r\nRyczałt"));
    PIT28_Zaliczka02 = CreateObj<TPIT28_Zaliczka02>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nII\r\nRyczałt"));
    PIT28_Zaliczka03 = CreateObj<TPIT28_Zaliczka03>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIII / I kwartał\r\nRyczałt"));
    PIT28_Zaliczka04 = CreateObj<TPIT28_Zaliczka04>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIV\r\nRyczałt"));
    PIT28_Zaliczka05 = CreateObj<TPIT28_Zaliczka05>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nV\r\nRyczałt"));
    PIT28_Zaliczka06 = CreateObj<TPIT28_Zaliczka06>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVI / II kwartał\r\nRyczałt"));
    PIT28_Zaliczka07 = CreateObj<TPIT28_Zaliczka07>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVII\r\nRyczałt"));
    PIT28_Zaliczka08 = CreateObj<TPIT28_Zaliczka08>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nVIII\r\nRyczałt"));
    PIT28_Zaliczka09 = CreateObj<TPIT28_Zaliczka09>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nIX / III kwartał\r\nRyczałt"));
    PIT28_Zaliczka10 = CreateObj<TPIT28_Zaliczka10>(
        this,
        QStringLiteral(
            "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
            "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
            "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nX\r\nRyczałt"));
    PIT28_Zaliczka11 = CreateObj<TPIT28_Zaliczka11>(
        this, QStringLiteral("Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez "
                             "podatnika w ewidencji przychodów w poszczególnych miesiącach (kwartałach), a "
                             "także obliczone przez podatnika, o którym mowa w art. 15 ust. 3 ustawy (po "
                             "dokonanych odliczeniach)\r\nXI\r\nRyczałt"));
    PIT28_Zaliczka12 =
        CreateObj<TPIT28_Zaliczka12>(this, QStringLiteral("Za grudzień (lub za IV kwartał)\r\nRyczałt"));
    PIT28_PrzychOsiagWOkresZawieszDG = CreateObj<TPIT28_PrzychOsiagWOkresZawieszDG>(this, QString());
    // TOPP
    Utworz_OPP(QStringLiteral("OPP"));
    PIT28_InformDodatkow = CreateObj<TPIT28_InformDodatkow>(
        this,
        QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    PIT28_IloscPITO = CreateObj<TPIT28_IloscPITO>(
        this, QStringLiteral("PIT/O\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPITD = CreateObj<TPIT28_IloscPITD>(
        this, QStringLiteral("PIT/D\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPIT2K = CreateObj<TPIT28_IloscPIT2K>(
        this, QStringLiteral("PIT-2K\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPIT28B = CreateObj<TPIT28_IloscPIT28B>(
        this, QStringLiteral("PIT-28/B\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPITWZR = CreateObj<TPIT28_IloscPITWZR>(
        this, QStringLiteral("PIT/WZR\r\n... należy podać liczbę dołączonych załączników"));
    // TPIT28_ZalacznikPITDDolacza
    Utworz_PIT28_ZalacznikPITDDolacza(QStringLiteral("Załącznik PIT/D dołącza do swojego zeznania"));
    // TPIT28_KodFormularzaDlaPITD
    Utworz_PIT28_KodFormularzaDlaPITD(
        QStringLiteral("Kod formularza, do którego został dołączony załącznik PIT/D"));
    // TPIT28_InforOZalacznikachDaneMalzonka
    Utworz_PIT28_InforOZalacznikachDaneMalzonka(
        QStringLiteral("Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został "
                       "złożony załącznik PIT/D"));
    // TPIT28_PodpisPodatnika
    Utworz_PIT28_PodpisPodatnika(QStringLiteral("Podpis podatnika"));
    PIT28_ImieNazwiskoPelnomocnika = CreateObj<TPIT28_ImieNazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    PIT28_ImieNazwPodpisZarzadcySukcesyj = CreateObj<TPIT28_ImieNazwPodpisZarzadcySukcesyj>(
        this, QStringLiteral("Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej "
                             "do podpisania zeznania w imieniu przedsiębiorstwa w spadku"));
    // TPosiadaWaznKDR
    Utworz_PosiadaWaznKDR(QStringLiteral("\"... posiada ważną KDR\""));
    PIT28_PosiadaczRachunku = CreateObj<TPIT28_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    Przypisz(PIT28_ppPosiadaczRachunkuPrzepisz, PIT28_PosiadaczRachunku, 0);
    PIT28_KrajSiedzibyBankuOddz =
        CreateObj<TPIT28_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    PIT28_PelnyNumerRach = CreateObj<TPIT28_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    Przypisz(PIT28_NumerIBAN, PIT28_PelnyNumerRach, 0);
    Przypisz(PIT28_KodSWIFT, PIT28_PelnyNumerRach, 1);
    // TPFLogiczne
    Utworz_PIT28_WybrKwartOplacRyczalArt21Ust1a(QStringLiteral(
        "podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy\""));
    // TPFLogiczne
    Utworz_PIT28_WybrMetodUstalDatPrzychArt14Ust1j(
        QStringLiteral("podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. "
                       "1j ustawy o podatku dochodowym"));
    PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9 = CreateObj<TPIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9>(
        this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających przychody, o których mowa "
                             "odpowiednio w art. 11 ust. 4 pkt 1 i ust. 9 ustawy"));
    PIT28_WartWierzytZmniejszPrzych = CreateObj<TPIT28_WartWierzytZmniejszPrzych>(
        this,
        QStringLiteral(
            "Wartość wierzytelności i zobowiązań zmniejszających przychody według poszczególnych stawek:"));
    PIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych20Art11Ust4Pkt1Ust9>(this, QStringLiteral("2%"));
    PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9>(this, QStringLiteral("3%"));
    PIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9>(this, QStringLiteral("5,5%"));
    PIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych85Art11Ust4Pkt1Ust9>(this, QStringLiteral("8,5%"));
    PIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych100Art11Ust4Pkt1Ust9>(this, QStringLiteral("10%"));
    PIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych120Art11Ust4Pkt1Ust9>(this, QStringLiteral("12%"));
    PIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych125Art11Ust4Pkt1Ust9>(this, QStringLiteral("12,5%"));
    PIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych140Art11Ust4Pkt1Ust9>(this, QStringLiteral("14%"));
    PIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych150Art11Ust4Pkt1Ust9>(this, QStringLiteral("15%"));
    PIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzych170Art11Ust4Pkt1Ust9>(this, QStringLiteral("17%"));
    PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9>(
            this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających przychody określone "
                                 "przez organ podatkowy na podstawie art. 17 ustawy"));
    Przypisz(PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9, PIT28_WartZmniejszPrzychArt17Art11Ust4Pkt1Ust9,
             0);
    PIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9>(
            this, QStringLiteral("Łączna wartość wierzytelności i zobowiązań"));
    PIT28_WartNierozliczZmniejszPrzychNaKolejnLata =
        CreateObj<TPIT28_WartNierozliczZmniejszPrzychNaKolejnLata>(
            this, QStringLiteral(
                      "Wartość nierozliczonych wierzytelności i zobowiązań zmniejszających przychody, do "
                      "odliczenia w kolejnych latach podatkowych, na podstawie art. 11 ust. 5 i 9 ustawy"));
    PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody, o których mowa "
                             "odpowiednio w art. 11 ust. 4 pkt 2 i ust. 8 ustawy"));
    PIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych20Art11Ust4Pkt2Ust8>(
        this,
        QStringLiteral(
            "Wartość zobowiązań i wierzytelności zwiększających przychody według poszczególnych stawek: 2%"));
    PIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8>(
        this,
        QStringLiteral(
            "Wartość zobowiązań i wierzytelności zwiększających przychody według poszczególnych stawek: 3%"));
    PIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych55Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 5,5%"));
    PIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych85Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 8,5%"));
    PIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych100Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 10%"));
    PIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych120Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 12%"));
    PIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych125Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 12,5%"));
    PIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych140Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 14%"));
    PIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych150Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 15%"));
    PIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzych170Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody według "
                             "poszczególnych stawek: 17%"));
    PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8 = CreateObj<TPIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8>(
        this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających przychody określone przez "
                             "organ podatkowy na podstawie art. 17 ustawy"));
    Przypisz(PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8, PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8,
             0);
    PIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_LacznaWartZwiekszPrzychArt11Ust4Pkt2Ust8>(
            this, QStringLiteral("Łączna wartość wierzytelności i zobowiązań"));
    PIT28_PrzychPoZwiekszIZmniejsz20 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz20>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 2%"));
    PIT28_PrzychPoZwiekszIZmniejsz30 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz30>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 3%"));
    PIT28_PrzychPoZwiekszIZmniejsz55 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz55>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 5,5%"));
    PIT28_PrzychPoZwiekszIZmniejsz85 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz85>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 8,5%"));
    PIT28_PrzychPoZwiekszIZmniejsz100 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz100>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 10%"));
    PIT28_PrzychPoZwiekszIZmniejsz120 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz120>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 12%"));
    PIT28_PrzychPoZwiekszIZmniejsz125 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz125>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 12,5%"));
    PIT28_PrzychPoZwiekszIZmniejsz140 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz140>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 14%"));
    PIT28_PrzychPoZwiekszIZmniejsz170 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz170>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 17%"));
    PIT28_PrzychPoZwiekszIZmniejsz150 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsz150>(
        this,
        QStringLiteral("Przychody po odliczeniach zwiększone o wartość zobowiązań i wierzytelności 15%"));
    PIT28_PrzychPoZwiekszIZmniejszArt17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejszArt17>(
        this, QStringLiteral("Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po "
                             "zwiększeniach i zmniejszeniach"));
    PIT28_LacznPrzychPoZwiekszIZmniejsz = CreateObj<TPIT28_LacznPrzychPoZwiekszIZmniejsz>(
        this, QStringLiteral("Łączne przychody po zwiększeniach i zmniejszeniach"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych = CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych>(
        this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań "
                             "zmniejszających przychody"));
    Przypisz(PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych, PIT28_WartNieodlWPoprzedLatZmniejszPrzych, 0);
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych20 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych20>(this, QStringLiteral("2%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych30 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych30>(this, QStringLiteral("3%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych55 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych55>(this, QStringLiteral("5,5%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych85 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych85>(this, QStringLiteral("8,5%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych100 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych100>(this, QStringLiteral("10%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych120 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych120>(this, QStringLiteral("12%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych125 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych125>(this, QStringLiteral("12,5%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych140 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych140>(this, QStringLiteral("14%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych150 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych150>(this, QStringLiteral("15%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych170 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzych170>(this, QStringLiteral("17%"));
    PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17>(
            this,
            QStringLiteral(
                "Odliczenia od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy"));
    Przypisz(PIT28_ppWartNieodlWPoprzedLatZmniejszPrzychArt17, PIT28_WartNieodlWPoprzedLatZmniejszPrzychArt17,
             0);
    PIT28_PodstObliczRyczalt20 = CreateObj<TPIT28_PodstObliczRyczalt20>(this, QStringLiteral("2%"));
    PIT28_PodstObliczRyczalt30 = CreateObj<TPIT28_PodstObliczRyczalt30>(this, QStringLiteral("3%"));
    PIT28_PodstObliczRyczalt55 = CreateObj<TPIT28_PodstObliczRyczalt55>(this, QStringLiteral("5,5%"));
    PIT28_PodstObliczRyczalt85Najem =
        CreateObj<TPIT28_PodstObliczRyczalt85Najem>(this, QStringLiteral("8,5%"));
    PIT28_PodstObliczRyczalt85DGiSP =
        CreateObj<TPIT28_PodstObliczRyczalt85DGiSP>(this, QStringLiteral("8,5%"));
    PIT28_PodstObliczRyczalt100 = CreateObj<TPIT28_PodstObliczRyczalt100>(this, QStringLiteral("10%"));
    PIT28_PodstObliczRyczalt120 = CreateObj<TPIT28_PodstObliczRyczalt120>(this, QStringLiteral("12%"));
    PIT28_PodstObliczRyczalt125Najem =
        CreateObj<TPIT28_PodstObliczRyczalt125Najem>(this, QStringLiteral("12,5%"));
    PIT28_PodstObliczRyczalt125DGiSP =
        CreateObj<TPIT28_PodstObliczRyczalt125DGiSP>(this, QStringLiteral("12,5%"));
    PIT28_PodstObliczRyczalt140 = CreateObj<TPIT28_PodstObliczRyczalt140>(this, QStringLiteral("14%"));
    PIT28_PodstObliczRyczalt150 = CreateObj<TPIT28_PodstObliczRyczalt150>(this, QStringLiteral("15%"));
    PIT28_PodstObliczRyczalt170 = CreateObj<TPIT28_PodstObliczRyczalt170>(this, QStringLiteral("17%"));
    PIT28_PodstObliczRyczaltArt17 = CreateObj<TPIT28_PodstObliczRyczaltArt17>(
        this, QStringLiteral(
                  "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy po odliczeniach"));
    PIT28_OdliczenieOd85Najem = CreateObj<TPIT28_OdliczenieOd85Najem>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieOd85NajemBezLimitu, PIT28_OdliczenieOd85Najem, 0);
    PIT28_OdliczenieOd125Najem = CreateObj<TPIT28_OdliczenieOd125Najem>(
        this,
        QStringLiteral("Wydatki podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    Przypisz(PIT28_OdliczenieOd125NajemBezLimitu, PIT28_OdliczenieOd125Najem, 0);
    PIT28_OdliczeniaOgolemArt11Ust1aIUst3a = CreateObj<TPIT28_OdliczeniaOgolemArt11Ust1aIUst3a>(
        this, QStringLiteral("Odliczenia wydatków dotyczących zewnętrznego systemu lokalizacyjnego lub "
                             "urządzenia pokładowego (tzw. ulga e-Toll)"));
    PIT28_OgolKwPrzychDG = CreateObj<TPIT28_OgolKwPrzychDG>(this, QString());
    PIT28_UdzialProcentowyPrzychRazem30DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem30DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 3% stawką "
                  "ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem55DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem55DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 5,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem85DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem85DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 8,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem100DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem100DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 10% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem120DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem120DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem125DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem125DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 12,5% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem140DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem140DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 14% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem150DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem150DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 15% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem170DG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem170DG>(
        this, QStringLiteral(
                  "Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego 17% "
                  "stawką ryczałtu w ogólnej kwocie przychodu z pozarolniczej działalności gospodarczej"));
    PIT28_OdliczenieArt11Ust1aIUst3aOd30 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd30>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 3%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd30, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd55 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd55>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 5,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd55, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd85 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd85>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd85, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd100 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd100>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 10%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd100, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd120 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd120>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd120, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd125 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd125>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 12,5%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd125, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd140 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd140>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 14%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd140, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd150 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd150>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 15%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd150, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOd170 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOd170>(
        this, QStringLiteral(
                  "Wydatki dotyczące zewnętrznego systemu lokalizacyjnego lub urządzenia pokładowego (tzw. "
                  "ulga e-Toll) podlegające odliczeniu od przychodów opodatkowanych stawką ryczałtu: 17%"));
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOd170, 0);
    PIT28_OdliczenieArt11Ust1aIUst3aOdArt17 = CreateObj<TPIT28_OdliczenieArt11Ust1aIUst3aOdArt17>(
        this, QStringLiteral("Wydatki podlegające odliczeniu od przychodów określonych przez organ podatkowy "
                             "na podstawie art. 17 ustawy"));
    Przypisz(PIT28_UdzialProcentowyPrzychRazem30Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 0);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem55Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 1);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem85Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 2);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem100Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 3);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem120Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 4);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem125Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 5);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem140Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 6);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem150Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 7);
    Przypisz(PIT28_UdzialProcentowyPrzychRazem170Art17DG, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 8);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 9);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 10);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 11);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             12);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             13);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             14);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             15);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             16);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17BezLimitu, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17,
             17);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd30Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 18);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd55Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 19);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd85Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 20);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd100Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 21);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd120Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 22);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd125Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 23);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd140Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 24);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd150Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 25);
    Przypisz(PIT28_OdliczenieArt11Ust1aIUst3aOd170Art17, PIT28_OdliczenieArt11Ust1aIUst3aOdArt17, 26);
    PIT28_UdzialProcentowyPrzychRazem20Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych20art17);
    PIT28_UdzialProcentowyPrzychRazem30Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych30art17);
    PIT28_UdzialProcentowyPrzychRazem55Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych55art17);
    PIT28_UdzialProcentowyPrzychRazem85Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych85art17);
    PIT28_UdzialProcentowyPrzychRazem100Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych100art17);
    PIT28_UdzialProcentowyPrzychRazem120Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych120art17);
    PIT28_UdzialProcentowyPrzychRazem125Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych125art17);
    PIT28_UdzialProcentowyPrzychRazem140Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych140art17);
    PIT28_UdzialProcentowyPrzychRazem150Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych150art17);
    PIT28_UdzialProcentowyPrzychRazem170Art17SPRZiDG =
        CreateObj<TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG>(this, PIT28_Przych170art17);
    PIT28_WartZwiekszPrzych20Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych30Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych55Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych85Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych100Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych120Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych125Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych140Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych150Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZwiekszPrzych170Art17Art11Ust4Pkt2Ust8 =
        CreateObj<TPIT28_WartZwiekszPrzychnArt17Art11Ust4Pkt2Ust8>(this, QString());
    PIT28_WartZmniejszPrzych20Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych30Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych55Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych85Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych100Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych120Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych125Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych140Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych150Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartZmniejszPrzych170Art17Art11Ust4Pkt1Ust9 =
        CreateObj<TPIT28_WartZmniejszPrzychnArt17Art11Ust4Pkt1Ust9>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych20Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych30Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych55Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych85Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych100Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych120Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych125Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych140Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych150Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_WartNieodlWPoprzedLatZmniejszPrzych170Art17 =
        CreateObj<TPIT28_WartNieodlWPoprzedLatZmniejszPrzychnArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz20Art17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz30Art17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz55Art17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz85Art17 = CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz100Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz120Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz125Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz140Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz150Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PrzychPoZwiekszIZmniejsz170Art17 =
        CreateObj<TPIT28_PrzychPoZwiekszIZmniejsznArt17>(this, QString());
    PIT28_PodstObliczRyczalt20Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt30Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt55Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt85Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt100Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt120Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt125Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt140Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt150Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_PodstObliczRyczalt170Art17 = CreateObj<TPIT28_PodstObliczRyczaltnArt17>(this, QString());
    PIT28_Ryczalt20Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt30Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt55Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt85Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt100Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt120Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt125Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt140Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt150Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_Ryczalt170Art17 = CreateObj<TPIT28_RyczaltnArt17>(this, QString());
    PIT28_RyczaltPrzychod20Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod30Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod55Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod85Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod100Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod120Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod125Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod140Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod150Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltPrzychod170Art17 = CreateObj<TPIT28_RyczaltPrzychodnArt17>(this, QString());
    PIT28_RyczaltKarny20Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny30Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny55Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny85Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny100Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny120Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny125Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny140Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny150Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    PIT28_RyczaltKarny170Art17 = CreateObj<TPIT28_RyczaltKarnynArt17>(this, QString());
    UtworzListy();
    PIT28_WalutaProwadzonRachun = CreateObj<TPIT28_WalutaProwadzonRachun>(
        this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    PIT28_OgolKwPrzychSPRZiDG = CreateObj<TPIT28_OgolKwPrzychSPRZiDG>(this, QString());
    PIT28_UdzialProcentowyPrzychRazem20SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem20SPRZiDG>(
        this,
        QStringLiteral(
            "Udział kwoty przychodu ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych "
            "opodatkowanego według 2% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
            "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem30SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem30SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 3% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem55SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem55SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 5,5% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem85SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem85SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 8,5% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem100SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem100SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 10% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem120SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem120SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 12% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem125SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem125SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 12,5% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem140SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem140SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 14% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem150SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem150SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 15% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_UdzialProcentowyPrzychRazem170SPRZiDG = CreateObj<TPIT28_UdzialProcentowyPrzychRazem170SPRZiDG>(
        this,
        QStringLiteral("Udział kwoty przychodu z pozarolniczej działalności gospodarczej opodatkowanego "
                       "według 17% stawki ryczałtu w ogólnej kwocie przychodu ze sprzedaży przetworzonych "
                       "produktów roślinnych i zwierzęcych i pozarolniczej działalności gospodarczej"));
    PIT28_TerminalPlatniczyArt11Ust3a = CreateObj<TPIT28_TerminalPlatniczyArt11Ust3a>(this, QString());
    Przypisz(PIT28_ppTerminalPlatniczyArt11Ust3a, PIT28_TerminalPlatniczyArt11Ust3a, 0);
    Przypisz(PIT28_ppTerminalPlatniczyRodzajPodatnika, PIT28_TerminalPlatniczyArt11Ust3a, 1);
    Przypisz(PIT28_ppTerminalPlatniczyRodzajWydatkow, PIT28_TerminalPlatniczyArt11Ust3a, 2);
    Przypisz(PIT28_ppTerminalPlatniczy200ProcPoniesWydatk, PIT28_TerminalPlatniczyArt11Ust3a, 3);
    PIT28_SkladkUbezpZdrowotnArt11Ust1a = CreateObj<TPIT28_SkladkUbezpZdrowotnArt11Ust1a>(this, QString());
    Przypisz(PIT28_ppSkladkUbezpZdrowotnArt11Ust1a, PIT28_SkladkUbezpZdrowotnArt11Ust1a, 0);
    // TIdDaneDoStopk
    Utworz_IdDaneDoStopk(QString());
    UtworzListyNiewypelnianych();
}

// ---------------------------------------------------------------- checks and counts of the tree

namespace pit28_tree_cpp {

int Wlaczone(TFormulDataList* pLista) {
    return pLista ? pLista->CountEnabled() : 0;
}
void Policz(TABSLiczba* pPole, int n) {
    if (n > 0)
        pPole->SetValue(n);
    else
        pPole->SetEmpty(true);
}
TError* KomunikatLiczby(TABSLiczba* pPole, int pWlaczone, const QString& pZalacznik) {
    if (pWlaczone > 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników niezgodną z ilością "
                                                            "faktycznie załączonych ") +
                                             pZalacznik + QStringLiteral(" do tego zeznania.")));
    if (!pPole->GetEmpty() && pPole->GetValue() > 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników ") + pZalacznik +
                                             QStringLiteral(", a faktycznie nie dołączono do zestawu żadnego "
                                                            "załącznika ") +
                                             pZalacznik + QStringLiteral(".")));
    return nullptr;
}
TError* KomunikatLiczbyJednego(TABSLiczba* pPole, int pLiczba, const QString& pZalacznik) {
    if (pLiczba > 0)
        return new TError(errMid,
                          Komunikat(QStringLiteral("Liczba załączników ") + pZalacznik +
                                    QStringLiteral(" w poz. %s jest różna od 1.")),
                          {pPole->NumerPola()});
    if (!pPole->GetEmpty() && pPole->GetValue() > 0)
        return new TError(errMid,
                          Komunikat(QStringLiteral("Podano liczbę załączników ") + pZalacznik +
                                    QStringLiteral(", a faktycznie nie dołączono do zestawu załącznika ") +
                                    pZalacznik + QStringLiteral(".")));
    return nullptr;
}
// The PIT/D boxes of this form were filled without a PIT/D anywhere that would carry them.
void KomunikatBrakuPITD(TPoleFormularza* pPole, TPIT28* f, const QString& pCo) {
    if (!Pelne(pPole) || !f->PIT28_RycoD || f->PIT28_RycoD->Count() > 0) return;
    auto* d = f->PIT28_ZalacznikPITDDolacza;
    if (!d || d->Podatnik->GetValue() || d->Malzonek->GetValue()) return;
    pPole->AddErr(
        errMid,
        Komunikat(QStringLiteral("Kwotę %s wpisuje się na załączniku PIT/D. Proszę dołączyć i wypełnić "
                                 "PIT/D, o ile nie zrobił tego podatnik lub małżonek w osobnym zeznaniu. W "
                                 "takim przypadku należy zaznaczyć kwadrat w poz. %s.")),
        {pCo, d->NumerPola()});
}

} // namespace pit28_tree_cpp

using namespace pit28_tree_cpp;

void TPIT28_IloscPITO::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_RycoO));
}
TError* TPIT28_IloscPITO::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczby(this, Wlaczone(f->PIT28_RycoO), QStringLiteral("PIT/O")) : nullptr;
}
void TPIT28_IloscPIT28B::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_Ryco28B));
}
TError* TPIT28_IloscPIT28B::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczby(this, Wlaczone(f->PIT28_Ryco28B), QStringLiteral("PIT-28/B")) : nullptr;
}
void TPIT28_IloscPITWZR::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PITWZRy));
}
TError* TPIT28_IloscPITWZR::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczby(this, Wlaczone(f->PITWZRy), QStringLiteral("PIT/WZR")) : nullptr;
}
void TPIT28_IloscPITD::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_RycoD));
}
TError* TPIT28_IloscPITD::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczbyJednego(this, f->PIT28_RycoD->Count(), QStringLiteral("PIT/D")) : nullptr;
}
void TPIT28_IloscPIT2K::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, f->PIT28_Ryco2K->Count() > 0 ? 1 : 0);
}
TError* TPIT28_IloscPIT2K::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczbyJednego(this, f->PIT28_Ryco2K->Count(), QStringLiteral("PIT-2K")) : nullptr;
}
void TPIT28_IloscPIT2K::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f) return;
    const bool lista = f->PIT28_Ryco2K->Count() > 0;
    const bool wartosc = !GetEmpty() && GetValue() > 0;
    if (GetIsCheckAllErrors() && (lista || wartosc) && f->PIT28_IloscPITD->GetEmpty())
        AddErr(errLow,
               Komunikat(QStringLiteral("Nie podano liczby załączników PIT/D, a podano liczbę załączników "
                                        "PIT-2K.")));
    if (!lista && !wartosc && Pelne(f->PIT28_UlgaOdsetkowa) && Pelne(f->PIT28_IloscPITD))
        AddInfo(Komunikat(
                    QStringLiteral("Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) "
                                   "wystąpiło pierwszy raz, to do zeznania należy dołączyć informację PIT-2K "
                                   "i w poz. %s należy wpisać 1.")),
                {NumerPola()});
}

void TPIT28_PrzychNajem85::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f || f->GetSTypeFormul()) return;
    const Currency limit = GlobalSettings()->LimitPodatkowy(54, 2022);
    if (N(f->PIT28_pp1PrzychNajem85Polska) + N(f->PIT28_pp1PrzychNajem85Zagranica) > limit)
        f->PIT28_pp1PrzychNajem85Polska->AddErr(
            errHigh,
            Komunikat(QStringLiteral(
                "Suma kwot przychodów z najmu opodatkowanych stawką 8,5% przekracza limit %s zł. "
                "Popraw kwoty w odpowiednim(-ich) podpolu(-ach). Od nadwyżki ponad tę kwotę "
                "ryczałt od przychodów ewidencjonowanych wynosi 12,5% przychodów.")),
            {GlobalSettings()->LimitPodatkowyAsText(54, 2022)});
}

TError* TPIT28_OdliczeniaPITOprzychodu::ValueNotEqualMessage() {
    return KomunikatPITO(this);
}

void TPIT28_UlgaOdsetkowa::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f) return;
    if (GetIsCheckAllErrors() && N(f->PIT28_PrzychodPoOdliczeniach) < N(this))
        AddErr(errLow, Komunikat(QStringLiteral("Kwota z poz. %s nie może być większa niż kwota z poz. %s.")),
               {NumerPola(), f->PIT28_PrzychodPoOdliczeniach->NumerPola()});
    KomunikatBrakuPITD(this, f, QStringLiteral("ulgi"));
}

void TPIT28_OdliczMieszkOdPrzychPrzedLimitem::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    if (f && !f->GetSTypeFormul())
        KomunikatBrakuPITD(this, f, QStringLiteral("odliczeń mieszkaniowych od przychodu"));
}

void TPIT28_OdliczMieszkOdPodPrzedLimitem::DoCheckErrors() {
    TPIT28_GeneratorCalcs::DoCheckErrors();
    TPIT28* f = F28(this);
    if (f) KomunikatBrakuPITD(this, f, QStringLiteral("odliczeń mieszkaniowych od ryczałtu"));
}

void TPIT28_PrzychOsiagWOkresZawieszDG::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f || f->GetSTypeFormul() || GetEmpty()) return;
    if (GetIsCheckAllErrors() && N(f->PIT28_OgolKwPrzychDG) < N(this))
        AddErr(errMid,
               Komunikat(QStringLiteral("Wykazane przychody osiągnięte w okresie zawieszenia wykonywania "
                                        "działalności gospodarczej przewyższają przychody z działalności "
                                        "gospodarczej ujęte w części D - popraw dane.")));
}

} // namespace Ex2022::uPIT28
