#pragma once
// The user's answer to a database error box: open the settings, try again, or close.
enum TShowDataBaseErrorResult { sdber_Settings, sdber_TryAgain, sdber_Close };
