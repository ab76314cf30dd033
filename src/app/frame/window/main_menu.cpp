/*
 * Builds the main window's menus from lists of Bar values, which addPad() turns into menu items.
 * launch() makes actions that open a window by its key through the workspace, dialog() makes
 * actions that run a modal dialog, and the other actions are lambdas of their own. The lists are
 * temporary, but actions keep references to the workspace, the context or the window, which
 * therefore have to outlive the menus. Rights are not checked while building; they are asked each
 * time a menu opens.
 */
#include "app/frame/window/main_menu.h"

#include "app/frame/admin/fm_zheslo.h"
#include "app/frame/help/fminfo.h"
#include "app/frame/help/fmzmeny.h"
#include "app/frame/help/help_viewer.h"
#include "services/support/support.h"
#include "ui/base/workspace.h"
#include "ui/log/fmchyby.h"
#include "ui/look.h"

#include <QMainWindow>
#include <QMenuBar>

namespace kovanta {
namespace {

/// One command of a menu; `{}` is a separator.
struct Bar
{
    // An "&" marks the next letter as the item's key in the open menu: "Čí&selné řady" answers to
    // "s".
    QString prompt;
    QString message; ///< shown in the status bar
    // Left empty in a separator, which is how addPad() tells one from a command.
    Action action;
    // Without a right the command stays enabled whoever is logged in.
    std::optional<Right> right;
    QString iconName;
};
using Bars = std::vector<Bar>;

Action launch(Workspace& workspace, const char* key)
{
    // The key is kept as a bare pointer, so it has to be a string literal or live as long as the
    // menu.
    return [&workspace, key] { workspace.frm_reg(key); };
}

template <class D>
Action dialog(Context& context)
{
    // The dialog is built at the click and destroyed when exec() returns, so no dialog object is
    // kept between clicks.
    return [&context] { D(context).exec(); };
}

Bars endBars()
{
    // Unlike quit(), exit() asks no window.
    return {{"Konec programu", "Ukončení programu Kovanta.", [] { QCoreApplication::exit(); }, {}, "application-exit"}};
}

Bars settingsBars(Workspace& workspace)
{
    // open("FMDISP") stands for launch(workspace, "FMDISP"). std::ref is needed because
    // bind_front() would otherwise copy the workspace.
    const auto open = std::bind_front(launch, std::ref(workspace));
    return {
        {"&Nastavení programu", "Umožní provést zadání informací o firmě s dalším nastavením programu.",
         open("FMNASTAV"), Right::Settings, "configure"},
        {},
        {"Čí&selné řady", "Umožní zadat seznam číselných řad dokladů.", open("FMCRADY"), Right::NumberSeries},
        {"&Dispečeři", "Umožní zadat seznam dispečerů.", open("FMDISP"), Right::Dispatchers},
        {"&Státy", "Umožní zadat seznam států a jejich mezinárodní označení.", open("FMSTATY"), Right::Countries},
        {"&PSČ a města", "Umožní zadání seznam PSČ a měst.", open("FMPSC"), Right::PostCodes},
        {"&Označení zákazníků", "Umožní zadání možností označení zákazníků.", open("FMOZN_ZAK"), Right::PartnerLabels},
        {"Bankovní úč&ty", "Umožní zadání seznamu bankovních účtů pro jednotlivé firmy.", open("FMUCTY")},
        {"&Typy vozidel", "Typy vozidel.", open("FMTYPYVOZ"), Right::VehicleTypes},
        {"&Informace k nakládce a vykládce", "Doplňkové informace k nakládce a vykládce.", open("FMINFONV"),
         Right::LoadingInfo},
        {"&Výbava", "Seznam výbavy.", open("FMVYBAVA"), Right::Equipment},
        {"Ř&idiči", "Seznam řidičů.", open("FMRIDICI"), Right::Drivers},
    };
}

Bars administrationBars(Workspace& workspace)
{
    Context& context = workspace.context();
    return {
        {"&Změna hesla",
         "Umožní provést změnu hesla právě přihlášeného uživatele.",
         dialog<FmZheslo>(context),
         {},
         "lock"},
        {},
        {"&Výpisy programu", "Umožné zobrazení výpisů programu.", dialog<FmChyby>(context)},
        {"&Odeslání výpisů programu",
         "Provede odeslání výpisů programu na nastavenou mailovou adresu.",
         [&context] { mailProgramLogs(context); },
         {},
         "mail-send"},
        {},
        {"&Uživatelské sestavy", "Definice uživatelských sestav.", launch(workspace, "FMUZIV_SESTAVY")},
        {"Uživatelské &překlady", "Zadání uživatelských překladů pro tiskové sestavy.",
         launch(workspace, "FMUPREKLAD")},
        {},
        {"Spuštění vzdálené správy", "Spuštění vzdálené správy počítače (TeamViewer).",
         [&context] { startRemoteSupport(context); }},
    };
}

Bars helpBars(QMainWindow& window, Context& context)
{
    return {
        {"Nápověda programu",
         "Spustí nápovědu programu Kovanta.",
         [&window] { showHelp(&window, {}); },
         {},
         "help-contents"},
        {},
        {"Novinky a změny v programu", {}, dialog<FmZmeny>(context)},
        {"O programu ...", "Zobrazí informace o programu.", dialog<FmInfo>(context), {}, "help-about"},
    };
}

void addPad(QMainWindow& window, const QString& title, const Bars& bars, const Security& rights)
{
    QMenu* menu = window.menuBar()->addMenu(title);
    for (const Bar& bar : bars) {
        if (!bar.action) {
            menu->addSeparator();
            continue;
        }
        QAction* command = menu->addAction(icon(bar.iconName), bar.prompt, bar.action);
        command->setStatusTip(bar.message);
        // The check waits for aboutToShow because rights can change after the menu is built:
        // Program::welcomeUser() restores them after the log-in. `rights` is held by reference to
        // see the later values, while `right` is copied because the Bar is gone by then.
        if (const auto right = bar.right)
            QObject::connect(menu, &QMenu::aboutToShow, command,
                             [command, right, &rights] { command->setEnabled(rights.allows(*right)); });
    }
}

} // namespace

void mnkovanta(QMainWindow& window, Workspace& workspace)
{
    Context& context = workspace.context();
    addPad(window, "&Konec", endBars(), context.osecurity);
    addPad(window, "&Nastavení", settingsBars(workspace), context.osecurity);
    addPad(window, "&Správa", administrationBars(workspace), context.osecurity);
    addPad(window, "&Nápověda", helpBars(window, context), context.osecurity);
}

} // namespace kovanta
