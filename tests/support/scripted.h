#pragma once

#include "app/core/desktop.h"
#include "app/core/prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace kovanta {

/// Records what the user is told and answers as the test has queued. A question without an answer fails the test.
class ScriptedPrompts : public Prompts
{
public:
    Answer ask(const Message& message) override;
    void notice(const QString& firstLine, const QString& secondLine) override;
    void note(const QString& text, NoteStay stay = NoteStay::Passing) override;
    void status(const QString& text) override { statuses.append(text); }
    std::unique_ptr<Progress> progress(const QString& title) override;
    QString chooseFile(const FileRequest& request) override;
    void showText(const QString& caption, const QString& text) override;
    QString askLine(const LineQuestion& question) override;
    QDate askDate(QDate proposal) override;
    int chooseLanguage(const QString& caption, bool slovakFirst) override;

    /// What was said since the last call, one message a line.
    QString takeSaid();

    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<QString> lines; ///< when empty, the proposal is confirmed
    std::deque<QDate> dates;   ///< when empty, the proposal is confirmed
    std::deque<int> languages; ///< when empty, the first is chosen
    /// Runs while a message is on the screen: the moment for another workstation to act.
    std::function<void(const Message&)> whileAsking;

    QStringList said;          ///< messages, questions, notices and texts
    LineQuestion lineAsked;    ///< the last one
    FileRequest fileAsked;     ///< the last one
    QStringList notes;         ///< the self-closing notes
    QList<NoteStay> noteStays; ///< how long each of them stays
    QStringList statuses;      ///< the texts of the status bar
    QStringList progressTexts; ///< the texts of every progress window, each time it was given one
};

/// A fixed clock, and a record of what was handed to other programs.
class ScriptedDesktop : public Desktop
{
public:
    QDateTime now() override { return clock; }
    bool open(const QUrl& target) override;
    HttpAnswer http(const HttpRequest& request) override { return network ? network(request) : HttpAnswer(); }
    bool handOver(const MailMessage& mail, MailDelivery delivery) override;

    QDateTime clock{QDate(2024, 3, 5), QTime(9, 30)};
    QList<QUrl> opened;
    bool canOpen = true;
    /// There is no network until a test sets this: to its own answers, or to `exchangeHttp` for a loopback server.
    std::function<HttpAnswer(const HttpRequest&)> network;
    QList<MailMessage> mails;
    QList<MailDelivery> deliveries; ///< of each of the mails
    bool canMail = true;
};

} // namespace kovanta
