/*
 * Puts questions, notes and progress in front of the user as Qt windows. Fixed answers are asked
 * through QMessageBox and paths through QFileDialog; the other inputs use the program's own
 * Dialog, whose fields are bound to local variables that are returned after exec. The methods
 * built on Dialog dereference the context, so attach has to come before them, while the rest work
 * without it. One label and one timer serve every note, so a new note replaces the last. Whatever
 * runs exec or waits for a key holds its caller in a nested event loop, whereas status and
 * progress only paint and return.
 */
#include "ui/base/window_prompts.h"

#include "app/core/version.h"
#include "ui/base/access_keys.h"
#include "ui/base/dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>

namespace kovanta {
namespace {

using namespace std::chrono_literals;

/// In the order of `Answer`.
constexpr std::pair<Answer, QMessageBox::StandardButton> buttonOfAnswer[] = {
    {Answer::Ok, QMessageBox::Ok},         {Answer::Yes, QMessageBox::Yes},     {Answer::No, QMessageBox::No},
    {Answer::Cancel, QMessageBox::Cancel}, {Answer::Abort, QMessageBox::Abort}, {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore}};

QMessageBox::Icon iconOf(Message::Icon icon)
{
    // Indexed by the enum's value, so the rows must stand in the order of Message::Icon.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                           QMessageBox::Question, QMessageBox::NoIcon};
    // Catches an icon added before None without a row here; it checks the count, not the order.
    static_assert(std::size(icons) == static_cast<size_t>(Message::Icon::None) + 1);
    return icons[static_cast<int>(icon)];
}

QMessageBox::StandardButtons buttonsOf(Message::Buttons buttons)
{
    switch (buttons) {
    case Message::Buttons::Ok:
        return QMessageBox::Ok;
    case Message::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Message::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Message::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Message::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Message::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the named cases; the box then still has a button to close
    // it.
    return QMessageBox::Ok;
}

/// Every button of a message box gets an Alt letter; the menus cannot be reached while it is open.
int execWithAccessKeys(QMessageBox& box)
{
    // Captions are collected in the order of this list and written back by the same index, so both
    // loops must use the one copy.
    const QList<QAbstractButton*> buttons = box.buttons();
    QStringList captions;
    for (const QAbstractButton* button : buttons)
        captions.append(button->text());
    const std::vector<AccessKey> keys = accessKeys(captions, {}, {});
    for (qsizetype index = 0; index < buttons.size(); ++index)
        buttons[index]->setText(keys[index].caption);
    return box.exec();
}

/// Lets a window that was just changed be painted, without taking the user's input in the middle of a job.
void paintNow()
{
    // Input events stay queued for a later loop, but timers and other events are still handled
    // here, so their slots can run in the middle of the caller's job.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

/// A name that is typed without an ending gets that of the chosen kind.
void prepareForSaving(QFileDialog& dialog)
{
    // Takes the first pattern of the kind: "Text (*.txt *.csv)" gives "txt". "(*.*)" does not
    // match, which leaves the suffix empty and the typed name as it is.
    const auto takeSuffix = [&dialog](const QString& kind) {
        dialog.setDefaultSuffix(QRegularExpression(R"(\*\.(\w+))").match(kind).captured(1));
    };
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // filterSelected reports only later changes, so the kind chosen at the start has to be taken
    // by hand.
    takeSuffix(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, takeSuffix);
}

/// Waits until a key or a mouse button is pressed, or until the time is up when one is given. The key only ends the
/// wait and reaches no control.
void waitForKey(std::optional<std::chrono::milliseconds> longest)
{
    class KeyWait : public QObject
    {
    public:
        explicit KeyWait(QEventLoop& loop) : m_loop(loop) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            const QEvent::Type type = event->type();
            if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::ShortcutOverride)
                return false;
            // Qt sends ShortcutOverride ahead of the key press itself. Quitting on it could remove
            // the filter before the press arrives, and the press would then reach a control; so it
            // is swallowed and the wait goes on.
            if (type != QEvent::ShortcutOverride)
                m_loop.quit();
            return true;
        }

    private:
        QEventLoop& m_loop;
    };

    QEventLoop loop;
    KeyWait wait(loop);
    // Installed on the application, the filter sees the events of every window, not just those of
    // the note.
    qApp->installEventFilter(&wait);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Without a limit the timer never starts, and only a press ends the loop.
    if (longest)
        timer.start(*longest);
    loop.exec();
    qApp->removeEventFilter(&wait);
}

class ProgressWindow : public Progress
{
public:
    explicit ProgressWindow(const QString& title)
    {
        m_dialog.setObjectName("progress");
        m_dialog.setWindowTitle(title);
        m_dialog.setLabelText(title);
        m_dialog.setCancelButton(nullptr);
        // Otherwise the dialog would reset and hide itself on reaching its maximum. This way it
        // stays until the object is destroyed, even if the job reports more after 100.
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumWidth(380);
        // The window the user was in stays active, and it is the one that later boxes take as
        // their parent.
        m_dialog.setAttribute(Qt::WA_ShowWithoutActivating);
        m_dialog.show();
        paintNow();
        // Has to run before the first report, which reads the elapsed time.
        m_sincePainted.start();
    }

