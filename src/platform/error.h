#pragma once

#include <QString>

#include <exception>
#include <source_location>

namespace kovanta {

/// The number under which an error stands in the program log.
enum class ErrorCode {
    Internal = 1,     ///< a fault of the program itself
    File = 10,        ///< a file cannot be read or written
    Format = 11,      ///< a file or an answer is not what it should be
    Overflow = 20,    ///< a number does not fit
    Database = 30,    ///< the database refused a statement or cannot be opened
    LockTimeout = 31, ///< another workstation holds the lock
    Connection = 32,  ///< the database server cannot be reached
    Network = 40,     ///< an outside service cannot be reached
};

/// The one exception type. Its message is Czech and fit to be shown to the user.
class Error : public std::exception
{
public:
    Error(ErrorCode code, QString message, std::source_location place = std::source_location::current());

    ErrorCode code() const { return m_code; }
    const QString& message() const { return m_message; }
    /// The name of the source file that threw.
    QString place() const;
    int line() const { return static_cast<int>(m_place.line()); }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    ErrorCode m_code;
    QString m_message;
    QByteArray m_utf8;
    std::source_location m_place;
};

} // namespace kovanta
