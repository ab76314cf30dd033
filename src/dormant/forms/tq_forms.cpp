/*
 * Building blocks for windows: a data session that several windows can share, two strips of
 * controls, and a base for report dialogs. The strips lay out their controls and leave the work to
 * actions given by the window. A shared session is recognised by its pointer and closed when no
 * other registered window holds it. A report run prepares its data with qf_vyber, prints or
 * exports only if that answers true, and ends with qf_close either way.
 */
#include "dormant/forms/tq_forms.h"

#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTimer>

namespace kovanta::tq_forms {
namespace {

/// A picture that explains, without an action of its own.
QWidget* hintPicture(const QString& iconName, const QString& hint)
{
    auto* picture = new QLabel;
    picture->setObjectName("tq_image");
    picture->setPixmap(QIcon::fromTheme(iconName).pixmap(22, 22));
    picture->setToolTip(hint);
    return picture;
}

} // namespace

// Windows share a session by being given the same pointer; a null one gets a new session on the
// context's database.
WithDataSession::WithDataSession(Context& context, std::shared_ptr<DataSession> session)
    : m_session(session ? std::move(session) : std::make_shared<DataSession>(context.db))
{
}

bool WithDataSession::closeUnlessShared(const Workspace& workspace)
{
    // A window that does not derive from WithDataSession fails the cast and is passed over. One
    // other holder is enough to leave everything open.
    for (const ChildWindow* window : workspace.windows())
        if (const auto* other = dynamic_cast<const WithDataSession*>(window);
            other && other != this && other->m_session == m_session)
            return false;
    for (const QString& alias : m_session->aliases())
        m_session->close(alias);
    m_session->unlockAll();
    return true;
}

add_dele::add_dele(Window& window, Action add, Action remove)
    : Compound(window), m_add(std::move(add)), m_remove(std::move(remove))
{
    named("add_dele");
}

Item add_dele::content()
{
    return Line{button({}, "list-add", m_add).named("add").hint("Přidá položku do seznamu."),
                button({}, "list-remove", m_remove).named("remove").hint("Vyřadí položku ze seznamu.")};
}

ciselnik::ciselnik(Window& window, qint64& number, QString& name, Actions actions)
    : Compound(window), m_number(number), m_name(name), m_actions(std::move(actions))
{
    named("ciselnik").hint("Kontejner pro opravu číselníků");
}

Item ciselnik::content()
{
    // The number belongs to the window and is held by reference, so building the strip resets the
    // window's own variable. The name keeps its value.
    m_number = 0;
    Editor& number = field(m_number, Field::number("cislo", 5).masked("99999"))
                         .label("")
                         .hint("Číslo položky pro hledání nebo zavedení nové položky.");
    // Reached by the mouse, or by the window's own keys; Tab goes to the name.
    number.widget()->setFocusPolicy(Qt::ClickFocus);
    // Of the buttons, only print stays in the tab order.
    return Line{
        button({}, "view-sort-ascending", m_actions.sortByName)
            .named("sortasc")
            .hint("Setřídit podle abecedy.")
            .notInTabOrder(),
        button({}, "view-sort-descending", m_actions.sortByNumber)
            .named("sortnum")
            .hint("Setřídit podle čísel.")
            .notInTabOrder(),
        number,
        wide(field(m_name, Field::text("nazev", 50)).label("").hint("Název položky")),
        button({}, "edit-delete", m_actions.cancel).named("cancel").hint("Zrušit položku.").notInTabOrder(),
        hintPicture("help-hint", "Nová položka - zadejte nové číslo do pole vpravo od této pomůcky."),
        button({}, "document-print", m_actions.print).named("print").hint("Tisk"),
    };
}

frmtisk::frmtisk(Workspace& workspace, const QString& name, ReportRoutines routines, QWidget* tool)
    : ChildWindow(workspace, name), m_routines(std::move(routines)), m_tool(tool)
{
    setWindowTitle({});
    // The frame is made when the window opens; only then can it lose its maximise button.
    QTimer::singleShot(0, this, [this] {
        // The cast gives null when the window does not sit in an MDI frame, and then nothing is
        // changed.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            frame->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
            // Qt hides a widget when its window flags change, so the frame has to be shown again.
            frame->show();
        }
    });
    // Both date bounds start at today by the desktop's clock.
    qdat1 = qdat2 = context().desktop.now().date();
}

Item frmtisk::tlacitka()
{
    return Line{
        Stretch(),
        button({}, "document-print-preview", [this] { print(); })
            .named("tisk")
            .hint("Náhled a tisk sestavy.")
            .enabledIf([this] { return enabled_tisk; }),
        button({}, "x-office-spreadsheet", [this] { exportReport(); })
            .named("export")
            .hint("Export sestavy do souboru XLS.")
            .enabledIf([this] { return enabled_export; }),
        button({}, "application-exit", [this] { release_form(); }).named("konec").hint("Konec.").skipsRules(),
    };
}

void frmtisk::print()
{
    // Set up before qf_vyber runs, so that qf_close follows even when there is nothing to print.
    const auto close = qScopeGuard([this] { m_routines.qf_close(); });
    if (!m_routines.qf_vyber())
        return;
    // Remembered so that a toolbar that was already off is not switched on afterwards.
    const bool toolWasOn = m_tool && m_tool->isEnabled();
    if (toolWasOn)
        m_tool->setEnabled(false);
    // Runs before the guard above, so the toolbar is back before qf_close is called. The pointer
    // is tested again because the toolbar may have been destroyed during printing, which sets the
    // QPointer to null.
    const auto toolBack = qScopeGuard([&] {
        if (toolWasOn && m_tool)
            m_tool->setEnabled(true);
    });
    m_routines.qf_tisk();
}

void frmtisk::exportReport()
{
    // The same order as in print(), but the toolbar stays as it is.
    const auto close = qScopeGuard([this] { m_routines.qf_close(); });
    if (m_routines.qf_vyber())
        m_routines.qf_export();
}

} // namespace kovanta::tq_forms
