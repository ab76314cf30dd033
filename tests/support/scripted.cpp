/*
 * Plays the user and the desktop for code that asks questions. A test fills the queues of answers
 * beforehand, and `next` hands them out in the order in which the questions come. An empty queue
 * gives a fallback, and for `ask` it also fails the test. What the program shows, opens or mails
 * is kept in lists to be checked afterwards.
 */
#include "support/scripted.h"

#include <gtest/gtest.h>

namespace kovanta {
namespace {

// Copies the front value before it is removed; `otherwise` leaves the queue untouched.
template <class T>
T next(std::deque<T>& queue, T otherwise)
{
    if (queue.empty())
        return otherwise;
    T value = queue.front();
    queue.pop_front();
    return value;
}

/// Keeps the texts that it is given.
class RecordedProgress : public Progress
{
public:
    // Writes straight into the list of the `ScriptedPrompts`, which must outlive it.
    explicit RecordedProgress(QStringList& texts) : m_texts(texts) {}
    void show(int, const QString& text) override
    {
        if (!text.isEmpty())
            m_texts.append(text);
    }

private:
    QStringList& m_texts;
};

} // namespace

Answer ScriptedPrompts::ask(const Message& message)
{
    // Recorded before the hook runs, so the hook already finds the text in `said`.
    said.append(message.text);
    // Runs while the question is open, for example to change data meanwhile. It may still queue
    // the answer, which is taken afterwards.
    if (whileAsking)
        whileAsking(message);
    // A message with just an OK button uses up no queued answer.
    if (message.buttons == Message::Buttons::Ok)
        return Answer::Ok;
    // The test is marked as failed but goes on with No.
    EXPECT_FALSE(answers.empty()) << "Unexpected question: " << message.text.toStdString();
    return next(answers, Answer::No);
}

void ScriptedPrompts::notice(const QString& firstLine, const QString& secondLine)
{
    // Trimming removes the line break left by an empty second line.
    said.append((firstLine + u'\n' + secondLine).trimmed());
}

void ScriptedPrompts::note(const QString& text, NoteStay stay)
{
    notes.append(text);
    // Kept in step with `notes`: the same index belongs to the same note.
    noteStays.append(stay);
}

std::unique_ptr<Progress> ScriptedPrompts::progress(const QString&)
{
    return std::make_unique<RecordedProgress>(progressTexts);
}

QString ScriptedPrompts::chooseFile(const FileRequest& request)
{
    // Keeps the latest request, so check it before the next one.
    fileAsked = request;
    return next(files, QString());
}

void ScriptedPrompts::showText(const QString& caption, const QString& text)
{
    said.append(caption + u'\n' + text);
}

QString ScriptedPrompts::askLine(const LineQuestion& question)
{
    lineAsked = question;
    // Without a queued line the proposal is taken, as if the user had just confirmed it.
    return next(lines, question.proposal);
}

QDate ScriptedPrompts::askDate(QDate proposal)
{
    return next(dates, proposal);
}

int ScriptedPrompts::chooseLanguage(const QString&, bool slovakFirst)
{
    return next(languages, slovakFirst ? 4 : 1);
}

QString ScriptedPrompts::takeSaid()
{
    // Empties the list, so the next call returns just what was said since.
    return std::exchange(said, {}).join(u'\n');
}

bool ScriptedDesktop::open(const QUrl& target)
{
    // Recorded even when `canOpen` makes the call report failure, so a test can check the attempt.
    opened.append(target);
    return canOpen;
}

bool ScriptedDesktop::handOver(const MailMessage& mail, MailDelivery delivery)
{
    mails.append(mail);
    // The same index in `mails` and `deliveries` belongs to one mail.
    deliveries.append(delivery);
    return canMail;
}

} // namespace kovanta
