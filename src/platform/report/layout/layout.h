#pragma once

#include "platform/report/layout/pattern.h"
#include "platform/report/layout/style.h"

#include <QPageLayout>

// docs/reports.md describes the format.
namespace kovanta {

/// A band or something within it.
struct Element
{
    enum class Kind { Box, Row, Cell, Picture };

    Kind kind = Kind::Box;
    LayoutLine place;
    Style style;
    Pattern text;
    std::vector<Element> children;

    double weight = 1;         ///< its share of a row's width
    bool joins = false;        ///< it only gives its share to the element before it
    bool needsValue = false;   ///< it is left out when its last cell is empty
    QString alignsLike;        ///< it stands on the right when the value of this name is a number
    std::vector<Guard> guards; ///< all must hold
    QString each;              ///< it is repeated for each row of this list
    QString per;               ///< it is repeated for each different value of this column
    bool keeps = false;        ///< it is not divided between pages when that can be avoided
};

struct Band
{
    enum class Kind { Background, PageHead, Title, ColumnHead, GroupHead, Detail, GroupFoot, Summary, PageFoot };

    Kind kind = Kind::Detail;
    Element content;
    int group = -1; ///< of a group's head or foot, the index into the layout's groups
    bool startsPage = false;
    bool endsPage = false;      ///< it stands at the bottom of its page
    bool underHeadings = false; ///< a summary above which a new page repeats the column head
};

/// The two files of a layout.
struct LayoutSource
{
    /// `path` has no extension. Throws when a file cannot be read.
    static LayoutSource read(const QString& path);
    static bool exists(const QString& path);
    /// The file with the extension "FRX" or "FRT", in whatever letter case it is on the disk.
    static QString fileOf(const QString& path, const QString& extension);
    /// Throws when a file cannot be written.
    void write(const QString& path) const;

    QString name; ///< what messages call it
    QString frx;
    QString frt;
};

/// How a report looks, ready to be run over data.
struct Layout
{
    struct Definition
    {
        QString name;
        Pattern text;
        LayoutLine place;
    };
    struct Group
    {
        QString column;
        LayoutLine place;
    };

    /// Throws an error that names the file and the line.
    static Layout parse(const LayoutSource& source);

    QString name;
    QPageLayout page;
    std::vector<Definition> definitions;
    std::vector<Group> groups; ///< the outermost first
    std::vector<Band> bands;
};

} // namespace kovanta
