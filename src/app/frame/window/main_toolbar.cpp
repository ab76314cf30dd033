/*
 * Runs the main toolbar: a box of the open windows with commands to close, go back and minimise,
 * the help button and, if asked for, buttons that open the main lists. The workspace holds the
 * state; its windowsChanged signal makes showOpenWindows() refill the box and switch the window
 * commands on or off. The list buttons do not follow the rights by themselves, so set_security()
 * has to be called once the rights are known. The debugging buttons are added separately, which
 * Program does in development mode.
 */
#include "app/frame/window/main_toolbar.h"

#include "app/frame/errors/error_handler.h"
#include "ui/base/child_window.h"
#include "ui/look.h"

#include <QComboBox>
#include <QToolButton>

#include <csignal>

namespace kovanta {
namespace {

struct MainList
{
    const char* name;
    const char* caption;
    const char* hint;
    const char* iconName;
    const char* form;
    Right right;
};

constexpr MainList mainLists[] = {
    {"cmdCommand1", " Zákazníci", "Seznam zákazníků.", "system-users", "FMZAK", Right::Partners},
    {"cmdCommand2", " Objednávky", "Seznam objednávek.", "view-list-details", "FMOBJ", Right::Orders},
    {"cmdCommand3", " Archiv vydaných faktur", "Archiv vydaných faktur.", "document-export", "FMFAKTURY",
     Right::Invoices},
    {"cmdCommand4", " Archiv přijatých faktur", "Archiv přijatých faktur.", "document-import", "FMPRIJFA",
     Right::ReceivedInvoices},
};

/// An attached debugger stops on the signal even while the program ignores it.
void breakIntoDebugger()
{
    // Ignoring the signal first keeps the program alive when no debugger is attached, as SIGINT
    // ends a process by default. The former handler is put back right after, so that a later
    // interrupt works as before.
    const auto previous = std::signal(SIGINT, SIG_IGN);
    std::raise(SIGINT);
    std::signal(SIGINT, previous);
}

} // namespace

TlbHlavni::TlbHlavni(Workspace& workspace, std::function<void()> help, bool mainLists)
    : QToolBar("Toolbar"), m_workspace(workspace), m_windows(new QComboBox)
{
    setObjectName("tlbhlavni");
    setMovable(false);
    toggleViewAction()->setVisible(false);
    setIconSize({22, 22});
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    addWindowCommands();
    addSeparator();
    addButton("cmdHelp", "help-contents", "Nápověda", std::move(help));
    addSeparator();
    // Inside this constructor `mainLists` is the flag, which hides the table of the same name;
    // addLists() sees the table.
    if (mainLists) {
        addLists();
        addSeparator();
    }

    connect(&workspace, &Workspace::windowsChanged, this, &TlbHlavni::showOpenWindows);
    // The signal tells only of later changes, so the first state is set by hand.
    showOpenWindows();
    workspace.context().frm_app.tool = {[this] { return isEnabled(); }, [this](bool enabled) { setEnabled(enabled); }};
}

TlbHlavni::~TlbHlavni()
{
    // The two functions set in the constructor capture `this` and must not outlive the toolbar.
    m_workspace.context().frm_app.tool = {};
}

void TlbHlavni::set_security()
{
    for (const auto& [command, right] : m_lists)
        command->setEnabled(m_workspace.context().osecurity.allows(right));
}

QAction* TlbHlavni::addButton(const QString& name, const QString& iconName, const QString& hint,
                              std::function<void()> run)
{
    QAction* command = addAction(icon(iconName), QString());
    command->setToolTip(hint);
    connect(command, &QAction::triggered, this, std::move(run));
    widgetForAction(command)->setObjectName(name);
    widgetForAction(command)->setAccessibleName(hint);
    return command;
}

void TlbHlavni::addWindowCommands()
{
    m_windows->setObjectName("combo1");
    m_windows->setToolTip("Aktivace vybraného formuláře");
    m_windows->setAccessibleName(m_windows->toolTip());
    m_windows->setFocusPolicy(Qt::NoFocus);
    m_windows->setFixedWidth(340);
    // The box index serves directly as an index into windows(), which holds because
    // showOpenWindows() fills the box in that order. activated() comes only from the user's
    // choice, so refilling the box activates no window.
    connect(m_windows, &QComboBox::activated, this,
            [this](int index) { m_workspace.activate(*m_workspace.windows().at(index)); });

    const auto closeActive = [this] {
        if (ChildWindow* active = m_workspace.active_form())
            active->release_form();
    };
    const auto goBack = [this] {
        if (ChildWindow* previous = m_workspace.pre_form())
            m_workspace.activate(*previous);
    };
    // Kept together so that showOpenWindows() can switch them off while no window is open.
    m_windowCommands = {
        addWidget(m_windows),
        addSeparator(),
        addButton("cmdCloseActive", "tab-close", "Zavřít aktuální formulář", closeActive),
        addButton("cmdPreForm", "go-previous", "Zpět na předchozí formulář", goBack),
        addButton("CmdMinAll", "go-bottom", "Minimalizovat formuláře", [this] { m_workspace.minimiseAll(); }),
    };
}

void TlbHlavni::addLists()
{
    for (const MainList& list : mainLists) {
        QAction* command =
            addButton(list.name, list.iconName, list.hint, [this, list] { m_workspace.frm_reg(list.form); });
        command->setText(list.caption);
        command->setStatusTip(list.hint);
        m_lists.emplace_back(command, list.right);
    }
}

void TlbHlavni::addDevelopmentButtons()
{
    Prompts& prompts = m_workspace.context().prompts;
    // currentIndex() counts from 0 and is -1 in an empty box, so the third window reads as 3 and
    // no window as 0.
    const auto tellSession = [this, &prompts] {
        // The service object always works for the active window.
        prompts.note(QString("tq: %1  act.form: %1").arg(m_windows->currentIndex() + 1));
    };
    const auto listSessions = [this, &prompts] {
        prompts.showText("Data Session", chyba_detail(m_workspace).join(u'\n'));
    };
    addButton("Cmdbutton5", {}, "Debugger", breakIntoDebugger)->setText("!");
    addButton("Cmdrunbutton1", {}, "Zobrazí DataSessionID aktiv. formuláře a Session objedktu TQ", tellSession)
        ->setText("tq");
    addButton("Cmdrunbutton4", {}, "Zobrazí okno Data Session", listSessions)->setText("set");
}

void TlbHlavni::showOpenWindows()
{
    m_windows->clear();
    for (const ChildWindow* window : m_workspace.windows()) {
        m_windows->addItem(window->windowTitle());
        // If no window is active the box stays on its first entry, since Qt selects the first item
        // added to an empty box.
        if (window == m_workspace.active_form())
            m_windows->setCurrentIndex(m_windows->count() - 1);
    }
    for (QAction* command : m_windowCommands)
        command->setEnabled(m_windows->count() > 0);
}

} // namespace kovanta
