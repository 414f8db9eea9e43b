// The request window's validation, its data text and saving.
#include "wizard-opwz/wz_form.h"

#include "app/utils/compression.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/wz_child_frame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace wz_form_data_cpp {

// GetData and ReadPerson find a person's section by these names. Changing one would leave data
// saved under the old name unread.
const QString cSectionPodatnik = QStringLiteral("Podatnik"), cSectionMalzonek = QStringLiteral("Malzonek");

bool FieldEmpty(const UOPWZControls::TEdit* E) {
    // Spaces alone count as empty, so a field holding only blanks is reported as missing.
    return E->text().trimmed().isEmpty();
}

} // namespace wz_form_data_cpp

namespace uWZ_Form {

using namespace wz_form_data_cpp;
using UOPWZControls::SetRadioQuietly;
using UOPWZControls::TCheckBox;
using UOPWZControls::TDataLoader;
using UOPWZControls::TEdit;
using uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame;

// ----- validation -----

int TWZ_Form::ValidateData() {
    // Counts the marks set, not the rules broken: a pair of unticked boxes adds two. Zero means
    // the data passed.
    int n = 0;
    const auto mark = [&n](QObject* Field, const QString& Text) {
        UOPWZControls::SetErrorTextTempProp(Field, Text);
        ++n;
    };
    // The office gets one mark at most: a name is tested for being known only when there is one.
    if (FieldEmpty(eUS))
        mark(eUS, QStringLiteral("Nie wpisano urzędu skarbowego"));
    else if (!UOPWZControls::IsKnownUrzadSkarbowy(FKodUS, eUS->text()))
        mark(eUS, QStringLiteral("Nie można rozpoznać nazwy urzędu skarbowego"));
    const QString brakNumeru = QStringLiteral("Brak numeru"), brakImienia = QStringLiteral("Brak imienia"),
                  brakNazwiska = QStringLiteral("Brak nazwiska"), brakDaty = QStringLiteral("Brak daty");
    if (FieldEmpty(eNumerIdent)) mark(eNumerIdent, brakNumeru);
    if (FieldEmpty(eImie)) mark(eImie, brakImienia);
    if (FieldEmpty(eNazwisko)) mark(eNazwisko, brakNazwiska);
    if (FieldEmpty(eDataUr)) mark(eDataUr, brakDaty);
    if (FieldEmpty(eKraj)) mark(eKraj, QStringLiteral("Brak nazwy kraju"));
    // Province, county, commune, house number, postal code and post office are required only for a
    // Polish address. Country and town are required for any, while street and flat number are not
    // checked at all.
    const bool polska = CzyKrajPolska();
    if (polska && FieldEmpty(eWoj)) mark(eWoj, QStringLiteral("Brak nazwy województwa"));
    if (polska && FieldEmpty(ePow)) mark(ePow, QStringLiteral("Brak nazwy powiatu"));
    if (polska && FieldEmpty(eGmi)) mark(eGmi, QStringLiteral("Brak nazwy gminy"));
    if (FieldEmpty(eNrD) && polska) mark(eNrD, QStringLiteral("nr domu"));
    if (FieldEmpty(eMie)) mark(eMie, QStringLiteral("Brak nazwy miejscowości"));
    if (polska && FieldEmpty(eKodP)) mark(eKodP, QStringLiteral("kod poczt."));
    if (polska && FieldEmpty(ePoc)) mark(ePoc, QStringLiteral("Brak nazwy poczty"));

    // The cost boxes against the months, for one person.
    const auto costs = [&](bool mal) {
        TEdit* ile = mal ? eIleSPpodstawowe_mal : eIleSPpodstawowe;
        TEdit* ileDojazd = mal ? eIleSppodwyzszone_mal : eIleSPpodwyzszone;
        TEdit* bilety = mal ? eKwotaZaBilety_mal : eKwotaZaBilety;
        TCheckBox* jeden = mal ? cJedenSP_mal : cJedenSP;
        TCheckBox* wiele = mal ? cWieleSP_mal : cWieleSP;
        TCheckBox* jedenDojazd = mal ? cJedenSPdojazd_mal : cJedenSPdojazd;
        TCheckBox* wieleDojazd = mal ? cWieleSPdojazd_mal : cWieleSPdojazd;
        const QString none = QStringLiteral("Nie zaznaczono żadnego kwadratu");
        // Both month counts are added, so this asks whether any months were given. The tests below
        // then ask, for basic and raised costs separately, whether that kind applies and has a box
        // ticked. With months given for one kind and neither of its boxes ticked, both boxes are
        // marked, as either would settle it.
        const int sum = ile->Int() + ileDojazd->Int();
        if (sum > 0 && IleSPPodstawowe(mal) != 0 && !jeden->isChecked() && !wiele->isChecked()) {
            mark(jeden, none);
            mark(wiele, none);
        }
        if (sum > 0 && IleSPPodwyzszone(mal) != 0 && !jedenDojazd->isChecked() && !wieleDojazd->isChecked()) {
            mark(jedenDojazd, none);
            mark(wieleDojazd, none);
        }
        // The opposite direction: a ticked box needs its number of months, unless a ticket amount
        // is given, which replaces the months.
        if ((jeden->isChecked() || wiele->isChecked()) && FieldEmpty(bilety) && FieldEmpty(ile))
            mark(ile, QStringLiteral("Ile?"));
        if ((jedenDojazd->isChecked() || wieleDojazd->isChecked()) && FieldEmpty(bilety) &&
            FieldEmpty(ileDojazd))
            mark(ileDojazd, QStringLiteral("Ile?"));
    };
    // The taxpayer's costs are checked under every way of settlement; the spouse's only under 2
    // and 3, further down.
    costs(false);
    const int way = GetRodzajRozliczenia();
    const bool children = IleDzieci() > 0;
    // With children listed, the contributions must be stated even when there were none: "0" is
    // accepted, an empty field is not.
    if (children && FieldEmpty(eKwotaSkladek)) mark(eKwotaSkladek, QStringLiteral("Brak kwoty lub 0"));
    // The spouse's contributions matter only outside ways 1 and 4, and only when at least one
    // child's frame holds data of the spouse.
    if (children && FieldEmpty(eKwotaSkladek_mal) && way != 1 && way != 4 &&
        std::any_of(FListaDzieci.begin(), FListaDzieci.end(),
                    [](const TUlgaNaDziecko_Frame* f) { return f->IsDaneMalzonkaExists(); }))
        mark(eKwotaSkladek_mal, QStringLiteral("Brak kwoty lub 0"));
    // Each frame marks its own fields and returns its count, which joins the total here.
    if (children)
        for (TUlgaNaDziecko_Frame* f : FListaDzieci)
            n += f->ValidateData();
    // Shared by the two branches below: under ways 1 and 4 it depends on what was filled in, under
    // 2 and 3 it always runs.
    const auto spouseIdentity = [&] {
        if (FieldEmpty(eNumerIdent_mal)) mark(eNumerIdent_mal, brakNumeru);
        if (FieldEmpty(eImie_mal)) mark(eImie_mal, brakImienia);
        if (FieldEmpty(eNazwisko_mal)) mark(eNazwisko_mal, brakNazwiska);
        if (FieldEmpty(eDataUr_mal)) mark(eDataUr_mal, brakDaty);
    };
    if (way == 1 || way == 4) {
        // A relief is claimed when the rehabilitation field holds any text, even "0", or when some
        // child's amount is not zero.
        const bool relief =
            !eKwotaUlgiReh->text().isEmpty() ||
            std::any_of(FListaDzieci.begin(), FListaDzieci.end(), [](const TUlgaNaDziecko_Frame* f) {
                return TextAmount(f->eKwotaNaDziecko->text()).Raw != 0;
            });
        const bool someSpouse = !FieldEmpty(eNumerIdent_mal) || !FieldEmpty(eImie_mal) ||
                                !FieldEmpty(eNazwisko_mal) || !FieldEmpty(eDataUr_mal);
        // The spouse may be left out altogether, but not half described. With a relief claimed and
        // only the first name given, the other three fields are marked; with all four blank, none
        // is.
        if (relief && someSpouse) spouseIdentity();
    }
    if (way == 2 || way == 3) {
        spouseIdentity();
        costs(true);
    }
    // A purpose or a consent means nothing without an organisation, so either one makes the number
    // required.
    if (FieldEmpty(eKRS) && (!FieldEmpty(eCel) || cZgoda->isChecked()))
        mark(eKRS, QStringLiteral("Brak KRS"));
    if (FieldEmpty(eEmail))
        mark(eEmail, QStringLiteral("brak adresu e-mail"));
    else if (!CheckEmailAddress(eEmail->text()))
        mark(eEmail, QStringLiteral("Nieprawidłowy adres e-mail."));
    return n;
}

// Runs ValidateData, then finds the marked controls, opens the first page that has one and shows a
// message. The caller gets the count from ValidateData, not the number of marked fields found
// here.
int TWZ_Form::SprawdzAll() {
    const int n = ValidateData();
    if (n == 0) return 0;
    int total = 0, firstPage = -1;
    // The search goes through all levels, so controls inside the children's frames turn up here as
    // well. They are counted through their frame, and FrameOfControl skips them when they come up
    // singly; otherwise each would count twice.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* frame = dynamic_cast<TUlgaNaDziecko_Frame*>(w)) {
            for (QWidget* c : frame->findChildren<QWidget*>())
                if (!UOPWZControls::GetErrorTextProp(c).isEmpty()) ++total;
            continue;
        }
        if (FrameOfControl(w) || UOPWZControls::GetErrorTextProp(w).isEmpty()) continue;
        ++total;
        if (QWidget* page = PageOf(w)) {
            // The search order need not follow the tabs, so the lowest index is kept: marks on
            // pages 2 and 0 open page 0.
            const int index = TabControl1->indexOf(page);
            if (firstPage < 0 || index < firstPage) firstPage = index;
        }
    }
    if (total > 0) {
        if (firstPage >= 0) TabControl1->setCurrentIndex(firstPage);
        // The wording follows the number of marked controls, so a single one gets the singular.
        Message(total == 1 ? QStringLiteral("Jest błąd! Uzupełnij lub popraw dane w wyróżnionym polu.")
                           : QStringLiteral("Są błędy! Uzupełnij lub popraw dane w wyróżnionych polach."));
    }
    return n;
}

