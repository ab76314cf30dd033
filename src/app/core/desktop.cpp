#include "app/core/desktop.h"

#include <QDesktopServices>

namespace kovanta {

QDateTime SystemDesktop::now()
{
    return QDateTime::currentDateTime();
}

bool SystemDesktop::open(const QUrl& target)
{
    return QDesktopServices::openUrl(target);
}

} // namespace kovanta
