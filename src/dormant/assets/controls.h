#pragma once

#include "dormant/assets/application.h"
#include "dormant/inputs/tq_get.h"
#include "ui/base/dialog.h"

namespace kovanta::tq_zpt {

/// `tq_pageframe`: pages whose tabs keep the width of their titles; a page that comes to the front is painted over
/// whole before its controls, so nothing of the page before it shows through.
struct tq_pageframe : Tabs
{
    explicit tq_pageframe(const std::vector<std::pair<QString, Item>>& pages, const QString& name = "tq_pageframe");
};

/// `tq_tbox`: a box whose text, when it is a web or mail address, shows as a link and opens on Ctrl+click.
class tq_tbox : public Editor
{
public:
    tq_tbox(Window& window, Field field, Binding binding);

    void refresh() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// `tq_hyperlink`: a label whose caption is a web or mail address; a click opens it.
class tq_hyperlink : public Declared<tq_hyperlink>
{
public:
    tq_hyperlink(Window& window, QString caption = "https://www.kovanta.cz");

    QString caption;
    void click();
    void refresh() override;

private:
    QWidget* createWidget() override;
    QString labelText() const override { return {}; }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The asset register's routine that names a user by his number.
using UserNames = std::function<QString(qint64 user)>;

/// `tq_uzivdat`: a user's name and a moment, read-only: "Jana Nováková, 05.03.2024 09:30:00".
class tq_uzivdat : public Compound<tq_uzivdat>
{
public:
    tq_uzivdat(Window& window, UserNames VRAT_JMENO_UZIVATELE);

    void setXx_cislo_uzivatele(qint64 user);
    void setXx_datum(const QDateTime& moment);
    qint64 xx_cislo_uzivatele() const { return m_user; }
    QDateTime xx_datum() const { return m_moment; }
    const QString& shown() const { return m_text; }

private:
    Item content() override;
    QString labelText() const override { return {}; }
    void rebuild();

    UserNames m_names;
    qint64 m_user = 0;
    QDateTime m_moment;
    QString m_text;
};

/// `tq_cena`: an amount in crowns; switching it on or off takes its box and its label along.
class tq_cena : public Compound<tq_cena>
{
public:
    tq_cena(Window& window, Decimal& amount);

    bool enabled = true;

private:
    Item content() override;
    QString labelText() const override { return {}; }

    Decimal& m_amount;
};

/// `statusbar`: a form's own status line; the form sets `lcstatus_text` and refreshes.
class statusbar : public Compound<statusbar>
{
public:
    explicit statusbar(Window& window);

    QString lcstatus_text;

private:
    Item content() override;
    QString labelText() const override { return {}; }
};

/// `tq_obdobi` of the library: the period spinner, whose arrows only carry over the year's end: a down arrow that
/// leaves month 0 gives December of the year before, an up arrow that leaves month 13 January of the next. Any other
/// value stays as the arrow made it. Leaving it checks the period as the spinner does.
class tq_obdobi : public tq_get::tq_obdobi
{
public:
    tq_obdobi(Window& window, qint64& period);
};

/// The accounting program's table of analytic accounts (`aucet`, `anazev`), as the register reaches it. It tells the
/// user itself when it cannot be had.
using AnalyticAccounts = std::function<std::optional<Rows>()>;

/// `fm_ucty`: the pick list of analytic accounts, over a copy `UCTY_VYBER` in the caller's data session.
class fm_ucty : public Dialog
{
public:
    /// Null when the accounts cannot be had.
    static std::unique_ptr<fm_ucty> create(Context& context, DataSession& session, const AnalyticAccounts& accounts,
                                           qint64 account);

    qint64 xx_ucet = 0;
    bool xx_vyber = false;

private:
    fm_ucty(Context& context, Cursor& accounts, qint64 account);
    void choose();
    void cancel();

    Cursor& m_accounts;
};

/// `tq_ucet`: an analytic account shown with leading zeros; a double click (or F2) picks one from `fm_ucty`.
Editor& tq_ucet(Builder& form, qint64& account, DataSession& session, AnalyticAccounts accounts,
                const QString& name = "tq_ucet");

} // namespace kovanta::tq_zpt
