/*
 * Implements the asset library's form controls and its pick list of accounts on top of the
 * program's editors, compounds and dialogs. Text that linkOf recognises is styled as a link at
 * each refresh and handed to openLink on a click. The compounds describe their parts in content(),
 * where lambdas read the members again whenever the form refreshes, so a changed member shows only
 * after a refresh. The account box opens fm_ucty, which works on a copy of the accounts in the
 * caller's session and leaves its result in public members.
 */
#include "dormant/assets/controls.h"

#include "app/core/context.h"
#include "dormant/assets/links.h"
#include "ui/grid/grid.h"
#include "ui/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace kovanta::tq_zpt {
namespace {

/// What the box or label holds, when it is a link.
bool isLink(const QString& text)
{
    return linkOf(text).has_value();
}

void showAsLink(QWidget& widget, bool link)
{
    // Each property is set in both cases, because a box whose text stops being a link must lose
    // the underline, the colour and the hand again.
    QFont font = widget.font();
    font.setUnderline(link);
    widget.setFont(font);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text,
                     link ? QColor(0, 0, 255) : widget.style()->standardPalette().color(QPalette::Text));
    widget.setPalette(palette);
    widget.setCursor(link ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace

tq_pageframe::tq_pageframe(const std::vector<std::pair<QString, Item>>& pages, const QString& name) : Tabs(pages)
{
    tabs->setObjectName(name);
    tabs->tabBar()->setExpanding(false);
    // Without its own background a page would let what lies behind it show through.
    for (int page = 0; page < tabs->count(); ++page)
        tabs->widget(page)->setAutoFillBackground(true);
}

tq_tbox::tq_tbox(Window& window, Field field, Binding binding) : Editor(window, std::move(field), std::move(binding)) {}

void tq_tbox::refresh()
{
    // The base class goes first, since the link test has to see the text that this refresh puts
    // into the box.
    Editor::refresh();
    if (auto* line = qobject_cast<QLineEdit*>(widget()))
        showAsLink(*line, isLink(line->text()));
}

bool tq_tbox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* line = qobject_cast<QLineEdit*>(widget());
        // The modifiers must be exactly Ctrl: Ctrl+Shift+click and a plain click go on to the
        // editor as usual. The text is tested as it stands in the box now, even if it has been
        // typed since the last refresh.
        if (line && mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ControlModifier
            && isLink(line->text())) {
            openLink(window().context().desktop, line->text());
            // The press is consumed, so the line edit does not also move its caret.
            return true;
        }
    }
    return Editor::eventFilter(watched, event);
}

tq_hyperlink::tq_hyperlink(Window& window, QString caption) : Declared(window), caption(std::move(caption))
{
    setObjectName("tq_hyperlink");
}

QWidget* tq_hyperlink::createWidget()
{
    auto* label = new QLabel;
    label->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse events are caught by this object's filter.
    label->installEventFilter(this);
    return label;
}

void tq_hyperlink::refresh()
{
    auto* label = static_cast<QLabel*>(widget());
    label->setText(caption);
    showAsLink(*label, isLink(caption));
    label->setEnabled(isEnabled());
    label->setVisible(isVisible());
}

void tq_hyperlink::click()
{
    openLink(window().context().desktop, caption);
}

bool tq_hyperlink::eventFilter(QObject*, QEvent* event)
{
    // Acts on the release of the left button; every other event passes on to the label untouched.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    window().run([this] { click(); });
    return true;
}

tq_uzivdat::tq_uzivdat(Window& window, UserNames VRAT_JMENO_UZIVATELE)
    : Compound(window), m_names(std::move(VRAT_JMENO_UZIVATELE))
{
    named("tq_uzivdat");
    rebuild();
}

void tq_uzivdat::setXx_cislo_uzivatele(qint64 user)
{
    m_user = user;
    rebuild();
}

void tq_uzivdat::setXx_datum(const QDateTime& moment)
{
    m_moment = moment;
    rebuild();
}

void tq_uzivdat::rebuild()
{
    // The separator stays even when a part is missing: without a name routine the text begins with
    // the comma, and an invalid moment leaves nothing after it.
    m_text = (m_names ? m_names(m_user) : QString()) + ", "
             + (m_moment.isValid() ? m_moment.toString("dd.MM.yyyy HH:mm:ss") : QString());
    // The constructor and the setters may run before the widget exists. The text is then only
    // stored, and the display picks it up when it is first read.
    if (hasWidget())
        host().refresh();
}

Item tq_uzivdat::content()
{
    return display(Field::text("tq_tbox1", 60), [this] { return Value(m_text); })
        .named("tq_tbox1")
        .label("")
        .enabledIf(false);
}

tq_obdobi::tq_obdobi(Window& window, qint64& period) : tq_get::tq_obdobi(window, period)
{
    // The arrow has already changed the value when this runs. Down from 202401 leaves 202400,
    // which becomes (2024 - 1) * 100 + 12 = 202312.
    onDown = [this] {
        if (value() % 100 < 1)
            setValue((value() / 100 - 1) * 100 + 12);
    };
    // Up from 202312 leaves 202313, which becomes (2023 + 1) * 100 + 1 = 202401.
    onUp = [this] {
        if (value() % 100 > 12)
            setValue((value() / 100 + 1) * 100 + 1);
    };
}

