#pragma once

#include <QColor>
#include <QIcon>

namespace kovanta {

/// Gives the running application its style, font, icons and Qt's own texts in Czech, whatever the system's locale.
void applyLook();

/// An icon of the Breeze theme, such as "document-new".
QIcon icon(const QString& name);
QIcon programIcon();

/// Settings keep a colour as red + 256 × green + 65536 × blue.
QColor colourOfNumber(qint64 number);
qint64 numberOfColour(const QColor& colour);

} // namespace kovanta