    void show(int percent, const QString& text) override
    {
        // Callers report every row; painting that often would take longer than the job.
        if (m_sincePainted.elapsed() < 50 && (text.isEmpty() || text == m_dialog.labelText()))
            return;
        // An empty text means that only the percentage has changed; the label stays.
        if (!text.isEmpty())
            m_dialog.setLabelText(text);
        m_dialog.setValue(percent);
        paintNow();
        // Restarted after painting, so the 50 ms count from the end of the paint. A report 20 ms
        // later with the same text is dropped, not postponed; one with a new text is shown at
        // once.
        m_sincePainted.restart();
    }

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sincePainted;
};

} // namespace

WindowPrompts::WindowPrompts()
{
    m_note.setObjectName("note");
    // The note floats without a frame, and clicks pass through it to what lies beneath.
    m_note.setWindowFlags(Qt::ToolTip | Qt::WindowTransparentForInput);
    m_note.setTextFormat(Qt::PlainText);
    m_note.setStyleSheet("background: #fff8d6; color: black; border: 1px solid #b8a860; padding: 8px 14px");
    m_noteTimer.setSingleShot(true);
    QObject::connect(&m_noteTimer, &QTimer::timeout, &m_note, &QWidget::hide);
}

Answer WindowPrompts::ask(const Message& message)
{
    // The pair is replaced before the single character: "a\r\nb" becomes "a\nb", while the reverse
    // order would make two line breaks of it.
    QMessageBox box(iconOf(message.icon), message.title,
                    QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n'), buttonsOf(message.buttons),
                    QApplication::activeWindow());
    box.setObjectName("message");
    box.setTextFormat(Qt::PlainText);
    // Looks the row up by the value of the answer, so the table must keep the enum's order. A
    // preset that the box has no button for changes nothing.
    box.setDefaultButton(buttonOfAnswer[static_cast<int>(message.preset)].second);
    // Qt's Czech calls it as it calls Cancel; it stops the work, and the standard box says so.
    if (QAbstractButton* abort = box.button(QMessageBox::Abort))
        abort->setText("Přerušit");
    // Comes after the Abort caption is set, since the letters are chosen from the final texts.
    const int pressed = execWithAccessKeys(box);
    for (const auto& [answer, button] : buttonOfAnswer)
        if (button == pressed)
            return answer;
    return Answer::Cancel;
}

void WindowPrompts::notice(const QString& firstLine, const QString& secondLine)
{
    // Trimming removes the line break left over when either line is empty.
    QMessageBox box(QMessageBox::Information, programName, (firstLine + u'\n' + secondLine).trimmed(), {},
                    QApplication::activeWindow());
    box.setObjectName("fm_oznam");
    box.setTextFormat(Qt::PlainText);
    box.addButton("O K", QMessageBox::AcceptRole);
    execWithAccessKeys(box);
}

void WindowPrompts::note(const QString& text, NoteStay stay)
{
    if (text.isEmpty()) {
        m_note.hide();
        return;
    }
    m_note.setText(text);
    // The width is needed below to place the note by its right edge.
    m_note.adjustSize();
    const QWidget* active = QApplication::activeWindow();
    // Over a modal dialog the note goes by the screen instead of the window. With a right edge of
    // 1919 and a note 300 wide, it starts at 1919 - 300 - 24 = 1595.
    const QRect room = active && !active->isModal() ? active->geometry() : m_note.screen()->availableGeometry();
    m_note.move(room.right() - m_note.width() - 24, room.top() + 72);
    m_note.show();
    // Paints at once, because the caller may go on working without returning to the event loop.
    m_note.repaint();
    switch (stay) {
    case NoteStay::Passing:
        // Returns past the hiding below and leaves it to the timer; a further passing note starts
        // the time afresh.
        return m_noteTimer.start(3s);
    case NoteStay::OneSecond:
        return m_noteTimer.start(1s);
    case NoteStay::OneSecondOrKey:
        waitForKey(1s);
        break;
    case NoteStay::UntilKey:
        waitForKey({});
        break;
    }
    // Reached only after a wait. It also ends a timer still running from an earlier passing note.
    m_noteTimer.stop();
    m_note.hide();
}

void WindowPrompts::status(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* mainWindow = qobject_cast<QMainWindow*>(window))
            mainWindow->statusBar()->showMessage(text);
    // Makes the text visible even while a job keeps the event loop from running.
    paintNow();
}

