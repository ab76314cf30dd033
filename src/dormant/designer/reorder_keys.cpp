/*
 * Puts an event filter on the item views of a grid that turns Ctrl+Up and Ctrl+Down into a call of
 * `move` with -1 or 1.
 */
#include "dormant/designer/reorder_keys.h"

#include "ui/base/window.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace kovanta::tq_forms {
namespace {

class CtrlArrows : public QObject
{
public:
    CtrlArrows(Grid& grid, std::function<void(int)> move, QObject* parent)
        : QObject(parent), m_grid(grid), m_move(std::move(move))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be Ctrl exactly; with Shift added the key goes on to the view.
        if (key->modifiers() != Qt::ControlModifier || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            return false;
        const int by = key->key() == Qt::Key_Up ? -1 : 1;
        m_grid.window().run([this, by] { m_move(by); });
        return true;
    }

private:
    Grid& m_grid;
    std::function<void(int)> m_move;
};

} // namespace

void moveWithCtrlArrows(Grid& grid, std::function<void(int by)> move)
{
    QWidget* widget = grid.widget();
    // Owned by the widget, which deletes it with its other children.
    auto* filter = new CtrlArrows(grid, std::move(move), widget);
    // `findChildren` does not return the widget itself, so it is added below if it is a view.
    QList<QAbstractItemView*> views = widget->findChildren<QAbstractItemView*>();
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        views << view;
    for (QAbstractItemView* view : views)
        view->installEventFilter(filter);
}

} // namespace kovanta::tq_forms
