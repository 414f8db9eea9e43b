#pragma once
// A number driven from a start to a stop value over a time, one event per step of the program timer.

#include "ui/controls/base_windows.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

enum TAnimatedFloatType { aftLinear, aftTangensH, aftTangensHRev };

// Sender, elapsed share of the time in percent, share of the change in percent, value.
using TAnimatedFloatEvent = std::function<void(QObject* Sender, double CurrentProgressProcent,
                                               double CurrentProcent, double CurrentValue)>;

class TAnimatedFloat : public QObject {
public:
    explicit TAnimatedFloat(QObject* AOwner = nullptr);
    ~TAnimatedFloat() override;

    void Start();
    void Stop();
    // One step, as the timer's tick runs it (tests drive it with their own clock).
    void Step();

    bool IsRunning() const { return FIsRunning; }
    bool RoundedValue = false;
    TAnimatedFloatType AnimatedFloatType = aftLinear;
    uint32_t Time = 0; // milliseconds
    double StartValue = 0, StopValue = 0;
    TAnimatedFloatEvent AnimatedFloatEvent;
    uTimerInternal::TTimer* Timer() const { return FTimer; }
    // Milliseconds since Start; tests put their own clock here.
    std::function<qint64()> Elapsed;

private:
    void Fire(double Progress, double Procent, double Value);

    uTimerInternal::TTimer* FTimer;
    bool FIsRunning = false;
    QElapsedTimer FStartTime; // 64 bits: no wrap after 49 days
};