// ----- the data text -----

void TWZ_Form::WritePerson(bool mal, TDataLoader& L) {
    // Both persons are written with the same keys and told apart by the section alone. The caller
    // must therefore select the section before calling.
    const auto e = [mal](TEdit* Pod, TEdit* Mal) { return mal ? Mal : Pod; };
    const auto c = [mal](TCheckBox* Pod, TCheckBox* Mal) { return mal ? Mal : Pod; };
    L.Add(QStringLiteral("nrIdent"), e(eNumerIdent, eNumerIdent_mal)->text());
    L.Add(QStringLiteral("nazwisko"), e(eNazwisko, eNazwisko_mal)->text());
    L.Add(QStringLiteral("imie"), e(eImie, eImie_mal)->text());
    L.Add(QStringLiteral("dataUr"), e(eDataUr, eDataUr_mal));
    // The address and the e-mail are kept once, for the taxpayer; the spouse's section has
    // neither.
    if (!mal) {
        const std::pair<const char*, TEdit*> address[] = {
            {"kraj", eKraj}, {"woj", eWoj}, {"pow", ePow}, {"gmi", eGmi},   {"uli", eUli},
            {"nrd", eNrD},   {"nrl", eNrL}, {"mie", eMie}, {"kodp", eKodP}, {"poc", ePoc}};
        // ReadPerson has the same list of keys and fields. A field added to only one of them would
        // be lost between saving and loading.
        for (const auto& [key, edit] : address)
            L.Add(QString::fromLatin1(key), edit->text());
    }
    L.Add(QStringLiteral("jedenSP"), static_cast<QCheckBox*>(c(cJedenSP, cJedenSP_mal)));
    L.Add(QStringLiteral("wieleSP"), static_cast<QCheckBox*>(c(cWieleSP, cWieleSP_mal)));
    L.Add(QStringLiteral("ileSP"), e(eIleSPpodstawowe, eIleSPpodstawowe_mal));
    L.Add(QStringLiteral("jedenSPdojazd"), static_cast<QCheckBox*>(c(cJedenSPdojazd, cJedenSPdojazd_mal)));
    L.Add(QStringLiteral("wieleSPdojazd"), static_cast<QCheckBox*>(c(cWieleSPdojazd, cWieleSPdojazd_mal)));
    L.Add(QStringLiteral("ileSPdojazd"), e(eIleSPpodwyzszone, eIleSppodwyzszone_mal));
    L.Add(QStringLiteral("kwBilety"), e(eKwotaZaBilety, eKwotaZaBilety_mal));
    L.Add(QStringLiteral("kwReh"), e(eKwotaUlgiReh, eKwotaUlgiReh_mal));
    L.Add(QStringLiteral("kwZUS"), e(eKwotaSkladek, eKwotaSkladek_mal));
    if (!mal) L.Add(QStringLiteral("email"), eEmail->text());
    WriteRehabilitacja(mal, L);
}

