#pragma once

#include <QByteArray>
#include <QString>

namespace kovanta {

/// A PNG picture of the text as a QR code with error correction M and its quiet margin. Its side is the nearest to
/// `pixels` at which every square of the code is a whole number of pixels, and at least two.
QByteArray qrPicture(const QString& text, int pixels);

} // namespace kovanta