std::unique_ptr<Progress> WindowPrompts::progress(const QString& title)
{
    return std::make_unique<ProgressWindow>(title);
}

QString WindowPrompts::chooseFile(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.prompt, request.proposal, request.kinds);
    dialog.setViewMode(QFileDialog::List); // the details name kinds and months in the system's language
    if (request.purpose == FileRequest::Purpose::Save) {
        // The file mode stays at Qt's default, which accepts a name that does not exist yet.
        prepareForSaving(dialog);
    } else if (request.purpose == FileRequest::Purpose::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.accept.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.accept);
    // Cancelling gives an empty string.
    return dialog.exec() ? dialog.selectedFiles().value(0) : QString();
}

void WindowPrompts::showText(const QString& caption, const QString& text)
{
    Dialog dialog(context(), "fmvypis", caption);
    dialog.closesOnlyByButtons();
    // The lambdas may capture locals by reference, since exec returns before they go out of scope.
    Button& close = dialog.button(" Konec", "window-close", [&] { dialog.accept(); });
    dialog.setContent(Column{
        dialog.display(Field::memo("txtVypis"), [&] { return text; }).lines(14),
        Line{Stretch(), close},
    });
    dialog.setPreferredSize(520, 300);
    dialog.exec();
}

QString WindowPrompts::askLine(const LineQuestion& question)
{
    QString answer = question.proposal;
    Dialog dialog(context(), question.helpTopic, question.title);
    dialog.setContent(Column{
        Line{dialog.field(answer, Field::text("answer", question.length, question.text))},
        Line{
            Stretch(),
            dialog.button("OK", "dialog-ok", [&] { dialog.accept(); }).key("Return"),
            dialog.button("Zrušit", "dialog-cancel", [&] { dialog.reject(); }),
        },
    });
    // A cancelled dialog and a blank answer both come back as an empty string, so the caller
    // cannot tell them apart.
    return dialog.exec() ? answer.trimmed() : QString();
}

QDate WindowPrompts::askDate(QDate proposal)
{
    QDate lddatum = proposal;
    Dialog dialog(context(), "fmdatum", "Zadání datumu");
    dialog.closesOnlyByButtons();
    dialog.setContent(Line{
        dialog.field(lddatum, Field::date("lddatum", "Zadejte datum")).calendar(),
        dialog.button(" Potvrdit", "dialog-ok", [&] { dialog.accept(); }),
    });
    // The result of exec is not looked at: the variable holds the proposal until the field changes
    // it.
    dialog.exec();
    return lddatum;
}

int WindowPrompts::chooseLanguage(const QString& caption, bool slovakFirst)
{
    const Option slovak{"Slovenština", 4};
    Options languages{{"Čeština", 1}, {"Angličtina", 2}, {"Němčina", 3}, slovak};
    // Slovak takes the place of Czech and its own entry at the end goes, so the values offered are
    // 4, 2, 3 instead of 1, 2, 3, 4.
    if (slovakFirst) {
        languages.front() = slovak;
        languages.pop_back();
    }
    // Preselects the first entry, 4 or 1, so it must follow the reordering.
    int jazyk = languages.front().value.as<int>();

    Dialog dialog(context(), "fmvyber_jazyk", caption.isEmpty() ? "Výběr jazyka" : caption);
    dialog.closesOnlyByButtons();
    dialog.setContent(Line{
        dialog.choice(jazyk, languages).named("jazyk").label("Vyberte jazyk").chars(18),
        dialog.button(" Vybrat jazyk", "dialog-ok", [&] { dialog.accept(); }).key("Return"),
    });
    dialog.exec();
    return jazyk;
}

} // namespace kovanta
