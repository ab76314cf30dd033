#pragma once

#include "app/core/paths.h"
#include "data/database.h"
#include "platform/values/rows.h"

// Which layouts there are, and where.
namespace kovanta {

/// What the look-ups of a report's variants work with. It is made from anything that has these members, such as the
/// workstation.
struct CatalogueUses
{
    Database& db;
    const Paths& paths;

    template <class From>
    CatalogueUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), paths(from.paths)
    {
    }
};

struct Paths;

/// The catalogue `REPORTY` in the order of `kod`: kod, report, popis, info. Each standard layout carries its own entry.
/// Layouts in the working folder's REPORTS count as standard, and take the place of the program's own.
Rows reportCatalogue(const Paths& paths);

/// "RFAKTURA" for "reports\rfaktura".
QString bareReportName(const QString& report);

/// The path, without extension, of the layout that a caller means by "REPORTS\RFAKTURA" or "RFAKTURA".
QString layoutPath(const Paths& paths, const QString& report);
/// The standard layout of a catalogue's report, to be copied: by its bare name in the working folder and along the
/// search path first, then as `layoutPath` finds it.
QString standardLayoutPath(const Paths& paths, const QString& report);

/// The path, without extension, of a user's copy.
QString userLayoutPath(const Paths& paths, const QString& ureport);

/// A layout that the print dialog offers.
struct ReportVariant
{
    QString description;
    QString report;
    bool isMain = false;
};

/// The standard layout, then the users' variants of it whose files exist.
std::vector<ReportVariant> variantsOf(const CatalogueUses& uses, const QString& report);

/// The first variant that is marked main when its files exist, else the standard layout.
QString mainVariantOf(const CatalogueUses& uses, const QString& report);

} // namespace kovanta
