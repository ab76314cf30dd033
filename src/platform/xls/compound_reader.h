#pragma once

#include <QByteArray>
#include <QStringList>

namespace kovanta {

/// The stream of a compound file that has the first of the names to be found. Throws when there is none, and when the
/// file is damaged.
QByteArray streamOfCompoundFile(const QByteArray& file, const QStringList& names);

} // namespace kovanta
