#pragma once

#include "platform/values/rows.h"

#include <map>

namespace kovanta {

/// A number is shown with the decimals that it has. A text is always a text, never a formula.
struct SheetCell
{
    Value value;
    bool bold = false;
};

/// A binary workbook (.XLS) of one sheet, for writing.
class Workbook
{
public:
    static constexpr int maxRows = 65536;
    static constexpr int maxColumns = 256;

    Workbook() = default;
    /// A row of the fields' headings, then the rows. Throws when the sheet has no room for them.
    explicit Workbook(const Rows& rows);

    /// Throws when the sheet has no room for it.
    void addRow(std::vector<SheetCell> cells);
    void setColumnWidth(int column, int characters);

    QByteArray bytes() const;
    /// Throws when the file cannot be written.
    void save(const QString& path) const;

private:
    std::vector<std::vector<SheetCell>> m_rows;
    std::map<int, int> m_widths;
};

} // namespace kovanta
