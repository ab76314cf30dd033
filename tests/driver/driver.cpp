/*
 * Operates one Qt window as a user would, with keys and mouse clicks aimed at controls by object
 * name, and reads back what the window shows. Readers look a control up with find(), which leaves
 * the window as it is, while actions mostly go through reach(), which first brings the control on
 * screen and refuses a hidden or disabled one. Keys go to whichever widget holds the window's
 * focus, so focus has to be set before typing. Actions generally end by letting the event loop
 * run, so the next call sees their effects. An impossible step throws and ends the scenario,
 * whereas the layout and access key checks only record a failure and carry on.
 */
#include "driver/driver.h"

#include "ui/base/access_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace kovanta {
namespace {

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// QTabWidget keeps its pages inside an inner QStackedWidget, so a parent of that type marks a
// page.
bool isPage(const QWidget& widget)
{
    return qobject_cast<QStackedWidget*>(widget.parentWidget()) != nullptr;
}

// A page that is not the current one is hidden by its stack, and that does not count here. Only a
// control or ancestor hidden for another reason does.
bool isHidden(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->isHidden() && !isPage(*widget))
            return true;
    return false;
}

// Columns are matched by the field name the model gives under Qt::UserRole, not by the visible
// heading, so the order and wording of headings do not matter.
QModelIndex cellOf(const QTableView& view, int row, const QString& field)
{
    for (int column = 0; column < view.model()->columnCount(); ++column)
        if (view.model()->headerData(column, Qt::Horizontal, Qt::UserRole) == field)
            return view.model()->index(row, column);
    fail("The grid has no column " + field);
}

} // namespace

Driver::Driver(QWidget* window) : m_window(window)
{
    if (!window)
        fail("The window did not open");
    settle();
}

QWidget& Driver::window() const
{
    if (!m_window)
        fail("The window is closed");
    return *m_window;
}

// A name is first tried whole. Failing that, "a/b/c" finds "a/b" by the same rule and then looks
// for "c" inside it, which tells apart controls of the same name in different containers.
QWidget& Driver::find(const QString& name) const
{
    QList<QWidget*> found = window().findChildren<QWidget*>(name);
    if (found.isEmpty() && name.contains(u'/'))
        found = find(name.section(u'/', 0, -2)).findChildren<QWidget*>(name.section(u'/', -1));
    if (found.isEmpty())
        fail("No control " + name + " in " + window().objectName());
    // Among namesakes, one on screen scores 2, one merely on an unselected page 1 and a hidden one
    // 0. Ties go to the first found.
    return **std::ranges::max_element(found, {},
                                      [](QWidget* widget) { return widget->isVisible() + !isHidden(widget); });
}

QWidget& Driver::reach(const QString& name) const
{
    QWidget& widget = find(name);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window().parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    // Walks outwards from the control so that nested tabs are all turned. A page of a plain
    // QStackedWidget is not turned, and a control on it fails the check below unless the page is
    // already current.
    for (QWidget* page = &widget; page; page = page->parentWidget())
        if (auto* tabs = isPage(*page) ? qobject_cast<QTabWidget*>(page->parent()->parent()) : nullptr)
            tabs->setCurrentWidget(page);
    settle();
    if (!widget.isVisible() || !widget.isEnabled())
        fail("The control " + name + " is hidden or disabled");
    return widget;
}

// The window remembers its focus widget even while it is not the active one, so keys arrive
// without depending on the desktop's focus.
QWidget* Driver::focusTarget() const
{
    return window().focusWidget() ? window().focusWidget() : &window();
}

void Driver::focus(const QString& name) const
{
    reach(name).setFocus(Qt::TabFocusReason);
    settle();
}

void Driver::type(const QString& text) const
{
    for (const QChar character : text) {
        if (character == u'\t' || character == u'\n') {
            press(character == u'\t' ? "Tab" : "Return");
            continue;
        }
        // Qt's letter key codes equal the capital's code, so "a" is sent as Key_A with the text
        // "a". The target is looked up for each character, so text after a tab lands in the next
        // field.
        QTest::sendKeyEvent(QTest::Click, focusTarget(), Qt::Key(character.toUpper().unicode()), character, {});
    }
    settle();
}

