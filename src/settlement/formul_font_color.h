#pragma once
// The font colour of a form's values: one type for the settings and the form instances.
enum TFormulFontColor { ffcDefault = 0, ffcBlack = 1, ffcBlue = 2 };
