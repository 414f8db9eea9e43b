// A text merged into the current forms: every box stands as the settlement saved then and opened anew gives
// it, whose value it is with it.
#include "fresh_check.h"

#include "kit/window_kit.h"
#include "ui/main/import_form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_text_merge {

// The head of a text of the taxpayer's PIT-37, amounts with a decimal comma.
const QByteArray kHead =
    "[Rozliczenie]\r\nrodzaj=1\r\nNazwa=tekst\r\n[FORM:PIT-37,a]\r\n*kogo=0\r\n*DecSep=,\r\n";

struct TextMerge : FreshConverterTest {
    // The text imported into the window's own forms through the dialog, its new set of forms declined.
    void Merge(const QByteArray& Text) {
        const QString file = FFiles.filePath(QStringLiteral("import.txt"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(Text);
        }
        bool posted = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<TImportForm*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d->Loading() || !d->RozliczenieBase()) return;
            poll.stop();
            QCheckBox* another = d->TworzAnalogicznyZestaw();
            if (another->isChecked())
                QTest::mouseClick(another, Qt::LeftButton, {}, QPoint(6, another->height() / 2));
            posted = true;
            kit::Click(d->PostButton());
        });
        poll.start();
        (void)w->ShowImportFormModalOpen(file);
        ASSERT_TRUE(posted);
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
};

// A text of PIT-37 that holds one part of a sum (the foreign part of box 48) into forms where the sum is
// empty: the sum is the calculation's, as the settlement saved then and opened anew has it.
TEST_F(TextMerge, APartOfASumMakesTheSumTheCalculations) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    TPITFormul* pit = r()->AllPITFormulList().front();
    IDataTransferItem* sum = Box(pit, QStringLiteral("48"));
    IDataTransferItem* part = Box(pit, QStringLiteral("48.2"));
    ASSERT_TRUE(sum && part);
    ASSERT_TRUE(sum->GetIsEmpty());
    ASSERT_NO_FATAL_FAILURE(Merge(kHead + part->GetAnalytic().toUtf8() + "=3000\r\n"));
    EXPECT_EQ(GetItemValueText(sum), QStringLiteral("3000"));
    EXPECT_EQ(int(sum->GetValueState()), int(vs_default));
    EXPECT_EQ(int(part->GetValueState()), int(vs_user));
    ExpectFresh("merged");
}

// What the person did to the boxes before the text came stands where the text says nothing of it: a sum typed
// and locked keeps its amount, its state and its lock against the part the text brings, and the note of the
// box the text fills stays with it.
TEST_F(TextMerge, WhatThePersonDidToABoxStandsWhereTheTextSaysNothingOfIt) {
    struct TCase {
        const char* Name;
        const char* Sum;  // typed into the sum and locked, or nothing
        const char* Note; // on the part the text fills
    };
    const TCase cases[] = {
        {"a typed and locked sum", "5000", ""},
        {"a note on the part", "", "z umowy"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
        TPITFormul* pit = r()->AllPITFormulList().front();
        IDataTransferItem* sum = Box(pit, QStringLiteral("48"));
        IDataTransferItem* part = Box(pit, QStringLiteral("48.2"));
        ASSERT_TRUE(sum && part);
        if (*c.Sum) {
            ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("48")), QLatin1String(c.Sum)));
            ASSERT_NO_FATAL_FAILURE(FocusBox(Control(QStringLiteral("48"))));
            ASSERT_NO_FATAL_FAILURE(Menu("miBlokadaObliczania"));
            ASSERT_SOON_LONG(!w->GetLockInterface());
            ASSERT_EQ(GetItemValueText(sum), QLatin1String(c.Sum));
            ASSERT_TRUE(sum->GetCalcLockByUser());
        }
        if (*c.Note) part->SetNote(QString::fromUtf8(c.Note));
        r()->Calculate();
        const QString before = GetItemValueText(sum);
        const int state = int(sum->GetValueState());
        r()->ResetModified(); // the merge asks to save first otherwise
        ASSERT_NO_FATAL_FAILURE(Merge(kHead + part->GetAnalytic().toUtf8() + "=3000\r\n"));
        EXPECT_EQ(GetItemValueText(part), QStringLiteral("3000"));
        EXPECT_EQ(part->GetNote(), QString::fromUtf8(c.Note));
        if (*c.Sum) {
            EXPECT_EQ(GetItemValueText(sum), before);
            EXPECT_EQ(int(sum->GetValueState()), state);
            EXPECT_TRUE(sum->GetCalcLockByUser());
        }
        ExpectFresh("merged");
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// A box of a person's data that the text fills is the person's typed value wherever it lands: the spouse's
// country on her DSF-1 in a joint settlement whose return gives her the taxpayer's address stays typed, and
// her record takes it, as the settlement opened anew reads it.
TEST_F(TextMerge, APersonsBoxTheTextFillsIsTypedAndTheRecordTakesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-spouses-separately-pit37.xml"));
    r()->ConvertRodzajRozliczenia(rrMalzonkowRazem);
    r()->Calculate();
    TPITFormul* dsf = r()->FormulCollections()
                          .GetCollectionBySymbol(cFormulSymbols()[size_t(DSF1)].Symbol)
                          ->AddExternal(kogo_malzonka);
    ASSERT_TRUE(dsf);
    r()->Calculate();
    IDataTransferItem* kraj = Box(dsf, QStringLiteral("11"));
    ASSERT_TRUE(kraj);
    r()->ResetModified();
    ASSERT_NO_FATAL_FAILURE(
        Merge("[Rozliczenie]\r\nrodzaj=3\r\nNazwa=tekst\r\n[FORM:DSF-1,a]\r\n*kogo=1\r\n" +
              kraj->GetAnalytic().toUtf8() + "=KOWALSKI\r\n"));
    EXPECT_EQ(GetItemValueText(kraj), QStringLiteral("KOWALSKI"));
    EXPECT_EQ(int(kraj->GetValueState()), int(vs_user));
    ExpectFresh("merged");
}