tq_cena::tq_cena(Window& window, Decimal& amount) : Compound(window), m_amount(amount)
{
    named("tq_cena");
}

Item tq_cena::content()
{
    // The box and its label share this one condition, so they cannot differ. The control's own
    // switch and its general enabled state must both hold.
    const auto on = [this] { return enabled && isEnabled(); };
    return Line{field(m_amount, Field::number("tq_tbox1", 13, 2).masked("999,999,999.99"))
                    .named("tq_tbox1")
                    .label("")
                    .enabledIf(on),
                text("Kč").named("tq_label2").enabledIf(on)};
}

statusbar::statusbar(Window& window) : Compound(window)
{
    named("statusbar");
}

Item statusbar::content()
{
    // A picture in the corner of the status line; no action is attached to it here.
    auto* corner = new QLabel;
    corner->setObjectName("tq_image1");
    corner->setPixmap(icon("transform-scale").pixmap(16, 16));
    return Line{wide(display(Field::text("tq_tbox1", 200), [this] { return Value(lcstatus_text); })
                         .named("tq_tbox1")
                         .label("")
                         .enabledIf(false)),
                corner};
}

std::unique_ptr<fm_ucty> fm_ucty::create(Context& context, DataSession& session, const AnalyticAccounts& accounts,
                                         qint64 account)
{
    // The accounts are asked for before the session is touched, so a failure leaves an earlier
    // `UCTY_VYBER` as it was.
    const std::optional<Rows> rows = accounts ? accounts() : std::nullopt;
    if (!rows)
        return nullptr;
    // A copy left from an earlier opening is closed first, so the list shows the accounts as they
    // are now.
    session.close("UCTY_VYBER");
    Cursor& copy = session.adopt(std::make_unique<Cursor>(*rows), "UCTY_VYBER");
    copy.setOrder({{"aucet"}});
    copy.setPosition(0);
    // The constructor is private, which std::make_unique could not call, so the object is created
    // directly.
    return std::unique_ptr<fm_ucty>(new fm_ucty(context, copy, account));
}

fm_ucty::fm_ucty(Context& context, Cursor& accounts, qint64 account)
    : Dialog(context, "fm_ucty", "Seznam analytických účtů"), m_accounts(accounts)
{
    closesOnlyByButtons();
    Grid& grid =
        add<Grid>("tq_grid1", m_accounts,
                  Columns{{.field = "aucet", .width = 90, .caption = "Číslo účtu", .mask = "99999999"},
                          {.field = "anazev", .width = 260, .caption = "Popis účtu", .mask = QString(30, u'X')}})
            .onActivate([this] { choose(); });
    setContent(Column{
        tall(grid),
        Line{Stretch(),
             button("", "document-save", [this] { choose(); })
                 .named("Cmdbutton1")
                 .hint("CTRL + ENTER: Ukončení formuláře s výběrem účtu.")
                 .key("Ctrl+Return"),
             button("", "dialog-cancel", [this] { cancel(); })
                 .named("Cmdbutton2")
                 .hint("ESC: Ukončení formuláře bez výběru účtu.")
                 .key("Esc")},
    });
    const int found = m_accounts.find([account](const Row& row) { return row.integer("aucet") == account; });
    // An account that is not in the list gives a negative position, and the first row is selected
    // instead.
    m_accounts.setPosition(std::max(found, 0));
    setPreferredSize(440, 420);
    startIn(grid);
}

// Reached by activating a row, by the button and by Ctrl+Enter. With an empty list there is no
// current row, so the dialog stays open until it is cancelled.
void fm_ucty::choose()
{
    const auto current = m_accounts.current();
    if (!current)
        return;
    // The flag tells a choice from a cancelled dialog, because `xx_ucet` alone would read 0 in the
    // latter case. The caller reads both after exec() returns.
    xx_vyber = true;
    xx_ucet = current->integer("aucet");
    accept();
}

void fm_ucty::cancel()
{
    xx_vyber = false;
    reject();
}

Editor& tq_ucet(Builder& form, qint64& account, DataSession& session, AnalyticAccounts accounts, const QString& name)
{
    Editor& box = form.field(account, Field::number(name, 8).masked("@L 99999999"))
                      .label("")
                      .hint("Číslo účtu.")
                      .maskedWhileEdited();
    // The form, the account and the session are captured by reference and must outlive the box.
    // The accounts routine is moved into the handler, which calls it anew at each opening.
    box.onDoubleClick([&form, &account, &session, accounts = std::move(accounts)] {
        const std::unique_ptr<fm_ucty> list = fm_ucty::create(form.context(), session, accounts, account);
        if (!list)
            return; // the accounts have told why
        list->exec();
        // The account is written only after a choice; a cancelled list leaves the old number in
        // place.
        if (list->xx_vyber)
            account = list->xx_ucet;
    });
    return box;
}

} // namespace kovanta::tq_zpt
