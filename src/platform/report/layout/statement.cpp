/*
 * Turns the text of a layout into a tree of statements, where deeper indentation makes a line a
 * child of the line above it. readStatements keeps the chain of open parents and readLine takes
 * one line apart token by token, each take function cutting its token off the front of the same
 * view.
 */
#include "platform/report/layout/statement.h"

#include "platform/error.h"

namespace kovanta {
namespace {

constexpr size_t deepestNesting = 20;

/// Takes the text in quotes off the start of `rest`.
QString takeText(QStringView& rest, const LayoutLine& place)
{
    // A backslash skips the character after it, so \" does not end the text. A backslash at the
    // very end steps past the size, hence the >= below.
    qsizetype end = 1;
    while (end < rest.size() && rest[end] != u'"')
        end += rest[end] == u'\\' ? 2 : 1;
    if (end >= rest.size())
        place.fail("Chybí koncové uvozovky.");
    return std::exchange(rest, rest.mid(end + 1)).mid(1, end - 1).toString();
}

QString takeWord(QStringView& rest)
{
    const qsizetype end = std::ranges::find_if(rest, [](QChar c) { return c.isSpace(); }) - rest.begin();
    return std::exchange(rest, rest.mid(end)).left(end).toString();
}

Statement readLine(QStringView rest, const LayoutLine& place)
{
    Statement statement{place, takeWord(rest)};
    // A "#" opens a remark only at the start of a token, so "color=#ff0000" stays one word.
    while (!(rest = rest.trimmed()).isEmpty() && !rest.startsWith(u'#')) {
        if (rest.startsWith(u'"')) {
            statement.texts.append(takeText(rest, place));
        } else if (!rest.front().isDigit()) {
            statement.words.append(takeWord(rest));
        } else {
            const QString word = takeWord(rest);
            const double number = word.toDouble();
            if (statement.number || number <= 0 || number > 1000)
                place.fail("Číslo " + word + " sem nepatří.");
            statement.number = number;
        }
    }
    return statement;
}

} // namespace

void LayoutLine::fail(const QString& problem) const
{
    throw Error(ErrorCode::Format,
                QString("Chyba v sestavě %1 na řádku %2:\n%3").arg(file, QString::number(line), problem));
}

std::optional<QString> Statement::option(const QString& name) const
{
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        if (word->startsWith(name + u'='))
            return word->mid(name.size() + 1);
    return std::nullopt;
}

std::vector<Statement> readStatements(const QString& text, const QString& file)
{
    Statement root;
    // The root's indent of -1 is below any real one, so it is never popped.
    std::vector<std::pair<qsizetype, Statement*>> open{{-1, &root}};
    LayoutLine place{file};
    for (const QString& line : text.split(u'\n')) {
        ++place.line;
        const QStringView content = QStringView(line).trimmed();
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        const qsizetype indent = content.data() - line.data();
        // Closing every line that is not indented less also drops the pointers to earlier
        // siblings, which the emplace_back below may move in memory. Only ancestors stay open, and
        // their own vectors do not grow meanwhile.
        while (open.back().first >= indent)
            open.pop_back();
        // The root counts too, so 20 levels are accepted and a line at the 21st is refused.
        if (open.size() > deepestNesting)
            place.fail("Prvky jsou vnořeny příliš hluboko.");
        open.emplace_back(indent, &open.back().second->children.emplace_back(readLine(content, place)));
    }
    return root.children;
}

} // namespace kovanta
