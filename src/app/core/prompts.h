#pragma once

#include <QDate>
#include <QString>

#include <memory>

namespace kovanta {

enum class Answer { Ok, Yes, No, Cancel, Abort, Retry, Ignore };

/// One message box.
struct Message
{
    enum class Icon { Information, Warning, Stop, Question, None }; ///< `None`: the box shows no icon
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel, AbortRetryIgnore, RetryCancel };

    QString text;
    QString title;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    Answer preset = Answer::Ok; ///< the default button
};

struct FileRequest
{
    enum class Purpose { Open, Save, Folder };

    Purpose purpose = Purpose::Open;
    QString prompt;
    QString proposal; ///< the folder or file to start with
    QString kinds;    ///< "Tabulky (*.dbf *.DBF);;Vše (*)"
    QString accept;   ///< the caption of the button that takes the choice; empty for the dialog's own
};

/// A question that is answered with a short line of text.
struct LineQuestion
{
    QString text;
    QString title;
    QString proposal;
    QString helpTopic;
    int length = 10; ///< of the answer, in characters: what the caller can take
};

/// How long a short note stays, and whether the caller waits for it.
enum class NoteStay {
    Passing,        ///< a few seconds; the caller goes on at once
    OneSecond,      ///< one second; the caller goes on at once
    OneSecondOrKey, ///< the caller waits one second, or until a key is pressed
    UntilKey,       ///< the caller waits until a key is pressed
};

/// A progress window; it closes with this object.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void show(int percent, const QString& text = {}) = 0;
};

/// Everything that rules may say to the user or ask of him. Never call it while a transaction is open.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual Answer ask(const Message& message) = 0;
    /// The two-line notice `fm_oznam`; callers use `tq.oznam`.
    virtual void notice(const QString& firstLine, const QString& secondLine) = 0;
    /// A short note that closes itself, after as long as `stay` says. An empty text takes the last one away.
    virtual void note(const QString& text, NoteStay stay = NoteStay::Passing) = 0;
    /// The text of the main window's status bar, where there is one. An empty text clears it.
    virtual void status(const QString&) {}
    virtual std::unique_ptr<Progress> progress(const QString& title) = 0;
    /// Empty when the user chose nothing.
    virtual QString chooseFile(const FileRequest& request) = 0;
    /// `fmvypis`: a longer text to read.
    virtual void showText(const QString& caption, const QString& text) = 0;
    /// The answer without blanks around it; empty when the user cancels.
    virtual QString askLine(const LineQuestion& question) = 0;
    /// `fmdatum`: may answer the empty date.
    virtual QDate askDate(QDate proposal) = 0;
    /// `fmvyber_jazyk`: 1 Czech, 2 English, 3 German, 4 Slovak. `slovakFirst` offers Slovak in place of Czech.
    virtual int chooseLanguage(const QString& caption, bool slovakFirst) = 0;

    void inform(const QString& text, const QString& title = "Upozornění ...");
    void warn(const QString& text, const QString& title = "Upozornění ...");
    void stop(const QString& text, const QString& title = "Upozornění ...");
    /// A yes/no question with the question icon; true for Yes.
    bool confirm(const QString& text, Answer preset = Answer::No, const QString& title = "Dotaz ...");
};

} // namespace kovanta
