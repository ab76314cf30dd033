#include "app/frame/errors/guarded_application.h"

#include <QTimer>

namespace kovanta {

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    LogEntry error;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& caught) {
        if (!onError)
            throw;
        error = errorEntry(caught);
    }
    if (event->type() == QEvent::Paint)
        reportAfterPainting(error);
    else
        onError(error);
    return true;
}

/// No dialog can open in the midst of painting, and closing one paints again: the same error would never let go.
void GuardedApplication::reportAfterPainting(const LogEntry& error)
{
    if (std::exchange(m_lastPaintingError, error.text) == error.text)
        return;
    QTimer::singleShot(0, this, [this, error] {
        if (onError)
            onError(error);
    });
}

} // namespace kovanta
