#pragma once

#include "platform/values/value.h"

namespace kovanta {

/// The type letters are those of dBase tables.
enum class FieldType : char { Text = 'C', Memo = 'M', Number = 'N', Integer = 'I', Logical = 'L', Date = 'D' };

/// What a column holds and how it is shown.
struct Field
{
    QString name; ///< lower case
    FieldType type = FieldType::Text;
    int width = 0; ///< characters; for a number its sign and decimal point count
    int decimals = 0;
    QString caption;
    QString mask;
    QString format;
    QString comment;
    Value initial; ///< the declared default of a new row, if any
    bool startsAtWorkingDate = false;
    bool tagged = false;     ///< an index tag orders by this field alone, so lists offer sorting by it
    bool tagByCodes = false; ///< that tag is of machine collation: it orders by the Windows-1250 codes of the text

    static Field text(QString name, int width, QString caption = {});
    static Field memo(QString name, QString caption = {});
    static Field number(QString name, int width, int decimals = 0, QString caption = {});
    static Field integer(QString name, QString caption = {});
    static Field logical(QString name, QString caption = {});
    static Field date(QString name, QString caption = {});

    Field named(QString newName) const;
    Field captioned(QString newCaption) const;
    Field masked(QString newMask) const;

    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
    bool isNumeric() const { return type == FieldType::Number || type == FieldType::Integer; }
    /// The caption, or the name when there is none.
    QString heading() const;

    Value emptyValue() const;
    /// The declared default, else the empty value.
    Value initialValue(QDate workingDate = {}) const;
    /// The value in this field's type, text trimmed on the right and a number rounded to the field's decimals.
    Value normalized(const Value& value) const;
    /// Whether a number has room in the field; every other value has.
    bool holds(const Value& value) const;
    /// The value as it is stored: normalized, and text cut to the width. Throws for a number that has no room.
    Value fitted(const Value& value) const;
};

} // namespace kovanta
