/*
 * Puts together the settings window: a bar that switches, adds and removes firms, above eight tabs
 * that edit the firm shown. The pages are bound to the single record m_settings.firm, so switching
 * firms changes what lies under the same boxes. Saving goes through the base class, and the FTP
 * settings are then written separately.
 */
#include "partners/windows/settings/fmnastav.h"

#include "platform/error.h"

#include <QTabWidget>

namespace kovanta {

FmNastav::FmNastav(Workspace& workspace)
    : CardWindow(workspace, "fmnastav"), m_settings(context()), m_ftp(FtpSettings::load(context().paths)),
      m_pages(*this, m_settings)
{
    bind(m_settings.firm);
    const Item firms = firmBar();
    const Tabs pages{
        {"Obecné informace", m_pages.general()},
        {"Std. texty pro objednávky", m_pages.orderTexts()},
        {"Std. texty pro faktury", m_pages.invoiceTexts()},
        {"Logo, podpis", m_pages.pictures()},
        {"Ostatní", m_pages.other(m_ftp.ftp_Mail)},
        {"Povinné položky objednávky", m_pages.mandatoryFields()},
        {"Barvy", m_pages.colours()},
        {"Ostatní 2", m_pages.further()},
    };
    // Null until now; the actions made in firmBar() use it, but they run only after the window is
    // built.
    m_pageFrame = pages.tabs;
    // A negative shownFirm() means that there is no firm. The pages are then unusable, while the
    // bar above stays usable so that one can be added.
    setContent(Column{firms, usableIf([this] { return m_settings.shownFirm() >= 0; }, pages), cardButtons()});
    setPreferredSize(1140, 580);
    startIn(m_pages.firstBox());
}

Item FmNastav::firmBar()
{
    const Binding shown{[this] { return m_settings.shownFirm(); },
                        [this](const Value& place) {
                            m_settings.showFirm(place.as<int>());
                            m_pageFrame->setCurrentIndex(0);
                        }};
    const auto laFirmy = [this] {
        // The value of an option is its place in the list, the same number that showFirm() takes:
        // three firms get 0, 1 and 2.
        Options firms;
        for (const QString& name : m_settings.firmNames())
            firms.push_back({name, static_cast<int>(firms.size())});
        return firms;
    };
    return Line{
        choice(Field::integer("firma", "Firma"), shown, laFirmy).chars(40),
        button(" Přidat firmu", "list-add", [this] { addFirm(); })
            .hint("Provede přidání nové firmy do nastavení programu."),
        button(" Odebrat firmu", "edit-delete", [this] { removeFirm(); })
            .hint("Provede odebrání aktuální firmy z nastavení programu.")
            .enabledIf([this] { return m_settings.shownFirm() >= 0; }),
    };
}

void FmNastav::addFirm()
{
    if (!prompts().confirm("Opravdu chcete přidat firmu do nastavení programu ?", Answer::No, "Dotaz ... "))
        return;
    m_settings.addFirm();
    m_pageFrame->setCurrentIndex(0);
    refresh();
    m_pages.firstBox().focus();
}

void FmNastav::removeFirm()
{
    if (prompts().confirm("Opravdu chcete odebrat firmu " + m_settings.firm.nazev1.trimmed()
                              + " z nastavení programu ?",
                          Answer::No, "Dotaz ... "))
        m_settings.removeFirm();
}

bool FmNastav::ulozeni_dat(Ending ending)
{
    // Has to come before the base class saves, so that its change is among the data stored.
    m_settings.dropTwinVatRate();
    const bool ends = CardWindow::ulozeni_dat(ending);
    try {
        // hasChanges() does not cover m_ftp, so it is written whatever the base class returned. A
        // failure here only warns and leaves the result as it was.
        m_ftp.save(context().paths);
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
    return ends;
}

} // namespace kovanta