QString TWZ_Form::GetData() {
    // Reading the fields' values must not change their marks.
    std::vector<std::pair<TEdit*, QString>> marks;
    // The lasting errors are noted before the first value is read and put back at the end. This
    // matters because DataIsModified and Save call this method too, at moments when the user
    // should see no change.
    for (TEdit* e : findChildren<TEdit*>())
        marks.emplace_back(e, e->LastingErrorText());
    TDataLoader L;
    L.SetCurrentSectionName(cSectionPodatnik);
    // The way of settlement and the office sit in the taxpayer's section, where ReadPerson looks
    // for them.
    L.Add(QStringLiteral("RR"), GetRodzajRozliczenia(), QString(), QString());
    L.Add(QStringLiteral("kodUS"), FKodUS);
    L.Add(QStringLiteral("US"), eUS->text());
    WritePerson(false, L);
    L.SetCurrentSectionName(cSectionMalzonek);
    WritePerson(true, L);
    L.SetCurrentSectionName(QStringLiteral("OPP"));
    L.Add(QStringLiteral("krs"), eKRS->text());
    L.Add(QStringLiteral("cel"), eCel->text());
    L.Add(QStringLiteral("zgoda"), static_cast<QCheckBox*>(cZgoda));
    L.SetCurrentSectionName(QStringLiteral("params"));
    L.Add(QStringLiteral("UlgaNaDzieciCount"), IleDzieci(), QString(), QString());
    L.Add(QStringLiteral("BezObliczenUlgiNaDzieci"), static_cast<QCheckBox*>(cBezObliczen));
    // The children's sections are numbered from 1, as SetData reads them: the frame at index 0
    // becomes number 1.
    for (size_t k = 0; k < FListaDzieci.size(); ++k)
        FListaDzieci[k]->Save(QStringLiteral("ulgaNaDziecko_") + QString::number(k + 1), L);
    L.SetCurrentSectionName(QStringLiteral("UPO"));
    L.Add(QStringLiteral("NrRef"), eNrRef->text());
    L.Add(QStringLiteral("Status"), eStatus->text());
    L.Add(QStringLiteral("StatusTx"), eStatusTx->text());
    // The receipt is stored as Base64 with the line breaks removed, so its value stays on one line
    // of the text. With no receipt the key is written with an empty value.
    L.Add(QStringLiteral("UPO"),
          FUPO.isEmpty() ? QString() : EncodeBase64Text(FUPO).remove(u'\r').remove(u'\n'));
    // The receipt area is usable only with a reference number; SetData applies the same rule after
    // loading.
    eDekLayout->setEnabled(!eNrRef->text().isEmpty());
    // Only errors that really changed are set again, so untouched fields are left alone.
    for (const auto& [edit, mark] : marks)
        if (edit->LastingErrorText() != mark) edit->SetErrorText(mark);
    return L.Text();
}

