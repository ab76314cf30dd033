/*
 * Turns the text of a program log into rows. A line with the mark "PROGRAM:" starts an entry and
 * is cut by fixed positions; the lines after it add the user's answer and session details to that
 * entry, so the order of lines matters. Lines before the first entry are dropped.
 */
#include "app/core/log/log_reader.h"

#include "platform/text/code_page.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

constexpr int textWidth = 250;

// Expects "dd.MM.yyyy-HH:mm:ss Chyba:nnnnn - text PROGRAM: place": the time starts at 11, the code
// at 26 and the text at 34. The text is cut at placeMark first, so that a short one does not run
// on into the place.
void appendEntry(Rows& entries, const QString& line, qsizetype placeMark)
{
    constexpr int textStart = 34;
    entries.append({
        {"datum", QDate::fromString(line.left(10), "dd.MM.yyyy")},
        {"cas", line.mid(11, 8)},
        {"chyba", line.mid(26, 5).toInt()},
        {"hlaseni", line.left(placeMark).mid(textStart, textWidth)},
        {"program", line.mid(placeMark + qstrlen("PROGRAM: "), textWidth)},
    });
}

// Needs at least one entry. The checks are independent, so one line may match several, and a later
// answer replaces an earlier one.
void addToLastEntry(Rows& entries, const QString& line)
{
    const int last = entries.size() - 1;
    if (line.contains("POKRAČOVÁNÍ", Qt::CaseInsensitive))
        entries.set(last, "stav", static_cast<int>(LogAnswer::WentOn));
    if (line.contains("UKONČEN", Qt::CaseInsensitive))
        entries.set(last, "stav", static_cast<int>(LogAnswer::Ended));
    if (line.contains("Datasession", Qt::CaseInsensitive)) {
        // Several matching lines are kept together, parted by line feeds.
        const QString info = entries[last].text("info");
        entries.set(last, "info", info.isEmpty() ? line : info + u'\n' + line);
    }
}

} // namespace

Rows logEntries(const QByteArray& log, Progress* progress)
{
    Rows entries({Field::date("datum", "Datum"), Field::text("cas", 8, "Čas"), Field::number("chyba", 5, 0, "Chyba č."),
                  Field::text("hlaseni", textWidth, "Popis chyby"), Field::text("program", textWidth, "Program"),
                  Field::number("stav", 1), Field::memo("info")});
    // "\r\n" stands first in the pattern, so that a Windows line end counts as one break and not
    // two.
    QStringList lines = decode(log, CodePage::Windows1250).split(QRegularExpression("\r\n|[\r\n]"));
    // A line end ends the last line; it does not begin another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // The window paints at its own pace; every line is told.
        if (progress)
            progress->show(static_cast<int>(100 * (index + 1) / lines.size()),
                           QString("Načítám řádek č. %1 z %2").arg(index + 1).arg(lines.size()));
        const QString& line = lines[index];
        // The colon matters: the answer line "PROGRAM UKONČEN" lacks it and so goes to the entry
        // above.
        if (const qsizetype placeMark = line.indexOf("PROGRAM:", 0, Qt::CaseInsensitive); placeMark >= 0)
            appendEntry(entries, line, placeMark);
        else if (!entries.isEmpty())
            addToLastEntry(entries, line);
    }
    return entries;
}

} // namespace kovanta
