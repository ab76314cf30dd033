/*
 * Finds report layouts on disk or among the program's bundled resources, and picks the users' own
 * variants of them. Reports are matched by a bare name in capitals, so differently written paths
 * lead to the same entry. layoutPath settles where a standard layout lies and userLayoutPath where
 * a user's copy lies; variantsOf and mainVariantOf read the stored records and use a variant just
 * when its files exist.
 */
#include "app/core/print/catalogue.h"

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/report/layout/layout.h"
#include "platform/text/czech.h"

namespace kovanta {
namespace {

constexpr char bundledFolder[] = ":/reports/";

std::vector<UreportyRow> storedVariants(const CatalogueUses& uses, const QString& report)
{
    std::vector<UreportyRow> variants = uses.db.select<UreportyRow>();
    std::erase_if(variants, [name = bareReportName(report)](const UreportyRow& variant) {
        return !sameText(variant.report, name) || variant.ureport.trimmed().isEmpty();
    });
    // Variants with equal poradi stay in the order in which they were read. mainVariantOf relies
    // on this order when it takes the first marked one.
    std::ranges::stable_sort(variants, {}, &UreportyRow::poradi);
    return variants;
}

} // namespace

Rows reportCatalogue(const Paths& paths)
{
    QStringList names;
    for (const QString& folder : {QString(bundledFolder), paths.in("REPORTS")})
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.FRX"}, QDir::Files))
            names.append(file.completeBaseName().toUpper());
    // A layout in both folders is listed once; layoutPath then chooses the one in REPORTS.
    names.removeDuplicates();

    Rows catalogue({Field::integer("kod"), Field::text("report", 10, "Sestava"),
                    Field::text("popis", 60, "Popis systému"), Field::memo("info")});
    for (const QString& name : names) {
        const IniFile file(LayoutSource::fileOf(layoutPath(paths, name), "FRX"));
        const auto entry = [&](const char* key) { return file.value("catalogue", key); };
        // A layout whose catalogue section has no kod does not appear in the list.
        if (!entry("kod").isEmpty())
            catalogue.append(
                {{"kod", entry("kod").toInt()}, {"report", name}, {"popis", entry("popis")}, {"info", entry("info")}});
    }
    return catalogue.sorted({{"kod"}, {"report"}});
}

QString bareReportName(const QString& report)
{
    return QString(report).replace(u'\\', u'/').section(u'/', -1).trimmed().toUpper();
}

QString layoutPath(const Paths& paths, const QString& report)
{
    const QString name = bareReportName(report);
    const QString folder = QString(report).replace(u'\\', u'/').section(u'/', 0, -2);
    const QString given = paths.resolve(report.trimmed());
    // A path into another folder is taken literally and returned even if nothing is there. For
    // "REPORTS\X" or a bare "X" the search goes on.
    if (LayoutSource::exists(given) || !(folder.isEmpty() || sameText(folder, "REPORTS")))
        return given;
    const QString installed = paths.in("REPORTS", name);
    // When the layout is in neither place, the path in REPORTS is returned, not the bundled one.
    return LayoutSource::exists(installed) || !LayoutSource::exists(bundledFolder + name) ? installed
                                                                                          : bundledFolder + name;
}

QString standardLayoutPath(const Paths& paths, const QString& report)
{
    const QString name = bareReportName(report);
    for (const QString& path : {paths.resolve(name), paths.scratch(name), paths.data(name)})
        if (LayoutSource::exists(path))
            return path;
    return layoutPath(paths, name);
}

QString userLayoutPath(const Paths& paths, const QString& ureport)
{
    return paths.in(paths.ccfrep, safeFileName(ureport));
}

std::vector<ReportVariant> variantsOf(const CatalogueUses& uses, const QString& report)
{
    std::vector<ReportVariant> variants{{"Základní sestava", report}};
    for (const UreportyRow& variant : storedVariants(uses, report))
        if (const QString path = userLayoutPath(uses.paths, variant.ureport); LayoutSource::exists(path))
            variants.push_back({variant.upopis, path, variant.uhlavni});
    return variants;
}

QString mainVariantOf(const CatalogueUses& uses, const QString& report)
{
    const std::vector<UreportyRow> variants = storedVariants(uses, report);
    // Only the first marked variant counts: if its files are missing, the standard layout is used
    // and a later marked one is not tried.
    const auto main = std::ranges::find_if(variants, &UreportyRow::uhlavni);
    if (main == variants.end())
        return report;
    const QString path = userLayoutPath(uses.paths, main->ureport);
    return LayoutSource::exists(path) ? path : report;
}

} // namespace kovanta
