// The result box classes carry no behaviour of their own: the amount kinds they derive from give their
// rounding and sign; readers recognise them by class.
#include "calc/y2022/formset/result_boxes.h"
