#include "dormant/base/tq_class.h"

#include <QEvent>

namespace kovanta::tq_class {
namespace {

/// Swallows the tooltips of everything on the form.
class NoTooltips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

void tq_preklad(Window& form, std::optional<int> txjazyk)
{
    if (txjazyk.value_or(0) != 0) {
        auto* filter = new NoTooltips(&form);
        form.installEventFilter(filter);
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(filter);
    }
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().compare("whelp", Qt::CaseInsensitive) != 0)
            continue;
        // A control of the form stays off through every refresh.
        if (Control* control = form.controlHolding(widget))
            control->lock();
        widget->setEnabled(false);
    }
}

} // namespace kovanta::tq_class

namespace kovanta::dormant {

FormSetStub::FormSetStub(Workspace& workspace, const QString& name, std::optional<Id> partner)
    : ChildWindow(workspace, name), m_partner(partner)
{
    setWindowTitle("Form1");
    setContent(Column{Stretch()});
    setPreferredSize(375, 250);
}

bool FormSetStub::Init()
{
    if (!m_partner)
        return true;
    if (db().count(ZakazRow::table(), Database::whereKey(ZakazRow::table(), *m_partner)) > 0) {
        aliases = {{"ZAKAZ", false}, {"P_ZAKAZ_OZN", false}};
        return true;
    }
    prompts().stop("Zákazník ID = " + QString::number(*m_partner) + " nebyl nalezen v seznamu zákazníků.",
                   "Upozornění ... ");
    return false;
}

} // namespace kovanta::dormant
