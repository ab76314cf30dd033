#pragma once

#include "dormant/assets/application.h"
#include "ui/log/fmchyby.h"

namespace kovanta::tq_zpt {

/// `fmchyby` of the asset library: the program's log viewer, whose caption names the file as "Chybový hlášení - ",
/// with the register's highlight `DBARVA` when it has one.
inline LogViewerOptions fmchyby(const AssetSettings& settings = {})
{
    return {.messageTitle = "Upozornění ... ", .fileCaption = "Chybový hlášení - ", .highlight = settings.DBARVA};
}

} // namespace kovanta::tq_zpt
