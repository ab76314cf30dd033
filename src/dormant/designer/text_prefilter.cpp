#include "dormant/designer/text_prefilter.h"

#include "platform/sql/connection.h"

#include <QHash>

namespace kovanta::tq_forms {
namespace {

/// For each character of an upper-case text, the characters whose upper case is, or holds, it.
const QHash<QChar, QString>& sources()
{
    static const QHash<QChar, QString> found = [] {
        QHash<QChar, QString> table;
        for (char16_t code = 1; code < 0xD800; ++code) {
            const QChar letter(code);
            const QString upper = QString(letter).toUpper();
            for (const QChar part : upper)
                if (!table[part].contains(letter))
                    table[part] += letter;
        }
        return table;
    }();
    return found;
}

} // namespace

Condition containsSuperset(const Table& table, const QString& field, const QString& needle)
{
    const QString upper = needle.toUpper();
    if (upper.isEmpty())
        return {};
    // Patterns of the first letters in every way they can be written; a letter that some character's longer upper
    // case holds ends them, and that character then stands alone as a pattern.
    QStringList patterns{QString()};
    QStringList ended; ///< patterns that a character of a longer upper case ends
    for (int at = 0; at < std::min<qsizetype>(upper.size(), 3); ++at) {
        QString ways;
        for (const QChar source : sources().value(upper[at], QString(upper[at]))) {
            const QString expanded = QString(source).toUpper();
            if (expanded.size() == 1) {
                ways += source;
            } else if (expanded.front() == upper[at]) {
                for (const QString& pattern : patterns)
                    ended << pattern + source;
            } else {
                ended << QString(source); // it holds the letters before this one too
            }
        }
        if (patterns.size() * ways.size() > 32)
            break;
        QStringList longer;
        for (const QString& pattern : patterns)
            for (const QChar way : ways)
                longer << pattern + way;
        patterns = longer;
    }
    patterns << ended;
    patterns.removeDuplicates();
    return whereHoldsAny(table, field, patterns);
}

} // namespace kovanta::tq_forms
