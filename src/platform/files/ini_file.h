#pragma once

#include <QStringList>

namespace kovanta {

/// An INI file whose values are taken literally, at any length. Names are not case-sensitive.
class IniFile
{
public:
    /// A missing file is an empty one.
    explicit IniFile(QString path);

    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Replaces or adds one value and keeps every other line. Throws when the file cannot be written.
    void write(const QString& section, const QString& key, const QString& value);

private:
    qsizetype lineOfSection(const QString& section) const;
    qsizetype lineOfKey(const QString& section, const QString& key) const;

    QString m_path;
    QStringList m_lines;
};

} // namespace kovanta
