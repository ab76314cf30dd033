#pragma once

#include <QtGlobal>

namespace kovanta {

/// A colour as the settings keep it; each component is 0 to 255.
constexpr qint64 colourNumber(int red, int green, int blue)
{
    return red + 256 * (green + 256 * blue);
}

} // namespace kovanta
