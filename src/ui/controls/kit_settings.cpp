// Kept out of the unity batches: the settings header and the colour vocabulary both declare the font
// styles.
#include "app/core.h"
#include "app/settings_module.h"

bool KitShadowsEnabled() {
    return !Core || !Core->FormulSettings() || Core->FormulSettings()->ShadowsEnabled;
}
