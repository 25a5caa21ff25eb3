// The forms layer: windows built from their descriptions, controls reached by name, and the few
// operations and events the calculator relies on (Caption, Text, Visible, Picture, Width, Height,
// Interval, SetFocus, Clear, AddItem, modal Show, Hide, End; Load, Click, Timer).
//
// Underneath, the windows are Qt widgets.
#pragma once

#include "forms/application.h"
#include "forms/controls.h"
#include "forms/picture_grid.h"
#include "forms/window.h"
