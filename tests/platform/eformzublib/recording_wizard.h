#pragma once
// A wizard that answers yes and keeps what the e-form library showed it.

#include "platform/eformzublib/eformzublib_intf.h"

#include <QStringList>

extern "C" {
void ForgetEFormZubLibKwoty();
}

namespace eform_test {

class TRecordingWizard : public IEFormZubLibWizard {
public:
    QStringList Plan, Failures, Statuses, Persons;
    bool Confirm = true, Kwota = true, AnyWork = false;
    int Begun = 0, Ended = 0;
    // The amount given to the n-th person asked (the last one again for later persons).
    QList<int64_t> Kwoty{512340000};
    // The program's reading of last year's file is tried first, as a user who clicks it.
    bool TryFile = true;
    // Each wizard starts a run of the program of its own: no amount is remembered.
    TRecordingWizard() { ForgetEFormZubLibKwoty(); }
    void BeginRun(intptr_t) override { ++Begun; }
    void EndRun() override { ++Ended; }
    bool ConfirmPlan(intptr_t, const QStringList& a, const QStringList& f, bool Any) override {
        Plan = a;
        Failures = f;
        AnyWork = Any;
        return Confirm;
    }
    bool AskKwota(intptr_t, const QString& Person, int64_t& k,
                  const std::function<bool(int64_t&)>& FromFile) override {
        Persons << Person;
        if (TryFile && FromFile && FromFile(k)) return true;
        k = Kwoty.value(Persons.size() - 1, Kwoty.last());
        return Kwota;
    }
    void Progress(const QString&, int, int) override {}
    void ShowStatuses(intptr_t, const QStringList& s) override { Statuses = s; }
};

} // namespace eform_test
