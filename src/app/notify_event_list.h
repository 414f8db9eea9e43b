#pragma once
// The list lives in the framework; this header keeps the application's includes working.

#include "calc/framework/notify_event_list.h"
