/*
 * A one-integer record, zero by default, so batch.cpp's Twice(TBox{}) gives 0.
 */
#pragma once

struct TBox {
    int Value = 0;
};
