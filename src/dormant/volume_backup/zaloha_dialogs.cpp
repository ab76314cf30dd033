/*
 * Turns the drive setting into a map from letter to folder, lets the user pick a target drive from
 * it, and shows how far the packing has got. The map decides which buttons the choice dialog
 * enables, and the pressed button leaves its letter in `dotaz` before the dialog closes. The
 * progress window keeps three texts that its display fields read back, so each report stores them
 * first and then refreshes.
 */
#include "dormant/volume_backup/zaloha_dialogs.h"

#include "app/core/version.h"
#include "dormant/buttons/tq_but.h"

#include <QRegularExpression>

#include <QApplication>

namespace kovanta::dormant {

QMap<QString, QString> diskDrives(const Context& context)
{
    QMap<QString, QString> drives;
    // Both separators are accepted, and the letter is normalised: " a: = /mnt/x" gives "A" and
    // "/mnt/x". Entries with another letter or no folder are dropped, and for a repeated letter
    // the last one wins.
    for (const QString& entry :
         context.setting("backup/drives").split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
        const QString letter = entry.section(u'=', 0, 0).trimmed().toUpper().remove(u':');
        // Takes everything after the first "=", so a folder may itself contain that character.
        const QString folder = entry.section(u'=', 1).trimmed();
        if ((letter == u"A" || letter == u"B") && !folder.isEmpty())
            drives[letter] = folder;
    }
    return drives;
}

FmZaloha::FmZaloha(Context& context, const QString& text, bool warning, const QMap<QString, QString>& drives,
                   const tq_but::HelpRoutines& help)
    : Dialog(context, "fm_zaloha", programName)
{
    const auto choose = [this](const QString& drive) {
        // The letter is captured by value because the click comes after the constructor's locals
        // are gone.
        return [this, drive] {
            dotaz = drive;
            accept();
        };
    };
    auto drive = [&](const QString& letter) -> Item {
        // C needs no entry in the map, so one choice stays open even when no diskette drive is
        // set.
        Button& button =
            this->button(letter + ':', {}, choose(letter)).enabledIf(drives.contains(letter) || letter == u"C");
        button.hint(drives.contains(letter) ? "Záloha na disketu v jednotce " + letter + ": (" + drives[letter] + ")"
                    : letter == u"C"        ? QString("Záloha zůstane ve složce záloh na disku.")
                                            : "Jednotka " + letter + ": není nastavena.");
        return button;
    };
    Label& heading = Builder::text(text).bold().named("text");
    if (warning)
        heading.widget()->setStyleSheet("color: white; background-color: rgb(192, 0, 0); padding: 6px;");
    const QString noDrives =
        drives.isEmpty() ? "Disketové jednotky A: a B: nejsou nastaveny, záloha zůstane na disku." : QString();
    setContent(Column{
        heading,
        Builder::text(noDrives).named("jednotky"),
        Line{drive("A"), drive("B"), drive("C"), Stretch(), tq_but::tq_help(*this, nullptr, "ZALOHA", true, help),
             tq_but::tq_konec(*this)},
    });
}

FmZalp::FmZalp(Context& context) : Window(context, "fm_zalp")
{
    setWindowTitle(programName);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const auto line = [this](const QString& name, const QString& caption, QString& value) {
        // The getter holds a reference to the member, not a copy, so a refresh picks up the text
        // stored last.
        return Item(display(Field::text(name, 60, caption), [&value] { return Value(value); }).chars(50));
    };
    setContent(Column{
        text("Zobrazení průběhu vytváření záložních souborů:").bold(),
        Form{
            line("soubor", "Zálohovaný soubor:", m_file),
            line("archiv", "Archivní soubor:", m_volume),
            line("prubeh", "Průběh zálohování:", m_progress),
        },
    });
}

void FmZalp::show(const QString& file, const QString& volume, const QString& progress)
{
    m_file = file;
    m_volume = volume;
    m_progress = progress;
    if (!isVisible())
        QWidget::show();
    refresh();
    // Lets the window repaint while the caller is still busy; user input is held back so that no
    // click can start another action in the middle.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kovanta::dormant
