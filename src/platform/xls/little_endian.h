/*
 * Collects the bytes of a binary record: each call appends to `bytes` and returns the object, so
 * fields are chained in the order in which they stand in the file.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace kovanta {

/// Bytes under construction, numbers with their lowest byte first.
struct LittleEndian
{
    LittleEndian& u8(int number) { return add(static_cast<quint8>(number)); }
    LittleEndian& u16(int number) { return add(static_cast<quint16>(number)); }
    LittleEndian& u32(qint64 number) { return add(static_cast<quint32>(number)); }
    LittleEndian& f64(double number) { return add(number); }

    LittleEndian& zeros(qsizetype count)
    {
        bytes.append(count, 0);
        return *this;
    }

    LittleEndian& utf16(QStringView text)
    {
        for (const QChar character : text)
            u16(character.unicode());
        return *this;
    }

    // The type of the argument sets how many bytes are appended, so the casts above cut a number
    // to its lowest 8, 16 or 32 bits.
    template <class Number>
    LittleEndian& add(Number number)
    {
        char buffer[sizeof number];
        qToLittleEndian(number, buffer);
        bytes.append(buffer, sizeof buffer);
        return *this;
    }

    QByteArray bytes;
};

} // namespace kovanta