// A text fills a domestic exempt part whose row of the PIT-11s finds the limit the reliefs share taken by
// another exempt amount the person holds on the return: the amount stands, and the window reckons the merged
// set from nothing, as the settlement opened anew does, so both hold the part alike.
TEST_F(TextMerge, ADomesticExemptPartBesideAnotherThatTakesTheLimitIsAsOpenedAnew) {
    struct TCase {
        const char* Name;
        const char* File;
        const char* Form;   // the return's caption and symbol in a text
        const char* Person; // the column of the return: Podatnik or Malzonek
        const char* Typed;  // the domestic part the text fills, with the PIT-11s' row
        const char* Taking; // the part whose amount takes the limit
    };
    const TCase cases[] = {
        {"the taxpayer's PIT-37, employment beside contracts", "kind-taxpayer-pit37.xml", "PIT-37",
         "Podatnik", "PIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracKraj",
         "PIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj"},
        {"the spouse's column of a joint PIT-36", "kind-spouses-jointly-pit36.xml", "PIT-36", "Malzonek",
         "PIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracKraj",
         "PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile(c.File));
        TPITFormul* form = nullptr;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (!form && !f->OwnerFormul() && f->FormulName().Caption == QLatin1String(c.Form)) form = f;
        ASSERT_TRUE(form);
        const auto item = [&](const char* Part) -> IDataTransferItem* {
            IDataTransferForm* d = form->DataTransferForm();
            for (int i = 0; i < d->ItemCount(); ++i)
                if (TIntfPtr<IDataTransferItem> b = d->GetItem(i);
                    b && !b->GetIsDuplikat() &&
                    b->GetAnalytic().contains(QStringLiteral(".%1.").arg(c.Person)) &&
                    b->GetAnalytic().endsWith(QStringLiteral(".%1.Kwota").arg(QLatin1String(Part))))
                    return b.Get();
            return nullptr;
        };
        IDataTransferItem* typed = item(c.Typed);
        IDataTransferItem* taking = item(c.Taking);
        ASSERT_TRUE(typed && taking);
        ASSERT_FALSE(typed->GetIsEmpty()); // the PIT-11s' row
        const QByteArray head =
            QStringLiteral("[Rozliczenie]\r\nrodzaj=%1\r\nNazwa=tekst\r\n[FORM:%2,a]\r\n*kogo=%3\r\n"
                           "*DecSep=,\r\n")
                .arg(int(r()->RodzajRozliczenia()))
                .arg(form->FormulName().Symbol)
                .arg(form->Kogo() == kogo_malzonka ? 1 : 0)
                .toUtf8();
        r()->ResetModified();
        ASSERT_NO_FATAL_FAILURE(Merge(head + taking->GetAnalytic().toUtf8() + "=9999999,99\r\n"));
        r()->ResetModified();
        ASSERT_NO_FATAL_FAILURE(Merge(head + typed->GetAnalytic().toUtf8() + "=760\r\n"));
        EXPECT_EQ(GetItemValueText(typed), QStringLiteral("760"));
        ExpectFresh("merged");
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_text_merge