void TWZ_Form::ReadPerson(bool mal, TDataLoader& L) {
    const auto e = [mal](TEdit* Pod, TEdit* Mal) { return mal ? Mal : Pod; };
    const auto c = [mal](TCheckBox* Pod, TCheckBox* Mal) { return mal ? Mal : Pod; };
    // Selects the section itself, unlike WritePerson, and leaves it current. Whoever reads on
    // afterwards has to select the next one.
    L.SetCurrentSectionName(mal ? cSectionMalzonek : cSectionPodatnik);
    // These values belong to the whole request and are stored with the taxpayer, so the pass for
    // the spouse must not touch them.
    if (!mal) {
        SetRodzajRozliczenia(L.ReadInt(QStringLiteral("RR")));
        L.ReadString(QStringLiteral("US"), eUS);
        FKodUS = L.ReadString(QStringLiteral("KodUS"));
    }
    L.ReadString(QStringLiteral("nrIdent"), e(eNumerIdent, eNumerIdent_mal));
    for (const auto& [radio, key] :
         {std::pair(mal ? r_Pesel_mal : r_pesel, "isPESEL"), std::pair(mal ? r_nip_mal : r_nip, "isNIP")})
        SetRadioQuietly(radio, L.ReadBool(QString::fromLatin1(key)));
    L.ReadString(QStringLiteral("nazwisko"), e(eNazwisko, eNazwisko_mal));
    L.ReadString(QStringLiteral("imie"), e(eImie, eImie_mal));
    L.ReadDate(QStringLiteral("dataUr"), e(eDataUr, eDataUr_mal));
    if (!mal) {
        const std::pair<const char*, TEdit*> address[] = {
            {"kraj", eKraj}, {"woj", eWoj}, {"pow", ePow}, {"gmi", eGmi},   {"uli", eUli},
            {"nrd", eNrD},   {"nrl", eNrL}, {"mie", eMie}, {"kodp", eKodP}, {"poc", ePoc}};
        // The counterpart of the list in WritePerson; the keys must agree.
        for (const auto& [key, edit] : address)
            L.ReadString(QString::fromLatin1(key), edit);
    }
    L.ReadBool(QStringLiteral("jedenSP"), static_cast<QCheckBox*>(c(cJedenSP, cJedenSP_mal)));
    L.ReadBool(QStringLiteral("wieleSP"), static_cast<QCheckBox*>(c(cWieleSP, cWieleSP_mal)));
    L.ReadInt(QStringLiteral("ileSP"), e(eIleSPpodstawowe, eIleSPpodstawowe_mal));
    L.ReadBool(QStringLiteral("jedenSPdojazd"),
               static_cast<QCheckBox*>(c(cJedenSPdojazd, cJedenSPdojazd_mal)));
    L.ReadBool(QStringLiteral("wieleSPdojazd"),
               static_cast<QCheckBox*>(c(cWieleSPdojazd, cWieleSPdojazd_mal)));
    L.ReadInt(QStringLiteral("ileSPdojazd"), e(eIleSPpodwyzszone, eIleSppodwyzszone_mal));
    L.ReadCurr(QStringLiteral("kwBilety"), e(eKwotaZaBilety, eKwotaZaBilety_mal));
    L.ReadCurr(QStringLiteral("kwReh"), e(eKwotaUlgiReh, eKwotaUlgiReh_mal));
    L.ReadCurr(QStringLiteral("kwZUS"), e(eKwotaSkladek, eKwotaSkladek_mal));
    if (!mal) L.ReadString(QStringLiteral("email"), eEmail);
    ReadRehabilitacja(mal, L);
}

