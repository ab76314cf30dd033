#pragma once

#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// Where the log viewers of the class libraries differ.
struct LogViewerOptions
{
    /// The title of the message when no file was chosen.
    QString messageTitle = "Upozornění ... ";
    /// What the caption says before the path of the file shown.
    QString fileCaption = "Výpisy programu - ";
    /// The current row's highlight; none: the grid's usual one.
    std::optional<QColor> highlight;
};

/// The viewer of a program log. It asks for the file as it opens.
class FmChyby : public Dialog
{
public:
    explicit FmChyby(Context& context, LogViewerOptions options = {});

    /// The log file shown. While none is chosen, reading it asks the user for one; when he chooses none, he is told
    /// so and it stays empty.
    QString soubor();
    void setSoubor(const QString& path) { m_soubor = path; }

private:
    /// Reads the entries of `soubor`.
    void napln_cursor();
    void applyFilter();

    LogViewerOptions m_options;
    QString m_soubor;
    Cursor m_entries;
    Grid& m_grid;
    int m_kind = 0;
};

} // namespace kovanta
