/*
 * Edits the two texts of a report layout, with a preview drawn from sample data beside them.
 * Typing in either editor restarts a short timer, and when it runs out showPreview parses both
 * texts and either replaces the preview or puts the mistake into m_problem. Saving and leaving
 * work with the same texts through edited, and leaving compares them with m_stored to see whether
 * there is anything to ask about.
 */
#include "ui/print/designer.h"

#include "platform/error.h"
#include "platform/report/sample_data.h"
#include "ui/print/page_view.h"

#include <QPlainTextEdit>

namespace kovanta {

Designer::Designer(Context& context, const QString& path)
    : Dialog(context, "navrhar_sestav", "Návrhář sestav - " + QFileInfo(path).fileName()), m_path(path)
{
    const LayoutSource source = LayoutSource::read(path);
    m_bands = editorOf("frt", source.frt);
    m_page = editorOf("frx", source.frx);
    m_pages = new PageView(PageView::pageWidth);
    // Taken from the editors and not from the source, because QPlainTextEdit may change line ends;
    // comparing with the file's own text could then report a change nobody made.
    m_stored = edited();

    // Each change starts the 250 ms anew, so the layout is parsed once the typing pauses and not
    // at every key.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(250);
    on(m_typingPause, &QTimer::timeout, [this] { showPreview(); });

    setContent(Column{
        tall(Line{wide(Tabs{{"Pásy (FRT)", tall(wide(m_bands))}, {"Stránka (FRX)", tall(wide(m_page))}}),
                  tall(wide(m_pages))}),
        Line{text([this] { return m_position; }),
             wide(text([this] { return m_problem; }).named("chyba").bold().wrapped()),
             button("Uložit", "document-save", [this] { save(); })
                 .key("Ctrl+S")
                 .hint("Uložit sestavu a zavřít (Ctrl+S)"),
             button("Konec", "window-close", [this] { escape(); })},
    });
    setPreferredSize(QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2);
    showPreview();
    m_bands->setFocus();
}

QPlainTextEdit* Designer::editorOf(const QString& name, const QString& text)
{
    auto* editor = new QPlainTextEdit(text);
    editor->setObjectName(name);
    editor->setAccessibleName("Soubor " + name.toUpper());
    editor->setFont(QFont("Liberation Mono", font().pointSize()));
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setTabChangesFocus(true);
    connect(editor, &QPlainTextEdit::textChanged, &m_typingPause, qOverload<>(&QTimer::start));
    // Blocks are counted from zero, so the first line is shown as 1. Without wrapping, a block is
    // exactly one line on the screen.
    on(*editor, &QPlainTextEdit::cursorPositionChanged,
       [this, editor] { m_position = QString("Řádek %1").arg(editor->textCursor().blockNumber() + 1); });
    return editor;
}

LayoutSource Designer::edited() const
{
    return {QFileInfo(m_path).fileName(), m_page->toPlainText(), m_bands->toPlainText()};
}

/// While the text has a mistake, the last good preview stays.
void Designer::showPreview()
{
    try {
        const LayoutSource source = edited();
        // The whole report is built before setReport is called, so a mistake thrown by the parsing
        // leaves the earlier pages in place.
        m_pages->setReport(Report(source, sampleData(Layout::parse(source))));
        m_problem.clear();
    } catch (const Error& error) {
        m_problem = error.message().simplified();
    }
}

void Designer::save()
{
    // The timer may still be waiting, and m_problem would then speak of an older text. A layout
    // with a mistake can be saved, but only after the user confirms it.
    showPreview();
    if (!m_problem.isEmpty() && !prompts().confirm(m_problem + "\n\nChcete sestavu přesto uložit?"))
        return;
    try {
        edited().write(m_path);
    } catch (const Error& error) {
        // The dialog stays open after a failed write, so the edited text is not lost.
        return prompts().stop(error.message());
    }
    accept();
}

// Texts are compared, so a change typed and taken back closes without a question. Cancel does
// nothing, and Yes keeps the designer open if save does not get through.
void Designer::escape()
{
    const LayoutSource source = edited();
    if (source.frt == m_stored.frt && source.frx == m_stored.frx)
        return reject();
    const Answer answer = prompts().ask({"Sestava byla změněna. Chcete změny uložit?", "Dotaz ...",
                                         Message::Icon::Question, Message::Buttons::YesNoCancel, Answer::Yes});
    if (answer == Answer::Yes)
        save();
    else if (answer == Answer::No)
        reject();
}

} // namespace kovanta