void TWZ_Form::Clear() {
    // Goes from the last number down, 3, 2, 1, so that a removal cannot shift the numbers still to
    // be removed. The set may be absent, and then only the frames go.
    for (int n = IleDzieci(); n >= 1; --n)
        if (FWZZestaw) FWZZestaw->DeleteUlgaNaDziecko(n);
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        delete f;
    // The frames were just deleted, so the list must be emptied before anything walks it again.
    FListaDzieci.clear();
}

// Replaces the whole content of the window with the given text. The order matters: fields and
// frames first, then the snapshot for DataIsModified, and the checks that may alter fields or
// marks last.
void TWZ_Form::SetData(const QString& Value) {
    TDataLoader L;
    L.SetText(Value);
    // All four are switched off first, so the choice from the previous data cannot linger beside
    // the one ReadPerson sets.
    for (QRadioButton* r : {r_ind, r_wsp, r_WspZm, r_samotnie})
        SetRadioQuietly(r, false);
    ReadPerson(false, L);
    ReadPerson(true, L);
    L.SetCurrentSectionName(QStringLiteral("OPP"));
    L.ReadString(QStringLiteral("krs"), eKRS);
    L.ReadString(QStringLiteral("cel"), eCel);
    L.ReadBool(QStringLiteral("zgoda"), static_cast<QCheckBox*>(cZgoda));
    // The old children go before the new ones are added; otherwise the loaded frames would join
    // those of the previous data.
    Clear();
    L.SetCurrentSectionName(QStringLiteral("Params"));
    // The number of children is worked out by SectionCount from the section prefix together with
    // the stored count, and the loop below relies on that result.
    const int count =
        L.SectionCount(QStringLiteral("UlgaNaDziecko_"), L.ReadInt(QStringLiteral("UlgaNaDzieciCount")));
    cBezObliczen->setChecked(L.ReadBool(QStringLiteral("BezObliczenUlgiNaDzieci")));
    for (int n = 1; n <= count; ++n)
        AddChildFrame(-1)->Load(QStringLiteral("UlgaNaDziecko_") + QString::number(n), L);
    ColorChildFrames();
    L.SetCurrentSectionName(QStringLiteral("UPO"));
    L.ReadString(QStringLiteral("NrRef"), eNrRef);
    L.ReadString(QStringLiteral("Status"), eStatus);
    L.ReadString(QStringLiteral("StatusTx"), eStatusTx);
    const QString upo = L.ReadString(QStringLiteral("UPO"));
    FUPO = ReadStoredReceipt(upo);
    eDekLayout->setEnabled(!eNrRef->text().isEmpty());
    // Each frame first passes its loaded values on with SaveToUlgaNaDziecko, and only then are the
    // frames updated together.
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->SaveToUlgaNaDziecko();
    UpdateChildFrames();
    // Loading is not editing. With the flag left set, leaving the organisation field untouched
    // would still run its check in eKRSExit.
    for (TEdit* e : findChildren<TEdit*>())
        e->SetIsModified(false);
    // The snapshot is taken once the fields are loaded and before the checks, which can fill in a
    // birth date. It is made by GetData, the same method DataIsModified compares with.
    FDataOrg = GetData();
    CheckNumerIdent();
    CheckNumerIdentMal();
    // A birth date filled from a PESEL gives way to the stored one.
    for (bool mal : {false, true}) {
        // The current section is no longer a person's, so it must be selected again before the
        // date is read. Putting the stored date back also keeps the form equal to the snapshot, so
        // a freshly opened request does not count as changed.
        L.SetCurrentSectionName(mal ? cSectionMalzonek : cSectionPodatnik);
        TEdit* date = mal ? eDataUr_mal : eDataUr;
        L.ReadDate(QStringLiteral("dataUr"), date);
        date->SetIsModified(false);
        // Compared only now, so that the comparison sees the stored date and not one derived from
        // the number.
        date->ComparePESELToDate();
    }
    CheckKRS();
    UpdatePages();
}

bool TWZ_Form::DataIsModified() {
    // Compares the full text and not the fields' flags, so a change that was typed and then undone
    // does not count.
    return GetData() != FDataOrg;
}

bool TWZ_Form::Save(bool SaveAs) {
    // Without a handler nothing can be written, so the answer is false and the file name stays as
    // it was.
    if (!FOnSave) return false;
    // A name is proposed only when there is none yet. It is kept in FFileName, so a later call
    // does not build it again from names changed since.
    if (FFileName.isEmpty())
        FFileName = QStringLiteral("PIT-WZ ") + RokName() + QStringLiteral(" - ") + eImie->text() + u' ' +
                    eNazwisko->text();
    // Starts as false, so a handler that does not report success counts as not having saved.
    bool saved = false;
    FOnSave(this, FFileName, SaveAs, saved);
    // The snapshot moves only after a successful save. After a failed or cancelled one the form
    // still counts as modified.
    if (saved) FDataOrg = GetData();
    return saved;
}

} // namespace uWZ_Form
