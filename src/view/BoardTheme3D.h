// How a 3D board looks apart from its pieces: the same shape as the flat board's theme. The
// marking views place the templates (flat marks lying on the tiles) and use the plain
// colours; the tinting view (BoardPlus) uses all five colours of each kind of square.
#pragma once

#include "view/BoardTheme.h"

using BoardTheme3D = BoardTheme;
