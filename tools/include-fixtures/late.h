#pragma once

struct TLate {
    int Value = 0;
};
