#pragma once

#include <QDateTime>
#include <QStringList>

namespace kovanta {

struct Context;

/// One entry of the program log.
struct LogEntry
{
    int code = 0; ///< above 0 an error, 0 a plain entry, below 0 a user's
    QString text;
    QString place = "Hlášení nepředáno";
};

/// The program log `chyby.!!!` of the working folder. A log that cannot be written never stops the work.
class ProgramLog
{
public:
    explicit ProgramLog(Context& context) : m_context(context) {}

    void write(const LogEntry& entry, const QStringList& details = {});
    /// What the user answered to the error dialog.
    void writeAnswer(bool goesOn);
    /// Leaves a copy in the help folder, under the workstation's name. Throws.
    void fileCopy();

private:
    QString timeStamp() const;
    void appendToTable(const LogEntry& entry);
    void appendLines(const QStringList& lines);

    Context& m_context;
};

LogEntry errorEntry(const std::exception& error);

} // namespace kovanta
