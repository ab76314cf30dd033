#include "ui/base/dialog_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace kovanta {
namespace {

/// Keeps the buttons `tq_konec1` and `tq_help1` at their distance from the form's right edge. The layout places them
/// again whenever it is redone, so they are moved once it has finished, each in its own row.
class ButtonsAtRightEdge : public QObject
{
public:
    explicit ButtonsAtRightEdge(QWidget& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_form
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
                || event->type() == QEvent::Show))
            QMetaObject::invokeMethod(this, &ButtonsAtRightEdge::place, Qt::QueuedConnection);
        return false;
    }

private:
    void place()
    {
        for (const auto& [name, distance] : {std::pair{"tq_konec1", 85}, std::pair{"tq_help1", 170}}) {
            auto* button = m_form.findChild<QAbstractButton*>(name);
            if (!button || !button->parentWidget())
                continue;
            const QPoint wanted = button->parentWidget()->mapFrom(&m_form, QPoint(m_form.width() - distance, 0));
            button->move(wanted.x(), button->y());
        }
    }

    QWidget& m_form;
};

} // namespace

void applyDialogLook(Dialog& form, const DialogLook& look)
{
    form.setWindowModality(Qt::ApplicationModal);
    form.setWindowFlag(Qt::WindowStaysOnTopHint);
    form.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    form.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    form.setAttribute(Qt::WA_AlwaysShowToolTips);
    if (!QApplication::windowIcon().isNull())
        form.setWindowIcon(QApplication::windowIcon());
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, look.ground);
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    if (look.fillsScreen) {
        form.fillsScreen(QMargins(10, 10, 10, 30));
        form.installEventFilter(new ButtonsAtRightEdge(form));
    }
}

} // namespace kovanta
