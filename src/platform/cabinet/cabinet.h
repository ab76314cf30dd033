#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kovanta {

/// One file of a cabinet, whole in memory: cabinets here are small volumes.
struct CabinetEntry
{
    QString name;
    QByteArray content;
};

/// The bytes that a cabinet of these entries takes beyond their contents, when stored without compression.
qint64 cabinetOverhead(const QList<qint64>& sizes, const QList<QString>& names);

/// Writes a cabinet file, its entries stored as they are. Throws when it cannot be written.
void writeCabinet(const QString& path, const QList<CabinetEntry>& entries);

/// Reads a whole cabinet. Throws when it is damaged or cannot be read; the names stand as they were stored.
QList<CabinetEntry> readCabinet(const QString& path);

} // namespace kovanta
