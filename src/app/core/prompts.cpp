/*
 * Turns the common message boxes into short calls that all end in the virtual `ask`, so an
 * implementation has to supply only that one.
 */
#include "app/core/prompts.h"

namespace kovanta {

void Prompts::inform(const QString& text, const QString& title)
{
    ask({text, title, Message::Icon::Information});
}

void Prompts::warn(const QString& text, const QString& title)
{
    ask({text, title, Message::Icon::Warning});
}

void Prompts::stop(const QString& text, const QString& title)
{
    ask({text, title, Message::Icon::Stop});
}

bool Prompts::confirm(const QString& text, Answer preset, const QString& title)
{
    // Any answer other than Yes counts as a refusal.
    return ask({text, title, Message::Icon::Question, Message::Buttons::YesNo, preset}) == Answer::Yes;
}

} // namespace kovanta
