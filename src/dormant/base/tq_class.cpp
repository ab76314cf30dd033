/*
 * Prepares a form's texts and help behaviour before it is used. `tq_preklad` settles tooltips and
 * help buttons first, then hands the form to `preloz`, which runs the captions through
 * `tq_prekl1`. Where a control of the form stands behind a widget, the change goes to the control
 * too, because a refresh shows the control's state again. Apart from that, `FormSetStub` is an
 * empty window whose `Init` looks its partner up in the database before it reports success.
 */
#include "dormant/base/tq_class.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QTabWidget>

#include <set>

namespace kovanta::tq_class {
namespace {

/// Swallows the tooltips of everything on the form.
class NoTooltips : public QObject
{
public:
    using QObject::QObject;

protected:
    // True ends the delivery, so the watched widget never gets the tooltip event; other events
    // answer false and go on as usual.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

/// The translation hook `tx`: there is one language, so a text comes back as it went.
QString tx(const QString& text)
{
    return text;
}

bool isHelpButton(const QWidget& widget)
{
    return widget.objectName().compare("whelp", Qt::CaseInsensitive) == 0;
}

/// A help button is not walked, nor is anything inside it.
bool liesInHelp(const QWidget& widget, const QWidget& form)
{
    // The walk begins at the widget itself and stops short of the form, so the form's own name
    // never counts.
    for (const QWidget* step = &widget; step && step != &form; step = step->parentWidget())
        if (isHelpButton(*step))
            return true;
    return false;
}

} // namespace

QString tq_prekl1(const QString& caption)
{
    QString text = caption.trimmed();
    // A single character is left as it is; a lone ":" would otherwise be cut down to nothing and
    // lose its place as a caption.
    if (text.size() <= 1)
        return text;
    // The colon is set aside so that the hook sees the words alone: " Datum : " becomes "Datum :",
    // then "Datum", and returns as "Datum:".
    const bool colon = text.endsWith(u':');
    if (colon)
        text = text.chopped(1).trimmed();
    if (text.size() > 1)
        text = tx(text);
    return colon ? text + u':' : text;
}

void preloz(Window& form)
{
    form.setWindowTitle(tq_prekl1(tx(form.windowTitle())));
    // Several widgets can belong to one control; the set lets its captions pass through the walker
    // once.
    std::set<Control*> walked;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (liesInHelp(*widget, form))
            continue;
        // What a control shows it takes anew from its own captions at every refresh.
        if (Control* control = form.controlHolding(widget); control && walked.insert(control).second)
            control->passCaptions(tq_prekl1);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(tq_prekl1(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(tq_prekl1(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(tq_prekl1(group->title()));
        else if (auto* pages = qobject_cast<QTabWidget*>(widget))
            for (int page = 0; page < pages->count(); ++page)
                pages->setTabText(page, tq_prekl1(pages->tabText(page)));
    }
    form.refresh();
}

void tq_preklad(Window& form, std::optional<int> txjazyk)
{
    // No language counts as 0, and both leave the tooltips on.
    if (txjazyk.value_or(0) != 0) {
        // The form owns the filter, which watches the form and the widgets that exist at this
        // moment; widgets created later are not covered.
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
    preloz(form);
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
    // Without a partner there is nothing to look up, and `aliases` stays empty.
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
