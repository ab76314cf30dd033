/*
 * Builds a window of facts about the workstation and shows it until it is closed. The constructor
 * gathers the machine facts, the date and the time once, keeps them as members and lays them out
 * as display lines. A fact that comes back empty is shown as `neznámé`.
 */
#include "dormant/environment/prostrw.h"

#include "dormant/buttons/tq_but.h"
#include "ui/base/dialog_look.h"

#include <QDir>

namespace kovanta::dormant {
namespace {

const QString unknown = "neznámé";

// Text of blanks alone counts as missing too; other text is returned unchanged, outer spaces
// included.
QString orUnknown(const QString& text)
{
    return text.trimmed().isEmpty() ? unknown : text;
}

} // namespace

FmProstrw::FmProstrw(Context& context)
    : Dialog(context, "fm_prostrw", "Informace o prostředí"), m_facts(gatherMachineFacts(QDir::currentPath())),
      m_date(context.desktop.now().date()), m_time(context.desktop.now().time().toString("HH:mm:ss"))
{
    // The value is captured by copy, so the display line does not depend on locals of the
    // constructor. The date and time lines read members through `this` instead and keep showing
    // the moment of opening.
    const auto shown = [this](const QString& name, const QString& caption, const QString& value, int chars = 60) {
        return Item(display(Field::text(name, chars, caption), [value] { return Value(value); }).chars(chars));
    };
    // Whole thousands of bytes, rounded down: 2500999 bytes become "2500 kB". Without a figure the
    // unit is left out too.
    const QString freeSpace = m_facts.freeBytes ? QString::number(*m_facts.freeBytes / 1000) + " kB" : unknown;
    const QString files = m_facts.openFiles ? QString::number(*m_facts.openFiles) : unknown;
    // The paths are cut where the window cuts them, so that the box shows where they begin.
    setContent(Column{
        Form{
            shown("verze", "Verze", m_facts.runtime),
            shown("seriove", "Sériové číslo", unknown),
            Line{display(Field::date("datum", "Datum"), [this] { return Value(m_date); }), text("/"),
                 display(Field::text("cas", 8), [this] { return Value(m_time); }).label({}), Stretch()},
            shown("procesor", "Procesor:", orUnknown(m_facts.processor)),
            shown("monitor", "Monitor:", orUnknown(m_facts.screens)),
            shown("system", "Oper.systém:", orUnknown(m_facts.system)),
            Line{shown("files", "Files(Config.sys)", files, 8), Stretch()},
            shown("misto", "Místo na disku", orUnknown(m_facts.drive) + "  " + freeSpace),
            shown("adresar", "Aktuální adresář:", QDir::toNativeSeparators(QDir::currentPath()).toUpper()),
            shown("zdroj", "Zdrojový soubor:", unknown),
            shown("cesta", "Cesta pro hledání souborů:", QDir::toNativeSeparators(context.paths.data()).toUpper()),
            shown("stanice", "Jméno a číslo stanice:", orUnknown(m_facts.hostName)),
        },
        Line{Stretch(), tq_but::tq_konec(*this)},
    });
    applyDialogLook(*this);
}

void prostrw(Context& context)
{
    FmProstrw window(context);
    window.exec();
}

} // namespace kovanta::dormant
