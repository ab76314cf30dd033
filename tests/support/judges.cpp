/*
 * Runs outside programs and returns what they print, for a test to compare. The readers of PDF,
 * workbook and exported files all end in `outputOf`, which marks the test as failed when a program
 * goes wrong but still returns the output it has. The Python scripts receive the path as their
 * argument and print a row a line.
 */
#include "support/judges.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kovanta {

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to two minutes. The result is also false when the program could not be started.
    const bool finished = process.waitForFinished(120'000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pythonOutput(const QString& script, const QStringList& arguments)
{
    // `-X utf8` makes Python print UTF-8 whatever the locale, as `outputOf` decodes it. Trimming
    // also drops blank lines at either end.
    return outputOf("/usr/bin/python3", QStringList{"-X", "utf8", "-c", "import sys\n" + script} + arguments).trimmed();
}

QString pdfText(const QString& path)
{
    // The final "-" sends the text to standard output. `-layout` pads columns with runs of blanks,
    // which are folded into one.
    return outputOf("pdftotext", {"-layout", path, "-"}).replace(QRegularExpression(" +"), " ");
}

QString xlsText(const QString& path)
{
    // `repr` keeps the text '5' apart from a number, which xlrd reads as a float and which shows
    // as 5.0. Dates lose their time of day.
    return pythonOutput(R"(
import xlrd
def shown(cell):
    if cell.ctype == xlrd.XL_CELL_DATE: return str(xlrd.xldate_as_datetime(cell.value, 0).date())
    if cell.ctype == xlrd.XL_CELL_BOOLEAN: return str(bool(cell.value))
    return '' if cell.ctype == xlrd.XL_CELL_EMPTY else repr(cell.value)
for row in xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).get_rows():
    print('|'.join(map(shown, row)))
)",
                        {path});
}

QString exportedTable(const QString& path)
{
    // The last three letters of the path choose the reader, and anything but xls, csv or xml is
    // read as tab-separated lines. The XML column names are the tags of the first record, so the
    // file needs at least one. Here `str` shows workbook text without quotes.
    return pythonOutput(R"(
import csv, xlrd, xml.etree.ElementTree as tree
path = sys.argv[1]
kind = path[-3:].lower()
if kind == 'xls':
    rows = [[str(cell.value) for cell in row] for row in xlrd.open_workbook(path).sheet_by_index(0).get_rows()]
elif kind == 'csv':
    rows = list(csv.reader(open(path, encoding='utf-8-sig', newline='')))
elif kind == 'xml':
    data = tree.parse(path).getroot()
    rows = [[cell.tag for cell in data[0]]] + [[cell.text or '' for cell in row] for row in data]
else:
    rows = [line.rstrip('\r\n').split('\t') for line in open(path, encoding='utf-8-sig')]
for row in rows:
    print('|'.join(row))
)",
                        {path});
}

} // namespace kovanta
