#include "platform/qr/qr_picture.h"

#include <QBuffer>
#include <QImage>
#include <qrcodegen.hpp>

namespace kovanta {

QByteArray qrPicture(const QString& text, int pixels)
{
    using qrcodegen::QrCode;
    const auto segments = qrcodegen::QrSegment::makeSegments(text.toUtf8().constData());
    const QrCode code = QrCode::encodeSegments(segments, QrCode::Ecc::MEDIUM, 1, 40, -1, false);

    constexpr int margin = 4;
    const int squares = code.getSize() + 2 * margin;
    QImage image(squares, squares, QImage::Format_Grayscale8);
    for (int y = 0; y < squares; ++y)
        for (int x = 0; x < squares; ++x)
            image.scanLine(y)[x] = code.getModule(x - margin, y - margin) ? 0 : 255;

    const int side = squares * std::clamp(qRound(double(pixels) / squares), 2, 50);
    QBuffer png;
    image.scaled(side, side).save(&png, "PNG");
    return png.data();
}

} // namespace kovanta
