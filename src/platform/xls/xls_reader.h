#pragma once

#include <QStringList>

#include <vector>

namespace kovanta {

/// The first sheet of an Excel 95-2003 workbook: for each row the texts of its first `columns` cells. A number is
/// given as its digits, an empty or missing cell as an empty text. A missing, cut-off or foreign file throws.
std::vector<QStringList> readXlsSheet(const QString& path, int columns);

} // namespace kovanta
