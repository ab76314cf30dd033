/*
 * Reads little-endian numbers and runs of bytes from the front of a view that it does not own, so
 * the bytes must outlive it. The constructor and the number readers all go through take, whose one
 * check covers them.
 */
#pragma once

#include "platform/error.h"

#include <QtEndian>

namespace kovanta {

inline void requireOfWorkbook(bool holds)
{
    if (!holds)
        throw Error(ErrorCode::Format, "Sešit XLS je poškozený.");
}

/// Goes through bytes whose numbers have their lowest byte first. Reading past the end throws.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes, qint64 start = 0) : m_rest(bytes) { take(start); }

    qsizetype left() const { return m_rest.size(); }
    int u8() { return number<quint8>(); }
    int u16() { return number<quint16>(); }
    qint32 i32() { return number<qint32>(); }
    double f64() { return number<double>(); }

    QByteArrayView take(qint64 count)
    {
        // A negative count, as a damaged offset may give, is refused too.
        requireOfWorkbook(count >= 0 && count <= left());
        // The old view is returned while m_rest already starts behind the bytes taken.
        return std::exchange(m_rest, m_rest.sliced(count)).first(count);
    }

private:
    template <class Number>
    Number number()
    {
        return qFromLittleEndian<Number>(take(sizeof(Number)).data());
    }

    QByteArrayView m_rest;
};

} // namespace kovanta
