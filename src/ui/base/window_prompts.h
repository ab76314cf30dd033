#pragma once

#include "app/core/prompts.h"

#include <QLabel>
#include <QTimer>

namespace kovanta {

struct Context;

/// The real prompts: message boxes and small dialogs.
class WindowPrompts : public Prompts
{
public:
    WindowPrompts();
    /// The context is built over its prompts, so it can only be given afterwards. The dialogs need it.
    void attach(Context& context) { m_context = &context; }

    Answer ask(const Message& message) override;
    void notice(const QString& firstLine, const QString& secondLine) override;
    void note(const QString& text, NoteStay stay = NoteStay::Passing) override;
    void status(const QString& text) override;
    std::unique_ptr<Progress> progress(const QString& title) override;
    QString chooseFile(const FileRequest& request) override;
    void showText(const QString& caption, const QString& text) override;
    QString askLine(const LineQuestion& question) override;
    QDate askDate(QDate proposal) override;
    int chooseLanguage(const QString& caption, bool slovakFirst) override;

protected:
    Context& context() const { return *m_context; }

private:
    Context* m_context = nullptr;
    QLabel m_note;
    QTimer m_noteTimer;
};

} // namespace kovanta
