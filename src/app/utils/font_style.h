#pragma once
// Font style flags: one type for the settings and the screens.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
