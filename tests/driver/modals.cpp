/*
 * Announcements wait in a queue, and a timer looks for an open pop-up menu or modal dialog to
 * match with the front one. The match is operated from within the timer's slot, while the code
 * that opened the window still waits in its own event loop. Polls therefore nest when a script
 * opens another dialog. Any mismatch or exception becomes a test failure and the window is closed,
 * so that the waiting code can go on.
 */
#include "driver/driver.h"

#include "ui/base/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace kovanta {
namespace {

/// Ends a dialog that the test has left open, even one that closes only by its buttons.
void abandon(QWidget& dialog)
{
    if (auto* ours = dynamic_cast<Dialog*>(&dialog))
        ours->reject();
    else if (auto* qts = qobject_cast<QDialog*>(&dialog))
        qts->done(0);
    else
        dialog.close();
}

} // namespace

Modals::Modals()
{
    // A timer does not fire again while its slot runs, and a script may well open the next dialog.
    QObject::connect(
        &m_timer, &QTimer::timeout, &m_timer, [this] { poll(); }, Qt::QueuedConnection);
    m_timer.start(2);
}

Modals::~Modals()
{
    for (const Expected& expected : m_expected)
        ADD_FAILURE() << "Never opened: " << expected.name.toStdString();
}

void Modals::onDialog(const QString& name, std::function<void(const Driver&)> script)
{
    m_expected.push_back({name, std::move(script)});
}

void Modals::onMenu(const QString& entry)
{
    m_expected.push_back({entry});
}

void Modals::poll()
{
    QWidget* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A menu comes first, since it may lie over a modal dialog and takes the input while it is
    // open.
    const QPointer<QWidget> modal = popup ? popup : QApplication::activeModalWidget();
    // While a script runs, its own dialog is still the active modal one; without the look into
    // m_running a nested poll would report it as unexpected.
    if (!modal || m_running.contains(modal) || modal->inherits("QProgressDialog"))
        return;

    m_running.append(modal);
    try {
        // A menu matches by the missing script, a dialog by its object name. On a mismatch the
        // queue is left as it was.
        const bool announced = !m_expected.empty()
                               && (popup ? !m_expected.front().script : m_expected.front().name == modal->objectName());
        if (!announced)
            throw std::runtime_error("Unexpected: "
                                     + (modal->objectName() + u' ' + modal->property("text").toString()).toStdString());
        // Copied and popped before the script runs, so that a dialog opened by the script finds
        // its own announcement in front.
        const Expected expected = m_expected.front();
        m_expected.pop_front();
        if (popup)
            operateMenu(*popup, expected.name);
        else
            expected.script(Driver(modal));
        if (modal && modal->isVisible())
            throw std::runtime_error("Left open: " + expected.name.toStdString());
    } catch (const std::exception& error) {
        // The exception ends here, because it must not pass through Qt's event loop.
        ADD_FAILURE() << error.what();
        if (modal)
            abandon(*modal);
    }
    // Nested polls have removed their own entries by now, so the last one is this poll's.
    m_running.removeLast();
}

void Modals::operateMenu(QWidget& popup, const QString& entry)
{
    auto& menu = static_cast<QMenu&>(popup);
    QAction* wanted = nullptr;
    lastMenu.clear();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        lastMenu.append(action->text());
        if (action->text().trimmed() == entry.trimmed())
            wanted = action;
    }
    if (!wanted && !entry.isEmpty())
        throw std::runtime_error("No entry " + (entry + " in " + lastMenu.join(u'|')).toStdString());
    menu.setActiveAction(wanted);
    QTest::keyClick(&menu, wanted ? Qt::Key_Return : Qt::Key_Escape);
}

} // namespace kovanta
