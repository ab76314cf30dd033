/*
 * Builds repeatable settings text: the fixed seed gives the same lines at every call, and whole
 * lines are added until the size is reached.
 */
#include "support/settings_text.h"

#include <QRandomGenerator>

namespace kovanta {

QByteArray settingsLines(qint64 size)
{
    QByteArray lines;
    QRandomGenerator random(5);
    while (lines.size() < size)
        lines += "tiskarna_" + QByteArray::number(random.bounded(1000)) + '=' + QByteArray::number(random.bounded(10))
                 + '\n';
    return lines;
}

} // namespace kovanta
