/*
 * Writes rows to a file in the format named by the last three characters of its path. `exportRows`
 * first has `renamed` copy the captioned columns under unique names, then passes the copy to
 * `Workbook`, `xmlOf` or `textOf`. CSV and TXT share `textOf` and differ in the cell function, the
 * separator and the heading line, which only CSV has.
 */
#include "app/core/row_export.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/values/mask.h"
#include "platform/xls/workbook.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace kovanta {
namespace {

QString foldedName(const QString& caption)
{
    // Matched by position, so both strings must keep the same length and order. The caption "Č.
    // faktury" loses its point and becomes "C_faktury"; characters that are not listed stay.
    constexpr QStringView from = u" ěéščČřžýáíúůó/";
    constexpr QStringView to = u"_eescCrzyaiuuo_";
    QString name = caption.trimmed().remove(u'.');
    for (QChar& character : name)
        if (const qsizetype place = from.indexOf(character); place >= 0)
            character = to[place];
    return name;
}

QString xmlName(QString name)
{
    static const QRegularExpression forbidden(R"([^\w\x{c0}-\x{d6}\x{d8}-\x{f6}\x{f8}-\x{17f}])");
    name.replace(forbidden, "_");
    // An XML name must not begin with a digit: "2_ridic" becomes "_2_ridic". `front()` needs a
    // name that is not empty, which `renamed` makes sure of.
    return name.front().isDigit() ? u'_' + name : name;
}

/// The rows with just the exported columns, under names that differ from each other.
Rows renamed(const Rows& rows, const std::vector<Field>& columns, bool forXml)
{
    Rows exported;
    // The rows are made first and still without columns, so that each `addColumn` below can fill
    // its cells from the source row of the same index.
    for (int row = 0; row < rows.size(); ++row)
        exported.append();
    for (const Field& column : columns) {
        const QString folded = foldedName(column.caption);
        if (folded.isEmpty())
            continue;
        const QString base = forXml ? xmlName(folded) : folded;
        QString name = base;
        // Three columns captioned "Cena" become Cena, Cena_2 and Cena_3. Each try is tested
        // against the names already given, so a caption that itself reads "Cena_2" does not clash
        // either.
        for (int number = 2; exported.hasColumn(name); ++number)
            name = base + u'_' + QString::number(number);
        const int source = rows.column(column.name);
        exported.addColumn(column.named(name).captioned(name),
                           [&](const Row& row) { return rows.value(row.index(), source); });
    }
    return exported;
}

/// Numbers with a point and dates as ISO text, for programs to read.
QString neutralText(const Value& value)
{
    if (value.isNumber())
        return value.decimal().toString();
    if (value.isDate())
        return value.date().toString(Qt::ISODate);
    return value.isFlag() ? (value.flag() ? "true" : "false") : value.text();
}

QByteArray xmlOf(const Rows& rows)
{
    // XML 1.0 does not allow these characters, even escaped, and a parser would reject the whole
    // file.
    static const QRegularExpression notInXml(R"([\x00-\x08\x0b\x0c\x0e-\x1f\x{fffe}\x{ffff}])");
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("data");
    for (const Row row : rows) {
        xml.writeStartElement("export");
        for (const auto& [name, value] : row.values())
            xml.writeTextElement(name, neutralText(value).remove(notInXml));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

QString csvCell(const Value& value)
{
    // Quotes inside a text are doubled, as CSV expects: 5" disk is written as "5"" disk". Numbers
    // stay without quotes.
    if (value.isText())
        return u'"' + value.text().replace(u'"', "\"\"") + u'"';
    return value.isNumber() ? neutralText(value) : formatValue(value);
}

QString tabbedCell(const Value& value)
{
    // A tab or line break inside a value would shift the columns or split the row, so a run of
    // them becomes one blank.
    static const QRegularExpression separators(R"([\t\r\n]+)");
    return formatValue(value).replace(separators, " ");
}

QString lineOf(const NamedValues& values, QString (*cell)(const Value&), QChar separator)
{
    QStringList cells;
    for (const NamedValue& named : values)
        cells.append(cell(named.value));
    return cells.join(separator) + "\r\n";
}

QByteArray textOf(const Rows& rows, bool csv)
{
    // The mark tells spreadsheet programs that the file is UTF-8, which matters for the accented
    // letters.
    QString text = QChar(QChar::ByteOrderMark);
    if (csv) {
        NamedValues names;
        for (const Field& field : rows.fields())
            names.push_back({field.name, field.name});
        text += lineOf(names, csvCell, u',');
    }
    for (const Row row : rows)
        text += csv ? lineOf(row.values(), csvCell, u',') : lineOf(row.values(), tabbedCell, u'\t');
    return text.toUtf8();
}

} // namespace

void exportRows(const Rows& rows, const std::vector<Field>& columns, const QString& path)
{
    // The case of the ending does not matter, but its length does: "a.xlsx" gives "LSX" and ends
    // in the error below.
    const QString kind = path.right(3).toUpper();
    const Rows exported = renamed(rows, columns, kind == "XML");
    if (kind == "XLS")
        Workbook(exported).save(path);
    else if (kind == "XML")
        writeFile(path, xmlOf(exported));
    else if (kind == "CSV" || kind == "TXT")
        writeFile(path, textOf(exported, kind == "CSV"));
    else
        throw Error(ErrorCode::Format, "Název souboru musí končit příponou XLS, XML, CSV nebo TXT.");
}

} // namespace kovanta
