#pragma once

#include "ui/log/fmchyby.h"

namespace kovanta::dormant {

/// The log viewer of the application's own library: the service library's viewer, whose Esc closes it from any
/// control as well, with its message titled without the trailing blank. Its grid keeps the usual highlight colour,
/// since the settings hold no colour for it.
inline LogViewerOptions applicationLogViewer()
{
    return {.messageTitle = "Upozornění ..."};
}

} // namespace kovanta::dormant
