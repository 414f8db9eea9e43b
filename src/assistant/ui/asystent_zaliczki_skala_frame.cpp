#include "assistant/ui/asystent_zaliczki_skala_frame.h"

#include "assistant/engine/topics_business.h"
#include "assistant/engine/topics_income_flat.h"
#include "assistant/ui/asystent_help.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_navigation.h"
#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/base_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace asystent_zaliczki_skala_frame_cpp {

using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;

const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
const QString kArt30gKey = QStringLiteral("{8D933DE5-4206-43EE-9CDD-DD368ED876A4}");

// The grids whose edits carry two-digit month numbers; the others carry Roman ones.
bool TwoDigitMonths(const QString& Grid) {
    return Grid == u"NaleznPodatekArt30g" || Grid == u"ZaplaconPodatekArt30gM" ||
           Grid == u"ZaplaconZalArt44Ust1M";
}

QString MonthEditName(const QString& Grid, int Miesiac) {
    return TwoDigitMonths(Grid) ? Grid + QStringLiteral("%1").arg(Miesiac, 2, 10, QChar(u'0'))
                                : Grid + QLatin1String(kRoman[Miesiac - 1]);
}

// Whether the engine's collection holds a node of the interface TNode for the person that passes Test.
template <class TNode, class TCol, class TTest>
bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo, TTest Test) {
    if (!Col) return false;
    for (int i = 0; i < Col->GetItemCount(); ++i)
        if (TIntfPtr<TNode> n = AsystentQuery<TNode>(Col->GetItem(i).Get());
            n && n->GetKogo() == Kogo && Test(n))
            return true;
    return false;
}
template <class TNode, class TCol> bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo) {
    return HasNodeOf<TNode>(Col, Kogo, [](const TIntfPtr<TNode>&) { return true; });
}

bool Filled(const IAsyCurrencyPtr& Field) {
    return Field && !Field->GetEmpty();
}

} // namespace asystent_zaliczki_skala_frame_cpp

namespace uAsystentZaliczkiSkalaFrame {

using namespace uAsystentTopicFamily;
using namespace asystent_zaliczki_skala_frame_cpp;
using uAsystentControls::TAsystentExpander;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;

// ---------------------------------------------------------------- rows

TAsystentField* TZaliczkiZrodloBase::Wrap(IAsyField* Field) {
    return Field ? NewAsystentObject<TAsystentField>(AsystentZaliczkiSkalaItem, Field) : nullptr;
}

void TZaliczkiZrodloBase::CreateFields(IZaliczkiZrodloBase* Node) {
    Przychod = Koszty = Dochod = Strata = nullptr;
    if (!Node) return;
    Przychod = Wrap(Node->GetPrzychod());
    Koszty = Wrap(Node->GetKoszty());
    Dochod = Wrap(Node->GetDochod());
    Strata = Wrap(Node->GetStrata());
}

void TZaliczkiZrodlo::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiZrodlo*>(Node);
    Zaliczka = n ? Wrap(n->GetZaliczka()) : nullptr;
}

void TZaliczkiZrodloArt22Ust9::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiZrodloArt22Ust9*>(Node);
    Przychod50Proc = n ? Wrap(n->GetPrzychod50Proc()) : nullptr;
    Koszty50Proc = n ? Wrap(n->GetKoszty50Proc()) : nullptr;
}

void TZaliczkiDzialOsob::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiDzialOsob*>(Node);
    PrzychDzialOsobUmZlecArt13Pkt8 = n ? Wrap(n->GetPrzychDzialOsobUmZlecArt13Pkt8()) : nullptr;
    KosztyDzialOsobUmZlecArt13Pkt8 = n ? Wrap(n->GetKosztyDzialOsobUmZlecArt13Pkt8()) : nullptr;
}

void TZaliczkiInneZrodla::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiInneZrodla*>(Node);
    PrzychodAbsStazUczn = n ? Wrap(n->GetPrzychodAbsStazUczn()) : nullptr;
}

void TZaliczkiDzialGosp::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiDzialGosp*>(Node);
    // The frame shows the engine's income once more in this row, not its own income answer.
    DochodDG = n ? Wrap(n->GetDochod()) : nullptr;
    ZaliczkaNalezna = n ? Wrap(n->GetZaliczkaNalezna()) : nullptr;
}

// ---------------------------------------------------------------- item and collection

TAsystentZaliczkiSkalaItem::TAsystentZaliczkiSkalaItem(TAsystentBaseClass* AOwner,
                                                       IZaliczkiSkala* ZaliczkiSkala)
    : TAsystentNodeItem(AOwner, ZaliczkiSkala),
      StosunekPracy(std::make_unique<TZaliczkiZrodloArt22Ust9>(this)),
      EmeryturaKraj(std::make_unique<TZaliczkiZrodlo>(this)),
      DzialGosp(std::make_unique<TZaliczkiDzialGosp>(this)), DSPR(std::make_unique<TZaliczkiZrodlo>(this)),
      DzialOsob(std::make_unique<TZaliczkiDzialOsob>(this)), Najem(std::make_unique<TZaliczkiZrodlo>(this)),
      PrawaAutor(std::make_unique<TZaliczkiZrodloArt22Ust9>(this)),
      InneZrodla(std::make_unique<TZaliczkiInneZrodla>(this)) {}

TAsystentZaliczkiSkalaItem::~TAsystentZaliczkiSkalaItem() = default;

void TAsystentZaliczkiSkalaItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    IZaliczkiSkala* z = FTopic.Get();
    TIntfPtr<IZaliczkiPrzychodyZwolnioneOdPodatku> pzod = z ? z->GetPrzychodyZwolnioneOdPodatku() : nullptr;
    PrzychStosPracDotArt21Ust1Pkt148 = pzod ? AddField(pzod->GetPrzychStosPracDotArt21Ust1Pkt148()) : nullptr;
    PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148 =
        pzod ? AddField(pzod->GetPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148()) : nullptr;
    PrzychPrakAbsStazUcznDotArt21Ust1Pkt148 =
        pzod ? AddField(pzod->GetPrzychPrakAbsStazUcznDotArt21Ust1Pkt148()) : nullptr;
    StosunekPracy->CreateFields(z ? z->GetStosunekPracy().Get() : nullptr);
    EmeryturaKraj->CreateFields(z ? z->GetEmeryturaKraj().Get() : nullptr);
    DzialGosp->CreateFields(z ? z->GetDzialGosp().Get() : nullptr);
    DSPR->CreateFields(z ? z->GetDSPR().Get() : nullptr);
    DzialOsob->CreateFields(z ? z->GetDzialOsob().Get() : nullptr);
    Najem->CreateFields(z ? z->GetNajem().Get() : nullptr);
    PrawaAutor->CreateFields(z ? z->GetPrawaAutor().Get() : nullptr);
    InneZrodla->CreateFields(z ? z->GetInneZrodla().Get() : nullptr);
    const auto months = [&](TMiesiaceFields& Fields, auto Get) {
        Fields.fill(nullptr);
        if (z)
            for (int m = 1; m <= 12; ++m)
                Fields[size_t(m)] = AddField((z->*Get)(TMiesiac(m)));
    };
    const auto one = [&](auto Get) { return z ? AddField((z->*Get)()) : nullptr; };
    months(ZaliczkiArt44ust1, &IZaliczkiSkala::GetZaliczkiArt44ust1);
    ZaliczkiArt44ust1Razem = one(&IZaliczkiSkala::GetZaliczkiArt44ust1Razem);
    months(NaleznPodatekArt30gM, &IZaliczkiSkala::GetNaleznPodatekArt30gM);
    NaleznPodatekArt30gMRazem = one(&IZaliczkiSkala::GetNaleznPodatekArt30gMRazem);
    ZaplaconPodatekArt30gCzyRowneTak = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gCzyRowneTak);
    ZaplaconPodatekArt30gCzyRowneNie = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gCzyRowneNie);
    months(ZaplaconPodatekArt30gM, &IZaliczkiSkala::GetZaplaconPodatekArt30gM);
    ZaplaconPodatekArt30gMRazem = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gMRazem);
    ZaplaconZalArt44Ust1CzyRowneTak = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1CzyRowneTak);
    ZaplaconZalArt44Ust1CzyRowneNie = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1CzyRowneNie);
    months(ZaplaconZalArt44Ust1M, &IZaliczkiSkala::GetZaplaconZalArt44Ust1M);
    ZaplaconZalArt44Ust1MRazem = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1MRazem);
    ZaliczkiWplacone_DodatkDzialan_Tak = one(&IZaliczkiSkala::GetZaliczkiWplacone_DodatkDzialan_Tak);
    ZaliczkiWplacone_DodatkDzialan_Nie = one(&IZaliczkiSkala::GetZaliczkiWplacone_DodatkDzialan_Nie);
    ZaliczkiWplacone = one(&IZaliczkiSkala::GetZaliczkiWplacone);
    ZaliczkiWplaconePodatnik = one(&IZaliczkiSkala::GetZaliczkiWplaconePodatnik);
    months(PodatekArt44ust1b, &IZaliczkiSkala::GetPodatekArt44ust1b);
    months(OdsetkiArt22eUst1, &IZaliczkiSkala::GetOdsetkiArt22eUst1);
    months(ZaliczkiArt44ust1a, &IZaliczkiSkala::GetZaliczkiArt44ust1a);
}

TAsystentFrameClass TAsystentZaliczkiSkalaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZaliczkiSkalaFrame>();
}

QString TAsystentZaliczkiSkalaItem::Caption() {
    return ShowModalForm ? QStringLiteral("Zaliczki") : TAsystentNodeItem::Caption();
}

void TAsystentZaliczkiSkalaItem::ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                                           const TZaliczkiSkalaShowModalTypes& Types) {
    uAsystentZaliczkiArt44ust1bFrame::ShowModalItem(
        AsystentItem, Kogo,
        [](TAsystentCollection* c) { return dynamic_cast<TAsystentZaliczkiSkalaCollection*>(c) != nullptr; },
        [&Types](TAsystentItem* Owner, TAsystentItem* Own) -> TAsystentItem* {
            auto* own = dynamic_cast<TAsystentZaliczkiSkalaItem*>(Own);
            if (!own || !own->Topic()) return nullptr;
            auto* temporary = NewAsystentObject<TAsystentZaliczkiSkalaItem>(Owner, own->Topic());
            temporary->FZaliczkiShowModalTypes = Types;
            return temporary;
        });
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiSkalaCollection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - skala podatnika"),
        QStringLiteral("Zaliczki - skala małżonka"),
        QStringLiteral("616BD91B6A59432A8ED11E9B08F7CF5E"),
        QStringLiteral("F5B044F0CABE455AAC1296484B00BE92"),
        zaliczki_skala,
        QStringLiteral("\"Zaliczki skala\"")};
    return info;
}

// ---------------------------------------------------------------- frame

TAsystentZaliczkiSkalaFrame::TAsystentZaliczkiSkalaFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    BuildForm();
}

TAsystentZaliczkiSkalaFrame::~TAsystentZaliczkiSkalaFrame() = default;

void TAsystentZaliczkiSkalaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // A section's content: it goes into its expander in AfterConstruction.
    const auto section = [&](const char* Name) {
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(Name));
        w->hide();
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(8, 4, 8, 6);
        l->setSpacing(4);
        FLayouts[QLatin1String(Name)] = w;
        return w;
    };
    // A part of a section with its own name (the Layout... of the form).
    const auto part = [](QWidget* Section, const char* Name) {
        auto* w = new QWidget(Section);
        w->setObjectName(QLatin1String(Name));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(3);
        Section->layout()->addWidget(w);
        return w;
    };
    const auto label = [](QWidget* Parent, const QString& Text, const char* Name = nullptr,
                          bool Wrap = true) {
        auto* l = new QLabel(Text, Parent);
        l->setWordWrap(Wrap);
        if (Name) l->setObjectName(QLatin1String(Name));
        return l;
    };
    const auto link = [](QWidget* Parent, const char* Name, const QString& Text) {
        auto* l = new uAsystentControls::TLabel(Parent);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        return l;
    };
    const auto edit = [](QWidget* Parent, const QString& Name) {
        auto* e = new TEdit(Parent);
        e->setObjectName(Name);
        e->setFixedSize(130, 22);
        return e;
    };
    const auto check = [](QWidget* Parent, const char* Name, const QString& Text) {
        auto* c = new TCheckBox(Parent);
        c->setObjectName(QLatin1String(Name));
        c->SetCaption(Text);
        return c;
    };
    // A line of text, optionally ending in a legal-basis link.
    const auto textLine = [&](QWidget* Parent, const QString& Text, const char* LinkName = nullptr,
                              const QString& LinkText = {}) {
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        // A text before a link stays on one line, so that the link follows it.
        r->addWidget(label(Parent, Text, nullptr, !LinkName), 0);
        if (LinkName) r->addWidget(link(Parent, LinkName, LinkText), 0, Qt::AlignBottom);
        r->addStretch(1);
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(r);
    };
    // Rows of a text and an edit; a row may carry a legal-basis link after its text.
    struct TRow {
        const char* Edit;
        QString Text;
        const char* Link = nullptr;
        QString LinkText = {};
    };
    const auto rows = [&](QWidget* Parent, const std::vector<TRow>& Rows) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->setColumnStretch(0, 1);
        int r = 0;
        for (const TRow& row : Rows) {
            if (row.Link) {
                auto* h = new QHBoxLayout;
                h->setSpacing(4);
                h->addWidget(label(Parent, row.Text, nullptr, false), 0);
                h->addWidget(link(Parent, row.Link, row.LinkText), 0, Qt::AlignBottom);
                h->addStretch(1);
                g->addLayout(h, r, 0);
            } else {
                g->addWidget(label(Parent, row.Text), r, 0);
            }
            g->addWidget(edit(Parent, QLatin1String(row.Edit)), r, 1, Qt::AlignTop);
            ++r;
        }
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(g);
    };
    // Twelve months in calendar order down two columns, with the grid's total under the second.
    const auto months = [&](QWidget* Parent, const QString& Grid, bool Kwartaly,
                            const char* Razem = nullptr) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 1);
        for (int m = 1; m <= 12; ++m) {
            QString text = QLatin1String(kRoman[m - 1]);
            if (Kwartaly && m % 3 == 0)
                text += QStringLiteral(" / ") + QLatin1String(kRoman[m / 3 - 1]) + QStringLiteral(" kwartał");
            const int r = (m - 1) % 6;
            const int c = m <= 6 ? 0 : 2;
            auto* l = label(Parent, text);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(l, r, c);
            g->addWidget(edit(Parent, MonthEditName(Grid, m)), r, c + 1);
        }
        if (Razem) {
            auto* l = label(Parent, QStringLiteral("Razem"));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(l, 6, 2);
            g->addWidget(edit(Parent, QLatin1String(Razem)), 6, 3);
        }
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(g);
    };
    // A question with links; its text wraps at the width the section gives it.
    const auto HTMLLabel = [](QWidget* Parent) {
        auto* l = new uComponents::TLabel(Parent);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return l;
    };
    // A question answered by a pair of check boxes.
    const auto takNie = [&](QWidget* Parent, const char* Tak, const char* Nie) {
        auto* r = new QHBoxLayout;
        r->setSpacing(12);
        r->addWidget(check(Parent, Tak, QStringLiteral("Tak")));
        r->addWidget(check(Parent, Nie, QStringLiteral("Nie")));
        r->addStretch(1);
        static_cast<QVBoxLayout*>(Parent->layout())->addLayout(r);
        return r;
    };
    const QString przychod = QStringLiteral("Przychód");
    const QString koszty = QStringLiteral("Koszty uzyskania przychodów");
    const QString dochod = QStringLiteral("Dochód");
    const QString strata = QStringLiteral("Strata");
    const QString zaliczkaPlatnika = QStringLiteral("Zaliczka pobrana przez płatnika");

    QWidget* s = section("LPrzychodyZwolnioneOdPodatku");
    textLine(s, QStringLiteral("Przychody zwolnione od podatku na podstawie"), "Label168",
             QStringLiteral("art. 21 ust. 1 pkt 148 ustawy"));
    rows(s,
         {{"PZODPrzychStosPracDotArt21Ust1Pkt148",
           QStringLiteral("ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
                          "pracy")},
          {"PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148", QStringLiteral("z umów zlecenia, o których mowa w"),
           "Label170", QStringLiteral("art. 13 pkt 8 ustawy")},
          {"PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148",
           QStringLiteral("z praktyk absolwenckich i staży uczniowskich")}});

    s = section("LStosunekPracy");
    rows(s, {{"SPPrzychod", przychod},
             {"SPKoszty", koszty},
             {"SPDochod", dochod},
             {"SPStrata", strata},
             {"SPZaliczki", zaliczkaPlatnika},
             {"SPPrzychod50Proc", QStringLiteral("w tym przychód, o którym mowa w"), "LInfo1",
              QStringLiteral("art. 22 ust. 9 pkt 3 ustawy")},
             {"SPKoszty50Proc", QStringLiteral("w tym koszty uzyskania tego przychodu (50%)")}});

    s = section("LEmerytura");
    rows(s, {{"EmerPrzychod", przychod}, {"EmerDochod", dochod}, {"EmerZaliczka", zaliczkaPlatnika}});

    s = section("LDzialalnoscGospodarcza");
    rows(s, {{"DGPrzychod", przychod},
             {"DGKoszty", koszty},
             {"DGDochod", dochod},
             {"DGStrata", strata},
             {"DGZaliczkaNalezna", QStringLiteral("Należna zaliczka")}});

    s = section("LDSPR");
    rows(s, {{"DSPRPrzychod", przychod},
             {"DSPRKoszty", koszty},
             {"DSPRDochod", dochod},
             {"DSPRStrata", strata},
             {"DSPRZaliczka", QStringLiteral("Należna zaliczka")}});

    s = section("LDzialalnoscOsobista");
    rows(s, {{"DOPrzychod", przychod},
             {"DOKoszty", koszty},
             {"DODochod", dochod},
             {"DOStrata", strata},
             {"DOZaliczka", zaliczkaPlatnika},
             {"DOPrzychDzialOsobUmZlecArt13Pkt8",
              QStringLiteral("w tym przychód z umów zlecenia, o których mowa w"), "Label164",
              QStringLiteral("art. 13 pkt 8 ustawy")},
             {"DOKosztyDzialOsobUmZlecArt13Pkt8", QStringLiteral("w tym koszty uzyskania tego przychodu")}});

    s = section("LNajem");
    rows(s, {{"NajemPrzychod", przychod},
             {"NajemKoszty", koszty},
             {"NajemDochod", dochod},
             {"NajemStrata", strata},
             {"NajemZaliczka", QStringLiteral("Zaliczka pobrana przez płatnika")}});

    s = section("LPrawaAutorskie");
    textLine(s, QStringLiteral("Prawa autorskie i inne prawa, o których mowa w"), "LInfo4",
             QStringLiteral("art. 18 ustawy"));
    rows(s, {{"PrawaAutorskiePrzychod", przychod},
             {"PrawaAutorskieKoszty", koszty},
             {"PrawaAutorskieDochod", dochod},
             {"PrawaAutorskieStrata", strata},
             {"PrawaAutorskieZaliczka", zaliczkaPlatnika},
             {"PrawaAutorskiePrzychod50Proc", QStringLiteral("w tym przychód, o którym mowa w"), "LInfo5",
              QStringLiteral("art. 22 ust. 9 pkt 1-3 ustawy")},
             {"PrawaAutorskieKoszty50Proc", QStringLiteral("w tym koszty uzyskania tego przychodu (50%)")}});

    s = section("LInneZrodla");
    rows(s, {{"InneZrodlaPrzychod", przychod},
             {"InneZrodlaKoszty", koszty},
             {"InneZrodlaDochod", dochod},
             {"InneZrodlaStrata", strata},
             {"InneZrodlaZaliczka", zaliczkaPlatnika},
             {"InneZrodlaPrzychodAbsStazUczn",
              QStringLiteral("w tym przychód z praktyk absolwenckich i staży uczniowskich")}});

    s = section("LZaliczkiArt44ust1");
    {
        QWidget* napis = part(s, "LayoutNapis");
        auto* r = new QHBoxLayout;
        r->setSpacing(4);
        r->addWidget(label(napis, QStringLiteral("Należne zaliczki, o których mowa w"), nullptr, false));
        r->addWidget(link(napis, "LInfo8", QStringLiteral("art. 44 ust. 1 ustawy")), 0, Qt::AlignBottom);
        r->addStretch(1);
        r->addWidget(link(napis, "Label174", QStringLiteral("więcej >")), 0, Qt::AlignBottom);
        static_cast<QVBoxLayout*>(napis->layout())->addLayout(r);
        QWidget* l1 = part(s, "Layout1");
        months(l1, QStringLiteral("ZaliczkiArt44ust1"), true, "ZaliczkiArt44ust1Razem");
        QWidget* l2 = part(s, "Layout2");
        textLine(l2, QStringLiteral("Należny podatek, o którym mowa w"), "LInfo10",
                 QStringLiteral("art. 30g ustawy"));
        months(l2, QStringLiteral("NaleznPodatekArt30g"), true, "NaleznPodatekArt30gRazem");
        textLine(l2, QStringLiteral("Razem należny podatek, o którym mowa w"), "LInfo14",
                 QStringLiteral("art. 30g ustawy"));
        QWidget* l10 = part(s, "Layout10");
        FHTMLLabel2 = HTMLLabel(l10);
        FHTMLLabel2->setObjectName(QStringLiteral("FHTMLLabel2"));
        l10->layout()->addWidget(FHTMLLabel2);
        takNie(l10, "ZaplaconPodatekArt30gCzyRowneTak", "ZaplaconPodatekArt30gCzyRowneNie");
        QWidget* l3 = part(s, "Layout3");
        textLine(l3, QStringLiteral("Zapłacony podatek, o którym mowa w"), "LInfo11",
                 QStringLiteral("art. 30g ustawy"));
        months(l3, QStringLiteral("ZaplaconPodatekArt30gM"), true, "ZaplaconPodatekArt30gMRazem");
        textLine(l3, QStringLiteral("Razem zapłacony podatek, o którym mowa w"), "LInfo15",
                 QStringLiteral("art. 30g ustawy"));
        QWidget* l11 = part(s, "Layout11");
        FHTMLLabel3 = HTMLLabel(l11);
        FHTMLLabel3->setObjectName(QStringLiteral("FHTMLLabel3"));
        l11->layout()->addWidget(FHTMLLabel3);
        takNie(l11, "ZaplaconZalArt44Ust1CzyRowneTak", "ZaplaconZalArt44Ust1CzyRowneNie");
        QWidget* l4 = part(s, "Layout4");
        textLine(l4, QStringLiteral("Zapłacone zaliczki oraz podatek, o którym mowa w"), "LInfo12",
                 QStringLiteral("art. 30g ustawy"));
        months(l4, QStringLiteral("ZaplaconZalArt44Ust1M"), true, "ZaplaconZalArt44Ust1MRazem");
    }

    s = section("LSumaZaliczek");
    {
        FLabel175 = HTMLLabel(s);
        FLabel175->setObjectName(QStringLiteral("Label175"));
        FLabel175->SetText(QStringLiteral("Czy program ma obliczyć poniższą kwotę jako sumę należnych "
                                          "zaliczek za rok podatkowy (w tym zaliczek "
                                          "pobranych przez płatników lub przekazanych płatnikowi będącemu "
                                          "spółką nieruchomościową) i zapłaconego "
                                          "podatku, o którym mowa w <a href=dwda>art. 30g ustawy</a>?"));
        s->layout()->addWidget(FLabel175);
        QHBoxLayout* r =
            takNie(s, "ZaliczkiWplacone_DodatkDzialan_Tak", "ZaliczkiWplacone_DodatkDzialan_Nie");
        r->insertWidget(2, link(s, "Label173", QStringLiteral("więcej >")), 0, Qt::AlignVCenter);
        auto* suma = new QHBoxLayout;
        suma->setSpacing(4);
        suma->addWidget(label(s, QStringLiteral("Suma wpłaconych zaliczek"), nullptr, false));
        FLabel172 = label(s, QStringLiteral("podatnika"), "Label172");
        suma->addWidget(FLabel172);
        suma->addStretch(1);
        suma->addWidget(edit(s, QStringLiteral("SumaWplaconychZaliczekPodatnik")));
        static_cast<QVBoxLayout*>(s->layout())->addLayout(suma);
        FLabel113 = new uComponents::TLabel(s);
        FLabel113->setObjectName(QStringLiteral("Label113"));
        FLabel113->SetWordWrap(true);
        FLabel113->SetText(QStringLiteral("Kwota obejmuje zaliczki %kogo% wpłacone w roku podatkowym."));
        s->layout()->addWidget(FLabel113);
    }

    s = section("LPodatekArt44ust1b");
    textLine(s, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w"), "LInfo6",
             QStringLiteral("art. 44 ust. 1b ustawy"));
    months(s, QStringLiteral("PodatekArt44ust1b"), false);

    s = section("LOdsetkiArt22eUst1");
    textLine(s, QStringLiteral("Odsetki naliczone zgodnie z"), "LInfo7",
             QStringLiteral("art. 22e ust. 1 pkt 4 i ust. 2 ustawy"));
    months(s, QStringLiteral("OdsetkiArt22eUst1"), false);

    s = section("LZaliczkiArt44ust1a");
    textLine(s, QStringLiteral("Należne zaliczki wpłacane samodzielnie, o których mowa w"), "LInfo9",
             QStringLiteral("art. 44 ust. 1a, 1c i 7 ustawy"));
    months(s, QStringLiteral("ZaliczkiArt44ust1a"), false);
}

