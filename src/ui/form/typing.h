#pragma once

#include "platform/values/field.h"

class QLineEdit;

// How a field's value is typed into one line, alike in the boxes of a card and the cells of a grid.
namespace kovanta {

/// Makes the line take only what the field's type and mask allow. `overflow` hears of what was typed or pasted
/// beyond the field's width, which is cut off or refused.
void restrictTyping(QLineEdit& line, const Field& field, std::function<void()> overflow = {});

/// What the status bar says when typing goes beyond the field's width.
QString overflowText(const Field& field);

/// The text to edit: a number without its thousands separators.
QString textToEdit(const Field& field, const Value& value);

/// The value that the text means, or why it is refused.
struct Typed
{
    Value value;
    QString refusal;
};
Typed readTyped(const Field& field, const QString& text, QDate today);

} // namespace kovanta
