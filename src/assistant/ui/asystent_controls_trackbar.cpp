/*
 * Splits one total between two edits, the tax-scale amount and the flat-rate amount, by the
 * position of a slider. Update ties the slider to a pair of edits and places the handle from their
 * amounts; Moved then rewrites the two texts during a drag, keeping their sum. The fields behind
 * the edits are written later, by TimerTick, once the left mouse button is up. The amounts read at
 * the first move stay the base of the whole drag, and FLockChange keeps Update's own setValue from
 * being taken for a move.
 */
#include "assistant/ui/asystent_controls.h"

#include "assistant/ui/asystent.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/format_settings.h"
#include "calc/framework/text_values.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/main/main_form.h"

#include <QApplication>

#include <cmath>

namespace uAsystentControls {

namespace asystent_controls_trackbar {

const TFormatSettings& SplitSettings() {
    // Writing and reading amounts share these settings, so a text made by AmountText can be parsed
    // back by ReadAmount. Without Core or its formula settings the calculator's defaults serve.
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings() : CalcFormatSettings();
}

QString AmountText(Currency Value) {
    return CurrToStrF(Value, ffFixed, 2, SplitSettings()) + QStringLiteral(" zł");
}

QString WithoutZl(const QString& Text) {
    QString t = Text;
    t.remove(QStringLiteral("zł"));
    return t.trimmed();
}

// Rounded half away from zero to Step (in ten-thousandths of a złoty).
Currency RoundTo(Currency Value, int64_t Step) {
    const int64_t raw = Value.Raw;
    // Adding half a step before the integer division rounds the absolute value, and the sign
    // returns below: with Step 100, raw 4567872 becomes 4567900 and -4567872 becomes -4567900.
    const int64_t q = (std::llabs(raw) + Step / 2) / Step * Step;
    return Currency::FromRaw(raw < 0 ? -q : q);
}

bool HasSumator(TEdit* Edit) {
    TAsystentField* f = Edit ? Edit->AsystentField() : nullptr;
    return f && !f->Sumator().trimmed().isEmpty();
}

// A side counts when its edit holds an amount and the return it needs is there or agreed to.
bool SideCounts(TEdit* Edit) {
    const QString t = WithoutZl(Edit->text());
    if (t.isEmpty() || TTrackBar::ReadAmount(t) == Currency()) return false;
    const QString saved = Edit->text();
    const bool ok = Edit->AsystentControl()->CheckFormulRequire();
    // The text is put back as it was before the check, because TimerTick still reads the amount
    // from it.
    Edit->QLineEdit::setText(saved);
    return ok;
}

} // namespace asystent_controls_trackbar

using namespace asystent_controls_trackbar;

TTrackBar::TTrackBar(QWidget* AOwner) : QSlider(Qt::Horizontal, AOwner) {
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    FMainForm = uMainForm::TMainForm::FindMainFormByOwner(this);
    FTimer = new uTimerInternal::TTimer(this);
    FTimer->setInterval(1);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    QObject::connect(this, &QSlider::valueChanged, this, [this] {
        if (!FLockChange) Moved();
    });
    // The write comes once the user lets go.
    QObject::connect(this, &QSlider::sliderReleased, this, [this] {
        if (FEditSkala && FEditRyczalt) FTimer->start();
    });
}

Currency TTrackBar::ReadAmount(const QString& Text) {
    QString t = Text;
    t.remove(QStringLiteral("Suma="));
    t.remove(QStringLiteral("zł"));
    t = t.trimmed();
    Currency v;
    // Text that cannot be parsed gives zero, so callers cannot tell it from a real zero.
    if (!TryReadStoredAmountText(t, SplitSettings(), v)) return Currency();
    return v;
}

Currency TTrackBar::FlatRatePart(int Position, Currency Total) {
    // The currency's precision: grosze.
    Currency r = RoundTo(Currency::FromRaw(Total.Raw * Position / 100), 100);
    // At the far right the flat rate takes the whole total, so nothing may be rounded to tens.
    if (Position == 100) return r;
    const Currency hundred = Currency::FromInt(100);
    // Above 100 zł the share moves in tens: 37 percent of 1234.56 is 456.79 and becomes 460. Tens
    // that reach the total are refused: 99 percent of 109 stays 107.91, as 110 would make the
    // other side negative.
    if (Total > hundred && RoundTo(r, Currency::Scale) < Total) {
        const Currency tens = RoundTo(r, 10 * Currency::Scale);
        if (tens < Total) r = tens;
    }
    return r;
}

void TTrackBar::Update(TEdit* EditSkala, TEdit* EditRyczalt) {
    if (!EditSkala || !EditRyczalt) return;
    FEditSkala = EditSkala;
    FEditRyczalt = EditRyczalt;
    FTimer->stop();
    FKwotaSkala = ReadAmount(EditSkala->text());
    FKwotaRyczalt = ReadAmount(EditRyczalt->text());
    FLockChange = true;
    const Currency zero;
    setEnabled(FKwotaSkala != zero || FKwotaRyczalt != zero);
    if (isEnabled()) {
        // The handle shows the flat-rate share in percent: 750 on the scale side and 250 flat rate
        // give 25. A negative flat-rate amount matches no branch and leaves the handle where it
        // is.
        if (FKwotaRyczalt == zero)
            setValue(0);
        else if (FKwotaRyczalt > zero && FKwotaSkala == zero)
            setValue(maximum());
        else if (FKwotaRyczalt > zero && FKwotaSkala > zero)
            setValue(int(
                std::lround(100.0 / (FKwotaSkala + FKwotaRyczalt).ToDouble() * FKwotaRyczalt.ToDouble())));
    } else {
        setValue(50);
    }
    FLockChange = false;
    FFirstTime = true;
}

void TTrackBar::Moved() {
    if (!FEditSkala || !FEditRyczalt) return;
    FTimer->stop();
    // With a sumator on either side the amounts are not split; the text only gets its prefix,
    // once, and the message waits for TimerTick.
    if (HasSumator(FEditSkala) || HasSumator(FEditRyczalt)) {
        for (TEdit* e : {FEditSkala.data(), FEditRyczalt.data()})
            if (HasSumator(e) && !e->text().contains(QStringLiteral("Suma=")))
                e->QLineEdit::setText(QStringLiteral("Suma=") + e->text());
        FTimer->start();
        return;
    }
    if (FFirstTime) {
        FFirstTime = false;
        FEditSkala->clearFocus();
        FEditRyczalt->clearFocus();
        FKwotaSkala = ReadAmount(FEditSkala->text());
        FKwotaRyczalt = ReadAmount(FEditRyczalt->text());
    }
    const Currency total = FKwotaSkala + FKwotaRyczalt;
    const Currency r = FlatRatePart(value(), total);
    FEditSkala->QLineEdit::setText(AmountText(total - r));
    FEditRyczalt->QLineEdit::setText(AmountText(r));
    FTimer->start();
}

void TTrackBar::TimerTick() {
    // Returning before the stop keeps the timer running, so it asks again until the button is up.
    if (QApplication::mouseButtons() & Qt::LeftButton) return;
    FTimer->stop();
    TEdit* skala = FEditSkala;
    TEdit* ryczalt = FEditRyczalt;
    if (!skala || !ryczalt) return;
    TAsystentField* fs = skala->AsystentField();
    TAsystentField* fr = ryczalt->AsystentField();
    const bool sumator = HasSumator(skala) || HasSumator(ryczalt);
    if (fs && fr) {
        skala->FLockOnExit = ryczalt->FLockOnExit = true;
        const bool skalaCounts = SideCounts(skala);
        const bool ryczaltCounts = SideCounts(ryczalt);
        uAsystent::TAsystent* a = skala->GetAsystent();
        {
            uAsystent::TAsystent::TLockUpdateControls lock(a);
            const Currency total = FKwotaSkala + FKwotaRyczalt;
            const QString totalText = CurrToStrF(total, ffFixed, 2, SplitSettings());
            // When just one side counts, it takes the whole total and the other is emptied; when
            // neither does, both fields keep their values.
            if (skalaCounts && ryczaltCounts) {
                fs->SetAsVariant(WithoutZl(skala->text()));
                fr->SetAsVariant(WithoutZl(ryczalt->text()));
            } else if (skalaCounts) {
                fr->SetAsText(QString());
                fs->SetAsVariant(totalText);
            } else if (ryczaltCounts) {
                fs->SetAsText(QString());
                fr->SetAsVariant(totalText);
            }
            for (TEdit* e : {skala, ryczalt})
                if (e->hasFocus()) e->QLineEdit::setText(WithoutZl(e->text()));
        }
        skala->FLockOnExit = ryczalt->FLockOnExit = false;
        fs->SetInputValue(fs->AsVariant().toString());
        fr->SetInputValue(fr->AsVariant().toString());
        if (auto* item = dynamic_cast<TAsystentItem*>(fs->Owner())) item->OnFieldChanged(fs);
        if (a) a->UpdateControls();
    }
    if (sumator)
        TMessageBoxForm::Show(
            FMainForm, ApplicationTitle(),
            QStringLiteral("Użycie sumatora w polu \"Skala(PIT-36/37)\" lub/i \"Ryczałt(PIT-28)\" "
                           "uniemożliwia podział kwot przy pomocy \"suwaka\"."),
            KitIcons().Info, {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
    // The next move starts a new drag and reads the amounts afresh.
    FFirstTime = true;
}

} // namespace uAsystentControls