TAsystentExpander* TAsystentZaliczkiSkalaFrame::CreateSectionExpander(const QString& Text, QWidget* Layout) {
    TAsystentExpander* e = uAsystentZaliczkiArt44ust1bFrame::CreateSectionExpander(this, Text, Layout);
    e->OnExpand = [this, e](QObject*) { UpdateFrameHeight(e); };
    return e;
}

void TAsystentZaliczkiSkalaFrame::UpdateFrameHeight(TAsystentExpander* Expander) {
    // Every section's content, the sum's as well, takes the height its layout needs at its width.
    uAsystentZaliczkiArt44ust1bFrame::UpdateFrameHeight(this, Expander);
}

void TAsystentZaliczkiSkalaFrame::ShowModalSection(TAsystentExpander* Expander) {
    FShowModalActive = true;
    uAsystentZaliczkiArt44ust1bFrame::ShowModalSection(Expander);
}

void TAsystentZaliczkiSkalaFrame::RestartHeightTimer() {
    if (!FUpdateHeightTimer) return;
    FUpdateHeightTimer->stop();
    FUpdateHeightTimer->start();
}

void TAsystentZaliczkiSkalaFrame::HeightTimerTimer() {
    FUpdateHeightTimer->stop();
    UpdateFrameHeight(nullptr);
}

