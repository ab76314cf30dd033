/*
 * Builds the About window with three tabs: the banner, the program's folders and a table of build
 * details. The details mix two sources: names and version come from constants and the running
 * file, while date and size come from the file that `programFile` picks.
 */
#include "app/frame/help/fminfo.h"

#include "app/core/version.h"
#include "app/frame/window/banner.h"

#include <QTreeWidget>

namespace kovanta {
namespace {

/// The program's file in the program folder, for which "\" stands for the working folder; else the running one.
QFileInfo programFile(const Paths& paths)
{
    const QFileInfo running(QCoreApplication::applicationFilePath());
    // The file sought has the running file's name; with `ccfexe` as "\" the folder is ".",
    // otherwise `ccfexe` itself.
    const QFileInfo installed(paths.in(paths.ccfexe == "\\" ? "." : paths.ccfexe, running.fileName()));
    // An absent file, or a folder of that name, leads back to the running one.
    return installed.isFile() ? installed : running;
}

QWidget* buildInfo(const Paths& paths)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QFileInfo program = programFile(paths);
    const QStringList rows[] = {
        {"Komentář", "Kancelář spedice"},
        {"Výrobce programu", programName},
        {"Verze programu", programVersion},
        {"Vnitřní jméno programu", QString(programName).toLower()},
        {"Copyright", "© " + QString(programName)},
        {"Jméno produktu", programName},
        {"Verze produktu", programVersion},
        {"Původní jméno souboru", name},
        {"Datum a čas souboru", program.lastModified().toString("dd.MM.yyyy, HH:mm:ss")},
        {"Velikost souboru", QString::number(program.size())},
    };
    auto* list = new QTreeWidget;
    list->setObjectName("build");
    list->setAccessibleName("Build Info");
    list->setColumnCount(2);
    list->setColumnWidth(0, 160);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    // Each item is handed the list as its parent, which adds it as a row and makes the list its
    // owner.
    for (const QStringList& row : rows)
        new QTreeWidgetItem(list, row);
    return list;
}

} // namespace

FmInfo::FmInfo(Context& context) : Dialog(context, "fminfo", "O programu ...")
{
    const Tabs pages{
        {"Program", tall(Column{Stretch{}, programBanner(), Stretch{}})},
        {"Prostředí", environment()},
        {"Build Info", buildInfo(context.paths)},
    };
    // Tabs count from 0, so 2 is "Build Info" and has to follow any change in their order.
    pages.tabs->setTabToolTip(2, "Informace o aktuální verzi programu.");
    setContent(pages);
    setPreferredSize(440, 240);
}

Item FmInfo::environment()
{
    const auto shown = [this](const char* name, const char* label, const QString& path) {
        // The inner lambda keeps its own copy of the path, so it can be called after `shown` has
        // returned.
        return wide(display(Field::text(name, 250, label), [path] { return path; }));
    };
    const Paths& paths = context().paths;
    return Form{shown("ccfuzi", "Uživatelé", paths.ccfuzi), shown("ccfcis", "Data", paths.ccfcis),
                shown("ccfhlp", "Nápověda", paths.ccfhlp), shown("ccfexe", "Program", paths.ccfexe)};
}

} // namespace kovanta
