#pragma once

#include <QStringList>

// Independent programs that read back what Kovanta wrote. One that fails, fails the test.
namespace kovanta {

/// What the program prints.
QString outputOf(const QString& program, const QStringList& arguments);
/// What the script prints; it finds the arguments in sys.argv[1:].
QString pythonOutput(const QString& script, const QStringList& arguments = {});

/// The text of a PDF file, line by line as it is laid out, with single blanks; a form feed ends each page.
QString pdfText(const QString& path);
/// An exported table of any of the four kinds, a row a line with its cells joined by |: first the column names
/// (which a TXT file does not have), then the values as the file holds them.
QString exportedTable(const QString& path);
/// The first sheet of a workbook, a row a line: 'text'|12.5|2024-03-05|True, and nothing for an empty cell.
QString xlsText(const QString& path);

} // namespace kovanta
