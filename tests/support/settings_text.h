#pragma once

#include <QByteArray>

namespace kovanta {

/// Lines of a settings file, `size` bytes or a line more, which pack some ten times tighter, as such text does.
QByteArray settingsLines(qint64 size);

} // namespace kovanta
