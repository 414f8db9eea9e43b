// Compiled by class_literal_refused.cmake: as it stands it compiles, and with each REFUSED_* case defined it
// must not, as a look-up that remembers a class name by its text's address may only be handed a literal.
#include "calc/framework/class_literal.h"

constexpr const char* Name(TClassLiteral pName) {
    return pName.Text();
}

static const char kTable[] = "TTable";

const char* Uses(const char* pText) {
    (void)pText;
    const char* a = Name("TLiteral");
    const char* b = Name(kTable);
    const char* c = Name(nullptr);
#if defined(REFUSED_POINTER)
    // A text known only at run time.
    return Name(pText);
#elif defined(REFUSED_STACK)
    // A text on the stack: the next call's text may lie at its address.
    const char local[] = "TLocal";
    return Name(local);
#else
    return a ? a : b ? b : c;
#endif
}