// Sends the key straight to the widget, bypassing shortcut handling, which is what pressShortcut()
// is for. Apart from the space the event carries no text, so letters to be entered belong in
// type(). The key must name at least one combination.
void Driver::press(const QString& key) const
{
    const QKeyCombination keys = QKeySequence(key)[0];
    const QString text = keys.key() == Qt::Key_Space ? " " : "";
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, keys.key(), keys.keyboardModifiers(), text);
        // The press may close the window or move the focus, so both are looked at again before the
        // release.
        if (isOpen())
            QApplication::sendEvent(focusTarget(), &event);
    }
    settle();
}

void Driver::pressShortcut(const QString& key) const
{
    const QKeyCombination keys = QKeySequence(key)[0];
    QTest::keyClick(focusTarget(), keys.key(), keys.keyboardModifiers());
    // A button pressed by its letter shows itself pressed for a moment before it acts.
    QTest::qWait(150);
    settle();
}

// The closing tab moves the focus away, so whatever the field does on being left happens too.
// Empty text just clears the field.
void Driver::fill(const QString& name, const QString& text) const
{
    focus(name);
    press("Ctrl+A");
    press("Backspace");
    type(text + u'\t');
}

void Driver::click(const QString& name) const
{
    QWidget& widget = reach(name);
    // Aims near the left edge, where a check box has its tick, however wide the control is
    // stretched.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(8, widget.height() / 2));
    settle();
}

void Driver::doubleClick(const QString& name) const
{
    focus(name);
    auto* area = qobject_cast<QAbstractScrollArea*>(&find(name));
    // A scroll area receives its mouse events through the viewport, not through the outer widget.
    QTest::mouseDClick(area ? area->viewport() : &find(name), Qt::LeftButton);
    settle();
}

void Driver::choose(const QString& name, const QString& entry) const
{
    focus(name);
    const qsizetype index = entries(name).indexOf(entry);
    if (index < 0)
        fail(name + " has no entry " + entry + ", only " + entries(name).join(u'|'));
    if (auto* list = qobject_cast<QComboBox*>(&find(name))) {
        list->setCurrentIndex(index);
        // QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so it
        // is raised by hand.
        emit list->activated(index);
    } else {
        // The index fits because entries() lists the same buttons in the same order.
        find(name).findChildren<QAbstractButton*>()[index]->click();
    }
    settle();
}

QStringList Driver::entries(const QString& listName) const
{
    QStringList texts;
    if (const auto* list = qobject_cast<QComboBox*>(&find(listName))) {
        for (int index = 0; index < list->count(); ++index)
            texts.append(list->itemText(index));
    } else {
        for (const auto* option : find(listName).findChildren<QAbstractButton*>())
            texts.append(option->text());
    }
    return texts;
}

void Driver::turnTo(const QString& pageTitle) const
{
    for (auto* tabs : window().findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->tabText(page).trimmed() == pageTitle.trimmed()) {
                tabs->setCurrentIndex(page);
                return settle();
            }
    fail("No page " + pageTitle);
}

QString Driver::text(const QString& name) const
{
    const QWidget& widget = find(name);
    if (const auto* tick = qobject_cast<const QCheckBox*>(&widget))
        return tick->isChecked() ? "Ano" : "Ne";
    // What counts is whether the property exists, so an empty field returns empty text and does
    // not fall through to the option buttons below.
    for (const char* property : {"plainText", "currentText", "text"})
        if (widget.property(property).isValid())
            return widget.property(property).toString();
    for (const auto* option : widget.findChildren<QAbstractButton*>())
        if (option->isChecked())
            return option->text();
    return {};
}

// True also for a control on an unselected page, unlike QWidget::isVisible().
bool Driver::isShown(const QString& name) const
{
    return !isHidden(&find(name));
}

QString Driver::focused() const
{
    const QWidget* widget = focusTarget();
    // Climbs from unnamed widgets and Qt's own inner parts, such as a viewport, to the nearest
    // named one. Some ancestor must have a name for the climb to end.
    while (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
        widget = widget->parentWidget();
    return widget->objectName();
}

QStringList Driver::column(const QString& grid, const QString& field) const
{
    const auto& view = find<QTableView>(grid);
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const QModelIndex cell = cellOf(view, row, field);
        const QVariant tick = cell.data(Qt::CheckStateRole);
        // A check state takes precedence over the cell's text, and a partly checked cell reads
        // "Ne".
        texts.append(tick.isValid() ? (tick.toInt() == Qt::Checked ? "Ano" : "Ne") : cell.data().toString());
    }
    return texts;
}

