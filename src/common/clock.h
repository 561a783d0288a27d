#pragma once
// The clock is a platform service; this name is kept for code that still
// includes it from here.
#include "platform/clock.h"
