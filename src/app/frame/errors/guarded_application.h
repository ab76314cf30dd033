#pragma once

#include "app/core/log/program_log.h"

#include <QApplication>

namespace kovanta {

/// The application object that catches an exception around every event, so that it ends only the failed command.
class GuardedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    /// While it is empty, exceptions pass through.
    std::function<void(const LogEntry&)> onError;

private:
    void reportAfterPainting(const LogEntry& error);

    QString m_lastPaintingError;
};

} // namespace kovanta
