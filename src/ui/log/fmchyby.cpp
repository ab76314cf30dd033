/*
 * Shows the entries of a program log in a grid, with the current entry's details below and a
 * choice of which kinds to list. napln_cursor gets the path from soubor, which asks the user while
 * none is set, then replaces the rows of m_entries. The choice only sets a filter over these rows
 * and does not read the file again.
 */
#include "ui/log/fmchyby.h"

#include "app/core/log/log_reader.h"
#include "platform/files/files.h"

namespace kovanta {
namespace {

constexpr char caption[] = "Výpisy programu";

// The values are also the numbers of the choice's items, kept in m_kind; All is 0, which is where
// m_kind starts.
enum Kind { All, Errors, Plain, UsersOwn };

// The sign of chyba decides: 5 is an error, 0 a plain entry and -1 one of the user's own.
Kind kindOf(const Row& entry)
{
    const qint64 code = entry.integer("chyba");
    return code > 0 ? Errors : code == 0 ? Plain : UsersOwn;
}

QColor colourOf(const Row& entry)
{
    const auto answer = LogAnswer(entry.integer("stav"));
    return answer == LogAnswer::WentOn ? QColor(192, 192, 192) : answer == LogAnswer::Ended ? Qt::red : QColor();
}

} // namespace

FmChyby::FmChyby(Context& context, LogViewerOptions options)
    : Dialog(context, "fmchyby", caption), m_options(std::move(options)), m_entries(logEntries({})),
      m_grid(add<Grid>("Tq_grid1", m_entries,
                       Columns{{"datum", 70}, {"cas", 60}, {"chyba", 60}, {"hlaseni", 440}, {"program", 180}}))
{
    const Options kinds{
        {"Zobrazit vše", All}, {"Pouze chyby", Errors}, {"Pouze výpisy", Plain}, {"Uživ. výpisy", UsersOwn}};
    const auto details = [this] { return m_entries.isEmpty() ? Value() : m_entries.current()->value("info"); };
    // The path is cleared first, because soubor asks for a file only while it is empty.
    setContent(Column{
        Line{button("", "document-open",
                    [this] {
                        m_soubor.clear();
                        napln_cursor();
                    })
                 .hint("Zobrazení logovacího souboru chyb."),
             choice(m_kind, kinds).named("druh").chars(18).hint("Druh výpisů").onChange([this] { applyFilter(); })},
        tall(m_grid.rowColour(colourOf), 5),
        display(Field::memo("info"), details).label("").lines(4),
    });
    // The text colour follows the highlight's lightness, which runs from 0 to 255: light grey with
    // 192 gets black text, pure blue with about 127 gets white.
    if (m_options.highlight) {
        QPalette palette = m_grid.widget()->palette();
        palette.setColor(QPalette::Highlight, *m_options.highlight);
        palette.setColor(QPalette::HighlightedText, m_options.highlight->lightness() > 140 ? Qt::black : Qt::white);
        m_grid.widget()->setPalette(palette);
    }
    setPreferredSize(980, 560);
    startIn(m_grid);
    // Comes last, because it asks for the file and then needs the finished grid for its rows and
    // the focus.
    napln_cursor();
}

QString FmChyby::soubor()
{
    if (m_soubor.isEmpty()) {
        m_soubor = prompts().chooseFile(
            {FileRequest::Purpose::Open, caption, context().paths.resolve("chyby.!!!"), "Výpisy programu (*.!!!)"});
        if (m_soubor.isEmpty())
            prompts().warn("Musíte vybrat soubor pro zpracování !!!", m_options.messageTitle);
    }
    return m_soubor;
}

void FmChyby::napln_cursor()
{
    const QString file = soubor();
    const Rows entries =
        file.isEmpty() ? logEntries({}) : logEntries(readFile(file), prompts().progress(caption).get());
    m_entries.requery([entries] { return entries; });
    // Without a file the list is only emptied: the caption still names the file shown before.
    if (!file.isEmpty())
        setWindowTitle(m_options.fileCaption + file.trimmed());
    m_grid.focus();
}

void FmChyby::applyFilter()
{
    // The kind is copied into the filter, so a later change of m_kind has no effect until
    // applyFilter runs again.
    m_entries.setFilter([kind = m_kind](const Row& entry) { return kind == All || kind == kindOf(entry); });
}

} // namespace kovanta
