/*
 * Gives the field popups their title and number format from the running application, falling back
 * to general ones when Core or the needed module is absent.
 */
#include "ui/formview/field_tools_helpers.h"

#include "ui/controls/message_box.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "transfer/data_transfer_intf.h"

QString FieldToolsTitle() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle();
}

const TFormatSettings& FieldToolsFormatSettings() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings() : CalcFormatSettings();
}

void FieldToolsMessage(QObject* Owner, const QString& Title, const QString& Text, const QImage* Image,
                       const QString& Button) {
    TMessageBoxForm::Show(Owner, Title, Text, Image, {TMessageBoxButton::Create(Button, true, true, true)});
}

bool StoreSumatorText(IDataTransferItem* Item, const QString& Text) {
    if (!Item) return false;
    try {
        // An empty text goes in as a single blank. An ERycoError raised here becomes false; any
        // other exception reaches the caller.
        Item->SetSumatorObliczeniowki(Text.isEmpty() ? QStringLiteral(" ") : Text);
        return true;
    } catch (const ERycoError&) {
        return false;
    }
}