// Gives -1 when no cell is current.
int Driver::currentRow(const QString& grid) const
{
    return find<QTableView>(grid).currentIndex().row();
}

void Driver::clickCell(const QString& grid, int row, const QString& field) const
{
    // As with a real click, the press follows the focus before the event loop has its turn.
    auto& view = dynamic_cast<QTableView&>(reach(grid));
    view.setFocus(Qt::MouseFocusReason);
    const QModelIndex cell = cellOf(view, row, field);
    if (!cell.isValid())
        fail(grid + " has no row " + QString::number(row));
    // visualRect() is measured in the viewport, so the cell must be scrolled into view before its
    // centre can be clicked.
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    settle();
}

void Driver::doubleClickCell(const QString& grid, int row, const QString& field) const
{
    clickCell(grid, row, field);
    auto& view = dynamic_cast<QTableView&>(reach(grid));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cellOf(view, row, field)).center());
    settle();
}

void Driver::openColumnMenu(const QString& grid) const
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
    // The handler runs inside sendEvent(), so a menu that blocks until closed also holds up this
    // call.
    QApplication::sendEvent(&reach(grid), &event);
}

void Driver::fillCell(const QString& grid, int row, const QString& field, const QString& text) const
{
    clickCell(grid, row, field);
    press("F2");
    // An opened editor takes the focus, so anything but a line edit here means that editing did
    // not start or uses another kind of editor.
    if (!qobject_cast<QLineEdit*>(focusTarget()))
        fail("The cell " + field + " of " + grid + " cannot be edited");
    press("Ctrl+A");
    press("Backspace");
    type(text + u'\n');
}

// Letters are compared as capitals, so the reserved ones must be capitals too. With "F" reserved,
// a button on Alt+S passes and makes the list "FS"; a second button on Alt+S is then the one
// reported. Hidden buttons are checked as well.
void Driver::expectOwnAccessKeys(const QString& name, QStringView reserved) const
{
    QString used = reserved.toString();
    for (const QPushButton* button : window().findChildren<QPushButton*>()) {
        // "..." beside a path is a picture drawn with points.
        const QString caption = button->text();
        if (std::ranges::none_of(caption, [](QChar character) { return character.isLetterOrNumber(); }))
            continue;
        const QKeyCombination key = button->shortcut().isEmpty() ? QKeyCombination() : button->shortcut()[0];
        const QChar letter = key.keyboardModifiers() == Qt::AltModifier ? QChar(key.key()) : QChar();
        const std::string which = name.toStdString() + ": \"" + caption.toStdString() + '"';
        EXPECT_TRUE(letter.isLetterOrNumber() && letter.unicode() < 128) << which << " has no Alt letter";
        EXPECT_FALSE(!letter.isNull() && used.contains(letter)) << which << " takes the Alt letter of another";
        EXPECT_TRUE(accessKeyOf(caption).isNull() || accessKeyOf(caption) == letter) << which;
        used += letter;
    }
}

void Driver::screenshot(const QString& name) const
{
    settle();
    // The menus cannot be reached while a message box is open, so its buttons may take their letters.
    expectOwnAccessKeys(name, qobject_cast<QMessageBox*>(&window()) ? QStringView() : reservedAccessKeys);
    // Inside an MDI area the subwindow is measured and pictured, so its frame and title bar are
    // included.
    QWidget* framed = qobject_cast<QMdiSubWindow*>(window().parentWidget()) ? window().parentWidget() : &window();
    const QSize room = framed->isWindow() ? QSize(1366, 730) : QSize(1366, 640);
    const QSize least = framed->minimumSizeHint();
    EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height())
        << name.toStdString() << " needs " << least.width() << " x " << least.height();
    // The picture is optional, but the checks above run whether or not the folder is set.
    if (const QString folder = qEnvironmentVariable("KOVANTA_SCREENSHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        framed->grab().save(folder + u'/' + name + ".png");
}

} // namespace kovanta
