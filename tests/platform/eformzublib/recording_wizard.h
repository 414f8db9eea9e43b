#pragma once
// A wizard that answers yes and keeps what the e-form library showed it.

#include "platform/eformzublib/eformzublib_intf.h"

#include <QStringList>

namespace eform_test {

class TRecordingWizard : public IEFormZubLibWizard {
public:
    QStringList Plan, Failures, Statuses;
    bool Confirm = true, Kwota = true;
    bool ConfirmPlan(intptr_t, const QStringList& a) override {
        Plan = a;
        return Confirm;
    }
    void ShowCheckFailures(intptr_t, const QStringList& f) override { Failures = f; }
    bool AskKwota(intptr_t, int64_t& k) override {
        k = 512340000;
        return Kwota;
    }
    void Progress(const QString&, int, int) override {}
    void ShowStatuses(intptr_t, const QStringList& s) override { Statuses = s; }
};

} // namespace eform_test
