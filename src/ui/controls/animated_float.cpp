/*
 * Turns elapsed clock time into a value between two ends. Start resets the clock and either starts
 * the timer or, with nothing to animate, fires the final value at once; each tick runs Step, which
 * bends the elapsed share by the chosen curve and calls the event. Values come from the clock, not
 * from counted ticks, so late ticks skip values without slowing the movement.
 */
#include "ui/controls/animated_float.h"

#include <cmath>

TAnimatedFloat::TAnimatedFloat(QObject* AOwner) : QObject(AOwner), FTimer(new uTimerInternal::TTimer(this)) {
    FTimer->setInterval(1);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { Step(); });
    Elapsed = [this] { return FStartTime.isValid() ? FStartTime.elapsed() : 0; };
}

TAnimatedFloat::~TAnimatedFloat() {
    Stop();
}

void TAnimatedFloat::Fire(double Progress, double Procent, double Value) {
    if (AnimatedFloatEvent) AnimatedFloatEvent(this, Progress, Procent, Value);
}

void TAnimatedFloat::Start() {
    FIsRunning = false;
    FStartTime.start();
    if (!AnimatedFloatEvent) return;
    if (Time != 0 && StartValue != StopValue) {
        FIsRunning = true;
        FTimer->start();
    } else {
        Fire(100, 100, StopValue);
    }
}

void TAnimatedFloat::Stop() {
    FTimer->stop();
    FIsRunning = false;
}

void TAnimatedFloat::Step() {
    FIsRunning = true;
    // Runs on every return path, after the handler: if the handler called Start again, the timer
    // is active and the running flag stays set.
    struct TAfter {
        TAnimatedFloat* Self;
        ~TAfter() {
            if (!Self->FTimer->isActive()) Self->FIsRunning = false;
        }
    } after{this};
    if (!AnimatedFloatEvent) {
        FTimer->stop();
        return;
    }
    double a = 0;
    if (StopValue - StartValue != 0) {
        const qint64 elapsed = Elapsed();
        if (elapsed != 0) a = double(elapsed) / double(Time);
        if (a >= 1) {
            a = 1;
            FTimer->stop();
        }
    } else {
        FTimer->stop();
    }
    // The exact end is sent separately because tanh(5) is about 0.99991, so the curve alone would
    // stop just short of StopValue.
    if (a == 1) {
        Fire(100, 100, StopValue);
        return;
    }
    const auto t = [](double x) { return std::tanh(5 * x); };
    const auto lerp = [this](double x) { return StartValue + (StopValue - StartValue) * x; };
    // Ends early once rounding hides the rest: from 0 to 100, aftTangensH reaches 99.5 at about
    // 60% of the time.
    if (RoundedValue && AnimatedFloatType != aftLinear && std::round(lerp(t(a))) == std::round(StopValue)) {
        FTimer->stop();
        Fire(100, 100 * std::tanh(5.0), StopValue);
        return;
    }
    switch (AnimatedFloatType) {
    case aftLinear:
        Fire(100 * a, 100 * a, lerp(a));
        break;
    case aftTangensH:
        Fire(100 * a, 100 * t(a), lerp(t(a)));
        break;
    case aftTangensHRev:
        // With StartValue 0 and StopValue -35, half the time gives -35 + 35 * tanh(2.5), about
        // -0.47: a slow start and a fast end.
        Fire(100 * a, 100 * t(a), StopValue - lerp(t(1 - a)));
        break;
    }
}
