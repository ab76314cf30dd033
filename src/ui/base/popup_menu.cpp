#include "ui/base/popup_menu.h"

#include "ui/look.h"

#include <QMenu>

namespace kovanta {

bool popupMenu(const std::vector<MenuEntry>& entries, QWidget* anchor)
{
    return popupMenu(entries, anchor ? anchor->mapToGlobal(anchor->rect().bottomLeft()) : QCursor::pos());
}

bool popupMenu(const std::vector<MenuEntry>& entries, QPoint place)
{
    QMenu menu;
    for (const MenuEntry& entry : entries) {
        QAction* action = menu.addAction(icon(entry.iconName), QString(entry.text).replace(u'&', "&&"));
        action->setSeparator(!entry.action);
        action->setEnabled(entry.enabled);
        // From the keyboard, Enter then takes the first entry.
        if (!menu.activeAction() && entry.action && entry.enabled)
            menu.setActiveAction(action);
    }
    const qsizetype chosen = menu.actions().indexOf(menu.exec(place));
    if (chosen >= 0)
        entries[chosen].action();
    return chosen >= 0;
}

} // namespace kovanta
