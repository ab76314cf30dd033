#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"

#include <QDateTime>
#include <QStringList>

namespace kovanta {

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
    /// What the program log works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Desktop& desktop;
        const Paths& paths;
        const qint64& uz_cislo; ///< the user's number

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : desktop(from.desktop), paths(from.paths), uz_cislo(from.uz_cislo)
        {
        }
    };

    explicit ProgramLog(const Uses& uses) : m_uses(uses) {}

    void write(const LogEntry& entry, const QStringList& details = {});
    /// What the user answered to the error dialog.
    void writeAnswer(bool goesOn);
    /// Leaves a copy in the help folder, under the workstation's name. Throws.
    void fileCopy();

private:
    QString timeStamp() const;
    void appendToTable(const LogEntry& entry);
    void appendLines(const QStringList& lines);

    Uses m_uses;
};

LogEntry errorEntry(const std::exception& error);

} // namespace kovanta
