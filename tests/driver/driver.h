#pragma once

#include "ui/base/access_keys.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace kovanta {

/// Operates a real window as a user does, with key and mouse events. Controls are found by object name; "a/b" is the
/// control b inside a. Of several with one name the visible one is taken, turning to its page if need be.
/// A control that is missing, hidden or disabled fails the test.
class Driver
{
public:
    explicit Driver(QWidget* window);

    bool isOpen() const { return m_window && m_window->isVisible(); }
    QWidget& window() const;
    QWidget& find(const QString& name) const;
    template <class W>
    W& find(const QString& name) const
    {
        return dynamic_cast<W&>(find(name));
    }

    void focus(const QString& name) const;
    /// Types into whatever has the focus; "\t" is Tab and "\n" Enter.
    void type(const QString& text) const;
    /// "Ctrl+N", "Return", "Esc", "Del", "Shift+Tab".
    void press(const QString& key) const;
    /// A key as the window system hands it over, shortcuts first: "Alt+U" presses the button whose Alt letter is U.
    void pressShortcut(const QString& key) const;
    /// Replaces the text of a box and leaves it by Tab.
    void fill(const QString& name, const QString& text) const;
    /// A button (named by its trimmed caption) or a check box.
    void click(const QString& name) const;
    void doubleClick(const QString& name) const;
    /// An entry of a drop-down list or an option group.
    void choose(const QString& name, const QString& entry) const;
    void turnTo(const QString& pageTitle) const;

    /// What a box, list, label or button shows; a check box gives "Ano" or "Ne".
    QString text(const QString& name) const;
    QStringList entries(const QString& listName) const;
    bool isEnabled(const QString& name) const { return find(name).isEnabled(); }
    /// Not hidden, whichever page is in front.
    bool isShown(const QString& name) const;
    QString focused() const;

    // Grids; a column is named by its field.
    QStringList column(const QString& grid, const QString& field) const;
    int currentRow(const QString& grid) const;
    /// Clicks the cell; on a check box that ticks it.
    void clickCell(const QString& grid, int row, const QString& field) const;
    /// As a user double-clicks the cell.
    void doubleClickCell(const QString& grid, int row, const QString& field) const;
    /// The menu key in a grid; `Modals::onMenu` chooses from the column menu that it opens.
    void openColumnMenu(const QString& grid) const;
    void fillCell(const QString& grid, int row, const QString& field, const QString& text) const;

    /// Fails for each captioned button without an Alt letter, with one that another button or a menu pad has too. A
    /// message box, which keeps the menus out of reach, reserves no letters.
    void expectOwnAccessKeys(const QString& name, QStringView reserved = reservedAccessKeys) const;
    /// Saves a picture into the folder KOVANTA_SCREENSHOTS, if that is set, and fails when the window cannot be made
    /// to fit a screen of 1366 × 768, or when a captioned button lacks an Alt letter of its own.
    void screenshot(const QString& name) const;

private:
    QWidget& reach(const QString& name) const;
    QWidget* focusTarget() const;

    QPointer<QWidget> m_window;
};

/// Answers the modal dialogs and pop-up menus that a step is going to open, in the order in which they were announced.
/// One that was not announced, or announced and never came, fails the test.
class Modals
{
public:
    Modals();
    ~Modals();

    /// The script must close the dialog. It may announce further ones.
    void onDialog(const QString& name, std::function<void(const Driver&)> script);
    /// Chooses the entry; an empty text dismisses the menu.
    void onMenu(const QString& entry);

    /// The enabled entries of the last menu.
    QStringList lastMenu;

private:
    void poll();
    void operateMenu(QWidget& popup, const QString& entry);

    struct Expected
    {
        QString name;
        std::function<void(const Driver&)> script; ///< empty for a menu
    };
    std::deque<Expected> m_expected;
    QList<QPointer<QWidget>> m_running;
    QTimer m_timer;
};

} // namespace kovanta
