#include "app/core/log/program_log.h"

#include "app/core/context.h"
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
    const QString account = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return safeFileName(QSysInfo::machineHostName() + " # " + account).replace(u' ', u'_');
}

} // namespace

void ProgramLog::write(const LogEntry& entry, const QStringList& details)
{
    // The viewer cuts lines by position, so a code must keep to its five characters.
    const QString code = QString::number(std::clamp(entry.code, -9999, 99999)).rightJustified(5);
    appendLines(QStringList(timeStamp() + "Chyba:" + code + " - " + entry.text + " PROGRAM: " + entry.place) + details);
}

void ProgramLog::writeAnswer(bool goesOn)
{
    appendLines({timeStamp() + (goesOn ? "POKRAČOVÁNÍ V PROGRAMU" : "PROGRAM UKONČEN")});
}

void ProgramLog::fileCopy()
{
    const Paths& paths = m_context.paths;
    makeFolder(paths.resolve(paths.ccfhlp));
    writeFile(paths.in(paths.ccfhlp, workstationName() + ".!!!"), readFile(paths.resolve(fileName)));
}

QString ProgramLog::timeStamp() const
{
    return m_context.desktop.now().toString("dd.MM.yyyy-HH:mm:ss ");
}

void ProgramLog::appendLines(const QStringList& lines)
{
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    QString text;
    for (QString line : lines)
        text += "\r\n" + line.replace(lineBreak, " ");

    QFile file(m_context.paths.resolve(fileName));
    if (!file.open(QIODevice::Append) || file.write(encode(text, CodePage::Windows1250)) < 0)
        qWarning("%s", qUtf8Printable(text.trimmed()));
}

LogEntry currentErrorEntry()
{
    constexpr int internal = static_cast<int>(ErrorCode::Internal);
    try {
        throw;
    } catch (const Error& error) {
        return {static_cast<int>(error.code()), error.message(),
                QString("%1/%2/").arg(error.place()).arg(error.line())};
    } catch (const std::exception& error) {
        return {internal, QString::fromUtf8(error.what())};
    } catch (...) {
        return {internal, "Neznámá chyba."};
    }
}

} // namespace kovanta
