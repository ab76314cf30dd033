/*
 * Keeps an INI file as a list of lines, read once by the constructor and searched anew at each
 * look-up. Lines that are not understood simply stay in the list, and `write` changes one entry
 * and then saves the whole list.
 */
#include "platform/files/ini_file.h"

#include "platform/files/files.h"
#include "platform/text/czech.h"

namespace kovanta {

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    QString text = QString::fromUtf8(tryReadFile(m_path).value_or(QByteArray()));
    m_lines = text.remove(u'\r').remove(QChar::ByteOrderMark).split(u'\n', Qt::SkipEmptyParts);
}

qsizetype IniFile::lineOfSection(const QString& section) const
{
    for (qsizetype line = 0; line < m_lines.size(); ++line)
        if (sameText(m_lines[line], u'[' + section + u']'))
            return line;
    return -1;
}

qsizetype IniFile::lineOfKey(const QString& section, const QString& key) const
{
    const qsizetype heading = lineOfSection(section);
    if (heading < 0)
        return -1;
    // The search stops at the next heading, so a key of the same name in another section is not
    // found. Of duplicate keys the first one counts.
    for (qsizetype line = heading + 1; line < m_lines.size() && !m_lines[line].trimmed().startsWith(u'['); ++line)
        if (sameText(m_lines[line].section(u'=', 0, 0), key))
            return line;
    return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype line = lineOfKey(section, key);
    // Only the first "=" divides, so the line "filter=a=b" has the value "a=b".
    return line < 0 ? fallback : m_lines[line].section(u'=', 1).trimmed();
}

void IniFile::write(const QString& section, const QString& key, const QString& value)
{
    // The heading must exist before the entry is placed, because a new key goes directly below it.
    if (lineOfSection(section) < 0)
        m_lines.append(u'[' + section + u']');
    const QString entry = key + u'=' + value;
    if (const qsizetype line = lineOfKey(section, key); line >= 0)
        m_lines[line] = entry;
    else
        m_lines.insert(lineOfSection(section) + 1, entry);
    writeFile(m_path, (m_lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace kovanta
