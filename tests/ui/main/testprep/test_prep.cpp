// Test plug-ins of the data assistant: one records what it is given (RECORD), one refuses to start (REFUSE),
// one lacks the export (no definition).

#include "platform/rycoprep_intf.h"

#include <string>

// C linkage keeps the names unmangled, so they can be looked up in the loaded library by their
// plain text.
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::u16string gLastData, gTransferError;
int gTransfers = 0, gCanCloseCalls = 0, gStarts = 0;
// Stays -1 until CanClosePrepWindow is called. OpenPrepWindow hands out 7, so 7 here shows that
// the same form was passed back.
int64_t gLastCanCloseID = -1;
bool gCanClose = true;

class TPrep : public IRycoPrepIntfs {
public:
    void _AddRef() override { ++FCount; }
    void _Release() override {
        if (--FCount == 0) delete this;
    }
    bool OpenPrepWindow(const char16_t*, TRycoPrepID* Form, IRycoPrepText*) override {
        Form->FormID = 7;
        return true;
    }
    bool ShowPrepWindow(TRycoPrepID, const char16_t*, IRycoPrepText*) override { return true; }
    bool CanClosePrepWindow(TRycoPrepID FormID) override {
        ++gCanCloseCalls;
        gLastCanCloseID = FormID.FormID;
        return gCanClose;
    }
    bool TransferFile(const char16_t* Data, IRycoPrepText* ErrorText) override {
        // Count and data are recorded before the outcome is decided, so a refused transfer shows
        // up in them too.
        ++gTransfers;
        gLastData = Data ? Data : u"";
        if (gTransferError.empty()) return true;
        ErrorText->Assign(gTransferError.c_str());
        return false;
    }

private:
    int FCount = 0;
};
} // namespace

#if defined(PREP_RECORD) || defined(PREP_REFUSE)
// Built only with PREP_RECORD or PREP_REFUSE; the TestPrep functions are there in each build. With
// both defined, refusal wins.
TEST_EXPORT bool GetRycoPrepIntfs(intptr_t, IRycoPrepEvents*, IRycoPrepIntfs** Intfs,
                                  IRycoPrepText* ErrorText) {
    // Counted before the variants part, so a refused start counts as well.
    ++gStarts;
#ifdef PREP_REFUSE
    ErrorText->Assign(u"asystent nie jest gotowy");
    *Intfs = nullptr;
    return false;
#else
    auto* p = new TPrep();
    // This first reference belongs to the caller, whose last _Release deletes the object.
    p->_AddRef();
    *Intfs = p;
    return true;
#endif
}
#endif

TEST_EXPORT int TestPrepTransfers() {
    return gTransfers;
}
TEST_EXPORT int TestPrepStarts() {
    return gStarts;
}
TEST_EXPORT const char16_t* TestPrepLastData() {
    return gLastData.c_str();
}
// A non-empty text makes later transfers fail with it; setting an empty one lets them succeed
// again.
TEST_EXPORT void TestPrepSetTransferError(const char16_t* Text) {
    gTransferError = Text;
}
TEST_EXPORT void TestPrepSetCanClose(bool Value) {
    gCanClose = Value;
}
TEST_EXPORT int TestPrepCanCloseCalls() {
    return gCanCloseCalls;
}
TEST_EXPORT int64_t TestPrepLastCanCloseID() {
    return gLastCanCloseID;
}
