#pragma once
// The kinds of finding a message line shows, by weight; the colours and panels of the screens key on them.
enum TMessageTypeEnum {
    mteHigh = 0,
    mteMid = 1,
    mteLow = 2,
    mteInfo = 3,
    mteNote = 4,
    mteSumator = 5,
    mteNull = 6
};