void TAsystentZaliczkiSkalaFrame::ShowArt30gLegalBasis() {
    uAsystentControls::THelpController help(this, uAsystentControls::htPodstawaPrawna);
    help.Caption = QStringLiteral("Podstawa prawna");
    help.Analytic = kArt30gKey;
    help.Event(this);
}

std::vector<TAsystentExpander*> TAsystentZaliczkiSkalaFrame::Sections() const {
    return {FPrzychodyZwolnioneOdPodatkuExpander,
            FStosunekPracyExpander,
            FEmeryturaExpander,
            FDzialGospExpander,
            FDSPRExpander,
            FDzialOsobExpander,
            FNajemExpander,
            FPrawaAutorExpander,
            FInneZrodlaExpander,
            FZaliczkiArt44ust1Expander,
            FSumaWplaconychZaliczek,
            FPodatekArt44ust1bExpander,
            FOdsetkiArt22eUst1Expander,
            FZaliczkiArt44ust1aExpander};
}

void TAsystentZaliczkiSkalaFrame::AfterConstruction() {
    FFirstUpdate = FFirstUpdateModal = true;
    FShowModalActive = false;
    FUpdateHeightTimer = new uTimerInternal::TTimer(this);
    FUpdateHeightTimer->setInterval(1);
    FUpdateHeightTimer->setSingleShot(true);
    connect(FUpdateHeightTimer, &QTimer::timeout, this, [this] { HeightTimerTimer(); });

    const auto at = [this](const char* Name) { return FLayouts.at(QLatin1String(Name)); };
    FPrzychodyZwolnioneOdPodatkuExpander = CreateSectionExpander(
        QStringLiteral("Przychody zwolnione od podatku ..."), at("LPrzychodyZwolnioneOdPodatku"));
    FStosunekPracyExpander =
        CreateSectionExpander(QStringLiteral("Stosunek służbowy, stosunek pracy ..."), at("LStosunekPracy"));
    FEmeryturaExpander = CreateSectionExpander(
        QStringLiteral("Emerytury - renty oraz inne krajowe świadczenia ..."), at("LEmerytura"));
    FDzialGospExpander = CreateSectionExpander(QStringLiteral("Pozarolnicza działalność gospodarcza"),
                                               at("LDzialalnoscGospodarcza"));
    FDSPRExpander = CreateSectionExpander(QStringLiteral("Działy specjalne produkcji rolnej"), at("LDSPR"));
    FDzialOsobExpander =
        CreateSectionExpander(QStringLiteral("Działalność wykonywana osobiście"), at("LDzialalnoscOsobista"));
    FNajemExpander = CreateSectionExpander(QStringLiteral("Najem lub dzierżawa"), at("LNajem"));
    FPrawaAutorExpander =
        CreateSectionExpander(QStringLiteral("Prawa autorskie i inne prawa ..."), at("LPrawaAutorskie"));
    FInneZrodlaExpander = CreateSectionExpander(
        QStringLiteral("Inne źródła (w tym emerytury - renty z zagranicy)"), at("LInneZrodla"));
    FZaliczkiArt44ust1Expander =
        CreateSectionExpander(QStringLiteral("Zaliczki z działalności gospodarczej i najmu oraz podatek ..."),
                              at("LZaliczkiArt44ust1"));
    FSumaWplaconychZaliczek = CreateSectionExpander(
        QStringLiteral("Suma wpłaconych zaliczek, zaliczek pobranych przez płatników ... oraz wpłaconego "
                       "podatku ..."),
        at("LSumaZaliczek"));
    FPodatekArt44ust1bExpander = CreateSectionExpander(
        QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w ..."), at("LPodatekArt44ust1b"));
    FOdsetkiArt22eUst1Expander =
        CreateSectionExpander(QStringLiteral("Odsetki naliczone zgodnie z ..."), at("LOdsetkiArt22eUst1"));
    FZaliczkiArt44ust1aExpander = CreateSectionExpander(
        QStringLiteral(
            "Należne zaliczki wpłacane samodzielnie z innych źródeł niż działalność gospodarcza i najem"),
        at("LZaliczkiArt44ust1a"));

    for (const char* name : {"ZaliczkiWplacone_DodatkDzialan_Tak", "ZaliczkiWplacone_DodatkDzialan_Nie"})
        if (TCheckBox* c = CheckBox(QLatin1String(name))) c->SetAutoSize(true);
    const auto podstawa = [this](const char* Label, const char* Key) {
        AddPodstawaPrawna(OwnLabel(QLatin1String(Label)), QLatin1String(Key));
    };
    podstawa("LInfo1", "{3FC2C828-0929-48D7-B5F3-1563CBF02A78}");
    podstawa("LInfo4", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}");
    podstawa("LInfo5", "{6711504D-8D2E-4F02-925F-8DC0B152F740}");
    podstawa("LInfo6", "{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}");
    podstawa("LInfo7", "{306E2402-E7D9-448E-8FB8-C8A173570CF2}");
    podstawa("LInfo8", "{E8AF7707-053B-44C9-A6A4-523A65025AAF}");
    podstawa("LInfo9", "{941D7315-E0C7-4561-89B4-EEDD48CD737C}");
    for (const char* l : {"LInfo10", "LInfo11", "LInfo12", "LInfo14", "LInfo15"})
        podstawa(l, "{8D933DE5-4206-43EE-9CDD-DD368ED876A4}");
    podstawa("Label164", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}");
    podstawa("Label170", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}");
    podstawa("Label168", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}");
    OwnLabel(QStringLiteral("Label174"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają również podatnicy, o "
            "których "
            "mowa w <a href=\"{4D9E818C-2405-46EA-8928-053CC4E11E61}\">art. 44 ust. 14 ustawy</a>."));
    OwnLabel(QStringLiteral("Label173"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Można wybrać \"tak\" tylko wtedy, gdy kwota zaliczek FAKTYCZNIE ZAPŁACONYCH i pobranych przez "
            "płatników lub przekazanych płatnikom (spółkom nieruchomościowym) jest równa kwocie zaliczek "
            "NALEŻNYCH."));

    // The question labels carry links to the legal basis; their resizes end in one height update.
    const auto html = [this](uComponents::TLabel* Label) {
        Label->SetHTMLEnabled(true);
        Label->SetWordWrap(true);
        Label->OnLinkClick = [this](THTMLLabel*, THTMLLink*) { ShowArt30gLegalBasis(); };
    };
    html(FLabel175);
    FLabel175->OnResize = [this](uComponents::TLabel*) { RestartHeightTimer(); };
    for (uComponents::TLabel* l : {FHTMLLabel2, FHTMLLabel3}) {
        html(l);
        l->SetFontSize(13);
    }
    FHTMLLabel2->SetText(QStringLiteral(
        "Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH podatków, o których mowa w <a "
        "href=dwda>art. 30g ustawy</a> równe były NALEŻNYM podatkom, o którym mowa w <a href=dwda>art. 30g "
        "ustawy</a>?"));
    FHTMLLabel3->SetText(QStringLiteral(
        "Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH zaliczek równe były NALEŻNYM "
        "zaliczkom?"));
    FLabel113->OnResize = [this](uComponents::TLabel*) { RestartHeightTimer(); };
    FLabel113->hide();
    TAsystentTopicFrame::AfterConstruction();
    // The section contents take the heights of the texts set above.
    UpdateFrameHeight(nullptr);
}

uAsystentControls::TEdit* TAsystentZaliczkiSkalaFrame::Edit(const QString& Name) const {
    return FormControl<TEdit>(Name);
}
uAsystentControls::TCheckBox* TAsystentZaliczkiSkalaFrame::CheckBox(const QString& Name) const {
    return FormControl<TCheckBox>(Name);
}
uAsystentControls::TLabel* TAsystentZaliczkiSkalaFrame::OwnLabel(const QString& Name) const {
    return FormControl<uAsystentControls::TLabel>(Name);
}
QWidget* TAsystentZaliczkiSkalaFrame::Control(const QString& Name) const {
    return ClientArea()->findChild<QWidget*>(Name);
}
uAsystentControls::TEdit* TAsystentZaliczkiSkalaFrame::MonthEdit(const QString& Grid, int Miesiac) const {
    return Miesiac >= 1 && Miesiac <= 12 ? Edit(MonthEditName(Grid, Miesiac)) : nullptr;
}

QStringList TAsystentZaliczkiSkalaFrame::MonthNames(const QString& Grid, bool Razem) const {
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << MonthEditName(Grid, m);
    if (Razem) names << Grid + QStringLiteral("Razem");
    return names;
}

bool TAsystentZaliczkiSkalaFrame::AnyFilled(const QStringList& Names) const {
    std::vector<QWidget*> controls;
    for (const QString& n : Names)
        if (QWidget* c = Control(n)) controls.push_back(c);
    return uAsystentControls::AnyControlFilled(controls);
}

void TAsystentZaliczkiSkalaFrame::CheckSourceModules() {
    FStosunekPracyExists = FEmeryturaExists = FEmeryturaZaliczkiExists = FDzialGospExists =
        FDSPRKsiegiExists = FDzialOsobExists = FNajemExists = FPrawaAutorExists = FInneZrodlaExists =
            FOdplatneZbycie = false;
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    if (!root) return;
    const TKogoDane kogo = ItemKogo();
    FStosunekPracyExists = HasNodeOf<IStosunekPracy>(root->GetStosunekPracy(), kogo);
    FEmeryturaExists = HasNodeOf<IEmerytura>(root->GetEmerytura(), kogo);
    FDzialGospExists = HasNodeOf<IDzialGospZasadyOgolne>(root->GetDGZasadyOgolne(), kogo,
                                                         [](const TIntfPtr<IDzialGospZasadyOgolne>& n) {
                                                             IAsyBooleanPtr skala = n->GetFormaOpodatSkala();
                                                             return skala && skala->GetValue();
                                                         });
    FDSPRKsiegiExists =
        HasNodeOf<IDzialySpecjalneProdukcjiRolnej>(root->GetDzialySpecjalneProdukcjiRolnej(), kogo);
    FDzialOsobExists = HasNodeOf<IDzialalnoscOsobista>(root->GetDzialalnoscOsobista(), kogo);
    FNajemExists = HasNodeOf<INajem>(root->GetNajemSkala(), kogo);
    FPrawaAutorExists = HasNodeOf<IPrawaAutorskie>(root->GetPrawaAutorskie(), kogo);
    FInneZrodlaExists = HasNodeOf<IInneZrodla>(root->GetInneZrodla(), kogo);
    FOdplatneZbycie = HasNodeOf<IOdplatneZbycieRzeczyArt10>(root->GetOdplatneZbycieRzeczyArt10(), kogo);
    // Pensions that may carry advances of their own: any of the person's pensions but one plain domestic
    // pension (revenue only, neither gross-up amount). The other person's pensions do not count.
    if (TIntfPtr<IEmeryturaCol> col = root->GetEmerytura()) {
        int pensions = 0;
        int plain = 0;
        for (int i = 0; i < col->GetItemCount(); ++i) {
            TIntfPtr<IEmerytura> e = AsystentQuery<IEmerytura>(col->GetItem(i).Get());
            if (!e || e->GetKogo() != kogo) continue;
            ++pensions;
            TIntfPtr<IEmeryturaPolska> p = AsystentQuery<IEmeryturaPolska>(e.Get());
            if (plain == 0 && p && Filled(p->GetPrzychod()) && !Filled(p->GetNieubruttowiona()) &&
                !Filled(p->GetUbruttowiona()))
                plain = 1;
        }
        FEmeryturaZaliczkiExists = pensions > plain;
    }
}

bool TAsystentZaliczkiSkalaFrame::PITSkalaExists() const {
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = root ? root->GetZestaw() : TIntfPtr<IDataTransferSet>();
    if (!set) return false;
    // Spouses filing jointly have one return, the taxpayer's.
    const TKogoDanePIT kogo = set->GetRodzajRozliczenia() != rrMalzonkowRazem && ItemKogo() == kdMal
                                  ? kogo_malzonka
                                  : kogo_podatnika;
    return bool(set->GetPITSkala(kogo, false, rp_Default));
}

void TAsystentZaliczkiSkalaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentZaliczkiSkalaItem*>(AsystentItem());
    if (!item) return;
    const QString osoba = ItemKogo() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    FLabel172->setText(osoba);
    if (FLabel113->Text().contains(QStringLiteral("%kogo%")))
        FLabel113->SetText(FLabel113->Text().replace(QStringLiteral("%kogo%"), osoba));
    TopBar()->setVisible(!item->ShowModalForm);

    const auto bind = [this](const char* Name, TAsystentField* Field) {
        Bind(Edit(QLatin1String(Name)), Field);
    };
    const auto bindCheck = [this](const char* Name, TAsystentField* Field) {
        Bind(CheckBox(QLatin1String(Name)), Field);
    };
    const auto bindMonths = [this](const QString& Grid, const TMiesiaceFields& Fields) {
        for (int m = 1; m <= 12; ++m)
            Bind(MonthEdit(Grid, m), Fields[size_t(m)]);
    };
    bind("PZODPrzychStosPracDotArt21Ust1Pkt148", item->PrzychStosPracDotArt21Ust1Pkt148);
    bind("PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148", item->PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148);
    bind("PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148", item->PrzychPrakAbsStazUcznDotArt21Ust1Pkt148);
    const auto bindRow = [&](const QString& Prefix, TZaliczkiZrodloBase* Row, const char* Zaliczka) {
        Bind(Edit(Prefix + "Przychod"), Row->Przychod);
        Bind(Edit(Prefix + "Koszty"), Row->Koszty);
        Bind(Edit(Prefix + "Dochod"), Row->Dochod);
        Bind(Edit(Prefix + "Strata"), Row->Strata);
        if (auto* z = dynamic_cast<TZaliczkiZrodlo*>(Row))
            Bind(Edit(Prefix + QLatin1String(Zaliczka)), z->Zaliczka);
    };
    bindRow(QStringLiteral("SP"), item->StosunekPracy.get(), "Zaliczki");
    bind("SPPrzychod50Proc", item->StosunekPracy->Przychod50Proc);
    bind("SPKoszty50Proc", item->StosunekPracy->Koszty50Proc);
    bind("EmerPrzychod", item->EmeryturaKraj->Przychod);
    bind("EmerDochod", item->EmeryturaKraj->Dochod);
    bind("EmerZaliczka", item->EmeryturaKraj->Zaliczka);
    bind("DGPrzychod", item->DzialGosp->Przychod);
    bind("DGKoszty", item->DzialGosp->Koszty);
    bind("DGDochod", item->DzialGosp->DochodDG);
    bind("DGStrata", item->DzialGosp->Strata);
    bind("DGZaliczkaNalezna", item->DzialGosp->ZaliczkaNalezna);
    bindRow(QStringLiteral("DSPR"), item->DSPR.get(), "Zaliczka");
    bindRow(QStringLiteral("DO"), item->DzialOsob.get(), "Zaliczka");
    bind("DOPrzychDzialOsobUmZlecArt13Pkt8", item->DzialOsob->PrzychDzialOsobUmZlecArt13Pkt8);
    bind("DOKosztyDzialOsobUmZlecArt13Pkt8", item->DzialOsob->KosztyDzialOsobUmZlecArt13Pkt8);
    bindRow(QStringLiteral("Najem"), item->Najem.get(), "Zaliczka");
    bindRow(QStringLiteral("PrawaAutorskie"), item->PrawaAutor.get(), "Zaliczka");
    bind("PrawaAutorskiePrzychod50Proc", item->PrawaAutor->Przychod50Proc);
    bind("PrawaAutorskieKoszty50Proc", item->PrawaAutor->Koszty50Proc);
    bindRow(QStringLiteral("InneZrodla"), item->InneZrodla.get(), "Zaliczka");
    bind("InneZrodlaPrzychodAbsStazUczn", item->InneZrodla->PrzychodAbsStazUczn);
    bindMonths(QStringLiteral("ZaliczkiArt44ust1"), item->ZaliczkiArt44ust1);
    bind("ZaliczkiArt44ust1Razem", item->ZaliczkiArt44ust1Razem);
    bindMonths(QStringLiteral("NaleznPodatekArt30g"), item->NaleznPodatekArt30gM);
    bind("NaleznPodatekArt30gRazem", item->NaleznPodatekArt30gMRazem);
    bindCheck("ZaplaconPodatekArt30gCzyRowneTak", item->ZaplaconPodatekArt30gCzyRowneTak);
    bindCheck("ZaplaconPodatekArt30gCzyRowneNie", item->ZaplaconPodatekArt30gCzyRowneNie);
    bindMonths(QStringLiteral("ZaplaconPodatekArt30gM"), item->ZaplaconPodatekArt30gM);
    bind("ZaplaconPodatekArt30gMRazem", item->ZaplaconPodatekArt30gMRazem);
    bindCheck("ZaplaconZalArt44Ust1CzyRowneTak", item->ZaplaconZalArt44Ust1CzyRowneTak);
    bindCheck("ZaplaconZalArt44Ust1CzyRowneNie", item->ZaplaconZalArt44Ust1CzyRowneNie);
    bindMonths(QStringLiteral("ZaplaconZalArt44Ust1M"), item->ZaplaconZalArt44Ust1M);
    bind("ZaplaconZalArt44Ust1MRazem", item->ZaplaconZalArt44Ust1MRazem);
    bindCheck("ZaliczkiWplacone_DodatkDzialan_Tak", item->ZaliczkiWplacone_DodatkDzialan_Tak);
    bindCheck("ZaliczkiWplacone_DodatkDzialan_Nie", item->ZaliczkiWplacone_DodatkDzialan_Nie);
    bind("SumaWplaconychZaliczekPodatnik", item->ZaliczkiWplaconePodatnik);
    bindMonths(QStringLiteral("PodatekArt44ust1b"), item->PodatekArt44ust1b);
    bindMonths(QStringLiteral("OdsetkiArt22eUst1"), item->OdsetkiArt22eUst1);
    bindMonths(QStringLiteral("ZaliczkiArt44ust1a"), item->ZaliczkiArt44ust1a);

    bool height = false;
    // The sections are decided once per frame; later runs only rebind.
    if (FFirstUpdate) {
        FFirstUpdate = false;
        CheckSourceModules();
        if (item->ShowModalForm) {
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
        } else {
            const auto row = [](const QString& Prefix, const QStringList& Further,
                                const char* Zaliczka = "Zaliczka") {
                QStringList names{Prefix + "Przychod", Prefix + "Koszty", Prefix + "Dochod",
                                  Prefix + "Strata", Prefix + QLatin1String(Zaliczka)};
                return names + Further;
            };
            FPrzychodyZwolnioneOdPodatkuExpander->SetIsExpanded(AnyFilled(
                {"PZODPrzychStosPracDotArt21Ust1Pkt148", "PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148",
                 "PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148"}));
            FStosunekPracyExpander->SetIsExpanded(
                FStosunekPracyExists ||
                AnyFilled(row("SP", {"SPPrzychod50Proc", "SPKoszty50Proc"}, "Zaliczki")));
            FEmeryturaExpander->SetIsExpanded(FEmeryturaExists ||
                                              AnyFilled({"EmerPrzychod", "EmerDochod", "EmerZaliczka"}));
            FDzialGospExpander->SetIsExpanded(FDzialGospExists ||
                                              AnyFilled(row("DG", {}, "ZaliczkaNalezna")));
            FDSPRExpander->SetIsExpanded(FDSPRKsiegiExists || AnyFilled(row("DSPR", {})));
            FDzialOsobExpander->SetIsExpanded(FDzialOsobExists ||
                                              AnyFilled(row("DO", {"DOPrzychDzialOsobUmZlecArt13Pkt8",
                                                                   "DOKosztyDzialOsobUmZlecArt13Pkt8"})));
            FNajemExpander->SetIsExpanded(FNajemExists || AnyFilled(row("Najem", {})));
            FPrawaAutorExpander->SetIsExpanded(
                FPrawaAutorExists || AnyFilled(row("PrawaAutorskie", {"PrawaAutorskiePrzychod50Proc",
                                                                      "PrawaAutorskieKoszty50Proc"})));
            FInneZrodlaExpander->SetIsExpanded(
                FInneZrodlaExists || AnyFilled(row("InneZrodla", {"InneZrodlaPrzychodAbsStazUczn"})));
            FZaliczkiArt44ust1aExpander->SetIsExpanded(FInneZrodlaExists || FOdplatneZbycie ||
                                                       FEmeryturaZaliczkiExists || FDzialOsobExists ||
                                                       AnyFilled(MonthNames("ZaliczkiArt44ust1a", false)));
            FZaliczkiArt44ust1Expander->SetIsExpanded(FNajemExists || FDzialGospExists || FDSPRKsiegiExists ||
                                                      AnyFilled(MonthNames("ZaliczkiArt44ust1", true) +
                                                                MonthNames("NaleznPodatekArt30g", true) +
                                                                MonthNames("ZaplaconPodatekArt30gM", true) +
                                                                MonthNames("ZaplaconZalArt44Ust1M", true)));
            FOdsetkiArt22eUst1Expander->SetIsExpanded(AnyFilled(MonthNames("OdsetkiArt22eUst1", false)));
            FPodatekArt44ust1bExpander->SetIsExpanded(AnyFilled(MonthNames("PodatekArt44ust1b", false)));
            FSumaWplaconychZaliczek->SetIsExpanded(PITSkalaExists());
            height = true;
        }
    }
    if (item->ShowModalForm && FFirstUpdateModal) {
        FFirstUpdateModal = false;
        const TZaliczkiSkalaShowModalTypes& types = item->FZaliczkiShowModalTypes;
        const auto show = [this](TAsystentExpander* E, bool Show) {
            if (Show)
                ShowModalSection(E);
            else
                uAsystentZaliczkiArt44ust1bFrame::SetSectionVisible(E, false);
        };
        using T = TZaliczkiSkalaShowModalType;
        show(FStosunekPracyExpander, types.contains(T::StosunekPracy));
        show(FEmeryturaExpander, types.contains(T::EmeryturaKraj));
        show(FDzialGospExpander, types.contains(T::DzialGosp));
        show(FDSPRExpander, types.contains(T::DSPR));
        show(FDzialOsobExpander, types.contains(T::DzialOsob));
        show(FNajemExpander, types.contains(T::Najem));
        show(FPrawaAutorExpander, types.contains(T::PrawaAutor));
        show(FInneZrodlaExpander, types.contains(T::InneZrodla));
        show(FZaliczkiArt44ust1aExpander, (types.contains(T::ZaliczkiArt44ust1a) && FPrawaAutorExists) ||
                                              FInneZrodlaExists || FOdplatneZbycie ||
                                              FEmeryturaZaliczkiExists || FDzialOsobExists);
        show(FZaliczkiArt44ust1Expander, types.contains(T::ZaliczkiArt44ust1));
        show(FOdsetkiArt22eUst1Expander, types.contains(T::OdsetkiArt22eUst1));
        show(FPodatekArt44ust1bExpander, types.contains(T::PodatekArt44ust1b));
        show(FPrzychodyZwolnioneOdPodatkuExpander, types.contains(T::PrzychodyZwolnioneOdPodatku));
        show(FSumaWplaconychZaliczek, FShowModalActive);
        height = true;
    }
    if (height) UpdateFrameHeight(nullptr);
}

void TAsystentZaliczkiSkalaFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    // Controls without a designed number take their place in the list.
    for (size_t i = 0; i < ControlList().size(); ++i)
        if (ControlTag(ControlList()[i]) == 0) SetControlTag(ControlList()[i], int(i));
}

void RegisterZaliczkiSkalaTopic() {
    RegisterTopicCollection<TAsystentZaliczkiSkalaCollection, IZaliczkiSkalaCol>(
        QStringLiteral("TAsystentZaliczkiSkalaCollection"));
}

} // namespace uAsystentZaliczkiSkalaFrame
