/*
 * Collects run-time errors from three sources, the `tq` hook, the application object and commands
 * run by `guard`, and brings them to `chyba`. That writes the error to the log, once logging has
 * started, and then either shows a plain message or asks whether to go on. `m_asking` is set while
 * one of these is on screen, so a further error is logged but not shown. The hooks hold a pointer
 * to the handler, so it takes them out again when it is destroyed.
 */
#include "app/frame/errors/error_handler.h"

#include "app/core/version.h"
#include "app/frame/errors/guarded_application.h"
#include "app/frame/help/help_viewer.h"
#include "ui/base/child_window.h"
#include "ui/base/dialog.h"

#include <QScopedValueRollback>
#include <QStyle>

namespace kovanta {
namespace {

/// The error dialog. It is accepted when the user wants the program ended.
class FmChyba : public Dialog
{
public:
    FmChyba(Context& context, const LogEntry& error) : Dialog(context, "fm_chyba", programName)
    {
        auto* sign = new QLabel;
        sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48));
        sign->setAlignment(Qt::AlignTop);
        sign->setMargin(6);
        setContent(Column{
            tall(Line{sign, Column{text("Ve vykonávání programu nastal chybový stav !").bold(),
                                   text("Číslo chyby: " + QString::number(error.code)).named("cislo"),
                                   text("Popis chyby: " + error.text.trimmed()).wrapped().named("popis"),
                                   text("Program: " + error.place.trimmed()).named("program"),
                                   text("Informujte správce programu !").bold()}}),
            Line{button("", "help-contents", [this] { showHelp(this, {}); }).hint("Nápověda").notInTabOrder(),
                 Stretch{}, answer("POKRAČOVAT", "green", [this] { reject(); }),
                 answer("PŘERUŠIT", "darkred", [this] { accept(); })},
        });
        setPreferredSize(500, 170);
    }

private:
    // The colour and bold type show only on the button that has the focus, so the user sees which
    // answer the keyboard would give.
    Button& answer(const QString& caption, const QString& focusedColour, Action action)
    {
        Button& answer = button(caption, {}, std::move(action));
        answer.widget()->setStyleSheet("QPushButton:focus { font-weight: bold; color: " + focusedColour + " }");
        answer.widget()->setMinimumWidth(120);
        return answer;
    }
};

} // namespace

ErrorHandler::ErrorHandler(Workspace& workspace) : m_workspace(workspace)
{
    workspace.context().tq.errorHandler = [this](const std::exception& error) { chyba(errorEntry(error)); };
    // With another kind of application object the cast gives null and this hook is left out.
    if (auto* application = dynamic_cast<GuardedApplication*>(qApp))
        application->onError = [this](const LogEntry& error) { chyba(error); };
}

ErrorHandler::~ErrorHandler()
{
    m_workspace.context().tq.errorHandler = nullptr;
    if (auto* application = dynamic_cast<GuardedApplication*>(qApp))
        application->onError = nullptr;
}

void ErrorHandler::chyba(const LogEntry& error)
{
    Context& context = m_workspace.context();
    ProgramLog log(context);
    // Comes before the test of `m_asking`, so errors raised behind an open dialog still reach the
    // log.
    if (m_logging)
        log.write(error, chyba_detail(m_workspace));
    // An error that comes while the dialog is up, as from a timer, must not pile up further ones.
    if (m_asking)
        return;
    // Resets the flag on each way out, also when an exception passes through.
    const QScopedValueRollback asking(m_asking, true);
    // A server that is away is no reason to offer the end of the program, and with it of the unsaved work.
    if (!m_logging || error.code == static_cast<int>(ErrorCode::Connection)) {
        context.prompts.stop(error.text, programName);
        return;
    }

    const bool ends = FmChyba(context, error).exec();
    // Written before `endProgram`, whose default `_Exit` never returns.
    log.writeAnswer(!ends);
    if (ends)
        endProgram();
}

bool ErrorHandler::guard(const std::function<void()>& command)
{
    // Catches only exceptions derived from `std::exception`; others pass on to the caller.
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        chyba(errorEntry(error));
        return false;
    }
}

QStringList chyba_detail(const Workspace& workspace)
{
    QStringList lines;
    // The first window, if active and named "orders", gives "Datasession = 1: Formuláře: orders -
    // aktivní, ".
    for (const ChildWindow* window : workspace.windows())
        lines.append(QString("Datasession = %1: Formuláře: %2%3, ")
                         .arg(lines.size() + 1)
                         .arg(window->objectName(), window == workspace.active_form() ? " - aktivní" : ""));
    return lines;
}

} // namespace kovanta
