/*
 * Sets up the frame around the workspace and decides what closing it and pressing F1 do. The menu
 * and toolbar start disabled and stay so until `enableCommands` runs. The F1 filter and the
 * toolbar's help callback both end in `helpForActiveWindow`, which picks the help by the object
 * name of the dialog or form in use.
 */
#include "app/frame/window/main_window.h"

#include "app/core/version.h"
#include "app/frame/help/help_viewer.h"
#include "app/frame/window/main_menu.h"
#include "ui/base/child_window.h"

#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

namespace kovanta {
namespace {

/// The workspace with the background that lies behind all its windows.
class FmPozadi : public Workspace
{
public:
    using Workspace::Workspace;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect area = viewport()->rect();
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, QColor(0xd3, 0xdf, 0xec));
        sky.setColorAt(1, QColor(0x93, 0xab, 0xc6));
        QPainter painter(viewport());
        painter.fillRect(area, sky);
        painter.setPen(QColor(255, 255, 255, 110));
        // `drawRect` paints one pixel past the right and bottom, so -5 there matches 4 at the
        // left: 100 pixels wide, the line runs from 4 to 95.
        painter.drawRect(area.adjusted(4, 4, -5, -5));
    }
};

} // namespace

// The toolbar takes `*m_workspace`, so `m_workspace` must stay declared before `m_tool`.
MainWindow::MainWindow(Context& context, std::vector<FormEntry> forms)
    : m_workspace(new FmPozadi(context, std::move(forms))),
      m_tool(new TlbHlavni(*m_workspace, [this] { helpForActiveWindow(); }))
{
    setObjectName("main");
    setWindowTitle(programName);
    setCentralWidget(m_workspace);
    addToolBar(m_tool);
    mnkovanta(*this, *m_workspace);
    statusBar()->show();
    resize(1280, 720);

    m_tool->setEnabled(false);
    menuBar()->setEnabled(false);
    // A shortcut would not reach through a modal dialog.
    qApp->installEventFilter(this);
}

void MainWindow::enableCommands()
{
    menuBar()->setEnabled(true);
    m_tool->setEnabled(true);
    m_tool->set_security();
}

// A close event starts out accepted, so the early return lets the window close.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The desktop itself may end the program when the user logs off.
    if (qApp->isSavingSession())
        return;
    event->ignore();
    m_workspace->context().prompts.note("Program ukončíte v menu Konec.");
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of all objects; those it does not handle must go on to the base
    // class.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1
        || QApplication::activePopupWidget())
        return QMainWindow::eventFilter(watched, event);
    helpForActiveWindow();
    return true;
}

void MainWindow::helpForActiveWindow()
{
    // A modal dialog goes first, since a form may still be active behind it.
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog)
        showHelp(dialog, dialog->objectName());
    else
        showHelp(this, m_workspace->active_form() ? m_workspace->active_form()->objectName() : QString());
}

} // namespace kovanta
