/*
 * Reads the program's news into rows from a dBase table or, where there is none, from an XML file.
 * The XML is searched for literal tags rather than parsed, so incomplete entries can still be
 * used. Both ways give the columns datum, popis and detail.
 */
#include "app/core/news.h"

#include "platform/dbase/dbase_reader.h"
#include "platform/files/files.h"

#include <QStringDecoder>

namespace kovanta {
namespace {

constexpr int titleWidth = 100;

QString textOf(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Windows-1250 text with accented letters is seldom valid UTF-8, so a decoding error is the
    // sign to read it as such.
    return utf8.hasError() ? decode(bytes, CodePage::Windows1250) : text;
}

/// What stands between the tags, taken literally; `rest` then begins after them.
std::optional<QString> takeElement(QStringView& rest, const QString& tag)
{
    const QString opening = u'<' + tag + u'>';
    const qsizetype start = rest.indexOf(opening);
    const qsizetype end = start < 0 ? -1 : rest.indexOf("</" + tag + u'>', start);
    if (end < 0)
        return std::nullopt;
    // For <nadpis>Ab</nadpis> the opening tag has 8 characters and the closing one starts at 10,
    // which leaves "Ab".
    const QString content = rest.first(end).sliced(start + opening.size()).toString();
    rest = rest.sliced(end);
    return content;
}

void appendFromXml(Rows& news, const QString& xml)
{
    const QString closing = "</novinky>";
    const qsizetype start = xml.indexOf("<novinky>");
    if (start < 0)
        return;
    // An entry is what stands before the next closing tag; the entries after the first need no opening tag.
    QStringView rest = QStringView(xml).sliced(start);
    for (qsizetype end = rest.indexOf(closing); end >= 0; end = rest.indexOf(closing)) {
        QStringView entry = rest.first(end);
        rest = rest.sliced(end + closing.size());
        // An entry without datum is skipped. Each call searches only what follows the previous
        // find, so datum, nadpis and popis must come in that order; a missing title or text
        // becomes empty. A date that does not fit the pattern is stored as invalid, and the entry
        // stays.
        if (const auto date = takeElement(entry, "datum"))
            news.append({{"datum", QDate::fromString(date->trimmed(), "d.M.yyyy")},
                         {"popis", takeElement(entry, "nadpis").value_or("").left(titleWidth)},
                         {"detail", takeElement(entry, "popis").value_or("")}});
    }
}

Rows newsOfTable(const QString& path)
{
    const Rows news = DbaseReader(path, CodePage::Windows1250).rows();
    // Checked at once, so that a foreign table is reported by its missing column.
    for (const QString column : {"datum", "popis", "detail"})
        if (!news.hasColumn(column))
            throw Error(ErrorCode::Format, "V souboru " + path + " chybí položka " + column.toUpper() + ".");
    return news.sorted({{"datum", Qt::DescendingOrder}});
}

} // namespace

Rows readNews(const Paths& paths)
{
    if (const QString table = paths.find("NOVINKY.DBF"); !table.isEmpty())
        return newsOfTable(table);

    Rows news({Field::date("datum"), Field::text("popis", titleWidth), Field::memo("detail")});
    // If no file can be read, the result has the columns but no rows.
    if (const auto xml = tryReadFile(paths.find("NOVINKY.XML")))
        appendFromXml(news, textOf(*xml));
    return news;
}

} // namespace kovanta
