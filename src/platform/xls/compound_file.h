#pragma once

#include <QByteArray>
#include <QString>

namespace kovanta {

/// A compound file, the container of binary workbooks, that holds one stream.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace kovanta
