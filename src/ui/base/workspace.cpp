#include "ui/base/workspace.h"

#include "ui/base/child_window.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace kovanta {
namespace {

QMdiSubWindow* frameOf(const ChildWindow& window)
{
    return static_cast<QMdiSubWindow*>(window.parentWidget());
}

/// 1 for Ctrl+Tab, -1 with Shift, and 0 for any other event.
int pageStepOf(const QEvent& event)
{
    const auto* press = event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
    if (!press || !press->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    return press->key() == Qt::Key_Tab ? 1 : press->key() == Qt::Key_Backtab ? -1 : 0;
}

} // namespace

Workspace::Workspace(Context& context, std::vector<FormEntry> forms) : m_context(context), m_forms(std::move(forms))
{
    setObjectName("workspace");
    setOption(DontMaximizeSubWindowOnActivation);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::noteActivation);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::letOnlyInactiveFramesTakeFocus);
}

Workspace::~Workspace()
{
    disconnect(this, &QMdiArea::subWindowActivated, this, &Workspace::noteActivation);
    disconnect(this, &QMdiArea::subWindowActivated, this, &Workspace::letOnlyInactiveFramesTakeFocus);
}

bool Workspace::eventFilter(QObject* watched, QEvent* event)
{
    const int step = pageStepOf(*event);
    ChildWindow* window = step != 0 ? active_form() : nullptr;
    auto* pages =
        window && window->isAncestorOf(qobject_cast<QWidget*>(watched)) ? window->findChild<QTabWidget*>() : nullptr;
    if (!pages)
        return QMdiArea::eventFilter(watched, event);
    window->perform([&] { pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count()); });
    return true;
}

const FormEntry* Workspace::entryOf(const QString& key)
{
    const QString wanted = key.trimmed().toUpper();
    const auto form = std::ranges::find(m_forms, wanted, &FormEntry::key);
    if (form != m_forms.end())
        return &*form;
    m_context.prompts.stop("Neznámý název registrovaného formuláře: " + wanted, "Upozornění: FRM_REG");
    return nullptr;
}

ChildWindow* Workspace::frm_reg(const QString& key)
{
    const FormEntry* form = entryOf(key);
    return form ? launch(*form, form->byKey) : nullptr;
}

ChildWindow* Workspace::frm_reg(const QString& key, const PickRequest& request)
{
    const FormEntry* form = entryOf(key);
    if (form && form->request != typeid(PickRequest))
        throw Error(ErrorCode::Internal, "Okno " + form->key + " se neotevírá k výběru.");
    return form ? launch(*form, request) : nullptr;
}

ChildWindow* Workspace::open(std::type_index type, const std::any& request)
{
    const auto form = std::ranges::find(m_forms, type, &FormEntry::request);
    if (form == m_forms.end())
        throw Error(ErrorCode::Internal, "Okno, o které se žádá, není v tabulce formulářů: " + QString(type.name()));
    return launch(*form, request);
}

ChildWindow* Workspace::launch(const FormEntry& form, const std::any& request)
{
    const QString caption = form.caption(request);
    const Id record = form.record ? form.record(request) : 0;
    const QString identity = form.key + u'/' + (record != 0 ? QString::number(record) : caption);
    if (const auto open = std::ranges::find(m_registered, identity, &Registered::identity);
        open != m_registered.end()) {
        ChildWindow* window = open->window;
        const bool asWanted = record != 0 || !form.sameSubject || form.sameSubject(open->request, request);
        bringForward(*window);
        // A passing note would let the user enter one order's invoice or file under another.
        if (asWanted)
            m_context.prompts.note("Formulář existuje.");
        else
            m_context.prompts.warn("Okno „" + caption
                                   + "“ je už otevřeno pro jiný záznam. Nejprve je dokončete nebo zavřete.");
        return window;
    }

    std::unique_ptr<ChildWindow> created = form.create(*this, request);
    ChildWindow* window = created.get();
    window->setWindowTitle(caption);
    if (!window->Init())
        return nullptr;
    window->refresh();
    login(std::move(created), identity, request);
    return window;
}

