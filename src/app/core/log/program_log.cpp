/*
 * Writes errors, notes and the user's answers to a text log in Windows-1250, and entries also to a
 * dBase table where one is found. Each entry is one line of fixed layout, followed by its details,
 * because the log reader finds the fields by position. Failures to append end as console warnings,
 * while copying the log lets errors through. The log holds references to what it uses, so their
 * owner must outlive it.
 */
#include "app/core/log/program_log.h"

#include "app/core/version.h"
#include "platform/dbase/dbase_append.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace kovanta {
namespace {

constexpr char fileName[] = "chyby.!!!";

QString workstationName()
{
    // The home folder's name stands in when USER is not set.
    const QString account = qEnvironmentVariable("USER", QDir::home().dirName());
    return safeFileName(QSysInfo::machineHostName() + " # " + account).replace(u' ', u'_');
}

} // namespace

void ProgramLog::write(const LogEntry& entry, const QStringList& details)
{
    // The viewer cuts lines by position, so a code must keep to its five characters.
    const QString code = QString::number(std::clamp(entry.code, -9999, 99999)).rightJustified(5);
    // Code 7 is padded to "    7" and 1234567 is held at 99999. The details must follow their
    // entry, since the reader adds them to the last one.
    appendLines(QStringList(timeStamp() + "Chyba:" + code + " - " + entry.text + " PROGRAM: " + entry.place) + details);
    // The table gets the code as given, without the limit above.
    appendToTable(entry);
}

/// An office that wants its errors in a table puts one of this name beside the program.
void ProgramLog::appendToTable(const LogEntry& entry)
{
    const QString table = m_uses.paths.find("chyby.dbf");
    if (table.isEmpty())
        return;
    try {
        appendToDbase(table,
                      {{"datum", m_uses.desktop.now()},
                       {"cislo", entry.code},
                       {"text", entry.text},
                       {"program", entry.place},
                       {"uzivatel", m_uses.uz_cislo},
                       {"verze", programVersion}},
                      CodePage::Windows1250);
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

// Call it after the entry it answers. The reader recognises the words POKRAČOVÁNÍ and UKONČEN, so
// a change here needs one there.
void ProgramLog::writeAnswer(bool goesOn)
{
    appendLines({timeStamp() + (goesOn ? "POKRAČOVÁNÍ V PROGRAMU" : "PROGRAM UKONČEN")});
}

void ProgramLog::fileCopy()
{
    const Paths& paths = m_uses.paths;
    // The folder must exist before the copy is written into it.
    makeFolder(paths.resolve(paths.ccfhlp));
    writeFile(paths.in(paths.ccfhlp, workstationName() + ".!!!"), readFile(paths.resolve(fileName)));
}

// Twenty characters with the closing space; the reader's positions count on this length.
QString ProgramLog::timeStamp() const
{
    return m_uses.desktop.now().toString("dd.MM.yyyy-HH:mm:ss ");
}

void ProgramLog::appendLines(const QStringList& lines)
{
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    QString text;
    // Breaks inside a line become spaces, as a split entry would be read as several lines. The
    // break goes in front, so new text starts on its own line even when the file ends in the
    // middle of one.
    for (QString line : lines)
        text += "\r\n" + line.replace(lineBreak, " ");

    QFile file(m_uses.paths.resolve(fileName));
    // Text that cannot be written goes to the console instead. It is passed through "%s", so
    // percent signs in it are not taken as a format.
    if (!file.open(QIODevice::Append) || file.write(encode(text, CodePage::Windows1250)) < 0)
        qWarning("%s", qUtf8Printable(text.trimmed()));
}

// An exception of another type has no place to tell, so the entry keeps the default one and gets
// the code Internal.
LogEntry errorEntry(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return {static_cast<int>(ours->code()), ours->message(),
                QString("%1/%2/").arg(ours->place()).arg(ours->line())};
    return {static_cast<int>(ErrorCode::Internal), QString::fromUtf8(error.what())};
}

} // namespace kovanta
