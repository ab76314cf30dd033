/*
 * One window for all the code lists, shaped by its `CodeListKind`: the kind decides the buttons,
 * the columns, the way a row is added and whether removing deletes or retires. The commands act on
 * `m_list`, whose cursor the grid shows. In a keyed list adding takes two steps: `addRow` opens a
 * prompt, and `addTypedKey` adds the row once the key is confirmed.
 */
#include "partners/windows/code_lists/code_list_window.h"

#include "partners/rules/post_code_import.h"
#include "platform/values/mask.h"
#include "ui/base/popup_menu.h"

#include <QScreen>

namespace kovanta {

using enum CodeListKind::Shape;

CodeListWindow::CodeListWindow(Workspace& workspace, const CodeListKind& kind)
    : ChildWindow(workspace, kind.name), m_kind(kind), m_list(context(), kind.table, kind.order),
      m_grid(add<Grid>(kind.gridName, m_list.rows(), kind.columns).storesAtOnce())
{
    Items content{Line(buttons())};
    // Only a keyed list gets the prompt, so `m_keyBox` may be used only where the shape is
    // `Keyed`.
    if (kind.shape == Keyed)
        content.push_back(keyPrompt());
    content.push_back(m_grid);
    setContent(Column(content));
    // The lists that the order card draws on, and the translations, open as tall as the screen less 50 pixels.
    setPreferredSize(sizeHint().width(), kind.shape == Keyed ? 440 : screen()->availableGeometry().height() - 50);
    startIn(m_grid);
}

Button& CodeListWindow::command(const QString& caption, const QString& iconName, Action action)
{
    // The grid takes the focus before the action runs. The other way round it would take the focus
    // away from the key box or the cell that `addRow` has just moved to.
    return button(caption, iconName, [this, action] {
        m_grid.focus();
        action();
    });
}

Items CodeListWindow::buttons()
{
    Button& add = command(m_kind.add.caption, "list-add", [this] { addRow(); }).hint(m_kind.add.hint);
    Items buttons{add};
    // An empty caption means that the list has no removal.
    if (!m_kind.remove.caption.isEmpty())
        buttons.push_back(
            command(m_kind.remove.caption, "edit-delete", [this] { removeRow(); }).hint(m_kind.remove.hint));
    if (m_kind.shape == Keyed) {
        add.key("Ctrl+N");
        buttons.push_back(command(" Tisk", "document-print", [this] { m_list.print(m_kind.layout); })
                              .hint("CTRL+P: Tiskové sestavy.")
                              .key("Ctrl+P"));
    }
    if (m_kind.shape == Ordered) {
        buttons.push_back(command("Nahoru", "go-up", [this] { m_list.move(-1); }));
        buttons.push_back(command("Dolu", "go-down", [this] { m_list.move(1); }));
    }
    if (m_kind.importsPostCodes)
        buttons.push_back(command(" Import", "document-import", [this] {
                              import(findChild<QWidget*>("Import"));
                          }).hint("Provede import seznamu měst a PSČ ze souboru staženého ze stránek České pošty."));
    return buttons;
}

Item CodeListWindow::keyPrompt()
{
    // The prompt takes its type and width from the first column's field. A text key 6 wide gets
    // the mask "!!!!!!"; a key of another type keeps the field's own mask.
    Field key = m_list.rows().field(m_kind.columns.front().field).named("klic").captioned(m_kind.keyPrompt);
    if (key.isText())
        key.mask = QString(key.width, u'!');
    const auto close = [this] {
        m_keyBox->dropTyping();
        m_grid.focus();
        m_askingKey = false;
    };
    // The prompt is closed first, so the cell that `addTypedKey` goes to keeps the focus. The box
    // itself is only hidden, and the key is still read from it.
    const auto save = [this, close] {
        close();
        addTypedKey();
    };
    // Two places more than the key itself, so that the widest key stands clear of the frame and the caret.
    m_keyBox =
        &field(key, {[this, key] { return key.normalized(m_key); }, [this](const Value& typed) { m_key = typed; }})
             .chars(key.width + 2);
    return shownIf([this] { return m_askingKey; },
                   Line{m_keyBox->onKey("Return", save).onKey("Esc", close),
                        button({}, "document-save", save).hint("Uložit").onKey("Esc", close)});
}

void CodeListWindow::addRow()
{
    if (m_kind.shape == Keyed) {
        // Clears the key of the last time; the box shows it normalized to the field's type.
        m_key = {};
        m_askingKey = true;
        // `m_askingKey` only decides whether the prompt is shown. The window is refreshed before
        // the focus moves, so that the box is visible by then.
        refresh();
        return m_keyBox->focus();
    }
    m_kind.shape == Ordered ? m_list.addLast() : m_list.add();
    m_grid.focusCell(m_kind.columns.front().field);
}

void CodeListWindow::addTypedKey()
{
    const Value key = m_keyBox->value();
    // Post codes are trimmed because the import looks them up trimmed: "1100 " is stored as
    // "1100", and a later import finds it instead of adding a second row.
    m_list.addKey(m_kind.columns[0].field, key.isText() && m_kind.importsPostCodes ? key.text().trimmed() : key);
    // The key is already filled in, so typing goes on in the second column, which a keyed list
    // must have.
    m_grid.focusCell(m_kind.columns[1].field);
}

void CodeListWindow::removeRow()
{
    if (m_list.rows().isEmpty())
        return;
    QString question = m_kind.question;
    // In a question holding "{psc}", the mark gives way to the current row's `psc`, say "11000".
    // Padding is trimmed off, and a mark that matches no field stays as it is.
    for (const auto& [field, value] : m_list.rows().current()->values())
        question.replace(u'{' + field + u'}', formatValue(value).trimmed());
    if (prompts().confirm(question, Answer::No, m_kind.shape == Keyed ? "Dotaz ... " : "Dotaz ..."))
        m_kind.retires ? m_list.retire() : m_list.remove();
}

void CodeListWindow::import(QWidget* anchor)
{
    const auto from = [this](PostCodeFile kind) {
        return [this, kind] {
            // False means that nothing was imported and the list can stay. An import broken off at
            // a damaged row returns true, so the rows stored before it are shown.
            if (!importPostCodes(context(), kind))
                return;
            // The import writes to the database past this cursor, so the rows must be read again.
            m_list.rows().requery();
            m_list.rows().setPosition(0);
        };
    };
    popupMenu({{"Import z DBF souboru", from(PostCodeFile::PostOfficeTable)},
               {},
               {"Import z XLS souboru", from(PostCodeFile::Workbook)}},
              anchor);
}

} // namespace kovanta