void Workspace::login(std::unique_ptr<ChildWindow> owned, const QString& identity, const std::any& request)
{
    ChildWindow* window = owned.release();
    m_registered.push_back({window, identity, request});
    m_history.push_back(window);
    QMdiSubWindow* frame = addSubWindow(window);
    frame->setWindowIcon(windowIcon());
    // A frame that has been restored or maximised keeps the focus to itself.
    const auto handFocusBack = [this, frame, window] {
        if (frame == activeSubWindow() && window->isVisible() && window->focusWidget())
            window->focusWidget()->setFocus();
    };
    connect(frame, &QMdiSubWindow::windowStateChanged, window, handFocusBack, Qt::QueuedConnection);
    place(*frame, *window);
    frame->show();
    setActiveSubWindow(frame);
    letOnlyInactiveFramesTakeFocus();
    emit windowsChanged();
}

void Workspace::place(QMdiSubWindow& frame, const ChildWindow& window)
{
    frame.ensurePolished();
    const QSize room = maximumViewportSize();
    const QSize size = window.preferredSize().grownBy(frame.contentsMargins()).boundedTo(room);
    // Near the middle, each a step from the one before so that none hides another's title.
    const int step = 24 * static_cast<int>((m_registered.size() - 1) % 5);
    const QSize spare = room - size;
    frame.setGeometry(
        {QPoint(std::min(spare.width() / 3 + step, spare.width()), std::min(spare.height() / 4 + step, spare.height())),
         size});
}

void Workspace::logout(ChildWindow& window)
{
    std::erase_if(m_registered, [&](const Registered& entry) { return entry.window == &window; });
    std::erase(m_history, &window);
    ChildWindow* next = active_form();
    if (QMdiSubWindow* frame = frameOf(window)) {
        // Qt would activate a window of its own choosing on the way.
        {
            const QSignalBlocker quiet(this);
            frame->hide();
            if (next && !frameOf(*next)->isMinimized())
                setActiveSubWindow(frameOf(*next));
        }
        frame->deleteLater();
    }
    letOnlyInactiveFramesTakeFocus();
    if (next)
        next->becameActive();
    emit windowsChanged();
}

void Workspace::noteActivation(QMdiSubWindow* frame)
{
    auto* window = frame ? static_cast<ChildWindow*>(frame->widget()) : nullptr;
    if (window == active_form() || std::erase(m_history, window) == 0)
        return;
    m_history.push_back(window);
    window->becameActive();
    emit windowsChanged();
}

/// A click on a button, which takes no focus, would give the focus to its frame, and the frame would hand it straight
/// back: the box or grid that had it would be left and entered again, and a grid painted whole once more. So only the
/// frame of a window that is not the active one takes the focus, which is how a click there makes that window active.
void Workspace::letOnlyInactiveFramesTakeFocus()
{
    const QMdiSubWindow* active = activeSubWindow();
    for (QMdiSubWindow* frame : subWindowList())
        frame->setFocusPolicy(frame == active ? Qt::NoFocus : Qt::StrongFocus);
}

std::vector<ChildWindow*> Workspace::windows() const
{
    std::vector<ChildWindow*> windows;
    for (const Registered& entry : m_registered)
        windows.push_back(entry.window);
    return windows;
}

ChildWindow* Workspace::logged(const QString& name) const
{
    for (const Registered& entry : m_registered)
        if (entry.window->objectName() == name)
            return entry.window;
    return nullptr;
}

ChildWindow* Workspace::active_form() const
{
    return m_history.empty() ? nullptr : m_history.back();
}

ChildWindow* Workspace::pre_form() const
{
    return m_history.size() < 2 ? nullptr : m_history[m_history.size() - 2];
}

void Workspace::activate(ChildWindow& window)
{
    window.restore();
    bringForward(window);
}

void Workspace::bringForward(ChildWindow& window)
{
    setActiveSubWindow(frameOf(window));
    noteActivation(frameOf(window));
}

void Workspace::minimiseAll()
{
    const QSignalBlocker quiet(this);
    for (const Registered& entry : m_registered)
        frameOf(*entry.window)->showMinimized();
    // Minimising moves Qt's highlight to a window of its own choosing; the toolbar's commands act on ours.
    if (ChildWindow* window = active_form())
        setActiveSubWindow(frameOf(*window));
}

} // namespace kovanta
