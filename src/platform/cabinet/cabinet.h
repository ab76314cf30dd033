#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace kovanta {

/// One file of a cabinet to be written, whole in memory: cabinets here are small volumes.
struct CabinetEntry
{
    QString name;
    QByteArray content;
};

enum class CabinetCompression { None, Mszip };

/// The bytes that a cabinet of these entries takes beyond their contents, when stored without compression.
qint64 cabinetOverhead(const QList<qint64>& sizes, const QList<QString>& names);

/// Writes a cabinet file. Throws when it cannot be written.
void writeCabinet(const QString& path, const QList<CabinetEntry>& entries,
                  CabinetCompression compression = CabinetCompression::None);

/// A file of a cabinet as its directory states it.
struct CabinetContent
{
    QString name;          ///< as it was stored
    qint64 size = 0;       ///< what it unpacks to
    qint64 packedSize = 0; ///< the packed blocks that hold it, which it shares with its neighbours
    bool operator==(const CabinetContent&) const = default;
};

/// Reads a cabinet of one volume, stored or packed by MSZIP, as a backup writes it. Its directory is read whole when
/// it is opened, and refused when it is not of that format: a cabinet that continues another, a file that reaches
/// past the data of its folder, a name that it holds twice.
class CabinetReader
{
public:
    /// Throws when the file cannot be read or is not such a cabinet.
    explicit CabinetReader(const QString& path);

    const QList<CabinetContent>& contents() const { return m_contents; }

    /// Unpacks the files that `targets` names, content name to file name, into the folder, straight to the disk and
    /// a block at a time. Throws when one cannot be unpacked or does not unpack to its stated size.
    void extract(const QString& folder, const QMap<QString, QString>& targets) const;

private:
    QString m_path;
    QList<CabinetContent> m_contents;
};

} // namespace kovanta
